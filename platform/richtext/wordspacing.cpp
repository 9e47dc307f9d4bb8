#include "platform/richtext/wordspacing.h"

namespace WordSpacing {

namespace {

bool isSentencePunctuation(QChar c)
{
    switch (c.unicode()) {
    case u'.': case u',': case u';': case u':': case u'!': case u'?':
    case u'\u2026': // ellipsis
        return true;
    default:
        return false;
    }
}

// A straight quote closes what comes before it unless it stands at the start
// of a word: after nothing, a space or an opening bracket.
bool straightQuoteCloses(QStringView before)
{
    if (before.size() < 2)
        return false;
    const QChar previous = before.at(before.size() - 2);
    return !(isGap(previous) || previous.category() == QChar::Punctuation_Open
             || previous.category() == QChar::Punctuation_InitialQuote);
}

} // namespace

bool isGap(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar::Nbsp || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

bool spaceBefore(QStringView before)
{
    if (before.isEmpty())
        return false;
    const QChar last = before.back();
    if (last.isLetterOrNumber() || isSentencePunctuation(last))
        return true;
    switch (last.category()) {
    case QChar::Punctuation_Close:       // ) ] }
    case QChar::Punctuation_FinalQuote:  // ’ ” »
        return true;
    default:
        break;
    }
    if (last == u'"' || last == u'\'')
        return straightQuoteCloses(before);
    return false;
}

} // namespace WordSpacing
