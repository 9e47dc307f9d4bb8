#pragma once
// The document's file formats: RTF (the document's own format) and plain text.
// Reading always writes through a QTextCursor, so opening a file and pasting
// from the clipboard share one path.
#include <QByteArray>

class QTextCursor;
class QTextDocument;
class QTextDocumentFragment;

namespace DocumentCodec {

enum class Format { Rtf = 0, PlainText = 1 };

// True when the bytes start (after optional white space) with "{\rtf".
bool looksLikeRtf(const QByteArray &data);

// False for data that is neither RTF nor text in any encoding we read: NUL
// bytes outside UTF-16 mark a program, a picture or an archive given the
// wrong name, which would open as a page of junk.
bool isDocument(const QByteArray &data);

// Inserts data at the cursor: as RTF when it looks like RTF, otherwise as plain
// text in whatever encoding it appears to be (UTF-8 with or without BOM,
// UTF-16 with BOM, else Windows-1252). Hostile input never crashes or hangs;
// what can be read is inserted.
// With language, the RTF's language is put there: the Windows language number
// its text is marked with (\lang, else \deflang), 0 for none or plain text.
void insert(const QByteArray &data, QTextCursor &cursor, int *language = nullptr);

// The language a story is written in, kept with its document and written to
// its RTF: a Windows language number (2057 British English, 1106 Welsh), 0
// when the story was never marked with one.
int storyLanguage(const QTextDocument &document);
void setStoryLanguage(QTextDocument &document, int language);

// The whole document as RTF, or as UTF-8 plain text.
QByteArray encode(const QTextDocument &document, Format format);

// A piece of a document (the clipboard's copy) as RTF. A fragment carries no
// pictures of its own: pass the document it was taken from so that they are
// written too.
QByteArray encodeFragment(const QTextDocumentFragment &fragment, const QTextDocument *source = nullptr);

} // namespace DocumentCodec
