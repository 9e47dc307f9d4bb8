// The editor's operations in twips and points, and the rule that a property
// read over a selection that differs has no value.
#include "platform/richtext/format/documentcodec.h"
#include "platform/richtext/format/documentfileio.h"
#include "platform/richtext/richtextbox.h"
#include "../support/normalaccount.h"

#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

namespace {

// "plain bold" with "bold" in bold, on one line.
void fillPlainBold(RichTextBox &ed)
{
    ed.setPlainText(QStringLiteral("plain bold"));
    // "plain " is six characters, so the selection runs from 6 for 4 characters and covers exactly
    // "bold", the last word.
    ed.setSelectionStart(6);
    ed.setSelectionLength(4);
    ed.setSelectionBold(true);
}

// Where the first paragraph's third character stands, in twips from the
// line's left end.
int xOfThirdLetter(const RichTextBox &ed)
{
    const QTextBlock block = ed.document()->firstBlock();
    ed.document()->documentLayout()->blockBoundingRect(block); // lays the paragraph out
    const QTextLine line = block.layout()->lineAt(0);
    // cursorToX(2) is the x, in pixels, before the third character; times 15 gives twips, the same
    // factor the long-story printing uses. -1 when the paragraph has no first line.
    return line.isValid() ? qRound(line.cursorToX(2) * 15) : -1;
}

} // namespace

// Each slot builds its own RichTextBox, so no state carries from one slot or data row to the next.
class TestRichTextBox : public QObject
{
    Q_OBJECT

private slots:
    // A word dragged to the end of a bullet line goes on that line, which
    // keeps its bullet; no line is added or taken away (one Undo step).
    void wordDroppedOnABulletLine()
    {
        // The struct lifts createMimeDataFromSelection into public view, so the drag's payload is
        // the one the editor itself would make.
        struct DragBox : RichTextBox {
            using RichTextBox::createMimeDataFromSelection;
        } editor;
        editor.resize(600, 400);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTextCursor c(editor.document());
        c.insertText(QStringLiteral("I like red apples."));
        c.insertBlock();
        c.createList(QTextListFormat::ListDisc);
        c.insertText(QStringLiteral("pears"));
        c.insertBlock();
        c.insertText(QStringLiteral("plums"));
        // Undo history from building the list is cleared, so the single undo at the end can only
        // take back the drop.
        editor.document()->clearUndoRedoStacks();
        // Three paragraphs: the plain sentence, then "pears" and "plums", both in the disc list.
        QCOMPARE(editor.document()->blockCount(), 3);
        // "red" is picked up...
        QTextCursor word(editor.document());
        word.setPosition(7);
        word.setPosition(10, QTextCursor::KeepAnchor);
        editor.setTextCursor(word);
        QMimeData *dragged = editor.createMimeDataFromSelection();
        // ... and dropped just after "pears".
        const QTextBlock pears = editor.document()->findBlockByNumber(1);
        QTextCursor end(editor.document());
        // A block's length counts its paragraph separator, so position + length - 1 is just after
        // the last "s" of "pears".
        end.setPosition(pears.position() + pears.length() - 1);
        const QRect at = editor.cursorRect(end);
        // Two pixels right of the caret's centre stays within that line's height but past its last
        // letter, so the drop should land at the line's end.
        const QPoint spot = at.center() + QPoint(2, 0);
        // Enter, move and drop go to the viewport in the order a real drag sends them; without the
        // enter and move the drop may be refused.
        QDragEnterEvent enter(spot, Qt::MoveAction, dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &enter);
        QDragMoveEvent move(spot, Qt::MoveAction, dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &move);
        QDropEvent drop(spot, Qt::MoveAction, dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &drop);
        // The mime data was never handed to a QDrag, so the test owns it and frees it once the
        // drop is done.
        delete dragged;
        // An unchanged count shows the drop neither split a paragraph nor merged two.
        QCOMPARE(editor.document()->blockCount(), 3);
        QVERIFY2(editor.document()->findBlockByNumber(1).text().startsWith(QStringLiteral("pears")),
                 qPrintable(editor.document()->findBlockByNumber(1).text()));
        QVERIFY(editor.document()->findBlockByNumber(1).text().contains(QStringLiteral("red")));
        // Both list paragraphs must still belong to a list, so the drop kept the bullet on "pears"
        // and did not disturb "plums".
        for (int b = 1; b <= 2; ++b)
            QVERIFY2(editor.document()->findBlockByNumber(b).textList(), qPrintable(QString::number(b)));
        // One step takes it back.
        editor.undo();
        // One undo restores "pears" alone, which shows the removal from the first line and the
        // insertion were recorded as one step.
        QCOMPARE(editor.document()->findBlockByNumber(1).text(), QStringLiteral("pears"));
    }

    void mixedCharactersReadAsNull_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        // The optional result is flattened to -1, 0 or 1 so each row can hold it in one int.
        QTest::addColumn<int>("expected"); // -1 no value, 0 false, 1 true
        QTest::newRow("plain and bold") << 0 << 10 << -1;
        QTest::newRow("bold only") << 6 << 4 << 1;
        QTest::newRow("plain only") << 0 << 5 << 0;
        // A caret with no selection at 8 sits between two bold letters and reads as bold.
        QTest::newRow("caret in bold") << 8 << 0 << 1;
        // Positions 5 and 6 are the space before "bold" and its "b", one plain and one bold, so
        // the value is empty.
        QTest::newRow("last plain letter and first bold") << 5 << 2 << -1;
    }
    void mixedCharactersReadAsNull()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, expected);
        RichTextBox ed;
        fillPlainBold(ed);
        ed.setSelectionStart(start);
        ed.setSelectionLength(length);
        const std::optional<bool> bold = ed.selectionBold();
        QCOMPARE(bold.has_value() ? int(*bold) : -1, expected);
        // Italic was never set anywhere, so even the mixed-bold rows read a definite false here.
        QCOMPARE(ed.selectionItalic(), std::optional<bool>(false)); // nothing is italic
    }

    void paragraphIndentsInTwips()
    {
        RichTextBox ed;
        ed.setPlainText(QStringLiteral("one\ntwo\nthree"));
        ed.selectAll();
        ed.setSelectionIndent(567);
        ed.setSelectionHangingIndent(283);
        ed.setSelectionRightIndent(142);
        QCOMPARE(ed.selectionIndent(), std::optional<int>(567));
        QCOMPARE(ed.selectionHangingIndent(), std::optional<int>(283));
        QCOMPARE(ed.selectionRightIndent(), std::optional<int>(142));
        // The following lines stand at first line + hanging indent.
        const QTextBlockFormat f = ed.document()->firstBlock().blockFormat();
        // leftMargin is in pixels: 850 / 15 is about 56.67, so rounding is needed, and 850 = 567 +
        // 283.
        QCOMPARE(qRound((f.leftMargin()) * 15), 850);

        // One paragraph differs: the selection's first-line indent has no value.
        ed.setSelectionStart(0);
        // Collapsing to 0 first limits the change to the first paragraph. The following check
        // shows the hanging indent is kept apart from the first-line indent, since it still reads
        // 283 everywhere.
        ed.setSelectionIndent(0);
        ed.selectAll();
        QCOMPARE(ed.selectionIndent(), std::optional<int>());
        QCOMPARE(ed.selectionHangingIndent(), std::optional<int>(283));
    }

    void tabStops()
    {
        RichTextBox ed;
        ed.setPlainText(QStringLiteral("a\tb\nc"));
        // The caret sits in the first paragraph, so only that paragraph gets the two stops.
        ed.setSelectionTabs({1134, 2268});
        QCOMPARE(ed.selectionTabs(), std::optional<QList<int>>(QList<int>{1134, 2268}));
        ed.selectAll();
        QCOMPARE(ed.selectionTabs(), std::optional<QList<int>>()); // second paragraph has none
    }

    void tabsLineUpWithTheRulerWhateverTheIndent_data()
    {
        QTest::addColumn<int>("firstLine");
        QTest::addColumn<int>("hanging");
        // Values are twips. In every row the stop at 2268 must hold, so the tab position cannot be
        // measured from the indent.
        QTest::newRow("no indent") << 0 << 0;
        QTest::newRow("first line indented") << 567 << 0;
        QTest::newRow("hanging") << 0 << 567;
        QTest::newRow("both") << 283 << 850;
    }
    void tabsLineUpWithTheRulerWhateverTheIndent()
    {
        QFETCH(int, firstLine);
        QFETCH(int, hanging);
        RichTextBox ed;
        // The editor read back below gets the same right margin, so both lay the line out at the
        // same width before x is compared.
        ed.setRightMargin(10206);
        ed.setPlainText(QStringLiteral("a\tb"));
        ed.setSelectionTabs({2268});
        ed.setSelectionIndent(firstLine); // indents after tabs: the stops must follow
        ed.setSelectionHangingIndent(hanging);
        QCOMPARE(ed.selectionTabs(), std::optional<QList<int>>(QList<int>{2268}));
        QCOMPARE(xOfThirdLetter(ed), 2268); // "b" stands at the 4 cm stop

        // Read back through the file format: same stops in twips.
        ed.selectAll();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.rtf"));
        // An RTF round trip: stops and indents written in twips must come back as the same stop
        // and the same x.
        QVERIFY(DocumentFileIo::save(*ed.document(), file, DocumentCodec::Format::Rtf));
        RichTextBox back;
        back.setRightMargin(10206);
        // Loading straight into the document bypasses replaceStory. The caret stays at 0, so
        // selectionTabs reads the first paragraph.
        QVERIFY(DocumentFileIo::load(file, *back.document()));
        QCOMPARE(back.selectionTabs(), std::optional<QList<int>>(QList<int>{2268}));
        QCOMPARE(xOfThirdLetter(back), 2268);
    }

    void alignmentAndBullets()
    {
        RichTextBox ed;
        ed.setPlainText(QStringLiteral("one\ntwo"));
        ed.setSelectionAlignment(RichTextBox::AlignCentre);
        // The setter takes the enum, while the getter reads back a plain int: 2 for centre here, 1
        // for right below.
        QCOMPARE(ed.selectionAlignment(), std::optional<int>(2));
        ed.selectAll();
        // Only the first paragraph was centred, so the two paragraphs differ and the alignment has
        // no value.
        QCOMPARE(ed.selectionAlignment(), std::optional<int>());
        ed.setSelectionAlignment(RichTextBox::AlignRight);
        QCOMPARE(ed.selectionAlignment(), std::optional<int>(1));

        // With the caret at 0, the bullet goes on the first paragraph only, which makes the later
        // read over everything mixed.
        ed.setSelectionStart(0);
        ed.setSelectionBullet(true);
        ed.selectAll();
        QCOMPARE(ed.selectionBullet(), std::optional<bool>());
        ed.setSelectionBullet(true);
        QCOMPARE(ed.selectionBullet(), std::optional<bool>(true));
        ed.setSelectionBullet(false);
        QCOMPARE(ed.selectionBullet(), std::optional<bool>(false));
        // Taking the bullet away also leaves the paragraph with no list indent, not the indent the
        // list added.
        QCOMPARE(ed.document()->firstBlock().blockFormat().indent(), 0);
    }

    void oneChangeIsOneUndoStep()
    {
        RichTextBox ed;
        ed.setPlainText(QStringLiteral("one\ntwo\nthree"));
        ed.document()->clearUndoRedoStacks();
        ed.selectAll();
        // One call changes all three paragraphs.
        ed.setSelectionIndent(567);
        QVERIFY(ed.canUndo());
        ed.undo();
        QCOMPARE(ed.selectionIndent(), std::optional<int>(0));
        // One undo empties the stack, so the change over three paragraphs was a single step.
        QVERIFY(!ed.canUndo());
    }

    // A word from the word bank, a prediction or the date lands with its
    // spaces. In the stories "|" is the caret and "[...]" a selection.
    void insertWordLandsWithItsSpaces_data()
    {
        QTest::addColumn<QString>("story");
        QTest::addColumn<QString>("trailing");
        QTest::addColumn<QString>("expected");
        const QString space = QStringLiteral(" ");
        // A space goes in before the word after letters, digits, full stops, commas and closing
        // marks, and is left out after spaces, tabs, opening marks, a hyphen or a paragraph start.
        QTest::newRow("empty story") << "|" << space << "tiger |";
        QTest::newRow("after a full stop") << "nice.|" << space << "nice. tiger |";
        QTest::newRow("after a word, no trailing space") << "one|" << QString() << "one tiger|";
        QTest::newRow("after a digit") << "42|" << space << "42 tiger |";
        QTest::newRow("after a comma") << "yes,|" << space << "yes, tiger |";
        QTest::newRow("after a closing bracket") << "(yes)|" << space << "(yes) tiger |";
        QTest::newRow("after a closing quote") << "\"Hi\"|" << space << "\"Hi\" tiger |";
        QTest::newRow("after a curly closing quote") << "\u201cHi\u201d|" << space << "\u201cHi\u201d tiger |";
        QTest::newRow("after a space") << "one |" << space << "one tiger |";
        QTest::newRow("after a tab") << "one\t|" << space << "one\ttiger |";
        QTest::newRow("after an opening bracket") << "(|" << space << "(tiger |";
        QTest::newRow("after an opening quote") << "said \"|" << space << "said \"tiger |";
        QTest::newRow("after a curly opening quote") << "\u201c|" << space << "\u201ctiger |";
        QTest::newRow("after a hyphen") << "well-|" << space << "well-tiger |";
        QTest::newRow("start of a paragraph") << "first\n|" << space << "first\ntiger |";
        // A space already after the caret serves as the trailing one: no second space is inserted,
        // and the caret steps past the existing space.
        QTest::newRow("before a space: not doubled") << "the| cat" << space << "the tiger |cat";
        // The selection is removed first. The space before it means no leading space is added, and
        // the space after it is reused as the trailing one.
        QTest::newRow("selection replaced") << "a [cow] here" << space << "a tiger |here";
        QTest::newRow("selection after a word") << "big[cow]" << space << "big tiger |";
    }
    void insertWordLandsWithItsSpaces()
    {
        QFETCH(QString, story);
        QFETCH(QString, trailing);
        QFETCH(QString, expected);
        RichTextBox ed;
        // The selection starts at the first "|" or "[".
        const int start = int(story.indexOf(QRegularExpression(QStringLiteral("[|\\[]"))));
        // One is subtracted because the "[" before the "]" is removed from the text. In "a [cow]
        // here", "]" is at 6, so the selection is 2..5, which is "cow".
        const int end = story.contains(QLatin1Char(']')) ? int(story.indexOf(QLatin1Char(']'))) - 1 : start;
        // QString::remove changes story itself, so the undo check at the end compares against the
        // text without markers.
        ed.setPlainText(story.remove(QRegularExpression(QStringLiteral("[|\\[\\]]"))));
        ed.setSelectionStart(start);
        ed.setSelectionLength(end - start);
        ed.document()->clearUndoRedoStacks();
        ed.insertWord(QStringLiteral("tiger"), trailing);
        // The comparison uses a copy, so expected keeps its "|" for the caret index on the next
        // line.
        QCOMPARE(ed.text(), QString(expected).remove(QLatin1Char('|')));
        QCOMPARE(ed.selectionStart(), int(expected.indexOf(QLatin1Char('|'))));
        QCOMPARE(ed.selectionLength(), 0);
        ed.undo(); // all of it in one step
        QCOMPARE(ed.text(), story);
        // Nothing is left to undo: the history was cleared before the insertion, and one undo took
        // it all back.
        QVERIFY(!ed.canUndo());
    }

    // A prediction completes the letters typed before the caret: they are
    // replaced, the spacing rule looks at what stands before them.
    void insertWordCompletesTypedLetters_data()
    {
        QTest::addColumn<QString>("story");
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("rest");
        QTest::addColumn<QString>("expected");
        // typed is the count of letters before the caret to replace, and rest the count after it.
        // Both stop at the paragraph's edge, as the 5 and 9 rows show.
        QTest::newRow("a word begun") << "I like bec|" << 3 << 0 << "I like because |";
        QTest::newRow("before a space") << "so bec| it" << 3 << 0 << "so because |it";
        // "bec" is replaced, and the spacing rule then sees the full stop, so a space goes in
        // after it.
        QTest::newRow("glued to a full stop") << "nice.bec|" << 3 << 0 << "nice. because |";
        // Only "be" lies before the caret in its paragraph, so 5 is cut to 2 and "one" with its
        // line break stays.
        QTest::newRow("never past the paragraph") << "one\nbe|" << 5 << 0 << "one\nbecause |";
        QTest::newRow("a next word") << "I like |" << 0 << 0 << "I like because |";
        // The caret inside a word: the whole word goes, not only its start.
        QTest::newRow("inside a word") << "best be|caus friends" << 2 << 4 << "best because |friends";
        QTest::newRow("inside, at the paragraph's end") << "be|cos\nnext" << 2 << 9 << "because |\nnext";
    }
    void insertWordCompletesTypedLetters()
    {
        QFETCH(QString, story);
        QFETCH(int, typed);
        QFETCH(int, rest);
        QFETCH(QString, expected);
        RichTextBox ed;
        const int caret = int(story.indexOf(QLatin1Char('|')));
        ed.setPlainText(QString(story).remove(QLatin1Char('|')));
        ed.setSelectionStart(caret);
        // With no selection, bold only sets the format of what is typed next, and the inserted
        // word must take that format.
        ed.setSelectionBold(true); // what the next typed letter would get
        ed.document()->clearUndoRedoStacks();
        ed.insertWord(QStringLiteral("because"), QStringLiteral(" "), typed, rest);
        QCOMPARE(ed.text(), QString(expected).remove(QLatin1Char('|')));
        QCOMPARE(ed.selectionStart(), int(expected.indexOf(QLatin1Char('|'))));
        // One past the word's start, the caret reads the word's first letter, which must be bold.
        ed.setSelectionStart(int(expected.indexOf(QStringLiteral("because"))) + 1);
        QCOMPARE(ed.selectionBold(), std::optional<bool>(true));
        ed.undo();
        QCOMPARE(ed.text(), QString(story).remove(QLatin1Char('|')));
        QVERIFY(!ed.canUndo());
    }

    // Punctuation typed straight after an inserted word takes its space's
    // place; anything else typed, or typed after the caret moved, does not.
    void punctuationTakesTheWordsSpace_data()
    {
        QTest::addColumn<QString>("story");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("moveAway");
        QTest::addColumn<QString>("expected");
        // The trailing space left by the inserted word is replaced by the punctuation.
        QTest::newRow("full stop") << "best|" << "." << false << "best friend.";
        QTest::newRow("comma and on") << "my|" << ", a" << false << "my friend, a";
        QTest::newRow("exclamation mark") << "|" << "!" << false << "friend!";
        // The reused space after the caret is the one taken, which joins "?" to "dog".
        QTest::newRow("space already there") << "a| dog" << "?" << false << "a friend?dog";
        QTest::newRow("a letter keeps the space") << "my|" << "s" << false << "my friend s";
        // Only the first full stop takes the space; the second is typed as it is.
        QTest::newRow("two full stops") << "my|" << ".." << false << "my friend..";
        QTest::newRow("caret moved away and back") << "my|" << "." << true << "my friend .";
    }
    void punctuationTakesTheWordsSpace()
    {
        QFETCH(QString, story);
        QFETCH(QString, typed);
        QFETCH(bool, moveAway);
        QFETCH(QString, expected);
        RichTextBox ed;
        const int caret = int(story.indexOf(QLatin1Char('|')));
        ed.setPlainText(QString(story).remove(QLatin1Char('|')));
        ed.setSelectionStart(caret);
        ed.insertWord(QStringLiteral("friend"), QStringLiteral(" "));
        if (moveAway) {
            // Moving to 0 and back leaves the caret where it was but breaks the tie to the
            // inserted word, so the space stays.
            const int at = ed.selectionStart();
            ed.setSelectionStart(0);
            ed.setSelectionStart(at);
        }
        // The text is read after the insertion, so the undo at the end must return to the word
        // with its space, not to the story before it.
        const QString before = ed.text();
        QTest::keyClicks(&ed, typed);
        QCOMPARE(ed.text(), expected);
        if (typed == QLatin1String(".") && !moveAway) {
            ed.undo(); // the full stop and the space it took, one step
            QCOMPARE(ed.text(), before);
        }
    }

    // The date put on the line after a picture (Enter pressed after it) is
    // text, kept when saved.
    void insertWordAfterAPictureIsText()
    {
        RichTextBox ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The image is registered under the name the picture format uses, so the picture has
        // something to show.
        ed.document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("dot")), image);
        QTextCursor c = ed.textCursor();
        QTextImageFormat picture;
        picture.setName(QStringLiteral("dot"));
        c.insertImage(picture);
        ed.setTextCursor(c);
        // Return puts the caret in a new paragraph after the picture, where the inserted text must
        // not take the picture's format.
        QTest::keyClick(&ed, Qt::Key_Return);
        ed.insertWord(QStringLiteral("13 Dec 2026"));
        QTextCursor date(ed.document()->lastBlock());
        // After one step right, charFormat reads the character just passed, which is the first
        // letter of the inserted text.
        date.movePosition(QTextCursor::NextCharacter);
        QVERIFY(!date.charFormat().isImageFormat());
        QTextDocument back;
        QTextCursor into(&back);
        // An encode and insert into a fresh document checks that the text survives RTF as text in
        // its own last paragraph.
        DocumentCodec::insert(DocumentCodec::encode(*ed.document(), DocumentCodec::Format::Rtf), into);
        QCOMPARE(back.lastBlock().text(), QStringLiteral("13 Dec 2026"));
    }

    void insertedWordIsItsOwnUndoStepAfterTyping()
    {
        RichTextBox ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        QTest::keyClicks(&ed, QStringLiteral("nice."));
        // The typing and the insertion follow each other with no caret move between them.
        ed.insertWord(QStringLiteral("tiger"), QStringLiteral(" "));
        QCOMPARE(ed.text(), QStringLiteral("nice. tiger "));
        // One undo removes only the word and its space, so the insertion did not merge into the
        // typing's undo step.
        ed.undo();
        QCOMPARE(ed.text(), QStringLiteral("nice."));
    }

    void selectionAndFind()
    {
        RichTextBox ed;
        ed.setPlainText(QStringLiteral("The cat sat on the mat"));
        // Searching from 1 passes the "The" at 0, so the first match is the "the" at 15.
        QCOMPARE(ed.findText(QStringLiteral("the"), 1), 15);
        QCOMPARE(ed.selectionStart(), 15);
        QCOMPARE(ed.selectionLength(), 3);
        QCOMPARE(ed.selectedText(), QStringLiteral("the"));
        QCOMPARE(ed.findText(QStringLiteral("dog"), 0), -1);
        ed.setSelectionStart(4);
        ed.setSelectionLength(1000); // clipped to the text
        // The text has 22 characters, so from 4 the selection clips to 22 - 4 = 18.
        QCOMPARE(ed.selectionLength(), 18);
        ed.replaceSelection(QStringLiteral("dog"));
        QCOMPARE(ed.text(), QStringLiteral("The dog"));
        ed.setSelectionStart(4);
        ed.setSelectionLength(3);
        // 4..7 is "dog", leaving "The " with its space.
        ed.deleteSelection();
        QCOMPARE(ed.text(), QStringLiteral("The "));
    }

    void oneSelChangePerMove_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("notifications");
        QTest::newRow("type a letter") << "type" << 1;
        QTest::newRow("extend the selection") << "shift-left" << 1;
        QTest::newRow("collapse the selection") << "right" << 1;
        QTest::newRow("select all") << "all" << 1;
        QTest::newRow("click") << "click" << 1;
    }
    void oneSelChangePerMove()
    {
        QFETCH(QString, action);
        QFETCH(int, notifications);
        RichTextBox ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        QTest::keyClicks(&ed, QStringLiteral("abc"));
        // A starting selection means typing, Right and a click each really change it.
        QTest::keyClick(&ed, Qt::Key_Left, Qt::ShiftModifier); // start with a selection
        // The spy starts after the setup, so only the signals from the action are counted.
        QSignalSpy spy(&ed, &RichTextBox::selectionMoved);
        if (action == QLatin1String("type"))
            QTest::keyClicks(&ed, QStringLiteral("x"));
        else if (action == QLatin1String("shift-left"))
            QTest::keyClick(&ed, Qt::Key_Left, Qt::ShiftModifier);
        else if (action == QLatin1String("right"))
            QTest::keyClick(&ed, Qt::Key_Right);
        else if (action == QLatin1String("all"))
            ed.selectAll();
        else
            QTest::mouseClick(ed.viewport(), Qt::LeftButton, {}, QPoint(2, 5));
        QCOMPARE(spy.count(), notifications);
    }

    // A file that can't be opened says why and leaves the story as it was,
    // caret, undo and all.
    void loadFailuresKeepTheStory_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("failure");
        QTest::newRow("missing") << "missing.rtf" << int(DocumentFileIo::Failure::NotFound);
        QTest::newRow("a folder") << "Stories.rtf" << int(DocumentFileIo::Failure::Folder);
        QTest::newRow("not readable") << "secret.rtf" << int(DocumentFileIo::Failure::NotPermitted);
        QTest::newRow("a program renamed") << "game.rtf" << int(DocumentFileIo::Failure::NotADocument);
        QTest::newRow("too large") << "huge.txt" << int(DocumentFileIo::Failure::TooLarge);
    }
    void loadFailuresKeepTheStory()
    {
        QFETCH(QString, name);
        QFETCH(int, failure);
        const auto expected = DocumentFileIo::Failure(failure);
        if (expected == DocumentFileIo::Failure::NotPermitted)
            RUN_AS_NORMAL_ACCOUNT(); // root reads any file
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (expected == DocumentFileIo::Failure::Folder) {
            // Here a folder has the file's name, so the path exists but is not a file.
            QVERIFY(QDir().mkpath(path));
        } else if (expected != DocumentFileIo::Failure::NotFound) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Only the NotADocument row writes binary content. The other rows hold a small valid
            // RTF story, so their failure must come from size or permission, not content.
            if (expected == DocumentFileIo::Failure::NotADocument)
                file.write(QByteArray("\x7f" "ELF\x02\x01\x01") + QByteArray(64, '\0'));
            else
                file.write("{\\rtf1 secret}");
            // The limit is MaxFileBytes, and the file is one byte over it.
            if (expected == DocumentFileIo::Failure::TooLarge)
                QVERIFY(file.resize(DocumentFileIo::MaxFileBytes + 1)); // sparse: no disk is used
            file.close();
            if (expected == DocumentFileIo::Failure::NotPermitted) {
                // The owner may write but not read. The next line checks that the read really
                // fails as this account.
                QFile::setPermissions(path, QFileDevice::WriteOwner);
                QVERIFY(!QFile(path).open(QIODevice::ReadOnly));
            }
        }
        RichTextBox ed;
        // "kept", then "x" typed at 0, gives "xkept" with undo history and a modified flag. The
        // caret is then put at 2, so each of these can be checked after the failed load.
        ed.setPlainText(QStringLiteral("kept"));
        ed.setSelectionStart(0);
        QTest::keyClicks(&ed, QStringLiteral("x"));
        ed.setSelectionStart(2);
        DocumentFileIo::Result loaded;
        // The callback's false return tells replaceStory to keep the old story, which the checks
        // below rely on.
        ed.replaceStory([&](QTextDocument &document) {
            loaded = DocumentFileIo::load(path, document);
            return loaded.ok();
        });
        QCOMPARE(int(loaded.failure), failure);
        // A Result tests false when the load failed.
        QVERIFY(!loaded);
        QCOMPARE(ed.text(), QStringLiteral("xkept"));
        QCOMPARE(ed.selectionStart(), 2);
        QVERIFY(ed.canUndo());
        QVERIFY(ed.isModified());
    }

    // A save that can't be made says why (the old file staying whole is the
    // atomic write's own test).
    void saveFailureSaysWhy()
    {
        QTemporaryDir dir;
        RichTextBox ed;
        ed.setPlainText(QStringLiteral("new words"));
        // The folder "gone" is never made, so the file cannot be created.
        const QString path = dir.filePath(QStringLiteral("gone/story.rtf"));
        const DocumentFileIo::Result saved = DocumentFileIo::save(*ed.document(), path, DocumentCodec::Format::Rtf);
        QCOMPARE(saved.failure, DocumentFileIo::Failure::WriteFailed);
        QVERIFY(!saved.reason.isEmpty());
        // A failed save leaves no file behind at the path.
        QVERIFY(!QFile::exists(path));
    }

    void loadReplacesAndIsNotModified()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("s.rtf")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi Hello {\\b world}\\par}");
        f.close();
        RichTextBox ed;
        ed.setPlainText(QStringLiteral("old"));
        ed.setSelectionStart(3);
        ed.replaceStory([&](QTextDocument &document) { return DocumentFileIo::load(f.fileName(), document).ok(); });
        // trimmed drops the line break the closing \par adds.
        QCOMPARE(ed.text().trimmed(), QStringLiteral("Hello world"));
        QCOMPARE(ed.selectionStart(), 0);
        QCOMPARE(ed.selectionLength(), 0);
        QVERIFY(!ed.isModified());
        // A load is not an edit: nothing to undo and no modified flag.
        QVERIFY(!ed.canUndo());
        // At 7 the letter before the caret is the "w" of the bold "world", so bold reads true.
        ed.setSelectionStart(7);
        QCOMPARE(ed.selectionBold(), std::optional<bool>(true));
    }
};

// QTEST_MAIN makes the application the widgets need and runs each private slot, once per row where
// a _data slot supplies rows.
QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
