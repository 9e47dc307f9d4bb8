#include "platform/accessibility/textboundaries.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace TextBoundaries {
namespace {

// The places between items, from 0 to the text's length, in order.
QList<int> cuts(const QString &text, QAccessible::TextBoundaryType type)
{
    const int length = int(text.size());
    QList<int> places{0};
    const auto add = [&places](int place) {
        if (place > places.constLast())
            places.append(place);
    };
    QTextBoundaryFinder::BoundaryType kind = QTextBoundaryFinder::Grapheme;
    switch (type) {
    case QAccessible::CharBoundary: kind = QTextBoundaryFinder::Grapheme; break;
    case QAccessible::WordBoundary: kind = QTextBoundaryFinder::Word; break;
    case QAccessible::SentenceBoundary: kind = QTextBoundaryFinder::Sentence; break;
    default: // a line, a paragraph or the whole text: one line holds it all
        add(length);
        return places;
    }
    QTextBoundaryFinder finder(kind, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at <= length; at = finder.toNextBoundary()) {
        // Between two punctuation marks, or a mark and a space, the finder
        // stops too; a gap between words is one item, as for the cursor.
        if (kind != QTextBoundaryFinder::Word || at == length
            || finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
            add(int(at));
    }
    add(length);
    return places;
}

// The index of the item that holds offset (0 <= offset <= length); the
// length itself belongs to an empty item after the last one.
int itemAt(const QList<int> &places, int offset)
{
    return int(std::upper_bound(places.cbegin(), places.cend(), offset) - places.cbegin()) - 1;
}

bool outside(const QString &text, int offset) { return offset < 0 || offset > text.size(); }

} // namespace

Span at(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    if (outside(text, offset))
        return {};
    const int length = int(text.size());
    if (offset == length && (type == QAccessible::CharBoundary || length == 0))
        return {length, length};
    const QList<int> places = cuts(text, type);
    const int item = std::min(itemAt(places, offset), int(places.size()) - 2);
    return {places.at(item), places.at(item + 1)};
}

Span before(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    if (outside(text, offset))
        return {};
    const QList<int> places = cuts(text, type);
    const int item = itemAt(places, offset);
    if (item <= 0)
        return {0, 0};
    return {places.at(item - 1), places.at(item)};
}

Span after(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    if (outside(text, offset))
        return {};
    const int length = int(text.size());
    const QList<int> places = cuts(text, type);
    const int item = itemAt(places, offset);
    if (item + 2 >= places.size())
        return {length, length};
    return {places.at(item + 1), places.at(item + 2)};
}

} // namespace TextBoundaries
