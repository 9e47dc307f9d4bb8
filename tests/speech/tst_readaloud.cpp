// Read Aloud and Speak as You Type in a document window: the words lit up in
// turn without touching the document, what stops a reading, the words spoken
// while typing, the setting kept, and a machine without sound.
#include "../commands/commandhelpers.h"
#include "../support/appfixture.h"
#include "document/documentactions.h"
#include "document/speech/readaloud.h"
#include "document/speech/typingspeech.h"
#include "document/statusbar.h"
#include "document/toolbar.h"
#include "platform/accessibility/announcer.h"
#include "platform/speech/speechengine.h"
#include "services/settings.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTextCursor>
#include <QToolButton>

namespace {

// A frame with one document, active and with the focus in its text.
struct SpeechFixture : AppFixture
{
    DocumentWindow *ready() { return startActive(); }
};

QAction *readAloudAction(DocumentWindow *doc) { return doc->actions()->action(Command::ReadAloud); }

// Names what is lit: the selected text when there is exactly one extra selection, otherwise a
// marker with the count, e.g. "<0 lights>", so a failed comparison shows how many there were.
QString litWord(RichTextBox *ed)
{
    const QList<QTextEdit::ExtraSelection> lights = ed->extraSelections();
    return lights.size() == 1 ? lights.first().cursor.selectedText() : QStringLiteral("<%1 lights>").arg(lights.size());
}

// Types text as key presses, letters beyond Latin-1 too.
void type(QWidget *w, const QString &text)
{
    // Characters below 0x100 are sent through keyClick as a Latin-1 char; others, such as the
    // curly apostrophe, go as a key event with Key_unknown carrying the character as its text.
    for (QChar c : text) {
        if (c.unicode() < 0x100)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Any value other than "menu" or "F5", including "button", clicks the toolbar button that belongs
// to the Read Aloud action.
void press(DocumentWindow *doc, const QString &how)
{
    if (how == QLatin1String("menu"))
        doc->actions()->action(Command::ReadAloud)->trigger();
    else if (how == QLatin1String("F5"))
        QTest::keyClick(doc->editor(), Qt::Key_F5);
    else
        QTest::mouseClick(doc->toolbarButtons()->widgetFor(readAloudAction(doc)), Qt::LeftButton);
}

} // namespace

class TestReadAloud : public QObject
{
    Q_OBJECT

private slots:
    // Before every test, PENWHIRL_SPEECH_SILENT is set to 1 and PENWHIRL_SPEECH_DEVICE cleared, so
    // each test starts the same way whatever an earlier one changed.
    void init()
    {
        qputenv("PENWHIRL_SPEECH_SILENT", "1");
        qunsetenv("PENWHIRL_SPEECH_DEVICE");
    }

    void readsEachWordLitInTurn_data()
    {
        // selStart and selLength place the selection before reading; words is every word expected
        // to light up, in order.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QStringList>("words");
        // Full stops and the paragraph break never light up as words.
        const QStringList all{"The", "cat", "sat", "on", "the", "mat", "Then", "it", "slept", "by", "the", "fire"};
        QTest::newRow("menu, caret at the start") << "menu" << 0 << 0 << all;
        // Trace: the seven characters from index 4 are "cat sat", so only those two words are
        // read.
        QTest::newRow("F5, a selection") << "F5" << 4 << 7 << QStringList{"cat", "sat"};
        // Without a selection the whole story, wherever the caret stands
        // (after a spelling check it stands at the last word changed).
        QTest::newRow("button, caret in the second paragraph") << "button" << 28 << 0 << all;
        // 60 lies past the end of the text; qMin below limits it to the text's length.
        QTest::newRow("F5, caret at the end") << "F5" << 60 << 0 << all;
    }
    void readsEachWordLitInTurn()
    {
        QFETCH(QString, how);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QStringList, words);
        SpeechFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("The cat sat on the mat."));
        QTest::keyClick(ed, Qt::Key_Return);
        QTest::keyClicks(ed, QStringLiteral("Then it slept by the fire."));
        // Undo steps and the modified flag are taken after typing, so any change made by reading
        // shows in the checks at the end.
        const int undoSteps = ed->document()->availableUndoSteps();
        ed->setModified(false);
        select(ed, qMin(selStart, int(ed->text().size())), selLength);

        QStringList lit;
        // Each wordStarted records what is lit at that moment, so lit is the sequence of words
        // seen lit.
        connect(doc->speech(), &SpeechEngine::wordStarted, ed, [&] { lit << litWord(ed); });
        QSignalSpy finished(doc->speech(), &SpeechEngine::finished);
        press(doc, how);
        // Waits for the reading to finish once before comparing.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(lit, words);
        // Lit, never edited: the light is gone, the document as it was.
        QVERIFY(ed->extraSelections().isEmpty());
        QVERIFY(!doc->readAloud()->isReading());
        QVERIFY(!doc->isModified());
        QCOMPARE(ed->document()->availableUndoSteps(), undoSteps);
        // The selection or caret ends where it stood before the reading.
        QCOMPARE(ed->textCursor().selectionStart(), qMin(selStart, int(ed->text().size())));
    }

    void positionsPastPicturesAndTabs()
    {
        SpeechFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        // A tab, an 8 by 8 picture, an accented letter and curly quotes check that the light stays
        // on the right words when not every character is a letter or space.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QTextCursor c(ed->document());
        c.insertText(QStringLiteral("Big\tred "));
        c.insertImage(picture);
        c.insertText(QStringLiteral(" café"));
        c.insertBlock();
        c.insertText(QStringLiteral("“Yes,” they’re sure."));
        select(ed, 0, 0);
        QStringList lit;
        connect(doc->speech(), &SpeechEngine::wordStarted, ed, [&] { lit << litWord(ed); });
        QSignalSpy finished(doc->speech(), &SpeechEngine::finished);
        doc->toggleReadAloud();
        QTRY_COMPARE(finished.count(), 1);
        // The tab and picture are passed over, quotes and comma are not lit, and the curly
        // apostrophe stays inside the word.
        QCOMPARE(lit, (QStringList{"Big", "red", QStringLiteral("café"), "Yes", QStringLiteral("they’re"), "sure"}));
    }

    void blankDocumentReadsNothing()
    {
        SpeechFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        // Only two spaces, so there is no word to read.
        QTest::keyClicks(doc->editor(), QStringLiteral("  "));
        QSignalSpy saying(doc->speech(), &SpeechEngine::saying);
        press(doc, QStringLiteral("F5"));
        QVERIFY(!doc->readAloud()->isReading());
        QCOMPARE(saying.count(), 0);
        QCOMPARE(readAloudAction(doc)->toolTip(), QStringLiteral("Read Aloud"));
    }

    void stops_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("edits"); // whether the way of stopping changes the text itself
        QTest::newRow("Esc") << "Esc" << false;
        QTest::newRow("click in the text") << "click" << false;
        QTest::newRow("typing") << "typing" << true;
        QTest::newRow("Stop Reading button") << "button" << false;
        QTest::newRow("F5 again") << "F5" << false;
        // A word said elsewhere (the word bank, the spelling check) cuts the reading off.
        QTest::newRow("another voice") << "voice" << false;
    }
    void stops()
    {
        QFETCH(QString, how);
        QFETCH(bool, edits);
        // Set again here, after init set it to 1, and before the window is made.
        qputenv("PENWHIRL_SPEECH_SILENT", "paced");
        SpeechFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        // The text is inserted through a cursor, then the modified flag cleared and undo steps
        // counted, so only the way of stopping can change them.
        QTextCursor(ed->document()).insertText(QStringLiteral("Once upon a time there was a very long story. ").repeated(10));
        ed->setModified(false);
        const int undoSteps = ed->document()->availableUndoSteps();
        QAction *read = readAloudAction(doc);
        QToolButton *button = doc->toolbarButtons()->widgetFor(read);
        QCOMPARE(read->toolTip(), QStringLiteral("Read Aloud"));

        press(doc, QStringLiteral("F5"));
        // The first word being lit shows the reading has started before any way of stopping is
        // tried.
        QTRY_COMPARE(litWord(ed), QStringLiteral("Once"));
        QVERIFY(doc->readAloud()->isReading());
        QCOMPARE(read->toolTip(), QStringLiteral("Stop Reading"));
        QCOMPARE(button->accessibleName(), QStringLiteral("Stop Reading"));
        // While reading, the one action is relabelled: tooltip, accessible name and menu text all
        // read Stop Reading.
        QCOMPARE(read->text(), QStringLiteral("Stop Re&ading"));
        // A screen reader hears it, wherever the keyboard is.
        QCOMPARE(Accessibility::lastAnnouncement(doc), QStringLiteral("Reading aloud. Press F5 to stop."));

        // A second SpeechEngine, apart from the window's; saying a word through it must also stop
        // the window's reading.
        SpeechEngine elsewhere;
        if (how == QLatin1String("voice"))
            elsewhere.say(QStringLiteral("cat"));
        else if (how == QLatin1String("Esc"))
            QTest::keyClick(ed, Qt::Key_Escape);
        else if (how == QLatin1String("click"))
            QTest::mouseClick(ed->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        else if (how == QLatin1String("typing"))
            QTest::keyClicks(ed, QStringLiteral("x"));
        else
            press(doc, how);
        // Whatever the way of stopping, the action goes back to Read Aloud and the light is
        // removed.
        QTRY_VERIFY(!doc->readAloud()->isReading());
        QVERIFY(!doc->speech()->isSpeaking());
        QVERIFY(ed->extraSelections().isEmpty());
        QCOMPARE(read->toolTip(), QStringLiteral("Read Aloud"));
        QCOMPARE(button->accessibleName(), QStringLiteral("Read Aloud"));
        QCOMPARE(read->text(), QStringLiteral("Read &Aloud"));
        QCOMPARE(Accessibility::lastAnnouncement(doc), QStringLiteral("Stopped reading."));
        // Only typing changes the document; every other way leaves the undo history untouched.
        QCOMPARE(doc->isModified(), edits);
        if (!edits)
            QCOMPARE(ed->document()->availableUndoSteps(), undoSteps);
    }

    void closingTheWindowStopsReading()
    {
        qputenv("PENWHIRL_SPEECH_SILENT", "paced");
        SpeechFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        QTextCursor(doc->editor()->document()).insertText(QStringLiteral("Word after word after word. ").repeated(20));
        doc->editor()->setModified(false);
        // A QPointer because closing may delete the engine; the wait below accepts either a
        // deleted engine or one no longer speaking.
        QPointer<SpeechEngine> speech = doc->speech();
        doc->toggleReadAloud();
        // Waits for the first light so the window closes in the middle of a reading.
        QTRY_VERIFY(!doc->editor()->extraSelections().isEmpty());
        doc->closeWindow();
        QTRY_VERIFY(!speech || !speech->isSpeaking());
    }

    void speakAsYouType_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("spoken");
        QTest::newRow("words and a sentence")
            << "The cat sat. A dog" << QStringList{"The", "cat", "The cat sat.", "A"};
        QTest::newRow("punctuation and spaces finish a word once")
            << "red,  blue ;green " << QStringList{"red", "blue", "green"};
        // A word ending in ! or . that closes a one-word sentence is said once as the sentence,
        // e.g. "Hi!" and "Me."
        QTest::newRow("each sentence") << "Hi! Who is it? Me." << QStringList{"Hi!", "Who", "is", "Who is it?", "Me."};
        QTest::newRow("apostrophes stay in the word")
            << QStringLiteral("they’re off ") << QStringList{QStringLiteral("they’re"), "off"};
    }
    void speakAsYouType()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, spoken);
        SpeechFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        QAction *item = doc->actions()->action(Command::SpeakAsYouType);
        QCOMPARE(item->text(), QStringLiteral("Speak as You &Type"));
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked()); // off at first
        QSignalSpy saying(doc->speech(), &SpeechEngine::saying);
        QTest::keyClicks(doc->editor(), QStringLiteral("Not now. "));
        // Pending events are processed so any speech already queued would be counted before the
        // check.
        QCoreApplication::processEvents();
        QCOMPARE(saying.count(), 0);

        item->trigger();
        // Triggering the item changes the setting at once, both on and later off.
        QVERIFY(app.frame->services().settings().speakAsYouType());
        type(doc->editor(), typed);
        QStringList heard;
        // The lambda rebuilds heard from the first argument of each saying on every retry, because
        // more may still arrive while waiting.
        QTRY_COMPARE((heard = [&] {
                          QStringList out;
                          for (const QList<QVariant> &s : saying)
                              out << s.first().toString();
                          return out;
                      }()), spoken);
        item->trigger();
        QVERIFY(!app.frame->services().settings().speakAsYouType());
    }

    // A word the spelling check does not know is heard as a slip: spelt out
    // letter by letter, or after a short sound, as the teacher chose; the
    // sentence it ends is read as written.
    void slipsAreHeard_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("spoken");
        const QString english = QStringLiteral("My frend is kind.");
        QTest::newRow("letter by letter")
            << false << "en" << english << QStringList{"My", "f, r, e, n, d", "is", "My frend is kind."};
        // With Sound chosen, the text given to saying is "Oops: frend"; the sound itself is not
        // checked here.
        QTest::newRow("after a sound") << true << "en" << english << QStringList{"My", "Oops: frend", "is", "My frend is kind."};
        // A Welsh story's words are checked in Welsh, whatever another
        // story's check left the engine in.
        QTest::newRow("a Welsh story") << false << "cy" << QStringLiteral("Mae bachgn yn hapus.")
                                       << QStringList{"Mae", "b, a, c, h, g, n", "yn", "Mae bachgn yn hapus."};
        // A capital Y is spelt as a lower-case y.
        QTest::newRow("English after Welsh") << false << "en" << QStringLiteral("Ysgol is fun.")
                                             << QStringList{"y, s, g, o, l", "is", "Ysgol is fun."};
    }
    void slipsAreHeard()
    {
        QFETCH(bool, sound);
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QStringList, spoken);
        SpeechFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        // byCode is dereferenced at once, so every code used in the data rows must be known.
        doc->setStoryLanguage(*Languages::byCode(language));
        Settings &settings = app.frame->services().settings();
        settings.setSlipSpeech(sound ? Settings::SlipSpeech::Sound : Settings::SlipSpeech::Letters);
        settings.setSpeakAsYouType(true);
        // The settings are changed on the frame's Settings object and saved; the end of the test
        // turns speaking off and saves again.
        settings.save();
        QSignalSpy saying(doc->speech(), &SpeechEngine::saying);
        type(doc->editor(), typed);
        // Waits until as many sayings as expected have arrived, then compares their texts.
        QTRY_COMPARE(saying.count(), int(spoken.size()));
        QStringList heard;
        for (const QList<QVariant> &s : saying)
            heard << s.first().toString();
        QCOMPARE(heard, spoken);
        settings.setSpeakAsYouType(false);
        settings.save();
    }

    void speakAsYouTypeIsKept()
    {
        {
            SpeechFixture app;
            DocumentWindow *doc = app.ready();
            QVERIFY(doc);
            doc->actions()->action(Command::SpeakAsYouType)->trigger();
            // Kept as the string "yes" under "Speak As You Type" in the current user's SpeechKey.
            QCOMPARE(regReadString(QStringLiteral("Speak As You Type"), Registry::HKEY_CURRENT_USER, SpeechKey,
                                   QString()), QStringLiteral("yes"));
            // The next start reads it back, and the item shows it.
            app.frame.reset();
            app.start();
            QVERIFY(app.doc(0)->actions()->action(Command::SpeakAsYouType)->isChecked());
            // Speaking while typing is already on in the restarted window, not only the menu check
            // mark.
            QVERIFY(app.doc(0)->typingSpeech()->isEnabled());
            app.doc(0)->actions()->action(Command::SpeakAsYouType)->trigger();
            QVERIFY(!app.frame->services().settings().speakAsYouType());
            // Turning it off stores the string "no".
            QCOMPARE(regReadString(QStringLiteral("Speak As You Type"), Registry::HKEY_CURRENT_USER, SpeechKey,
                                   QString()), QStringLiteral("no"));
        }
    }

    void speechRateSetting_data()
    {
        // stored is the Rate string written before the window is made; an empty one writes
        // nothing.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("rate");
        QTest::newRow("none: slow for young readers") << QString() << 140;
        QTest::newRow("faster") << "200" << 200;
        // Out-of-range values are clamped to MinimumRate and MaximumRate, and text that is not a
        // number gets 140, as if nothing were stored.
        QTest::newRow("below the least") << "10" << SpeechEngine::MinimumRate;
        QTest::newRow("above the most") << "5000" << SpeechEngine::MaximumRate;
        QTest::newRow("not a number") << "quick" << 140;
    }
    void speechRateSetting()
    {
        QFETCH(QString, stored);
        QFETCH(int, rate);
        SpeechFixture app;
        if (!stored.isEmpty())
            regWriteString(QStringLiteral("Rate"), stored, Registry::HKEY_CURRENT_USER, SpeechKey);
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        QCOMPARE(app.frame->services().settings().speechRate(), rate);
        // The window's engine uses the same rate as the setting.
        QCOMPARE(doc->speech()->rate(), rate);
    }

    // With no loudspeaker the words still light up; the child is told in the
    // status bar, nothing blocks, and every way of stopping works at once.
    void noSoundDeviceTellsWithoutBlocking_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("Stop Reading button") << "button";
        QTest::newRow("F5") << "F5";
    }
    void noSoundDeviceTellsWithoutBlocking()
    {
        QFETCH(QString, stop);
        // A device that does not exist: the real path of a machine without sound.
        qunsetenv("PENWHIRL_SPEECH_SILENT");
        qputenv("PENWHIRL_SPEECH_DEVICE", "penwhirl-no-such-device");
        // Called at the start and again at the end of this test, around the changed device
        // variable.
        SpeechEngine::forgetSoundDevice();
        SpeechFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        QString story;
        // Forty sentences give a long story for the reading.
        for (int i = 0; i < 40; ++i)
            story += QStringLiteral("The cat sat on the mat and then it slept by the fire. ");
        doc->editor()->replaceSelection(story);
        select(doc->editor(), 0, 0);
        QSignalSpy told(doc->speech(), &SpeechEngine::soundUnavailable);
        QSignalSpy lit(doc->speech(), &SpeechEngine::wordStarted);
        press(doc, QStringLiteral("F5"));
        // Waits for both the single soundUnavailable signal and at least one lit word.
        QTRY_VERIFY(told.count() == 1 && lit.count() > 0);
        QVERIFY(doc->readAloud()->isReading());
        // Status panel 1 is where the missing loudspeaker is reported.
        QLabel *note = doc->statusPanels()->panelText(1);
        QVERIFY2(note->text().contains(QStringLiteral("loudspeaker")), qPrintable(note->text()));
        // No dialog was shown and none is modal, so nothing waits for the child.
        QVERIFY(DialogScript::instance().shown().isEmpty());
        QVERIFY(!QApplication::activeModalWidget());

        if (stop == QLatin1String("Esc"))
            QTest::keyClick(doc->editor(), Qt::Key_Escape);
        else
            press(doc, stop);
        // Checked at once, without QTRY: the stop takes effect straight away.
        QVERIFY(!doc->readAloud()->isReading());
        QCOMPARE(readAloudAction(doc)->toolTip(), QStringLiteral("Read Aloud"));

        // Told once: a second reading says nothing more, and still lights its words.
        QSignalSpy finished(doc->speech(), &SpeechEngine::finished);
        // Selects the first seven characters, "The cat", for a short second reading.
        select(doc->editor(), 0, 7);
        press(doc, QStringLiteral("F5"));
        QTRY_COMPARE(finished.count(), 1);
        // Still 1: the missing device is reported only once.
        QCOMPARE(told.count(), 1);
        QVERIFY(DialogScript::instance().shown().isEmpty());
        SpeechEngine::forgetSoundDevice();
    }
};

QTEST_MAIN(TestReadAloud)
#include "tst_readaloud.moc"
