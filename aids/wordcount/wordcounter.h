#pragma once
// Counting the words of a text by the program's one word rule (see
// platform/text/wordrules.h): "don't", "e-mail" and "naïve" are one word each,
// and each character of Chinese or Japanese is a word.
#include "platform/text/wordrules.h"

inline int countWords(QStringView text) { return WordRules::countWords(text); }
