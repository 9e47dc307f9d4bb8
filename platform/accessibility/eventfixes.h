#pragma once
// What screen readers are told as things change, mended on the way out:
// a password box's typing and caret are not told at all (see
// Accessibility::isHiddenFromScreenReaders), and text taken out of a box
// is told as the words it was (Qt 6.4 tells a space for each character,
// so Backspace is read as "space").
#include <QString>

class QObject;

namespace Accessibility {

// Installs the mending; safe to call more than once.
void installEventFixes();

// What is about to be removed from object's text at position (the
// selection, or the character or word a key deletes): told instead of the
// blanks when the removal comes. A removal elsewhere, or of another length,
// is told as Qt tells it.
void expectRemoval(QObject *object, int position, const QString &text);

} // namespace Accessibility
