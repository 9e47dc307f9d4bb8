#pragma once
// Suggestions ranked for how young children spell: by sound first ("becos"
// gives "because"), common words before rare ones, the word bank's and the
// user's own words, and Hunspell's candidates for typing slips.
#include "platform/spellengine/engine/engineoptions.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace Ssce {

class Lexicon;

class Suggester
{
public:
    static constexpr int MaxSuggestions = 8;

    explicit Suggester(const Lexicon &lexicon);

    // Best first, at most MaxSuggestions; the word's own capitals carried over.
    QStringList suggest(const QString &word, uint32_t options, SuggestionDepth depth) const;

    // Rank of a word in the frequency list, 1 for the most common; 0 when unlisted.
    int rank(const QString &lowerWord) const { return m_rank.value(lowerWord, 0); }

private:
    struct Entry
    {
        QString word;
        QString key;
        int rank;
    };
    void buildVocabulary();
    QString splitCandidate(const QString &word) const;

    const Lexicon &m_lexicon;
    QList<Entry> m_vocabulary;
    QHash<QString, int> m_rank;
};

} // namespace Ssce
