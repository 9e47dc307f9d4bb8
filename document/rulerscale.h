#pragma once
// Twips to pixels and back for one widget, through its logical DPI, so the
// ruler measures the same page on every screen (96 dpi: 15 twips a pixel).
#include <QPaintDevice>
#include <QtGlobal>
#include <cmath>

struct RulerScale
{
    double twipsPerPixel = 15.0;

    static RulerScale of(const QPaintDevice &device)
    {
        const int dpi = device.logicalDpiX();
        return RulerScale{dpi > 0 ? 1440.0 / dpi : 15.0};
    }

    double toPixels(double twips) const { return twips / twipsPerPixel; }
    double toTwips(double pixels) const { return pixels * twipsPerPixel; }
    // Whole pixels for drawing; absurd page sizes are held within what a
    // widget coordinate can carry.
    int px(double twips) const
    {
        const double p = std::round(toPixels(twips));
        return int(qBound(-1.0e7, p, 1.0e7));
    }
};
