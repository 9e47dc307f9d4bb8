// Typing into a cell of a long table: a 200-row table of three columns (the
// rows of a class list, bordered, with a heading row) in an editor laid out
// for an A4 printer; 200 keys typed into a cell in the middle, each answered
// (the key handled, the change laid out, the events run) before the next.
// Prints each key's time: median, 90th centile and longest.
//   bench_table [rows] [keys]
#include "document/pagesetup.h"
#include "platform/richtext/format/documentcodec.h"
#include "platform/richtext/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextTable>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(2, atoi(argv[1])) : 200;
    const int keys = argc > 2 ? std::max(1, atoi(argv[2])) : 200;

    QTemporaryDir dir;
    RichTextBox editor;
    editor.resize(760, 600);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath(QStringLiteral("info.pdf")));
    printer->setPageSize(QPageSize(QPageSize::A4));
    PageGeometry page;
    PageSetup::setupWysiwyg(editor, printer.get(), page);
    editor.setFontName(QStringLiteral("Arial"));
    editor.setFontSize(12);

    // The table as a teacher's file brings it, read as a file opens.
    const QByteArray borders = "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
    const QByteArray def = "\\trowd\\trgaph108\\trleft-108" + borders + "\\cellx2000" + borders + "\\cellx6000" + borders + "\\cellx10000";
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red200\\green230\\blue200;}\\pard Class list\\par"
                     "\\trowd\\trhdr\\trgaph108\\trleft-108\\clcbpat1" + borders + "\\cellx2000\\clcbpat1" + borders
                     + "\\cellx6000\\clcbpat1" + borders + "\\cellx10000\\intbl No.\\cell Name\\cell Answer\\cell\\row";
    for (int r = 1; r < rows; ++r)
        rtf += def + "\\intbl " + QByteArray::number(r) + "\\cell Child " + QByteArray::number(r) + "\\cell\\cell\\row";
    rtf += "\\pard The end\\par}";
    QElapsedTimer timer;
    timer.start();
    editor.replaceStory([&](QTextDocument &document) {
        DocumentCodec::load(rtf, document);
        return true;
    });
    const qint64 openMs = timer.restart();
    editor.show();
    editor.document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();

    QTextTable *table = nullptr;
    for (QTextFrame *frame : editor.document()->rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable *>(frame);
    if (!table)
        return 1;
    editor.setTextCursor(table->cellAt(rows / 2, 2).lastCursorPosition());
    editor.ensureCursorVisible();
    QCoreApplication::processEvents();

    std::vector<double> times;
    const QString letters = QStringLiteral("the cat sat on the mat ");
    for (int i = 0; i < keys; ++i) {
        const QString text(letters[i % letters.size()]);
        timer.restart();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(&editor, &press);
        editor.viewport()->repaint();
        QCoreApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%d rows read and laid out: %lld ms\n", rows, openMs);
    std::printf("typing in a cell: median %.2f ms, 90%% %.2f ms, longest %.2f ms (%d keys)\n", times[times.size() / 2],
                times[times.size() * 9 / 10], times.back(), keys);
    return 0;
}
