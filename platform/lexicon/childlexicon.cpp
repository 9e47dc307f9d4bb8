/*
 * Loads one language's word list and exclusion list from resources and answers rank, spelling,
 * prefix and blocking queries. forLanguage keeps one lexicon per language, built at the first
 * request under a mutex. The constructor gives each distinct word (compared in lower case) a
 * 1-based rank in file order. It fills three views that must agree: m_words by rank, m_rank from
 * lower case to rank, and m_sorted, the lower-case words alphabetically with their ranks, for
 * prefix search.
 */
#include "platform/lexicon/childlexicon.h"

#include "platform/text/wordrules.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <memory>

namespace {

QByteArray resource(const QString &path)
{
    QFile file(path);
    // A missing or unreadable resource gives an empty text, hence an empty lexicon rather than an
    // error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QByteArray &text)
{
    QStringList out;
    for (const QByteArray &raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            out << line;
    }
    return out;
}

const QByteArray OfferedDirective("# offered:");

// "# offered: N" among the list's comments; 0 without one.
int offeredIn(const QByteArray &text)
{
    const qsizetype at = text.indexOf(OfferedDirective);
    if (at < 0)
        return 0;
    const qsizetype end = text.indexOf('\n', at);
    bool ok = false;
    // Only the text after the directive, up to the line end, is parsed: "# offered: 3000" gives
    // 3000. Text that is no number, zero or negative gives 0.
    const int n = text.mid(at + OfferedDirective.size(), end < 0 ? -1 : end - at - OfferedDirective.size())
                      .trimmed()
                      .toInt(&ok);
    return ok && n > 0 ? n : 0;
}

} // namespace

const ChildLexicon &ChildLexicon::instance() { return forLanguage(QStringLiteral("en")); }

const ChildLexicon &ChildLexicon::forLanguage(const QString &code)
{
    const auto folder = [](const QString &language) { return QStringLiteral(":/lexicon/%1/").arg(language); };
    // A language with no lexicon.txt of its own is read and cached under "en".
    const QString language = QFile::exists(folder(code) + QStringLiteral("lexicon.txt")) ? code : QStringLiteral("en");
    // Read at the first use of each language; the spelling engine may ask
    // from another thread than the windows.
    static QMutex mutex;
    // Each lexicon sits behind a shared_ptr, so growing the hash moves only pointers and
    // references handed out earlier stay valid; nothing here removes an entry.
    static QHash<QString, std::shared_ptr<const ChildLexicon>> loaded;
    const QMutexLocker lock(&mutex);
    auto found = loaded.constFind(language);
    if (found == loaded.cend()) {
        found = loaded.insert(language, std::make_shared<const ChildLexicon>(
                                            resource(folder(language) + QStringLiteral("lexicon.txt")),
                                            resource(folder(language) + QStringLiteral("excluded-words.txt"))));
    }
    return **found;
}

ChildLexicon::ChildLexicon(const QByteArray &list, const QByteArray &blocked)
{
    for (const QString &w : entries(list)) {
        const QString lower = w.toLower();
        // The first spelling wins: with "London" before "london", the capital is kept and the
        // later line is skipped.
        if (m_rank.contains(lower) || !isPlainWord(w))
            continue;
        m_words << w;
        // The rank is the count after appending, so the first kept word gets 1.
        m_rank.insert(lower, int(m_words.size()));
        m_sorted.append({lower, int(m_words.size())});
    }
    std::sort(m_sorted.begin(), m_sorted.end());
    const int offered = offeredIn(list);
    // Clamped to the list: "# offered: 3000" on 2500 words gives 2500; without the directive every
    // word is offered.
    m_offered = offered > 0 ? std::min(offered, size()) : size();
    for (const QString &b : entries(blocked)) {
        // A trailing '*' makes the rest a prefix: "abc*" blocks "abc", "abcd" and so on.
        if (b.endsWith(QLatin1Char('*')))
            m_blockedPrefixes << b.chopped(1).toLower();
        else
            m_blockedExact.insert(b.toLower(), true);
    }
}

int ChildLexicon::rank(const QString &word) const { return m_rank.value(word.toLower(), 0); }

QString ChildLexicon::spelling(const QString &word) const
{
    const int r = rank(word);
    // Ranks are 1-based, hence r - 1.
    return r > 0 ? m_words.at(r - 1) : QString();
}

bool ChildLexicon::isCapitalised(const QString &word) const
{
    const QString s = spelling(word);
    return !s.isEmpty() && s.at(0).isUpper();
}

QVector<int> ChildLexicon::ranksStartingWith(const QString &lowerPrefix) const
{
    QVector<int> ranks;
    if (lowerPrefix.isEmpty())
        return ranks;
    // The keys are sorted, so every key with the prefix lies in one run starting at the first key
    // not below it. An empty prefix is turned away above rather than matching the whole list.
    auto it = std::lower_bound(m_sorted.cbegin(), m_sorted.cend(), lowerPrefix,
                               [](const QPair<QString, int> &e, const QString &key) { return e.first < key; });
    for (; it != m_sorted.cend() && it->first.startsWith(lowerPrefix); ++it)
        ranks.append(it->second);
    return ranks;
}

QStringList ChildLexicon::completions(const QString &prefix, int max, int maxRank) const
{
    if (prefix.isEmpty() || max <= 0)
        return {};
    QVector<int> ranks = ranksStartingWith(prefix.toLower());
    if (maxRank > 0)
        ranks.erase(std::remove_if(ranks.begin(), ranks.end(), [maxRank](int r) { return r > maxRank; }), ranks.end());
    // The best max ranks among the words with this prefix.
    const qsizetype n = std::min<qsizetype>(max, ranks.size());
    // Only the n smallest ranks, the most common words, are sorted into place: ranks 40, 7 and 300
    // with max 2 give the words at 7 and 40.
    std::partial_sort(ranks.begin(), ranks.begin() + n, ranks.end());
    QStringList out;
    for (qsizetype i = 0; i < n; ++i)
        out << m_words.at(ranks[i] - 1);
    return out;
}

bool ChildLexicon::isPlainWord(const QString &word)
{
    if (word.isEmpty())
        return false;
    bool afterLetter = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        if (c.isLetter() || (afterLetter && c.isMark())) {
            afterLetter = true;
        } else if (WordRules::isJoiner(c.unicode()) && afterLetter && i + 1 < word.size() && word.at(i + 1).isLetter()) {
            afterLetter = false;
        } else {
            return false;
        }
    }
    return true;
}

bool ChildLexicon::isBlocked(const QString &word) const
{
    const QString w = word.toLower();
    if (m_blockedExact.contains(w))
        return true;
    // Prefixes are checked one by one, after the exact lookup.
    for (const QString &p : m_blockedPrefixes) {
        if (w.startsWith(p))
            return true;
    }
    return false;
}
