#pragma once
// Plain text in and out. Import recognises UTF-8 (with or without a byte order
// mark) and UTF-16 with a byte order mark, and reads anything else as
// Windows-1252, so no byte is ever dropped. Export is UTF-8 without a byte
// order mark, one line per paragraph, each ended by a line feed.
#include <QByteArray>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace PlainTextCodec {

// The text of the bytes, line breaks (CR LF, CR or LF) as '\n', with the one
// line break that ends the last line removed.
QString decode(const QByteArray &data);

void insert(const QByteArray &data, QTextCursor &cursor);

QByteArray encode(const QTextDocument &document);

} // namespace PlainTextCodec
