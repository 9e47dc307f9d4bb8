/*
 * Decides whether bytes are RTF, text or neither, and sends reading and writing to the RTF reader
 * and writer or to the plain-text codec. Reads always go through a cursor inside one edit block.
 * The story's language is kept on the QTextDocument as a dynamic property, so it goes wherever the
 * document goes.
 */
#include "documentcodec.h"

#include "plaintextcodec.h"
#include "rtfreader.h"
#include "rtfwriter.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace DocumentCodec {

bool looksLikeRtf(const QByteArray &data)
{
    qsizetype i = 0;
    if (data.startsWith("\xEF\xBB\xBF"))
        i = 3;
    // Only these four ASCII white-space bytes are skipped; any other byte before "{\rtf" makes the
    // data plain text.
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return QByteArrayView(data).sliced(i).startsWith("{\\rtf");
}

bool isDocument(const QByteArray &data)
{
    if (looksLikeRtf(data))
        return true;
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF"))
        return true;
    // Any NUL byte in data without a UTF-16 mark rejects it.
    return !data.contains('\0');
}

namespace {
const char StoryLanguageProperty[] = "storyLanguage";
} // namespace

int storyLanguage(const QTextDocument &document)
{
    // A document that was never marked has no such property, and toInt() of the invalid QVariant
    // gives 0.
    return document.property(StoryLanguageProperty).toInt();
}

void setStoryLanguage(QTextDocument &document, int language)
{
    document.setProperty(StoryLanguageProperty, language);
}

void insert(const QByteArray &data, QTextCursor &cursor, int *language)
{
    // One edit block, so removing the selection and inserting the new text undo as a single step.
    cursor.beginEditBlock();
    if (cursor.hasSelection())
        cursor.removeSelectedText();
    if (looksLikeRtf(data)) {
        RtfReader reader(cursor);
        reader.read(data);
        if (language)
            *language = reader.language();
    } else {
        PlainTextCodec::insert(data, cursor);
    }
    cursor.endEditBlock();
}

QByteArray encode(const QTextDocument &document, Format format)
{
    if (format == Format::PlainText)
        return PlainTextCodec::encode(document);
    return RtfWriter(document).write();
}

QByteArray encodeFragment(const QTextDocumentFragment &fragment, const QTextDocument *source)
{
    QTextDocument piece;
    if (source) {
        piece.setDefaultFont(source->defaultFont());
        setStoryLanguage(piece, storyLanguage(*source));
    }
    QTextCursor cursor(&piece);
    cursor.insertFragment(fragment);
    return RtfWriter(piece, source).write();
}

} // namespace DocumentCodec
