#include "platform/text/wordrules.h"

#include <QChar>
#include <climits>

namespace WordRules {

Kind detail::kindOfNonAscii(char32_t c)
{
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

namespace {

Kind kindAt(QStringView text, qsizetype i)
{
    return kindOf(codePointAt(text, i));
}

// The start of the code point that ends just before i.
qsizetype previousStart(QStringView text, qsizetype i)
{
    --i;
    if (i > 0 && QChar::isLowSurrogate(text[i].unicode()) && QChar::isHighSurrogate(text[i - 1].unicode()))
        --i;
    return i;
}

} // namespace

bool startsWord(QStringView text, qsizetype i)
{
    const Kind kind = kindAt(text, i);
    return kind == Kind::Letter || kind == Kind::Ideograph;
}

qsizetype wordEnd(QStringView text, qsizetype start)
{
    if (start < 0 || start >= text.size())
        return start;
    qsizetype i = start;
    const Kind first = kindOf(codePointAt(text, i));
    if (first == Kind::Ideograph)
        return i + 1;
    if (first != Kind::Letter)
        return start;
    qsizetype end = ++i;
    while (i < text.size()) {
        const Kind kind = kindOf(codePointAt(text, i));
        if (kind == Kind::Letter || kind == Kind::Mark) {
            end = ++i;
        } else if (kind == Kind::Joiner && ++i < text.size() && kindOf(codePointAt(text, i)) == Kind::Letter) {
            end = ++i;
        } else {
            break;
        }
    }
    return end;
}

qsizetype wordStart(QStringView text, qsizetype end)
{
    if (end <= 0 || end > text.size())
        return end;
    qsizetype start = end;
    Kind after = Kind::Other; // the kind of the character at start
    while (start > 0) {
        const qsizetype at = previousStart(text, start);
        const Kind kind = kindAt(text, at);
        if (kind == Kind::Ideograph) {
            if (start == end)
                start = at; // a word of its own
            break;
        }
        if (kind == Kind::Letter || kind == Kind::Mark) {
            start = at;
            after = kind;
            continue;
        }
        // A joiner belongs to the word only between a letter (or its mark)
        // before and a letter after.
        if (kind != Kind::Joiner || after != Kind::Letter || at == 0)
            break;
        const Kind before = kindAt(text, previousStart(text, at));
        if (before != Kind::Letter && before != Kind::Mark)
            break;
        start = at;
        after = Kind::Joiner;
    }
    // A word starts with a letter, never with a mark.
    while (start < end && kindAt(text, start) == Kind::Mark) {
        qsizetype i = start;
        codePointAt(text, i);
        start = i + 1;
    }
    return start;
}

int countWords(QStringView text)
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

} // namespace WordRules
