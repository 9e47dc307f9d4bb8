// Word prediction in a document window: what it offers, putting a word in
// with a click or Alt+number as one undo step in the caret's formatting, when
// the strip hides, and the setting (off at first, preset by a teacher).
#include "../support/appfixture.h"
#include "document/documentactions.h"
#include "document/menus.h"
#include "document/prediction/predictionstrip.h"
#include "document/prediction/wordprediction.h"
#include "document/prediction/wordpredictor.h"
#include "services/settings.h"

#include <QAction>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>

namespace {

// This is the checkable Tools menu item that switches word prediction on and off for the document.
QAction *predictionItem(DocumentWindow *doc) { return doc->actions()->action(Command::WordPrediction); }

// Types, then lets the strip catch up (it is filled once the keys are handled).
void type(DocumentWindow *doc, const QString &text)
{
    QTest::keyClicks(doc->editor(), text);
    // Typing alone does not fill the strip, because it is filled after the keys are handled.
    // update() brings it up to date so the checks see the current offers.
    doc->wordPrediction()->update();
}

PredictionStrip *strip(DocumentWindow *doc) { return doc->wordPrediction()->strip(); }

} // namespace

// Each test gets a new AppFixture with one active document. cleanup switches prediction off if a
// test left it on, then destroys the fixture.
class TestPrediction : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> m_app;
    // This document belongs to the fixture's frame, so it is valid only until m_app is reset.
    DocumentWindow *m_doc = nullptr;

    Settings &settings() const { return m_app->frame->services().settings(); }
    // As Tools > Word Prediction stores it.
    void setWordPrediction(bool on) const
    {
        settings().setWordPrediction(on);
        // Saving after setting writes the value out, as the menu item does; test
        // offAtFirstAndKeptWhenSwitchedOn reads it back from the registry.
        settings().save();
    }

private slots:
    void init()
    {
        m_app = std::make_unique<AppFixture>();
        m_doc = m_app->startActive();
        QVERIFY(m_doc);
    }
    void cleanup()
    {
        // The fixture and frame are checked first so cleanup still runs when init failed. The
        // stored setting is then off for the next test's fixture.
        if (m_app && m_app->frame && settings().wordPrediction())
            setWordPrediction(false);
        m_app.reset();
    }

    void offAtFirstAndKeptWhenSwitchedOn()
    {
        QVERIFY(!settings().wordPrediction());
        QAction *item = predictionItem(m_doc);
        QCOMPARE(item->text(), QStringLiteral("Word &Prediction"));
        QVERIFY(item->isCheckable() && !item->isChecked());
        type(m_doc, QStringLiteral("bec"));
        // With prediction off, typing a beginning shows no strip.
        QVERIFY(!strip(m_doc)->isVisible());
        item->trigger();
        QCOMPARE(regReadString(QStringLiteral("Word Prediction"), Registry::HKEY_CURRENT_USER, PenwhirlKey, {}),
                 QStringLiteral("yes"));
        // The strip appears on the first key typed after the item is switched on.
        type(m_doc, QStringLiteral("a"));
        QVERIFY(strip(m_doc)->isVisible());
    }

    void teacherPresetTurnsItOnForANewUser()
    {
        m_app.reset();
        m_app = std::make_unique<AppFixture>();
        // The preset is written under HKEY_USERS, at the default user's key, before the document
        // starts. The new frame then finds prediction already on without any stored choice of this
        // user.
        regWriteString(QStringLiteral("Word Prediction"), QStringLiteral("yes"), Registry::HKEY_USERS,
                       Registry::DefaultUserPrefix + PenwhirlKey);
        m_doc = m_app->startActive();
        QVERIFY(m_doc);
        QVERIFY(settings().wordPrediction());
        QVERIFY(predictionItem(m_doc)->isChecked());
        type(m_doc, QStringLiteral("bec"));
        QVERIFY(strip(m_doc)->words().contains(QStringLiteral("because")));
    }

    void choosingPutsTheWordAndASpaceInOneStep_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("bold");
        QTest::newRow("click") << "click" << false;
        QTest::newRow("Alt+number") << "alt" << false;
        QTest::newRow("in bold") << "alt" << true;
    }
    void choosingPutsTheWordAndASpaceInOneStep()
    {
        QFETCH(QString, how);
        QFETCH(bool, bold);
        setWordPrediction(true);
        RichTextBox *ed = m_doc->editor();
        type(m_doc, QStringLiteral("It is fun "));
        // Ctrl+B after "It is fun " makes the following "bec" bold, so the inserted word must take
        // the caret's bold formatting.
        if (bold)
            QTest::keyClick(ed, Qt::Key_B, Qt::ControlModifier);
        type(m_doc, QStringLiteral("bec"));
        // The number on a button is its index plus one, and so is the Alt key. With "because" at
        // index 0, the button reads "1  because" and Alt+1 picks it.
        const int index = int(strip(m_doc)->words().indexOf(QStringLiteral("because")));
        QVERIFY2(index >= 0, qPrintable(strip(m_doc)->words().join(',')));
        // The strip stands clear of the line being typed.
        const QRect caret = ed->cursorRect();
        // The band checked runs across the full viewport width at the caret's line, so the strip
        // must sit wholly above or below that line.
        QVERIFY(!strip(m_doc)->geometry().intersects(QRect(0, caret.top(), ed->viewport()->width(), caret.height())));
        // and is painted apart from the white page.
        const QWidget *page = ed->viewport();
        QVERIFY(strip(m_doc)->autoFillBackground());
        QVERIFY(strip(m_doc)->palette().color(strip(m_doc)->backgroundRole())
                != page->palette().color(page->backgroundRole()));
        QCOMPARE(strip(m_doc)->button(index)->text(), QStringLiteral("%1  because").arg(index + 1));
        if (how == QLatin1String("click"))
            QTest::mouseClick(strip(m_doc)->button(index), Qt::LeftButton);
        else
            QTest::keyClick(ed, Qt::Key(Qt::Key_1 + index), Qt::AltModifier);
        // The typed "bec" is replaced by the whole word and one space.
        QCOMPARE(ed->toPlainText(), QStringLiteral("It is fun because "));
        QVERIFY(ed->hasFocus());
        QTextCursor inserted(ed->document());
        // "It is fun " is 10 characters, so "because" spans positions 10 to 16. charFormat() at 12
        // reads the character before the cursor, the "e" at 11, which lies inside the inserted
        // word.
        inserted.setPosition(12);
        QCOMPARE(inserted.charFormat().fontWeight() == QFont::Bold, bold);
        // A single undo takes back both the word and its space and restores "bec", which shows the
        // insertion is one undo step.
        ed->undo();
        QCOMPARE(ed->toPlainText(), QStringLiteral("It is fun bec"));
    }

    void offersWhatComesNextAfterASpace()
    {
        setWordPrediction(true);
        type(m_doc, QStringLiteral("Once "));
        QVERIFY2(strip(m_doc)->words().contains(QStringLiteral("upon")), qPrintable(strip(m_doc)->words().join(',')));
        // What the child wrote after a word comes back after it.
        type(m_doc, QStringLiteral("upon a time my dog Rex ran. Then my "));
        m_doc->wordPrediction()->update();
        // The pair "my dog" written earlier must come back as an offer after "my ". QTRY_VERIFY
        // waits because the offer may arrive only after the story is learned.
        QTRY_VERIFY(strip(m_doc)->words().contains(QStringLiteral("dog")));
        // A sentence starts with a capital.
        type(m_doc, QStringLiteral("dog sat. "));
        // After a full stop and a space, every offer must begin with a capital letter.
        for (const QString &w : strip(m_doc)->words())
            QVERIFY2(w.at(0).isUpper(), qPrintable(w));
    }

    void hidesOnEscFocusLossAndReadingAloud()
    {
        setWordPrediction(true);
        type(m_doc, QStringLiteral("the bi"));
        QVERIFY(strip(m_doc)->isVisible());
        QTest::keyClick(m_doc->editor(), Qt::Key_Escape);
        QVERIFY(!strip(m_doc)->isVisible());
        // Esc hides the strip without changing the text.
        QCOMPARE(m_doc->editor()->toPlainText(), QStringLiteral("the bi"));

        type(m_doc, QStringLiteral("g"));
        QVERIFY(strip(m_doc)->isVisible());
        m_doc->actions()->action(Command::ReadAloud)->trigger();
        QVERIFY(!strip(m_doc)->isVisible());
        m_doc->actions()->action(Command::ReadAloud)->trigger();

        m_doc->editor()->setFocus();
        type(m_doc, QStringLiteral(" d"));
        QVERIFY(strip(m_doc)->isVisible());
        m_doc->toolbar()->setFocus();
        // Moving focus from the editor to the toolbar hides the strip.
        QVERIFY(!strip(m_doc)->isVisible());
    }

    // No name, oath or adult word is offered for lower-case letters, and the
    // word already typed is not offered again.
    void offers_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("some");
        QTest::addColumn<QStringList>("never");
        QTest::newRow("bec") << "I went bec" << QStringList{"because"} << QStringList{"Becky"};
        // A beginning typed with a capital is offered with the capital, and never in lower case.
        QTest::newRow("capital typed") << "Bec" << QStringList{"Because"} << QStringList{"because"};
        QTest::newRow("no oath") << "it is da" << QStringList{"day"} << QStringList{"damn"};
        QTest::newRow("no name in lower case") << "in lon" << QStringList{"long"} << QStringList{"London"};
        QTest::newRow("name typed with its capital") << "in Lon" << QStringList{"London"} << QStringList{};
        // A word typed in full is not offered again, although a longer word that begins with it
        // still is.
        QTest::newRow("word typed in full") << "the" << QStringList{"they"} << QStringList{"the"};
        // Letters that follow digits inside one word, as in "3pm", get no offers.
        QTest::newRow("inside a number") << "at 3pm" << QStringList{} << QStringList{"pm"};
        QTest::newRow("after a full stop") << "the end." << QStringList{} << QStringList{"The"};
    }
    void offers()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, some);
        QFETCH(QStringList, never);
        // A bare predictor, without a window or a word bank, uses only its own lists.
        WordPredictor predictor;
        const QStringList words = predictor.predict(before).words;
        QVERIFY(words.size() <= WordPredictor::MaxWords);
        for (const QString &w : some)
            QVERIFY2(words.contains(w), qPrintable(w + " not in " + words.join(',')));
        for (const QString &w : never)
            QVERIFY2(!words.contains(w), qPrintable(w + " in " + words.join(',')));
        // An empty "some" column means the row expects no offers at all.
        if (some.isEmpty())
            QVERIFY2(words.isEmpty(), qPrintable(words.join(',')));
    }

    void wordBankWordsComeFirst()
    {
        WordPredictor predictor;
        predictor.setWordBank({QStringLiteral("dinosaur"), QStringLiteral("Diplodocus")});
        const QStringList words = predictor.predict(QStringLiteral("the di")).words;
        // Word bank words are offered first, in the bank's order. "Diplodocus" is offered even
        // though "di" was typed in lower case.
        QCOMPARE(words.mid(0, 2), (QStringList{QStringLiteral("dinosaur"), QStringLiteral("Diplodocus")}));
    }

    // A story in Welsh is offered no English words: the word bank's first,
    // then the words the child has used in it, and nothing after a space
    // but what she wrote there before.
    void storyInAnotherLanguageGetsNoEnglish()
    {
        WordPredictor predictor;
        // With the children's lexicon off, only the word bank and the story's own words remain, so
        // no English word can be offered.
        predictor.useChildLexicon(false);
        predictor.setWordBank({QStringLiteral("bechgyn")});
        predictor.learnDocument(QStringLiteral("Mae'r bachgen yn hapus. Mae'r bachgen yn chwarae."));
        // "be" matches the bank's "bechgyn" but not "bachgen" from the story.
        QCOMPARE(predictor.predict(QStringLiteral("y be")).words, QStringList{QStringLiteral("bechgyn")});
        QCOMPARE(predictor.predict(QStringLiteral("y bac")).words, QStringList{QStringLiteral("bachgen")});
        // After a space, only what followed the same word in the story is offered. "Mae'r " gives
        // "bachgen", and "the " gives nothing.
        QCOMPARE(predictor.predict(QStringLiteral("Mae'r ")).words, QStringList{QStringLiteral("bachgen")});
        QVERIFY(predictor.predict(QStringLiteral("the ")).words.isEmpty());
    }
};

QTEST_MAIN(TestPrediction)
#include "tst_prediction.moc"
