#pragma once
// Searching a document's text the way the find-and-replace dialog does:
// case ignored in every script (Unicode case folding), matches never cross a
// paragraph end, and "whole word" judged by Unicode word boundaries, so that
// "cat" is not found inside "catch" or "don" inside "don't".
#include <QList>
#include <QString>

class QTextDocument;

class TextSearch
{
public:
    TextSearch(const QString &what, bool wholeWord) : m_what(what), m_wholeWord(wholeWord) {}

    // Position of the first match at or after `from`; -1 when there is none.
    int findNext(const QTextDocument &document, int from) const;
    // Positions of every match at or after `from`, in order and not
    // overlapping; each is length() characters long.
    QList<int> findAll(const QTextDocument &document, int from) const;
    int length() const { return int(m_what.size()); }

    // Replaces the length() characters at each of `positions` (ascending, not
    // overlapping) with `replacement`, as one undo step. Untouched text keeps
    // its formatting; each replacement takes the format of the text it
    // replaces. Returns the position just after the last replacement.
    int replaceAll(QTextDocument &document, const QList<int> &positions, const QString &replacement) const;

private:
    // Calls found(position) for each match from `from` until it returns false.
    template <typename Found>
    void scan(const QTextDocument &document, int from, Found found) const;

    QString m_what;
    bool m_wholeWord;
};
