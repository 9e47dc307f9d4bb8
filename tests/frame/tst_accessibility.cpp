// What a screen reader sees: every control of a document window has a name,
// and the document's text can be read through the accessibility interface.
#include "../support/appfixture.h"
#include "document/documentactions.h"
#include "document/menus.h"
#include "document/ruler.h"
#include "document/statusbar.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

// Checks through Qt's accessibility layer what an assistive tool reads from a started document
// window: the names of the frame, the window and its controls, the ticked state of checkable menu
// items, which status-bar lock-key labels are spoken, and the editor's text and caret. Each test
// makes its own AppFixture, starts it and works on doc(0). nameOf is the shared way to read a
// name, so a control without an accessible interface counts as unnamed.
class TestAccessibility : public QObject
{
    Q_OBJECT

private:
    static QString nameOf(QObject *object)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
        // With no interface the name is an empty string, so the emptiness checks fail instead of
        // dereferencing null.
        return iface ? iface->text(QAccessible::Name) : QString();
    }

private slots:
    void everyControlHasAName()
    {
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        QCOMPARE(nameOf(app.frame.get()), QStringLiteral("Penwhirl"));
        QCOMPARE(nameOf(doc), QStringLiteral("Untitled:1"));
        // Each widget's objectName goes into the failure message, to tell which of the four
        // controls has no name.
        for (QWidget *w : QList<QWidget *>{doc->editor(), doc->toolbar(), doc->ruler(), doc->statusBar()})
            QVERIFY2(!nameOf(w).isEmpty(), qPrintable(w->objectName()));
        for (QMenu *menu : doc->menus()->menus()) {
            // A menu passes with either a name on its menu action or a title; inside it,
            // separators are exempt and every other item needs text.
            QVERIFY(!nameOf(menu->menuAction()).isEmpty() || !menu->title().isEmpty());
            for (QAction *a : menu->actions())
                QVERIFY2(a->isSeparator() || !a->text().isEmpty(), qPrintable(a->objectName()));
        }
        // Toolbar buttons are checked by tooltip, not text, as a button may show only its picture.
        for (QAction *a : doc->toolbar()->actions())
            QVERIFY2(a->isSeparator() || !a->toolTip().isEmpty(), qPrintable(a->objectName()));
    }

    // A menu item that can be ticked says whether it is, either way.
    void menuTogglesTellTheirState()
    {
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        QMenu *tools = doc->menus()->menuOf(Command::ViewRuler);
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(tools);
        QAccessibleInterface *ruler = nullptr;
        QAccessibleInterface *wordCount = nullptr;
        // Children are matched by the QAction behind each one, so Word Count must sit in the same
        // menu as View Ruler for the check below to pass.
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface *item = menu->child(i);
            if (item->object() == doc->actions()->action(Command::ViewRuler))
                ruler = item;
            if (item->object() == doc->actions()->action(Command::WordCount))
                wordCount = item;
        }
        QVERIFY(ruler && wordCount);
        QCOMPARE(ruler->text(QAccessible::Name), QStringLiteral("View Ruler"));
        QCOMPARE(ruler->role(), QAccessible::CheckBox);
        QVERIFY(ruler->state().checkable);
        QVERIFY(ruler->state().checked);
        // The toggle goes through the accessible action interface, as an assistive tool would, and
        // must both hide the ruler and leave the item checkable but unchecked.
        ruler->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!doc->ruler()->isVisibleTo(doc));
        QVERIFY(ruler->state().checkable);
        QVERIFY(!ruler->state().checked);
        // An item that is not ticked stays a menu item.
        QCOMPARE(wordCount->role(), QAccessible::MenuItem);
    }

    // The status bar tells only the lock keys that are on: "CAPS", greyed
    // while Caps Lock is off, is no word a screen reader reads.
    void statusBarTellsOnlyKeysThatAreOn()
    {
        AppFixture app;
        app.start();
        DocumentStatusBar *status = app.doc(0)->statusPanels();
        for (int panel : {2, 3}) {
            QLabel *label = status->panelText(panel);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
            // Off first, then on: the off state must keep the greyed text yet give an empty name
            // and the invisible flag, and the on state must restore both.
            DocumentStatusBar::showKey(label, QStringLiteral("CAPS"), false);
            QCOMPARE(label->text(), QStringLiteral("CAPS")); // still seen, greyed
            QCOMPARE(iface->text(QAccessible::Name), QString());
            QVERIFY(iface->state().invisible);
            DocumentStatusBar::showKey(label, QStringLiteral("CAPS"), true);
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("CAPS"));
            QVERIFY(!iface->state().invisible);
        }
    }

    void documentTextIsReadable()
    {
        AppFixture app;
        app.start();
        RichTextBox *ed = app.doc(0)->editor();
        // Sixteen characters are typed, so reading from 0 to characterCount gives the whole text
        // and the caret ends after the last one, at 16.
        QTest::keyClicks(ed, QStringLiteral("Once upon a time"));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(ed);
        QVERIFY(iface);
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Once upon a time"));
        QCOMPARE(text->cursorPosition(), 16);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
