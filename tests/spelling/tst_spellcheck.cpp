// Check Spelling on a real editor with the real engine, en_GB dictionary and
// dialogs: what each button does to the document and its undo, the word
// lists, the options and the messages.
#include "spellfixture.h"

using namespace SpellEngine;

namespace {
// Ids of the check dialog's controls, passed to DialogDriver's click and press; the Undo button is
// found again by the object name "id1007", which matches its id here, and Cancel's value 2 is also
// clicked as a bare number in the Dictionaries dialog.
enum Id { Ignore = 1002, IgnoreAll = 1001, Change = 1003, ChangeAll = 1004, AddWord = 1005, Suggest = 1006,
          Undo = 1007, Dictionaries = 1014, Options = 1031, Help = 1055, Cancel = 2 };
// Message text shown when a check runs through to the end of the document; the tests compare the
// list from messages() against it.
const QString Finished = QStringLiteral("The spelling check is finished.");
// Bits that init turns on before each test.
const uint32_t Defaults = IgnoreWithNumbers | IgnoreDomainNames | ReportDoubledWords | PhoneticSuggestions
    | TypographicalSuggestions | SplitWordSuggestions;
// Bits that init turns off, apart from those in Defaults: Everything & ~Defaults leaves
// IgnoreCapitalised, IgnoreMixedCase, IgnoreAllCaps and CaseSensitive, so each test starts with
// capitalised, mixed-case and all-caps words questioned and case ignored.
const uint32_t Everything = IgnoreCapitalised | IgnoreMixedCase | IgnoreWithNumbers | IgnoreAllCaps
    | ReportDoubledWords | CaseSensitive | IgnoreDomainNames;
} // namespace

// Each test gets a new editor window from init, answers the modal spelling dialogs through a
// DialogDriver queued with steps, and then checks the text, the undo stack, the words asked about
// and the message boxes that DialogScript recorded.
class TestSpellCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Rebuilt in init and dropped in cleanup, so no text or undo history carries from one test to
    // the next.
    std::unique_ptr<EditorWindow> m_doc;

    // Texts of the message boxes DialogScript has recorded since its last reset, in the order
    // shown; init resets it, so the list covers only the current test.
    QStringList messages() const
    {
        QStringList out;
        for (const ShownDialog &d : DialogScript::instance().shownOf(ShownDialog::Message))
            out << d.text;
        return out;
    }
    // Runs the check with the driver's steps; the driver must use them all.
    void run(DialogDriver &driver)
    {
        // Returns only when the check ends; every dialog it opens along the way is answered by the
        // driver's queued steps.
        checkSpelling(&m_doc->window, *m_doc->editor);
        QVERIFY2(driver.finished(), "a dialog the test waited for did not come");
        QCOMPARE(driver.extras(), QStringList());
    }

private slots:
    // Runs once: points the program's folders into m_dir for the whole run and needs the engine
    // library to load before any test runs.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        useFolders(m_dir);
        QVERIFY(engine());
    }
    void init()
    {
        // Clears what earlier tests recorded, so messages() and the driver start empty.
        DialogScript::instance().reset();
        DialogScript::instance().enable();
        m_doc = std::make_unique<EditorWindow>();
        // On: Defaults; off: the rest of Everything.
        setOptions(Defaults, Everything & ~Defaults);
        // An empty word bank, so words set by an earlier test do not count as right here.
        setSpellingWordBank({});
    }
    void cleanup() { m_doc.reset(); }

    // The selection covers "The dog" (offsets 20 to 26), yet "frend" at offset 3 before it and
    // "hapy" after it are both asked about, so the whole text is checked.
    void checksWholeDocumentWithSelectionAndUsesProgramKey()
    {
        m_doc->setText(QStringLiteral("My frend has a dog. The dog is hapy."));
        m_doc->editor->setSelectionStart(20);
        m_doc->editor->setSelectionLength(7); // "The dog"
        DialogDriver driver;
        driver.check([&](QDialog *d) {
                  QCOMPARE(d->windowTitle(), QStringLiteral("Check Spelling"));
                  QCOMPARE(DialogDriver::word(d), QStringLiteral("frend"));
                  // The unknown word is selected in the document.
                  QCOMPARE(m_doc->editor->selectedText(), QStringLiteral("frend"));
                  // A suggestion from the list, then Change, puts "friend" in place of the
                  // selected word.
                  DialogDriver::pick(d, QStringLiteral("friend"));
                  DialogDriver::click(d, Change);
              })
            .press(Ignore);
        // Ignore answers the second dialog, so "hapy" stays in the text.
        run(driver);
        QCOMPARE(driver.shown, QStringList{QStringLiteral("hapy")});
        QCOMPARE(m_doc->editor->text(), QStringLiteral("My friend has a dog. The dog is hapy."));
        QCOMPARE(messages(), QStringList{Finished});
        // In the engine tests the tree name differs from PenwhirlKey until initSpellEngine runs,
        // so this shows that a check switches the engine to the program's key.
        char key[256];
        engine()->SSCE_GetRegTreeName(key, 256);
        QCOMPARE(QString::fromUtf8(key), PenwhirlKey);
    }

    // Change makes one undo step and Change All, across three words, makes another; after two
    // undos nothing is left, so setText added no undo entry.
    void eachChangeIsOneUndoStep()
    {
        m_doc->setText(QStringLiteral("My frend sed no. I sed yes, sed Ann."));
        DialogDriver driver;
        driver.check([](QDialog *d) {
                  QCOMPARE(DialogDriver::word(d), QStringLiteral("frend"));
                  // Typed text is used in place of a suggestion from the list.
                  DialogDriver::type(d, QStringLiteral("friend"));
                  DialogDriver::click(d, Change);
              })
            .check([](QDialog *d) {
                QCOMPARE(DialogDriver::word(d), QStringLiteral("sed"));
                DialogDriver::pick(d, QStringLiteral("said"));
                DialogDriver::click(d, ChangeAll);
            });
        run(driver);
        QCOMPARE(m_doc->editor->text(), QStringLiteral("My friend said no. I said yes, said Ann."));
        m_doc->editor->undo();
        QCOMPARE(m_doc->editor->text(), QStringLiteral("My friend sed no. I sed yes, sed Ann."));
        m_doc->editor->undo();
        QCOMPARE(m_doc->editor->text(), QStringLiteral("My frend sed no. I sed yes, sed Ann."));
        QVERIFY(!m_doc->editor->canUndo());
    }

    // After two Changes, each Undo restores the last change and goes back to the word it replaced:
    // katt to dogz, then dogz to bigg, at which point the Undo button is disabled.
    void undoButtonTakesBackChangesOneByOne()
    {
        m_doc->setText(QStringLiteral("a bigg dogz and a katt"));
        DialogDriver driver;
        driver.check([](QDialog *d) { DialogDriver::type(d, QStringLiteral("big")); DialogDriver::click(d, Change); })
            .check([](QDialog *d) { DialogDriver::type(d, QStringLiteral("dog")); DialogDriver::click(d, Change); })
            .check([&](QDialog *d) {
                QCOMPARE(DialogDriver::word(d), QStringLiteral("katt"));
                DialogDriver::click(d, Undo);
            })
            .check([&](QDialog *d) {
                // Back at the word whose change was undone.
                QCOMPARE(DialogDriver::word(d), QStringLiteral("dogz"));
                QCOMPARE(m_doc->editor->text(), QStringLiteral("a big dogz and a katt"));
                DialogDriver::click(d, Undo);
            })
            .check([&](QDialog *d) {
                QCOMPARE(DialogDriver::word(d), QStringLiteral("bigg"));
                QVERIFY(!d->findChild<QPushButton *>(QStringLiteral("id1007"))->isEnabled());
                DialogDriver::click(d, Cancel);
            });
        run(driver);
        // The two undos and Cancel leave the starting text.
        QCOMPARE(m_doc->editor->text(), QStringLiteral("a bigg dogz and a katt"));
        // Cancel ends the check without the closing message.
        QVERIFY(messages().isEmpty());
    }

    // Ignore All at the first "Zog" stops the second one being asked, so driver.shown holds one
    // Zog.
    void ignoreAllSuggestAndHelp()
    {
        m_doc->setText(QStringLiteral("Zog met Zog and a becaus."));
        DialogDriver driver;
        driver.press(IgnoreAll)
            .check([](QDialog *d) {
                QCOMPARE(DialogDriver::word(d), QStringLiteral("becaus"));
                DialogDriver::type(d, QStringLiteral("becos"));
                // Suggest builds the list from the typed "becos", not from the word in the text,
                // and "because" must be in it.
                DialogDriver::click(d, Suggest);
                QVERIFY2(DialogDriver::suggestionTexts(d).contains(QStringLiteral("because")),
                         qPrintable(DialogDriver::suggestionTexts(d).join(',')));
                // Help shows a message box, the first of the two recorded, whose text mentions Add
                // Word.
                DialogDriver::click(d, Help);
                DialogDriver::click(d, Ignore);
            });
        run(driver);
        QCOMPARE(driver.shown, QStringList{QStringLiteral("Zog")});
        const QStringList shown = messages();
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown.first().contains(QStringLiteral("Add Word")));
        QCOMPARE(shown.last(), Finished);
    }

    // Add Word saves to the list chosen in the combo box, which defaults to "My Words.txt".
    void addWordPersistsAcrossRestart()
    {
        m_doc->setText(QStringLiteral("Flufferkin is my cat."));
        DialogDriver driver;
        driver.check([](QDialog *d) {
            auto *addTo = d->findChild<QComboBox *>(QStringLiteral("id1013"));
            QCOMPARE(addTo->currentText(), QStringLiteral("My Words.txt"));
            DialogDriver::click(d, AddWord);
        });
        run(driver);
        QVERIFY(readFile(personalList(m_dir)).contains("Flufferkin\n"));
        // A fresh process with the same folders knows the word.
        QProcess tool;
        // The tool reads words from its input and writes each with a tab and a verdict; run with
        // the same folders, it reports the new word as correct.
        tool.start(QStringLiteral(PENWHIRL_SPELL_TOOL), {});
        QVERIFY(tool.waitForStarted());
        tool.write("Flufferkin\n");
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished());
        QCOMPARE(tool.readAllStandardOutput(), QByteArray("Flufferkin\tok\n"));
        // And a second check here does not stop at it.
        DialogDriver again;
        // A driver with no steps: the second check must end without asking about "Flufferkin".
        run(again);
    }

    // Made-up words in the word bank end the check at once, with only the closing message.
    void wordBankWordsCountAsRight()
    {
        setSpellingWordBank({QStringLiteral("Grumblewick"), QStringLiteral("snorkelump")});
        m_doc->setText(QStringLiteral("Grumblewick ate a snorkelump."));
        DialogDriver driver;
        run(driver);
        QCOMPARE(messages(), QStringList{Finished});
    }

    // What a young child writes, changed with one click on Change each: the
    // word meant is the first suggestion, also for a rare dictionary word
    // ("wen") and, with the defaults of a new user, a name or "I" in lower case.
    void childrensSpellingsTakeOneClick_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("changed");
        QTest::newRow("sound alikes") << "My frend sed it wos nite and i had enuff." << false
                                      << "My friend said it was night and i had enough.";
        QTest::newRow("rare words meant as common ones") << "wen we got home he sed wot" << false
                                                         << "when we got home he said what";
        QTest::newRow("names and I") << "i saw tim in london" << true << "I saw Tim in London";
        QTest::newRow("a name from the word bank") << "zara came" << true << "Zara came";
        QTest::newRow("split only into common words") << "we had alot of fun infront of skool" << true
                                                      << "we had a lot of fun in front of school";
        // The dictionary holds the parts, not every word made of them.
        QTest::newRow("each part of a hyphenated word") << QStringLiteral("a nite\u2011time frend-ship") << false
                                                        << QStringLiteral("a night\u2011time friend-ship");
    }
    // Six Change presses cover the row with the most changes, "sound alikes" with five (frend,
    // sed, wos, nite, enuff).
    void childrensSpellingsTakeOneClick()
    {
        QFETCH(QString, text);
        QFETCH(bool, caseSensitive);
        QFETCH(QString, changed);
        const uint32_t exact = CaseSensitive;
        // Rows marked true turn case checking on, so "i", "tim" and "london" are questioned; rows
        // marked false turn it off, and the lower-case "i" is left alone.
        setOptions(Defaults | (caseSensitive ? exact : 0u), caseSensitive ? 0u : exact);
        // With case checking on, "zara" is questioned and becomes "Zara", the form held in the
        // bank.
        setSpellingWordBank({QStringLiteral("Zara")});
        m_doc->setText(text);
        DialogDriver driver;
        for (int i = 0; i < 6; ++i)
            driver.press(Change);
        // Called directly rather than through run, so Change presses left over in rows with fewer
        // words do not fail the test.
        checkSpelling(&m_doc->window, *m_doc->editor);
        QCOMPARE(m_doc->editor->text(), changed);
    }

    // The dialog never hides the word it asks about, wherever the word is.
    void dialogStandsClearOfTheWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("first line") << "My frend came.";
        // Eight lines above the word, so the word sits lower in the editor than in the first row.
        QTest::newRow("lower down") << QStringLiteral("We had fun.\n").repeated(8) + "My frend came.";
    }
    void dialogStandsClearOfTheWord()
    {
        QFETCH(QString, text);
        m_doc->setText(text);
        DialogDriver driver;
        driver.check([this](QDialog *d) {
            RichTextBox *ed = m_doc->editor;
            QTextCursor at = ed->textCursor();
            QCOMPARE(at.selectedText(), QStringLiteral("frend"));
            QTextCursor start(ed->document());
            start.setPosition(at.selectionStart());
            // The word's box runs from the cursor rectangle at the selection start to the one at
            // its end; both are in viewport coordinates.
            QRect word = ed->cursorRect(start).united(ed->cursorRect(at));
            // Moved to screen coordinates, the frame of the top-level dialog uses for comparison.
            word.moveTopLeft(ed->viewport()->mapToGlobal(word.topLeft()));
            QVERIFY2(!d->frameGeometry().intersects(word), "the dialog covers the word");
            DialogDriver::click(d, Cancel);
        });
        run(driver);
    }

    // With case checking on, bank words written in lower case are accepted as written; in the
    // children's rows "wen" is changed because the bank there holds only "Zara".
    void wordBankAndOwnWordsAreNeverQuestioned()
    {
        setOptions(Defaults | CaseSensitive, 0);
        setSpellingWordBank({QStringLiteral("wen"), QStringLiteral("tim")});
        m_doc->setText(QStringLiteral("wen tim came"));
        DialogDriver driver;
        run(driver);
        QCOMPARE(messages(), QStringList{Finished});
    }

    void dictionariesDialogAddsWordsAndFiles()
    {
        m_doc->setText(QStringLiteral("Pibbleton and Quorrox"));
        DialogDriver driver;
        // The Dictionaries button opens the template EDITLEXDLG on top of the check dialog, and
        // each on step answers the next dialog made from the named template.
        driver.check([](QDialog *d) { DialogDriver::click(d, Dictionaries); })
            .on(QStringLiteral("EDITLEXDLG"), [](QDialog *d) {
                QCOMPARE(d->windowTitle(), QStringLiteral("Dictionaries"));
                d->findChild<QLineEdit *>(QStringLiteral("id1001"))->setText(QStringLiteral("Pibbleton"));
                // Button 1014 adds the word in the edit box to the list of the file chosen in the
                // combo box, here the personal list.
                DialogDriver::click(d, 1014);
                auto *list = d->findChild<QListWidget *>(QStringLiteral("id1001_list"));
                QVERIFY(!list->findItems(QStringLiteral("Pibbleton"), Qt::MatchExactly).isEmpty());
                DialogDriver::click(d, 1016); // New File...
            })
            .on(QStringLiteral("NEWLEXDLG"), [](QDialog *d) {
                d->findChild<QLineEdit *>(QStringLiteral("id1027"))->setText(QStringLiteral("Space words"));
                // Closing the new-file dialog returns to the Dictionaries dialog, opened again
                // with the new file chosen.
                DialogDriver::click(d, 1);
            })
            .on(QStringLiteral("EDITLEXDLG"), [](QDialog *d) {
                QCOMPARE(d->findChild<QComboBox *>(QStringLiteral("id1002"))->currentText(),
                         QStringLiteral("Space words.txt"));
                d->findChild<QLineEdit *>(QStringLiteral("id1001"))->setText(QStringLiteral("Quorrox"));
                DialogDriver::click(d, 1014);
                // Closes the Dictionaries dialog with button 2 and returns to the check.
                DialogDriver::click(d, 2);
            });
        run(driver);
        // Both words count as right once the dictionaries dialog closes: the
        // check goes on from the word it showed and finds nothing else.
        QCOMPARE(messages(), QStringList{Finished});
        // The new file holds only the word added while it was chosen.
        QCOMPARE(readFile(m_dir.filePath(QStringLiteral("data/penwhirl/spelling/Space words.txt"))), QByteArray("Quorrox\n"));
        QVERIFY(readFile(personalList(m_dir)).contains("Pibbleton\n"));
    }

    // Options opens OPTIONSDLG; ticking the all-caps box stops "ZIBBO" counting, but "Zibbo" is
    // still asked because IgnoreCapitalised stays off from init.
    void optionsDialogSetsEngineOptions()
    {
        m_doc->setText(QStringLiteral("ZIBBO and Zibbo"));
        DialogDriver driver;
        driver.check([](QDialog *d) {
                  QCOMPARE(DialogDriver::word(d), QStringLiteral("ZIBBO"));
                  DialogDriver::click(d, Options);
              })
            .on(QStringLiteral("OPTIONSDLG"), [](QDialog *d) {
                auto *caps = d->findChild<QCheckBox *>(QStringLiteral("id1028"));
                QVERIFY(!caps->isChecked());
                caps->setChecked(true);
                DialogDriver::click(d, 1);
            })
            .press(Ignore);
        run(driver);
        QCOMPARE(driver.shown, QStringList{QStringLiteral("Zibbo")});
        // The ticked box reaches both the engine's option and the options value saved under the
        // program's key.
        QCOMPARE(engine()->SSCE_GetOption(engine()->SSCE_GetSid(), IgnoreAllCaps), 1u);
        QCOMPARE(regReadString(QStringLiteral("Spelling Options"), Registry::HKEY_CURRENT_USER, PenwhirlKey, {}).toUInt()
                     & IgnoreAllCaps,
                 uint32_t(IgnoreAllCaps));
    }

    // A row's option decides which words are asked: for the ignore options more words are asked
    // when the option is off, while for case sensitivity and doubled words more are asked when it
    // is on.
    void options_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint32_t>("option");
        QTest::addColumn<QStringList>("shownWhenOff");
        QTest::addColumn<QStringList>("shownWhenOn");
        const QStringList none;
        QTest::newRow("capitalised") << "Zibbo went" << uint32_t(IgnoreCapitalised) << QStringList{"Zibbo"} << none;
        QTest::newRow("all caps") << "ZIBBO went" << uint32_t(IgnoreAllCaps) << QStringList{"ZIBBO"} << none;
        QTest::newRow("numbers") << "zibbo95 went" << uint32_t(IgnoreWithNumbers) << QStringList{"zibbo95"} << none;
        QTest::newRow("mixed case") << "ZibBo went" << uint32_t(IgnoreMixedCase) << QStringList{"ZibBo"} << none;
        QTest::newRow("domain") << "see www.zibbo.org now" << uint32_t(IgnoreDomainNames) << QStringList{"zibbo"} << none;
        QTest::newRow("mail address") << "mail ann@zibbo.org." << uint32_t(IgnoreDomainNames) << QStringList{"zibbo"} << none;
        QTest::newRow("case sensitive") << "in london" << uint32_t(CaseSensitive) << none << QStringList{"london"};
        QTest::newRow("doubled") << "the the cat" << uint32_t(ReportDoubledWords) << none << QStringList{"the"};
    }
    void options()
    {
        QFETCH(QString, text);
        QFETCH(uint32_t, option);
        QFETCH(QStringList, shownWhenOff);
        QFETCH(QStringList, shownWhenOn);
        // Each row runs twice on the same editor, first with the option off and then on; setText
        // restores the text between the runs.
        for (bool on : {false, true}) {
            // Only the row's bit moves; every other bit keeps the state init gave it.
            setOptions(on ? option : 0, on ? 0 : option);
            m_doc->setText(text);
            DialogDriver driver;
            // One Ignore per word expected to be asked, so run finds every step used and no extra
            // dialog.
            for (qsizetype i = 0; i < (on ? shownWhenOn : shownWhenOff).size(); ++i)
                driver.press(Ignore);
            run(driver);
            QCOMPARE(driver.shown, on ? shownWhenOn : shownWhenOff);
            QCOMPARE(m_doc->editor->text(), text);
        }
    }

    // With a doubled word the label reads "Doubled word:", and Change with nothing typed removes
    // the second "the" and one space in a single undo step.
    void doubledWordChangeDeletesTheRepeat()
    {
        m_doc->setText(QStringLiteral("I saw the the big dog."));
        DialogDriver driver;
        driver.check([](QDialog *d) {
            QCOMPARE(d->findChild<QLabel *>(QStringLiteral("id1011"))->text(), QStringLiteral("Doubled word:"));
            DialogDriver::click(d, Change);
        });
        run(driver);
        QCOMPARE(m_doc->editor->text(), QStringLiteral("I saw the big dog."));
        m_doc->editor->undo();
        QCOMPARE(m_doc->editor->text(), QStringLiteral("I saw the the big dog."));
    }

    void autoCorrectChangesSlipsWithoutAsking()
    {
        // The third argument turns auto-correct on, so "Teh" and "teh" are replaced with no
        // dialog; the driver has no steps.
        setOptions(0, 0, true);
        m_doc->setText(QStringLiteral("Teh cat sat on teh mat."));
        DialogDriver driver;
        run(driver);
        QCOMPARE(m_doc->editor->text(), QStringLiteral("The cat sat on the mat."));
        QCOMPARE(engine()->SSCE_GetAutoCorrect(), int16_t(1));
        // The engine stores this setting under the program's key (see the engine tests), so it is
        // turned off before later tests.
        setOptions(0, 0, false);
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("text");
        // Number of Ignore All answers each row needs to reach the end of the check.
        QTest::addColumn<int>("ignoreAlls");
        QTest::newRow("64 KB word") << QString(1 << 16, QLatin1Char('x')) << 0;
        QTest::newRow("NUL and control characters")
            << QString::fromUtf8("zib\x01zab and \x07zob") + QChar(0) + QStringLiteral("end") << 3;
        QTest::newRow("right-to-left and CJK") << QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d "
                                                                    "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 "
                                                                    "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c cat")
                                               << 0;
        QString story;
        // Every seventh sentence, starting with the first, also has "agen", so four different
        // unknown words turn up (dgo, skool, agen, bak), and one Ignore All each covers all their
        // repeats.
        for (int i = 0; i < 20000; ++i)
            story += QStringLiteral("The dgo ran to the skool %1 and bak. ").arg(i % 7 == 0 ? QStringLiteral("agen") : QString());
        QTest::newRow("100,000-word document") << story << 4;
    }
    void badInput()
    {
        QFETCH(QString, text);
        QFETCH(int, ignoreAlls);
        m_doc->setText(text);
        // Raw text, so that a change to NUL or control characters would also show.
        const QString before = m_doc->editor->document()->toRawText();
        DialogDriver driver;
        for (int i = 0; i < ignoreAlls; ++i)
            driver.press(IgnoreAll);
        run(driver);
        QCOMPARE(m_doc->editor->document()->toRawText(), before);
        QCOMPARE(messages(), QStringList{Finished});
    }

    void damagedUserListAndUnwritableFolder()
    {
        // A damaged list: binary noise, overlong and control-character lines.
        QByteArray junk(300000, '\xff');
        // The readable word "Vlimmet" is on the last line, after 300000 bytes of 0xff, a
        // 5000-letter line and a line holding a control character.
        junk += "\nGood1word\n" + QByteArray(5000, 'a') + "\nbad\x01word\nVlimmet\n";
        QDir().mkpath(QFileInfo(personalList(m_dir)).path());
        QFile f(personalList(m_dir));
        QVERIFY(f.open(QIODevice::Append));
        f.write(junk);
        f.close();
        QProcess tool;
        tool.start(QStringLiteral(PENWHIRL_SPELL_TOOL), {});
        tool.write("Vlimmet\n");
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished());
        // The tool still finds the last word, so reading went on past the damaged lines.
        QCOMPARE(tool.readAllStandardOutput(), QByteArray("Vlimmet\tok\n"));

        m_doc->setText(QStringLiteral("cat"));
        // Run before the folder is moved; the reset after it keeps the warm-up's closing message
        // out of the count.
        DialogDriver warmUp; // the lists are read at the first check
        run(warmUp);
        DialogScript::instance().reset();
        DialogScript::instance().enable();
        // Add Word when the list's folder cannot be written (gone: that
        // stops root too): the user is told, the word still counts as right
        // for the rest of this check.
        const QString folder = m_dir.filePath(QStringLiteral("data/penwhirl/spelling"));
        // The whole spelling folder is moved away, so the list cannot be written.
        QVERIFY(QDir().rename(folder, folder + QStringLiteral(".away")));
        m_doc->setText(QStringLiteral("Wumbleford and Wumbleford"));
        DialogDriver driver;
        driver.press(AddWord);
        run(driver);
        // Moved back before the checks below, so a failure there cannot leave later tests without
        // the folder.
        QVERIFY(QDir().rename(folder + QStringLiteral(".away"), folder));
        const QStringList shown = messages();
        // The save-failure message, then the closing message; Wumbleford is asked once, so the
        // word counted as right for its repeat.
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown.first().contains(QStringLiteral("could not be saved")), qPrintable(shown.first()));
        QCOMPARE(driver.shown, QStringList{QStringLiteral("Wumbleford")});
    }

    void missingEngineOrDictionaryIsTold()
    {
        m_doc->setText(QStringLiteral("My frend"));
        const QString notInstalled = QStringLiteral("The spelling checker is not installed.");
        // A dictionary path under m_dir that does not exist.
        qputenv("PENWHIRL_SPELL_DICTIONARY", QFile::encodeName(m_dir.filePath(QStringLiteral("none/en_GB"))));
        {
            DialogDriver driver;
            run(driver);
        }
        qunsetenv("PENWHIRL_SPELL_DICTIONARY");
        // A library path that does not exist, with the dictionary back to normal.
        SpellEngine::setLibraryPath(m_dir.filePath(QStringLiteral("missing/libpenwhirl-ssce.so")));
        {
            DialogDriver driver;
            run(driver);
        }
        SpellEngine::setLibraryPath(QString());
        // Both cases end with the same message and with no spelling dialog, since neither driver
        // has steps.
        QCOMPARE(messages(), (QStringList{notInstalled, notInstalled}));
        // The first box shown is the first "not installed" message, drawn with the exclamation
        // style.
        QCOMPARE(DialogScript::instance().shown().first().style, int(Msg::Exclamation));
        QCOMPARE(m_doc->editor->text(), QStringLiteral("My frend"));
    }
};

QTEST_MAIN(TestSpellCheck)
#include "tst_spellcheck.moc"
