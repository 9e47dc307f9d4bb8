// Printing page by page from the editor's own layout: line breaks as on
// screen, the right number of pages, the print dialog, printer failures, and
// a real print queue when one is installed.
#include "pagetest.h"

#include "document/documentactions.h"
#include "document/menus.h"
#include "document/pagesetup.h"
#include "document/printing.h"
#include "platform/commondialog/commondialog.h"

#include <QAction>
#include <QFileSystemWatcher>
#include <QFontInfo>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextImageFormat>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

namespace {

// Page geometry of a window set up against a printer, twips.
struct Geometry
{
    // defaultQueue overwrites only the four margins, so bodyPx there uses this default height,
    // which that test checks against the window's pageHeight.
    int left = 850, right = 850, top = 850, bottom = 850, width = 11906, height = 16838, line = 10206;
    // Height of the printable body in screen pixels: the page height in twips less both vertical
    // margins, divided by 15 because an inch is 1440 twips and 96 pixels. With the defaults,
    // (16838 − 850 − 850) / 15 = 1009.2 pixels.
    double bodyPx() const { return (height - top - bottom) / 15.0; }
};

// An editor laid out for an A4 printer with narrow edges, as a window would be.
Geometry setUp(RichTextBox &editor, const QString &scratch)
{
    // setupWysiwyg fills page with the editor's page geometry, taken from this scratch PDF
    // printer's paper and margins.
    const auto printer = PageTest::pdfPrinter(scratch, QMarginsF(3.5, 3.5, 3.5, 3.5));
    PageGeometry page;
    PageSetup::setupWysiwyg(editor, printer.get(), page);
    return Geometry{page.leftMargin, page.rightMargin, page.topMargin, page.bottomMargin,
                    page.pageWidth, page.pageHeight, page.lineWidth};
}

// Prints through a fresh PDF printer that writes to file, using the margins in g. Returns what
// printRich returns, which the tests compare with the expected page count.
int print(RichTextBox &editor, const Geometry &g, const QString &file)
{
    const auto printer = PageTest::pdfPrinter(file);
    return Printing::printRich(editor, *printer, g.left, g.top, g.right, g.bottom);
}

// Short paragraphs that each fill one line, enough of them for `pages` full
// pages and `extra` lines more.
QStringList linesFor(RichTextBox &editor, const Geometry &g, int pages, int extra)
{
    PageTest::setParagraphs(editor, {QStringLiteral("Line")}, QStringLiteral("Liberation Sans"), 12);
    // Asking for the document size forces a layout, so the first block has laid-out lines to
    // measure.
    editor.document()->documentLayout()->documentSize();
    const double lineHeight = editor.document()->begin().layout()->lineAt(0).height();
    // perPage rounds down. If a line were 18.4 pixels, 1009.2 / 18.4 = 54.8 gives 54 lines a page,
    // and pages = 1, extra = 1 then asks for 55 lines, one more than a page.
    const int perPage = int(g.bodyPx() / lineHeight);
    QStringList lines;
    // Zero pages and zero extra lines give an empty list, which callers treat as an empty
    // document.
    for (int i = 0; i < pages * perPage + extra; ++i)
        lines << QStringLiteral("Line %1").arg(i + 1);
    return lines;
}

// Four paragraphs long enough to wrap several times. The last one puts long words near line ends,
// where screen and printer breaks can differ.
const QStringList Story = {
    QStringLiteral("Once upon a time a small green dragon lived at the very top of a tall hill, where the wind "
                   "blew all day long and the grass was soft enough to sleep on. Every morning she flew down "
                   "to the village to buy bread, apples and a big jar of honey for her tea."),
    QStringLiteral("The children of the village liked her very much. They painted pictures of her wings, wrote "
                   "stories about her adventures and sang songs while she danced on the bridge over the river."),
    QStringLiteral("One rainy Tuesday the baker forgot to open his shop. The dragon waited and waited, and then "
                   "she knocked so gently on the door that nobody heard her at all, not even the cat."),
    QStringLiteral("Extraordinarily long words like unbelievably, hippopotamuses and marshmallows sometimes "
                   "arrive right at the end of a line, which is exactly where a printer and a screen disagree."),
};

QAction *printItem(DocumentWindow &doc) { return doc.actions()->action(Command::Print); }

// Where the cups-pdf backend puts the files of this user's jobs.
QString cupsPdfFolder()
{
    // When the cups-pdf settings can't be read, the ${HOME}/PDF default stays.
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    QString out = QStringLiteral("${HOME}/PDF");
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QByteArray &raw : conf.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            // Each line starting with "Out " overrides the one before, so the last one wins.
            // Commented-out lines don't start with "Out " and are skipped.
            if (line.startsWith(QLatin1String("Out ")))
                out = line.mid(4).trimmed();
        }
    }
    const passwd *user = getpwuid(geteuid());
    // Without a passwd entry the placeholders can't be filled in, and the empty result fails
    // defaultQueue's check.
    if (!user)
        return QString();
    // Both placeholders become the effective user's name and home folder, so ${HOME}/PDF becomes
    // that home folder followed by /PDF.
    out.replace(QLatin1String("${USER}"), QString::fromLocal8Bit(user->pw_name));
    out.replace(QLatin1String("${HOME}"), QString::fromLocal8Bit(user->pw_dir));
    return out;
}

QString findPrinted(const QString &folder, const QString &token)
{
    // Only the folder's .pdf files are searched, and the first one whose name contains token is
    // returned. An empty result means the job has not appeared yet.
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    for (const QString &name : names)
        if (name.contains(token))
            return QDir(folder).filePath(name);
    return QString();
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private:
    // Every output file of these tests lives in this folder, which is removed with the test
    // object.
    QTemporaryDir m_dir;
    QString file(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void cleanup()
    {
        // Putting back the default printer factory and dialog script keeps one test's printers and
        // scripted answers from reaching the next test.
        Printing::setPrinterFactory({});
        DialogScript::instance().reset();
    }

    // The words that end each line on screen end each printed line.
    void lineBreaksAsOnScreen_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        // The fonts scripts/install-deps.sh installs.
        QTest::newRow("Liberation Serif 14") << QStringLiteral("Liberation Serif") << 14.0;
        QTest::newRow("Liberation Sans 11") << QStringLiteral("Liberation Sans") << 11.0;
        QTest::newRow("Liberation Mono 20") << QStringLiteral("Liberation Mono") << 20.0;
    }
    void lineBreaksAsOnScreen()
    {
        QFETCH(QString, family);
        QFETCH(double, points);
        // The named font must itself be installed. If another family were matched, the line breaks
        // would be compared with the wrong metrics.
        QCOMPARE(QFontInfo(QFont(family)).family(), family); // the font itself, not a stand-in
        if (!PageTest::haveTool(QStringLiteral("pdftotext")))
            QSKIP("pdftotext (poppler-utils) is not installed");
        RichTextBox editor;
        const Geometry g = setUp(editor, file(QStringLiteral("scratch.pdf")));
        PageTest::setParagraphs(editor, Story, family, points);
        // The data tag names the output file, so each font row writes its own file.
        const QString out = file(QStringLiteral("story-%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(print(editor, g, out) >= 1);

        const QStringList screen = PageTest::editorLines(editor);
        // Four paragraphs must give at least eight screen lines, so the comparison covers wrapped
        // lines and not only paragraph ends.
        QVERIFY2(screen.size() >= 2 * Story.size(), "the paragraphs should wrap");
        // The printed text, read line by line, must break at the same words and in the same order
        // as editorLines reports for the screen.
        QCOMPARE(PageTest::pdfLines(out), screen);
    }

    void pageCount_data()
    {
        QTest::addColumn<int>("fullPages");
        QTest::addColumn<int>("extraLines");
        QTest::addColumn<int>("expected");
        // An empty document still prints one blank page. Lines that exactly fill a page must not
        // spill onto a blank second page.
        QTest::newRow("empty document: one empty page") << 0 << 0 << 1;
        QTest::newRow("one line") << 0 << 1 << 1;
        QTest::newRow("exactly one page") << 1 << 0 << 1;
        QTest::newRow("one line more than a page") << 1 << 1 << 2;
        QTest::newRow("three pages and a bit") << 3 << 5 << 4;
    }
    void pageCount()
    {
        QFETCH(int, fullPages);
        QFETCH(int, extraLines);
        QFETCH(int, expected);
        RichTextBox editor;
        const Geometry g = setUp(editor, file(QStringLiteral("scratch.pdf")));
        const QStringList lines = linesFor(editor, g, fullPages, extraLines);
        PageTest::setParagraphs(editor, lines, QStringLiteral("Liberation Sans"), 12);
        // linesFor left its one measuring paragraph in the editor, and clearing makes the empty
        // row really empty.
        if (lines.isEmpty())
            editor.clear();
        // Each row's file name encodes its counts. For example, 3 pages and 5 lines write
        // pages-3005.pdf.
        const QString out = file(QStringLiteral("pages-%1.pdf").arg(fullPages * 1000 + extraLines));
        // printRich's own count is checked first, so it is tested even when the PDF tools below
        // are missing.
        QCOMPARE(print(editor, g, out), expected);
        if (!PageTest::haveTool(QStringLiteral("pdfinfo")))
            QSKIP("pdfinfo (poppler-utils) is not installed");
        const PageTest::PdfInfo info = PageTest::pdfInfo(out);
        QCOMPARE(info.pages, expected);
        QVERIFY2(info.pageSize.contains(QLatin1String("A4")), qPrintable(info.pageSize));
        // The empty row is skipped here, since an empty page has no lines to compare.
        if (!lines.isEmpty()) {
            // Every line printed once, none cut in two.
            QCOMPARE(PageTest::pdfLines(out), lines);
        }
    }

    // A picture taller than the page gets a page of its own and printing goes on.
    void lineTallerThanPage()
    {
        RichTextBox editor;
        const Geometry g = setUp(editor, file(QStringLiteral("scratch.pdf")));
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        editor.document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("tall")), picture);
        QTextCursor cursor(editor.document());
        cursor.insertText(QStringLiteral("Before"));
        cursor.insertBlock();
        QTextImageFormat image;
        image.setName(QStringLiteral("tall"));
        image.setWidth(200);
        // The picture is half again as tall as the printable body, so no page can hold it with
        // text: Before is on page 1, the picture on page 2 and After on page 3.
        image.setHeight(g.bodyPx() * 1.5);
        cursor.insertImage(image);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("After"));
        QCOMPARE(print(editor, g, file(QStringLiteral("tall.pdf"))), 3);
    }

    void printCommand_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK prints") << true;
        QTest::newRow("cancel prints nothing") << false;
    }
    void printCommand()
    {
        QFETCH(bool, accept);
        PageTest::Frame frame;
        DocumentWindow *doc = frame.newDocument(PageTest::pdfPrinter(frame.path(QStringLiteral("info.pdf"))));
        QVERIFY(doc);
        QVERIFY(printItem(*doc)->isEnabled());
        const QString out = frame.path(QStringLiteral("printed.pdf"));
        // The command asks this factory for its printer, so the job goes to printed.pdf and not to
        // the window's info.pdf printer.
        Printing::setPrinterFactory([out] { return PageTest::pdfPrinter(out); });
        doc->editor()->replaceSelection(QStringLiteral("Hello, printer."));
        // A title left behind by a file dialog is not the print dialog's.
        frame.frame().commonDialog().dialogTitle = QStringLiteral("Save As");
        DialogScript &script = DialogScript::instance();
        script.reset();
        if (accept)
            script.acceptPrint(2);
        else
            script.cancel();

        // Triggering the menu action runs the whole command: the dialog first, then printing only
        // if the script accepts.
        doc->actions()->action(Command::Print)->trigger();

        const QList<ShownDialog> shown = script.shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, ShownDialog::Print);
        // The child prints the whole story: no choice of the selection or of pages.
        QVERIFY(shown[0].flags & CommonDialog::PD_NOSELECTION);
        QVERIFY(shown[0].flags & CommonDialog::PD_NOPAGENUMS);
        // An empty title shows that the command set no title and did not reuse the leftover Save
        // As.
        QCOMPARE(shown[0].title, QString());
        // The file exists only when OK was scripted.
        QCOMPARE(QFileInfo::exists(out), accept);
        if (accept && PageTest::haveTool(QStringLiteral("pdftotext")))
            QCOMPARE(PageTest::pdfLines(out), QStringList{QStringLiteral("Hello, printer.")});
    }

    // A printer that fails ends the command quietly; the program goes on.
    void printerFailure()
    {
        PageTest::Frame frame;
        DocumentWindow *doc = frame.newDocument(PageTest::pdfPrinter(frame.path(QStringLiteral("info.pdf"))));
        QVERIFY(doc);
        // This folder doesn't exist, so the PDF printer can't write its file.
        const QString out = frame.path(QStringLiteral("no such folder/printed.pdf"));
        Printing::setPrinterFactory([out] { return PageTest::pdfPrinter(out); });
        doc->editor()->replaceSelection(QStringLiteral("Hello"));
        DialogScript::instance().reset();
        DialogScript::instance().acceptPrint();
        doc->actions()->action(Command::Print)->trigger();
        QVERIFY(!QFileInfo::exists(out));
        // No message box appears, and the document text stays as it was.
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Message).size(), 0);
        QCOMPARE(doc->editor()->text(), QStringLiteral("Hello"));

        // No printer at all: the command does nothing.
        Printing::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
        DialogScript::instance().reset();
        doc->actions()->action(Command::Print)->trigger();
        // Without a printer, not even the print dialog comes up.
        QVERIFY(DialogScript::instance().shown().isEmpty());
    }

    // Through the real default queue (cups-pdf), when one is installed.
    void defaultQueue_data()
    {
        QTest::addColumn<int>("fullPages");
        QTest::addColumn<int>("extraLines");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << 0 << 0 << 1;
        QTest::newRow("one page") << 0 << 10 << 1;
        QTest::newRow("longer") << 2 << 10 << 3;
    }
    void defaultQueue()
    {
        QFETCH(int, fullPages);
        QFETCH(int, extraLines);
        QFETCH(int, expected);
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            QSKIP("no default printer (tests/page/start-cups.sh sets one up)");
        // Only a cups-pdf queue is used, so the test never prints on paper.
        if (!info.makeAndModel().contains(QLatin1String("CUPS-PDF"), Qt::CaseInsensitive))
            QSKIP("the default printer is not a cups-pdf queue: nothing is sent to real paper");
        if (!PageTest::haveTool(QStringLiteral("pdfinfo")))
            QSKIP("pdfinfo (poppler-utils) is not installed");
        const QString folder = cupsPdfFolder();
        QVERIFY(!folder.isEmpty());
        // The output folder is created so the watcher below has a folder to watch.
        QDir().mkpath(folder);

        PageTest::Frame frame;
        // The frame must have opened a printer device context from the default queue.
        QVERIFY(frame.frame().services().printerDC());
        DocumentWindow *doc = frame.frame().documents().find(0);
        QVERIFY(doc);
        QVERIFY(printItem(*doc)->isEnabled());
        QCOMPARE(doc->page().pageWidth, 11906);
        QCOMPARE(doc->page().pageHeight, 16838);

        Geometry g;
        // Only the margins are copied. height keeps its default, which equals the pageHeight
        // checked above, so bodyPx matches the window's page.
        g.left = doc->page().leftMargin, g.right = doc->page().rightMargin, g.top = doc->page().topMargin, g.bottom = doc->page().bottomMargin;
        const QStringList lines = linesFor(*doc->editor(), g, fullPages, extraLines);
        PageTest::setParagraphs(*doc->editor(), lines, QStringLiteral("Liberation Sans"), 12);
        if (lines.isEmpty())
            doc->editor()->clear();
        // The process id and the row code make the token unique, so files from earlier runs or
        // from other rows are never matched.
        const QString token = QStringLiteral("penwhirl-page-%1-%2").arg(getpid()).arg(fullPages * 1000 + extraLines);
        // The token becomes the caption. findPrinted then looks for it in the names of the files
        // the queue writes.
        doc->setCaption(token);

        // The watcher wakes the wait below as soon as something changes in the folder.
        QFileSystemWatcher watcher({folder});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
        DialogScript::instance().reset();
        DialogScript::instance().acceptPrint();
        doc->actions()->action(Command::Print)->trigger();

        PageTest::PdfInfo printed;
        QString path;
        QElapsedTimer waited;
        waited.start();
        // Polls for up to 60 seconds. Each round looks for the file and stops once it has pages;
        // otherwise it waits at most 500 ms for a change.
        while (waited.elapsed() < 60000) {
            path = findPrinted(folder, token);
            if (!path.isEmpty()) {
                printed = PageTest::pdfInfo(path);
                if (printed.pages > 0)
                    break;
                watcher.addPath(path); // written in place: wait for it to grow
            }
            changed.wait(500);
        }
        QVERIFY2(!path.isEmpty(), qPrintable(QStringLiteral("nothing printed into ") + folder));
        QCOMPARE(printed.pages, expected);
        QVERIFY2(printed.pageSize.contains(QLatin1String("A4")), qPrintable(printed.pageSize));
        // Removing the printed file keeps the user's output folder from filling with test jobs.
        QFile::remove(path);
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
