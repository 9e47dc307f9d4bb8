#pragma once
// Where the main window goes on the screen: where the user last left it when
// that still fits the screen's free area (the part panels leave), else a
// comfortable size in its middle. Small screens and large scale factors get
// a window no larger than the free area, so the status bar and the bottom of
// the page stay in sight.
#include <QMargins>
#include <QRect>
#include <QString>

namespace FrameGeometry {

struct Placement
{
    QRect rect; // the window without its frame, in screen coordinates
    bool maximised = false;
    bool operator==(const Placement &) const = default;
};

// A first start's size, when the screen has room for it.
inline constexpr QSize PreferredSize{1024, 768};

// "x,y,width,height" and ",max" when maximised; an invalid rect for any other text.
Placement parse(const QString &text);
QString format(const Placement &placement);

// The placement to use on a screen whose free area is available, the window
// frame adding frame on each side.
Placement fit(const Placement &stored, const QRect &available, const QMargins &frame);

// The window's rect moved (and, when it is too large, shrunk about its centre,
// never below minimum) so that the window and its frame lie inside available.
// A window that already fits keeps its rect.
QRect keepInside(const QRect &rect, const QRect &available, const QMargins &frame, const QSize &minimum = {});

} // namespace FrameGeometry
