#pragma once
// Walks a text word by word and stops at each word the check must show: an
// unknown word, a doubled word, or a slip to change without asking. Which
// words are skipped follows the engine's options.
#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>

namespace Ssce {

class Lexicon;
class Suggester;

struct Finding
{
    enum Kind { Unknown, Doubled, AutoChange };
    Kind kind = Unknown;
    qsizetype start = 0;
    qsizetype length = 0;
    QString word;
    QString replacement; // AutoChange only
    // Doubled only: where the space before the repeated word starts, so that
    // deleting it removes the space too.
    qsizetype spaceStart = 0;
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
    // Right as far as the options and dictionaries go.
    bool isRight(const QString &word);

private:
    qsizetype wordEnd(qsizetype from) const;
    qsizetype tokenEnd(qsizetype from) const;

    const Lexicon &m_lexicon;
    const Suggester *m_suggester = nullptr;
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
