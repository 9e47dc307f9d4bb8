#include "aids/wordbank/wordbankplacement.h"

#include <algorithm>

namespace WordBankPlacement {

namespace {
// Between the word bank's frame and the text.
constexpr int Gap = 8;
// It is never squeezed below this height to stay out of the way.
constexpr int MinimumHeight = 120;
} // namespace

namespace {
QRect placeInRoom(const QRect &text, const QRect &caret, const QRect &available, const QMargins &frame,
                  const QSize &wanted);
} // namespace

QRect place(const QRect &text, const QRect &caret, const QRect &available, const QMargins &frame,
            const QSize &wanted, const QRect &keepClear)
{
    QRect placed = placeInRoom(text, caret, available, frame, wanted);
    if (keepClear.isEmpty() || !placed.marginsAdded(frame).intersects(keepClear))
        return placed;
    // Over the strip: it ends above it, or, with too little room there, goes
    // below it where the screen has room.
    const QRect room = available.marginsRemoved(frame);
    const int bottom = keepClear.top() - Gap - frame.bottom() - 1;
    const int belowTop = keepClear.bottom() + 1 + Gap + frame.top();
    if (bottom - placed.top() + 1 >= MinimumHeight || room.bottom() - belowTop + 1 < MinimumHeight) {
        placed.setBottom(std::max(bottom, placed.top()));
        return placed;
    }
    return {placed.left(), belowTop, placed.width(), std::min(placed.height(), room.bottom() - belowTop + 1)};
}

namespace {

QRect placeInRoom(const QRect &text, const QRect &caret, const QRect &available, const QMargins &frame,
                  const QSize &wanted)
{
    // The room for the window itself, its frame counted, below the top of the text.
    const QRect room = available.marginsRemoved(frame);
    const int width = std::min(wanted.width(), room.width());
    const int top = std::clamp(text.top() + frame.top(), room.top(), room.bottom());
    const int height = std::min(wanted.height(), room.bottom() - top + 1);

    // Beside the text: on its right (where the page's margin and the grey
    // beyond it are), else on its left.
    const int right = text.right() + 1 + Gap + frame.left();
    if (right + width - 1 <= room.right())
        return {right, top, width, std::max(height, std::min(MinimumHeight, room.height()))};
    const int left = text.left() - Gap - frame.right() - width;
    if (left >= room.left())
        return {left, top, width, std::max(height, std::min(MinimumHeight, room.height()))};

    // No room beside it: at the right end of the column, on the side of the
    // caret's line that has more room, never over that line, and above the
    // status bar below the text.
    const int x = std::max(room.left(), std::min(room.right(), text.right()) - width + 1);
    const int bottom = std::min(room.bottom(), text.bottom() - frame.bottom());
    const int roomAbove = caret.top() - Gap - frame.bottom() - top;
    const int belowTop = caret.bottom() + 1 + Gap + frame.top();
    const int roomBelow = bottom - belowTop + 1;
    if (roomBelow >= roomAbove) {
        const int h = std::max(std::min(wanted.height(), roomBelow), std::min(MinimumHeight, room.height()));
        return {x, std::max(room.top(), bottom - h + 1), width, h};
    }
    const int h = std::max(std::min(wanted.height(), roomAbove), std::min(MinimumHeight, room.height()));
    return {x, top, width, h};
}

} // namespace

} // namespace WordBankPlacement
