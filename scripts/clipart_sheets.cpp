// penwhirl-clipart-sheets LIST OUTPUT-PREFIX: draws contact sheets of clip
// art for reviewing the gallery's pictures by eye. LIST has one picture a
// line, "number<TAB>path" (or just a path, numbered from 1); each sheet holds
// 30 numbered thumbnails, drawn as the gallery draws them, and is written as
// OUTPUT-PREFIX-01.png, -02.png ...
#include "platform/clipart/picturefile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QTextStream>

namespace {
constexpr int Columns = 6, Rows = 5;
constexpr int Cell = 200, Picture = 170, Caption = 24;

void saveSheet(const QList<std::pair<QString, QString>> &items, const QString &file)
{
    QImage sheet(Columns * Cell, Rows * (Cell + Caption), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < items.size(); ++i) {
        const QRect cell((i % Columns) * Cell, (i / Columns) * (Cell + Caption), Cell, Cell + Caption);
        p.setPen(QColor(200, 200, 200));
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        const QImage thumb = PictureFiles::thumbnail(items[i].second, Picture);
        if (thumb.isNull()) {
            p.setPen(Qt::red);
            p.drawText(cell, Qt::AlignCenter, QStringLiteral("cannot draw"));
        } else {
            const QRect area(cell.left(), cell.top() + Caption, Cell, Cell);
            p.drawImage(area.center() - QPoint(thumb.width() / 2, thumb.height() / 2), thumb);
        }
        p.setPen(Qt::blue);
        p.drawText(cell.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, items[i].first);
    }
    p.end();
    sheet.save(file);
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // Broken drawings show as "cannot draw"; the renderer's complaints are noise here.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg=false"));
    if (argc != 3) {
        QTextStream(stderr) << "usage: penwhirl-clipart-sheets LIST OUTPUT-PREFIX\n";
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream(stderr) << "cannot read " << list.fileName() << '\n';
        return 1;
    }
    QList<std::pair<QString, QString>> items;
    int number = 0;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        ++number;
        const int tab = int(line.indexOf(QLatin1Char('\t')));
        items.append(tab < 0 ? std::pair(QString::number(number), line)
                             : std::pair(line.left(tab), line.mid(tab + 1)));
    }
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int perSheet = Columns * Rows;
    for (int first = 0, sheet = 1; first < items.size(); first += perSheet, ++sheet)
        saveSheet(items.mid(first, perSheet), QStringLiteral("%1-%2.png").arg(prefix).arg(sheet, 2, 10, QLatin1Char('0')));
    return 0;
}
