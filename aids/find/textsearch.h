#pragma once
// Searching a document's text the way the find-and-replace dialog does:
// case ignored in every script (Unicode case folding), matches never cross a
// paragraph end, and "whole word" judged by Unicode word boundaries, so that
// "cat" is not found inside "catch" or "don" inside "don't".
#include <QList>
#include <QString>
#include <string>
#include <vector>

class QTextDocument;

class TextSearch
{
public:
    TextSearch(const QString &what, bool wholeWord);

    // Position of the first match at or after `from`; -1 when there is none.
    int findNext(const QTextDocument &document, int from) const;
    // Positions of every match at or after `from`, in order and not
    // overlapping; each is length() characters long.
    QList<int> findAll(const QTextDocument &document, int from) const;
    int length() const { return int(m_what.size()); } // of every match

    // Simple Unicode case folding, one code unit for one: positions in the
    // folded text are positions in the original.
    static std::u16string folded(QStringView text);

    // Replaces the length() characters at each of `positions` (ascending, not
    // overlapping) with `replacement`, as one undo step. Untouched text keeps
    // its formatting; each replacement takes the format of the text it
    // replaces.
    void replaceAll(QTextDocument &document, const QList<int> &positions, const QString &replacement) const;

private:
    // Calls found(position) for each match from `from` until it returns false.
    template <typename Found>
    void scan(const QTextDocument &document, int from, Found found) const;

    std::u16string m_what; // folded
    bool m_wholeWord;
    // Knuth-Morris-Pratt: linear in the text whatever the find text, even a
    // long one that nearly matches everywhere.
    qsizetype indexIn(const std::u16string &haystack, qsizetype from) const;
    std::vector<qsizetype> m_fallback; // longest proper border of each prefix of m_what
};
