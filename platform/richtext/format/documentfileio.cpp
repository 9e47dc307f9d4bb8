#include "platform/richtext/format/documentfileio.h"

#include "platform/atomicfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>

namespace DocumentFileIo {

namespace {

Result failed(Failure failure, const QString &reason)
{
    return Result{failure, reason};
}

} // namespace

Result load(const QString &path, QTextDocument &document)
{
    const QFileInfo info(path);
    if (info.isDir())
        return failed(Failure::Folder, QString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(info.exists() ? Failure::NotPermitted : Failure::NotFound, file.errorString());
    if (file.size() > MaxFileBytes)
        return failed(Failure::TooLarge, QCoreApplication::translate("DocumentFileIo", "The file is too large to open."));
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(Failure::ReadFailed, file.errorString());
    if (!DocumentCodec::isDocument(data))
        return failed(Failure::NotADocument, QCoreApplication::translate("DocumentFileIo", "The file is not a document."));

    // A fresh load is its own start: nothing of it can be undone.
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    int language = 0;
    DocumentCodec::insert(data, cursor, &language);
    DocumentCodec::setStoryLanguage(document, language);
    document.setUndoRedoEnabled(true);
    document.setModified(false);
    return {};
}

Result save(const QTextDocument &document, const QString &path, DocumentCodec::Format format)
{
    QString error;
    if (!AtomicFile::write(path, DocumentCodec::encode(document, format), &error))
        return failed(Failure::WriteFailed,
                      error.isEmpty() ? QCoreApplication::translate("DocumentFileIo", "The file could not be written.") : error);
    return {};
}

} // namespace DocumentFileIo
