#pragma once
// Word-bank files: plain text, one entry a line, read the way a
// comma-separated file is read so that lists made elsewhere load too.
//
// Reading: UTF-8 with or without a byte order mark, UTF-16 with a mark, and
// anything else as Windows-1252 (lists made on older school machines). Leading
// spaces before a field are skipped; a field that starts with a double quote
// runs to the closing quote (a doubled quote inside stands for one) and may hold
// commas; any other field ends at the next comma or line end, its trailing
// spaces dropped. Empty fields and blank lines are skipped, duplicates kept.
//
// Writing: UTF-8 without a mark, one entry a line, CR LF line ends. An entry
// is written as it is, unless a comma, a double quote or a leading or trailing
// space would change how it reads back: then it goes between double quotes
// with its inner quotes doubled.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace WordBankFormat {

// Limits that keep a hostile or mistaken file from eating the machine.
constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;
constexpr int MaxEntries = 50000;
constexpr int MaxEntryLength = 200; // characters

struct ReadResult
{
    bool ok = false;
    QStringList entries{}; // in file order
    QString error{};       // when not ok: one or two sentences for the user
};

// Entries of file content, limits checked.
ReadResult decode(const QByteArray &bytes);
// Entries of a file: refuses folders, special files, files over the size
// limit and files that can't be read, saying why.
ReadResult readFile(const QString &path);

// The line an entry is written as, without its line end.
QString encodeEntry(const QString &entry);
QByteArray encode(const QStringList &entries);

} // namespace WordBankFormat
