#include "aids/wordcount/wordcounter.h"

#include <QChar>
#include <array>
#include <climits>

namespace {

enum class Kind { Other, Letter, Mark, Joiner, Ideograph };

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

Kind kindOf(char32_t c)
{
    if (c < 0x80)
        return AsciiKinds[c];
    if (isJoiner(c))
        return Kind::Joiner;
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return Kind::Mark;
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other: {
        const QChar::Script script = QChar::script(c);
        if (script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
            || c == 0x30FC || c == 0xFF70) // the prolonged sound mark, full and half width
            return Kind::Ideograph;
        return Kind::Letter;
    }
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return Kind::Letter;
    default:
        return Kind::Other;
    }
}

char32_t codePointAt(QStringView text, qsizetype &i)
{
    const char16_t u = text[i].unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
        ++i;
        return QChar::surrogateToUcs4(u, text[i].unicode());
    }
    return u;
}

} // namespace

int CountWords(QStringView text)
{
    int count = 0;
    bool inWord = false;
    bool pendingJoiner = false; // a joiner right after a word: it holds the word if a letter follows
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (kindOf(codePointAt(text, i))) {
        case Kind::Letter:
            if (!inWord && count < INT_MAX)
                ++count;
            inWord = true;
            break;
        case Kind::Mark:
            // A mark belongs to the letter before it; a joiner followed by a
            // mark splits the word like any other character.
            if (pendingJoiner)
                inWord = false;
            break;
        case Kind::Joiner:
            if (inWord && !pendingJoiner) {
                pendingJoiner = true;
                continue;
            }
            inWord = false;
            break;
        case Kind::Ideograph:
            if (count < INT_MAX)
                ++count;
            inWord = false;
            break;
        case Kind::Other:
            inWord = false;
            break;
        }
        pendingJoiner = false;
    }
    return count;
}
