#pragma once
// The children's lexicon: about 25,000 words of one language, children's words
// first (what young children read and write), then everyday words by how
// common they are; in British spelling for English (see source/README.md).
// Spelling suggestions rank by it, word prediction offers from it.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class ChildLexicon
{
public:
    // The shipped English list, read once.
    static const ChildLexicon &instance();
    // The shipped list of a language ("en", "cy"...), read once; English for a
    // language without a list of its own.
    static const ChildLexicon &forLanguage(const QString &code);

    // Reads a list: one word a line, children's words first; '#' starts a
    // comment, and a comment "# offered: N" says that word prediction offers
    // the first N words. Lines that are no word are left out.
    explicit ChildLexicon(const QByteArray &list, const QByteArray &excluded = QByteArray());

    int size() const { return int(m_words.size()); }
    // 1 for the first word; 0 when the word is not in the lexicon.
    // Case-insensitive: rank("london") is London's rank.
    int rank(const QString &word) const;
    // The word as the lexicon spells it ("London" for "london"); empty when unlisted.
    QString spelling(const QString &word) const;
    // The word at a rank (1-based).
    const QString &wordAt(int rank) const { return m_words.at(rank - 1); }
    // True for a name or "I": the lexicon spells it with a capital.
    bool isCapitalised(const QString &word) const;
    // Word prediction offers the words up to this rank (everyday words); the
    // rarer ones after them are there for the spelling check.
    int offeredCount() const { return m_offered; }

    // Words that start with prefix (case-insensitive), most common first; at
    // most max, and none beyond rank maxRank (0: any).
    QStringList completions(const QString &prefix, int max, int maxRank = 0) const;
    // Every word with a rank up to maxRank whose lower-case form starts with
    // prefix, as ranks (unordered).
    QVector<int> ranksStartingWith(const QString &lowerPrefix) const;

    // Words kept out: oaths, slurs, adult words, brand names. Never offered,
    // whatever else knows them.
    bool isBlocked(const QString &word) const;

    // A word the lexicon can hold and prediction may offer: letters, with an
    // apostrophe or a hyphen between two of them ("don't", "ice-cream").
    static bool isPlainWord(const QString &word);

private:
    QStringList m_words;             // by rank
    QHash<QString, int> m_rank;      // lower-case -> rank
    QVector<QPair<QString, int>> m_sorted; // lower-case, alphabetical, with rank
    QHash<QString, bool> m_blockedExact;
    QStringList m_blockedPrefixes;
    int m_offered = 0;
};
