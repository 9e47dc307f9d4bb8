#pragma once
// What a child sees as one word, the same for every part of the program that
// looks for words: counting them, reading aloud, speaking as she types,
// prediction and spelling.
//
// A word is a run of letters of any script (with their combining marks) and
// digits. An apostrophe (' or ’) or a hyphen (-, the Unicode hyphen U+2010 or
// the non-breaking hyphen U+2011) between two such characters does not split
// it: "don't", "they’re", "ice-cream" and "e‑mail" are one word each. Two
// joiners in a row split it ("cat--dog"), and so does a joiner that does not
// stand between two word characters ("'hello'", "-there-"). Scripts written
// without spaces (Chinese, Japanese) make each of their characters a word.
#include <QChar>
#include <QStringView>

#include <array>

namespace WordRules {

enum class Kind : unsigned char {
    Other,     // ends a word
    Letter,    // a letter or digit: starts or continues a word
    Mark,      // a combining mark: continues the word before it
    Joiner,    // an apostrophe or hyphen: inside a word only between two letters
    Ideograph, // a word of its own
};

constexpr bool isJoiner(char32_t c)
{
    switch (c) {
    case U'\'':
    case U'-':
    case 0x2019: // right single quotation mark, the typographic apostrophe
    case 0x2010: // hyphen
    case 0x2011: // non-breaking hyphen
        return true;
    default:
        return false;
    }
}

constexpr bool isApostrophe(char32_t c) { return c == U'\'' || c == 0x2019; }

namespace detail {
// Most text is ASCII: its kinds come from a table.
constexpr std::array<Kind, 128> AsciiKinds = [] {
    std::array<Kind, 128> kinds{};
    for (char32_t c = 0; c < 128; ++c) {
        if (((c | 0x20) >= U'a' && (c | 0x20) <= U'z') || (c >= U'0' && c <= U'9'))
            kinds[c] = Kind::Letter;
        else if (isJoiner(c))
            kinds[c] = Kind::Joiner;
    }
    return kinds;
}();
Kind kindOfNonAscii(char32_t c);
} // namespace detail

inline Kind kindOf(char32_t c) { return c < 0x80 ? detail::AsciiKinds[c] : detail::kindOfNonAscii(c); }

// The code point at i (a surrogate pair read whole); i moves to its last unit.
inline char32_t codePointAt(QStringView text, qsizetype &i)
{
    const char16_t u = text[i].unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) [[unlikely]] {
        ++i;
        return QChar::surrogateToUcs4(u, text[i].unicode());
    }
    return u;
}

// Whether a word starts with the character at i (a letter, digit or ideograph).
bool startsWord(QStringView text, qsizetype i);

// The end (one past the last unit) of the word that starts at start; start
// itself when no word starts there.
qsizetype wordEnd(QStringView text, qsizetype start);

// The start of the word that ends at end (the word just before a caret at
// end); end itself when the character before end is not part of a word.
qsizetype wordStart(QStringView text, qsizetype end);

// The number of words in text.
int countWords(QStringView text);

} // namespace WordRules
