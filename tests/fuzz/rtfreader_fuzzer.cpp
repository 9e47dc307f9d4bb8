// libFuzzer harness: any bytes, read as a document the way Open and Paste read
// them, then written back. Crashes, hangs and runaway memory are findings.
#include "platform/richtext/format/documentcodec.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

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
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    DocumentCodec::insert(bytes, cursor);
    const QByteArray rtf = DocumentCodec::encode(document, DocumentCodec::Format::Rtf);
    DocumentCodec::encode(document, DocumentCodec::Format::PlainText);

    // What we write we must read back to the same text.
    QTextDocument again;
    again.setUndoRedoEnabled(false);
    QTextCursor c(&again);
    DocumentCodec::insert(rtf, c);
    if (again.toPlainText() != document.toPlainText())
        std::abort();
    return 0;
}
