#include "platform/speech/spokentext.h"

namespace {

bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c.isMark(); }

// An apostrophe or hyphen inside a word ("they’re", "ice-cream") belongs to it.
bool joinsWord(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019) || c == QLatin1Char('-') || c == QChar(0x2010);
}

} // namespace

SpokenText::SpokenText(const QString &text)
    : m_text(text)
    , m_utf8(text.toUtf8())
{
    m_indexOfCharacter.reserve(text.size() + 1);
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
    return i >= 0 && i < m_indexOfCharacter.size() ? m_indexOfCharacter.at(i) : -1;
}

int SpokenText::wordEnd(int start) const
{
    const int size = int(m_text.size());
    int end = start;
    while (end < size) {
        if (isWordCharacter(m_text.at(end)))
            ++end;
        else if (joinsWord(m_text.at(end)) && end + 1 < size && isWordCharacter(m_text.at(end + 1)))
            end += 2;
        else
            break;
    }
    return end;
}

QList<SpokenText::Word> SpokenText::wordsBetween(int from, int to) const
{
    QList<Word> words;
    int i = qMax(0, from);
    to = qMin(to, int(m_text.size()));
    while (i < to) {
        if (!isWordCharacter(m_text.at(i))) {
            ++i;
            continue;
        }
        const int end = wordEnd(i);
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
    while (start < limit && !isWordCharacter(m_text.at(start)))
        ++start;
    if (start >= limit || !isWordCharacter(m_text.at(start)))
        return {};
    return {start, wordEnd(start) - start};
}
