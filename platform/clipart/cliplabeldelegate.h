#pragma once
// Draws a gallery cell: the thumbnail at the top, the label under it written
// whole, wrapped onto as many lines as the cell has room for. A title too
// long for them (the teacher's view) ends in an ellipsis on the last line.
#include <QSize>
#include <QStyledItemDelegate>

class ClipLabelDelegate : public QStyledItemDelegate
{
public:
    static constexpr int Padding = 6;
    static constexpr int Gap = 4; // between the picture and its label

    using QStyledItemDelegate::QStyledItemDelegate;

    // The cell for pictures `picture` pixels square whose labels need lines
    // lines of `textWidth` pixels in font.
    void setCell(int picture, int textWidth, int lines, const QFont &font);
    QSize cell() const { return m_cell; }
    int lines() const { return m_lines; }
    // The text as the cell shows it: wrapped at width, cut after lines lines.
    static QString fitted(const QString &text, const QFont &font, int width, int lines);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QSize m_cell{140, 150};
    int m_picture = 96;
    int m_lines = 2;
};
