/*
 * Suggests next words from two tables keyed by a lower-case previous word or the "<start>" marker.
 * The constructor fills the fixed table from lines "word: next next ...". learn counts in m_learnt
 * which word followed which in a child's text. after merges both tables: the learnt pairs come
 * first by count, then the fixed-table words not yet given.
 */
#include "platform/lexicon/nextwords.h"

#include "platform/text/wordrules.h"

#include <QFile>
#include <algorithm>

namespace {
// Caps the number of distinct previous words learnt; once it is reached, only words already used
// as a key gain new counts.
constexpr int MaxLearntWords = 20000;

} // namespace

const NextWords &NextWords::shipped()
{
    static const NextWords table([] {
        QFile file(QStringLiteral(":/lexicon/en/nextwords.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());
    return table;
}

NextWords::NextWords(const QByteArray &table)
{
    for (const QByteArray &raw : table.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // The colon is sought from index 1, so a key has at least one character. A later line with
        // the same key replaces an earlier one.
        const qsizetype colon = line.indexOf(QLatin1Char(':'), 1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || colon < 0)
            continue;
        m_table.insert(line.left(colon).trimmed().toLower(),
                       line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
}

QStringList NextWords::after(const QString &previous, int max) const
{
    const QString key = previous.isEmpty() ? sentenceStart() : previous.toLower();
    QStringList out;
    // The child's own pairs first, most used first.
    const auto learnt = m_learnt.constFind(key);
    if (learnt != m_learnt.cend()) {
        QList<QPair<int, QString>> counted;
        for (auto it = learnt->cbegin(); it != learnt->cend(); ++it)
            counted.append({-it.value(), it.key()});
        // Negated counts make the ascending sort put the most used first, ties in word order:
        // after "the", {"dog": 3, "cat": 5} gives cat, dog.
        std::sort(counted.begin(), counted.end());
        for (const auto &c : counted) {
            if (out.size() >= max)
                break;
            out << c.second;
        }
    }
    for (const QString &w : m_table.value(key)) {
        if (out.size() >= max)
            break;
        // Continuing that example with the table line "the: big dog" and max 3 gives cat, dog,
        // big.
        if (!out.contains(w, Qt::CaseInsensitive))
            out << w;
    }
    return out;
}

void NextWords::learn(const QString &text)
{
    QString previous = sentenceStart();
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && !WordRules::startsWord(text, i)) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?') || c == QChar::ParagraphSeparator
                || c == QLatin1Char('\n'))
                previous = sentenceStart();
            ++i;
        }
        const qsizetype start = i;
        i = WordRules::wordEnd(text, i);
        // No progress means no word could be read here, and stopping avoids looping forever.
        if (i == start)
            break;
        const QString word = text.mid(start, i - start);
        if (m_learnt.size() < MaxLearntWords || m_learnt.contains(previous)) {
            // A sentence's first word has its capital for being first: kept in lower case.
            const bool first = previous == sentenceStart() && word != QLatin1String("I")
                && word.mid(1) == word.mid(1).toLower();
            const QString shown = first ? word.toLower() : word;
            ++m_learnt[previous][shown];
        }
        previous = word.toLower();
    }
}
