#pragma once
// Where characters, words and sentences of a short text begin and end, as
// screen readers ask for them: the item at, before or after an offset.
// Words and the gaps between them (spaces, punctuation) are items of their
// own, as QTextCursor moves over them; a single-line text is one line.
#include <QAccessible>
#include <QString>

namespace TextBoundaries {

struct Span
{
    int start = -1;
    int end = -1;
    friend bool operator==(const Span &, const Span &) = default;
};

// The item of kind type that holds offset. At the end of the text a
// character is empty there and any other item is the last one. An offset
// outside the text gives {-1, -1}.
Span at(const QString &text, int offset, QAccessible::TextBoundaryType type);
// The item before (after) the one at offset; an empty span at the start
// (end) of the text when there is none.
Span before(const QString &text, int offset, QAccessible::TextBoundaryType type);
Span after(const QString &text, int offset, QAccessible::TextBoundaryType type);

} // namespace TextBoundaries
