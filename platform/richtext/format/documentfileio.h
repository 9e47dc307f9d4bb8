#pragma once
// Reading a story from its file into a QTextDocument and writing it back, apart
// from any window. Failures come back as a result that says what went wrong;
// nothing is thrown.
#include "platform/richtext/format/documentcodec.h"

#include <QString>

class QTextDocument;

namespace DocumentFileIo {

// Files larger than this are refused instead of read: no child's story comes
// near it, and reading it would starve the machine.
constexpr qint64 MaxFileBytes = 256LL * 1024 * 1024;

enum class Failure {
    None,
    Folder,       // the path names a folder
    NotFound,     // no such file
    NotPermitted, // there, but may not be read
    TooLarge,     // larger than MaxFileBytes
    ReadFailed,   // opened, but the reading broke off
    NotADocument, // neither RTF nor text (a picture or a program renamed)
    WriteFailed,  // not written; the old file is whole
};

struct Result
{
    Failure failure = Failure::None;
    // The system's account of a failure, in words a user can act on (for
    // example "Permission denied" or "The disk may be full."); empty when
    // there is none.
    QString reason;

    bool ok() const { return failure == Failure::None; }
    explicit operator bool() const { return ok(); }
};

// Puts the file's content (RTF, or plain text in any common encoding) in place
// of the document's, as a fresh start: nothing to undo, not modified. On
// failure the document is left as it was.
Result load(const QString &path, QTextDocument &document);

// Writes the document as format, atomically: the whole file or, on failure,
// the old file untouched.
Result save(const QTextDocument &document, const QString &path, DocumentCodec::Format format);

} // namespace DocumentFileIo
