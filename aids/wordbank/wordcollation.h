#pragma once
// The order of a word bank: case-insensitive, by the user's locale. Sorting
// and searching use the same comparison, so a search finds what a sort placed.
#include <QCollator>
#include <QStringList>
#include <functional>

class WordCollation
{
public:
    explicit WordCollation(const QLocale &locale = QLocale());

    // Negative, zero or positive as a sorts before, with or after b.
    int compare(const QString &a, const QString &b) const;
    // Stable: entries that compare equal keep their order.
    QStringList sorted(const QStringList &entries) const;
    // Binary search over count sorted entries (entryAt gives each): -1 when
    // an equal entry is there, else the index at which word keeps the order.
    int findPos(int count, const std::function<QString(int)> &entryAt, const QString &word) const;

private:
    QCollator m_collator;
};
