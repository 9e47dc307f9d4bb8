#pragma once
// Lengths on the page are twips: 1440 an inch, 567 a centimetre. The text
// document itself measures in logical pixels at 96 dpi, so one pixel is 15
// twips on every screen; high-DPI screens scale the pixels, not the page.
#include <QtGlobal>
#include <cmath>

namespace Units {
constexpr int TwipsPerInch = 1440;
constexpr int TwipsPerCm = 567;
constexpr int LogicalDpi = 96;
constexpr double TwipsPerPixel = double(TwipsPerInch) / LogicalDpi; // 15

constexpr double twipsToPixels(double twips) { return twips / TwipsPerPixel; }
inline int pixelsToTwips(double pixels) { return int(std::lround(pixels * TwipsPerPixel)); }
constexpr double pointsToTwips(double points) { return points * 20.0; }
} // namespace Units
