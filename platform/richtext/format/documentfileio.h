#pragma once
// The one place that knows the story files: which kind a file is, what the
// file dialogs offer, reading a story from its file into a QTextDocument and
// writing it back, apart from any window. Failures come back as a result that
// says what went wrong; nothing is thrown.
#include "platform/richtext/format/documentcodec.h"

#include <QString>
#include <optional>

class QTextDocument;

namespace DocumentFileIo {

// Files larger than this are refused at once instead of read: no child's
// story comes near it (a million words are 12 MB) and a worksheet full of
// photographs fits; one this size takes about 3 s and 300 MB to open, one
// twice the size would starve a school's machine (bench/README.md).
constexpr qint64 MaxFileBytes = 100LL * 1024 * 1024;
// The same, in the megabytes a message names.
constexpr int MaxFileMegabytes = int(MaxFileBytes / (1024 * 1024));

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

using Format = DocumentCodec::Format;

// The kind a file's name gives it: ".rtf" or ".txt", in any case, the whole
// extension ("notes.ttxt" is neither). Nothing for any other name.
std::optional<Format> formatByName(const QString &path);

// What a file dialog is for, and the filter ("description|patterns|...") and
// default extension it offers.
enum class Dialog { Open, Save, Export };
QString filter(Dialog dialog);
QString defaultExtension(Dialog dialog);

struct Result
{
    Failure failure = Failure::None;
    // The system's account of a failure, in words a user can act on (for
    // example "Permission denied" or "The disk may be full."); empty when
    // there is none.
    QString reason;
    // What the file was read as: by its name, or, for any other name, by
    // what it holds (RTF when it starts as RTF, else text).
    Format format = Format::Rtf;

    bool ok() const { return failure == Failure::None; }
    explicit operator bool() const { return ok(); }
};

// Puts the file's content (RTF, or plain text in any common encoding) in place
// of the document's, as a fresh start: nothing to undo, not modified. A file
// whose name is no story's is read by what it holds. On failure (a folder, a
// picture or a program given another name, ...) the document is left as it
// was.
Result load(const QString &path, QTextDocument &document);

// Writes the document as format, atomically: the whole file or, on failure,
// the old file untouched.
Result save(const QTextDocument &document, const QString &path, DocumentCodec::Format format);

} // namespace DocumentFileIo
