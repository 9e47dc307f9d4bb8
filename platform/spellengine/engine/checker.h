#pragma once
// Walks a text word by word and stops at each word the check must show: an
// unknown word, a doubled word, or a slip to change without asking. Which
// words are skipped follows the engine's options.
#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>

class WordConfusions;

namespace Ssce {

class Lexicon;
class Suggester;

struct Finding
{
    // Confusion: a real word in the wrong place ("there dog"), with the word
    // meant as replacement and a hint to say.
    enum Kind { Unknown, Doubled, AutoChange, Confusion };
    Kind kind = Unknown;
    qsizetype start = 0;
    qsizetype length = 0;
    QString word;
    QString replacement; // AutoChange and Confusion
    // Doubled only: where the space before the repeated word starts, so that
    // deleting it removes the space too.
    qsizetype spaceStart = 0;
    QString hint; // Confusion only: what to say about it
};

class Checker
{
public:
    // Words longer than this are not words a child typed; they are skipped.
    static constexpr int MaxWordLength = 100;

    Checker(const Lexicon &lexicon, uint32_t options, bool autoCorrect);

    // Questions dictionary words that a young writer most likely meant as a
    // common word ("wen", "sed"), unless the word bank or a user list has them.
    void setSuggester(const Suggester *suggester) { m_suggester = suggester; }
    // Flags real words in the wrong place by these rules (null: never).
    void setConfusions(const WordConfusions *confusions) { m_confusions = confusions; }

    void setText(const QString *text) { m_text = text; }
    void setRange(qsizetype from, qsizetype to);
    // Continues from pos; the word before pos no longer counts as the
    // previous word for doubled-word checks when forgetPrevious is set.
    void seek(qsizetype pos, bool forgetPrevious = false);
    qsizetype position() const { return m_pos; }
    void setRangeEnd(qsizetype to) { m_end = to; }
    qsizetype rangeEnd() const { return m_end; }

    std::optional<Finding> next();

    void ignoreAll(const QString &word) { m_ignored.insert(word); }
    bool isIgnored(const QString &word) const { return m_ignored.contains(word); }

    // True when the options let this word through unchecked (capitals,
    // digits, mixed case, another script).
    bool skipsWord(const QString &word) const;
    // True for a web or mail address.
    static bool isAddress(const QString &token);
    // True when a sentence starts at start: at the start of the text or a
    // paragraph, or after ".", "!" or "?" (spaces, quotes and brackets between).
    static bool startsSentence(const QString &text, qsizetype start);
    // A word begun with a capital inside a sentence, not all capitals: a
    // name the child gave (the cat "Tibby"), to be asked about, not changed.
    static bool looksLikeName(const QString &text, qsizetype start, const QString &word);
    // Right as far as the options and dictionaries go.
    bool isRight(const QString &word);

private:
    qsizetype wordEnd(qsizetype from) const;
    // The neighbour of the word start..end in its sentence, for the confusion
    // rules: the word, WordConfusions::sentenceEdge(), or empty.
    QString neighbourBefore(qsizetype start) const;
    QString neighbourAfter(qsizetype end) const;
    qsizetype tokenEnd(qsizetype from) const;

    const Lexicon &m_lexicon;
    const Suggester *m_suggester = nullptr;
    const WordConfusions *m_confusions = nullptr;
    uint32_t m_options;
    bool m_autoCorrect;
    const QString *m_text = nullptr;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    QString m_previous;
    qsizetype m_previousEnd = -1;
    QSet<QString> m_ignored;
    QHash<QString, bool> m_known; // cache of dictionary answers for this check
};

// Letters, digits, ideographs and combining marks make up words (by the
// program's word rule, platform/text/wordrules.h).
bool isWordChar(QChar c);

} // namespace Ssce
