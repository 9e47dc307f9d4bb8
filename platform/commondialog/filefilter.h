#pragma once
#include <QString>
#include <QStringList>

// The Windows filter form "description|pattern|description|pattern" turned
// into Qt's name filters "description (pattern pattern)".
namespace FileFilter {

QStringList toNameFilters(const QString &windowsFilter);

// The patterns of entry index (1-based) e.g. {"*.txt", "*.rtf"}.
QStringList patternsAt(const QString &windowsFilter, int index);

// Appends ".ext" when the file name has no extension of its own.
QString withDefaultExtension(const QString &path, const QString &defaultExt);

} // namespace FileFilter
