#include "platform/fontnames.h"

#include <QCollator>
#include <QFontDatabase>
#include <QSet>

#include <algorithm>

namespace FontNames {

QString withoutFoundry(const QString &family)
{
    QString name = family.trimmed();
    if (name.endsWith(QLatin1Char(']'))) {
        const qsizetype open = name.lastIndexOf(QLatin1String(" ["));
        if (open > 0)
            name.truncate(open);
    }
    return name.trimmed();
}

QStringList families(bool scalableOnly)
{
    QStringList out;
    QSet<QString> seen;
    for (const QString &family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family) || (scalableOnly && !QFontDatabase::isScalable(family)))
            continue;
        const QString name = withoutFoundry(family);
        if (!name.isEmpty() && !seen.contains(name.toCaseFolded())) {
            seen.insert(name.toCaseFolded());
            out.append(name);
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(out.begin(), out.end(), collator);
    return out;
}

} // namespace FontNames
