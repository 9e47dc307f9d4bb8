// The main frame: start-up, the eight document slots, opening files and the
// shell's open requests, and shut-down.
#include "../support/appfixture.h"
#include "document/documentactions.h"
#include "document/toolbar.h"
#include "options/passworddialog.h"
#include "options/showoptions.h"
#include "platform/shellopen/shellopen.h"
#include "services/filelocations.h"
#include "services/resstring.h"

#include <QDir>
#include <QFileInfo>
#include <QDialog>
#include <QMenuBar>
#include <QToolButton>
#include <QSignalSpy>

// Tests the main frame from start-up to shut-down, with each test building its own AppFixture and
// starting it before touching the frame or its eight document slots. Dialogs go through
// DialogScript: answers and chosen files are queued before the call that raises them, and every
// dialog raised is recorded in shown(), which each test checks afterwards. Each _data method fills
// named columns, and the test of the same name fetches them and runs once per row. Slots are
// reached by index through app.documents() and app.doc(i), and the tests check doc(i) as null for
// a vacant slot.
class TestFrame : public QObject
{
    Q_OBJECT

private:
    // Gives one entry per slot index up to slotCount, with an empty string for a vacant slot so
    // positions match indexes; for example, Untitled:1 in slot 0 with slot 1 vacant gives
    // {"Untitled:1", ""}.
    static QStringList captions(const AppFixture &app)
    {
        QStringList out;
        for (int i = 0; i < app.documents().slotCount(); ++i)
            out << (app.doc(i) ? app.doc(i)->caption() : QString());
        return out;
    }
    // Reads the bar's top-level action texts in order with mnemonic ampersands kept, so
    // comparisons must use "&File", not "File".
    static QStringList menuTitles(QMenuBar *bar)
    {
        QStringList out;
        for (QAction *a : bar->actions())
            out << a->text();
        return out;
    }

private slots:
    // Start-up fills only slot 0, with no file path and no changes; hadUnscripted at the end shows
    // that no dialog was raised without a scripted answer.
    void startupOpensOneBlankDocument()
    {
        AppFixture app;
        app.start();
        // A maximised document adds its caption, as multiple-document windows do.
        QCOMPARE(app.frame->windowTitle(), QStringLiteral("Penwhirl - [Untitled:1]"));
        QCOMPARE(captions(app), QStringList{QStringLiteral("Untitled:1")});
        QVERIFY(app.doc(0)->filePath().isEmpty());
        QVERIFY(!app.doc(0)->isModified());
        QCOMPARE(app.frame->services().toolbarImages().size(), 20);
        // The active document's menus stand in the frame's menu bar.
        QCOMPARE(menuTitles(app.frame->menuBar()),
                 (QStringList{"&File", "&Edit", "&Insert", "F&ormat", "&Tools", "&Window", "&Help"}));
        QVERIFY(!DialogScript::instance().hadUnscripted());
    }

    void frameMenuWhileNoDocument()
    {
        AppFixture app;
        app.start();
        QSignalSpy closedAll(app.frame.get(), &MainFrame::allDocumentsClosed);
        // Closing the only document leaves every slot vacant; QTRY_COMPARE polls the spy, so
        // allDocumentsClosed may arrive after trigger() returns without failing the test.
        app.doc(0)->actions()->action(Command::Close)->trigger(); // Close
        QTRY_COMPARE(closedAll.count(), 1);
        QCOMPARE(menuTitles(app.frame->menuBar()), (QStringList{"&File", "&Tools", "&Help"}));
        QVERIFY(app.documents().isVacant(0));
        QVERIFY(!app.doc(0));
        // The frame's own File menu, read while no document is open, has six entries with
        // separators counted, and the indexes below depend on that order.
        const QList<QAction *> file = app.frame->menuBar()->actions().first()->menu()->actions();
        QCOMPARE(file.size(), 6);
        QCOMPARE(file[0]->text(), QStringLiteral("&New"));
        QCOMPARE(file[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(file[1]->text(), QStringLiteral("&Open..."));
        QVERIFY(file[2]->isSeparator());
        QCOMPARE(file[3]->text(), QStringLiteral("E&xit"));
        QVERIFY(file[4]->isSeparator());
        QCOMPARE(file[5]->text(), QStringLiteral("&Recover Unsaved Work..."));

        // With every slot vacant, the next new document is numbered 1 again.
        app.frame->newDocument();
        QCOMPARE(captions(app), QStringList{QStringLiteral("Untitled:1")});
    }

    void eightDocumentsThenRefused()
    {
        AppFixture app;
        app.start();
        // Slot 0 is taken at start, so these seven creates return indexes 1 to 7 and fill all
        // eight slots.
        for (int i = 1; i < 8; ++i)
            QCOMPARE(app.documents().create(DocumentKind::RichText), i);
        QCOMPARE(captions(app).last(), QStringLiteral("Untitled:8"));

        // A ninth create returns -1, raises exactly one message and leaves slotCount at 8.
        QCOMPARE(app.documents().create(DocumentKind::RichText), -1);
        const QList<ShownDialog> shown = DialogScript::instance().shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("You cannot have more than eight documents open at once.\n"
                                               "You need to close an open document first."));
        QCOMPARE(shown[0].style, 48);
        QCOMPARE(shown[0].title, QStringLiteral("Penwhirl"));
        QCOMPARE(app.documents().slotCount(), 8);

        // Closing Untitled:3 frees its number for the next new document.
        app.doc(2)->subWindow()->close();
        QTRY_VERIFY(app.documents().isVacant(2));
        QCOMPARE(app.documents().create(DocumentKind::RichText), 2);
        QCOMPARE(app.doc(2)->caption(), QStringLiteral("Untitled:3"));
        QCOMPARE(app.documents().slotCount(), 8);
    }

    void openPicksKindByExtension_data()
    {
        // Columns: the file name written, the expected kind as an int where 0 means nothing opens,
        // and the caption of the document opened into slot 1.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("docType");
        QTest::addColumn<QString>("caption");
        // The capitalised .RTF still opens as rich text, captioned with the base name "Report",
        // while the .txt row opens as plain text and keeps the untitled caption of slot 1.
        QTest::newRow("rtf in capitals") << "Report.RTF" << int(DocumentKind::RichText) << "Report";
        QTest::newRow("plain text") << "notes.txt" << int(DocumentKind::PlainText) << "Untitled:2";
        QTest::newRow("picture") << "picture.bmp" << 0 << QString();
        // The whole extension decides: "ttxt" is not "txt".
        QTest::newRow("longer extension") << "notes.ttxt" << 0 << QString();
    }
    void openPicksKindByExtension()
    {
        QFETCH(QString, name);
        QFETCH(int, docType);
        QFETCH(QString, caption);
        AppFixture app;
        app.start();
        // Every file gets the same RTF bytes whatever its name, so only the extension decides the
        // kind; "Hello" is found in the text either way.
        const QString file = app.write(name, "{\\rtf1\\ansi Hello}");
        DialogScript::instance().chooseFile(file);
        app.frame->showOpenDialog();

        // The first record is the Open dialog itself, kept even though chooseFile answered it.
        const ShownDialog open = DialogScript::instance().shown().constFirst();
        QCOMPARE(open.kind, ShownDialog::Open);
        QCOMPARE(open.title, QStringLiteral("Open Document"));
        QCOMPARE(open.filter, QStringLiteral("All Text Files|*.txt;*.rtf|Rich Text Files|*.rtf|Text Files|*.txt"));
        QCOMPARE(open.filterIndex, 1);
        // The child can pick only a file that is there, from the same Open
        // dialog as the document window's own.
        QVERIFY(open.existingFileOnly);
        QCOMPARE(open.flags, CommonDialog::OpenFileFlags);
        QCOMPARE(open.initDir, app.frame->services().settings().location(OpenDocumentRow));

        // For an extension outside the filter nothing opens and no message is added, so shown
        // still holds only the Open dialog.
        if (docType == 0) {
            QCOMPARE(app.documents().slotCount(), 1);
            QCOMPARE(DialogScript::instance().shown().size(), 1); // nothing said either
            return;
        }
        QCOMPARE(app.documents().slotCount(), 2);
        QCOMPARE(int(app.documents().kind(1)), docType);
        QCOMPARE(app.doc(1)->caption(), caption);
        QVERIFY(app.doc(1)->editor()->text().contains(QStringLiteral("Hello")));
    }

    void cancelledOpenChangesNothing()
    {
        AppFixture app;
        app.start();
        // cancel() scripts the Open dialog to be dismissed, so the only record is the dialog and
        // slot 0 stays the only document.
        DialogScript::instance().cancel();
        app.frame->showOpenDialog();
        QCOMPARE(app.documents().slotCount(), 1);
        QCOMPARE(DialogScript::instance().shown().size(), 1);
    }

    void shellOpenRequest_data()
    {
        // The request is a template whose %1 becomes the test folder; opened lists captions after
        // the start-up document; refused means executeShellRequest returned false.
        QTest::addColumn<QString>("request");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<bool>("refused");
        QTest::newRow("open") << "[open(%1/Story.rtf)]" << QStringList{"Story"} << false;
        QTest::newRow("verb in capitals") << "[OPEN(%1/Story.rtf)]" << QStringList{"Story"} << false;
        QTest::newRow("quoted path") << "[open(\"%1/Story.rtf\")]" << QStringList{"Story"} << false;
        // A verb other than open is accepted but opens nothing, while text outside one bracketed
        // command is refused; "two commands" and "text after" still open a.rtf before refusing.
        QTest::newRow("other verb") << "[print(%1/a.rtf)]" << QStringList() << false;
        QTest::newRow("no brackets") << "open(%1/a.rtf)" << QStringList() << true;
        QTest::newRow("two commands") << "[open(%1/a.rtf)][open(%1/b.rtf)]" << QStringList{"a"} << true;
        QTest::newRow("unclosed bracket") << "[open(%1/a.rtf)" << QStringList() << true;
        QTest::newRow("empty") << "" << QStringList() << false;
        QTest::newRow("one character") << "x" << QStringList() << false;
        QTest::newRow("no parenthesis") << "[open]" << QStringList() << false;
        QTest::newRow("text after") << "[open(%1/a.rtf)] " << QStringList{"a"} << true;
    }
    void shellOpenRequest()
    {
        QFETCH(QString, request);
        QFETCH(QStringList, opened);
        QFETCH(bool, refused);
        AppFixture app;
        app.start();
        for (const char *name : {"Story.rtf", "a.rtf", "b.rtf"})
            app.write(QString::fromLatin1(name), "{\\rtf1 text}");
        bool cancel = false;
        // cancel holds the negation of executeShellRequest's result so it lines up with the
        // refused column.
        cancel = !app.frame->executeShellRequest(request.arg(app.dir.path()));
        QCOMPARE(cancel, refused);
        QStringList titles = captions(app);
        // Drops the start-up document's caption so only documents opened by the request remain.
        titles.removeFirst();
        QCOMPARE(titles, opened);
        // No row raises a dialog, not even the refused ones.
        QCOMPARE(DialogScript::instance().shown().size(), 0);
    }

    // Told after the request has been answered, naming the file.
    void shellOpenErrorsAreReported()
    {
        AppFixture app;
        app.start();
        const QString story = app.write(QStringLiteral("Story.rtf"), "{\\rtf1 text}");
        bool cancel = false;

        // A file that is not there: named, and no empty window is left behind.
        cancel = !app.frame->executeShellRequest(QStringLiteral("[open(%1/missing.rtf)]").arg(app.dir.path()));
        // The shell path defers its message: none is recorded when executeShellRequest returns,
        // and one appears only once polling lets events run.
        QCOMPARE(DialogScript::instance().shown().size(), 0); // not yet: the request is answered first
        QTRY_COMPARE(DialogScript::instance().shown().size(), 1);
        QCOMPARE(DialogScript::instance().shown()[0].text,
                 QStringLiteral("Penwhirl cannot find 'missing.rtf' in %1.\nIt may have been moved, renamed or deleted.")
                     .arg(app.dir.path()));
        QCOMPARE(DialogScript::instance().shown()[0].style, int(Msg::Exclamation));
        QVERIFY(!cancel);
        // The count settles back at 1, so the failed open leaves no document behind.
        QTRY_COMPARE(app.documents().count(), 1);

        // While a modal dialog is open no window can be shown.
        QDialog modal(app.frame.get());
        modal.setModal(true);
        modal.show();
        // The modal dialog must be active before the request is made, hence the wait on
        // activeModalWidget.
        QTRY_VERIFY(QApplication::activeModalWidget() == &modal);
        cancel = !app.frame->executeShellRequest(QStringLiteral("[open(%1)]").arg(story));
        QTRY_COMPARE(DialogScript::instance().shown().size(), 2);
        QCOMPARE(DialogScript::instance().shown()[1].text,
                 QStringLiteral("You must close any dialog boxes before opening another file.\n"
                                "'Story.rtf' was not opened. Close the dialog box, then open it again."));
        QCOMPARE(DialogScript::instance().shown()[1].style, 64);
        QVERIFY(!cancel);
        modal.hide();
        // The refused window did not use up a slot.
        QCOMPARE(app.documents().count(), 1);
        QCOMPARE(app.documents().create(DocumentKind::RichText), 1);
    }

    // A teacher reaches the options from any story's Tools menu too, through
    // the same password gate as the frame's own menu.
    void optionsFromAStory()
    {
        AppFixture app;
        app.start();
        // The Options item belongs to the document's own actions and sits in one of its menus,
        // enabled and visible.
        QAction *item = app.doc(0)->actions()->action(Command::Options);
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("&Options..."));
        QVERIFY(app.doc(0)->menus()->menuOf(Command::Options)->actions().contains(item));
        QVERIFY(item->isEnabled() && item->isVisible());
        // Triggering it shows the password gate parented to the frame rather than opening the
        // options dialog; rejecting the gate closes it with no options dialog opened.
        item->trigger();
        QTRY_VERIFY(openPasswordGate() && openPasswordGate()->isVisible());
        QCOMPARE(openPasswordGate()->parentWidget(), app.frame.get());
        QVERIFY(!openOptionsDialog());
        openPasswordGate()->reject();
        QTRY_VERIFY(!openPasswordGate());
    }

    void exitWithOneCancelKeepsEverything()
    {
        AppFixture app;
        app.start();
        // Slots 1 and 2 are created; typing into them marks both modified, while Untitled:1 stays
        // unmodified and raises no prompt.
        app.documents().create(DocumentKind::RichText);
        app.documents().create(DocumentKind::RichText);
        QTest::keyClicks(app.doc(1)->editor(), QStringLiteral("Once upon a time"));
        QTest::keyClicks(app.doc(2)->editor(), QStringLiteral("The end"));
        // Answers are consumed in order, one per modified document: No for Untitled:2, then Cancel
        // for Untitled:3, which stops the whole close, so close() returns false after two prompts.
        DialogScript::instance().answer(Msg::No);     // Untitled:2: don't save
        DialogScript::instance().answer(Msg::Cancel); // Untitled:3: stop
        QVERIFY(!app.frame->close());
        QCOMPARE(DialogScript::instance().shown().size(), 2);
        QCOMPARE(captions(app), (QStringList{"Untitled:1", "Untitled:2", "Untitled:3"}));
        // Untitled:2, already answered No, stays open and modified, because a cancelled exit
        // closes nothing.
        QVERIFY(app.doc(1)->isModified());
        QCOMPARE(app.doc(2)->editor()->text(), QStringLiteral("The end"));

        // The second close prompts again for both modified documents; two Nos let it finish, and
        // every slot is left vacant.
        DialogScript::instance().answer(Msg::No);
        DialogScript::instance().answer(Msg::No);
        QVERIFY(app.frame->close());
        QCOMPARE(app.documents().count(), 0);
        QVERIFY(!DialogScript::instance().hadUnscripted());
    }

    // A story that cannot be opened is named, with what is wrong, from the
    // frame's Open, the shell and a document's own Open alike; a story
    // already in the window stays.
    void openTellsWhyAStoryCannotBeOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        // message may hold %1, which the test fills with the story's folder in native form.
        QTest::addColumn<QString>("message"); // %1: the story's folder
        const QString notADocument = QStringLiteral("'%1' is not a document that Penwhirl can open.\n"
                                                    "Penwhirl opens stories saved as RTF or plain text files.");
        // Gone between choosing it and opening it.
        QTest::newRow("gone") << "Gone.rtf" << false
                              << "Penwhirl cannot find 'Gone.rtf' in %1.\nIt may have been moved, renamed or deleted.";
        // A program or archive renamed .rtf or .txt.
        QTest::newRow("a program named .rtf") << "game.rtf" << true << notADocument.arg(QStringLiteral("game.rtf"));
        QTest::newRow("a program named .txt") << "tool.txt" << true << notADocument.arg(QStringLiteral("tool.txt"));
    }
    void openTellsWhyAStoryCannotBeOpened()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QFETCH(QString, message);
        AppFixture app;
        app.start();
        QByteArray junk("\x7f" "ELF\x02\x01\x01");
        junk.append(QByteArray(64, '\0')).append("\x90\xff\xfe binary");
        // For "gone" only the path is built and no file is written; the other rows write binary
        // bytes under a text extension, so the extension alone would pass.
        const QString file = exists ? app.write(name, junk) : app.path(name);
        // Rows with %1 take the absolute folder with native separators; other rows compare as
        // written.
        const QString expected = message.contains(QLatin1String("%1"))
                                     ? message.arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()))
                                     : message;
        // told(n) reads the nth message-type dialog, and value() gives a default record when fewer
        // exist, so a missing message fails the comparison instead of reading past the list.
        const auto told = [](int n) { return DialogScript::instance().shownOf(ShownDialog::Message).value(n); };

        DialogScript::instance().chooseFile(file);
        DialogScript::instance().answer(Msg::OK);
        app.frame->showOpenDialog();
        // Through the frame's Open the message is recorded before showOpenDialog returns, unlike
        // the shell path below.
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Message).size(), 1);
        QCOMPARE(told(0).text, expected);
        QCOMPARE(told(0).style, int(Msg::Exclamation));
        QTRY_COMPARE(app.documents().count(), 1);

        DialogScript::instance().answer(Msg::OK);
        // The shell accepts the request and reports the failure later, hence the QTRY on the
        // second message.
        QVERIFY(app.frame->executeShellRequest(ShellOpen::openRequest(file)));
        QTRY_COMPARE(DialogScript::instance().shownOf(ShownDialog::Message).size(), 2);
        QCOMPARE(told(1).text, expected);
        QTRY_COMPARE(app.documents().count(), 1);

        QTest::keyClicks(app.doc(0)->editor(), QStringLiteral("My story"));
        // The typed text stays while the document is marked unmodified; the last check shows the
        // failed open left "My story" in place.
        app.doc(0)->editor()->setModified(false);
        DialogScript::instance().chooseFile(file);
        DialogScript::instance().answer(Msg::OK);
        app.doc(0)->openIntoWindow();
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Message).size(), 3);
        QCOMPARE(told(2).text, expected);
        QCOMPARE(app.doc(0)->editor()->text(), QStringLiteral("My story"));
        QVERIFY(!DialogScript::instance().hadUnscripted());
    }

    // A file that can't be read leaves no window behind, and the story that
    // was in front is in front again, whichever of the open ones it is.
    void failedOpenKeepsTheStoryInFront()
    {
        AppFixture app;
        app.start();
        // Two new documents make three, and the middle one, doc(1), is brought to the front before
        // the failing open.
        app.frame->newDocument();
        app.frame->newDocument();
        app.frame->mdiArea()->setActiveSubWindow(app.doc(1)->subWindow());
        const QString file = app.write(QStringLiteral("Game.rtf"), QByteArray("\x7f" "ELF\x02\x01\x01") + QByteArray(64, '\0'));
        DialogScript::instance().chooseFile(file);
        DialogScript::instance().answer(Msg::OK);
        app.frame->showOpenDialog();
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Message).size(), 1);
        // After the failed open there are still three subwindows and three documents, and doc(1),
        // not the last created, is active again.
        QTRY_COMPARE(app.frame->mdiArea()->subWindowList().size(), 3);
        QCOMPARE(app.documents().count(), 3);
        QCOMPARE(app.frame->activeDocument(), app.doc(1));
    }

    // Commands the frame carries out are enabled only where it listens; a
    // command not built is shown disabled, never a button that does nothing.
    void commandsWithoutHandlerAreDisabled()
    {
        AppFixture app;
        app.start();
        // These commands are enabled on the document attached to the frame; Paragraph is both
        // disabled and hidden there.
        const QList<Command> requests = {Command::New,       Command::Exit,     Command::Find, Command::SpellCheck,
                                         Command::WordCount, Command::WordBank, Command::About};
        for (Command command : requests)
            QVERIFY2(app.doc(0)->actions()->action(command)->isEnabled(),
                     qPrintable(app.doc(0)->actions()->action(command)->objectName()));
        QVERIFY(!app.doc(0)->actions()->action(Command::Paragraph)->isEnabled());
        QVERIFY(!app.doc(0)->actions()->action(Command::Paragraph)->isVisible());

        // The same window with nobody listening.
        DocumentWindow alone(app.frame->services(), 5);
        for (Command command : requests)
            QVERIFY2(!alone.actions()->action(command)->isEnabled(), qPrintable(alone.actions()->action(command)->objectName()));
        QVERIFY(alone.actions()->action(Command::Save)->isEnabled());
        // The toolbar button for WordBank follows its action and is disabled as well.
        QVERIFY(!alone.toolbarButtons()->widgetFor(alone.actions()->action(Command::WordBank))->isEnabled());
    }

    // The string table holds the texts the child meets, by their numbers;
    // a number it lacks reads "ERROR" (where each is shown is the other
    // tests' business).
    void stringTable_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        // Each row pairs a string number with its text; 9999 is not in the table and reads
        // "ERROR".
        QTest::newRow("430") << 430 << "About %1";
        QTest::newRow("431") << 431 << "Version: %1";
        QTest::newRow("432") << 432 << "An easy-to-use Word Processor";
        QTest::newRow("450") << 450 << "You must close any dialog boxes before opening another file";
        QTest::newRow("451") << 451 << "An unknown error occured: %1";
        QTest::newRow("452") << 452 << "All Text Files|*.txt;*.rtf|Rich Text Files|*.rtf|Text Files|*.txt";
        QTest::newRow("455") << 455 << "Picture Files";
        QTest::newRow("582") << 582 << "Export Text";
        QTest::newRow("583") << 583 << "Text Documents (*.txt)|*.txt";
        QTest::newRow("584") << 584 << "Rich Text Documents (*.rtf)|*.rtf";
        QTest::newRow("585") << 585 << "Word Banks (*.txt)|*.txt";
        QTest::newRow("1007") << 1007 << "Save As";
        QTest::newRow("1008") << 1008 << "Untitled:%1";
        QTest::newRow("a number not in the table") << 9999 << "ERROR";
    }
    void stringTable()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        // resString looks the text up by number alone, with %1 placeholders left unfilled.
        QCOMPARE(resString(id), text);
    }
};

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
