#include "aids/find/textsearch.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>

TextSearch::TextSearch(const QString &what, bool wholeWord) : m_what(folded(what)), m_wholeWord(wholeWord)
{
    m_fallback.assign(m_what.size(), 0);
    qsizetype k = 0;
    for (size_t i = 1; i < m_what.size(); ++i) {
        while (k > 0 && m_what[i] != m_what[size_t(k)])
            k = m_fallback[size_t(k) - 1];
        if (m_what[i] == m_what[size_t(k)])
            ++k;
        m_fallback[i] = k;
    }
}

qsizetype TextSearch::indexIn(const std::u16string &haystack, qsizetype from) const
{
    const qsizetype m = qsizetype(m_what.size());
    qsizetype k = 0; // characters of m_what matched so far
    for (qsizetype i = from; i < qsizetype(haystack.size()); ++i) {
        const char16_t c = haystack[size_t(i)];
        while (k > 0 && c != m_what[size_t(k)])
            k = m_fallback[size_t(k) - 1];
        if (c == m_what[size_t(k)] && ++k == m) // a match ending at i
            return i - m + 1;
    }
    return -1;
}

std::u16string TextSearch::folded(QStringView text)
{
    std::u16string out(size_t(text.size()), u'\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char32_t c = QChar::toCaseFolded(QChar::surrogateToUcs4(u, text[i + 1].unicode()));
            if (QChar::requiresSurrogates(c)) {
                out[size_t(i)] = QChar::highSurrogate(c);
                out[size_t(i) + 1] = QChar::lowSurrogate(c);
            } else {
                out[size_t(i)] = u;
                out[size_t(i) + 1] = text[i + 1].unicode();
            }
            ++i;
        } else {
            out[size_t(i)] = QChar::toCaseFolded(u);
        }
    }
    return out;
}

namespace {
// Characters from the first replacement to the end of the last above which
// the relayout is left to idle time.
constexpr int LazyLayoutSpan = 100000;
} // namespace

template <typename Found>
void TextSearch::scan(const QTextDocument &document, int from, Found found) const
{
    if (m_what.empty())
        return;
    from = qMax(0, from);
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.size() < qsizetype(m_what.size()))
            continue;
        const std::u16string haystack = folded(text);
        // Built only for paragraphs with a candidate: it reads the whole paragraph.
        std::optional<QTextBoundaryFinder> words;
        qsizetype at = qMax(0, from - block.position());
        while (at < qsizetype(haystack.size())) {
            at = indexIn(haystack, at);
            if (at < 0)
                break;
            const qsizetype matchEnd = at + qsizetype(m_what.size());
            if (m_wholeWord) {
                if (!words)
                    words.emplace(QTextBoundaryFinder::Word, text);
                words->setPosition(at);
                bool whole = words->isAtBoundary();
                if (whole) {
                    words->setPosition(matchEnd);
                    whole = words->isAtBoundary();
                }
                if (!whole) {
                    // A whole word starts at a boundary: go on from the next one.
                    words->setPosition(at);
                    const qsizetype next = words->toNextBoundary();
                    if (next < 0)
                        break;
                    at = next;
                    continue;
                }
            }
            if (!found(block.position() + int(at)))
                return;
            at = matchEnd;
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

void TextSearch::replaceAll(QTextDocument &document, const QList<int> &positions, const QString &replacement) const
{
    if (positions.isEmpty())
        return;
    // One edit block: the document is laid out once, at its end, and the
    // whole change undoes in one step. Working from the last match back keeps
    // the earlier positions valid.
    // The end of an edit block lays every changed paragraph out again before
    // it returns: over a long story that is seconds of shaping text. Set the
    // page size aside meanwhile and the document is laid out as after a
    // window resize instead: what shows at once, the rest while idle.
    const int span = positions.last() + int(m_what.size()) - positions.first();
    const bool lazyLayout = span > LazyLayoutSpan;
    const QSizeF page = document.pageSize();
    if (lazyLayout)
        document.setPageSize(QSizeF(0, 0)); // a null size: no layout
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        cursor.setPosition(*it);
        cursor.setPosition(*it + int(m_what.size()), QTextCursor::KeepAnchor);
        if (replacement.isEmpty())
            cursor.removeSelectedText();
        else
            cursor.insertText(replacement); // in the format of the replaced text
    }
    cursor.endEditBlock();
    if (lazyLayout)
        document.setPageSize(page);
}
