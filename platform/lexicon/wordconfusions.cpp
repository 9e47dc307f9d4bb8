/*
 * Loads per-language rules for real words written in place of others, and answers whether a word
 * should be flagged given its neighbours. forLanguage parses each language's rule text once and
 * keeps the result for the rest of the process. The constructor groups the rules by the word
 * written, and check walks that word's rules in file order, returning the first whose neighbour
 * sets fit.
 */
#include "platform/lexicon/wordconfusions.h"

#include <QFile>
#include <QMutex>
#include <memory>

namespace {

QSet<QString> wordSet(const QString &field)
{
    QSet<QString> out;
    const QString f = field.trimmed().toLower();
    // A "*" field means any neighbour; it is stored as an empty set, which check treats as
    // unrestricted.
    if (f == QLatin1String("*"))
        return out;
    for (const QString &w : f.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out.insert(w.trimmed());
    return out;
}

// The typographic apostrophe reads as the plain one.
QString folded(const QString &word)
{
    QString w = word.toLower();
    w.replace(QChar(0x2019), QLatin1Char('\''));
    return w;
}

} // namespace

const WordConfusions &WordConfusions::forLanguage(const QString &code)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const WordConfusions>> loaded;
    const auto path = [](const QString &language) { return QStringLiteral(":/lexicon/%1/confusions.txt").arg(language); };
    // A code without its own resource file falls back to English, so such codes share the "en"
    // entry.
    const QString language = QFile::exists(path(code)) ? code : QStringLiteral("en");
    const QMutexLocker lock(&mutex);
    auto found = loaded.constFind(language);
    if (found == loaded.cend()) {
        QFile file(path(language));
        const QByteArray rules = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        found = loaded.insert(language, std::make_shared<const WordConfusions>(rules));
    }
    // The shared pointers stay in the static hash and are never removed, so the returned reference
    // lasts until the program ends.
    return **found;
}

WordConfusions::WordConfusions(const QByteArray &rules)
{
    for (const QByteArray &raw : rules.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        // A rule line reads written|meant|before|after|hint. A line without exactly five fields,
        // or without a written or meant word, is skipped and not counted.
        if (fields.size() != 5 || fields.at(0).trimmed().isEmpty() || fields.at(1).trimmed().isEmpty())
            continue;
        m_rules[folded(fields.at(0).trimmed())].append(
            {folded(fields.at(1).trimmed()), wordSet(fields.at(2)), wordSet(fields.at(3)), fields.at(4).trimmed()});
        ++m_count;
    }
}

std::optional<WordConfusions::Flag> WordConfusions::check(const QString &word, const QString &previous,
                                                           const QString &next) const
{
    const auto rules = m_rules.constFind(folded(word));
    if (rules == m_rules.cend())
        return std::nullopt;
    const QString before = folded(previous), after = folded(next);
    for (const Rule &rule : *rules) {
        // A rule that names its neighbours needs them there; a comma or
        // anything else between never matches a named one.
        if (!rule.before.isEmpty() && !rule.before.contains(before))
            continue;
        if (!rule.after.isEmpty() && !rule.after.contains(after))
            continue;
        return Flag{rule.meant, rule.hint};
    }
    return std::nullopt;
}
