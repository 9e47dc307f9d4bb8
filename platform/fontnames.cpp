/*
 * Cleans and filters the font database's family names for a child's font list. families walks
 * QFontDatabase::families and drops private, unreadable and (on request) unscalable families. It
 * strips each name's foundry tag with withoutFoundry, keeps each name once, then sorts the school
 * families first.
 */
#include "platform/fontnames.h"

#include <QCollator>
#include <QFontDatabase>
#include <QSet>

#include <algorithm>
#include <iterator>

namespace FontNames {

QString withoutFoundry(const QString &family)
{
    QString name = family.trimmed();
    if (name.endsWith(QLatin1Char(']'))) {
        // Only a tag after a blank is cut, and open > 0 keeps a name that is a tag alone: "Nimbus
        // Sans [urw]" has " [" at 11 and becomes "Nimbus Sans".
        const qsizetype open = name.lastIndexOf(QLatin1String(" ["));
        if (open > 0)
            name.truncate(open);
    }
    return name.trimmed();
}

namespace {

// Letterforms as young children learn to write them, first in the lists.
const char *const SchoolFamilies[] = {"Andika", "Andika New Basic", "Sassoon Primary", "Comic Neue"};
// Families whose letters a child cannot read though they claim the alphabet:
// a chancery script, and the names that mark symbol and formula fonts.
const char *const UnreadableWords[] = {"Math", "Symbol", "Dingbat", "Emoji", "Wingding", "Chancery", "Z003"};

int schoolRank(const QString &name)
{
    for (int i = 0; i < int(std::size(SchoolFamilies)); ++i)
        if (name.compare(QLatin1String(SchoolFamilies[i]), Qt::CaseInsensitive) == 0)
            return i;
    // Every name outside the school list ranks 4, after the four school families, so those names
    // sort among themselves by name alone.
    return int(std::size(SchoolFamilies));
}

} // namespace

bool isReadable(const QString &family)
{
    // A substring match in any case: a family whose name contains "emoji" is dropped before the
    // database is asked.
    for (const char *word : UnreadableWords)
        if (family.contains(QLatin1String(word), Qt::CaseInsensitive))
            return false;
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    return systems.contains(QFontDatabase::Latin) && !systems.contains(QFontDatabase::Symbol);
}

QStringList families(bool scalableOnly)
{
    QStringList out;
    QSet<QString> seen;
    for (const QString &family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family) || (scalableOnly && !QFontDatabase::isScalable(family))
            || !isReadable(family))
            continue;
        const QString name = withoutFoundry(family);
        // Duplicates are found on the case-folded name, so "Nimbus Sans [urw]" and "nimbus sans"
        // count once; the first one met keeps its spelling.
        if (!name.isEmpty() && !seen.contains(name.toCaseFolded())) {
            seen.insert(name.toCaseFolded());
            out.append(name);
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(out.begin(), out.end(), [&collator](const QString &a, const QString &b) {
        const int rankA = schoolRank(a), rankB = schoolRank(b);
        // A lower school rank comes first; equal ranks fall back to the locale's case-insensitive
        // order.
        return rankA != rankB ? rankA < rankB : collator.compare(a, b) < 0;
    });
    return out;
}

} // namespace FontNames
