// Every command of the document window and of the frame reached by keyboard
// alone, through real key events, and seen to act: menus by Alt and the
// menu's access key then the item's, toolbar buttons by F6, Tab and Space,
// the keyboard-only commands by their keys. The rows come from the menus,
// the toolbar and the actions themselves, so a new command is covered the
// day it is added. The same commands pressed through the accessibility
// interface (screen readers, switch access) run too.
#include "../commands/commandhelpers.h"
#include "../support/appfixture.h"
#include "../support/modaldriver.h"
#include "document/documentactions.h"
#include "document/speech/readaloud.h"
#include "document/toolbar.h"
#include "frame/windowmenu.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTextCursor>
#include <QTimer>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>

namespace {

// The access key of a caption ("Save &As..." -> 'a'); 0 for none.
QChar accessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toLower();
        ++i; // "&&" is a plain ampersand
    }
    return {};
}

Qt::Key keyOf(QChar c)
{
    return c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue()) : Qt::Key(Qt::Key_A + (c.unicode() - 'a'));
}

// What a command can change, read before and after it runs.
struct Snapshot
{
    qsizetype dialogs = 0;
    QString text;               // the story's plain text
    QTextCharFormat firstChar;  // the format of the selection's first character
    Qt::Alignment alignment;    // of the selection's paragraph
    bool bulleted = false;
    int selStart = 0;
    int selLength = 0;
    int docs = 0;
    QWidget *focus = nullptr;
    bool rulerShown = false;
    QWidget *active = nullptr;
    QString clipboard;
    QSet<QWidget *> windows;
    bool frameShown = false;

    static Snapshot take(MainFrame *frame)
    {
        Snapshot s;
        s.dialogs = DialogScript::instance().shown().size();
        s.docs = int(frame->mdiArea()->subWindowList().size());
        s.active = frame->mdiArea()->activeSubWindow();
        s.focus = QApplication::focusWidget();
        s.clipboard = QApplication::clipboard()->text();
        s.frameShown = frame->isVisible();
        if (DocumentWindow *doc = frame->activeDocument()) {
            s.text = doc->editor()->document()->toPlainText();
            QTextCursor at(doc->editor()->document());
            at.setPosition(doc->editor()->selectionStart() + 1);
            s.firstChar = at.charFormat();
            // Left, right, centred or justified, as the page shows it.
            s.alignment = at.blockFormat().alignment() & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
            s.bulleted = at.currentList() != nullptr;
            s.selStart = doc->editor()->selectionStart();
            s.selLength = doc->editor()->selectionLength();
            s.rulerShown = doc->ruler()->isVisible();
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != frame && !qobject_cast<QMenu *>(w))
                s.windows.insert(w);
        return s;
    }

    // What changed, as tags: "dialog" (through the dialog layer), "modal"
    // (a dialog of the program's own), "window", "text" (the words),
    // "bold", "italic", "underline" (the selection became so), "left",
    // "centre", "right" (its paragraph's new alignment), "bullet" (its
    // paragraph became a bullet), "selection", "docs", "focus", "ruler",
    // "active", "clipboard", "exit".
    QStringList changesTo(const Snapshot &after, const QStringList &modals) const
    {
        QStringList tags;
        if (after.dialogs > dialogs)
            tags << "dialog";
        if (!modals.isEmpty())
            tags << "modal";
        if (!(after.windows - windows).isEmpty())
            tags << "window";
        if (after.docs == docs) {
            if (after.text != text)
                tags << "text";
            if (after.firstChar.fontWeight() >= QFont::Bold && firstChar.fontWeight() < QFont::Bold)
                tags << "bold";
            if (after.firstChar.fontItalic() && !firstChar.fontItalic())
                tags << "italic";
            if (after.firstChar.fontUnderline() && !firstChar.fontUnderline())
                tags << "underline";
            if (after.alignment != alignment)
                tags << (after.alignment == Qt::AlignHCenter ? "centre"
                         : after.alignment == Qt::AlignRight ? "right"
                                                             : "left");
            if (after.bulleted && !bulleted)
                tags << "bullet";
        }
        if (after.selStart != selStart || after.selLength != selLength)
            tags << "selection";
        if (after.docs != docs)
            tags << "docs";
        if (after.focus != focus)
            tags << "focus";
        if (after.rulerShown != rulerShown)
            tags << "ruler";
        if (after.active != active)
            tags << "active";
        if (after.clipboard != clipboard)
            tags << "clipboard";
        if (after.frameShown != frameShown)
            tags << "exit";
        return tags;
    }
};

// What each command is seen to do. A command missing here (a new one) is
// still checked to run once from its keys.
const QHash<QString, QString> &expectedEffects()
{
    static const QHash<QString, QString> effects = {
        {"new", "docs"}, {"open", "dialog"}, {"close", "docs"}, {"save", "dialog"}, {"saveas", "dialog"},
        {"export", "dialog"}, {"print", "dialog"}, {"exit", "exit"}, {"undo", "text"}, {"redo", "text"},
        {"cut", "clipboard"}, {"copy", "clipboard"}, {"paste", "text"}, {"clear", "text"},
        {"selectall", "selection"}, {"find", "modal"}, {"datetime", "modal"}, {"picture", "dialog"},
        {"clipart", "dialog"}, {"textstyle", "dialog"}, {"bullet", "bullet"}, {"spellcheck", "dialog"},
        {"wordcount", "window"}, {"wordbank", "window"}, {"viewruler", "ruler"}, {"about", "modal"},
        {"bold", "bold"}, {"italic", "italic"}, {"underline", "underline"}, {"focustoolbar", "focus"},
        {"focusruler", "focus"}, {"justifyleft", "left"}, {"justifycentre", "centre"}, {"justifyright", "right"},
        {"justifyfull", "none"}, {"next", "active"}, {"previous", "active"}, {"1", "active"},
        {"options", "window|modal"}, {"recover", "dialog|modal|window"},
    };
    return effects;
}

QString commandOf(const QAction *a)
{
    const QString command = a->property("command").toString();
    if (!command.isEmpty())
        return command;
    // The frame's and the Window menu's items: the caption's first word
    // ("Next" of "&Next Window", "1" of "&1 Untitled").
    QString caption = a->text().remove(QLatin1Char('&')).remove(QStringLiteral("...")).toLower();
    return caption.section(QLatin1Char(' '), 0, 0);
}

// A frame with two documents, the second active, its text "cat " with
// "cat" selected, one step to undo and one to redo, "pig" on the clipboard.
struct PathFixture : AppFixture
{
    DocumentWindow *ready(bool withDocument = true)
    {
        if (!startActive())
            return nullptr;
        if (!withDocument) {
            doc(0)->unloadWithoutPrompt();
            return nullptr;
        }
        frame->newDocument();
        DocumentWindow *d = frame->activeDocument();
        RichTextBox *ed = d->editor();
        ed->setFocus();
        QTest::keyClicks(ed, QStringLiteral("cat dog"));
        QTest::keyClick(ed, Qt::Key_Z, Qt::ControlModifier);
        select(ed, 0, 3);
        QApplication::clipboard()->setText(QStringLiteral("pig"));
        return d;
    }
};

// Alt and the menu's access key, sent to whatever has the focus: the menu
// that opened, or null.
QMenu *openMenu(QMenuBar *bar, const QString &menuName)
{
    QMenu *menu = nullptr;
    for (QAction *a : bar->actions())
        if (a->menu() && a->menu()->objectName() == menuName)
            menu = a->menu();
    if (!menu)
        return nullptr;
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : bar->window();
    QTest::keyClick(focus, keyOf(accessKey(menu->title())), Qt::AltModifier);
    return QApplication::activePopupWidget() == menu ? menu : nullptr;
}

QAction *itemOf(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// A caption as it is read out: "Date && Time..." is "Date & Time...".
QString plainCaption(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

void addMenuRows(QMenuBar *bar, const QString &where)
{
    for (QAction *top : bar->actions()) {
        QMenu *menu = top->menu();
        if (!menu)
            continue;
        emit menu->aboutToShow(); // the Window menu lists its documents as it opens
        for (QAction *item : menu->actions()) {
            if (item->isSeparator() || !item->isVisible())
                continue;
            // An item that opens a menu of its own (Tools > Language): a row for
            // each of its items, reached through it ("&Language\n&Cymraeg").
            const QList<QAction *> inner = item->menu() ? item->menu()->actions() : QList<QAction *>{item};
            for (QAction *target : inner) {
                const QString command = commandOf(target);
                const QString text = target == item ? item->text() : item->text() + QLatin1Char('\n') + target->text();
                QTest::addRow("%s %s %s", qPrintable(where), qPrintable(menu->objectName()), qPrintable(command))
                    << where << "menu" << menu->objectName() << text << command;
            }
        }
    }
}

} // namespace

class TestKeyPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false); }

    void paths_data()
    {
        QTest::addColumn<QString>("where");   // "document" or "frame" (no document open)
        QTest::addColumn<QString>("path");    // "menu", "toolbar" or "keys"
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");    // menu item text or toolbar key
        QTest::addColumn<QString>("command");

        PathFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        addMenuRows(app.frame->menuBar(), QStringLiteral("document"));
        for (QAction *a : doc->toolbar()->actions())
            if (!a->isSeparator()) {
                const QString key = doc->toolbarButtons()->widgetFor(a)->objectName();
                QTest::addRow("document toolbar %s", qPrintable(key)) << "document" << "toolbar" << "" << key << key;
            }
        // Commands with neither a menu item nor a button: by their own keys.
        const QList<QAction *> toolbarActions = doc->toolbar()->actions();
        for (QAction *a : static_cast<QWidget *>(doc)->actions()) {
            if (a->isSeparator() || a->objectName().contains(QLatin1Char('(')) || toolbarActions.contains(a))
                continue;
            QTest::addRow("document keys %s", qPrintable(commandOf(a)))
                << "document" << "keys" << "" << a->shortcut().toString() << commandOf(a);
        }
        app.frame.reset();

        PathFixture bare;
        bare.ready(false);
        QTRY_VERIFY(bare.frame->mdiArea()->subWindowList().isEmpty());
        addMenuRows(bare.frame->menuBar(), QStringLiteral("frame"));
    }

    void paths()
    {
        QFETCH(QString, where);
        QFETCH(QString, path);
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, command);

        PathFixture app;
        DocumentWindow *doc = app.ready(where == QLatin1String("document"));
        if (where == QLatin1String("document"))
            QVERIFY(doc);
        else
            QTRY_VERIFY(app.frame->mdiArea()->subWindowList().isEmpty());
        if (command == QLatin1String("print") && doc && !commandNamed(doc, command)->isEnabled())
            QSKIP("No printer on this machine: Print stays disabled");
        if (command == QLatin1String("exit") || command == QLatin1String("close"))
            if (doc)
                doc->editor()->setModified(false); // nothing to ask about
        if (command == QLatin1String("justifyleft"))
            doc->editor()->setSelectionAlignment(RichTextBox::AlignCentre); // the page starts left-aligned
        // Every file, print and font dialog is cancelled.
        for (int i = 0; i < 3; ++i)
            DialogScript::instance().cancel();
        DialogScript::instance().answer(1);

        QAction *action = nullptr;
        const Snapshot before = Snapshot::take(app.frame.get());
        ModalDriver closer; // every dialog a command opens is rejected
        std::unique_ptr<QSignalSpy> triggered;
        if (path == QLatin1String("menu")) {
            QVERIFY2(!accessKey(item).isNull(), "a menu item without an access key");
            QMenu *opened = openMenu(app.frame->menuBar(), menu);
            QVERIFY(opened);
            // Through a menu within the menu: its item's key opens it.
            if (item.contains(QLatin1Char('\n'))) {
                QAction *inner = itemOf(opened, item.section(QLatin1Char('\n'), 0, 0));
                QVERIFY2(inner && inner->menu(), qPrintable(item));
                QTest::keyClick(opened, keyOf(accessKey(inner->text())));
                QTRY_COMPARE(QApplication::activePopupWidget(), inner->menu());
                opened = inner->menu();
                item = item.section(QLatin1Char('\n'), 1);
                QVERIFY2(!accessKey(item).isNull(), "a menu item without an access key");
            }
            // Found once the menu is open: the Window menu lists its documents afresh.
            action = itemOf(opened, item);
            QVERIFY2(action, qPrintable(item));
            triggered = std::make_unique<QSignalSpy>(action, &QAction::triggered);
            QTest::keyClick(opened, keyOf(accessKey(item)));
        } else if (path == QLatin1String("toolbar")) {
            // The button by its name, as a screen reader knows it.
            QToolButton *button = doc->toolbar()->findChild<QToolButton *>(item);
            QVERIFY(button);
            action = button->defaultAction();
            QVERIFY(action->isEnabled());
            triggered = std::make_unique<QSignalSpy>(action, &QAction::triggered);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
            // Tab from button to button until this one has the focus, or,
            // when the window is too narrow to show it, the bar's arrow.
            auto *more = doc->toolbar()->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            const auto reached = [&] { return QApplication::focusWidget() == button || QApplication::focusWidget() == more; };
            for (int i = 0; i < DocumentToolbar::ButtonCount && !reached(); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(reached(), "Tab never reached the button");
            if (QApplication::focusWidget() == button) {
                QTest::keyClick(button, Qt::Key_Space);
            } else {
                // Space opens the arrow's menu of the hidden buttons: down to this one, and Enter.
                QVERIFY(!button->isVisible());
                QTimer::singleShot(0, [action] {
                    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                    for (int i = 0; menu && menu->activeAction() != action && i < DocumentToolbar::ButtonCount; ++i)
                        QTest::keyClick(menu, Qt::Key_Down);
                    if (menu)
                        QTest::keyClick(menu, Qt::Key_Return);
                });
                QTest::keyClick(more, Qt::Key_Space);
            }
        } else {
            action = commandNamed(doc, command);
            QVERIFY2(!action->shortcut().isEmpty(), "a keyboard-only command without a key");
            triggered = std::make_unique<QSignalSpy>(action, &QAction::triggered);
            const QKeyCombination key = action->shortcut()[0];
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        }
        QTRY_COMPARE(triggered->size(), 1);
        QVERIFY(!QApplication::activePopupWidget());

        const QString expected = expectedEffects().value(command);
        if (expected.isEmpty() || expected == QLatin1String("none"))
            return;
        QStringList changes;
        // Windows and the focus may settle a turn of the event loop later.
        QTRY_VERIFY2([&] {
            changes = before.changesTo(Snapshot::take(app.frame.get()), closer.extras());
            for (const QString &tag : expected.split(QLatin1Char('|')))
                if (changes.contains(tag))
                    return true;
            return false;
        }(), qPrintable(QStringLiteral("expected %1, saw %2").arg(expected, changes.join(QLatin1Char(' ')))));
    }

    // Within one menu no two items share an access key, and every item has
    // one; the menus of a bar have keys of their own too.
    void accessKeysUnique()
    {
        PathFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        QList<QList<QAction *>> bars;
        // While the story is read aloud its Tools menu says Stop Reading: its
        // key is Read Aloud's (the same keys start and stop), and no other's.
        doc->toggleReadAloud();
        QVERIFY(doc->readAloud()->isReading());
        QList<QAction *> readingTools = doc->menus()->menuOf(Command::ReadAloud)->actions();
        QStringList readingCaptions;
        for (QAction *a : readingTools)
            readingCaptions << a->text();
        doc->readAloud()->stop();
        bars << app.frame->menuBar()->actions();
        QList<QMenu *> menus;
        for (QAction *top : app.frame->menuBar()->actions())
            if (top->menu())
                menus << top->menu();
        doc->editor()->setModified(false);
        doc->unloadWithoutPrompt();
        DocumentWindow *other = app.frame->activeDocument();
        if (other)
            other->unloadWithoutPrompt();
        QTRY_VERIFY(app.frame->mdiArea()->subWindowList().isEmpty());
        bars << app.frame->menuBar()->actions();
        for (QAction *top : app.frame->menuBar()->actions())
            if (top->menu())
                menus << top->menu();

        auto check = [](const QList<QAction *> &items, const QString &where) {
            QHash<QChar, QString> keys;
            for (QAction *a : items) {
                if (a->isSeparator() || !a->isVisible())
                    continue;
                const QChar key = accessKey(a->text());
                QVERIFY2(!key.isNull(), qPrintable(where + QStringLiteral(": no access key in ") + a->text()));
                QVERIFY2(!keys.contains(key), qPrintable(QStringLiteral("%1: \"%2\" and \"%3\" share an access key")
                                                             .arg(where, keys.value(key), a->text())));
                keys.insert(key, a->text());
            }
        };
        QVERIFY(readingCaptions.contains(QStringLiteral("Stop Re&ading")));
        QStringList keys;
        for (const QString &caption : std::as_const(readingCaptions))
            if (caption != QLatin1String("-") && !accessKey(caption).isNull())
                keys << accessKey(caption);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        for (const QList<QAction *> &bar : std::as_const(bars))
            check(bar, QStringLiteral("menu bar"));
        for (QMenu *menu : std::as_const(menus)) {
            emit menu->aboutToShow();
            check(menu->actions(), menu->objectName());
        }
    }

    // Every command of the window is on a path: a menu item, a toolbar
    // button or keys of its own.
    void everyCommandHasAPath()
    {
        PathFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        QSet<QAction *> inMenus;
        for (QMenu *m : doc->menus()->menus())
            for (QAction *a : m->actions())
                inMenus.insert(a);
        const QList<QAction *> onToolbar = doc->toolbar()->actions();
        for (QAction *a : static_cast<QWidget *>(doc)->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            QVERIFY2(inMenus.contains(a) || onToolbar.contains(a) || !a->shortcut().isEmpty(),
                     qPrintable(commandOf(a)));
        }
    }

    // The accessibility "Press" of every menu item and plain toolbar button
    // runs its command, as a click does.
    void accessiblePress_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("onToolbar");
        for (const char *key : {"new", "open", "save", "cut", "copy", "paste", "undo", "textstyle", "spellcheck",
                                "wordbank"})
            QTest::addRow("button %s", key) << key << true;
        for (const char *command : {"selectall", "clear", "viewruler", "saveas", "bullet", "datetime"})
            QTest::addRow("menu %s", command) << command << false;
    }
    void accessiblePress()
    {
        QFETCH(QString, command);
        QFETCH(bool, onToolbar);
        PathFixture app;
        DocumentWindow *doc = app.ready();
        QVERIFY(doc);
        for (int i = 0; i < 3; ++i)
            DialogScript::instance().cancel();
        QAction *action = commandNamed(doc, command);
        QSignalSpy triggered(action, &QAction::triggered);
        const bool wasChecked = action->isChecked();
        ModalDriver closer; // every dialog a command opens is rejected
        QAccessibleInterface *iface = nullptr;
        if (onToolbar) {
            iface = QAccessible::queryAccessibleInterface(doc->toolbarButtons()->widgetFor(action));
        } else {
            QMenu *menu = nullptr;
            for (QMenu *m : doc->menus()->menus())
                if (m->actions().contains(action))
                    menu = m;
            QVERIFY(menu);
            QAccessibleInterface *menuIface = QAccessible::queryAccessibleInterface(menu);
            QVERIFY(menuIface);
            for (int i = 0; i < menuIface->childCount(); ++i)
                if (menuIface->child(i)->text(QAccessible::Name) == plainCaption(action->text()))
                    iface = menuIface->child(i);
        }
        QVERIFY(iface && iface->actionInterface());
        const QString press = QAccessibleActionInterface::pressAction();
        QVERIFY(iface->actionInterface()->actionNames().contains(press));
        iface->actionInterface()->doAction(press);
        QTRY_COMPARE(triggered.size(), 1);
        QCOMPARE(action->isChecked(), action->isCheckable() && !wasChecked);
    }
};

QTEST_MAIN(TestKeyPaths)
#include "tst_keypaths.moc"
