/*
 * Splits a byte view of RTF into tokens on demand: each next() call skips line breaks and NUL
 * bytes and returns one group brace, text run, control word, symbol, hex byte or binary payload.
 * next() handles braces and text itself and passes any backslash to readControl(). Two pieces of
 * state are shared between them: the read pointer and the \bin byte count. readControl() sets the
 * count and the following next() call uses it up. Text and word tokens are views into the input,
 * so the input must outlive them.
 */
#include "rtftokenizer.h"

#include <climits>

namespace {
inline bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Returns -1 for a non-hex character, so callers can tell a missing digit from a zero.
inline int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

RtfToken RtfTokenizer::next()
{
    RtfToken t;
    // The payload is returned before any brace or backslash test, so "\bin3 {a}" yields a Binary
    // token "{a}" rather than a group.
    if (m_pendingBinary >= 0) {
        // A \bin payload is taken raw; a length beyond the end only takes what is there.
        const qint64 available = m_end - m_pos;
        const qint64 n = m_pendingBinary < available ? m_pendingBinary : available;
        m_pendingBinary = -1;
        t.type = RtfToken::Binary;
        t.data = QByteArrayView(m_pos, n);
        m_pos += n;
        return t;
    }
    while (m_pos < m_end) {
        const char c = *m_pos;
        switch (c) {
        case '{':
            ++m_pos;
            t.type = RtfToken::GroupOpen;
            return t;
        case '}':
            ++m_pos;
            t.type = RtfToken::GroupClose;
            return t;
        case '\\':
            return readControl();
        case '\r':
        case '\n':
        case '\0':
            ++m_pos; // line breaks in RTF are not text; NUL bytes carry nothing
            continue;
        default: {
            // A run stops at every byte the switch handles itself, so "ab\0cd" gives two Text
            // tokens and a run never holds CR or LF.
            const char *start = m_pos;
            while (m_pos < m_end) {
                const char d = *m_pos;
                if (d == '\\' || d == '{' || d == '}' || d == '\r' || d == '\n' || d == '\0')
                    break;
                ++m_pos;
            }
            t.type = RtfToken::Text;
            t.data = QByteArrayView(start, m_pos - start);
            return t;
        }
        }
    }
    // Once the input is used up, End comes back again on every further call.
    t.type = RtfToken::End;
    return t;
}

RtfToken RtfTokenizer::readControl()
{
    RtfToken t;
    ++m_pos; // the backslash
    // A backslash as the input's last byte gives End, not a symbol.
    if (m_pos >= m_end) {
        t.type = RtfToken::End;
        return t;
    }
    const char c = *m_pos;
    if (!isLetter(c)) {
        ++m_pos;
        if (c == '\'') {
            // "\'4x" gives HexByte 4 and leaves 'x' as text. "\'zz" gives symbol 0, and "zz" is
            // read next as text.
            const int h1 = m_pos < m_end ? hexValue(*m_pos) : -1;
            if (h1 < 0) { // a broken escape stands for nothing
                t.type = RtfToken::ControlSymbol;
                t.symbol = 0;
                return t;
            }
            ++m_pos;
            const int h2 = m_pos < m_end ? hexValue(*m_pos) : -1;
            int v = h1;
            if (h2 >= 0) {
                v = h1 * 16 + h2;
                ++m_pos;
            }
            t.type = RtfToken::HexByte;
            t.hex = uchar(v);
            return t;
        }
        if (c == '\r' || c == '\n') { // an escaped line break is a paragraph mark
            t.type = RtfToken::ControlWord;
            t.word = "par";
            return t;
        }
        t.type = RtfToken::ControlSymbol;
        t.symbol = c;
        return t;
    }
    const char *start = m_pos;
    while (m_pos < m_end && isLetter(*m_pos))
        ++m_pos;
    qsizetype len = m_pos - start;
    // Every letter has already been consumed, so only the word's name is cut, not the input.
    if (len > MaxWordLength)
        len = MaxWordLength; // too long to be any word we know: stays unknown
    t.type = RtfToken::ControlWord;
    t.word = QByteArrayView(start, len);
    // A minus counts only when a digit follows, so "\li-x" is the word li with no parameter and
    // "-x" stays as text.
    if (m_pos < m_end && (isDigit(*m_pos) || (*m_pos == '-' && m_pos + 1 < m_end && isDigit(m_pos[1])))) {
        bool negative = false;
        if (*m_pos == '-') {
            negative = true;
            ++m_pos;
        }
        // Saturate rather than overflow: any number of digits is consumed.
        long long v = 0;
        // v stops growing once it passes INT_MAX, and INT_MAX*10+9 still fits a long long.
        // "-2147483649" therefore gives INT_MIN, and a hundred digits give INT_MAX.
        while (m_pos < m_end && isDigit(*m_pos)) {
            if (v <= INT_MAX)
                v = v * 10 + (*m_pos - '0');
            ++m_pos;
        }
        if (negative)
            v = -v;
        if (v > INT_MAX) v = INT_MAX;
        if (v < INT_MIN) v = INT_MIN;
        t.hasParam = true;
        t.param = int(v);
    }
    // One space only ends the word and is dropped; a second space is text.
    if (m_pos < m_end && *m_pos == ' ')
        ++m_pos;
    // Set after the delimiting space is consumed, so the payload starts right after it; \bin0 or
    // \bin without a number sets nothing.
    if (t.word == "bin" && t.hasParam && t.param > 0)
        m_pendingBinary = t.param;
    return t;
}
