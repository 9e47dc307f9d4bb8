#include "document/rulermarkers.h"

#include "document/rulerscale.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace {

constexpr int N = RulerMarker::SizePx;
using Mask = std::array<std::array<bool, N>, N>;

// The marker shapes as pixel masks. Their point is column 4.
Mask shapeMask(RulerMarker::Shape shape)
{
    Mask m{};
    const auto span = [&m](int row, int from, int to) {
        for (int x = from; x <= to; ++x)
            m[row][x] = true;
    };
    switch (shape) {
    case RulerMarker::Shape::FirstLine: // points down, in the lower half
        for (int r = 0; r < 5; ++r)
            span(8 + r, r, 8 - r);
        break;
    case RulerMarker::Shape::Hanging: // points up, in the upper half
        for (int r = 0; r < 5; ++r)
            span(7 - r, r, 8 - r);
        break;
    case RulerMarker::Shape::LeftBox:
        for (int r = 0; r < 7; ++r)
            span(r, 0, 8);
        break;
    case RulerMarker::Shape::Tab: // an "L": stroke at the left edge over a foot
        for (int r = 0; r < 4; ++r)
            span(r, 0, 1);
        span(4, 0, 5);
        span(5, 0, 5);
        break;
    }
    return m;
}

bool inside(const Mask &m, int x, int y) { return x >= 0 && y >= 0 && x < N && y < N && m[y][x]; }

// Grey with a white upper-left edge, a dark grey lower-right edge and a
// black outline, pixel by pixel.
void paintBevelled(QPainter &p, const Mask &m)
{
    const auto outline = [&m](int x, int y) {
        return inside(m, x, y)
            && (!inside(m, x - 1, y) || !inside(m, x + 1, y) || !inside(m, x, y - 1) || !inside(m, x, y + 1));
    };
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            if (!m[y][x])
                continue;
            QColor c(Qt::lightGray);
            if (outline(x, y))
                c = Qt::black;
            else if (outline(x - 1, y) || outline(x, y - 1))
                c = Qt::white;
            else if (outline(x + 1, y) || outline(x, y + 1))
                c = Qt::darkGray;
            p.fillRect(QRect(x, y, 1, 1), c);
        }
    }
}

} // namespace

RulerMarker::RulerMarker(Shape shape, int index, const QString &tooltip, QWidget *ruler)
    : QWidget(ruler)
    , m_shape(shape)
    , m_index(index)
{
    setFixedSize(N, N);
    setAttribute(Qt::WA_TranslucentBackground);
    setToolTip(tooltip);
    // Tab stops carry no tooltip; a screen reader still names them.
    setAccessibleName(shape == Shape::Tab ? tr("Tab Stop") : tooltip);
    setCursor(Qt::SizeHorCursor);
}

void RulerMarker::moveTo(double left, double top)
{
    m_left = left;
    m_top = top;
    relayout();
}

void RulerMarker::relayout()
{
    const RulerScale scale = RulerScale::of(*this);
    move(scale.px(m_left), scale.px(m_top));
}

void RulerMarker::setShown(bool shown)
{
    if (m_held) {
        m_veiled = !shown;
        update();
        return;
    }
    m_veiled = false;
    setVisible(shown);
}

void RulerMarker::paintEvent(QPaintEvent *)
{
    if (m_veiled)
        return;
    QPainter p(this);
    const Mask mask = shapeMask(m_shape);
    if (m_shape == Shape::Tab) {
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                if (mask[y][x])
                    p.fillRect(QRect(x, y, 1, 1), Qt::black);
        paintFocusMark(p);
        return;
    }
    paintBevelled(p, mask);
    paintFocusMark(p);
}

void RulerMarker::paintFocusMark(QPainter &p) const
{
    // The marker with the keyboard focus sits in a frame of the highlight
    // colour, drawn over its whole square: the shapes are too small to show
    // a dotted line.
    if (!hasFocus())
        return;
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

QPointF RulerMarker::twipsAt(const QPointF &pixels) const
{
    const RulerScale scale = RulerScale::of(*this);
    return {scale.toTwips(pixels.x()), scale.toTwips(pixels.y())};
}

void RulerMarker::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_held = true;
    emit mouseDown(m_index, twipsAt(event->position()));
}

void RulerMarker::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseMove(m_index, twipsAt(event->position()));
}

void RulerMarker::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    m_held = false;
    if (m_veiled)
        setShown(false);
    emit mouseUp(m_index, twipsAt(event->position()));
}
