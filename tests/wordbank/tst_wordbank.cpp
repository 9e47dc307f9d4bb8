// The word bank window with real files: loading, inserting into the active
// document, adding and deleting, New/Open/Save/Save As, its life over the
// frame, unsaved changes, and files that are not word banks.
#include "aids/wordbank/wordbankwindow.h"
#include "aids/wordbank/wordbankformat.h"
#include "aids/wordbank/wordbankplacement.h"
#include "platform/commondialog/commondialog.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/registry/registry.h"
#include "platform/richtext/richtextbox.h"
#include "services/filelocations.h"
#include "services/settings.h"
#include "../support/normalaccount.h"
#include "../support/sandbox.h"

#include <QAction>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

// Each test runs against a fresh temporary folder, a shown frame holding one RichTextBox, and a
// new word bank window, all built in init. cleanup tears them down and fails if the dialog script
// saw a dialog it had no answer for, or was left holding answers.
class TestWordBank : public QObject
{
    Q_OBJECT

private:
    // Recreated in every init, so each test's files start from the same default list.
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<QWidget> m_frame;
    // Owned by m_frame. The bank reaches it through the callback given in makeBank.
    RichTextBox *m_editor = nullptr;
    // The dialog and settings objects outlive single tests. init sets every location and font the
    // tests rely on again each time.
    CommonDialog m_dialog;
    Settings m_settings;
    std::unique_ptr<WordBankWindow> m_bank;

    // The shared script that answers the bank's message, input and file dialogs in the order they
    // were queued.
    DialogScript &script() { return DialogScript::instance(); }
    QString path(const QString &name) const { return m_tmp->filePath(name); }
    // Returns the written file's full path, or an empty string if writing failed, so callers can
    // QVERIFY the result.
    QString write(const QString &name, const QByteArray &content) const
    {
        return writeFile(path(name), content) ? path(name) : QString();
    }
    static QByteArray read(const QString &file) { return readFile(file); }
    // The word list is found by its object name.
    QListWidget *list() const { return m_bank->findChild<QListWidget *>(QStringLiteral("lstWords")); }
    QAction *action(WordBankCommand command) const { return m_bank->action(command); }
    void makeBank()
    {
        // The editor is passed as a callback, so the bank reads m_editor each time it inserts, not
        // once when it is built.
        m_bank = std::make_unique<WordBankWindow>(m_frame.get(), m_dialog, m_settings, [this] { return m_editor; });
    }
    // The file choice is queued before Open is triggered, so the Open dialog finds its answer
    // waiting.
    void open(const QString &file)
    {
        script().chooseFile(file);
        action(WordBankCommand::Open)->trigger();
    }
    // Adds through the menu; answer: the button for a message that follows.
    void addWord(const QString &word, std::optional<int> answer = std::nullopt)
    {
        // The word answers the input box. The optional answer is queued for a message that may
        // follow, such as the duplicate notice.
        script().input(word);
        if (answer)
            script().answer(*answer);
        action(WordBankCommand::AddWord)->trigger();
    }

private slots:
    void initTestCase()
    {
        // Fixes the default locale once for every test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    void init()
    {
        // Clears answers and records left by the previous test and routes dialogs through the
        // script.
        script().reset();
        script().enable();
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tmp->isValid());
        // defaultListLoadsSortedInTheDefaultFont checks this font and size on the list.
        m_settings.setDefaultFont(QStringLiteral("Liberation Serif"));
        m_settings.setDefaultFontSize(QStringLiteral("16"));
        QDir(m_tmp->path()).mkpath(QStringLiteral("Word Banks"));
        // The default list holds "Zebra" then "ant", and loads sorted as ant, Zebra, a
        // case-insensitive order that many tests below expect.
        write(QStringLiteral("Word Banks/Default.txt"), "Zebra\r\nant\r\n");
        // Open starts in "Word Banks", the default list is Default.txt, and Save As starts in
        // "Saved". "Saved" is not created here; newThenSaveGoesToSaveAs makes it.
        m_settings.setLocation(OpenWordBankRow, path("Word Banks"));
        m_settings.setLocation(DefaultWordBankRow, path("Word Banks/Default.txt"));
        m_settings.setLocation(SaveWordBankRow, path("Saved"));
        m_frame = std::make_unique<QWidget>();
        m_editor = new RichTextBox(m_frame.get());
        (new QVBoxLayout(m_frame.get()))->addWidget(m_editor);
        m_frame->resize(600, 400);
        m_frame->show();
        makeBank();
    }

    void cleanup()
    {
        // The bank is destroyed first because its parent is m_frame. Resetting the frame first
        // would delete the bank out from under its unique_ptr.
        m_bank.reset();
        m_frame.reset();
        // Every dialog must have been answered, and every queued answer used.
        QVERIFY2(!script().hadUnscripted(), "a dialog came up that the test did not answer");
        QCOMPARE(script().pendingAnswers(), 0);
    }

    void defaultListLoadsSortedInTheDefaultFont()
    {
        // The file holds a blank line, a repeated "pear" and "Zebra,ant" on one line. It loads as
        // five entries: blank lines are dropped, file duplicates are kept, the comma splits an
        // entry, and the sort ignores case.
        write(QStringLiteral("Word Banks/Default.txt"), "pear\r\napple\r\npear\r\n\r\nZebra,ant\r\n");
        m_bank->showWordBank();
        QVERIFY(m_bank->isVisible());
        // The bank is a tool window whose parent is the frame.
        QVERIFY(m_bank->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(m_bank->parentWidget(), m_frame.get());
        QCOMPARE(m_bank->windowTitle(), QStringLiteral("Word Bank - Default"));
        QCOMPARE(m_bank->words(), (QStringList{"ant", "apple", "pear", "pear", "Zebra"}));
        QCOMPARE(m_bank->currentFile(), path("Word Banks/Default.txt"));
        QCOMPARE(list()->font().family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(list()->font().pointSize(), 16);
        QVERIFY(!m_bank->isModified());
    }

    // A missing default file is not an error: no message is shown, the title has no file name, and
    // every action that needs a list or a selection is disabled.
    void missingDefaultStartsEmptyWithoutAWord()
    {
        QFile::remove(path("Word Banks/Default.txt"));
        m_bank->showWordBank();
        QCOMPARE(m_bank->windowTitle(), QStringLiteral("Word Bank"));
        QVERIFY(m_bank->words().isEmpty());
        QVERIFY(m_bank->currentFile().isEmpty());
        QVERIFY(script().shown().isEmpty());
        QVERIFY(!action(WordBankCommand::Save)->isEnabled());
        QVERIFY(!action(WordBankCommand::SaveAs)->isEnabled());
        QVERIFY(!action(WordBankCommand::DeleteWord)->isEnabled());
    }

    // The entry lands with its spaces: one in front where it would run on
    // from the word or sentence before, and one after it.
    void insertsEntryAndSpaceAtTheCaret_data()
    {
        // Each row gives the key press or double-click used, the story text, how many characters
        // are selected from the caret at 3, and the expected text.
        QTest::addColumn<bool>("withEnter");
        QTest::addColumn<QString>("story");
        QTest::addColumn<int>("selectionLength"); // from the caret at 3
        QTest::addColumn<QString>("expected");
        // At the caret: "an " + "elephant" + " " gives "an elephant ". Over a selection, "cow" is
        // replaced. After "ok." or "big", a space is put in front as well.
        QTest::newRow("double-click at caret") << false << "an " << 0 << "an elephant ";
        QTest::newRow("Enter at caret") << true << "an " << 0 << "an elephant ";
        QTest::newRow("double-click over selection") << false << "an cow" << 3 << "an elephant ";
        QTest::newRow("Enter over selection") << true << "an cow" << 3 << "an elephant ";
        QTest::newRow("after a full stop") << false << "ok." << 0 << "ok. elephant ";
        QTest::newRow("after a word") << true << "big" << 0 << "big elephant ";
    }
    void insertsEntryAndSpaceAtTheCaret()
    {
        QFETCH(bool, withEnter);
        QFETCH(QString, story);
        QFETCH(int, selectionLength);
        QFETCH(QString, expected);
        write(QStringLiteral("Word Banks/Default.txt"), "ant\r\nelephant\r\n");
        m_editor->setPlainText(story);
        m_editor->setSelectionStart(3);
        m_editor->setSelectionLength(selectionLength);
        m_bank->showWordBank();
        // Waits until the window is really shown, so the clicks below land on its list.
        QVERIFY(QTest::qWaitForWindowExposed(m_bank.get()));
        QSignalSpy inserted(m_bank.get(), &WordBankWindow::wordInserted);
        // Row 1 is "elephant", because the list is sorted as ant, elephant.
        list()->setCurrentRow(1);
        if (withEnter) {
            list()->setFocus();
            QTest::keyClick(list(), Qt::Key_Return);
        } else {
            const QRect rect = list()->visualItemRect(list()->item(1));
            // A double-click is a click and then a double-click event.
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
        }
        // The caret ends after the trailing space, at the end of the expected text.
        QCOMPARE(m_editor->text(), expected);
        QCOMPARE(m_editor->selectionStart(), expected.size());
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().first().toString(), QStringLiteral("elephant"));
        // Focus goes back to the editor, which may happen only once events are processed, hence
        // QTRY.
        QTRY_VERIFY(m_editor->hasFocus());
        // One step undoes the insertion.
        m_editor->undo();
        QCOMPARE(m_editor->text(), story);
    }

    void typeAheadSelectsByFirstLetters()
    {
        // Typing "ti" quickly chooses "tiger" rather than the first "t" word, "tea".
        write(QStringLiteral("Word Banks/Default.txt"), "tea\r\ntiger\r\ntoast\r\nant\r\n");
        m_bank->showWordBank();
        list()->setFocus();
        QTest::keyClicks(list(), QStringLiteral("ti"));
        QCOMPARE(list()->currentItem()->text(), QStringLiteral("tiger"));
    }

    void addWordKeepsOrderAndRefusesDuplicates()
    {
        m_bank->showWordBank();
        QSignalSpy changed(m_bank.get(), &WordBankWindow::wordsChanged);
        // "tiger" lands between ant and Zebra. It becomes the current and selected row, marks the
        // list modified, and emits wordsChanged once.
        addWord(QStringLiteral("tiger"));
        QCOMPARE(m_bank->words(), (QStringList{"ant", "tiger", "Zebra"}));
        QCOMPARE(list()->currentRow(), 1);
        QVERIFY(list()->currentItem()->isSelected());
        QVERIFY(m_bank->isModified());
        QCOMPARE(changed.count(), 1);
        const ShownDialog box = script().shownOf(ShownDialog::Input).constFirst();
        QCOMPARE(box.text, QStringLiteral("Enter the word(s) you wish to add to the word bank"));
        QCOMPARE(box.title, QStringLiteral("Word Bank - Default"));
        QCOMPARE(box.fileName, QString());
        // The input box opens 33 pixels below the top-left of the bank's frame.
        QCOMPARE(box.topLeft, std::optional<QPoint>(m_bank->frameGeometry().topLeft() + QPoint(0, 33)));

        // "ZEBRA" is refused as a duplicate of "Zebra", so the comparison ignores case. The queued
        // OK closes the information message.
        addWord(QStringLiteral("ZEBRA"), Msg::OK);
        QCOMPARE(m_bank->words(), (QStringList{"ant", "tiger", "Zebra"}));
        const ShownDialog refused = script().shownOf(ShownDialog::Message).constLast();
        QCOMPARE(refused.text, QStringLiteral("That word(s) is already in the list."));
        QCOMPARE(refused.style, int(Msg::Information));
        QCOMPARE(refused.title, QStringLiteral("Penwhirl"));

        // Cancelling the input box adds nothing. Submitting an empty word adds nothing and shows
        // no message, or cleanup would find an unanswered dialog.
        script().cancel();
        action(WordBankCommand::AddWord)->trigger();
        addWord(QString());
        QCOMPARE(m_bank->words().size(), 3);
    }

    void addWordToAnEmptyList()
    {
        action(WordBankCommand::New)->trigger();
        // A word of spaces alone is accepted as typed, not trimmed.
        addWord(QStringLiteral("  "));
        QCOMPARE(m_bank->words(), QStringList{"  "});
        QCOMPARE(list()->currentRow(), 0);
    }

    void deleteAsksFirst()
    {
        m_bank->showWordBank();
        // Delete is disabled until a row is current.
        QVERIFY(!action(WordBankCommand::DeleteWord)->isEnabled());
        list()->setCurrentRow(0);
        QVERIFY(action(WordBankCommand::DeleteWord)->isEnabled());
        // Answering No keeps the word, and the question uses Yes/No buttons with a question icon.
        script().answer(Msg::No);
        action(WordBankCommand::DeleteWord)->trigger();
        QCOMPARE(m_bank->words(), (QStringList{"ant", "Zebra"}));
        const ShownDialog question = script().shown().constLast();
        QCOMPARE(question.text, QStringLiteral("Are you sure you want to delete this word?"));
        QCOMPARE(question.title, QStringLiteral("Word Bank"));
        QCOMPARE(question.style, int(Msg::YesNo | Msg::Question));

        script().answer(Msg::Yes);
        action(WordBankCommand::DeleteWord)->trigger();
        // After a Yes, nothing is selected, so Delete is disabled again.
        QCOMPARE(m_bank->words(), QStringList{"Zebra"});
        QVERIFY(list()->selectedItems().isEmpty());
        QVERIFY(!action(WordBankCommand::DeleteWord)->isEnabled());
        QVERIFY(m_bank->isModified());
    }

    void newThenSaveGoesToSaveAs()
    {
        QDir(m_tmp->path()).mkpath(QStringLiteral("Saved"));
        m_bank->showWordBank();
        // New empties the list and clears the file, yet the title still reads "Default".
        action(WordBankCommand::New)->trigger();
        QVERIFY(m_bank->words().isEmpty());
        QVERIFY(m_bank->currentFile().isEmpty());
        QCOMPARE(m_bank->windowTitle(), QStringLiteral("Word Bank - Default"));
        addWord(QStringLiteral("tiger"));
        // Entries holding a comma or a quote are written in quotes, with inner quotes doubled: say
        // "hi" becomes "say ""hi""".
        addWord(QStringLiteral("fish, chips"));
        addWord(QStringLiteral("say \"hi\""));
        QVERIFY(action(WordBankCommand::Save)->isEnabled());

        // With no file yet, Save goes through Save As. The chosen name has no extension, and
        // ".txt" is added, giving Animals.txt.
        script().chooseFile(path("Saved/Animals"));
        action(WordBankCommand::Save)->trigger();
        const ShownDialog save = script().shownOf(ShownDialog::Save).constFirst();
        QCOMPARE(save.title, QStringLiteral("Save As"));
        QCOMPARE(save.filter, QStringLiteral("Word Banks (*.txt)|*.txt"));
        QCOMPARE(save.filterIndex, 1);
        QCOMPARE(save.defaultExt, QStringLiteral("TXT"));
        QCOMPARE(save.initDir, path("Saved"));
        QCOMPARE(save.fileName, QString());
        // Save flags add NOREADONLYRETURN. The Open flags below add FILEMUSTEXIST instead.
        QCOMPARE(save.flags, qint64(CommonDialog::OFN_HIDEREADONLY | CommonDialog::OFN_OVERWRITEPROMPT
                                    | CommonDialog::OFN_PATHMUSTEXIST | CommonDialog::OFN_NOREADONLYRETURN
                                    | CommonDialog::OFN_EXPLORER | CommonDialog::OFN_LONGNAMES));
        QCOMPARE(m_bank->windowTitle(), QStringLiteral("Word Bank - Animals"));
        QCOMPARE(m_bank->currentFile(), path("Saved/Animals.txt"));
        QVERIFY(!m_bank->isModified());
        QCOMPARE(read(path("Saved/Animals.txt")), QByteArray("\"fish, chips\"\r\n\"say \"\"hi\"\"\"\r\ntiger\r\n"));

        // Reopened, the entries are the same three.
        action(WordBankCommand::New)->trigger();
        // Reading the file back undoes the quoting, giving the same three entries.
        open(path("Saved/Animals.txt"));
        QCOMPARE(m_bank->words(), (QStringList{"fish, chips", "say \"hi\"", "tiger"}));
        const ShownDialog openBox = script().shownOf(ShownDialog::Open).constFirst();
        QCOMPARE(openBox.title, QStringLiteral("Open Word Bank"));
        QCOMPARE(openBox.initDir, path("Word Banks"));
        QCOMPARE(openBox.flags, qint64(CommonDialog::OFN_HIDEREADONLY | CommonDialog::OFN_OVERWRITEPROMPT
                                       | CommonDialog::OFN_PATHMUSTEXIST | CommonDialog::OFN_FILEMUSTEXIST
                                       | CommonDialog::OFN_EXPLORER | CommonDialog::OFN_LONGNAMES));
        script().cancel();
        action(WordBankCommand::Open)->trigger();
        // With a list open, Open still starts in the "Open Word Bank" folder.
        QCOMPARE(script().shownOf(ShownDialog::Open).constLast().initDir, path("Word Banks"));
        QCOMPARE(m_bank->words().size(), 3);
    }

    // A school presets the folder in the default-user profile; a child's
    // first start copies it into the child's own settings, and Open starts
    // there even though the default list came from beside the program.
    void openStartsInTheProfilesFolder()
    {
        const QString shared = path("School/Word Banks");
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(QDir().mkpath(path("registry")));
        QVERIFY(!write(QStringLiteral("registry/default-user.ini"),
                       "[Software\\Barvosk Soft\\Penwhirl]\nOpen Word Bank=" + shared.toUtf8() + "\n")
                     .isEmpty());
        // The registry folder and HOME point into the temporary folder only while the user
        // settings are seeded and read. Both are restored at once, so later tests see the old
        // environment.
        const QByteArray oldRegistry = qgetenv(Registry::DirectoryVariable);
        const QByteArray oldHome = qgetenv("HOME");
        qputenv(Registry::DirectoryVariable, QFile::encodeName(path("registry")));
        qputenv("HOME", QFile::encodeName(m_tmp->path()));
        seedUserSettings();
        m_settings.read();
        qputenv(Registry::DirectoryVariable, oldRegistry);
        qputenv("HOME", oldHome);
        // The user's own settings now hold the folder taken from the default-user profile.
        QVERIFY(read(path("registry/user.ini")).contains("Open Word Bank=" + shared.toUtf8()));
        // After reading, the default list is pointed back at the temporary Default.txt.
        m_settings.setLocation(DefaultWordBankRow, path("Word Banks/Default.txt"));

        m_bank->showWordBank();
        QCOMPARE(m_bank->currentFile(), path("Word Banks/Default.txt"));
        script().cancel();
        action(WordBankCommand::Open)->trigger();
        QCOMPARE(script().shownOf(ShownDialog::Open).constLast().initDir, shared);
    }

    void failedSaveTellsAndKeepsTheList()
    {
        m_bank->showWordBank();
        addWord(QStringLiteral("tiger"));
        // A plain file named NotAFolder makes NotAFolder/Animals.txt impossible to create, so the
        // save fails.
        write(QStringLiteral("NotAFolder"), "x");
        const QString target = path("NotAFolder/Animals.txt");
        script().chooseFile(target);
        script().answer(Msg::OK);
        action(WordBankCommand::SaveAs)->trigger();
        const ShownDialog message = script().shownOf(ShownDialog::Message).constLast();
        // The message starts with the target path, and the rest of its text is not checked.
        QVERIFY2(message.text.startsWith(QStringLiteral("Penwhirl could not save the word bank \"%1\": ").arg(target)),
                 qPrintable(message.text));
        QCOMPARE(message.style, int(Msg::Exclamation));
        // On failure the list, modified flag, current file and title are all unchanged.
        QCOMPARE(m_bank->words(), (QStringList{"ant", "tiger", "Zebra"}));
        QVERIFY(m_bank->isModified());
        QCOMPARE(m_bank->currentFile(), path("Word Banks/Default.txt"));
        QCOMPARE(m_bank->windowTitle(), QStringLiteral("Word Bank - Default"));
        // And the file it came from is untouched.
        QCOMPARE(read(path("Word Banks/Default.txt")), QByteArray("Zebra\r\nant\r\n"));
    }

    void closingHidesAndKeepsUnsavedAdditions()
    {
        m_bank->showWordBank();
        addWord(QStringLiteral("tiger"));
        QPointer<WordBankWindow> bank = m_bank.get();
        // close() is refused and the window only hides. The QPointer shows it was not deleted.
        QVERIFY(!m_bank->close());
        QVERIFY(bank);
        QVERIFY(!m_bank->isVisible());
        write(QStringLiteral("Word Banks/Default.txt"), "other\r\n"); // not read again
        m_bank->showWordBank();
        QVERIFY(m_bank->isVisible());
        QCOMPARE(m_bank->words(), (QStringList{"ant", "tiger", "Zebra"}));
    }

    void unsavedChangesAreNeverDroppedSilently_data()
    {
        // Each row gives exit or last-document close, whether the list has a file, the answer to
        // the save question, whether Save As is given a file, the expected result of mayClose, and
        // whether "tiger" reaches the file.
        QTest::addColumn<bool>("exit");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("chooseFile"); // in the Save As dialog
        QTest::addColumn<bool>("mayUnload");
        QTest::addColumn<bool>("saved");
        QTest::newRow("closing: No discards") << false << true << int(Msg::No) << false << true << false;
        QTest::newRow("closing: Yes saves") << false << true << int(Msg::Yes) << false << true << true;
        QTest::newRow("exit: Cancel stops") << true << true << int(Msg::Cancel) << false << false << false;
        QTest::newRow("exit: Yes saves") << true << true << int(Msg::Yes) << false << true << true;
        // With no file, Yes leads to Save As. Choosing Tigers.txt saves and allows unloading,
        // while cancelling it refuses unloading and saves nothing.
        QTest::newRow("exit: Yes, no file, Save As") << true << false << int(Msg::Yes) << true << true << true;
        QTest::newRow("exit: Yes, Save As cancelled") << true << false << int(Msg::Yes) << false << false << false;
    }
    void unsavedChangesAreNeverDroppedSilently()
    {
        QFETCH(bool, exit);
        QFETCH(bool, hasFile);
        QFETCH(int, answer);
        QFETCH(bool, chooseFile);
        QFETCH(bool, mayUnload);
        QFETCH(bool, saved);
        m_bank->showWordBank();
        // Nothing changed: nothing asked.
        QVERIFY(m_bank->mayClose(WordBankWindow::UnloadMode::ProgramExit));
        QVERIFY(script().shown().isEmpty());
        if (!hasFile)
            action(WordBankCommand::New)->trigger();
        addWord(QStringLiteral("tiger"));
        script().answer(answer);
        if (answer == Msg::Yes && !hasFile) {
            if (chooseFile)
                script().chooseFile(path("Tigers.txt"));
            else
                script().cancel();
        }
        // Program exit offers Cancel and can refuse. Closing the last document offers only Yes and
        // No, and its rows always allow unloading.
        QCOMPARE(m_bank->mayClose(exit ? WordBankWindow::UnloadMode::ProgramExit
                                          : WordBankWindow::UnloadMode::LastDocumentClosed),
                 mayUnload);
        const ShownDialog question = script().shownOf(ShownDialog::Message).constFirst();
        QCOMPARE(question.text, hasFile ? QStringLiteral("The word bank \"Default\" has changed. Do you want to save the changes?")
                                        : QStringLiteral("The word bank has changed. Do you want to save the changes?"));
        QCOMPARE(question.style, int((exit ? Msg::YesNoCancel : Msg::YesNo) | Msg::Question));
        QCOMPARE(question.title, QStringLiteral("Word Bank"));
        // The saved flag is checked in the file itself: Default.txt, or Tigers.txt when the list
        // had no file.
        const QString file = hasFile ? path("Word Banks/Default.txt") : path("Tigers.txt");
        QCOMPARE(WordBankFormat::readFile(file).entries.contains(QStringLiteral("tiger")), saved);
        QCOMPARE(m_bank->isModified(), !saved);
    }

    void afterTheLastDocumentTheDefaultListIsBack()
    {
        m_bank->showWordBank();
        addWord(QStringLiteral("tiger"));
        script().answer(Msg::No);
        // Answering No discards the addition. A new bank then reloads Default.txt from disk: ant,
        // Zebra.
        QVERIFY(m_bank->mayClose(WordBankWindow::UnloadMode::LastDocumentClosed));
        m_bank.reset();
        makeBank();
        m_bank->showWordBank();
        QCOMPARE(m_bank->words(), (QStringList{"ant", "Zebra"}));
        QCOMPARE(m_bank->windowTitle(), QStringLiteral("Word Bank - Default"));
    }

    void openAsksBeforeReplacingChanges()
    {
        write(QStringLiteral("Colours.txt"), "red\r\n");
        m_bank->showWordBank();
        addWord(QStringLiteral("tiger"));
        script().chooseFile(path("Colours.txt"));
        // Cancel at the save question leaves the changed list in place. No discards it and opens
        // the chosen file, unmodified.
        script().answer(Msg::Cancel);
        action(WordBankCommand::Open)->trigger();
        QCOMPARE(m_bank->words(), (QStringList{"ant", "tiger", "Zebra"}));
        script().chooseFile(path("Colours.txt"));
        script().answer(Msg::No);
        action(WordBankCommand::Open)->trigger();
        QCOMPARE(m_bank->words(), QStringList{"red"});
        QCOMPARE(m_bank->windowTitle(), QStringLiteral("Word Bank - Colours"));
        QVERIFY(!m_bank->isModified());
    }

    // A list opened after a long one, scrolled to its end, starts at its
    // top; the window widens so a longer file name shows whole in its title.
    void eachListOpensAtItsTopUnderItsWholeTitle()
    {
        QByteArray many;
        // 300 entries, word1000 to word1299, enough to scroll. Both files share the same content,
        // so only the longer name differs.
        for (int i = 0; i < 300; ++i)
            many += "word" + QByteArray::number(1000 + i) + "\r\n";
        write(QStringLiteral("Many.txt"), many);
        write(QStringLiteral("Days and Months of the Year.txt"), many);
        m_bank->showWordBank();
        open(path("Many.txt"));
        QScrollBar *bar = list()->verticalScrollBar();
        list()->scrollToBottom();
        QTRY_VERIFY(bar->value() > 0);
        // The width before opening the longer-named file.
        const int narrow = m_bank->width();
        open(path("Days and Months of the Year.txt"));
        QCOMPARE(bar->value(), 0);
        QVERIFY(list()->visualItemRect(list()->item(0)).top() >= 0);
        // The title must fit within the window's width, measured in the bold application font.
        QFont bold = QApplication::font();
        bold.setBold(true);
        QVERIFY(m_bank->width() > narrow);
        QVERIFY(m_bank->width() > QFontMetrics(bold).horizontalAdvance(m_bank->windowTitle()));
    }

    // Beside the text where there is room, else over the column's far end
    // on the side of the caret's line with more room; never over the menus
    // (above the text's top) nor over the caret's line.
    void placedBesideTheText_data()
    {
        // Each row gives the text's rectangle, the caret's rectangle, the available screen area
        // and the expected client rectangle of the bank.
        QTest::addColumn<QRect>("text");
        QTest::addColumn<QRect>("caret");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QRect laptop(0, 0, 1366, 728);
        // With room on the right, the top is 149 + 18 = 167, so the frame's top edge meets the
        // text's top.
        QTest::newRow("room on the right") << QRect(227, 149, 700, 546) << QRect(227, 149, 2, 20) << laptop
                                           << QRect(936, 167, 250, 300);
        QTest::newRow("room on the left only") << QRect(1000, 149, 300, 546) << QRect(1000, 149, 2, 20) << laptop
                                               << QRect(741, 167, 250, 300);
        // With no room beside the text, the right edge of 406 + 250 − 1 = 655 meets the text's
        // right. The caret's line ends at 149, and the height shrinks to 199, so the frame's
        // bottom of 176 + 199 − 1 + 5 = 379 meets the text's bottom.
        QTest::newRow("no room, caret high: below it") << QRect(56, 120, 600, 260) << QRect(56, 130, 2, 20)
                                                      << QRect(0, 19, 683, 381) << QRect(406, 176, 250, 199);
        QTest::newRow("no room, caret low: above it") << QRect(56, 40, 600, 340) << QRect(56, 350, 2, 20)
                                                     << QRect(0, 19, 683, 381) << QRect(406, 58, 250, 279);
    }
    void placedBesideTheText()
    {
        QFETCH(QRect, text);
        QFETCH(QRect, caret);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        // The frame margins are fixed at 1, 18, 1 and 5, and the wanted size is 250 by 300.
        const QMargins frame(1, 18, 1, 5);
        const QRect placed = WordBankPlacement::place(text, caret, available, frame, QSize(250, 300));
        QCOMPARE(placed, expected);
        // Whatever the row, the framed window stays on screen, does not rise above the text's top,
        // and does not cover the caret.
        QVERIFY(available.contains(placed.marginsAdded(frame)));
        QVERIFY(placed.top() - frame.top() >= text.top());
        QVERIFY(!placed.marginsAdded(frame).intersects(caret));
    }

    void badInputIsRefusedByNameOrLoadsWithinLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // Negative: a folder is made instead. Positive: the written file is resized to this many
        // bytes, padded with zeros.
        QTest::addColumn<qint64>("sparseSize"); // a file this large, of zeros
        QTest::addColumn<QString>("reason");    // empty: it loads
        QTest::addColumn<int>("entries");
        // Bytes of a non-text file, as the row's reason expects.
        const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c489");
        QTest::newRow("binary") << "picture.txt" << png << qint64(0) << "It is not a text file." << 0;
        // The length of 10 keeps "cat\r\ndog", a NUL byte and "\r", and cuts the final "\n".
        QTest::newRow("NUL bytes") << "nul.txt" << QByteArray("cat\r\ndog\0\r\n", 10) << qint64(0)
                                   << "It is not a text file." << 0;
        QTest::newRow("50 MB") << "huge.txt" << QByteArray() << qint64(50) * 1024 * 1024
                               << "It is larger than 4 MB, the most a word bank can be." << 0;
        // One line of 1,048,576 letters with no line end, far over the 200-character limit.
        QTest::newRow("1 MB line") << "line.txt" << QByteArray(1024 * 1024, 'a') << qint64(0)
                                   << "Line 1 holds an entry longer than 200 characters." << 0;
        QTest::newRow("100,000 entries") << "many.txt" << QByteArray("word\r\n").repeated(100000) << qint64(0)
                                         << "It holds more than 50,000 entries." << 0;
        QTest::newRow("folder named like the file") << "folder.txt" << QByteArray() << qint64(-1)
                                                    << "It is a folder, not a word-bank file." << 0;
        // Exactly 50,000 entries load, while 100,000 are refused, so the limit of 50,000 is
        // inclusive.
        QTest::newRow("50,000 entries load") << "full.txt" << QByteArray("word\r\n").repeated(50000) << qint64(0)
                                             << QString() << 50000;
        QTest::newRow("empty file loads empty") << "empty.txt" << QByteArray() << qint64(0) << QString() << 0;
    }
    void badInputIsRefusedByNameOrLoadsWithinLimits()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(qint64, sparseSize);
        QFETCH(QString, reason);
        QFETCH(int, entries);
        QString file = path(name);
        if (sparseSize < 0) {
            QVERIFY(QDir(m_tmp->path()).mkpath(name));
        } else {
            QVERIFY(!write(name, content).isEmpty());
            if (sparseSize > 0)
                QVERIFY(QFile::resize(file, sparseSize));
        }
        m_bank->showWordBank();
        script().chooseFile(file);
        // An OK is queued only for the rows that are refused, so a row that loads must show no
        // message.
        if (!reason.isEmpty())
            script().answer(Msg::OK);
        action(WordBankCommand::Open)->trigger();
        if (reason.isEmpty()) {
            QCOMPARE(m_bank->words().size(), entries);
            QCOMPARE(m_bank->currentFile(), file);
            return;
        }
        const ShownDialog message = script().shownOf(ShownDialog::Message).constLast();
        QCOMPARE(message.text, QStringLiteral("Penwhirl could not open the word bank \"%1\".\n\n%2").arg(file, reason));
        QCOMPARE(message.style, int(Msg::Exclamation));
        // A refused file leaves the default list, its title and its file in place.
        QCOMPARE(m_bank->words(), (QStringList{"ant", "Zebra"}));
        QCOMPARE(m_bank->windowTitle(), QStringLiteral("Word Bank - Default"));
        QCOMPARE(m_bank->currentFile(), path("Word Banks/Default.txt"));
    }

    void unreadableFileIsRefusedByName()
    {
        RUN_AS_NORMAL_ACCOUNT(); // root reads any file
        const QString file = write(QStringLiteral("secret.txt"), "cat\r\n");
        // With every permission removed, the open is first confirmed to fail, so the test checks
        // the bank and not the account.
        QVERIFY(QFile::setPermissions(file, {}));
        QVERIFY(!QFile(file).open(QIODevice::ReadOnly));
        m_bank->showWordBank();
        script().chooseFile(file);
        script().answer(Msg::OK);
        action(WordBankCommand::Open)->trigger();
        const QString text = script().shownOf(ShownDialog::Message).constLast().text;
        QVERIFY2(text.startsWith(QStringLiteral("Penwhirl could not open the word bank \"%1\".\n\nThe file could not be read: ").arg(file)),
                 qPrintable(text));
        QCOMPARE(m_bank->words(), (QStringList{"ant", "Zebra"}));
    }
};

// Creates the application and runs each private slot as a test, with init and cleanup around each
// one.
QTEST_MAIN(TestWordBank)
#include "tst_wordbank.moc"
