#pragma once
// How young children spell English words: by how they sound. Shared by the
// spelling check's suggestions and word prediction, so that "fon" finds
// "phone" in both.
//
// A key of how a word sounds, for spellings made by ear: "becos" and
// "because" share "bks", "pepul" and "people" share "ppl". Vowels drop out
// (a leading vowel leaves "A"), letters that sound alike meet
// (c/k/ck/q, f/ph, s/z, ...), silent letters (kn, wr, gh, mb, wh) go.
#include <QHash>
#include <QString>
#include <QStringList>

namespace ChildSpelling {

QString soundKey(const QString &word);

// Levenshtein distance, with a swap of two neighbours counting as one edit
// (optimal string alignment); stops early and returns limit + 1 once the
// distance must exceed limit.
int editDistance(const QString &a, const QString &b, int limit = 1000);

// The word respelt as a young child hears it, one sound pattern at a time
// and all together: "after" gives "afta", "with" "wiv" and "wif", "caught"
// "cort", "jumped" "jumpt", "picture" "pikcher". British sounds (no "r"
// after a vowel). At most a few dozen spellings; the word itself not among them.
QStringList soundSpellings(const QString &word);

// How far apart two spellings look to a young speller: as editDistance, but
// a vowel written for another vowel, or a doubled letter written single (or
// the other way), costs half. Returns a value above limit once the distance
// must exceed it.
double spellingDistance(const QString &a, const QString &b, double limit = 1000);

// Plain spellings of tricky common words, as children sound them out
// (en/soundspellings.txt): "sed" -> "said", "becos" -> "because". Lower-case
// plain spelling -> the words it stands for.
const QHash<QString, QStringList> &plainSpellings();

// A word's letters to be said one by one, by their names: "f, r, e, n, d" for
// "frend" (the speech voice says a lone letter by its name).
QString spokenLetters(const QString &word);

} // namespace ChildSpelling
