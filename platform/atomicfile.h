#pragma once
#include <QByteArray>
#include <QString>

// Writes a whole file or nothing: the data goes to a temporary file beside the
// target, every write is checked for its full length (a short write on a full
// disk would otherwise go unnoticed), and only then is the temporary renamed
// over the old file. On failure the old file is untouched.
namespace AtomicFile {

// Returns true on success; on failure errorText (if given) says what went wrong
// in words a user can act on.
bool write(const QString &path, const QByteArray &data, QString *errorText = nullptr);

} // namespace AtomicFile
