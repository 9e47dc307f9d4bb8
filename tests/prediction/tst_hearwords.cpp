// Hearing a word before choosing it: each text said goes to the speech log
// (PENWHIRL_SPEECH_LOG), one line each. A click in the word bank, a chosen
// spelling suggestion and a predicted word pointed at are said; a double-click
// in the word bank still types its word.
#include "../spelling/spellfixture.h"
#include "../support/appfixture.h"
#include "aids/wordbank/wordbankwindow.h"
#include "document/documentactions.h"
#include "document/prediction/predictionstrip.h"
#include "document/prediction/wordprediction.h"
#include "platform/speech/speechengine.h"
#include "services/settings.h"

#include <QMenu>
#include <QToolButton>

// Every test points PENWHIRL_SPEECH_LOG at a fresh file and compares the lines written to it, one
// line for each text said.
class TestHearWords : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;
    QString m_log;

    // SkipEmptyParts drops the empty piece after the final newline, so the list holds only texts
    // that were said.
    QStringList said() const
    {
        const QString text = QString::fromUtf8(readFile(m_log));
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    // Removing the old log before the variable is set means each test starts with no lines from
    // the test before it.
    void init()
    {
        m_log = m_logDir.filePath(QStringLiteral("said.txt"));
        QFile::remove(m_log);
        qputenv("PENWHIRL_SPEECH_LOG", QFile::encodeName(m_log));
    }

    void logHasOneLineForEachText()
    {
        SpeechEngine voice;
        voice.say(QStringLiteral("one"));
        voice.say(QStringLiteral("two lines\nof text"));
        voice.stop();
        // The newline inside the second text is logged as a space, which keeps one line per text.
        QCOMPARE(said(), (QStringList{QStringLiteral("one"), QStringLiteral("two lines of text")}));
    }

    // A text said in another language's voice says which, so a teacher (and
    // a test) can tell the Welsh story was read in Welsh.
    void logNamesAnotherLanguagesVoice()
    {
        SpeechEngine voice;
        voice.setVoice("cy");
        voice.say(QStringLiteral("Bore da"));
        voice.setVoice(SpeechEngine::DefaultVoice);
        voice.say(QStringLiteral("Good morning"));
        voice.stop();
        // A voice other than the default puts its language code in brackets before the text. After
        // returning to DefaultVoice, lines have no prefix again.
        QCOMPARE(said(), (QStringList{QStringLiteral("[cy] Bore da"), QStringLiteral("Good morning")}));
    }

    // The word bank says its words in the voice of the story in front.
    void wordBankSpeaksTheStorysLanguage()
    {
        AppFixture app;
        DocumentWindow *doc = app.startActive();
        QVERIFY(doc);
        app.frame->showWordBank();
        WordBankWindow *bank = app.frame->wordBank();
        QVERIFY(bank);
        // French is chosen through the document's Story Language menu, by the action whose
        // objectName ends in "(fr)". If no action matches, nothing is triggered and the final
        // comparison fails.
        for (QAction *language : doc->actions()->action(Command::StoryLanguage)->menu()->actions())
            if (language->objectName() == QLatin1String("mnuLanguage(fr)"))
                language->trigger();
        bank->recoverWordBank(QString(), {QStringLiteral("chat")});
        auto *list = bank->findChild<QListWidget *>(QStringLiteral("lstWords"));
        // value(0) gives nullptr when no item matches, and the QVERIFY that follows catches that.
        QListWidgetItem *item = list->findItems(QStringLiteral("chat"), Qt::MatchExactly).value(0);
        QVERIFY(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QCOMPARE(said(), QStringList{QStringLiteral("[fr] chat")});
    }

    void wordBankSaysAClickedWordAndTypesADoubleClickedOne()
    {
        AppFixture app;
        DocumentWindow *doc = app.startActive();
        QVERIFY(doc);
        app.frame->showWordBank();
        WordBankWindow *bank = app.frame->wordBank();
        bank->recoverWordBank(QString(), {QStringLiteral("because"), QStringLiteral("friend"), QStringLiteral("said")});
        auto *list = bank->findChild<QListWidget *>(QStringLiteral("lstWords"));
        QListWidgetItem *item = list->findItems(QStringLiteral("because"), Qt::MatchExactly).value(0);
        QVERIFY(item);
        // The item is scrolled into view first, so the centre of its rect lies inside the viewport
        // the click is sent to.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QCOMPARE(said(), QStringList{QStringLiteral("because")});
        // A double-click must type the word followed by a space into the active document, not only
        // say it.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QCOMPARE(doc->editor()->toPlainText(), QStringLiteral("because "));
        // Moving along the list with the keys says each word reached.
        bank->activateWindow();
        // Key presses reach the list only once the word bank's window is active.
        QVERIFY(QTest::qWaitForWindowActive(bank));
        list->setFocus();
        list->setCurrentItem(item);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("friend"));
        // QTRY_COMPARE retries until it matches or times out, because the word reached by the key
        // may be said later. last() skips the lines already logged for "because".
        QTRY_COMPARE(said().last(), QStringLiteral("friend"));
    }

    void predictionSaysTheWordPointedAt()
    {
        AppFixture app;
        DocumentWindow *doc = app.startActive();
        QVERIFY(doc);
        Settings &settings = app.frame->services().settings();
        // Prediction is switched on and saved before typing, and switched off and saved again at
        // the end of the test.
        settings.setWordPrediction(true);
        settings.save();
        QTest::keyClicks(doc->editor(), QStringLiteral("bec"));
        doc->wordPrediction()->update();
        PredictionStrip *strip = doc->wordPrediction()->strip();
        const int index = int(strip->words().indexOf(QStringLiteral("because")));
        QVERIFY(index >= 0);
        QEvent enter(QEvent::Enter);
        // Pointing is simulated by sending an Enter event straight to the button, without a click,
        // so nothing is typed. value(0) yields an empty string if nothing was said.
        QCoreApplication::sendEvent(strip->button(index), &enter);
        QCOMPARE(said().value(0), QStringLiteral("because"));
        settings.setWordPrediction(false);
        settings.save();
    }

    void checkDialogSaysTheChosenSuggestionAndTheSentence()
    {
        QTemporaryDir dir;
        useFolders(dir);
        EditorWindow doc;
        doc.setText(QStringLiteral("We had fun. My frend came too."));
        DialogDriver driver;
        QString second;
        // This runs inside the check dialog. The first suggestion for "frend" must be "friend",
        // but the second one is picked and recorded before the dialog is driven on.
        driver.check([&second](QDialog *d) {
            auto *list = DialogDriver::suggestions(d);
            QCOMPARE(list->item(0)->text(), QStringLiteral("friend"));
            second = list->item(1)->text();
            DialogDriver::pick(d, second);
            DialogDriver::click(d, 2002);
            DialogDriver::click(d, 2);
        });
        checkSpelling(&doc.window, *doc.editor);
        QVERIFY(driver.finished());
        const QStringList lines = said();
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(), second);
        // The first line said is the chosen suggestion, and the last is the sentence as it stood
        // in the text, misspelling included.
        QCOMPARE(lines.last(), QStringLiteral("My frend came too."));
    }
};

QTEST_MAIN(TestHearWords)
#include "tst_hearwords.moc"
