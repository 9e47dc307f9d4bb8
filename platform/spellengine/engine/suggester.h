#pragma once
// Suggestions ranked for how young children spell: the words of the
// children's lexicon that look or sound like what was typed, common words
// before rare ones, the word bank's and the user's own words, and Hunspell's
// candidates for typing slips after them. Names are offered only where the
// capital says a name; a split into two words only when both are common.
#include "platform/spellengine/engine/engineoptions.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class ChildLexicon;

namespace Ssce {

class Lexicon;

class Suggester
{
public:
    static constexpr int MaxSuggestions = 8;

    explicit Suggester(const Lexicon &lexicon);

    // Best first, at most MaxSuggestions; the word's own capitals carried over.
    QStringList suggest(const QString &word, uint32_t options, SuggestionDepth depth) const;

    // True while the lexicon's language is the one the children's lexicon
    // and the sound rules are made for (English).
    bool childTuned() const;

    // Rank of a word in the children's lexicon, 1 for the most common; 0 when unlisted.
    int rank(const QString &word) const;

    // The common word a dictionary word most likely stands for when a child
    // wrote it ("wen" for "when", "sed" for "said"); empty when the word is
    // a word in its own right for a young writer.
    QString commonWordMeant(const QString &word) const;

    // The spelling with the capital a name or "I" needs ("London" for
    // "london"); empty when the word needs none.
    QString capitalisedForm(const QString &word) const;

private:
    struct Entry
    {
        QString word;  // as the lexicon spells it
        QString lower;
        QString key;
        int rank;
    };
    void buildVocabulary();
    QString splitCandidate(const QString &lower) const;

    const Lexicon &m_lexicon;
    const ChildLexicon &m_words;
    QList<Entry> m_vocabulary;
    // Plain sound spellings of irregular common words: "sed" -> "said".
    QHash<QString, QStringList> m_bySound;
    // The most common words by sound key, for commonWordMeant.
    QHash<QString, QList<int>> m_commonByKey;
};

} // namespace Ssce
