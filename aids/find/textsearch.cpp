#include "aids/find/textsearch.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>

template <typename Found>
void TextSearch::scan(const QTextDocument &document, int from, Found found) const
{
    if (m_what.isEmpty())
        return;
    from = qMax(0, from);
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.size() < m_what.size())
            continue;
        // Built only for paragraphs with a candidate: it reads the whole paragraph.
        std::optional<QTextBoundaryFinder> words;
        qsizetype at = qMax(0, from - block.position());
        while ((at = text.indexOf(m_what, at, Qt::CaseInsensitive)) >= 0) {
            const qsizetype end = at + m_what.size();
            bool whole = true;
            if (m_wholeWord) {
                if (!words)
                    words.emplace(QTextBoundaryFinder::Word, text);
                words->setPosition(at);
                whole = words->isAtBoundary();
                if (whole) {
                    words->setPosition(end);
                    whole = words->isAtBoundary();
                }
            }
            if (whole) {
                if (!found(block.position() + int(at)))
                    return;
                at = end;
            } else {
                ++at;
            }
        }
    }
}

int TextSearch::findNext(const QTextDocument &document, int from) const
{
    int position = -1;
    scan(document, from, [&](int at) {
        position = at;
        return false;
    });
    return position;
}

QList<int> TextSearch::findAll(const QTextDocument &document, int from) const
{
    QList<int> positions;
    scan(document, from, [&](int at) {
        positions.append(at);
        return true;
    });
    return positions;
}

int TextSearch::replaceAll(QTextDocument &document, const QList<int> &positions, const QString &replacement) const
{
    if (positions.isEmpty())
        return -1;
    // One edit block: the document is laid out once, at its end, and the
    // whole change undoes in one step. Working from the last match back keeps
    // the earlier positions valid.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        cursor.setPosition(*it);
        cursor.setPosition(*it + length(), QTextCursor::KeepAnchor);
        if (replacement.isEmpty())
            cursor.removeSelectedText();
        else
            cursor.insertText(replacement); // in the format of the replaced text
    }
    cursor.endEditBlock();
    const int shift = int(replacement.size()) - length();
    return positions.last() + int(positions.size() - 1) * shift + int(replacement.size());
}
