// Word count: the counting rule on a table of texts, and the window counting
// the active document afresh each time it is activated.
#include "aids/wordcount/wordcountdialog.h"
#include "aids/wordcount/wordcounter.h"
#include "platform/richtext/richtextbox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

// Two kinds of test: a table run through countWords, and a live count window whose label must
// change each time the window is activated again.
class TestWordCount : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a text with the count countWords must return. The rows cover spacing and
    // marks alone, apostrophes and hyphens inside a word, dashes standing apart, digits, accents
    // written whole or as combining marks, several scripts, characters outside the Basic
    // Multilingual Plane, a lone surrogate and the object-replacement character that stands for a
    // picture.
    void counting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("words");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("only spaces and marks") << "  \t\n . , ! \u0301" << 0;
        QTest::newRow("sentence") << "The cat sat." << 3;
        QTest::newRow("paragraphs and tabs") << "one\ttwo\nthree\u2029four" << 4;
        QTest::newRow("apostrophe") << "don't" << 1;
        QTest::newRow("typographic apostrophe") << "It’s Sam’s" << 2;
        QTest::newRow("hyphen") << "e-mail" << 1;
        QTest::newRow("dash between words") << "cat - dog -- fish" << 3;
        QTest::newRow("double hyphen splits") << "cat--dog" << 2;
        QTest::newRow("quotes around a word") << "'hello' -there-" << 2;
        QTest::newRow("digits") << "Year 2" << 2;
        QTest::newRow("digits in a word") << "Year2 3rd 1,000" << 4;
        QTest::newRow("accented") << "café" << 1;
        QTest::newRow("diaeresis") << "naïve" << 1;
        QTest::newRow("combining mark") << "nai\u0308ve" << 1;
        QTest::newRow("names") << "Zoë and José" << 3;
        QTest::newRow("Greek") << "Η γάτα κάθεται στο χαλί." << 5;
        QTest::newRow("Russian") << "Кошка спит на ковре." << 4;
        QTest::newRow("Arabic") << "القطة نائمة" << 2;
        // Nine characters give eight words: each character except the closing full stop counts as
        // one word.
        QTest::newRow("Japanese, a word a character") << "私は猫が好きです。" << 8;
        // Four characters give four words, so the long mark counts as a word of its own.
        QTest::newRow("Katakana with the long mark") << "コーヒー" << 4;
        QTest::newRow("mixed scripts") << "I like 猫 cats" << 4;
        QTest::newRow("outside the BMP") << "\U00010400\U00010401 \U0001D400" << 2;
        // The unpaired high surrogate is built from a QChar and must add nothing, so only "cat" is
        // counted.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral(" cat") << 1;
        QTest::newRow("picture between words") << "cat\uFFFCdog" << 2;
    }
    void counting()
    {
        QFETCH(QString, text);
        QFETCH(int, words);
        QCOMPARE(countWords(text), words);
    }

    void windowCountsOnEveryActivation()
    {
        QWidget frame;
        auto *editor = new RichTextBox(&frame);
        (new QVBoxLayout(&frame))->addWidget(editor);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        RichTextBox *active = editor;
        // The lambda holds active by reference, so each activation asks for whatever box active
        // holds at that moment; setting it to nullptr later shows the no-document case without
        // rebuilding the dialog.
        WordCountDialog count(&frame, [&active] { return active; });
        auto *label = count.findChild<QLabel *>(QStringLiteral("lblNoOfWords"));
        QVERIFY(label);
        QCOMPARE(count.windowTitle(), QStringLiteral("Word Count"));
        QVERIFY(!count.isModal());

        count.show();
        count.activateWindow();
        // QTRY_COMPARE keeps processing events until the label matches, because activation, and
        // the count it starts, arrive as events.
        QTRY_COMPARE(label->text(), QStringLiteral("No of words: 0"));

        // The child goes back to the document, types, and comes back.
        frame.activateWindow();
        // Waiting until the frame really holds activation makes the next activateWindow on count a
        // new activation, which is what starts a recount.
        QTRY_VERIFY(frame.isActiveWindow());
        editor->setFocus();
        // Apostrophes and hyphens no longer split words.
        QTest::keyClicks(editor, QStringLiteral("Don't e-mail the cat."));
        count.activateWindow();
        // "Don't", "e-mail", "the" and "cat." make four: the apostrophe and hyphen keep their
        // words whole.
        QTRY_COMPARE(label->text(), QStringLiteral("No of words: 4"));
        QVERIFY(!QApplication::overrideCursor()); // the hourglass is gone again

        // No document open.
        frame.activateWindow();
        QTRY_VERIFY(frame.isActiveWindow());
        active = nullptr;
        count.activateWindow();
        QTRY_COMPARE(label->text(), QStringLiteral("No of words: 0"));

        // The OK button must be the default button, and a click must hide the non-modal window.
        auto *ok = count.findChild<QPushButton *>(QStringLiteral("cmdOK"));
        QVERIFY(ok && ok->isDefault());
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!count.isVisible());
    }
};

QTEST_MAIN(TestWordCount)
#include "tst_wordcount.moc"
