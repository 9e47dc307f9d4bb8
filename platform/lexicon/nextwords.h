#pragma once
// Words that often come next: the shipped table (nextwords.txt) and pairs
// learnt from what the child has written, for word prediction after a space.
#include <QHash>
#include <QString>
#include <QStringList>

class NextWords
{
public:
    // The shipped table.
    static const NextWords &shipped();
    explicit NextWords(const QByteArray &table = QByteArray());

    // Likely next words after previous (case-insensitive); an empty previous,
    // or a sentence end, gives the words that start sentences.
    QStringList after(const QString &previous, int max) const;

    // Counts the word pairs of text (for words the child uses herself).
    void learn(const QString &text);
    void clearLearnt() { m_learnt.clear(); }

    static QString sentenceStart() { return QStringLiteral("<start>"); }

private:
    QHash<QString, QStringList> m_table;
    QHash<QString, QHash<QString, int>> m_learnt;
};
