// Find and replace driven through the real dialog over a real editor.
#include "aids/find/finddialog.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/richtext/richtextbox.h"
#include "platform/units.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>
#include <memory>

// The dialog is given a function that returns the editor, not the editor itself. Here the function
// captures this, so it reads whatever m_editor holds when called.
class TestFind : public QObject
{
    Q_OBJECT

    std::unique_ptr<RichTextBox> m_editor;
    // Destroyed before the editor in cleanup, since its function points at m_editor.
    std::unique_ptr<FindDialog> m_find;

    RichTextBox &editor() { return *m_editor; }
    FindDialog &find() { return *m_find; }
    // Looks a control up by object name and stops the whole run with qFatal if it is missing, so a
    // renamed control fails loudly instead of as a null dereference.
    template <typename T>
    T *control(const char *name)
    {
        T *widget = m_find->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QPushButton *button(const char *name) { return control<QPushButton>(name); }

    // Opens the dialog over a document holding `text`, the caret at its end.
    void open(const QString &text, bool showEditor = true)
    {
        // A new editor for each call. The caret is put at the end, so tests can show that
        // searching starts at the top regardless. The dialog is waited on until exposed, so typed
        // keys reach it.
        m_editor = std::make_unique<RichTextBox>();
        m_editor->setPlainText(text);
        m_editor->moveCursor(QTextCursor::End);
        if (showEditor)
            m_editor->show();
        m_find = std::make_unique<FindDialog>(nullptr, [this] { return m_editor.get(); });
        m_find->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_find.get()));
    }
    // Clears the box, then types key by key, so the text-change handlers that enable buttons run
    // as they would for a child typing.
    void type(const char *box, const QString &text)
    {
        QLineEdit *edit = control<QLineEdit>(box);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // Refuses to click a disabled button and records a failure naming it, because clicking a
    // disabled button would silently do nothing.
    void click(const char *name)
    {
        QPushButton *b = button(name);
        QVERIFY2(b->isEnabled(), name);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Start and length; a length of 0 means only a caret.
    std::pair<int, int> selection() { return {editor().selectionStart(), editor().selectionLength()}; }
    // Only message boxes recorded by the dialog script since init.
    QList<ShownDialog> messages() { return DialogScript::instance().shownOf(ShownDialog::Message); }

private slots:
    // Resets and enables the dialog script, so messages() counts only this test's boxes.
    void init()
    {
        DialogScript::instance().reset();
        DialogScript::instance().enable();
    }
    void cleanup()
    {
        m_find.reset();
        m_editor.reset();
    }

    // The searching buttons follow the find text alone: replace text cannot enable them, and
    // Replace also waits for a current match. firstSearch stays true until something is found.
    void opensEmptyWithSearchingButtonsFollowingTheFindText()
    {
        open(QStringLiteral("a cat"));
        QCOMPARE(find().windowTitle(), QStringLiteral("Find & Replace"));
        QCOMPARE(control<QLabel>("lblLabel(0)")->text(), QStringLiteral("Fin&d:"));
        QCOMPARE(control<QLabel>("lblLabel(1)")->text(), QStringLiteral("Re&place with:"));
        QCOMPARE(control<QCheckBox>("chkMatchWholeWord")->text(), QStringLiteral("Match &Whole Word"));
        QVERIFY(!control<QCheckBox>("chkMatchWholeWord")->isChecked());
        QCOMPARE(button("cmdFindNext")->text(), QStringLiteral("&Find Next"));
        QCOMPARE(button("cmdReplace(0)")->text(), QStringLiteral("&Replace"));
        QCOMPARE(button("cmdReplace(1)")->text(), QStringLiteral("Replace &All"));
        QCOMPARE(button("cmdCancel")->text(), QStringLiteral("Cancel"));
        QVERIFY(button("cmdFindNext")->isDefault());
        QVERIFY(find().firstSearch());
        for (const char *name : {"cmdFindNext", "cmdReplace(0)", "cmdReplace(1)"})
            QVERIFY2(!button(name)->isEnabled(), name);

        type("txtFind(0)", QStringLiteral("cat"));
        QVERIFY(button("cmdFindNext")->isEnabled());
        QVERIFY(button("cmdReplace(1)")->isEnabled());
        QVERIFY(!button("cmdReplace(0)")->isEnabled()); // only a match enables it
        type("txtFind(1)", QStringLiteral("dog"));
        QVERIFY(button("cmdFindNext")->isEnabled());
        control<QLineEdit>("txtFind(0)")->clear();
        QVERIFY(!button("cmdFindNext")->isEnabled());
        QVERIFY(!button("cmdReplace(1)")->isEnabled());
    }

    // Case is ignored, and the first search starts at the top although the caret is at 15. Once
    // the matches run out, Find Next closes the dialog silently and leaves the last match
    // selected.
    void findNextStartsAtTheTopAndClosesWhenMatchesRunOut()
    {
        open(QStringLiteral("a cat and a cat"));
        type("txtFind(0)", QStringLiteral("CAT"));
        click("cmdFindNext");
        QCOMPARE(selection(), std::make_pair(2, 3));
        QVERIFY(button("cmdReplace(0)")->isEnabled());
        QVERIFY(!find().firstSearch());
        click("cmdFindNext");
        QCOMPARE(selection(), std::make_pair(12, 3));
        QVERIFY(find().isVisible());
        click("cmdFindNext");
        QVERIFY(!find().isVisible());
        QVERIFY(messages().isEmpty());
        QCOMPARE(selection(), std::make_pair(12, 3));
    }

    // A miss shows one information message, keeps the dialog open, and leaves firstSearch true, so
    // the next text, "and", is found from the top at 6.
    void notFoundIsToldAndTheDialogStays()
    {
        open(QStringLiteral("a cat and a cat"));
        type("txtFind(0)", QStringLiteral("dog"));
        click("cmdFindNext");
        QVERIFY(find().isVisible());
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages()[0].text, QStringLiteral("The text you entered was not found."));
        QCOMPARE(messages()[0].style, int(Msg::Information));
        QCOMPARE(messages()[0].title, QStringLiteral("Penwhirl"));
        QVERIFY(!button("cmdReplace(0)")->isEnabled());
        QCOMPARE(selection(), std::make_pair(15, 0)); // the caret stays where the child left it
        // Still the first search: a new find text is looked for from the top.
        type("txtFind(0)", QStringLiteral("and"));
        click("cmdFindNext");
        QCOMPARE(selection(), std::make_pair(6, 3));
    }

    // 'found' is the expected start of the match, or -1. Positions and lengths count UTF-16 units,
    // so the letter outside the BMP starts at 2 and is 2 units long. For whole words, an
    // apostrophe counts inside a word, so the "don" of "don't" is skipped; a hyphen separates
    // words.
    void matching_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<int>("found");
        QTest::newRow("case ignored") << "The Cat" << "cAT" << false << 4;
        QTest::newRow("accented capitals") << "la CAFÉ" << "café" << false << 3;
        QTest::newRow("Greek capitals") << "η ΓΆΤΑ" << "γάτα" << false << 2;
        QTest::newRow("Cyrillic") << "Кот и КОШКА" << "кошка" << false << 6;
        QTest::newRow("outside the BMP") << "x \U00010400" << "\U00010428" << false << 2; // Deseret
        QTest::newRow("inside a word") << "catch" << "cat" << false << 0;
        QTest::newRow("whole word skips catch") << "catch a cat" << "cat" << true << 8;
        QTest::newRow("whole word none") << "catch" << "cat" << true << -1;
        QTest::newRow("apostrophe is inside") << "don't don" << "don" << true << 6;
        QTest::newRow("hyphen is a boundary") << "e-mail" << "mail" << true << 2;
        QTest::newRow("not across paragraphs") << "a cat\nfish" << "catfish" << false << -1;
    }
    void matching()
    {
        QFETCH(QString, text);
        QFETCH(QString, what);
        QFETCH(bool, wholeWord);
        QFETCH(int, found);
        open(text);
        control<QLineEdit>("txtFind(0)")->setText(what);
        control<QCheckBox>("chkMatchWholeWord")->setChecked(wholeWord);
        // findNextMatch returns the start or -1. A match selects exactly the find text's length; a
        // miss shows one message.
        QCOMPARE(find().findNextMatch(), found);
        if (found >= 0)
            QCOMPARE(selection(), std::make_pair(found, int(what.size())));
        QCOMPARE(messages().size(), found < 0 ? 1 : 0);
    }

    // Replace changes the current match and selects the next one. After the last, the dialog
    // closes without a message. Each Replace is its own undo step, separate from the typed text's
    // steps.
    void replaceStepsThroughEachInOneUndoStep()
    {
        open(QString());
        QTest::keyClicks(&editor(), QStringLiteral("a cat and a cat")); // typing, undone apart
        type("txtFind(0)", QStringLiteral("cat"));
        type("txtFind(1)", QStringLiteral("dog"));
        click("cmdFindNext");
        click("cmdReplace(0)");
        QCOMPARE(editor().text(), QStringLiteral("a dog and a cat"));
        QCOMPARE(selection(), std::make_pair(12, 3)); // the next cat
        QVERIFY(find().isVisible());
        click("cmdReplace(0)");
        QCOMPARE(editor().text(), QStringLiteral("a dog and a dog"));
        QVERIFY(!find().isVisible());
        QVERIFY(messages().isEmpty());
        editor().undo();
        QCOMPARE(editor().text(), QStringLiteral("a dog and a cat"));
        editor().undo();
        QCOMPARE(editor().text(), QStringLiteral("a cat and a cat"));
        // The typing itself comes undone in steps of its own (a word at a time).
        while (editor().canUndo())
            editor().undo();
        QCOMPARE(editor().text(), QString());
    }

    // Replaced text is not searched again, so "a" to "aa" doubles each a only once. An empty
    // replacement deletes. Whole words skip "catch" but match a cat before a comma, and matches
    // are found in every paragraph.
    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("with");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QString>("result");
        QTest::newRow("cat to dog") << "a cat and a CAT" << "cat" << "dog" << false << "a dog and a dog";
        QTest::newRow("replacement holds the find text") << "a cat and a cat" << "a" << "aa" << false
                                                         << "aa caat aand aa caat";
        QTest::newRow("deleted") << "a cat and a cat" << "cat " << "" << false << "a and a cat";
        QTest::newRow("whole words only") << "catch the cat, cat" << "cat" << "dog" << true
                                          << "catch the dog, dog";
        QTest::newRow("longer and shorter") << "ab ab\nab" << "AB" << "xyz" << false << "xyz xyz\nxyz";
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, what);
        QFETCH(QString, with);
        QFETCH(bool, wholeWord);
        QFETCH(QString, result);
        open(text);
        type("txtFind(0)", what);
        type("txtFind(1)", with);
        control<QCheckBox>("chkMatchWholeWord")->setChecked(wholeWord);
        click("cmdReplace(1)");
        QCOMPARE(editor().text(), result);
        QVERIFY(!find().isVisible());
        QVERIFY(messages().isEmpty());
        // Because setPlainText leaves no undo history, nothing is left to undo after this step.
        editor().undo(); // the whole Replace All is one step
        QCOMPARE(editor().text(), text);
        QVERIFY(!editor().canUndo());
    }

    // The caret was at 20, the end of "one cat bold cat end". Each of the two replacements adds 2
    // letters, so it ends at 24. The bold replacement stays bold.
    void replaceAllKeepsFormattingAndTheCaretsPlace()
    {
        open(QString());
        QTest::keyClicks(&editor(), QStringLiteral("one cat "));
        editor().setSelectionBold(true);
        QTest::keyClicks(&editor(), QStringLiteral("bold cat"));
        editor().setSelectionBold(false);
        QTest::keyClicks(&editor(), QStringLiteral(" end"));
        type("txtFind(0)", QStringLiteral("cat"));
        type("txtFind(1)", QStringLiteral("tiger"));
        click("cmdReplace(1)");
        QCOMPARE(editor().text(), QStringLiteral("one tiger bold tiger end"));
        QCOMPARE(selection(), std::make_pair(24, 0)); // still after what the child typed
        // Moves the selection to read boldness, so it is used only after the caret check.
        auto boldAt = [this](int from, int length) {
            editor().setSelectionStart(from);
            editor().setSelectionLength(length);
            return editor().selectionBold();
        };
        QCOMPARE(boldAt(0, 10), std::optional<bool>(false));
        QCOMPARE(boldAt(10, 10), std::optional<bool>(true)); // "bold tiger": the new text took its format
        QCOMPARE(boldAt(20, 4), std::optional<bool>(false));
    }

    void replaceAllOverALongStoryIsLaidOutAgain()
    {
        // Long enough that the layout is left to the idle time.
        QString story;
        for (int i = 0; i < 6000; ++i)
            story += QStringLiteral("The cat sat on the mat number %1.\n").arg(i);
        open(story);
        // A line between the last paragraph's width before and after the
        // replacement, measured in the editor's own font: it fits on one line
        // and then wraps onto two, whatever fonts the machine has.
        auto widthOf = [this](const QString &paragraph) {
            QTextDocument scratch;
            scratch.setDefaultFont(editor().document()->defaultFont());
            scratch.setDocumentMargin(0);
            scratch.setPlainText(paragraph);
            return scratch.idealWidth();
        };
        const double before = widthOf(QStringLiteral("The cat sat on the mat number 5999."));
        const double after = widthOf(QStringLiteral("The hippopotamus sat on the mat number 5999."));
        QVERIFY(after > before + 4);
        // The right margin is set halfway between the two widths, converted from pixels to twips.
        // Each old paragraph fits on one line and each new one needs two; the 4-pixel check keeps
        // the midpoint at least 2 pixels from either width.
        editor().setRightMargin(Units::pixelsToTwips((before + after) / 2));
        // Recorded to show that Replace All leaves the page size alone.
        const QSizeF page = editor().document()->pageSize();
        editor().resize(400, 300);
        editor().moveCursor(QTextCursor::End); // the child is at the end of her story
        editor().ensureCursorVisible();
        QVERIFY(editor().verticalScrollBar()->value() > 0);
        type("txtFind(0)", QStringLiteral("cat"));
        type("txtFind(1)", QStringLiteral("hippopotamus"));
        click("cmdReplace(1)");
        // Lets pending events run before checking that the caret is still in view.
        QCoreApplication::processEvents();
        // The view stays at her place.
        QVERIFY(editor().viewport()->rect().contains(editor().cursorRect()));
        QCOMPARE(editor().text().count(QStringLiteral("hippopotamus")), 6000);
        QCOMPARE(editor().document()->pageSize(), page);
        auto *layout = editor().document()->documentLayout();
        // The story ends in a newline, so the last block is empty, and the one before it holds
        // paragraph 5999.
        const QTextBlock last = editor().document()->lastBlock().previous();
        // A block's height stays 0 until the background layout reaches it.
        QTRY_VERIFY(layout->blockBoundingRect(last).height() > 0);
        // Each paragraph now wraps onto two lines at this width.
        QCOMPARE(last.layout()->lineCount(), 2);
        editor().undo();
        QCOMPARE(editor().text(), story);
        // The undo is laid out again in the background: the child reads on
        // once it has settled (the last paragraph back on one line).
        QTRY_COMPARE(editor().document()->lastBlock().previous().layout()->lineCount(), 1);
        QTRY_VERIFY(layout->blockBoundingRect(editor().document()->lastBlock().previous()).height() > 0);

        // Reading the middle with the caret out of sight: the same paragraph stays at the top.
        editor().moveCursor(QTextCursor::Start);
        editor().verticalScrollBar()->setValue(editor().verticalScrollBar()->maximum() / 2);
        const int topParagraph = editor().cursorForPosition(QPoint(0, 0)).blockNumber();
        QVERIFY(topParagraph > 100);
        // A new dialog is needed because Replace All closed the earlier one; the assignment
        // destroys the old one.
        m_find = std::make_unique<FindDialog>(nullptr, [this] { return m_editor.get(); });
        m_find->show();
        type("txtFind(0)", QStringLiteral("cat"));
        type("txtFind(1)", QStringLiteral("hippopotamus"));
        click("cmdReplace(1)");
        // Her paragraph at the top, at once or as soon as the longer story
        // is laid out down to it.
        QTRY_COMPARE(editor().cursorForPosition(QPoint(0, 0)).blockNumber(), topParagraph);
    }

    // With the first cat selected by Find Next, Replace All changes only the matches after it and
    // leaves that selection in place.
    void replaceAllAfterFindNextLeavesTheSelectedOneAlone()
    {
        open(QStringLiteral("cat cat cat"));
        type("txtFind(0)", QStringLiteral("cat"));
        type("txtFind(1)", QStringLiteral("dog"));
        click("cmdFindNext");
        click("cmdReplace(1)");
        QCOMPARE(editor().text(), QStringLiteral("cat dog dog"));
        QCOMPARE(selection(), std::make_pair(0, 3));
        QVERIFY(!find().isVisible());
    }

    // No match: one message, the dialog stays open, and nothing goes on the undo stack.
    void replaceAllFindingNothingTellsAndStays()
    {
        open(QStringLiteral("a cat"));
        type("txtFind(0)", QStringLiteral("dog"));
        click("cmdReplace(1)");
        QCOMPARE(editor().text(), QStringLiteral("a cat"));
        QVERIFY(find().isVisible());
        QCOMPARE(messages().size(), 1);
        QVERIFY(!editor().canUndo());
    }

    // Cancel rejects the dialog and leaves both the text and the caret at (5, 0).
    void cancelChangesNothing()
    {
        open(QStringLiteral("a cat"));
        type("txtFind(0)", QStringLiteral("cat"));
        click("cmdCancel");
        QCOMPARE(find().result(), int(QDialog::Rejected));
        QCOMPARE(editor().text(), QStringLiteral("a cat"));
        QCOMPARE(selection(), std::make_pair(5, 0));
    }

    void hugeFindTextIsHarmless_data()
    {
        QTest::addColumn<bool>("wholeWord");
        QTest::newRow("anywhere") << false;
        QTest::newRow("whole words") << true;
    }
    // As a whole word, a run of 1000 a's inside the 4000-letter word never matches, so the caret
    // stays at the end where open put it.
    void hugeFindTextIsHarmless()
    {
        // A find text that nearly matches at every place of a long word is
        // not found, and the word is left whole; a shorter one is found at
        // the start (or, as a whole word, nowhere). How long the longest
        // (200,000 letters) take is measured by bench_find (bench/README.md).
        QFETCH(bool, wholeWord);
        // The editor is left unshown; only the dialog is exposed.
        open(QString(4000, QLatin1Char('a')), false);
        control<QLineEdit>("txtFind(0)")->setText(QLatin1Char('b') + QString(1999, QLatin1Char('a')));
        control<QLineEdit>("txtFind(1)")->setText(QString(2000, QLatin1Char('y')));
        control<QCheckBox>("chkMatchWholeWord")->setChecked(wholeWord);
        click("cmdReplace(1)");
        QCOMPARE(messages().size(), 1);
        QCOMPARE(editor().text(), QString(4000, QLatin1Char('a')));
        control<QLineEdit>("txtFind(0)")->setText(QString(1000, QLatin1Char('a')));
        click("cmdFindNext");
        QCOMPARE(selection(), wholeWord ? std::make_pair(4000, 0) : std::make_pair(0, 1000));
    }

    // When the function gives no editor, findNextMatch returns -1.
    void noDocumentDoesNothing()
    {
        FindDialog dialog(nullptr, [] { return static_cast<RichTextBox *>(nullptr); });
        dialog.findChild<QLineEdit *>(QStringLiteral("txtFind(0)"))->setText(QStringLiteral("cat"));
        QCOMPARE(dialog.findNextMatch(), -1);
    }
};

QTEST_MAIN(TestFind)
#include "tst_find.moc"
