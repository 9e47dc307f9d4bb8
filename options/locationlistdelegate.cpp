/*
 * Paints file-location rows as two columns. The style first draws the row's background, selection
 * and focus with the text removed; the delegate then draws the text before the first tab and the
 * text after it itself. The path column starts at tabStop, which is derived from the font.
 */
#include "options/locationlistdelegate.h"

#include <QApplication>
#include <QPainter>

namespace {
constexpr int TabStopDialogUnits = 80;
constexpr int DialogUnitsPerAverageChar = 4;
} // namespace

int LocationListDelegate::tabStop(const QFontMetrics &metrics)
{
    // Multiplying before dividing keeps precision: an average width of 7 pixels gives 80 * 7 / 4 =
    // 140, where 7 / 4 first would give 80.
    return TabStopDialogUnits * metrics.averageCharWidth() / DialogUnitsPerAverageChar;
}

void LocationListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    const QString caption = tab < 0 ? text : text.left(tab);
    const QString path = tab < 0 ? QString() : text.mid(tab + 1);
    const int column = tabStop(opt.fontMetrics);

    painter->save();
    const QPalette::ColorRole role =
        opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->setPen(opt.palette.color(QPalette::Normal, role));
    painter->setFont(opt.font);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // The caption is clipped at the tab stop; a row with no tab draws all its text here and an
    // empty path.
    painter->drawText(textRect.adjusted(0, 0, -(textRect.width() - column), 0), flags, caption);
    painter->drawText(textRect.adjusted(column, 0, 0, 0), flags, path);
    painter->restore();
}
