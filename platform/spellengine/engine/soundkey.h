#pragma once
// A key of how a word sounds, for spellings made by ear: "becos" and
// "because" share "bks", "pepul" and "people" share "ppl". Vowels drop out
// (a leading vowel leaves "A"), letters that sound alike meet
// (c/k/ck/q, f/ph, s/z, ...), silent letters (kn, wr, gh, mb, wh) go.
#include <QString>

namespace Ssce {

QString soundKey(const QString &word);

// Levenshtein distance, with a swap of two neighbours counting as one edit
// (optimal string alignment); stops early and returns limit + 1 once the
// distance must exceed limit.
int editDistance(const QString &a, const QString &b, int limit = 1000);

} // namespace Ssce
