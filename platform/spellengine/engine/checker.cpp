/*
 * Walks a range of text word by word and returns the next thing to report: a word repeated after
 * spaces, an automatic correction, a word the lexicon does not accept, or an accepted word its
 * neighbours suggest was confused with another. setRange or seek sets where next() resumes, and
 * each call leaves m_pos just past the word it returns, so calling it until it returns nothing
 * covers the range. m_previous carries the last word between calls for the doubled-word test, and
 * m_known caches verdicts.
 */
#include "platform/spellengine/engine/checker.h"

#include "platform/lexicon/wordconfusions.h"
#include "platform/spellengine/engine/lexicon.h"
#include "platform/spellengine/engine/suggester.h"
#include "platform/spellengine/spellengine.h"
#include "platform/text/wordrules.h"

#include <QRegularExpression>

namespace Ssce {

using namespace SpellEngine;

bool isWordChar(QChar c)
{
    const WordRules::Kind kind = WordRules::kindOf(c.unicode());
    return kind == WordRules::Kind::Letter || kind == WordRules::Kind::Mark || kind == WordRules::Kind::Ideograph;
}

namespace {

bool isBreak(QChar c)
{
    return c.isSpace() || c == QChar::ParagraphSeparator || c == QChar::LineSeparator
        || c == QChar::ObjectReplacementCharacter || c.category() == QChar::Other_Control || c.isNull();
}

} // namespace

Checker::Checker(const Lexicon &lexicon, uint32_t options, bool autoCorrect)
    : m_lexicon(lexicon), m_options(options), m_autoCorrect(autoCorrect)
{
}

void Checker::setRange(qsizetype from, qsizetype to)
{
    m_end = to;
    seek(from, true);
}

void Checker::seek(qsizetype pos, bool forgetPrevious)
{
    m_pos = pos;
    // A seek back before the remembered word's end forgets it, so a word is never compared with
    // one after it; a forward seek without forgetPrevious keeps it.
    if (forgetPrevious || pos < m_previousEnd) {
        m_previous.clear();
        m_previousEnd = -1;
    }
}

bool Checker::isAddress(const QString &token)
{
    static const QRegularExpression address(
        QStringLiteral("^(?:(?:https?|ftp)://\\S+"
                       "|www\\.[\\w-]+(?:\\.[\\w-]+)+\\S*"
                       "|[\\w.+-]+@[\\w-]+(?:\\.[\\w-]+)+"
                       "|[\\w-]+(?:\\.[\\w-]+)*\\.(?:com|org|net|edu|gov|uk|io|info|biz|co|me|tv|eu|ie|de|fr)(?:/\\S*)?)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return token.size() < 2000 && address.match(token).hasMatch();
}

QString Checker::neighbourBefore(qsizetype start) const
{
    qsizetype i = start;
    // Steps back over spaces, tabs and opening quotes or brackets; at the start of the text or of
    // a sentence the neighbour is the sentence edge, otherwise the word ending there, or empty
    // when none does.
    while (i > 0 && (m_text->at(i - 1) == QLatin1Char(' ') || m_text->at(i - 1) == QLatin1Char('\t')
                     || QStringLiteral("\"'(\u201c\u2018").contains(m_text->at(i - 1))))
        --i;
    if (i == 0 || startsSentence(*m_text, i))
        return WordConfusions::sentenceEdge();
    const qsizetype wordStart = WordRules::wordStart(*m_text, i);
    return wordStart < i ? m_text->mid(wordStart, i - wordStart) : QString();
}

QString Checker::neighbourAfter(qsizetype end) const
{
    qsizetype i = end;
    // Only spaces and tabs are skipped; the end of the range, a sentence stop or a line break is
    // the sentence edge, and the word found is cut at m_end.
    while (i < m_end && (m_text->at(i) == QLatin1Char(' ') || m_text->at(i) == QLatin1Char('\t')))
        ++i;
    if (i >= m_end)
        return WordConfusions::sentenceEdge();
    const QChar c = m_text->at(i);
    if (c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?') || c == QChar::ParagraphSeparator
        || c == QLatin1Char('\n') || c == QChar::LineSeparator)
        return WordConfusions::sentenceEdge();
    const qsizetype wordEnd = WordRules::wordEnd(QStringView(*m_text).first(m_end), i);
    return m_text->mid(i, wordEnd - i);
}

bool Checker::startsSentence(const QString &text, qsizetype start)
{
    // Scans back over whitespace and opening quotes or brackets: a stop or line break before them,
    // or the text's start, begins a sentence; in 'end. "Tom' the T starts one, in 'with Tom' it
    // does not.
    qsizetype i = std::min(start, text.size());
    while (i > 0) {
        const QChar c = text.at(i - 1);
        if (c == QChar::ParagraphSeparator || c == QLatin1Char('\n') || c == QChar::LineSeparator)
            return true;
        if (c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?'))
            return true;
        if (!c.isSpace() && !QStringLiteral("\"'([\u201c\u2018").contains(c))
            return false;
        --i;
    }
    return true;
}

bool Checker::looksLikeName(const QString &text, qsizetype start, const QString &word)
{
    // "Paris" mid-sentence looks like a name; "NASA", "I" and "Paris" after a full stop do not.
    if (word.size() < 2 || !word.at(0).isUpper() || word == word.toUpper())
        return false;
    return !startsSentence(text, start);
}

qsizetype Checker::tokenEnd(qsizetype from) const
{
    qsizetype e = from;
    while (e < m_end && !isBreak(m_text->at(e)))
        ++e;
    return e;
}

qsizetype Checker::wordEnd(qsizetype from) const
{
    // The word as the program finds it ("don't", "children's"), except that
    // each part of a hyphenated word is checked on its own: the dictionary
    // holds "ice" and "cream", not every word made of them.
    const QStringView text = QStringView(*m_text).first(m_end);
    const qsizetype end = WordRules::wordEnd(text, from);
    // The first joiner other than an apostrophe ends the word: for "ice-cream" from 0 this returns
    // 3, and the next call goes on from the hyphen.
    for (qsizetype e = from; e < end; ++e) {
        const char16_t c = text[e].unicode();
        if (WordRules::isJoiner(c) && !WordRules::isApostrophe(c))
            return e;
    }
    return end;
}

bool Checker::skipsWord(const QString &word) const
{
    int letters = 0, upper = 0, digits = 0;
    bool laterUpper = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        if (c.isDigit()) {
            ++digits;
        } else if (c.isLetter()) {
            ++letters;
            // Only words in the Latin script are English words to check.
            if (c.script() != QChar::Script_Latin && c.script() != QChar::Script_Common
                && c.script() != QChar::Script_Inherited)
                return true;
            if (c.isUpper()) {
                ++upper;
                if (i > 0)
                    laterUpper = true;
            }
        }
    }
    if (letters == 0)
        return true; // a number
    if (digits > 0 && (m_options & IgnoreWithNumbers))
        return true;
    // The rules are tried in this order; a lone capital such as "I" is one letter, so not all
    // capitals, and falls to IgnoreCapitalised, while "iPhone" has a later capital and counts as
    // mixed case.
    const bool allCaps = upper == letters && letters > 1;
    if (allCaps)
        return (m_options & IgnoreAllCaps) != 0;
    if (laterUpper && upper < letters)
        return (m_options & IgnoreMixedCase) != 0;
    if (word.at(0).isUpper())
        return (m_options & IgnoreCapitalised) != 0;
    return false;
}

bool Checker::isRight(const QString &word)
{
    // Cached verdicts answer first. A user word is right; a dictionary word is right unless the
    // suggester names a common word meant instead; anything else is wrong.
    const auto cached = m_known.constFind(word);
    if (cached != m_known.cend())
        return *cached;
    const bool caseSensitive = (m_options & CaseSensitive) != 0;
    bool right = m_lexicon.isUserWord(word, caseSensitive);
    if (!right && m_lexicon.isKnown(word, caseSensitive)) {
        // A lone "i" is the word I, whatever the dictionary makes of the letter.
        right = !(caseSensitive && word == QLatin1String("i"))
            && !(m_suggester && !m_suggester->commonWordMeant(word).isEmpty());
    }
    // Past 200000 entries new verdicts are worked out each time and not stored; cached ones
    // remain.
    if (m_known.size() < 200000)
        m_known.insert(word, right);
    return right;
}

std::optional<Finding> Checker::next()
{
    if (!m_text)
        return std::nullopt;
    m_end = std::min(m_end, m_text->size());
    while (m_pos < m_end) {
        if (!WordRules::startsWord(QStringView(*m_text).first(m_end), m_pos)) {
            ++m_pos;
            continue;
        }
        // Addresses are looked for only where a token begins: at the text's start, after a break,
        // or after one of ( < " ' [.
        const bool tokenStart = m_pos == 0 || isBreak(m_text->at(m_pos - 1))
            || QStringLiteral("(<\"'[").contains(m_text->at(m_pos - 1));
        if (tokenStart && (m_options & IgnoreDomainNames)) {
            qsizetype e = tokenEnd(m_pos);
            // Trailing full stops and brackets belong to the sentence, not the address.
            while (e > m_pos && QStringLiteral(".,;:!?)>\"'").contains(m_text->at(e - 1)))
                --e;
            // An address of more than 3 characters is passed over whole, and the previous word is
            // forgotten so the words either side of it are never taken as doubled.
            if (e - m_pos > 3 && isAddress(m_text->mid(m_pos, e - m_pos))) {
                m_previous.clear();
                m_pos = e;
                continue;
            }
        }
        const qsizetype start = m_pos;
        const qsizetype end = wordEnd(start);
        m_pos = end;
        // A word longer than MaxWordLength is not checked and ends the doubled-word chain.
        if (end - start > MaxWordLength) {
            m_previous.clear();
            continue;
        }
        const QString word = m_text->mid(start, end - start);
        const QString previous = m_previous;
        const qsizetype previousEnd = m_previousEnd;
        m_previous = word;
        m_previousEnd = end;

        // m_previous is already updated, so in "the the the" both repeats are reported; a comma,
        // quote or line break between the two words stops the test.
        if ((m_options & ReportDoubledWords) && !previous.isEmpty() && previousEnd < start
            && word.compare(previous, Qt::CaseInsensitive) == 0 && word.at(0).isLetter()) {
            bool onlySpace = true;
            for (qsizetype i = previousEnd; i < start && onlySpace; ++i)
                onlySpace = m_text->at(i) == QLatin1Char(' ') || m_text->at(i) == QLatin1Char('\t');
            // Doubled words the user ignores are kept in m_ignored behind a leading space, apart
            // from plain ignored words.
            if (onlySpace && !m_ignored.contains(QLatin1Char(' ') + word.toLower())) {
                Finding f{Finding::Doubled, start, end - start, word, QString(), previousEnd};
                return f;
            }
        }
        if (m_ignored.contains(word) || skipsWord(word))
            continue;
        // An automatic correction is offered before the word is looked up, so it applies even to a
        // word the lexicon knows.
        if (m_autoCorrect) {
            if (const auto change = m_lexicon.autoCorrection(word)) {
                Finding f{Finding::AutoChange, start, end - start, word, *change, start};
                return f;
            }
        }
        if (!isRight(word)) {
            Finding f{Finding::Unknown, start, end - start, word, QString(), start};
            return f;
        }
        // A right word in the wrong place; never a part of a hyphenated word ("see-saw").
        const bool joined = (end < m_end && WordRules::isJoiner(m_text->at(end).unicode()))
            || (start > 0 && WordRules::isJoiner(m_text->at(start - 1).unicode()));
        // Confusions the user ignores are kept in m_ignored behind a leading '~'.
        if (m_confusions && !joined && !m_ignored.contains(QLatin1Char('~') + word.toLower())) {
            if (const auto flag = m_confusions->check(word, neighbourBefore(start), neighbourAfter(end))) {
                QString meant = flag->meant;
                // The meant word follows the word's capital: "Their" flagged as meaning "there"
                // gives "There".
                if (word.at(0).isUpper())
                    meant[0] = meant.at(0).toUpper();
                Finding f{Finding::Confusion, start, end - start, word, meant, start, flag->hint};
                return f;
            }
        }
    }
    return std::nullopt;
}

} // namespace Ssce
