#include "platform/lexicon/wordpredictor.h"

#include "platform/lexicon/childlexicon.h"
#include "platform/lexicon/soundkey.h"
#include "platform/text/wordrules.h"

#include <QMutex>
#include <algorithm>
#include <cmath>

using namespace ChildSpelling;

namespace {

// How the lexicon's completions and the words that sound like the typed
// letters are weighed against each other; lower is better.
constexpr double FrequencyWeight = 0.2;
// A word met through how it sounds ("phone" for "fon") is nearly as good as
// one that starts with the letters typed.
constexpr double SoundSpellingCost = 0.2;
// Sounded-out beginnings are looked at from this many letters on.
constexpr int SoundFromLetters = 3;
// A word found by how it sounds is offered only when it is this common: a
// child sounding out "bece" means "because", not "beseech".
constexpr int SoundMatchMaxRank = 6000;
// How far the typed letters may be from the start of a word, as it is spelt
// or as it sounds, for the word to be offered.
constexpr double SoundLimitShort = 0.5;
constexpr double SoundLimitLong = 1.0;
constexpr int LongBeginning = 5;

// The sound key of every word prediction offers, sorted by key, with its rank.
using SoundIndex = QVector<QPair<QString, int>>;

const SoundIndex &soundIndex(const ChildLexicon &lexicon)
{
    static QMutex mutex;
    static QHash<const ChildLexicon *, SoundIndex> indexes;
    const QMutexLocker lock(&mutex);
    auto found = indexes.constFind(&lexicon);
    if (found == indexes.cend()) {
        SoundIndex index;
        index.reserve(lexicon.offeredCount());
        for (int r = 1; r <= lexicon.offeredCount(); ++r)
            index.append({soundKey(lexicon.wordAt(r)), r});
        std::sort(index.begin(), index.end());
        found = indexes.insert(&lexicon, index);
    }
    return *found;
}

// How far typed is from the beginning of word, spelt or said: the best of
// the word's spellings as a child hears it, cut near typed's length.
double beginningDistance(const QString &typed, const QString &word, double limit)
{
    double best = limit + 1;
    const QStringList heard = QStringList{word} + soundSpellings(word);
    for (qsizetype h = 0; h < heard.size(); ++h) {
        const double cost = h == 0 ? 0 : SoundSpellingCost;
        for (qsizetype n = typed.size() - 1; n <= typed.size() + 1; ++n) {
            if (n < 1 || n > heard[h].size())
                continue;
            best = std::min(best, cost + spellingDistance(typed, heard[h].left(n), limit));
        }
    }
    return best;
}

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

WordPredictor::WordPredictor(const ChildLexicon &lexicon) : m_lexicon(lexicon) {}

void WordPredictor::setWordBank(const QStringList &entries)
{
    m_wordBank.clear();
    for (const QString &e : entries) {
        const QString w = e.trimmed();
        if (offerable(w))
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
        if (offerable(w))
            m_ownWords << w;
    }
    m_chosenLower.clear();
    for (const QString &w : m_wordBank + m_ownWords)
        m_chosenLower.insert(w.toLower());
}

// Only words (no phrase, number or address), and none that is kept out.
bool WordPredictor::offerable(const QString &word) const
{
    return ChildLexicon::isPlainWord(word) && !m_lexicon.isBlocked(word);
}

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
        for (const QString &w : lexiconCompletions(typed))
            add(w);
    }
    return out;
}

QStringList WordPredictor::lexiconCompletions(const QString &typed) const
{
    const bool capital = typed.at(0).isUpper();
    const QString lower = typed.toLower();
    // Names only where a capital was typed.
    auto allowed = [&](int rank) {
        const QString &w = m_lexicon.wordAt(rank);
        return capital || !w.at(0).isUpper() || w == QLatin1String("I") || w.startsWith(QLatin1String("I'"));
    };
    QHash<int, double> scores; // rank -> score
    auto consider = [&](int rank, double distance) {
        if (rank <= 0 || rank > m_lexicon.offeredCount() || !allowed(rank))
            return;
        const double score = distance + FrequencyWeight * std::log2(double(rank));
        const auto old = scores.constFind(rank);
        if (old == scores.cend() || *old > score)
            scores.insert(rank, score);
    };
    // The words that start with the letters typed.
    for (int rank : m_lexicon.ranksStartingWith(lower))
        consider(rank, 0);
    // The words the letters sound like: "fon" for "phone", "wen" for
    // "when", "becos" for "because", "skool" for "school".
    if (typed.size() >= SoundFromLetters) {
        const double limit = typed.size() >= LongBeginning ? SoundLimitLong : SoundLimitShort;
        for (auto it = plainSpellings().cbegin(); it != plainSpellings().cend(); ++it) {
            if (it.key().startsWith(lower) || (lower.startsWith(it.key()) && lower.size() <= it.key().size() + 1)) {
                for (const QString &meant : it.value())
                    consider(m_lexicon.rank(meant), SoundSpellingCost / 2);
            }
        }
        const QString key = soundKey(lower);
        const SoundIndex &index = soundIndex(m_lexicon);
        auto it = std::lower_bound(index.cbegin(), index.cend(), key,
                                   [](const QPair<QString, int> &e, const QString &k) { return e.first < k; });
        for (; !key.isEmpty() && it != index.cend() && it->first.startsWith(key); ++it) {
            if (it->second > SoundMatchMaxRank)
                continue;
            const QString word = m_lexicon.wordAt(it->second).toLower();
            const double distance = beginningDistance(lower, word, limit);
            if (distance <= limit)
                consider(it->second, distance);
        }
    }
    QList<QPair<double, int>> ranked;
    for (auto it = scores.cbegin(); it != scores.cend(); ++it)
        ranked.append({it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end());
    QStringList out;
    for (qsizetype i = 0; i < ranked.size() && out.size() < MaxWords * 3; ++i)
        out << m_lexicon.wordAt(ranked[i].second);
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
