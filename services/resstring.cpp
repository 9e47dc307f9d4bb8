#include "services/resstring.h"

#include <QFile>
#include <QHash>

namespace {

QHash<int, QString> loadTable()
{
    // One entry per line: the number, a tab, the text (kept with its spaces).
    QHash<int, QString> table;
    QFile file(QStringLiteral(":/strings.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const int tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        bool ok = false;
        const int id = line.left(tab).toInt(&ok);
        if (ok)
            table.insert(id, QString::fromUtf8(line.mid(tab + 1)));
    }
    return table;
}

} // namespace

QString resString(int id)
{
    static const QHash<int, QString> table = loadTable();
    return table.value(id, QStringLiteral("ERROR"));
}
