#include "platform/clipart/cliplabeldelegate.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

void ClipLabelDelegate::setCell(int picture, int textWidth, int lines, const QFont &font)
{
    m_picture = picture;
    m_lines = lines;
    const QFontMetrics metrics(font);
    m_cell = QSize(qMax(picture, textWidth) + 2 * Padding,
                   Padding + picture + Gap + lines * metrics.lineSpacing() + Padding);
}

QString ClipLabelDelegate::fitted(const QString &text, const QFont &font, int width, int lines)
{
    const QFontMetrics metrics(font);
    QTextLayout layout(text);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(font);
    layout.beginLayout();
    QStringList out;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (out.size() == lines - 1) {
            // The last line takes the rest, cut with an ellipsis when it is too long.
            out << metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
            break;
        }
        out << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return out.join(QLatin1Char('\n'));
}

void ClipLabelDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    // The cell is painted here, not by the style: the style would lay a
    // selected item's text out for a label of its own beside the picture and
    // paint its highlight there, over ours, leaving the label unreadable. A
    // chosen picture is marked in the active highlight whether or not the
    // list has the keyboard, so it stands out in any colours.
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette &palette = option.palette;
    if (selected)
        painter->fillRect(option.rect.adjusted(1, 1, -1, -1), palette.color(QPalette::Active, QPalette::Highlight));

    const QRect inner = option.rect.adjusted(Padding, Padding, -Padding, -Padding);
    const QImage image = index.data(Qt::DecorationRole).value<QImage>();
    if (!image.isNull()) {
        const QSize shown = image.deviceIndependentSize().toSize();
        const QRect area(inner.left(), inner.top(), inner.width(), m_picture);
        painter->drawImage(QRect(QPoint(area.center().x() - shown.width() / 2 + 1,
                                        area.center().y() - shown.height() / 2 + 1), shown), image);
    }

    const QRect textArea(inner.left(), inner.top() + m_picture + Gap, inner.width(),
                         inner.bottom() - (inner.top() + m_picture + Gap) + 1);
    const QString text = fitted(index.data(Qt::DisplayRole).toString(), option.font,
                                textArea.width(), m_lines);
    painter->save();
    painter->setFont(option.font);
    painter->setPen(palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textArea, Qt::AlignHCenter | Qt::AlignTop, text);
    painter->restore();

    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = option.rect.adjusted(1, 1, -1, -1);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, opt.widget);
    }
}

QSize ClipLabelDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_cell;
}
