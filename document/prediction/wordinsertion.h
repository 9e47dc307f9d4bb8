#pragma once
// Putting a chosen word into the story in place of the letters typed before
// the caret, followed by one space: one step for Undo, in the formatting at
// the caret (what the next typed letter would get).
#include <QString>

class RichTextBox;

namespace WordInsertion {

// Replaces the typedLength characters before the caret with word and a space.
void replaceTypedWord(RichTextBox &editor, int typedLength, const QString &word);

} // namespace WordInsertion
