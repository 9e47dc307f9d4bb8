#pragma once
// Where a word put in by the word bank, a prediction or the date needs a
// space in front of it so that it does not run on from what the child wrote.
#include <QStringView>

namespace WordSpacing {

// True when a word put right after `before` (the paragraph's text up to the
// caret) needs one space first: after a letter, a digit, sentence
// punctuation or a closing bracket or quote. False at the start of a
// paragraph, after a space or tab, after an opening bracket or quote, and
// after anything else (a hyphen, a picture).
bool spaceBefore(QStringView before);

// True for a space or tab: what already parts two words.
bool isGap(QChar c);

} // namespace WordSpacing
