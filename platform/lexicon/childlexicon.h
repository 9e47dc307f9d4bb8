#pragma once
// The children's lexicon: about 25,000 words ranked by how common they are in
// what children read and write, in British spelling (see source/README.md).
// Spelling suggestions rank by it, word prediction offers from it.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class ChildLexicon
{
public:
    // The shipped list, read once.
    static const ChildLexicon &instance();

    // Reads a list: one word a line, most common first; '#' starts a comment.
    explicit ChildLexicon(const QByteArray &list, const QByteArray &blocked = QByteArray());

    int size() const { return int(m_words.size()); }
    // 1 for the most common word; 0 when the word is not in the lexicon.
    // Case-insensitive: rank("london") is London's rank.
    int rank(const QString &word) const;
    // The word as the lexicon spells it ("London" for "london"); empty when unlisted.
    QString spelling(const QString &word) const;
    // The word at a rank (1-based).
    const QString &wordAt(int rank) const { return m_words.at(rank - 1); }
    // True for a name or "I": the lexicon spells it with a capital.
    bool isCapitalised(const QString &word) const;

    // Words that start with prefix (case-insensitive), most common first.
    QStringList completions(const QString &prefix, int max) const;

    // Oaths, slurs and adult words: never offered, whatever else knows them.
    bool isBlocked(const QString &word) const;

private:
    QStringList m_words;             // by rank
    QHash<QString, int> m_rank;      // lower-case -> rank
    QVector<QPair<QString, int>> m_sorted; // lower-case, alphabetical, with rank
    QHash<QString, bool> m_blockedExact;
    QStringList m_blockedPrefixes;
};
