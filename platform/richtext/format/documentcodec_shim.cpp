/*
 * Reduces the codec to UTF-8 plain text: insert and encode drop all formatting, and looksLikeRtf
 * trims white space before checking for "{\rtf".
 */
#include "platform/richtext/format/documentcodec.h"
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
namespace DocumentCodec {
bool looksLikeRtf(const QByteArray &d) { return d.trimmed().startsWith("{\\rtf"); }
void insert(const QByteArray &data, QTextCursor &c) { c.insertText(QString::fromUtf8(data)); }
QByteArray encode(const QTextDocument &d, Format) { return d.toPlainText().toUtf8(); }
QByteArray encodeFragment(const QTextDocumentFragment &f) { return f.toPlainText().toUtf8(); }
}
