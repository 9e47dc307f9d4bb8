// Reads a document file (RTF or plain text) into a QTextDocument and writes it
// back as plain text or RTF: the program the benchmarks time, and a handy way
// to look at what the reader makes of a file.
//   rtfconvert INPUT [OUTPUT.txt|OUTPUT.rtf]   (no OUTPUT: plain text to stdout)
#include "platform/richtext/format/documentcodec.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: rtfconvert INPUT [OUTPUT.txt|OUTPUT.rtf]\n");
        return 2;
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QByteArray data = in.readAll();
    QTextDocument document;
    document.setUndoRedoEnabled(false); // a file being opened is not an edit
    DocumentCodec::load(data, document);

    const bool rtf = args.size() > 2 && args[2].endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive);
    const QByteArray out = DocumentCodec::encode(document, rtf ? DocumentCodec::Format::Rtf : DocumentCodec::Format::PlainText);
    if (args.size() > 2) {
        QFile file(args[2]);
        if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
            return 1;
        }
    } else {
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    }
    return 0;
}
