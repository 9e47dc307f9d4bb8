#pragma once
// The face of the centimetre ruler: etched page and margin boxes, the white
// text band and the numbered centimetre scale. Worked out as a list of
// shapes first (so the drawing can be checked), then painted.
#include "document/rulerscale.h"

#include <QLine>
#include <QList>
#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;
class QPalette;

// The page geometry the face is drawn from, in twips.
struct RulerPage
{
    int leftMargin = 0;
    int rightMargin = 0;
    int pageWidth = 0;
};

class RulerFace
{
public:
    struct Label
    {
        QString text;
        QRect rect; // pixels, where the text is printed
    };

    // Boxes with an etched edge, in pixels: the page (when there is a right
    // margin), then the left margin (when there is one).
    QList<QRect> etchedBoxes;
    QRect textBand;
    QList<Label> labels;
    QList<QLine> ticks; // vertical, pixels; the end point is not drawn

    static RulerFace layout(const RulerPage &page, const RulerScale &scale, const QFontMetrics &metrics);
    void paint(QPainter &painter, const QPalette &palette) const;

    // Band edges and boxes run from y = 2 to y = 18 pixels.
    static constexpr int Top = 2;
    static constexpr int Bottom = 18;
    // Guards the loop against nonsense page widths.
    static constexpr int MaxLabels = 2000;
};
