// libFuzzer harness: any bytes, read as a document the way Open and Paste read
// them, then written back. Crashes, hangs and runaway memory are findings.
#include "platform/richtext/format/documentcodec.h"
#include "platform/richtext/format/documentparts.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

namespace {

// Every word of a story, its headers, footers and notes, in order: the
// paragraphs, cells and boxes may part them differently, the words not.
QStringList words(const QTextDocument &document)
{
    QStringList out = document.toPlainText().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (const DocumentParts *parts = DocumentParts::find(document)) {
        for (const QTextDocument *part : parts->documents())
            out << part->toPlainText().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication *app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // As a paste: into the middle of a story.
    QTextDocument pasted;
    pasted.setUndoRedoEnabled(false);
    QTextCursor cursor(&pasted);
    cursor.insertText(QStringLiteral("before after"));
    cursor.setPosition(7);
    DocumentCodec::insert(bytes, cursor);
    DocumentCodec::encode(pasted, DocumentCodec::Format::Rtf);

    // As a file opened: with its page, headers, footers and notes.
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    DocumentCodec::load(bytes, document);
    const QByteArray rtf = DocumentCodec::encode(document, DocumentCodec::Format::Rtf);
    DocumentCodec::encode(document, DocumentCodec::Format::PlainText);

    // What we write we must read back to the same words.
    QTextDocument again;
    again.setUndoRedoEnabled(false);
    DocumentCodec::load(rtf, again);
    if (words(again) != words(document))
        std::abort();
    return 0;
}
