#include "document/prediction/wordpredictor.h"

#include "platform/lexicon/childlexicon.h"
#include "platform/text/wordrules.h"

#include <algorithm>

namespace {

bool endsSentence(QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?'); }

// The offer spelt for where it goes: a capital at the start of a sentence or
// where the child typed one.
QString shaped(const QString &word, bool capital)
{
    if (!capital || word.isEmpty())
        return word;
    return word.at(0).toUpper() + word.mid(1);
}

} // namespace

WordPredictor::WordPredictor() : m_lexicon(ChildLexicon::instance()) {}

void WordPredictor::setWordBank(const QStringList &entries)
{
    m_wordBank.clear();
    for (const QString &e : entries) {
        const QString w = e.trimmed();
        if (!w.isEmpty() && !m_lexicon.isBlocked(w))
            m_wordBank << w;
    }
    m_chosenLower.clear();
    for (const QString &w : m_wordBank + m_ownWords)
        m_chosenLower.insert(w.toLower());
}

void WordPredictor::setOwnWords(const QStringList &words)
{
    m_ownWords.clear();
    for (const QString &w : words) {
        if (!w.isEmpty() && !w.contains(QLatin1Char('\t')) && !m_lexicon.isBlocked(w))
            m_ownWords << w;
    }
    m_chosenLower.clear();
    for (const QString &w : m_wordBank + m_ownWords)
        m_chosenLower.insert(w.toLower());
}

bool WordPredictor::offerable(const QString &word) const { return !word.isEmpty() && !m_lexicon.isBlocked(word); }

void WordPredictor::learnDocument(const QString &text)
{
    m_documentCounts.clear();
    m_learnt.clearLearnt();
    // Only words spelt right are learnt: a child's slips are not offered back.
    QString cleaned;
    cleaned.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (!WordRules::startsWord(text, i)) {
            cleaned += text.at(i++);
            continue;
        }
        const qsizetype start = i;
        i = WordRules::wordEnd(text, i);
        const QString word = text.mid(start, i - start);
        // Without the lexicon a word counts once the child has used it twice (below).
        const bool known =
            !m_useLexicon || m_lexicon.rank(word) > 0 || m_chosenLower.contains(word.toLower());
        if (known && offerable(word))
            ++m_documentCounts[word.toLower()];
        // An unknown word breaks the chain of pairs.
        cleaned += known ? word : QStringLiteral(".");
    }
    m_learnt.learn(cleaned);
}

QString WordPredictor::typedWord(const QString &before)
{
    return before.mid(WordRules::wordStart(before, before.size()));
}

WordPredictor::Offer WordPredictor::predict(const QString &before) const
{
    const QString typed = typedWord(before);
    if (!typed.isEmpty()) {
        // Only a word of letters typed from its start, not a number or the tail of a web address.
        const qsizetype start = before.size() - typed.size();
        if (!typed.at(0).isLetter())
            return {};
        if (start > 0 && (before.at(start - 1).isLetterOrNumber() || QStringLiteral("/@.-_").contains(before.at(start - 1))))
            return {};
        return {completions(typed), int(typed.size())};
    }
    return {following(before), 0};
}

QStringList WordPredictor::completions(const QString &typed) const
{
    const bool capital = typed.at(0).isUpper();
    QStringList out;
    auto add = [&](const QString &word) {
        if (out.size() >= MaxWords || !offerable(word) || word.compare(typed, Qt::CaseInsensitive) == 0)
            return;
        const QString shown = shaped(word, capital);
        if (!out.contains(shown, Qt::CaseInsensitive))
            out << shown;
    };
    // The teacher's words and the child's own first, the commoner first;
    // then the words she uses most in this story; then the lexicon.
    QStringList chosen;
    for (const QString &w : m_wordBank + m_ownWords) {
        if (w.startsWith(typed, Qt::CaseInsensitive))
            chosen << w;
    }
    const auto byRank = [this](const QString &a, const QString &b) {
        const int ra = m_lexicon.rank(a), rb = m_lexicon.rank(b);
        if ((ra > 0) != (rb > 0))
            return ra > 0;
        return ra != rb ? ra < rb : a.compare(b, Qt::CaseInsensitive) < 0;
    };
    std::stable_sort(chosen.begin(), chosen.end(), byRank);
    for (const QString &w : chosen)
        add(w);
    if (out.size() < MaxWords) {
        QList<QPair<int, QString>> used;
        const QString lowerTyped = typed.toLower();
        for (auto it = m_documentCounts.cbegin(); it != m_documentCounts.cend(); ++it) {
            if (it.value() >= 2 && it.key().startsWith(lowerTyped))
                used.append({-it.value(), it.key()});
        }
        std::sort(used.begin(), used.end());
        for (qsizetype i = 0; i < used.size() && i < 2; ++i) {
            const QString spelt = m_lexicon.spelling(used[i].second);
            add(spelt.isEmpty() ? used[i].second : spelt);
        }
    }
    if (out.size() < MaxWords && m_useLexicon) {
        for (const QString &w : m_lexicon.completions(typed, MaxWords * 3)) {
            // Names only where a capital was typed.
            if (!capital && w.at(0).isUpper() && w != QLatin1String("I") && !w.startsWith(QLatin1String("I'")))
                continue;
            add(w);
        }
    }
    return out;
}

QStringList WordPredictor::following(const QString &before) const
{
    // The last word before the spaces, and whether a sentence starts here.
    qsizetype end = before.size();
    while (end > 0 && before.at(end - 1).isSpace())
        --end;
    if (end == before.size() && !before.isEmpty())
        return {}; // no space typed yet after the last character
    const qsizetype start = WordRules::wordStart(before, end);
    const bool sentenceStart = end == 0 || endsSentence(before.at(end - 1));
    const QString previous = sentenceStart ? QString() : before.mid(start, end - start);
    if (!sentenceStart && previous.isEmpty())
        return {};
    QStringList out;
    const QStringList learnt = m_learnt.after(previous, WordPredictor::MaxWords);
    const QStringList shipped =
        m_useLexicon ? NextWords::shipped().after(previous, WordPredictor::MaxWords) : QStringList();
    for (const QString &w : learnt + shipped) {
        const QString shown = shaped(w, sentenceStart);
        if (out.size() < MaxWords && offerable(w) && !out.contains(shown, Qt::CaseInsensitive))
            out << shown;
    }
    return out;
}
