// Fitting the page to the printer, and the editor's line width that follows.
#include "pagetest.h"

#include "document/documentactions.h"
#include "document/menus.h"
#include "document/pagesetup.h"
#include "platform/richtext/format/documentcodec.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTextFrame>
#include <QToolBar>
#include <QtTest>

Q_DECLARE_METATYPE(PageSetup::PrinterMetrics)

using PageSetup::PrinterMetrics;

namespace {

// The page every window starts from: A4 with 850-twip margins.
struct Page
{
    int left = 850, right = 850, top = 850, bottom = 850, width = 11906, height = 16838, line = 10206;
    bool operator==(const Page &o) const
    {
        return left == o.left && right == o.right && top == o.top && bottom == o.bottom && width == o.width
            && height == o.height && line == o.line;
    }
};

char *toString(const Page &p)
{
    return QTest::toString(QStringLiteral("L%1 R%2 T%3 B%4 W%5 H%6 line %7")
                               .arg(p.left).arg(p.right).arg(p.top).arg(p.bottom)
                               .arg(p.width).arg(p.height).arg(p.line));
}

// A sheet at `dpi` whose printable area starts (x, y) pixels in and is w x h pixels.
PrinterMetrics sheet(double widthTwips, double heightTwips, double dpi, qint64 x, qint64 y, qint64 w, qint64 h)
{
    PrinterMetrics m;
    m.pageWidth = widthTwips;
    m.pageHeight = heightTwips;
    m.dpiX = m.dpiY = dpi;
    m.offsetX = x;
    m.offsetY = y;
    m.printableWidth = w;
    m.printableHeight = h;
    return m;
}

// A4 as a device 1440 dpi would report it: one pixel per twip.
PrinterMetrics a4Twips(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    return sheet(11905.5, 16837.8, 1440, left, top, 11906 - left - right, 16838 - top - bottom);
}

// Width available to a paragraph's lines, in twips.
double lineWidthOf(RichTextBox &editor)
{
    editor.document()->documentLayout()->documentSize();
    const QTextLine line = editor.document()->begin().layout()->lineAt(0);
    return line.width() * 15.0;
}

QAction *printItem(DocumentWindow &doc) { return doc.actions()->action(Command::Print); }

} // namespace

Q_DECLARE_METATYPE(Page)

class TestPageSetup : public QObject
{
    Q_OBJECT

private slots:
    void fitPage_data()
    {
        QTest::addColumn<PrinterMetrics>("printer");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<Page>("expected");

        const Page a4;
        QTest::newRow("narrow edges keep the 1.5 cm margins") << a4Twips(200, 200, 200, 200) << true << a4;
        // What the CUPS PDF queue reports at 1200 dpi: 10 pt edges.
        QTest::newRow("1200 dpi queue") << sheet(11905.5, 16837.8, 1200, 167, 167, 9583, 13699) << true << a4;

        Page wideLeft;
        wideLeft.left = 1000;
        wideLeft.line = 10206 - 150;
        QTest::newRow("wide left edge widens the margin") << a4Twips(1000, 0, 0, 0) << true << wideLeft;

        // The far edge is measured from the printable area, not from the margin.
        Page wideRight;
        wideRight.right = 1000;
        wideRight.line = 10206 - 150;
        QTest::newRow("wide right edge behind a narrow left one") << a4Twips(100, 0, 1000, 0) << true << wideRight;

        Page tall;
        tall.top = 900;
        tall.bottom = 1200;
        QTest::newRow("top and bottom edges") << a4Twips(0, 900, 0, 1200) << true << tall;

        // Half-twip offsets at 2880 dpi: 950.5 rounds down, 951.5 up.
        Page even;
        even.left = 950;
        even.top = 952;
        even.line = 10206 - 100;
        QTest::newRow("margins round half to even")
            << sheet(11906, 16838, 2880, 1901, 1903, 23812 - 1901, 33676 - 1903) << true << even;

        Page letter;
        letter.width = 12240;
        letter.height = 15840;
        letter.line = 12240 - 1700;
        QTest::newRow("letter paper") << sheet(12240, 15840, 600, 0, 0, 5100, 6600) << true << letter;

        // Absurd devices leave the A4 page as it was.
        QTest::newRow("pixels x 1440 beyond 32 bits")
            << sheet(11906, 16838, 1200, 3000000, 0, 9000, 13000) << false << a4;
        QTest::newRow("pixels x 1440 beyond 64 bits")
            << sheet(11906, 16838, 1200, std::numeric_limits<qint64>::max() / 2, 0, 9000, 13000) << false << a4;
        QTest::newRow("edges leave no line") << a4Twips(6000, 0, 6000, 0) << false << a4;
        QTest::newRow("edges leave no body") << a4Twips(0, 9000, 0, 9000) << false << a4;
        QTest::newRow("no resolution") << sheet(11906, 16838, 0, 0, 0, 0, 0) << false << a4;
        QTest::newRow("no sheet") << sheet(0, 0, 600, 0, 0, 0, 0) << false << a4;
        QTest::newRow("sheet beyond 32 bits") << sheet(1e12, 16838, 600, 0, 0, 100, 100) << false << a4;
    }
    void fitPage()
    {
        QFETCH(PrinterMetrics, printer);
        QFETCH(bool, fits);
        QFETCH(Page, expected);
        PageGeometry fitted;
        QCOMPARE(PageSetup::fitPage(printer, fitted), fits);
        const Page page{fitted.leftMargin, fitted.rightMargin, fitted.topMargin, fitted.bottomMargin,
                        fitted.pageWidth, fitted.pageHeight, fitted.lineWidth};
        QCOMPARE(page, expected);
        QCOMPARE(page.line, page.width - page.left - page.right);
    }

    void noPrinter()
    {
        PageTest::Frame frame;
        DocumentWindow *doc = frame.newDocument(nullptr);
        QVERIFY(doc);
        const Page page{doc->page().leftMargin, doc->page().rightMargin, doc->page().topMargin, doc->page().bottomMargin,
                        doc->page().pageWidth, doc->page().pageHeight, doc->page().lineWidth};
        QCOMPARE(page, Page());
        QVERIFY(!printItem(*doc)->isEnabled());
        for (QAction *action : doc->toolbar()->actions())
            if (action->objectName() == QLatin1String("print"))
                QVERIFY(!action->isEnabled());
        QCOMPARE(doc->editor()->RightMargin(), 10206);
        QVERIFY(!doc->editor()->document()->useDesignMetrics());
        // A new story has no indent the child did not set: its first
        // paragraph, and those typed after it, run the whole line, and the
        // saved story carries no indent either.
        RichTextBox &editor = *doc->editor();
        QVERIFY2(qAbs(lineWidthOf(editor) - 10206) < 0.5, qPrintable(QString::number(lineWidthOf(editor))));
        QTest::keyClicks(&editor, QStringLiteral("One"));
        QTest::keyClick(&editor, Qt::Key_Return);
        QTest::keyClicks(&editor, QStringLiteral("Two"));
        editor.selectAll();
        QCOMPARE(editor.selectionIndent(), std::optional<int>(0));
        QCOMPARE(editor.selectionHangingIndent(), std::optional<int>(0));
        QCOMPARE(editor.selectionRightIndent(), std::optional<int>(0));
        const QByteArray saved = DocumentCodec::encode(*editor.document(), DocumentCodec::Format::Rtf);
        QVERIFY2(!QRegularExpression(QStringLiteral("\\\\(ri|li|fi)-?[1-9]")).match(QString::fromLatin1(saved)).hasMatch(),
                 saved.constData());
    }

    // A printer whose paper cannot take the margins is no printer to lay out for.
    void unusablePrinter()
    {
        PageTest::Frame frame;
        auto label = PageTest::pdfPrinter(frame.path(QStringLiteral("unused.pdf")));
        label->setPageSize(QPageSize(QSizeF(20, 20), QPageSize::Millimeter));
        DocumentWindow *doc = frame.newDocument(std::move(label));
        QVERIFY(doc);
        const Page page{doc->page().leftMargin, doc->page().rightMargin, doc->page().topMargin, doc->page().bottomMargin,
                        doc->page().pageWidth, doc->page().pageHeight, doc->page().lineWidth};
        QCOMPARE(page, Page());
        QVERIFY(!printItem(*doc)->isEnabled());
        QCOMPARE(doc->editor()->RightMargin(), 10206);
    }

    void printer_data()
    {
        QTest::addColumn<QMarginsF>("edgesMm");
        QTest::addColumn<int>("leftMargin");
        QTest::addColumn<int>("lineWidth");
        QTest::addRow("10 pt edges") << QMarginsF(3.5, 3.5, 3.5, 3.5) << 850 << 10206;
        // 30 mm is 1417 pixels at 1200 dpi: 1700.4 twips.
        QTest::addRow("30 mm left edge") << QMarginsF(30, 0, 0, 0) << 1700 << 10206 - 850;
    }
    void printer()
    {
        QFETCH(QMarginsF, edgesMm);
        QFETCH(int, leftMargin);
        QFETCH(int, lineWidth);
        PageTest::Frame frame;
        DocumentWindow *doc = frame.newDocument(PageTest::pdfPrinter(frame.path("unused.pdf"), edgesMm));
        QVERIFY(doc);
        QCOMPARE(doc->page().pageWidth, 11906);
        QCOMPARE(doc->page().pageHeight, 16838);
        QCOMPARE(doc->page().leftMargin, leftMargin);
        QCOMPARE(doc->page().rightMargin, 850);
        QCOMPARE(doc->page().lineWidth, lineWidth);
        QVERIFY(printItem(*doc)->isEnabled());
        QVERIFY(doc->editor()->document()->useDesignMetrics());
        QCOMPARE(doc->editor()->RightMargin(), lineWidth);

        // Lines are exactly LineWidth long, to the fraction of a pixel, and stay so
        // when a file replaces the text.
        RichTextBox &editor = *doc->editor();
        const double expected = lineWidth;
        QVERIFY2(qAbs(lineWidthOf(editor) - expected) < 0.5,
                 qPrintable(QString::number(lineWidthOf(editor))));
        QFile text(frame.path("notes.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("A few words.\n");
        text.close();
        doc->loadDocument(text.fileName());
        QVERIFY2(qAbs(lineWidthOf(editor) - lineWidth) < 0.5, qPrintable(QString::number(lineWidthOf(editor))));
        QVERIFY(!editor.canUndo());
        QVERIFY(!editor.isModified());

        // On screen: a scroll bar coming with a long text, and resizing the
        // window, make QTextEdit lay out again; the width stays.
        frame.frame().show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame.frame()));
        editor.selectAll();
        editor.replaceSelection(QStringLiteral("The dragon flew over the hill and far away.\n").repeated(200));
        QTest::keyClicks(&editor, QStringLiteral("More words typed at the end"));
        doc->subWindow()->resize(doc->subWindow()->width() - 100, doc->subWindow()->height() - 50);
        QCoreApplication::processEvents();
        QVERIFY2(qAbs(lineWidthOf(editor) - lineWidth) < 0.5, qPrintable(QString::number(lineWidthOf(editor))));
        QCOMPARE(editor.document()->pageSize().width(), lineWidth / 15.0);
    }
};

QTEST_MAIN(TestPageSetup)
#include "tst_pagesetup.moc"
