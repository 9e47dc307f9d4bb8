#pragma once
// Real words in the wrong place: the common confusions of early writers
// (their/there/they're, to/too/two, were/where/wear, of/off, no/know, ...),
// flagged only where the words either side make the slip plain. The rules are
// the language's data (en/confusions.txt): the word written, the word meant,
// the words that may stand before and after it, and a short hint to say.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

class WordConfusions
{
public:
    // The shipped rules of a language (English for one without its own).
    static const WordConfusions &forLanguage(const QString &code = QStringLiteral("en"));
    explicit WordConfusions(const QByteArray &rules);

    struct Flag
    {
        QString meant; // in lower case
        QString hint;
    };
    // Stands for the start or end of a sentence as a neighbour.
    static QString sentenceEdge() { return QStringLiteral("."); }

    // word, previous and next in any case; previous and next are the
    // neighbouring words of the same sentence, sentenceEdge() at its start or
    // end, or empty where something else (a comma) stands between.
    std::optional<Flag> check(const QString &word, const QString &previous, const QString &next) const;

    int ruleCount() const { return int(m_count); }

private:
    struct Rule
    {
        QString meant;
        QSet<QString> before; // empty: any
        QSet<QString> after;
        QString hint;
    };
    QHash<QString, QList<Rule>> m_rules; // by the word written
    qsizetype m_count = 0;
};
