#pragma once
// Counting the words of a text as word processors do: a word is a run of
// letters of any script (with their combining marks) and digits; an
// apostrophe (' or ’) or a hyphen between two such characters does not split
// it, so "don't", "e-mail" and "naïve" are one word each. Scripts written
// without spaces (Chinese, Japanese) count each character as a word.
#include <QStringView>

int CountWords(QStringView text);
