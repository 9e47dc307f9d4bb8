// Keyboard and assistive-technology paths to the document window's commands:
// shortcuts through real key events, undo a word at a time, the toolbar's
// accessibility actions, the toolbar's focus key and the Window menu.
#include "../commands/commandhelpers.h"
#include "../support/appfixture.h"
#include "document/documentactions.h"
#include "frame/windowmenu.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>

namespace {

// A frame with one document, active and with the focus in its text.
struct KeyFixture : AppFixture
{
    // Each test builds its own fixture, so every test starts from one fresh document; callers
    // check the returned window with QVERIFY before using its editor.
    DocumentWindow *ready() { return startActive(); }
};

// Returns null when the widget has no accessible interface or that interface offers no actions, so
// a caller that needs the actions checks the result first.
QAccessibleActionInterface *accessibleActions(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->actionInterface() : nullptr;
}

// Selecting from position to position + 1 makes charFormat report the letter at position itself
// rather than the one before it; in "cat dog", position 1 reads the 'a'.
QTextCharFormat formatAt(RichTextBox *ed, int position)
{
    QTextCursor c(ed->document());
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    return c.charFormat();
}

// How a letter and its paragraph look.
struct Look
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool bullet = false;
    // Designated initializers leave every other member at these defaults, so Look{} is a plain,
    // unbulleted, left-aligned letter and Look{.bold = true} means bold and nothing else.
    int alignment = RichTextBox::AlignLeft;
    // Defaulted equality compares all five members, which QCOMPARE needs to compare two Looks.
    friend bool operator==(const Look &, const Look &) = default;
};

// Letter formatting comes from formatAt; bullet and alignment come from the paragraph holding
// position, read through a cursor placed there.
Look lookOf(RichTextBox *ed, int position)
{
    const QTextCharFormat format = formatAt(ed, position);
    QTextCursor c(ed->document());
    c.setPosition(position);
    // The mask drops any vertical alignment bits so only the horizontal part is mapped.
    const Qt::Alignment align = c.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    // Bold counts only when the weight is exactly QFont::Bold; centre is tested before right, and
    // any other horizontal alignment, justified included, counts as left.
    return {format.fontWeight() == QFont::Bold, format.fontItalic(), format.fontUnderline(), c.currentList() != nullptr,
            align & Qt::AlignHCenter ? int(RichTextBox::AlignCentre)
                : align & (Qt::AlignRight | Qt::AlignTrailing) ? int(RichTextBox::AlignRight)
                                         : int(RichTextBox::AlignLeft)};
}

// Found by QCOMPARE through argument-dependent lookup, so a failed comparison of two Looks prints
// each field instead of raw bytes.
char *toString(const Look &look)
{
    return QTest::toString(QStringLiteral("bold %1 italic %2 underline %3 bullet %4 alignment %5")
                               .arg(look.bold)
                               .arg(look.italic)
                               .arg(look.underline)
                               .arg(look.bullet)
                               .arg(look.alignment));
}

} // namespace

// Each slot starts a fresh KeyFixture and sends real key events or accessibility actions to its
// widgets; a slot ending in _data supplies the rows for the slot of the same name.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // Rows give the key pressed with Ctrl, the command whose toolbar button should then show
    // pressed, the paragraph's alignment beforehand and the look expected on the selected word.
    void formattingShortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("startAlignment");
        QTest::addColumn<Look>("look"); // of the selected word afterwards
        const int left = RichTextBox::AlignLeft;
        QTest::newRow("Ctrl+B") << int(Qt::Key_B) << Command::Bold << left << Look{.bold = true};
        QTest::newRow("Ctrl+I") << int(Qt::Key_I) << Command::Italic << left << Look{.italic = true};
        QTest::newRow("Ctrl+U") << int(Qt::Key_U) << Command::Underline << left << Look{.underline = true};
        QTest::newRow("Ctrl+E") << int(Qt::Key_E) << Command::JustifyCentre << left
                                << Look{.alignment = RichTextBox::AlignCentre};
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << Command::JustifyRight << left
                                << Look{.alignment = RichTextBox::AlignRight};
        // Left is where the page starts: it is tried on a centred one.
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << Command::JustifyLeft << int(RichTextBox::AlignCentre)
                                << Look{.alignment = RichTextBox::AlignLeft};
    }
    // Types "cat dog", selects "cat", presses the shortcut, then checks the letters, the other
    // word, the button, one Undo and, for letter styles, a second press.
    void formattingShortcuts()
    {
        QFETCH(int, key);
        QFETCH(Command, command);
        QFETCH(int, startAlignment);
        QFETCH(Look, look);
        KeyFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("cat dog"));
        // Only the Ctrl+L row starts from a non-left paragraph, since pressing Left on a left
        // paragraph would show no change.
        if (startAlignment != RichTextBox::AlignLeft)
            ed->setSelectionAlignment(startAlignment);
        // Selects the first word, "cat", so letter styles land on it and leave "dog" alone.
        select(ed, 0, 3);

        // A real key event, so the shortcut is routed as a user's keypress would be.
        QTest::keyClick(ed, Qt::Key(key), Qt::ControlModifier);

        QCOMPARE(ed->text(), QStringLiteral("cat dog")); // no letter typed
        // Position 1 is the 'a' inside the selected word.
        QCOMPARE(lookOf(ed, 1), look);
        // Alignment belongs to the whole paragraph, so "dog" shares the new alignment while
        // keeping plain letters.
        const Look rest{.alignment = look.alignment};
        QCOMPARE(lookOf(ed, 5), rest); // the unselected word keeps its letters
        // Its button (Underline has none) shows it.
        if (QAction *pressed = button(doc, command))
            QVERIFY(pressed->isChecked());

        // One Undo takes it back.
        ed->undo();
        // After Undo, the word is plain again and the paragraph has its starting alignment.
        const Look start{.alignment = startAlignment};
        QCOMPARE(lookOf(ed, 1), start);

        // Pressed again, the letters' look comes off.
        if (look.bold || look.italic || look.underline) {
            // The Undo above left no selection, so the word is selected again before pressing
            // twice: the first press applies the style, the second removes it.
            select(ed, 0, 3);
            QTest::keyClick(ed, Qt::Key(key), Qt::ControlModifier);
            QTest::keyClick(ed, Qt::Key(key), Qt::ControlModifier);
            QCOMPARE(lookOf(ed, 1), start);
        }
    }

    // Ctrl+J presses the Full Justification button and releases Left, but the editor has no full
    // justification: alignment stays left and no undo step is added.
    void ctrlJPressesFullJustificationOnly()
    {
        KeyFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("cat"));
        const int stepsBefore = ed->document()->availableUndoSteps();
        QTest::keyClick(ed, Qt::Key_J, Qt::ControlModifier);
        QVERIFY(button(doc, Command::JustifyFull)->isChecked());
        QVERIFY(!button(doc, Command::JustifyLeft)->isChecked());
        QCOMPARE(ed->selectionAlignment(), std::optional<int>(RichTextBox::AlignLeft));
        // An unchanged undo count shows nothing was written to the document.
        QCOMPARE(ed->document()->availableUndoSteps(), stepsBefore);
    }

    // Ctrl+C is switched off in the text: it copies nothing and the Copy
    // command has no keys; the Edit menu and the button still copy.
    void ctrlCCopiesNothing()
    {
        // Cleared before the fixture starts, so text left over from elsewhere cannot make the
        // empty check below fail.
        QApplication::clipboard()->clear();
        KeyFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        QVERIFY(doc->actions()->action(Command::Copy)->shortcuts().isEmpty());
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("secret"));
        ed->selectAll();
        QTest::keyClick(ed, Qt::Key_C, Qt::ControlModifier);
        // Empty clipboard shows Ctrl+C copied nothing, and the unchanged text shows it was not
        // typed as a letter either.
        QVERIFY(QApplication::clipboard()->text().isEmpty());
        QCOMPARE(ed->text(), QStringLiteral("secret"));
        menuItem(doc, Command::Copy)->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("secret"));
        // Cleared again so the next check proves the button copied, not the earlier menu item.
        QApplication::clipboard()->clear();
        button(doc, Command::Copy)->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("secret"));
    }

    // Each Undo takes back one word with its following space or punctuation: "away." first, then
    // "ran ", then "it ".
    void undoTakesBackOneWord()
    {
        KeyFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("The cat sat down. Then it ran away."));
        QTest::keyClick(ed, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ed->text(), QStringLiteral("The cat sat down. Then it ran "));
        QTest::keyClick(ed, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ed->text(), QStringLiteral("The cat sat down. Then it "));
        // The Edit menu's Undo does the same.
        menuItem(doc, Command::Undo)->trigger();
        QCOMPARE(ed->text(), QStringLiteral("The cat sat down. Then "));
    }

    // Every Enter makes a new paragraph, whatever the paragraph it is pressed
    // in looks like, and the new one looks the same; on an empty bullet it
    // ends the list instead, as in every word processor.
    void everyEnterCounts_data()
    {
        QTest::addColumn<QString>("paragraph");
        QTest::newRow("a new story's first paragraph") << "new";
        QTest::newRow("centred") << "centred";
        QTest::newRow("indented") << "indented";
        QTest::newRow("bulleted") << "bulleted";
    }
    // The starting paragraph look is set, "word" is typed with three Returns, then "next" with two
    // keypad Enters; every resulting paragraph is then checked.
    void everyEnterCounts()
    {
        QFETCH(QString, paragraph);
        KeyFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        if (paragraph == QLatin1String("centred"))
            QTest::keyClick(ed, Qt::Key_E, Qt::ControlModifier);
        else if (paragraph == QLatin1String("indented"))
            ed->setSelectionIndent(567);
        else if (paragraph == QLatin1String("bulleted"))
            doc->toggleBullet();
        // Captured before typing, so every later paragraph is compared with the first paragraph's
        // starting look.
        const QTextBlockFormat look = ed->textCursor().blockFormat();
        QTest::keyClicks(ed, QStringLiteral("word"));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(ed, Qt::Key_Return);
        QTest::keyClicks(ed, QStringLiteral("next"));
        // The keypad Enter arrives with KeypadModifier, as a real keypad key would, and must act
        // like Return.
        QTest::keyClick(ed, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(ed, Qt::Key_Enter, Qt::KeypadModifier);
        // Bulleted trace: Return 1 makes an empty bullet, Return 2 on it ends the list without a
        // new paragraph, Return 3 adds one, giving five paragraphs instead of six.
        const bool bulleted = paragraph == QLatin1String("bulleted");
        // On the empty bullet after "word", the second Enter ended the list there.
        QCOMPARE(ed->text(), bulleted ? QStringLiteral("word\n\nnext\n\n") : QStringLiteral("word\n\n\nnext\n\n"));
        for (QTextBlock b = ed->document()->begin(); b.isValid(); b = b.next()) {
            // Paragraphs that left the list no longer match the bulleted look, so the format check
            // applies only to the other rows.
            if (!bulleted)
                QCOMPARE(b.blockFormat(), look);
            // Only the first paragraph, "word", stays in a list; every paragraph in other rows has
            // none.
            QCOMPARE(b.textList() != nullptr, bulleted && b.blockNumber() == 0);
        }
    }

    // -1 marks the row that redoes through the Edit menu's action instead of a key.
    void redo_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+Y") << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+Z") << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Edit menu") << -1;
    }
    void redo()
    {
        QFETCH(int, modifiers);
        KeyFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QAction *redo = doc->actions()->action(Command::Redo);
        // Beside Undo in the Edit menu; the other items keep their numbers.
        const QList<QAction *> edit = doc->menus()->menuOf(Command::Undo)->actions();
        QCOMPARE(edit.indexOf(redo), edit.indexOf(menuItem(doc, Command::Undo)) + 1);
        QCOMPARE(menuItem(doc, Command::Redo), redo);
        QCOMPARE(redo->text(), QStringLiteral("&Redo"));
        // With nothing undone yet, Redo starts disabled.
        QVERIFY(!redo->isEnabled());

        QTest::keyClicks(ed, QStringLiteral("big red bus"));
        // Undo removes the last word, "bus", which enables Redo.
        QTest::keyClick(ed, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ed->text(), QStringLiteral("big red "));
        QVERIFY(redo->isEnabled());
        if (modifiers < 0) {
            redo->trigger();
        } else {
            // The row with Shift sends Ctrl+Shift+Z; the other key row sends Ctrl+Y.
            const Qt::Key key = modifiers & Qt::ShiftModifier ? Qt::Key_Z : Qt::Key_Y;
            QTest::keyClick(ed, key, Qt::KeyboardModifiers(modifiers));
        }
        QCOMPARE(ed->text(), QStringLiteral("big red bus"));
        QVERIFY(!redo->isEnabled());
    }

    // Screen readers and switch access press a check button through its
    // accessible "Toggle" action: the command must run, not only the look change.
    void accessibleToggle_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("startAlignment");
        QTest::addColumn<Look>("look"); // of the selected word afterwards
        // Whether the toggle should add an undo step to the document; full justification changes
        // the button only.
        QTest::addColumn<bool>("writes");
        const int left = RichTextBox::AlignLeft;
        QTest::newRow("bold") << Command::Bold << left << Look{.bold = true} << true;
        QTest::newRow("italic") << Command::Italic << left << Look{.italic = true} << true;
        QTest::newRow("justifycentre") << Command::JustifyCentre << left << Look{.alignment = RichTextBox::AlignCentre}
                                       << true;
        QTest::newRow("justifyright") << Command::JustifyRight << left << Look{.alignment = RichTextBox::AlignRight}
                                      << true;
        QTest::newRow("justifyleft") << Command::JustifyLeft << int(RichTextBox::AlignRight) << Look{} << true;
        // Pressed, but the editor has no full justification.
        QTest::newRow("justifyfull") << Command::JustifyFull << left << Look{} << false;
        QTest::newRow("bullet") << Command::Bullet << left << Look{.bullet = true} << true;
    }
    // Presses the button's accessible Toggle action, then checks that the command ran once, the
    // button and action are checked, the text changed and an undo step was or was not added.
    void accessibleToggle()
    {
        QFETCH(Command, command);
        QFETCH(int, startAlignment);
        QFETCH(Look, look);
        QFETCH(bool, writes);
        KeyFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("cat dog"));
        if (startAlignment == RichTextBox::AlignRight)
            ed->setSelectionAlignment(RichTextBox::AlignRight), button(doc, Command::JustifyRight)->setChecked(true);
        select(ed, 0, 3);
        QAction *action = button(doc, command);
        // Gets the tool button that shows this action in the toolbar, whose accessible interface a
        // screen reader would use.
        QToolButton *widget = doc->toolbarButtons()->widgetFor(action);
        QAccessibleActionInterface *acc = accessibleActions(widget);
        QVERIFY(acc);
        QVERIFY(acc->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        const int stepsBefore = ed->document()->availableUndoSteps();

        // Exactly one triggered signal shows the command ran once, not merely that the check mark
        // changed.
        QSignalSpy triggered(action, &QAction::triggered);
        acc->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(triggered.size(), 1);

        QVERIFY(action->isChecked());
        QVERIFY(widget->isChecked());
        QCOMPARE(lookOf(ed, 1), look);
        QCOMPARE(ed->document()->availableUndoSteps() > stepsBefore, writes);
        // Alignment buttons share an exclusive group: pressing one leaves every other unchecked,
        // and pressing it again does not release it.
        if (action->actionGroup()) {
            for (QAction *other : action->actionGroup()->actions())
                QCOMPARE(other->isChecked(), other == action);
            // A pressed group button stays pressed when toggled again.
            acc->doAction(QAccessibleActionInterface::toggleAction());
            QVERIFY(action->isChecked());
            QVERIFY(widget->isChecked());
            return;
        }
        // Toggled again: back off, in the text and on the button.
        acc->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!action->isChecked());
        QVERIFY(!widget->isChecked());
        QCOMPARE(lookOf(ed, 1), Look{.alignment = startAlignment});
    }

    // The Press action on a plain button runs its command: Undo here removes the last typed word,
    // leaving "cat ".
    void accessiblePressOfPlainButton()
    {
        KeyFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("cat dog"));
        QToolButton *undo = doc->toolbarButtons()->widgetFor(button(doc, Command::Undo));
        accessibleActions(undo)->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(ed->text(), QStringLiteral("cat "));
    }

    // F6 moves focus from the text to the first button, New; Tab moves to Open, and F6 from the
    // toolbar returns focus to the text.
    void f6MovesFocusIntoToolbarAndBack()
    {
        KeyFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        // Waits because activating the window hands out the focus asynchronously.
        QTRY_VERIFY(ed->hasFocus());
        QTest::keyClick(ed, Qt::Key_F6);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus, doc->toolbarButtons()->widgetFor(button(doc, Command::New)));
        // Tab walks the buttons; Space presses the one with the focus.
        QTest::keyClick(focus, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), doc->toolbarButtons()->widgetFor(button(doc, Command::Open)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), ed);
    }

    // Esc on a toolbar button goes back to the text; the button with the
    // keyboard focus wears a thick rim of the highlight colour.
    void toolbarEscAndFocusMark()
    {
        KeyFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QTRY_VERIFY(ed->hasFocus());
        QToolButton *bold = doc->toolbarButtons()->widgetFor(button(doc, Command::Bold));
        // Counts pixels in a snapshot of the button that exactly match the palette's highlight
        // colour.
        auto highlighted = [bold] {
            const QImage image = bold->grab().toImage();
            const QRgb highlight = bold->palette().color(QPalette::Highlight).rgb();
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += image.pixel(x, y) == highlight;
            return n;
        };
        // Baseline count taken before the button has keyboard focus.
        const int unfocused = highlighted();
        QTest::keyClick(ed, Qt::Key_F6);
        // F6 lands on the first button, so Tab walks forward until Bold has focus.
        while (QApplication::focusWidget() != bold)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // More than one button-width of extra highlight pixels shows a rim thicker than a single
        // line.
        QVERIFY(highlighted() > unfocused + bold->width());
        QTest::keyClick(bold, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), ed);
        // Esc returned to the text without typing anything into it.
        QVERIFY(ed->text().isEmpty());
    }

    // Past either end of the toolbar the keyboard lands back in the story
    // (never on the window's frame), and the Tab is not typed there: a
    // selected word stays.
    void tabPastTheToolbarReturnsToTheText_data()
    {
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab from the last button") << false << false;
        QTest::newRow("Shift+Tab from the first button") << false << true;
        QTest::newRow("Tab from the arrow of a narrow bar") << true << false;
    }
    // Walks past the toolbar's last button, or back before its first, and expects focus in the
    // text with the selected word unchanged.
    void tabPastTheToolbarReturnsToTheText()
    {
        QFETCH(bool, narrow);
        QFETCH(bool, backwards);
        KeyFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        // As a child has it: the story filling the main window.
        app.frame->resize(narrow ? 500 : 1400, 700);
        // Waits for the toolbar layout to show or hide Read Aloud after the resize.
        QTRY_COMPARE(doc->toolbarButtons()->widgetFor(button(doc, Command::ReadAloud))->isVisible(), !narrow);
        RichTextBox *ed = doc->editor();
        ed->setFocus();
        QTRY_VERIFY(ed->hasFocus());
        QTest::keyClicks(ed, QStringLiteral("dog"));
        // With the word selected, a Tab typed into the text would replace "dog", so the text check
        // below catches it.
        ed->selectAll();
        QTest::keyClick(ed, Qt::Key_F6);
        // Remembers the widget that had focus just before the Tab that moved focus into the text.
        QWidget *last = nullptr;
        if (!backwards) {
            // The loop stops once focus reaches the text; twice the button count is its upper
            // limit.
            for (int i = 0; i < 2 * DocumentToolbar::ButtonCount && QApplication::focusWidget() != ed; ++i) {
                last = QApplication::focusWidget();
                QTest::keyClick(last, Qt::Key_Tab);
            }
            // Qt names the toolbar's overflow arrow button "qt_toolbar_ext_button".
            auto *more = doc->toolbar()->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            QCOMPARE(last, narrow ? static_cast<QWidget *>(more)
                                  : doc->toolbarButtons()->widgetFor(button(doc, Command::ReadAloud)));
        } else {
            // F6 focused the first button, so Shift+Tab steps back from it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QCOMPARE(QApplication::focusWidget(), ed);
        QCOMPARE(ed->text(), QStringLiteral("dog"));
        QVERIFY(ed->textCursor().hasSelection());
    }

    // A window too narrow for the toolbar hides its last buttons behind the
    // bar's arrow: the keyboard reaches the arrow, opens it and goes on.
    void narrowToolbarByKeyboard()
    {
        KeyFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        // Restored from maximized so that resizing the subwindow narrows its toolbar.
        doc->subWindow()->showNormal();
        doc->subWindow()->resize(500, 400);
        QAction *readAloud = button(doc, Command::ReadAloud);
        QToolButton *last = doc->toolbarButtons()->widgetFor(readAloud);
        QTRY_VERIFY(!last->isVisible());
        auto *more = doc->toolbar()->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more);
        QTRY_VERIFY(more->isVisible());
        // A screen reader reads the arrow as "More Buttons".
        QCOMPARE(QAccessible::queryAccessibleInterface(more)->text(QAccessible::Name), QStringLiteral("More Buttons"));

        doc->editor()->setFocus();
        QTRY_VERIFY(doc->editor()->hasFocus());
        QTest::keyClick(doc->editor(), Qt::Key_F6);
        // F6 must land on some toolbar button even when the bar is narrow.
        QVERIFY(qobject_cast<QToolButton *>(QApplication::focusWidget()));
        for (int i = 0; i < DocumentToolbar::ButtonCount && QApplication::focusWidget() != more; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), more);
        // Space opens the arrow's menu of the hidden buttons; the last one
        // is one key up from the top, and Enter presses it.
        QSignalSpy pressed(readAloud, &QAction::triggered);
        QStringList listed;
        // Queued before Space opens the menu, so it runs while the menu is open; Up from the top
        // wraps to the last hidden button, and Return presses it.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *a : menu->actions())
                listed << a->text();
            QTest::keyClick(menu, Qt::Key_Up);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::keyClick(more, Qt::Key_Space);
        // Both Read Aloud and Word Bank are hidden at this width and must appear in the menu.
        QVERIFY(listed.contains(readAloud->text()));
        QVERIFY(listed.contains(button(doc, Command::WordBank)->text()));
        QTRY_COMPARE(pressed.size(), 1);
        QTRY_VERIFY(!QApplication::activePopupWidget());

        // Shift+Tab goes back from the arrow to the last button in sight.
        app.frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.frame.get()));
        more->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(more->hasFocus());
        QTest::keyClick(more, Qt::Key_Backtab, Qt::ShiftModifier);
        auto *back = qobject_cast<QToolButton *>(QApplication::focusWidget());
        // The widget reached must be a visible button in this toolbar, not a hidden one.
        QVERIFY(back && back->isVisible() && back->parentWidget() == doc->toolbar());
    }

    // With two documents open, checks the Window menu's place in the menu bar, its numbered items
    // and check mark, and Ctrl+Tab and Ctrl+Shift+Tab between windows.
    void windowMenu()
    {
        KeyFixture app;
        DocumentWindow *first = app.ready();
        QVERIFY(first);
        // A new document becomes the active subwindow, which the comparison below relies on.
        app.frame->newDocument();
        DocumentWindow *second = app.doc(1);
        QVERIFY(second);
        QMdiArea *area = app.frame->mdiArea();
        QCOMPARE(area->activeSubWindow(), second->subWindow());

        // After Tools in the menu bar.
        QStringList titles;
        for (QAction *a : app.frame->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Insert", "F&ormat", "&Tools", "&Window", "&Help"}));

        WindowMenu *menu = app.frame->windowMenu();
        // Emitting aboutToShow fills the document list without opening the menu on screen.
        emit menu->menu()->aboutToShow();
        const QList<QAction *> items = menu->documentItems();
        QCOMPARE(items.size(), 2);
        // Items are numbered in opening order, with '&' making the digit the menu's access key.
        QCOMPARE(items.at(0)->text(), QStringLiteral("&1 ") + first->caption());
        QCOMPARE(items.at(1)->text(), QStringLiteral("&2 ") + second->caption());
        QVERIFY(!items.at(0)->isChecked());
        // Only the active window's item is checked.
        QVERIFY(items.at(1)->isChecked());
        items.at(0)->trigger();
        QCOMPARE(area->activeSubWindow(), first->subWindow());

        // Ctrl+Tab and Ctrl+Shift+Tab from the text.
        first->editor()->setFocus();
        QTest::keyClick(first->editor(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(area->activeSubWindow(), second->subWindow());
        // Ctrl+Tab switched windows without typing a tab into the text.
        QVERIFY(first->editor()->text().isEmpty()); // no tab typed
        // Sent to whichever widget now has focus, the second window's text after the switch.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(area->activeSubWindow(), first->subWindow());

        // The keys as the menu prints them, named as on the keyboard.
        const auto printed = [menu](const char *name) {
            // NativeText renders the shortcut the way the platform prints it on a menu.
            return menu->menu()->findChild<QAction *>(QLatin1String(name))->shortcut().toString(QKeySequence::NativeText);
        };
        QCOMPARE(printed("mnuNextWindow"), QStringLiteral("Ctrl+Tab"));
        QCOMPARE(printed("mnuPreviousWindow"), QStringLiteral("Ctrl+Shift+Tab"));
    }
};

// Creates the application object and runs every private slot in turn, feeding each test the rows
// of its _data slot.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
