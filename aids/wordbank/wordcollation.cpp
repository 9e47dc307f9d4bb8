#include "aids/wordbank/wordcollation.h"

#include <algorithm>
#include <vector>

WordCollation::WordCollation(const QLocale &locale)
    : m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

int WordCollation::compare(const QString &a, const QString &b) const
{
    return m_collator.compare(a, b);
}

QStringList WordCollation::sorted(const QStringList &entries) const
{
    std::vector<int> order(entries.size());
    for (int i = 0; i < int(order.size()); ++i)
        order[i] = i;
    if (m_collator.locale().language() == QLocale::C) {
        // The C locale's sort keys are the raw text and would not ignore case.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return compare(entries.at(a), entries.at(b)) < 0; });
    } else {
        // One key per entry, then cheap key comparisons: a collator call per
        // comparison makes a list of thousands slow to open.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(entries.size());
        for (const QString &entry : entries)
            keys.push_back(m_collator.sortKey(entry));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    }
    QStringList result;
    result.reserve(entries.size());
    for (int i : order)
        result.append(entries.at(i));
    return result;
}

int WordCollation::findPos(int count, const std::function<QString(int)> &entryAt, const QString &word) const
{
    int low = 0;
    int high = count - 1;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const int order = compare(entryAt(mid), word);
        if (order == 0)
            return -1;
        if (order > 0)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return low;
}
