#pragma once
// A marker on the ruler: one of the indent triangles, the left-indent box or
// a tab stop's "L". A 16 x 16 pixel child of the ruler whose position is
// kept in twips, so the value it stands for survives the trip through
// whole pixels. Mouse events are reported in twips from its top-left corner.
#include <QPointF>
#include <QWidget>

class QPainter;

class RulerMarker : public QWidget
{
    Q_OBJECT
public:
    enum class Shape { FirstLine, Hanging, LeftBox, Tab };

    RulerMarker(Shape shape, int index, const QString &tooltip, QWidget *ruler);

    Shape shape() const { return m_shape; }
    int index() const { return m_index; }

    // Image left and top on the ruler, twips.
    double left() const { return m_left; }
    double top() const { return m_top; }
    void moveTo(double left, double top);
    // Places the image again after the screen's scale changed.
    void relayout();

    // Shows or hides the image. A marker hidden while it is being dragged
    // stays under the mouse, only unseen, so that it can be dragged back;
    // it is really hidden when let go.
    void setShown(bool shown);
    bool isShown() const { return !isHidden() && !m_veiled; }

    static constexpr int SizePx = 16;

signals:
    void mouseDown(int index, QPointF twips);
    void mouseMove(int index, QPointF twips);
    void mouseUp(int index, QPointF twips);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointF twipsAt(const QPointF &pixels) const;
    void paintFocusMark(QPainter &p) const;

    Shape m_shape;
    int m_index;
    double m_left = 0;
    double m_top = 0;
    bool m_held = false;
    bool m_veiled = false;
};
