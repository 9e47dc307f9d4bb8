#include "platform/lexicon/childlexicon.h"

#include <QFile>
#include <algorithm>

namespace {

QByteArray resource(const QString &path)
{
    QFile file(path);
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

} // namespace

const ChildLexicon &ChildLexicon::instance()
{
    static const ChildLexicon lexicon(resource(QStringLiteral(":/lexicon/lexicon.txt")),
                                      resource(QStringLiteral(":/lexicon/source/blocklist.txt")));
    return lexicon;
}

ChildLexicon::ChildLexicon(const QByteArray &list, const QByteArray &blocked)
{
    for (const QString &w : entries(list)) {
        const QString lower = w.toLower();
        if (m_rank.contains(lower))
            continue;
        m_words << w;
        m_rank.insert(lower, int(m_words.size()));
        m_sorted.append({lower, int(m_words.size())});
    }
    std::sort(m_sorted.begin(), m_sorted.end());
    for (const QString &b : entries(blocked)) {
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
    return r > 0 ? m_words.at(r - 1) : QString();
}

bool ChildLexicon::isCapitalised(const QString &word) const
{
    const QString s = spelling(word);
    return !s.isEmpty() && s.at(0).isUpper();
}

QStringList ChildLexicon::completions(const QString &prefix, int max) const
{
    const QString p = prefix.toLower();
    if (p.isEmpty() || max <= 0)
        return {};
    auto it = std::lower_bound(m_sorted.cbegin(), m_sorted.cend(), p,
                               [](const QPair<QString, int> &e, const QString &key) { return e.first < key; });
    // The best max ranks among the words with this prefix.
    QVector<int> ranks;
    for (; it != m_sorted.cend() && it->first.startsWith(p); ++it)
        ranks.append(it->second);
    const qsizetype n = std::min<qsizetype>(max, ranks.size());
    std::partial_sort(ranks.begin(), ranks.begin() + n, ranks.end());
    QStringList out;
    for (qsizetype i = 0; i < n; ++i)
        out << m_words.at(ranks[i] - 1);
    return out;
}

bool ChildLexicon::isBlocked(const QString &word) const
{
    const QString w = word.toLower();
    if (m_blockedExact.contains(w))
        return true;
    for (const QString &p : m_blockedPrefixes) {
        if (w.startsWith(p))
            return true;
    }
    return false;
}
