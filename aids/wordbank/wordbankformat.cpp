/*
 * Converts between word-bank file bytes and a list of entries. readFile checks the path and hands
 * at most one byte past the size limit to decode, which turns the bytes into text through the
 * plain-text codec, splits it into comma- or line-ended fields, cleans each field and enforces the
 * entry count and length limits. encode goes the other way, quoting only the entries that would
 * read back differently.
 */
#include "aids/wordbank/wordbankformat.h"

#include "platform/richtext/format/plaintextcodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace WordBankFormat {

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// ok stays false and entries stay empty, so a failed read never yields a partial list.
ReadResult failure(const QString &why)
{
    ReadResult result;
    result.error = why;
    return result;
}

// Tabs inside an entry become spaces; other control characters and stray
// byte order marks have no place in a word typed into a story.
QString cleaned(QString field)
{
    // Compacts in place: out trails i, kept characters shift left and the tail is cut, so "a\tb"
    // followed by a control character becomes "a b".
    qsizetype out = 0;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c == QLatin1Char('\t'))
            field[out++] = QLatin1Char(' ');
        else if (c.category() != QChar::Other_Control && c != QChar::ByteOrderMark)
            field[out++] = c;
    }
    field.truncate(out);
    return field;
}

} // namespace

ReadResult decode(const QByteArray &bytes)
{
    // readFile reads one byte past the limit, so an oversized file arrives here larger than
    // MaxFileBytes and is refused.
    if (bytes.size() > MaxFileBytes)
        return failure(QCoreApplication::translate("WordBankFormat", "It is larger than %1 MB, the most a word bank can be.")
                           .arg(MaxFileBytes / (1024 * 1024)));
    const QString text = PlainTextCodec::decode(bytes);
    // A NUL character left after decoding marks binary content.
    if (text.contains(QChar(0)))
        return failure(QCoreApplication::translate("WordBankFormat", "It is not a text file."));

    ReadResult result;
    const qsizetype n = text.size();
    qsizetype i = 0;
    int line = 1;
    while (i < n) {
        while (i < n && isBlank(text.at(i)))
            ++i;
        QString field;
        if (i < n && text.at(i) == QLatin1Char('"')) {
            // A quoted field ends at its closing quote, or at the line end
            // when there is none, so that one stray quote can't swallow the file.
            ++i;
            while (i < n && text.at(i) != QLatin1Char('\n')) {
                if (text.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text.at(i++);
                // Stops reading a runaway field as soon as it passes the limit; the too-long error
                // is raised below, once the field has been placed on its line.
                if (field.size() > MaxEntryLength)
                    break;
            }
            // Text after the closing quote is dropped up to the separator, so "ab"cd,x yields ab
            // and then x.
            while (i < n && text.at(i) != QLatin1Char(',') && text.at(i) != QLatin1Char('\n'))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && text.at(i) != QLatin1Char(',') && text.at(i) != QLatin1Char('\n'))
                ++i;
            qsizetype end = i;
            while (end > start && isBlank(text.at(end - 1)))
                --end;
            field = text.mid(start, end - start);
        }
        // Taken before the separator is consumed, so an error names the line the field sits on,
        // not the next one.
        const int fieldLine = line;
        if (i < n) {
            if (text.at(i) == QLatin1Char('\n'))
                ++line;
            ++i;
        }
        // Cleaning happens before the empty check: with CR LF line ends a field "word" plus CR
        // becomes "word", and a blank line's lone CR becomes empty and is skipped.
        field = cleaned(field);
        if (field.isEmpty())
            continue;
        if (field.size() > MaxEntryLength)
            return failure(QCoreApplication::translate("WordBankFormat", "Line %1 holds an entry longer than %2 characters.")
                               .arg(fieldLine)
                               .arg(MaxEntryLength));
        // Checked before appending, so the file fails only when it has one entry more than the
        // limit.
        if (result.entries.size() == MaxEntries)
            return failure(QCoreApplication::translate("WordBankFormat", "It holds more than %1 entries.").arg(QLocale(QLocale::English).toString(MaxEntries)));
        result.entries.append(field);
    }
    result.ok = true;
    return result;
}

ReadResult readFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return failure(QCoreApplication::translate("WordBankFormat", "It is a folder, not a word-bank file."));
    if (!info.exists())
        return failure(QCoreApplication::translate("WordBankFormat", "The file does not exist."));
    // Devices and pipes could be endless or block forever.
    if (!info.isFile())
        return failure(QCoreApplication::translate("WordBankFormat", "It is not an ordinary file."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QCoreApplication::translate("WordBankFormat", "The file could not be read: %1.").arg(file.errorString()));
    // Read one byte past the limit, whatever size the file claims.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    // A read error part way through fails the whole file instead of decoding a truncated part.
    if (file.error() != QFileDevice::NoError)
        return failure(QCoreApplication::translate("WordBankFormat", "The file could not be read: %1.").arg(file.errorString()));
    return decode(bytes);
}

QString encodeEntry(const QString &entry)
{
    // Examples: " cat" is written as " cat" inside quotes, and a"b as a""b inside quotes; an empty
    // entry is written as an empty line, which reading skips.
    const bool quoted = entry.contains(QLatin1Char(',')) || entry.contains(QLatin1Char('"'))
        || (!entry.isEmpty() && (isBlank(entry.front()) || isBlank(entry.back())));
    if (!quoted)
        return entry;
    QString inner = entry;
    inner.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QByteArray encode(const QStringList &entries)
{
    QString text;
    for (const QString &entry : entries) {
        text += encodeEntry(entry);
        text += QLatin1String("\r\n");
    }
    return text.toUtf8();
}

} // namespace WordBankFormat
