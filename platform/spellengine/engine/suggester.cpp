#include "platform/spellengine/engine/suggester.h"

#include "platform/spellengine/engine/lexicon.h"
#include "platform/spellengine/engine/soundkey.h"
#include "platform/spellengine/spellengine.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace Ssce {

using namespace SpellEngine;

namespace {

// Longest word worth ranking; Hunspell alone handles longer ones.
constexpr int MaxRankedLength = 30;
constexpr int UnlistedRank = 60000;

QString withCaseOf(const QString &model, const QString &word)
{
    if (model.size() > 1 && model == model.toUpper() && model != model.toLower())
        return word.toUpper();
    if (!model.isEmpty() && model.at(0).isUpper() && !word.isEmpty())
        return word.at(0).toUpper() + word.mid(1);
    return word;
}

} // namespace

Suggester::Suggester(const Lexicon &lexicon) : m_lexicon(lexicon) { buildVocabulary(); }

void Suggester::buildVocabulary()
{
    QFile file(QStringLiteral(":/penwhirl-ssce/wordfreq.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    m_vocabulary.reserve(lines.size());
    int rank = 0;
    for (const QString &line : lines) {
        const QString w = line.trimmed();
        if (w.isEmpty() || w.startsWith(QLatin1Char('#')) || m_rank.contains(w))
            continue;
        m_rank.insert(w, ++rank);
        m_vocabulary.append({w, soundKey(w), rank});
    }
}

QString Suggester::splitCandidate(const QString &word) const
{
    // "alot" -> "a lot", "infront" -> "in front": both halves common words.
    QString best;
    int bestRank = 0;
    for (qsizetype i = 1; i < word.size(); ++i) {
        const int a = rank(word.left(i)), b = rank(word.mid(i));
        if (a > 0 && b > 0 && a < 3000 && b < 3000 && (i > 1 || word.at(0) == QLatin1Char('a'))) {
            const int worst = std::max(a, b);
            if (best.isEmpty() || worst < bestRank)
                best = word.left(i) + QLatin1Char(' ') + word.mid(i), bestRank = worst;
        }
    }
    return best;
}

QStringList Suggester::suggest(const QString &word, uint32_t options, SuggestionDepth depth) const
{
    const bool phonetic = options & PhoneticSuggestions;
    const bool typing = options & TypographicalSuggestions;
    const bool splits = options & SplitWordSuggestions;
    if (word.size() > MaxRankedLength || (!phonetic && !typing)) {
        const QStringList hunspell = m_lexicon.hunspellSuggestions(word);
        QStringList out;
        for (const QString &s : hunspell) {
            if (splits || !s.contains(QLatin1Char(' ')))
                out << s;
        }
        return out.mid(0, MaxSuggestions);
    }

    const QString lower = word.toLower();
    const QString key = soundKey(lower);

    struct Candidate
    {
        QString word;
        double score;
    };
    QHash<QString, double> scores; // lower-case candidate -> score, lower is better
    int closest = 1000;
    QHash<QString, QString> spelling; // lower-case -> spelling to show
    const QStringList user = m_lexicon.userVocabulary();
    QSet<QString> userWords;
    for (const QString &u : user)
        userWords.insert(u.toLower());

    auto consider = [&](const QString &candidate, int hunspellPos) {
        const QString c = candidate.toLower();
        if (c == lower || c.isEmpty())
            return;
        // "fr-end" for "frend": a hyphen the writer never typed helps nobody.
        if (c.contains(QLatin1Char('-')) && !lower.contains(QLatin1Char('-')))
            return;
        const int ed = editDistance(lower, c, 6);
        const int kd = editDistance(key, soundKey(c), 6);
        closest = std::min(closest, std::min(ed, kd + 1));
        const int r = rank(c);
        // Spelt by ear: a word that sounds the same may look quite different.
        const double looks = typing ? (phonetic && kd == 0 ? 0.6 : 1.0) : 0.4;
        double score = ed * looks + kd * (phonetic ? 1.2 : 0.3);
        score += 0.28 * std::log2(double(r > 0 ? r : UnlistedRank));
        // One slip of a key ("teh") is the commonest typing error of all.
        if (ed == 1 && typing)
            score -= 0.5;
        if (hunspellPos >= 0)
            score -= typing ? 0.6 - 0.05 * std::min(hunspellPos, 6) : 0.2;
        if (userWords.contains(c))
            score -= 1.5;
        if (!c.isEmpty() && !lower.isEmpty() && c.at(0) != lower.at(0))
            score += 0.7;
        if (c.contains(QLatin1Char(' ')))
            score += 0.8;
        const auto old = scores.constFind(c);
        if (old == scores.cend() || *old > score) {
            scores.insert(c, score);
            if (!spelling.contains(c) || candidate.at(0).isUpper())
                spelling.insert(c, candidate);
        }
    };

    auto addHunspell = [&](const QStringList &hunspell) {
        for (int i = 0; i < hunspell.size(); ++i) {
            if (splits || !hunspell[i].contains(QLatin1Char(' ')))
                consider(hunspell[i], i);
        }
    };
    addHunspell(m_lexicon.quickHunspellSuggestions(word));
    const int edLimit = depth == SuggestionDepth::Fast ? 1 : 2;
    const int keyLimit = depth == SuggestionDepth::Thorough ? 1 : 0;
    auto scan = [&](const QString &candidate, const QString &candidateKey) {
        const QString c = candidate.toLower();
        if (std::abs(int(c.size() - lower.size())) > 3)
            return;
        const bool soundsAlike = phonetic && editDistance(key, candidateKey, keyLimit) <= keyLimit;
        const bool looksAlike = typing && editDistance(lower, c, edLimit) <= edLimit;
        if (soundsAlike || looksAlike)
            consider(candidate, -1);
    };
    for (const Entry &e : m_vocabulary)
        scan(e.word, e.key);
    for (const QString &u : user)
        scan(u, soundKey(u));
    if (splits) {
        const QString split = splitCandidate(lower);
        if (!split.isEmpty())
            consider(split, -1);
    }

    // Nothing close in looks or sound: worth Hunspell's slow, thorough search.
    if (depth != SuggestionDepth::Fast && closest > 1)
        addHunspell(m_lexicon.hunspellSuggestions(word));

    QList<Candidate> ranked;
    ranked.reserve(scores.size());
    for (auto it = scores.cbegin(); it != scores.cend(); ++it)
        ranked.append({spelling.value(it.key()), it.value()});
    std::sort(ranked.begin(), ranked.end(), [](const Candidate &a, const Candidate &b) {
        return a.score != b.score ? a.score < b.score : a.word < b.word;
    });
    QStringList out;
    for (const Candidate &c : ranked) {
        if (out.size() >= MaxSuggestions)
            break;
        // Only words the dictionaries know are offered (the frequency list
        // holds some that Hunspell rejects in British spelling).
        const bool known = c.word.contains(QLatin1Char(' ')) || m_lexicon.isKnown(c.word, false);
        const QString shown = withCaseOf(word, c.word);
        if (known && !out.contains(shown))
            out << shown;
    }
    return out;
}

} // namespace Ssce
