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
    frmDocument *ready() { return startActive(); }
};

QAccessibleActionInterface *accessibleActions(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->actionInterface() : nullptr;
}

QTextCharFormat formatAt(RichTextBox *ed, int position)
{
    QTextCursor c(ed->document());
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    return c.charFormat();
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void formattingShortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("what");
        QTest::newRow("Ctrl+B") << int(Qt::Key_B) << "bold";
        QTest::newRow("Ctrl+I") << int(Qt::Key_I) << "italic";
        QTest::newRow("Ctrl+U") << int(Qt::Key_U) << "underline";
        QTest::newRow("Ctrl+E") << int(Qt::Key_E) << "centre";
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << "right";
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << "left";
    }
    void formattingShortcuts()
    {
        QFETCH(int, key);
        QFETCH(QString, what);
        KeyFixture app;
        frmDocument *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("cat dog"));
        if (what == QLatin1String("left")) // left is where the page starts: move away first
            ed->setSelAlignment(RichTextBox::AlignCentre);
        select(ed, 0, 3);

        QTest::keyClick(ed, Qt::Key(key), Qt::ControlModifier);

        QCOMPARE(ed->text(), QStringLiteral("cat dog")); // no letter typed
        if (what == QLatin1String("bold")) {
            QVERIFY(formatAt(ed, 1).fontWeight() == QFont::Bold);
            QVERIFY(formatAt(ed, 5).fontWeight() != QFont::Bold);
            QVERIFY(button(doc, "bold")->isChecked());
        } else if (what == QLatin1String("italic")) {
            QVERIFY(formatAt(ed, 1).fontItalic());
            QVERIFY(button(doc, "italic")->isChecked());
        } else if (what == QLatin1String("underline")) {
            QVERIFY(formatAt(ed, 1).fontUnderline());
            QVERIFY(!formatAt(ed, 5).fontUnderline());
        } else {
            const auto expected = what == QLatin1String("centre") ? RichTextBox::AlignCentre
                : what == QLatin1String("right")                  ? RichTextBox::AlignRight
                                                                  : RichTextBox::AlignLeft;
            QCOMPARE(ed->SelAlignment(), std::optional<int>(expected));
            QVERIFY(button(doc, qPrintable(QStringLiteral("justify") + what))->isChecked());
        }
        // One Undo takes it back.
        ed->Undo();
        QVERIFY(!formatAt(ed, 1).fontUnderline());
        QVERIFY(formatAt(ed, 1).fontWeight() != QFont::Bold);
        QVERIFY(!formatAt(ed, 1).fontItalic());
        if (what == QLatin1String("left"))
            QCOMPARE(ed->SelAlignment(), std::optional<int>(RichTextBox::AlignCentre));
        else
            QCOMPARE(ed->SelAlignment(), std::optional<int>(RichTextBox::AlignLeft));

        // Pressed again, underline (bold, italic) comes off.
        if (what == QLatin1String("underline")) {
            select(ed, 0, 3);
            QTest::keyClick(ed, Qt::Key(key), Qt::ControlModifier);
            QTest::keyClick(ed, Qt::Key(key), Qt::ControlModifier);
            QVERIFY(!formatAt(ed, 1).fontUnderline());
        }
    }

    void ctrlJPressesFullJustificationOnly()
    {
        KeyFixture app;
        frmDocument *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("cat"));
        const int stepsBefore = ed->document()->availableUndoSteps();
        QTest::keyClick(ed, Qt::Key_J, Qt::ControlModifier);
        QVERIFY(button(doc, "justifyfull")->isChecked());
        QVERIFY(!button(doc, "justifyleft")->isChecked());
        QCOMPARE(ed->SelAlignment(), std::optional<int>(RichTextBox::AlignLeft));
        QCOMPARE(ed->document()->availableUndoSteps(), stepsBefore);
    }

    void copyHasNoCtrlC()
    {
        KeyFixture app;
        frmDocument *doc = app.ready();
        QVERIFY(doc);
        QVERIFY(!button(doc, "copy")->shortcuts().contains(QKeySequence(QKeySequence::Copy)));
        QVERIFY(button(doc, "copy")->shortcut().isEmpty());
    }

    void undoTakesBackOneWord()
    {
        KeyFixture app;
        frmDocument *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("The cat sat down. Then it ran away."));
        QTest::keyClick(ed, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ed->text(), QStringLiteral("The cat sat down. Then it ran "));
        QTest::keyClick(ed, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ed->text(), QStringLiteral("The cat sat down. Then it "));
        // The Edit menu's Undo does the same.
        menuItem(doc, "mnuSubEdit", 0)->trigger();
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
    void everyEnterCounts()
    {
        QFETCH(QString, paragraph);
        KeyFixture app;
        frmDocument *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        if (paragraph == QLatin1String("centred"))
            QTest::keyClick(ed, Qt::Key_E, Qt::ControlModifier);
        else if (paragraph == QLatin1String("indented"))
            ed->setSelIndent(567);
        else if (paragraph == QLatin1String("bulleted"))
            doc->ToggleBullet();
        const QTextBlockFormat look = ed->textCursor().blockFormat();
        QTest::keyClicks(ed, QStringLiteral("word"));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(ed, Qt::Key_Return);
        QTest::keyClicks(ed, QStringLiteral("next"));
        QTest::keyClick(ed, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(ed, Qt::Key_Enter, Qt::KeypadModifier);
        const bool bulleted = paragraph == QLatin1String("bulleted");
        // On the empty bullet after "word", the second Enter ended the list there.
        QCOMPARE(ed->text(), bulleted ? QStringLiteral("word\n\nnext\n\n") : QStringLiteral("word\n\n\nnext\n\n"));
        for (QTextBlock b = ed->document()->begin(); b.isValid(); b = b.next()) {
            if (!bulleted)
                QCOMPARE(b.blockFormat(), look);
            QCOMPARE(b.textList() != nullptr, bulleted && b.blockNumber() == 0);
        }
    }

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
        frmDocument *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QAction *redo = doc->actions()->action(QStringLiteral("redo"));
        // Beside Undo in the Edit menu; the other items keep their numbers.
        const QList<QAction *> edit = doc->menus()->menu(QStringLiteral("mnuEdit"))->actions();
        QCOMPARE(edit.indexOf(redo), edit.indexOf(menuItem(doc, "mnuSubEdit", 0)) + 1);
        QCOMPARE(menuItem(doc, "mnuSubEdit", 9), redo);
        QCOMPARE(redo->text(), QStringLiteral("&Redo"));
        QVERIFY(!redo->isEnabled());

        QTest::keyClicks(ed, QStringLiteral("big red bus"));
        QTest::keyClick(ed, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ed->text(), QStringLiteral("big red "));
        QVERIFY(redo->isEnabled());
        if (modifiers < 0) {
            redo->trigger();
        } else {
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
        QTest::addColumn<QString>("key");
        QTest::newRow("bold") << "bold";
        QTest::newRow("italic") << "italic";
        QTest::newRow("justifycentre") << "justifycentre";
        QTest::newRow("justifyright") << "justifyright";
        QTest::newRow("justifyleft") << "justifyleft";
        QTest::newRow("justifyfull") << "justifyfull";
        QTest::newRow("bullet") << "bullet";
    }
    void accessibleToggle()
    {
        QFETCH(QString, key);
        KeyFixture app;
        frmDocument *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("cat dog"));
        if (key == QLatin1String("justifyleft"))
            ed->setSelAlignment(RichTextBox::AlignRight), button(doc, "justifyright")->setChecked(true);
        select(ed, 0, 3);
        QAction *action = button(doc, qPrintable(key));
        QToolButton *widget = doc->toolbarButtons()->widgetFor(action);
        QAccessibleActionInterface *acc = accessibleActions(widget);
        QVERIFY(acc);
        QVERIFY(acc->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        const int stepsBefore = ed->document()->availableUndoSteps();

        QSignalSpy triggered(action, &QAction::triggered);
        acc->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(triggered.size(), 1);

        QVERIFY(action->isChecked());
        QVERIFY(widget->isChecked());
        auto textState = [&]() -> bool {
            if (key == QLatin1String("bold"))
                return ed->SelBold() == std::optional<bool>(true);
            if (key == QLatin1String("italic"))
                return ed->SelItalic() == std::optional<bool>(true);
            if (key == QLatin1String("bullet"))
                return ed->SelBullet() == std::optional<bool>(true);
            if (key == QLatin1String("justifycentre"))
                return ed->SelAlignment() == std::optional<int>(RichTextBox::AlignCentre);
            if (key == QLatin1String("justifyright"))
                return ed->SelAlignment() == std::optional<int>(RichTextBox::AlignRight);
            if (key == QLatin1String("justifyleft"))
                return ed->SelAlignment() == std::optional<int>(RichTextBox::AlignLeft);
            return ed->document()->availableUndoSteps() == stepsBefore; // full: writes nothing
        };
        QVERIFY(textState());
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
        QVERIFY(!textState());
    }

    void accessiblePressOfPlainButton()
    {
        KeyFixture app;
        frmDocument *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("cat dog"));
        QToolButton *undo = doc->toolbarButtons()->widgetFor(button(doc, "undo"));
        accessibleActions(undo)->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(ed->text(), QStringLiteral("cat "));
    }

    void f6MovesFocusIntoToolbarAndBack()
    {
        KeyFixture app;
        frmDocument *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QTRY_VERIFY(ed->hasFocus());
        QTest::keyClick(ed, Qt::Key_F6);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus, doc->toolbarButtons()->widgetFor(button(doc, "new")));
        // Tab walks the buttons; Space presses the one with the focus.
        QTest::keyClick(focus, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), doc->toolbarButtons()->widgetFor(button(doc, "open")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), ed);
    }

    // Esc on a toolbar button goes back to the text; the button with the
    // keyboard focus wears a thick rim of the highlight colour.
    void toolbarEscAndFocusMark()
    {
        KeyFixture app;
        frmDocument *doc = app.ready();
        QVERIFY(doc);
        RichTextBox *ed = doc->editor();
        QTRY_VERIFY(ed->hasFocus());
        QToolButton *bold = doc->toolbarButtons()->widgetFor(button(doc, "bold"));
        auto highlighted = [bold] {
            const QImage image = bold->grab().toImage();
            const QRgb highlight = bold->palette().color(QPalette::Highlight).rgb();
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += image.pixel(x, y) == highlight;
            return n;
        };
        const int unfocused = highlighted();
        QTest::keyClick(ed, Qt::Key_F6);
        while (QApplication::focusWidget() != bold)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(highlighted() > unfocused + bold->width());
        QTest::keyClick(bold, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), ed);
        QVERIFY(ed->text().isEmpty());
    }

    // A window too narrow for the toolbar hides its last buttons behind the
    // bar's arrow: the keyboard reaches the arrow, opens it and goes on.
    void narrowToolbarByKeyboard()
    {
        KeyFixture app;
        frmDocument *doc = app.ready();
        QVERIFY(doc);
        doc->subWindow()->showNormal();
        doc->subWindow()->resize(500, 400);
        QAction *readAloud = button(doc, "readaloud");
        QToolButton *last = doc->toolbarButtons()->widgetFor(readAloud);
        QTRY_VERIFY(!last->isVisible());
        auto *more = doc->toolbar()->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more);
        QTRY_VERIFY(more->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(more)->text(QAccessible::Name), QStringLiteral("More Buttons"));

        doc->editor()->setFocus();
        QTRY_VERIFY(doc->editor()->hasFocus());
        QTest::keyClick(doc->editor(), Qt::Key_F6);
        QVERIFY(qobject_cast<QToolButton *>(QApplication::focusWidget()));
        for (int i = 0; i < DocumentToolbar::ButtonCount && QApplication::focusWidget() != more; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), more);
        // Space opens the arrow's menu of the hidden buttons; the last one
        // is one key up from the top, and Enter presses it.
        QSignalSpy pressed(readAloud, &QAction::triggered);
        QStringList listed;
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
        QVERIFY(listed.contains(readAloud->text()));
        QVERIFY(listed.contains(button(doc, "wordbank")->text()));
        QTRY_COMPARE(pressed.size(), 1);
        QTRY_VERIFY(!QApplication::activePopupWidget());

        // Shift+Tab goes back from the arrow to the last button in sight.
        app.frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.frame.get()));
        more->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(more->hasFocus());
        QTest::keyClick(more, Qt::Key_Backtab, Qt::ShiftModifier);
        auto *back = qobject_cast<QToolButton *>(QApplication::focusWidget());
        QVERIFY(back && back->isVisible() && back->parentWidget() == doc->toolbar());
    }

    void windowMenu()
    {
        KeyFixture app;
        frmDocument *first = app.ready();
        QVERIFY(first);
        app.frame->NewDocumentCommand();
        frmDocument *second = app.doc(1);
        QVERIFY(second);
        QMdiArea *area = app.frame->mdiArea();
        QCOMPARE(area->activeSubWindow(), second->subWindow());

        // After Tools in the menu bar.
        QStringList titles;
        for (QAction *a : app.frame->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Insert", "F&ormat", "&Tools", "&Window", "&Help"}));

        WindowMenu *menu = app.frame->windowMenu();
        emit menu->menu()->aboutToShow();
        const QList<QAction *> items = menu->documentItems();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->text(), QStringLiteral("&1 ") + first->Caption());
        QCOMPARE(items.at(1)->text(), QStringLiteral("&2 ") + second->Caption());
        QVERIFY(!items.at(0)->isChecked());
        QVERIFY(items.at(1)->isChecked());
        items.at(0)->trigger();
        QCOMPARE(area->activeSubWindow(), first->subWindow());

        // Ctrl+Tab and Ctrl+Shift+Tab from the text.
        first->editor()->setFocus();
        QTest::keyClick(first->editor(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(area->activeSubWindow(), second->subWindow());
        QVERIFY(first->editor()->text().isEmpty()); // no tab typed
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(area->activeSubWindow(), first->subWindow());
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
