// The document window's life and its files: the save prompt, Open into the
// window, Save, Save As, Export, failed saves and the window's layout.
#include "../support/appfixture.h"
#include "../support/normalaccount.h"
#include "document/documentactions.h"
#include "services/filelocations.h"

#include <QPrinterInfo>
#include <QScrollBar>
#include <cmath>
#include <QTextBlock>
#include <QToolBar>
#include <QSignalSpy>

// Drives document windows inside a started AppFixture to check titles taken from file paths, the
// tie rule of minOf and maxOf, and the save prompt on closing. It also covers opening a file into
// an open window, Save, Save As with its offered name, Export, saves into a folder that cannot be
// written, and how the editor and its scroll bar sit on the page. Dialogs are scripted:
// DialogScript is given a file to choose or an answer before the call that shows the dialog, and
// the test then reads back what was shown, such as title, filter, start folder and style. Layout
// checks resize the sub-window and wait with QTRY_ for it to settle.
class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    // The rows set the rule: the folder goes whichever slash divides it, and only the last dot
    // with what follows goes, unless it is the leading dot; a one-character path and an empty path
    // give an empty title.
    void titleFromPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("rtf") << "/home/ann/Story.rtf" << "Story";
        QTest::newRow("capitals") << "/home/ann/Report.RTF" << "Report";
        QTest::newRow("two dots") << "/home/ann/my.story.rtf" << "my.story";
        QTest::newRow("no extension") << "/home/ann/notes" << "notes";
        QTest::newRow("short extension") << "/home/ann/a.md" << "a";
        QTest::newRow("no folder") << "Story.rtf" << "Story";
        QTest::newRow("backslashes") << "C:\\Work\\Story.rtf" << "Story";
        QTest::newRow("one character") << "a" << "";
        QTest::newRow("leading dot") << "/home/ann/.story.rtf" << ".story";
        QTest::newRow("only a leading dot") << "/home/ann/.story" << ".story";
        QTest::newRow("empty") << "" << "";
    }
    void titleFromPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        // The leading :: calls the free function, not this slot of the same name.
        QCOMPARE(::titleFromPath(path), title);
    }

    // Equal values give the second argument: 0 and -0 are equal, but their
    // signs tell which one came back.
    void minOfMaxOfTiesGiveSecond_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::newRow("first smaller") << 3.0 << 5.0 << 3.0 << 5.0;
        QTest::newRow("first larger") << 5.0 << 3.0 << 3.0 << 5.0;
        // Here 0.0 and -0.0 tie, so minOf and maxOf must both return -0.0, the second argument.
        QTest::newRow("tie, second negative zero") << 0.0 << -0.0 << -0.0 << -0.0;
        QTest::newRow("tie, second positive zero") << -0.0 << 0.0 << 0.0 << 0.0;
    }
    void minOfMaxOfTiesGiveSecond()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, min);
        QFETCH(double, max);
        QCOMPARE(minOf(a, b), min);
        // Equality cannot tell 0 from -0, so the sign bit is compared too.
        QCOMPARE(std::signbit(minOf(a, b)), std::signbit(min));
        QCOMPARE(maxOf(a, b), max);
        QCOMPARE(std::signbit(maxOf(a, b)), std::signbit(max));
    }

    void closingAsksOnlyWhenModified()
    {
        AppFixture app;
        app.start();
        const QString story = app.write(QStringLiteral("Story.rtf"), "{\\rtf1\\ansi Once}");
        app.doc(0)->loadDocument(story);
        QCOMPARE(app.doc(0)->caption(), QStringLiteral("Story"));
        QCOMPARE(app.doc(0)->filePath(), story);

        app.documents().create(DocumentKind::RichText);
        QVERIFY(app.doc(1)->subWindow()->close()); // unchanged: asks nothing
        QCOMPARE(DialogScript::instance().shown().size(), 0);

        QTest::keyClicks(app.doc(0)->editor(), QStringLiteral("Hello"));
        // The Cancel answer is set before close; the prompt takes it, close returns false and the
        // window stays open.
        DialogScript::instance().answer(Msg::Cancel);
        QVERIFY(!app.doc(0)->subWindow()->close());
        const ShownDialog prompt = DialogScript::instance().shown().constLast();
        // The prompt names the document by its caption, not its path.
        QCOMPARE(prompt.text, QStringLiteral("'Story' has not been saved.\nDo you wish to save this document?"));
        QCOMPARE(prompt.style, 35);
        QCOMPARE(prompt.title, QStringLiteral("Penwhirl"));
        QVERIFY(app.doc(0));
    }

    void closingTheLastDocumentOnlyClosesTheWordBank()
    {
        AppFixture app;
        app.start();
        QSignalSpy allClosed(app.frame.get(), &MainFrame::allDocumentsClosed);
        app.documents().create(DocumentKind::RichText);
        app.doc(1)->subWindow()->close();
        // Closing one of two documents does not emit allDocumentsClosed; closing the last emits it
        // exactly once.
        QCOMPARE(allClosed.count(), 0);
        app.doc(0)->subWindow()->close();
        QCOMPARE(allClosed.count(), 1);
    }

    void textFileIntoUntitledStaysUntitled()
    {
        AppFixture app;
        app.start();
        const QString notes = app.write(QStringLiteral("notes.txt"), "Shopping list");
        DialogScript::instance().chooseFile(notes);
        // The text file's words come in, but the window keeps its untitled caption and gets no
        // file path.
        app.doc(0)->openIntoWindow();
        QCOMPARE(app.doc(0)->editor()->text(), QStringLiteral("Shopping list"));
        QCOMPARE(app.doc(0)->caption(), QStringLiteral("Untitled:1"));
        QVERIFY(app.doc(0)->filePath().isEmpty());

        // Save asks for a rich-text name, starting in the Save Document folder.
        DialogScript::instance().cancel();
        // Without a file path, Save goes to the Save As dialog, shown with the rich-text filter
        // and the folder stored for saving.
        app.doc(0)->saveDocument();
        const ShownDialog save = DialogScript::instance().shown().constLast();
        QCOMPARE(save.kind, ShownDialog::Save);
        QCOMPARE(save.title, QStringLiteral("Save As"));
        QCOMPARE(save.filter, QStringLiteral("Rich Text Documents (*.rtf)|*.rtf"));
        QCOMPARE(save.defaultExt, QStringLiteral("RTF"));
        QVERIFY(save.asksBeforeReplacing);
        QVERIFY(!save.existingFileOnly);
        QCOMPARE(save.flags, CommonDialog::SaveFileFlags);
        QCOMPARE(save.initDir, app.frame->services().settings().location(SaveDocumentRow));
        // The cancel ended it: one dialog, nothing changed.
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Save).size(), 1);
        QCOMPARE(app.doc(0)->caption(), QStringLiteral("Untitled:1"));
    }

    void textFileIntoTitledThenSaveAsksForAName()
    {
        AppFixture app;
        app.start();
        const QString story = app.write(QStringLiteral("Story.rtf"), "{\\rtf1\\ansi Old story}");
        const QString notes = app.write(QStringLiteral("notes.txt"), "New words");
        app.doc(0)->loadDocument(story);
        DialogScript::instance().chooseFile(notes);
        app.doc(0)->openIntoWindow();
        const ShownDialog open = DialogScript::instance().shown().constLast();
        QCOMPARE(open.initDir, story); // the document's own file
        QCOMPARE(app.doc(0)->caption(), QStringLiteral("Story"));
        // The caption stays but the file path is cleared, which is what makes the next Save ask
        // for a name.
        QVERIFY(app.doc(0)->filePath().isEmpty());

        // Save must not put the text file's words over Story.rtf: it asks for a name.
        DialogScript::instance().cancel();
        app.doc(0)->saveDocument();
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Save).size(), 1);
        QCOMPARE(AppFixture::read(story), QByteArray("{\\rtf1\\ansi Old story}"));
    }

    void saveWritesWithoutDialogAndClearsTheFlag()
    {
        AppFixture app;
        app.start();
        const QString story = app.write(QStringLiteral("Story.rtf"), "{\\rtf1\\ansi Once}");
        app.doc(0)->loadDocument(story);
        QTest::keyClicks(app.doc(0)->editor(), QStringLiteral("Upon "));
        QVERIFY(app.doc(0)->isModified());
        app.doc(0)->actions()->action(Command::Save)->trigger();
        QCOMPARE(DialogScript::instance().shown().size(), 0);
        QVERIFY(!app.doc(0)->isModified());
        // The typed words come before "Once", as the caret sits at the start after loading.
        QVERIFY(AppFixture::read(story).contains("Upon Once"));
    }

    void saveAsNamesTheDocument()
    {
        AppFixture app;
        app.start();
        QTest::keyClicks(app.doc(0)->editor(), QStringLiteral("My cat"));
        DialogScript::instance().chooseFile(app.path(QStringLiteral("Cat")));
        app.doc(0)->saveDocumentAs();
        const QString file = app.path(QStringLiteral("Cat.rtf")); // the default extension is added
        // The new path and caption both come from the chosen name, and writing the file clears the
        // modified flag.
        QCOMPARE(app.doc(0)->filePath(), file);
        QCOMPARE(app.doc(0)->caption(), QStringLiteral("Cat"));
        QVERIFY(!app.doc(0)->isModified());
        QVERIFY(AppFixture::read(file).contains("My cat"));
    }

    // Save As for a story never saved offers a name made of its first words.
    void saveAsOffersTheFirstWords_data()
    {
        QTest::addColumn<QString>("story");
        QTest::addColumn<QString>("offered");
        QTest::newRow("first line") << "My dragon story\nIt breathed fire." << "My dragon story.rtf";
        QTest::newRow("five words at most") << "Once upon a time there was a dragon" << "Once upon a time there.rtf";
        QTest::newRow("blank lines first") << "\n  \n  The end.  \nMore" << "The end.rtf";
        // Here the question mark, colon and angle brackets go, the slash becomes a space and the
        // last group leaves no word, giving "What A cat dog yes".
        QTest::newRow("no room for slashes and such") << "What? A cat/dog: <yes> *|\\" << "What A cat dog yes.rtf";
        QTest::newRow("not a hidden file") << "...and then" << "and then.rtf";
        QTest::newRow("no words") << "\n\t\n" << "";
        QTest::newRow("only punctuation") << "?!" << "";
    }
    void saveAsOffersTheFirstWords()
    {
        QFETCH(QString, story);
        QFETCH(QString, offered);
        AppFixture app;
        app.start();
        app.doc(0)->editor()->setPlainText(story);
        DialogScript::instance().cancel();
        app.doc(0)->saveDocumentAs();
        // value(0) yields an empty record if no Save dialog was shown, so that case fails the
        // compare instead of reading past the list.
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Save).value(0).fileName, offered);
    }

    void savedStoryKeepsItsName()
    {
        AppFixture app;
        app.start();
        const QString story = app.write(QStringLiteral("Story.rtf"), "{\\rtf1\\ansi Once upon a time}");
        app.doc(0)->loadDocument(story);
        DialogScript::instance().cancel();
        app.doc(0)->saveDocumentAs();
        const ShownDialog save = DialogScript::instance().shownOf(ShownDialog::Save).value(0);
        // A story that already has a file is offered no name made from its words.
        QCOMPARE(save.fileName, QString());
        QCOMPARE(save.initDir, story); // it starts at the story's own file
    }

    void exportLeavesTheDocumentAlone()
    {
        AppFixture app;
        app.start();
        const QString story = app.write(QStringLiteral("Story.rtf"), "{\\rtf1\\ansi Once}");
        app.doc(0)->loadDocument(story);
        // The inserted words go before "Once" at the caret and include non-ASCII letters, so the
        // check below covers the export's UTF-8 encoding.
        app.doc(0)->editor()->replaceSelection(QStringLiteral("Ünïcode "));
        DialogScript::instance().chooseFile(app.path(QStringLiteral("out")));
        app.doc(0)->actions()->action(Command::Export)->trigger();
        const ShownDialog exp = DialogScript::instance().shown().constLast();
        QCOMPARE(exp.title, QStringLiteral("Export Text"));
        QCOMPARE(exp.filter, QStringLiteral("Text Documents (*.txt)|*.txt"));
        QCOMPARE(exp.defaultExt, QStringLiteral("TXT"));
        QCOMPARE(exp.initDir, app.frame->services().settings().location(SaveDocumentRow));
        // The chosen name gets ".txt" added, and the plain text ends with a newline.
        QCOMPARE(AppFixture::read(app.path(QStringLiteral("out.txt"))), QStringLiteral("Ünïcode Once\n").toUtf8());
        QCOMPARE(app.doc(0)->caption(), QStringLiteral("Story"));
        QCOMPARE(app.doc(0)->filePath(), story);
        // Export is not a save: the caption, the path and the modified flag are all as before.
        QVERIFY(app.doc(0)->isModified());
    }

    void failedSaveKeepsOldFileAndState()
    {
        RUN_AS_NORMAL_ACCOUNT(); // root writes anywhere
        AppFixture app;
        app.start();
        const QString folder = app.path(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString story = folder + QStringLiteral("/Story.rtf");
        {
            QFile f(story);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\\rtf1\\ansi Old}");
        }
        app.doc(0)->loadDocument(story);
        QTest::keyClicks(app.doc(0)->editor(), QStringLiteral("New "));
        // Once the folder cannot be written, the save cannot put a new file there; the bytes read
        // next are what must survive.
        QVERIFY(makeUnwritable(folder));
        const QByteArray before = AppFixture::read(story);

        app.doc(0)->saveDocument();
        QCOMPARE(AppFixture::read(story), before);
        // After the failed save the document stays modified with its old path, and the last dialog
        // is a message saying it could not be saved.
        QVERIFY(app.doc(0)->isModified());
        QCOMPARE(app.doc(0)->filePath(), story);
        const ShownDialog told = DialogScript::instance().shown().constLast();
        QCOMPARE(told.style, 48);
        QVERIFY(told.text.startsWith(QStringLiteral("'Story' could not be saved")));

        // Save As into the same folder fails too and keeps the old name.
        DialogScript::instance().chooseFile(folder + QStringLiteral("/Other.rtf"));
        // The failure keeps the old path and caption rather than taking the new name.
        app.doc(0)->saveDocumentAs();
        QCOMPARE(app.doc(0)->filePath(), story);
        QCOMPARE(app.doc(0)->caption(), QStringLiteral("Story"));

        // Closing: Yes tries to save, fails, and the window stays with its text.
        DialogScript::instance().answer(Msg::Yes);
        // Yes makes the close try to save; the save fails, so close returns false and the typed
        // words remain.
        QVERIFY(!app.doc(0)->subWindow()->close());
        QVERIFY(app.doc(0)->editor()->text().startsWith(QStringLiteral("New ")));
        makeWritable(folder);
    }

    // The page is the default printer's paper (A4 without a printer), and
    // the text keeps to its lines however wide the window.
    void editorKeepsToThePage()
    {
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        // Without a default printer the width is 210 mm; otherwise it is the width of the
        // printer's default paper.
        const double paperMm = printer.isNull() ? 210.0 : printer.defaultPageSize().size(QPageSize::Millimeter).width();
        // The width is kept in 1440ths of an inch: 210 / 25.4 × 1440 = 11905.51, which rounds to
        // 11906.
        QCOMPARE(doc->page().pageWidth, qRound(paperMm / 25.4 * 1440));
        // There is a printer context exactly when there is a default printer.
        QCOMPARE(bool(app.frame->services().printerDC()), !printer.isNull());

        // Wider than the page: the text is as wide as a printed line (with
        // room for the caret), and no wider in a wider window.
        const int sheet = qRound(doc->page().pageWidth / 1440.0 * doc->editor()->logicalDpiX());
        const int line = qRound(doc->page().lineWidth / 1440.0 * doc->editor()->logicalDpiX());
        // The window starts maximised by default, so it is made normal before it can be resized.
        doc->subWindow()->showNormal();
        doc->subWindow()->resize(sheet + 200, 700);
        // QTRY_ waits for the layout to follow the resize before the width is read.
        QTRY_VERIFY(doc->editor()->width() >= line);
        const int width = doc->editor()->width();
        QVERIFY2(width < sheet, qPrintable(QStringLiteral("%1 px on a %2 px sheet").arg(width).arg(sheet)));
        doc->subWindow()->resize(sheet + 600, 700);
        QTRY_COMPARE(doc->subWindow()->width(), sheet + 600);
        QCOMPARE(doc->editor()->width(), width);

        // A tiny window keeps some text in sight.
        doc->subWindow()->resize(60, 60);
        // In a 60 by 60 window the editor drops below a line's width but keeps a non-zero size.
        QTRY_VERIFY(doc->editor()->width() < line);
        QVERIFY(doc->editor()->width() > 0);
        QVERIFY(doc->editor()->height() > 0);
    }

    // A story longer than the window scrolls by a bar at the window's edge,
    // beside the sheet, not on the paper over the text's margin; the bar
    // and the text move together, and a short story shows none.
    void scrollBarStandsBesideThePage()
    {
        AppFixture app;
        QVERIFY(app.startActive());
        DocumentWindow *doc = app.doc(0);
        const int sheet = qRound(doc->page().pageWidth / 1440.0 * doc->editor()->logicalDpiX());
        doc->subWindow()->showNormal();
        doc->subWindow()->resize(sheet + 100, 500);
        QTRY_COMPARE(doc->subWindow()->width(), sheet + 100);
        auto *bar = doc->findChild<QScrollBar *>(QStringLiteral("vsbStory"));
        QVERIFY(bar);
        QVERIFY(bar->isHidden());
        // Sixty typed lines are more than a 500 px high window shows, so the bar appears.
        for (int line = 0; line < 60; ++line) {
            QTest::keyClicks(doc->editor(), QStringLiteral("Once upon a time"));
            QTest::keyClick(doc->editor(), Qt::Key_Return);
        }
        QTRY_VERIFY(bar->isVisible());
        // The editor's own bar stays hidden, so only the one beside the page shows.
        QVERIFY(!doc->editor()->verticalScrollBar()->isVisible());
        auto *page = doc->findChild<QWidget *>(QStringLiteral("picPage"));
        // The bar's left edge, mapped onto the page widget, lies at or past the sheet's width in
        // pixels, outside the paper.
        QVERIFY(bar->mapTo(page, QPoint()).x() >= sheet);
        // Typing at the end scrolled the text and the bar alike.
        QVERIFY(bar->value() > 0);
        QCOMPARE(bar->value(), doc->editor()->verticalScrollBar()->value());
        // Moving the bar to 0 scrolls the editor to the top at once, and Ctrl+End brings the bar
        // back to its maximum.
        bar->setValue(0);
        QCOMPARE(doc->editor()->verticalScrollBar()->value(), 0);
        QTest::keyClick(doc->editor(), Qt::Key_End, Qt::ControlModifier);
        QTRY_COMPARE(bar->value(), bar->maximum());
    }

    // A click on the paper around the text puts the caret at the nearest
    // place in the text, and the keyboard there.
    void clicksInTheMarginsReachTheText_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("left margin") << "left";
        QTest::newRow("right margin") << "right";
        QTest::newRow("top margin") << "top";
    }
    void clicksInTheMarginsReachTheText()
    {
        QFETCH(QString, where);
        AppFixture app;
        QVERIFY(app.startActive());
        DocumentWindow *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        // Three lines; the second starts at 11, after "First line" and its break.
        ed->replaceSelection(QStringLiteral("First line\nSecond line here\nThird"));
        ed->setSelectionStart(0);
        // Focus goes to the toolbar first, so the focus check below proves the click hands it back
        // to the editor.
        doc->toolbar()->setFocus();
        auto *page = doc->findChild<QWidget *>(QStringLiteral("picPage"));
        QVERIFY(page);
        const QTextBlock second = ed->document()->findBlockByNumber(1);
        // cursorRect is in the viewport's coordinates, so it and the text's top-left corner are
        // mapped onto the page widget where the click lands.
        const QRect line = ed->cursorRect(QTextCursor(second)); // in the viewport
        const QPoint lineOnPage = ed->viewport()->mapTo(page, line.center());
        const QPoint textLeft = ed->viewport()->mapTo(page, QPoint(0, 0));
        QPoint click;
        int expected = 0;
        if (where == QLatin1String("left")) {
            // Halfway between the page's left edge and the text, at the second line's height; the
            // caret should go to that line's start, 11.
            click = QPoint(textLeft.x() / 2, lineOnPage.y());
            expected = second.position();
        } else if (where == QLatin1String("right")) {
            // pageWidth / 15 is the page width in pixels at 96 per inch, as 1440 / 15 = 96; the
            // click goes 10 px right of the editor but at least 4 px inside that edge.
            const int pageRight = qRound(doc->page().pageWidth / 15.0);
            click = QPoint(qMin(pageRight - 4, ed->mapTo(page, QPoint(ed->width(), 0)).x() + 10), lineOnPage.y());
            // A block's length counts its end break, so the last place on the line is position +
            // length - 1: 11 + 17 - 1 = 27 for "Second line here".
            expected = second.position() + second.length() - 1;
        } else {
            // Above the first line, over the "r" of "First".
            QTextCursor r(ed->document());
            r.setPosition(2);
            click = QPoint(ed->viewport()->mapTo(page, ed->cursorRect(r).center()).x(), textLeft.y() / 2);
            expected = 2;
        }
        QVERIFY2(!ed->geometry().contains(click), "the click must be on the paper, not in the editor");
        QTest::mouseClick(page, Qt::LeftButton, {}, click);
        QTRY_COMPARE(QApplication::focusWidget(), ed);
        // The top click may land on either side of "r", so one place either way is allowed; the
        // side clicks must be exact.
        QVERIFY2(qAbs(ed->selectionStart() - expected) <= (where == QLatin1String("top") ? 1 : 0),
                 qPrintable(QString::number(ed->selectionStart())));
        // The click only places the caret; nothing is selected.
        QCOMPARE(ed->selectionLength(), 0);
    }
};

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
