/*
 * Turns English words into forms that match how a child spells by ear. soundKey reduces a word to
 * a consonant skeleton. editDistance and spellingDistance measure how far apart two spellings are,
 * the second with half costs for slips that sound alike. soundSpellings lists phonetic respellings
 * of a word, and spokenLetters prepares a word for letter-by-letter speech. No function keeps
 * state between calls except the plain-spelling table, which is read on the first call and shared
 * afterwards.
 */
#include "platform/lexicon/soundkey.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace ChildSpelling {

namespace {

// Only the five plain lower-case vowels count; 'y' and accented letters count as consonants here,
// and spellingDistance adds 'y' itself where it wants it.
bool isVowel(QChar c) { return QStringLiteral("aeiou").contains(c); }

// Consonants that can stand for the same sound.
bool soundsAlike(QChar a, QChar b)
{
    // Each pair is checked in both orders, so the relation is symmetric but not transitive: 'c'
    // matches 's' and 's' matches 'z', yet 'c' and 'z' do not.
    static const char *const pairs[] = {"ck", "kq", "cs", "sz", "gj", "fv", "cq"};
    for (const char *p : pairs) {
        if ((a == QLatin1Char(p[0]) && b == QLatin1Char(p[1])) || (a == QLatin1Char(p[1]) && b == QLatin1Char(p[0])))
            return true;
    }
    return false;
}

} // namespace

// Works in two passes. First the word is cut down to lower-case a–z: é and è become e, and digits,
// apostrophes and other letters are dropped, so "don't" is read as "dont". Then the letters are
// walked left to right. For example, "because" gives "b", then the "c" before "a" gives "k", then
// the "s" gives "s", for "bks"; "fon" and "phone" both give "fn".
QString soundKey(const QString &input)
{
    QString w;
    w.reserve(input.size());
    for (QChar c : input) {
        const QChar l = c.toLower();
        if (l >= QLatin1Char('a') && l <= QLatin1Char('z'))
            w += l;
        else if (l == QChar(0xe9) || l == QChar(0xe8))
            w += QLatin1Char('e');
    }
    // Reads out of range give a null QChar, so lookahead such as at(i + 1) at the last letter or
    // at(i - 1) at the first matches no letter instead of reading past the string.
    auto at = [&](qsizetype i) { return i >= 0 && i < w.size() ? w.at(i) : QChar(); };
    // An index at or past the end yields an empty view, which starts with no pattern, so checks
    // near the end of the word simply fail.
    auto starts = [&](qsizetype i, const char *s) { return QStringView(w).mid(i).startsWith(QLatin1String(s)); };

    QString key;
    qsizetype i = 0;
    // For "kn", "gn", "wr" and "ps" only the first letter is skipped, so "knife" starts at "n". A
    // leading "wh" writes "w" and skips both letters; the non-empty key then stops "whale" from
    // also getting the vowel mark below.
    if (starts(0, "kn") || starts(0, "gn") || starts(0, "wr") || starts(0, "ps"))
        i = 1;
    else if (starts(0, "wh"))
        key += QLatin1Char('w'), i = 2;
    // The loop drops vowels, so a leading vowel, or a leading "y" not followed by a vowel, is kept
    // as the mark "A": "apple" gives "Apl". A "y" before a vowel, as in "yes", is a consonant and
    // gets no mark, giving "ys".
    if (i < w.size() && key.isEmpty() && (isVowel(at(i)) || (at(i) == QLatin1Char('y') && !isVowel(at(i + 1)))))
        key += QLatin1Char('A');

    auto put = [&](QChar c) {
        // Adjacent repeats are written once, and because vowels write nothing, repeats across a
        // vowel merge too: "people" writes p, drops the second p, then writes l, for "pl". Only
        // the "A" mark is exempt.
        if (key.isEmpty() || key.back() != c || c == QLatin1Char('A'))
            key += c;
    };
    while (i < w.size()) {
        const QChar c = at(i);
        const QChar n = at(i + 1);
        // Each rule that matches consumes its letters and restarts the loop, so order matters:
        // "tch" is tried before "ch" ("watch" gives "wC", not "wtC"), and "igh", "ough" and "augh"
        // come before the bare "gh".
        if (starts(i, "tch")) { put(QLatin1Char('C')); i += 3; continue; }
        if (starts(i, "dge")) { put(QLatin1Char('j')); i += 3; continue; }
        // Capitals are codes apart from any letter: "X" for the sh sound, "C" for the ch sound.
        // "nation" writes n, then "tion" writes X and n, giving "nXn".
        if (starts(i, "tion") || starts(i, "sion") || starts(i, "cian")) { put(QLatin1Char('X')); put(QLatin1Char('n')); i += 4; continue; }
        if (starts(i, "ture")) { put(QLatin1Char('C')); put(QLatin1Char('r')); i += 4; continue; }
        if (starts(i, "ould")) { put(QLatin1Char('d')); i += 4; continue; }
        if (starts(i, "alk")) { put(QLatin1Char('k')); i += 3; continue; }
        if (starts(i, "sch")) { put(QLatin1Char('s')); put(QLatin1Char('k')); i += 3; continue; }
        // These silent groups write nothing, so "light" gives "lt". "caught" gives "kt", because
        // "augh" is matched before its "a" reaches the vowel rule.
        if (starts(i, "igh")) { i += 3; continue; }
        if (starts(i, "ough")) { i += 4; continue; }
        if (starts(i, "augh")) { i += 4; continue; }
        // The digit 0 codes "th", distinct from every letter: "the" gives "0".
        if (starts(i, "th")) { put(QLatin1Char('0')); i += 2; continue; }
        if (starts(i, "sh")) { put(QLatin1Char('X')); i += 2; continue; }
        if (starts(i, "ch")) { put(QLatin1Char('C')); i += 2; continue; }
        if (starts(i, "ph")) { put(QLatin1Char('f')); i += 2; continue; }
        if (starts(i, "ck")) { put(QLatin1Char('k')); i += 2; continue; }
        if (starts(i, "qu")) { put(QLatin1Char('k')); put(QLatin1Char('w')); i += 2; continue; }
        if (starts(i, "gh")) { i += 2; continue; }
        // A "b" after "m" is silent only at the very end: "lamb" gives "lm", but "number" keeps
        // its b as "nmbr".
        if (starts(i, "mb") && i + 2 == w.size()) { put(QLatin1Char('m')); i += 2; continue; }
        if (starts(i, "wh")) { put(QLatin1Char('w')); i += 2; continue; }
        // Vowels inside the word write nothing; only the leading one left its "A" mark before the
        // loop.
        if (isVowel(c)) { ++i; continue; }
        switch (c.unicode()) {
        case 'c':
            // A "c" before e, i or y is soft: "city" gives "st" and "cat" gives "kt".
            put(n == QLatin1Char('e') || n == QLatin1Char('i') || n == QLatin1Char('y') ? QLatin1Char('s') : QLatin1Char('k'));
            break;
        case 'q': put(QLatin1Char('k')); break;
        case 'x': put(QLatin1Char('k')); put(QLatin1Char('s')); break;
        case 'z': put(QLatin1Char('s')); break;
        case 'v': put(QLatin1Char('v')); break;
        // A "y" is written only before a vowel; at the end or before a consonant it is a vowel
        // sound and dropped, so "happy" gives "hp".
        case 'y':
            if (isVowel(n)) put(QLatin1Char('y'));
            break;
        case 'w':
            // "saw", "new": after a vowel it is part of the vowel.
            if (i == 0 || !isVowel(at(i - 1)) || isVowel(n)) put(QLatin1Char('w'));
            break;
        case 'h':
            // An "h" is kept only at the start or before a vowel: "john" gives "jn", while "ahead"
            // keeps it as "Ahd".
            if (i == 0 || isVowel(n)) put(QLatin1Char('h'));
            break;
        default: put(c); break;
        }
        ++i;
    }
    return key;
}

// Runs the usual dynamic programme over a's letters row by row, keeping only three rows: the
// previous one for insert, delete and substitute, and the one before that for a swap. For "ab"
// against "ba", the last cell comes out as 2 from the ordinary moves, then the swap test lowers it
// to prev2[0] + 1 = 1.
int editDistance(const QString &a, const QString &b, int limit)
{
    const qsizetype n = a.size(), m = b.size();
    // Each letter of length difference needs at least one insert or delete, so "cat" against
    // "category" with limit 3 returns 4 before any row is built.
    if (std::abs(int(n - m)) > limit)
        return limit + 1;
    // Three rows, rotated by pointer (no copying between rows).
    constexpr qsizetype Small = 64;
    int stack[3][Small + 1];
    std::vector<int> heap;
    int *rows[3];
    // A b shorter than 64 letters fits the fixed arrays of 65 cells each; a longer b takes one
    // heap block split into three rows of m + 1.
    if (m < Small) {
        rows[0] = stack[0], rows[1] = stack[1], rows[2] = stack[2];
    } else {
        heap.resize(size_t(3 * (m + 1)));
        rows[0] = heap.data(), rows[1] = rows[0] + m + 1, rows[2] = rows[1] + m + 1;
    }
    int *prev2 = rows[0], *prev = rows[1], *cur = rows[2];
    const QChar *pa = a.constData(), *pb = b.constData();
    // Row 0 is the cost of building b's first j letters from nothing, which is j inserts.
    for (qsizetype j = 0; j <= m; ++j)
        prev[j] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        // Column 0 is the cost of deleting a's first i letters.
        cur[0] = int(i);
        int rowMin = cur[0];
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = pa[i - 1] == pb[j - 1] ? 0 : 1;
            int v = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + cost});
            if (i > 1 && j > 1 && pa[i - 1] == pb[j - 2] && pa[i - 2] == pb[j - 1])
                v = std::min(v, prev2[j - 2] + 1);
            cur[j] = v;
            rowMin = std::min(rowMin, v);
        }
        // Stops as soon as every cell of a row lies above limit, returning limit + 1 just as the
        // length check does.
        if (rowMin > limit)
            return limit + 1;
        // Rotating the three pointers turns the oldest row into the next one to fill, so no row
        // contents are copied.
        int *oldest = prev2;
        prev2 = prev;
        prev = cur;
        cur = oldest;
    }
    // After the last rotation the finished row sits in prev; for an empty a that is row 0, so the
    // result is m.
    return prev[m];
}

// Uses the same three-row scheme as editDistance, with fractional costs. An insert or delete costs
// gapCost of the letter involved. A substitution costs 0.5 when both letters are vowels (y
// included) or form a soundsAlike pair, and a neighbour swap costs 1. So "kat" against "cat" costs
// 0.5.
double spellingDistance(const QString &a, const QString &b, double limit)
{
    const qsizetype n = a.size(), m = b.size();
    // No gap costs less than 0.5, so a length difference of d costs at least d/2; with limit 1,
    // words three letters apart in length are rejected at once, while two apart go on.
    if (0.5 * std::abs(int(n - m)) > limit)
        return limit + 1;
    constexpr qsizetype Small = 64;
    double stack[3 * (Small + 1)];
    std::vector<double> heap;
    double *rows = stack;
    // Uses the same 64-letter threshold as editDistance, here as one flat array split into three
    // rows of m + 1.
    if (m >= Small) {
        heap.resize(size_t(3 * (m + 1)));
        rows = heap.data();
    }
    double *prev2 = rows, *prev = prev2 + m + 1, *cur = prev + m + 1;
    auto vowel = [](QChar c) { return isVowel(c) || c == QLatin1Char('y'); };
    // Inserting or dropping a letter costs half beside the same letter ("ll" for "l").
    // and for letters that are not heard: a final "e", an "h" after a
    // consonant, a "u" after "g" or "q".
    auto gapCost = [](const QString &s, qsizetype i) {
        const QChar c = s.at(i);
        // A letter next to its twin on either side costs half to add or drop, so "litle" against
        // "little" costs 0.5.
        if ((i > 0 && s.at(i - 1) == c) || (i + 1 < s.size() && s.at(i + 1) == c))
            return 0.5;
        // The i > 1 test keeps two-letter words whole: dropping the "e" of "me" costs a full 1,
        // while dropping the final "e" of "make" costs 0.5.
        if (c == QLatin1Char('e') && i + 1 == s.size() && i > 1)
            return 0.5;
        // the same silent "e" before an ending: "liks" for "likes", "likd" for "liked"
        if (c == QLatin1Char('e') && i + 2 == s.size() && i > 1
            && (s.at(i + 1) == QLatin1Char('s') || s.at(i + 1) == QLatin1Char('d')) && !isVowel(s.at(i - 1)))
            return 0.5;
        // An "h" after a consonant, as in "sh", "ch" or "wh", costs half; after a vowel or at the
        // start it costs a full letter.
        if (c == QLatin1Char('h') && i > 0 && !isVowel(s.at(i - 1)))
            return 0.5;
        if (c == QLatin1Char('u') && i > 0 && (s.at(i - 1) == QLatin1Char('g') || s.at(i - 1) == QLatin1Char('q')))
            return 0.5;
        return 1.0;
    };
    // Row 0 sums the gap costs of b's letters, so "ll" against an empty a costs 0.5 + 0.5 = 1, not
    // 2.
    prev[0] = 0;
    for (qsizetype j = 1; j <= m; ++j)
        prev[j] = prev[j - 1] + gapCost(b, j - 1);
    for (qsizetype i = 1; i <= n; ++i) {
        // Column 0 sums a's gap costs in the same way.
        cur[0] = prev[0] + gapCost(a, i - 1);
        double rowMin = cur[0];
        for (qsizetype j = 1; j <= m; ++j) {
            const QChar x = a.at(i - 1), y = b.at(j - 1);
            // Equal letters cost 0. Two vowels, or a soundsAlike pair, cost 0.5, such as the "o"
            // for "a" in "becos" against "becaus". Anything else costs 1.
            const double sub = x == y ? 0 : (vowel(x) && vowel(y)) || soundsAlike(x, y) ? 0.5 : 1.0;
            double v = std::min({prev[j] + gapCost(a, i - 1), cur[j - 1] + gapCost(b, j - 1), prev[j - 1] + sub});
            // A swap is a flat 1 whatever the letters, so "form" against "from" costs 1, where two
            // substitutions would cost 2.
            if (i > 1 && j > 1 && x == b.at(j - 2) && a.at(i - 2) == y)
                v = std::min(v, prev2[j - 2] + 1);
            cur[j] = v;
            rowMin = std::min(rowMin, v);
        }
        // Exits early like editDistance: once a whole row exceeds limit, the result is limit + 1.
        if (rowMin > limit)
            return limit + 1;
        double *oldest = prev2;
        prev2 = prev;
        prev = cur;
        cur = oldest;
    }
    return prev[m];
}

// Applies each pattern in two ways: alone to the original word (one), and cumulatively to a
// running copy (all), in table order, so later patterns see earlier changes in all. "with" gives
// "wif" and "wiv" from the two "th" rules. The running copy had already become "wif", so it adds
// nothing more.
QStringList soundSpellings(const QString &word)
{
    struct Pattern
    {
        const char *from;
        const char *to;
        bool atEnd;
    };
    // Letters as they are heard: silent letters dropped, sounds spelt the
    // plain way the first phonics lessons teach.
    static const Pattern patterns[] = {
        {"th", "f", false},    {"th", "v", false},     {"ph", "f", false},    {"wh", "w", false},
        {"ck", "k", false},    {"igh", "i", false},    {"ough", "or", false}, {"augh", "or", false},
        {"augh", "arf", false}, {"alk", "ork", false}, {"aw", "or", false},   {"er", "a", true},
        {"ers", "as", true},   {"ture", "cher", false}, {"sure", "sher", false}, {"tion", "shun", false},
        {"ed", "t", true},     {"ed", "d", true},      {"stle", "sel", false}, {"le", "el", true},
        {"kn", "n", false},    {"wr", "r", false},     {"mb", "m", true},     {"ow", "ou", false},
        {"ou", "ow", false},   {"ea", "ee", false},    {"y", "ee", true},     {"y", "i", true},
        {"ce", "se", false},   {"ci", "si", false},    {"qu", "kw", false},   {"x", "ks", false},
        {"ei", "ee", false},   {"ie", "ee", false},    {"ey", "ee", true},    {"ay", "ai", false},
        {"oa", "o", false},    {"ee", "ea", false},    {"our", "or", false},  {"ir", "er", false},
        {"ur", "er", false},   {"ar", "a", false},     {"c", "k", false},     {"ss", "s", false},
        {"ll", "l", false},    {"tt", "t", false},     {"pp", "p", false},    {"nn", "n", false},
        {"mm", "m", false},    {"dd", "d", false},     {"ff", "f", false},    {"zz", "z", false},
    };
    QStringList out;
    // Words of one letter or of more than 30 letters get no respellings.
    if (word.size() < 2 || word.size() > 30)
        return out;
    QString all = word;
    for (const Pattern &p : patterns) {
        const QLatin1String from(p.from), to(p.to);
        QString one = word;
        if (p.atEnd) {
            // End patterns need the word to end with them and to keep at least two letters before
            // them. "bed" keeps its "ed", while "jumped" gives "jumpt" and "jumpd".
            if (!word.endsWith(from) || word.size() <= from.size() + 1)
                continue;
            one = word.chopped(from.size()) + to;
            // The running copy changes only if it still ends with the pattern; after the "ed" to
            // "t" rule it reads "jumpt", so the "ed" to "d" rule leaves it alone.
            if (all.endsWith(from))
                all = all.chopped(from.size()) + to;
        } else {
            // Inside patterns are tested against the original word but replaced at every
            // occurrence in both copies; QString::replace matches case-sensitively against the
            // lower-case table.
            if (!word.contains(from))
                continue;
            one.replace(from, to);
            all.replace(from, to);
        }
        // A pattern that changed nothing, or gave a spelling already listed, adds no entry, so the
        // list holds no duplicates and never the word itself.
        if (one != word && !out.contains(one))
            out << one;
    }
    if (all != word && !out.contains(all))
        out << all;
    return out;
}

QString spokenLetters(const QString &word)
{
    QStringList letters;
    // Keeps letters and digits only, each lower-cased and as its own item: "Frend!" gives "f, r,
    // e, n, d".
    for (const QChar c : word) {
        if (c.isLetterOrNumber())
            letters << QString(c).toLower();
    }
    return letters.join(QStringLiteral(", "));
}

const QHash<QString, QStringList> &plainSpellings()
{
    // The function-local static runs this loader once, even when first calls come at the same
    // time. If the resource cannot be opened, the table stays empty for the rest of the run.
    static const QHash<QString, QStringList> table = [] {
        QHash<QString, QStringList> out;
        QFile file(QStringLiteral(":/lexicon/en/soundspellings.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray &raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            // Skips blank lines, # comments, and lines whose colon is missing or comes first, so
            // every entry has a word before its colon.
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || colon <= 0)
                continue;
            const QString word = line.left(colon).trimmed();
            // Each line maps a word to its plain spellings, and the table inverts this: each
            // lower-cased plain spelling becomes a key, and one key can collect several words in
            // file order.
            for (const QString &plain : line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                out[plain.toLower()].append(word);
        }
        return out;
    }();
    return table;
}

} // namespace ChildSpelling
