#pragma once
// Draws a row "caption<tab>path" of the file-locations list in two columns,
// the path starting at the same place in every row.
#include <QStyledItemDelegate>

class LocationListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Where the path column starts, in pixels from the row's text start:
    // 80 dialog units (a quarter of the average character width each).
    static int tabStop(const QFontMetrics &metrics);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
