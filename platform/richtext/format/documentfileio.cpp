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

// The story formats: the name's extension, and what the file dialogs call them.
struct FormatInfo
{
    Format format;
    const char *extension;
    const char *description;
};
constexpr FormatInfo Formats[] = {
    {Format::Rtf, "rtf", QT_TRANSLATE_NOOP("DocumentFileIo", "Rich Text Files")},
    {Format::PlainText, "txt", QT_TRANSLATE_NOOP("DocumentFileIo", "Text Files")},
};

const FormatInfo &info(Format format)
{
    return format == Format::PlainText ? Formats[1] : Formats[0];
}

QString pattern(Format format)
{
    return QStringLiteral("*.") + QLatin1String(info(format).extension);
}

} // namespace

std::optional<Format> formatByName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    for (const FormatInfo &f : Formats) {
        if (suffix.compare(QLatin1String(f.extension), Qt::CaseInsensitive) == 0)
            return f.format;
    }
    return std::nullopt;
}

QString filter(Dialog dialog)
{
    switch (dialog) {
    case Dialog::Open:
        // Every story the program reads, then each kind by itself.
        return QCoreApplication::translate("DocumentFileIo", "All Text Files") + QLatin1Char('|') + pattern(Format::PlainText)
            + QLatin1Char(';') + pattern(Format::Rtf) + QLatin1Char('|')
            + QCoreApplication::translate("DocumentFileIo", info(Format::Rtf).description) + QLatin1Char('|')
            + pattern(Format::Rtf) + QLatin1Char('|')
            + QCoreApplication::translate("DocumentFileIo", info(Format::PlainText).description) + QLatin1Char('|')
            + pattern(Format::PlainText);
    case Dialog::Save:
        //: %1 is the pattern of the files, *.rtf
        return QCoreApplication::translate("DocumentFileIo", "Rich Text Documents (%1)").arg(pattern(Format::Rtf))
            + QLatin1Char('|') + pattern(Format::Rtf);
    case Dialog::Export:
        //: %1 is the pattern of the files, *.txt
        return QCoreApplication::translate("DocumentFileIo", "Text Documents (%1)").arg(pattern(Format::PlainText))
            + QLatin1Char('|') + pattern(Format::PlainText);
    }
    return QString();
}

QString defaultExtension(Dialog dialog)
{
    const Format format = dialog == Dialog::Export ? Format::PlainText : Format::Rtf;
    return QString::fromLatin1(info(format).extension).toUpper();
}

Result load(const QString &path, QTextDocument &document)
{
    const QFileInfo info(path);
    if (info.isDir())
        return failed(Failure::Folder, QString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(info.exists() ? Failure::NotPermitted : Failure::NotFound, file.errorString());
    if (file.size() > MaxFileBytes)
        return failed(Failure::TooLarge, QStringLiteral("The file is too large to open."));
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(Failure::ReadFailed, file.errorString());
    if (!DocumentCodec::isDocument(data))
        return failed(Failure::NotADocument, QStringLiteral("The file is not a document."));

    Result loaded;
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
    if (!AtomicFile::write(path, DocumentCodec::encode(document, format), &error))
        return failed(Failure::WriteFailed,
                      error.isEmpty() ? QStringLiteral("The file could not be written.") : error);
    return {};
}

} // namespace DocumentFileIo
