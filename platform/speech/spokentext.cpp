/*
 * Maps a word the synthesiser reports, at a 1-based code-point position, back to a UTF-16 index of
 * the text, and reads the word's extent with WordRules rather than trusting the reported length.
 * The constructor builds the index table once; wordAt and indexOfCharacter read it, while
 * wordsBetween reads only the text.
 */
#include "platform/speech/spokentext.h"

#include "platform/text/wordrules.h"

SpokenText::SpokenText(const QString &text)
    : m_text(text)
    , m_utf8(text.toUtf8())
{
    m_indexOfCharacter.reserve(text.size() + 1);
    // One entry per code point, a surrogate pair taking a single entry: "a", a surrogate pair, "b"
    // gives 0, 1, 3, then a last entry 4 for the end of the text.
    for (int i = 0; i < text.size(); ++i) {
        m_indexOfCharacter.append(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    m_indexOfCharacter.append(int(text.size()));
}

int SpokenText::indexOfCharacter(int characterPosition) const
{
    const int i = characterPosition - 1;
    // Position 1 is entry 0, and the position one past the last character maps to the text's size.
    return i >= 0 && i < m_indexOfCharacter.size() ? m_indexOfCharacter.at(i) : -1;
}

QList<SpokenText::Word> SpokenText::wordsBetween(int from, int to) const
{
    QList<Word> words;
    int i = qMax(0, from);
    to = qMin(to, int(m_text.size()));
    while (i < to) {
        if (!WordRules::startsWord(m_text, i)) {
            ++i;
            continue;
        }
        const int end = int(WordRules::wordEnd(m_text, i));
        words.append({i, end - i});
        i = end;
    }
    return words;
}

SpokenText::Word SpokenText::wordAt(int characterPosition, int reportedLength) const
{
    const int size = int(m_text.size());
    int start = indexOfCharacter(characterPosition);
    if (start < 0)
        return {};
    // Opening quotes or brackets may be counted into the word: skip them,
    // but no further than the word the synthesiser meant.
    const int limit = qMin(size, start + qMax(reportedLength, 1) + 2);
    // The scan looks at most the reported length plus two units ahead (three when the length is
    // 0); finding no word start there gives position -1.
    while (start < limit && !WordRules::startsWord(m_text, start))
        ++start;
    if (start >= limit)
        return {};
    return {start, int(WordRules::wordEnd(m_text, start)) - start};
}
