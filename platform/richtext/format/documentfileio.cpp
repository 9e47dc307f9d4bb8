/*
 * Maps file names to story formats, supplies the file-dialog filters, and reads or writes a whole
 * story between a path and a QTextDocument. load checks the path in a fixed order: folder, open,
 * size, read error, then content. It touches the document only once every check has passed. save
 * hands the encoded bytes to AtomicFile. failed() turns every failure into a Result, with its
 * format left at the Rtf default.
 */
#include "platform/richtext/format/documentfileio.h"

#include "platform/atomicfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

namespace DocumentFileIo {

namespace {

Result failed(Failure failure, const QString &reason)
{
    Result result;
    result.failure = failure;
    result.reason = reason;
    return result;
}

// The story formats and the extension of their files' names.
struct FormatInfo
{
    Format format;
    const char *extension;
};
constexpr FormatInfo Formats[] = {
    {Format::Rtf, "rtf"},
    {Format::PlainText, "txt"},
};

} // namespace

std::optional<Format> formatByName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    for (const FormatInfo &f : Formats) {
        // Only the part after the last dot is compared, ignoring case: "Story.RTF" gives Rtf, and
        // "a.rtf.bak" gives nothing.
        if (suffix.compare(QLatin1String(f.extension), Qt::CaseInsensitive) == 0)
            return f.format;
    }
    return std::nullopt;
}

QString filter(Dialog dialog)
{
    // The texts of the program's string table, which its translations know.
    switch (dialog) {
    case Dialog::Open:
        return QCoreApplication::translate("StringTable", "All Text Files|*.txt;*.rtf|Rich Text Files|*.rtf|Text Files|*.txt");
    case Dialog::Save:
        return QCoreApplication::translate("StringTable", "Rich Text Documents (*.rtf)|*.rtf");
    case Dialog::Export:
        return QCoreApplication::translate("StringTable", "Text Documents (*.txt)|*.txt");
    }
    return QString();
}

QString defaultExtension(Dialog dialog)
{
    const Format format = dialog == Dialog::Export ? Format::PlainText : Format::Rtf;
    for (const FormatInfo &f : Formats) {
        if (f.format == format)
            return QString::fromLatin1(f.extension).toUpper();
    }
    return QString();
}

Result load(const QString &path, QTextDocument &document)
{
    const QFileInfo info(path);
    if (info.isDir())
        return failed(Failure::Folder, QString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(info.exists() ? Failure::NotPermitted : Failure::NotFound, file.errorString());
    // The size the file reports is checked before reading, so an oversized file is never read into
    // memory.
    if (file.size() > MaxFileBytes)
        return failed(Failure::TooLarge, QCoreApplication::translate("DocumentFileIo", "The file is larger than %1 MB, the most a story can be.")
                                              .arg(MaxFileMegabytes));
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(Failure::ReadFailed, file.errorString());
    if (!DocumentCodec::isDocument(data))
        return failed(Failure::NotADocument, QCoreApplication::translate("DocumentFileIo", "The file is not a document."));

    Result loaded;
    // The format comes from the name when it is .rtf or .txt, otherwise from the content: "notes"
    // starting with "{\rtf" is reported as Rtf.
    loaded.format = formatByName(path).value_or(DocumentCodec::looksLikeRtf(data) ? Format::Rtf : Format::PlainText);
    // A fresh load is its own start: nothing of it can be undone.
    document.setUndoRedoEnabled(false);
    DocumentCodec::load(data, document);
    document.setUndoRedoEnabled(true);
    document.setModified(false);
    return loaded;
}

Result save(const QTextDocument &document, const QString &path, DocumentCodec::Format format)
{
    QString error;
    // An error text from AtomicFile is passed through as it is; only an empty one is replaced by
    // the generic message.
    if (!AtomicFile::write(path, DocumentCodec::encode(document, format), &error))
        return failed(Failure::WriteFailed,
                      error.isEmpty() ? QCoreApplication::translate("DocumentFileIo", "The file could not be written.") : error);
    return {};
}

} // namespace DocumentFileIo
