#include "platform/spellengine/engine/suggester.h"

#include "platform/lexicon/childlexicon.h"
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
// Where a word outside the lexicon stands for the frequency part of its score.
constexpr int UnlistedRank = 60000;
// Words of the lexicon up to this rank count as common: both halves of a
// split must be, and a rare dictionary word sounding like one is questioned.
constexpr int SplitPartRank = 2000;
constexpr int CommonWordRank = 1500;

// The parts of a candidate's score; lower is better.
constexpr double SoundKeyWeight = 0.7;
constexpr double FrequencyWeight = 0.2;
constexpr double HunspellBonus = 0.3;
constexpr double UserWordBonus = 1.5;
constexpr double OtherFirstLetter = 0.8;
constexpr double SplitPenalty = 1.0;
// A word respelt by its sound ("afta") is nearly as close as the word itself.
constexpr double SoundSpellingCost = 0.2;
// Enough that every word of the lexicon near the typed one comes first.
constexpr double UnlistedPenalty = 3.0;

const QStringList ASetPhrases = {QStringLiteral("lot"), QStringLiteral("bit"), QStringLiteral("little"),
                                 QStringLiteral("few"), QStringLiteral("while")};

QString withCaseOf(const QString &model, const QString &word)
{
    if (model.size() > 1 && model == model.toUpper() && model != model.toLower())
        return word.toUpper();
    if (!model.isEmpty() && model.at(0).isUpper() && !word.isEmpty())
        return word.at(0).toUpper() + word.mid(1);
    return word;
}

bool startsUpper(const QString &w) { return !w.isEmpty() && w.at(0).isUpper(); }

} // namespace

Suggester::Suggester(const Lexicon &lexicon) : m_lexicon(lexicon), m_words(ChildLexicon::instance())
{
    buildVocabulary();
}

int Suggester::rank(const QString &word) const { return m_words.rank(word); }

void Suggester::buildVocabulary()
{
    m_vocabulary.reserve(m_words.size());
    for (int r = 1; r <= m_words.size(); ++r) {
        const QString &w = m_words.wordAt(r);
        const QString lower = w.toLower();
        m_vocabulary.append({w, lower, soundKey(lower), r});
        if (r <= CommonWordRank)
            m_commonByKey[m_vocabulary.last().key].append(r - 1);
    }
    QFile file(QStringLiteral(":/penwhirl-ssce/soundspellings.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || colon <= 0)
            continue;
        const QString word = line.left(colon).trimmed();
        for (const QString &plain : line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            m_bySound[plain.toLower()].append(word);
    }
}

QString Suggester::capitalisedForm(const QString &word) const
{
    if (word.isEmpty() || word != word.toLower())
        return {};
    if (word == QLatin1String("i") && childTuned())
        return QStringLiteral("I");
    const QString listed = m_words.spelling(word);
    if (startsUpper(listed) && listed.compare(word, Qt::CaseInsensitive) == 0)
        return listed;
    // A name in the word bank or the child's own list ("Zara").
    for (const QString &own : m_lexicon.userVocabulary()) {
        if (startsUpper(own) && own.compare(word, Qt::CaseInsensitive) == 0)
            return own;
    }
    return {};
}

bool Suggester::childTuned() const
{
    return &m_lexicon.language() == &Languages::english();
}

QString Suggester::commonWordMeant(const QString &word) const
{
    if (!childTuned())
        return {};
    const QString lower = word.toLower();
    // Letters without a vowel ("www", "hmm") are not a word spelt by ear.
    const bool vowel = std::any_of(lower.cbegin(), lower.cend(), [](QChar c) { return QStringLiteral("aeiouy").contains(c); });
    if (lower.size() < 3 || !vowel || rank(lower) > 0)
        return {};
    const auto plain = m_bySound.constFind(lower);
    if (plain != m_bySound.cend())
        return withCaseOf(word, plain->first());
    for (int index : m_commonByKey.value(soundKey(lower))) {
        const Entry &e = m_vocabulary.at(index);
        if (!startsUpper(e.word) && spellingDistance(lower, e.lower, 1.0) <= 1.0)
            return withCaseOf(word, e.word);
    }
    return {};
}

QString Suggester::splitCandidate(const QString &lower) const
{
    // "alot" -> "a lot", "infront" -> "in front": both halves common words,
    // neither a lone letter (but "a") nor a piece of a word.
    QString best;
    int bestRank = 0;
    for (qsizetype i = 1; i < lower.size(); ++i) {
        const QString left = lower.left(i), right = lower.mid(i);
        const bool lone = left.size() == 1;
        // A lone letter only in the set phrases children run together ("alot").
        if (right.size() < 2 || (lone && !(left == QLatin1String("a") && ASetPhrases.contains(right))))
            continue;
        const int a = rank(left), b = rank(right);
        if (a <= 0 || b <= 0 || a > SplitPartRank || b > SplitPartRank)
            continue;
        if (startsUpper(m_words.spelling(right)) || (!lone && startsUpper(m_words.spelling(left))))
            continue;
        const int worst = std::max(a, b);
        if (best.isEmpty() || worst < bestRank) {
            best = left + QLatin1Char(' ') + right;
            bestRank = worst;
        }
    }
    return best;
}

QStringList Suggester::suggest(const QString &word, uint32_t options, SuggestionDepth depth) const
{
    const bool phonetic = options & PhoneticSuggestions;
    const bool typing = options & TypographicalSuggestions;
    const bool splits = options & SplitWordSuggestions;
    const bool typedLower = !startsUpper(word);
    auto offerable = [&](const QString &candidate) {
        if (candidate.isEmpty() || m_words.isBlocked(candidate))
            return false;
        // A name only where the capital says a name (a lower-case name comes
        // first by capitalisedForm).
        if (typedLower && startsUpper(candidate))
            return false;
        return splits || !candidate.contains(QLatin1Char(' '));
    };
    // Other languages have Hunspell's suggestions until they have a
    // children's lexicon and sound rules of their own.
    if (word.size() > MaxRankedLength || (!phonetic && !typing) || !childTuned()) {
        QStringList out;
        for (const QString &s : m_lexicon.hunspellSuggestions(word)) {
            if (offerable(s) && (!s.contains(QLatin1Char(' ')) || splitCandidate(QString(s).remove(QLatin1Char(' '))) == s))
                out << s;
        }
        return out.mid(0, MaxSuggestions);
    }

    const QString lower = word.toLower();
    const QString key = soundKey(lower);
    const QStringList user = m_lexicon.userVocabulary();
    QSet<QString> userWords;
    for (const QString &u : user)
        userWords.insert(u.toLower());

    QHash<QString, double> scores;     // lower-case candidate -> score
    QHash<QString, QString> spelling;  // lower-case candidate -> spelling to show
    int closest = 1000;

    auto consider = [&](const QString &candidate, int hunspellPos, const QString &knownKey = QString()) {
        const QString c = candidate.toLower();
        if (c == lower || !offerable(candidate))
            return;
        // "fr-end" for "frend": a hyphen the writer never typed helps nobody.
        if (c.contains(QLatin1Char('-')) && !lower.contains(QLatin1Char('-')))
            return;
        const bool split = c.contains(QLatin1Char(' '));
        // Two words together are as common as the rarer of them.
        const int r = split ? std::max(rank(c.section(QLatin1Char(' '), 0, 0)), rank(c.section(QLatin1Char(' '), 1)))
                            : rank(c);
        const bool own = userWords.contains(c);
        double looks = spellingDistance(lower, split ? QString(c).remove(QLatin1Char(' ')) : c, 6);
        // Spelt as it sounds: "afta" for "after", "sed" for "said".
        if (!split) {
            for (const QString &heard : soundSpellings(c))
                looks = std::min(looks, SoundSpellingCost + spellingDistance(lower, heard, looks));
        }
        if (m_bySound.value(lower).contains(c, Qt::CaseInsensitive))
            looks = 0;
        const QString candidateKey = knownKey.isEmpty() ? soundKey(c) : knownKey;
        const int kd = editDistance(key, candidateKey, 6);
        closest = std::min(closest, std::min(int(std::ceil(looks)), kd + 1));
        double score = looks + kd * (phonetic ? SoundKeyWeight : 0.2);
        score += FrequencyWeight * std::log2(double(r > 0 ? r : UnlistedRank));
        if (hunspellPos >= 0)
            score -= HunspellBonus;
        if (own)
            score -= UserWordBonus;
        else if (r == 0)
            score += UnlistedPenalty; // a rare or specialist word comes after every common one
        if (c.at(0) != lower.at(0) && (key.isEmpty() || candidateKey.left(1) != key.left(1)))
            score += OtherFirstLetter;
        if (split)
            score += SplitPenalty;
        const auto old = scores.constFind(c);
        if (old == scores.cend() || *old > score) {
            scores.insert(c, score);
            if (!spelling.contains(c) || startsUpper(candidate))
                spelling.insert(c, candidate);
        }
    };

    // Names and "I" written in lower case: the capitalised word first.
    const QString capital = capitalisedForm(word);
    if (!capital.isEmpty())
        spelling.insert(lower, capital);

    for (const QString &s : m_lexicon.quickHunspellSuggestions(word)) {
        if (!s.contains(QLatin1Char(' ')))
            consider(s, 0);
    }
    for (const QString &meant : m_bySound.value(lower))
        consider(meant, -1);
    const int edLimit = depth == SuggestionDepth::Fast ? 1 : 2;
    const int keyLimit = depth == SuggestionDepth::Thorough ? 1 : 0;
    auto near = [&](const QString &c, const QString &candidateKey) {
        if (std::abs(int(c.size() - lower.size())) > 3)
            return false;
        if (typing && editDistance(lower, c, edLimit) <= edLimit)
            return true;
        if (!phonetic)
            return false;
        // Sounding nearly alike is worth a look only where the letters are not far apart either.
        const int kd = editDistance(key, candidateKey, keyLimit);
        return kd == 0 || (kd <= keyLimit && editDistance(lower, c, 3) <= 3);
    };
    for (const Entry &e : m_vocabulary) {
        if (near(e.lower, e.key))
            consider(e.word, -1, e.key);
    }
    for (const QString &u : user) {
        if (near(u.toLower(), soundKey(u)))
            consider(u, -1);
    }
    if (splits) {
        const QString split = splitCandidate(lower);
        if (!split.isEmpty())
            consider(split, -1);
    }
    // Nothing close in looks or sound: worth Hunspell's slow, thorough search.
    if (depth != SuggestionDepth::Fast && closest > 1) {
        for (const QString &s : m_lexicon.hunspellSuggestions(word)) {
            if (!s.contains(QLatin1Char(' ')))
                consider(s, 1);
        }
    }

    struct Candidate
    {
        QString word;
        double score;
    };
    QList<Candidate> ranked;
    ranked.reserve(scores.size());
    for (auto it = scores.cbegin(); it != scores.cend(); ++it)
        ranked.append({spelling.value(it.key()), it.value()});
    std::sort(ranked.begin(), ranked.end(), [](const Candidate &a, const Candidate &b) {
        return a.score != b.score ? a.score < b.score : a.word < b.word;
    });
    QStringList out;
    if (!capital.isEmpty())
        out << capital;
    for (const Candidate &c : ranked) {
        if (out.size() >= MaxSuggestions)
            break;
        const bool known = c.word.contains(QLatin1Char(' ')) || m_lexicon.isKnown(c.word, false);
        const QString shown = withCaseOf(word, c.word);
        if (known && !out.contains(shown))
            out << shown;
    }
    return out;
}

} // namespace Ssce
