#pragma once
// Where the word bank opens: beside the text being written, below the menus
// and toolbar, inside the screen's free area with its title bar. Where there
// is no room beside the text (a narrow screen, a large scale) it goes over
// the far end of the text column, above or below the caret's line, so the
// line being written stays in sight.
#include <QMargins>
#include <QRect>
#include <QSize>

namespace WordBankPlacement {

// text: the text column on the screen (its top is below the menus, toolbar
// and ruler); caret: the caret's line on the screen; available: the screen's
// free area; frame: the window manager's frame round a window; wanted: the
// word bank's size; keepClear: what it must never cover (the story's strip of
// predicted words), or an empty rect. The result is the window's rect without
// its frame.
QRect place(const QRect &text, const QRect &caret, const QRect &available, const QMargins &frame,
            const QSize &wanted, const QRect &keepClear = QRect());

} // namespace WordBankPlacement
