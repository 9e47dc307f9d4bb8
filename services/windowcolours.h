#pragma once
// The colours of the windows: the desktop's own, or a high-contrast choice
// (black on white with thick focus rims, or yellow on black) for children
// who see little. Whatever the windows' colours, a story stays black on
// white paper, and the toolbar's pictures are drawn to be seen on them.
#include "services/settings.h"

#include <QIcon>
#include <QPalette>

namespace WindowColours {

// The palette of a choice; the desktop's own for Settings::Contrast::Usual.
QPalette palette(Settings::Contrast choice);
// Gives every window the choice's colours (and, for high contrast, thick
// focus rims); safe to call at every change of the settings.
void apply(Settings::Contrast choice);
// True while the focus rims are drawn thick.
bool thickFocusRims();

// Light writing on dark windows.
bool isDark(const QPalette &palette);
// A story's paper under windows of this palette: black on white, with a
// selection that stands out on white.
QPalette paper(const QPalette &windows);
// A toolbar picture (an SVG of the resources) drawn to be seen on windows
// of this palette: on dark ones its dark outlines and lines are light.
QIcon toolbarIcon(const QString &svgPath, const QPalette &windows);

} // namespace WindowColours
