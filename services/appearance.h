#pragma once
// Big buttons for the youngest (the "Big Buttons" setting): the interface's
// text sizes. The toolbar's own look is the document window's business.
#include <QFont>

namespace Appearance {

// Menus and dialogs with big buttons: at least this size.
constexpr int BigInterfacePoints = 13;

// The program's interface font: the desktop's own, or larger with big buttons.
QFont interfaceFont(bool big);
// Sets it for every window that does not choose a font of its own.
void applyInterfaceFont(bool big);
// The size of a list children read (the word bank) whose usual size is base.
int readingPoints(int base, bool big);

} // namespace Appearance
