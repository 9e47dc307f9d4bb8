// Laying out and printing (to a PDF file) a document of about 100 A4 pages,
// and typing into it. Run: bench_page [pages]
#include "document/pagesetup.h"
#include "document/printing.h"
#include "platform/richtext/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

#include <cmath>
#include <cstdio>

namespace {

const char *const Words[] = {"the", "dragon", "flew", "over", "a", "tall", "green", "hill", "and", "sang",
                             "happily", "to", "children", "who", "were", "painting", "pictures", "of", "her",
                             "wings", "near", "river", "bridge", "extraordinary"};

// Builds one paragraph of 60 words, with a full stop after every twelfth word and a space after
// the others, so it ends on a full stop. Word i is Words[(seed*7 + i*13) % 24]: for seed 1, word 0
// is index 7 ("hill") and word 1 is index 20 ("near").
QString paragraph(int seed)
{
    QString text;
    for (int i = 0; i < 60; ++i) {
        text += QLatin1String(Words[(seed * 7 + i * 13) % int(std::size(Words))]);
        text += QLatin1Char(i % 12 == 11 ? '.' : ' ');
    }
    return text;
}

// A4 PDF printer at high resolution with 3.5 mm margins, used once for the page geometry and once
// for the printed file.
std::unique_ptr<QPrinter> pdfPrinter(const QString &file)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(3.5, 3.5, 3.5, 3.5), QPageLayout::Millimeter);
    return printer;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A missing or non-numeric argument gives 100 or 1 respectively, since atoi returns 0 and the
    // floor is 1.
    const int pages = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    QTemporaryDir dir;

    RichTextBox editor;
    editor.resize(760, 600);
    PageGeometry page;
    const auto info = pdfPrinter(dir.filePath(QStringLiteral("info.pdf")));
    PageSetup::setupWysiwyg(editor, info.get(), page);
    // The margins are kept for printRich, which takes them separately from the editor.
    const int left = page.leftMargin, right = page.rightMargin, top = page.topMargin, bottom = page.bottomMargin;
    editor.setFontName(QStringLiteral("Arial"));
    editor.setFontSize(12);
    editor.show();

    // As many paragraphs as fill the pages, measured on one of them.
    QTextCursor cursor(editor.document());
    // One sample paragraph is laid out first to measure its height.
    cursor.insertText(paragraph(0));
    const double paragraphHeight = editor.document()->documentLayout()->documentSize().height();
    const double bodyHeight = (page.pageHeight - top - bottom) / 15.0;
    // Rounded up so the pages are filled: 100 pages, a body of 60 px and a paragraph of 130 px
    // give ceil(46.15) = 47 paragraphs.
    const int paragraphs = int(std::ceil(pages * bodyHeight / paragraphHeight));
    // The sample is removed so the timed fill starts from an empty document.
    editor.clear();

    QElapsedTimer timer;
    timer.start();
    cursor = QTextCursor(editor.document());
    // One edit block makes the whole fill a single undo step.
    cursor.beginEditBlock();
    for (int i = 0; i < paragraphs; ++i) {
        // A block is inserted only between paragraphs, so there is no empty first block.
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(paragraph(i));
    }
    cursor.endEditBlock();
    const qint64 fillMs = timer.restart();
    // Asking for the size after the fill makes this call carry the layout time.
    const QSizeF size = editor.document()->documentLayout()->documentSize();
    const qint64 layoutMs = timer.restart();

    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    const auto printer = pdfPrinter(out);
    const int printed = Printing::printRich(editor, *printer, left, top, right, bottom);
    const qint64 printMs = timer.restart();

    // Typing in the middle of the document: each key is one edit and relayout.
    QTextCursor middle(editor.document()->findBlockByNumber(editor.document()->blockCount() / 2));
    editor.setTextCursor(middle);
    const int keys = 200;
    timer.restart();
    for (int i = 0; i < keys; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&editor, &press);
        // Events are run after each key so its relayout is counted before the next key.
        QCoreApplication::processEvents();
    }
    const double perKeyMs = timer.elapsed() / double(keys);

    std::printf("paragraphs %d, document height %.0f px, %d pages printed, PDF %lld bytes\n", paragraphs,
                size.height(), printed, QFileInfo(out).size());
    std::printf("fill %lld ms, layout %lld ms, print %lld ms, layout+print %lld ms\n", fillMs, layoutMs, printMs,
                layoutMs + printMs);
    std::printf("typing: %.2f ms per key\n", perKeyMs);
    // The exit status is 1 when printing produced no pages.
    return printed > 0 ? 0 : 1;
}
