/*
 * Turns a Windows filter string into Qt name filters, picks out one entry's patterns by a 1-based
 * index, and adds a default extension to a name that has none. The three functions are independent
 * and share only the "description|pattern" layout.
 */
#include "platform/commondialog/filefilter.h"

#include <QFileInfo>

namespace FileFilter {

QStringList toNameFilters(const QString &windowsFilter)
{
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    QStringList filters;
    // A trailing description with no pattern after it is dropped. E.g. "Text (*.txt)|*.txt;*.log"
    // gives the suffix "(*.txt *.log)". The description does not end with it, so the entry becomes
    // "Text (*.txt) (*.txt *.log)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // "Text Documents (*.txt)" already names its pattern; don't repeat it.
        const QString suffix = QStringLiteral("(%1)").arg(patterns);
        if (description.endsWith(suffix))
            description.chop(suffix.size());
        filters.append(QStringLiteral("%1 %2").arg(description.trimmed(), suffix));
    }
    return filters;
}

QStringList patternsAt(const QString &windowsFilter, int index)
{
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    // Index 1 maps to part 1 and index 2 to part 3; an index below 1 or past the last pattern
    // gives an empty list.
    const int at = 2 * (index - 1) + 1;
    if (index < 1 || at >= parts.size())
        return {};
    return parts[at].split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString withDefaultExtension(const QString &path, const QString &defaultExt)
{
    if (path.isEmpty() || defaultExt.isEmpty())
        return path;
    // A name that already has any extension keeps it, even one that differs from defaultExt.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    // Linux names are case-sensitive and lower-case extensions are the rule.
    return path + QLatin1Char('.') + defaultExt.toLower();
}

} // namespace FileFilter
