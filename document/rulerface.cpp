#include "document/rulerface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <cmath>

namespace {

constexpr int TwipsPerCm = 567;
constexpr int LabelTop = 60;       // twips
constexpr int LabelNudge = 45;     // twips left of centre, as the digits sit
constexpr int QuarterTickTop = 115, QuarterTickBottom = 175;
constexpr int HalfTickTop = 90, HalfTickBottom = 210;

// One ring of a 3D edge: top and left in one colour, bottom and right in
// the other. Drawn as whole pixels so it stays crisp at any scale.
void edgeRing(QPainter &p, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

// Etched: a sunken outer ring around a raised inner one.
void etchedEdge(QPainter &p, const QRect &r, const QPalette &pal)
{
    edgeRing(p, r, pal.color(QPalette::Dark), pal.color(QPalette::Light));
    edgeRing(p, r.adjusted(1, 1, -1, -1), pal.color(QPalette::Light), pal.color(QPalette::Dark));
}

QRect pixelBox(int left, int right) // right is exclusive
{
    return QRect(QPoint(left, RulerFace::Top), QPoint(right - 1, RulerFace::Bottom - 1));
}

} // namespace

RulerFace RulerFace::layout(const RulerPage &page, const RulerScale &scale, const QFontMetrics &metrics)
{
    RulerFace face;
    if (page.rightMargin > 0)
        face.etchedBoxes.append(pixelBox(0, scale.px(page.pageWidth)));
    if (page.leftMargin > 0)
        face.etchedBoxes.append(pixelBox(0, scale.px(page.leftMargin) + 1));
    face.textBand = pixelBox(scale.px(page.leftMargin), scale.px(double(page.pageWidth) - page.rightMargin));

    // Numbers for every centimetre of the page right of the left margin,
    // rounded to the nearest whole one (halves to even).
    const double cm = (double(page.pageWidth) - page.leftMargin) * 2.54 / 1440;
    const int n = int(qBound(0.0, std::nearbyint(cm), double(MaxLabels)));
    for (int i = 1; i <= n; ++i) {
        const double mark = double(page.leftMargin) + double(TwipsPerCm) * i;
        const QString text = QString::number(i);
        const int widthPx = metrics.horizontalAdvance(text);
        const double left = mark - scale.toTwips(widthPx) / 2 - LabelNudge;
        face.labels.append({text, QRect(scale.px(left), scale.px(LabelTop), widthPx, metrics.height())});

        const auto tick = [&](double x, int top, int bottom) {
            const int xp = scale.px(x);
            face.ticks.append(QLine(xp, scale.px(top), xp, scale.px(bottom)));
        };
        tick(mark - 142, QuarterTickTop, QuarterTickBottom);
        tick(mark - 425, QuarterTickTop, QuarterTickBottom);
        tick(mark - 283, HalfTickTop, HalfTickBottom);
    }
    return face;
}

void RulerFace::paint(QPainter &p, const QPalette &pal) const
{
    for (const QRect &box : etchedBoxes)
        etchedEdge(p, box, pal);
    if (textBand.width() > 0) {
        p.fillRect(textBand, Qt::white);
        // A sunken inner edge: dark above and left, light below and right.
        edgeRing(p, textBand, pal.color(QPalette::Shadow), pal.color(QPalette::Midlight));
    }
    // The numbers and ticks stand on the white band, like the page: black
    // in any colours of the windows (their writing may be white or yellow).
    const QColor ink = Qt::black;
    for (const QLine &tick : ticks)
        p.fillRect(QRect(tick.x1(), tick.y1(), 1, tick.y2() - tick.y1()), ink);
    p.setPen(ink);
    for (const Label &label : labels)
        p.drawText(label.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, label.text);
}
