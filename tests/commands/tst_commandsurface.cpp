// The document window's command surface: menus, toolbar, status bar, the
// selection-change refresh and the keyboard rule.
#include "../support/appfixture.h"
#include "commandhelpers.h"
#include "document/keyboard.h"
#include "document/selectionrefresh.h"
#include "document/statusbar.h"
#include "aids/wordbank/wordbankwindow.h"
#include "frame/mainframe.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinterInfo>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {
// A caption as it is shown and read out: "Date && Time..." is "Date & Time...".
QString readOut(QString caption)
{
    // The control character stands in for each escaped "&&" while the single marker ampersands are
    // stripped, and is then turned back into one "&"; "Date && Time..." becomes "Date \x01
    // Time...", then "Date & Time...", while "&Save" becomes "Save".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

// The letter drawn underlined in a caption, in lower case; empty for none.
QString underlined(QString caption)
{
    // Escaped pairs go first so that "&&" is never taken for a marker; "Find && &Replace" becomes
    // "Find  &Replace", and the letter after the first remaining "&" gives "r".
    caption.remove(QStringLiteral("&&"));
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    // A caption with no marker, or with a marker as its last character, yields an empty string,
    // which shows as "[]" in the menu rows.
    return at >= 0 && at + 1 < caption.size() ? caption.mid(at + 1, 1).toLower() : QString();
}
} // namespace

// Each test slot builds and starts its own AppFixture, so no document, menu or toolbar state
// carries over from one test to the next; only the clipboard is shared, and init resets it.
class TestCommandSurface : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before every test function and every data row, so each one starts with an
    // empty clipboard; the Edit row of menus depends on this to see Paste off.
    void init() { QApplication::clipboard()->clear(); }

    // Each menu as the child sees it, top to bottom: an item's name (which
    // screen readers know), its caption as read out with the underlined
    // letter in brackets, the keys shown beside it, "off" while it cannot be
    // used in a new, empty document; "-" a separator.
    void menus_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        // The Print row depends on the machine: with no default printer the item is expected to be
        // disabled, otherwise enabled.
        const QString print = QPrinterInfo::defaultPrinter().isNull() ? "mnuSubFile(8) Print... [p] Ctrl+P off"
                                                                      : "mnuSubFile(8) Print... [p] Ctrl+P";
        // Object names carry the item's index in parentheses, but rows are listed in menu order,
        // so an index can appear out of sequence, as Redo(9) right after Undo(0) and Tools(12)
        // before Tools(10).
        QTest::newRow("File") << "File"
                              << QStringList{"mnuSubFile(0) New [n] Ctrl+N", "mnuSubFile(1) Open... [o] Ctrl+O",
                                             "mnuSubFile(2) Close [c]", "mnuSubFile(3) -", "mnuSubFile(4) Save [s] Ctrl+S",
                                             "mnuSubFile(5) Save As... [a]", "mnuSubFile(6) Export File... [e]",
                                             "mnuSubFile(7) -", print, "mnuSubFile(9) -", "mnuSubFile(10) Exit [x]",
                                             "mnuSubFile(11) -", "mnuSubFile(12) Recover Unsaved Work... [r]"};
        // Redo beside Undo; the empty clipboard leaves Paste off.
        QTest::newRow("Edit") << "Edit"
                              << QStringList{"mnuSubEdit(0) Undo [u] off", "mnuSubEdit(9) Redo [r] Ctrl+Y off",
                                             "mnuSubEdit(1) -", "mnuSubEdit(2) Cut [t] off", "mnuSubEdit(3) Copy [c] off",
                                             "mnuSubEdit(4) Paste [p] off", "mnuSubEdit(5) Clear [l] off",
                                             "mnuSubEdit(6) Select All [a] Ctrl+A", "mnuSubEdit(7) -",
                                             "mnuSubEdit(8) Find & Replace... [f] Ctrl+F"};
        QTest::newRow("Insert") << "Insert"
                                << QStringList{"mnuSubInsert(0) Date & Time... [d]", "mnuSubInsert(1) Picture... [p]",
                                               "mnuSubInsert(2) Clipart... [c]"};
        QTest::newRow("Format") << "Format"
                                << QStringList{"mnuSubFormat(0) Font Style... [f]", "mnuSubFormat(1) Bullet Points [b]",
                                               "mnuSubFormat(2) hidden"};
        QTest::newRow("Tools") << "Tools"
                               << QStringList{"mnuSubTools(0) Check Spelling... [s]", "mnuSubTools(1) Word Count... [c]",
                                              "mnuSubTools(2) -", "mnuSubTools(3) Word Bank [b]", "mnuSubTools(4) -",
                                              "mnuSubTools(5) View Ruler [r]", "mnuSubTools(6) -",
                                              "mnuSubTools(7) Read Aloud [a] F5", "mnuSubTools(8) Speak as You Type [t]",
                                              "mnuSubTools(9) Word Prediction [p]", "mnuSubTools(12) Language [l]",
                                              "mnuSubTools(10) -",
                                              "mnuSubTools(11) Options... [o]"};
        QTest::newRow("Help") << "Help" << QStringList{"mnuSubHelp(0) About... [a]"};
    }
    void menus()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        // A fresh fixture per data row, so each menu is read from a new, empty document.
        AppFixture app;
        app.start();
        QMenu *menu = nullptr;
        // Top-level menus are matched by their read-out caption, so access-key markers in the
        // titles do not affect the lookup; if two titles matched, the later one would be used.
        for (QAction *top : app.frame->menuBar()->actions())
            if (top->menu() && readOut(top->text()) == title)
                menu = top->menu();
        // Fails the row when no top-level menu has this title.
        QVERIFY(menu);
        QStringList seen;
        for (QAction *item : menu->actions()) {
            QString text = item->objectName();
            // Visibility is tested before the separator check, so a hidden separator would also be
            // written as "hidden" and not "-".
            if (!item->isVisible()) {
                seen << text + QStringLiteral(" hidden");
                continue;
            }
            if (item->isSeparator()) {
                seen << text + QStringLiteral(" -");
                continue;
            }
            // The row joins the object name, the read-out caption and the underlined letter, for
            // example "mnuSubFile(1) Open... [o]".
            text += QLatin1Char(' ') + readOut(item->text()) + QStringLiteral(" [") + underlined(item->text()) + QLatin1Char(']');
            // NativeText renders the shortcut as the platform shows it, which is the form the
            // expected rows are written in, such as "Ctrl+O".
            if (!item->shortcut().isEmpty())
                text += QLatin1Char(' ') + item->shortcut().toString(QKeySequence::NativeText);
            // Disabled items get " off", so an enabled item carries no suffix at all.
            if (!item->isEnabled())
                text += QStringLiteral(" off");
            seen << text;
        }
        // Comparing whole lists checks order, count and every field at once; a new, missing or
        // moved item fails the row.
        QCOMPARE(seen, items);
    }

    // In every menu bar the child meets (a story's, the frame's with no story
    // open, the word bank's), each title and each item shown can be picked by
    // an access key of its own, and separators only ever stand between items.
    void accessKeysAndSeparators_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("document") << "document";
        QTest::newRow("frame") << "frame";
        QTest::newRow("word bank") << "word bank";
    }
    void accessKeysAndSeparators()
    {
        QFETCH(QString, where);
        AppFixture app;
        app.start();
        QMenuBar *bar = app.frame->menuBar();
        if (where == QLatin1String("frame")) {
            // Unloading the only document leaves the frame with no story, so its own menu bar is
            // what gets checked.
            app.doc(0)->unloadWithoutPrompt();
            // QTRY_VERIFY keeps processing events until the subwindow list is empty or its timeout
            // passes, which allows the close to finish through the event loop.
            QTRY_VERIFY(app.frame->mdiArea()->subWindowList().isEmpty());
        } else if (where == QLatin1String("word bank")) {
            // Triggering the Word Bank command through the document's action opens the window
            // whose own menu bar is then checked.
            app.doc(0)->actions()->action(Command::WordBank)->trigger();
            QVERIFY(app.frame->wordBank());
            bar = app.frame->wordBank()->findChild<QMenuBar *>();
        }
        // Fails the row when the word bank window has no menu bar child.
        QVERIFY(bar);
        // Same rule as underlined, but it returns one character; a null QChar means the caption
        // has no access key, which the checks below treat as a failure.
        const auto accessKey = [](QString caption) {
            caption.remove(QStringLiteral("&&"));
            const qsizetype at = caption.indexOf(QLatin1Char('&'));
            return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
        };
        QSet<QChar> titles;
        for (QAction *top : bar->actions()) {
            const QChar key = accessKey(top->text());
            // Top-level titles must each have a key, and no two titles may share one; the caption
            // is printed when the check fails.
            QVERIFY2(!key.isNull() && !titles.contains(key), qPrintable(top->text()));
            titles.insert(key);
            QMenu *menu = top->menu();
            QVERIFY(menu);
            // Emitting aboutToShow lets any handler connected to the menu's opening update its
            // items first, as happens when the child opens the menu.
            emit menu->aboutToShow();
            QSet<QChar> keys;
            QList<QAction *> shown;
            // Only visible items take part: hidden ones can neither clash on keys nor be counted
            // for the separator rule.
            for (QAction *item : menu->actions())
                if (item->isVisible())
                    shown << item;
            for (qsizetype i = 0; i < shown.size(); ++i) {
                QAction *item = shown.at(i);
                if (item->isSeparator()) {
                    // A separator may not be the first or last visible item, and may not be
                    // followed by another separator.
                    QVERIFY2(i > 0 && i + 1 < shown.size() && !shown.at(i + 1)->isSeparator(),
                             qPrintable(item->objectName()));
                    continue;
                }
                const QChar key = accessKey(item->text());
                // Keys need only be unique inside one menu; the same letter may be used again in
                // another menu.
                QVERIFY2(!key.isNull() && !keys.contains(key), qPrintable(item->text()));
                keys.insert(key);
            }
        }
    }

    void rulerItemFollowsRuler()
    {
        AppFixture app;
        app.start();
        // The ruler item is checked with the ruler, and follows it.
        QAction *ruler = menuItem(app.doc(0), Command::ViewRuler);
        // A new document starts with the ruler shown, so its item starts checked.
        QVERIFY(ruler->isChecked());
        ruler->trigger();
        QVERIFY(!ruler->isChecked());
        // isVisibleTo checks the ruler's state relative to the document window, so it holds
        // whether or not the window itself is on screen.
        QVERIFY(!app.doc(0)->ruler()->isVisibleTo(app.doc(0)));
    }

    // The toolbar as the child sees it, left to right: each button's name,
    // the tooltip a pointer held over it shows (also its accessible name),
    // and whether it stays pressed ("check") or presses one of a group
    // ("group"); "-" a separator.
    void toolbarButtons()
    {
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        // The toolbar buttons object maps each action to its tool button and holds the alignment
        // group.
        DocumentToolbar *bar = doc->toolbarButtons();
        const QStringList expected = {"new New Document",
                                      "open Open Document",
                                      "save Save Document",
                                      "print Print Document",
                                      "-",
                                      "cut Cut",
                                      "copy Copy",
                                      "paste Paste",
                                      "-",
                                      "undo Undo",
                                      "-",
                                      "textstyle Font Style",
                                      "bold Bold check",
                                      "italic Italic check",
                                      "-",
                                      "justifyleft Left Justify group",
                                      "justifycentre Centre group",
                                      "justifyright Right Justify group",
                                      "justifyfull Full Justification group",
                                      "-",
                                      "bullet Bullet Points check",
                                      "-",
                                      "spellcheck Check Spelling",
                                      "wordbank Word Bank",
                                      "-",
                                      "readaloud Read Aloud"};
        QStringList seen;
        QList<QImage> pictures;
        // Actions are read in toolbar order; separators have no button, so they are recorded
        // before widgetFor is used.
        for (QAction *a : doc->toolbar()->actions()) {
            if (a->isSeparator()) {
                seen << QStringLiteral("-");
                continue;
            }
            QToolButton *w = bar->widgetFor(a);
            QVERIFY(w);
            // The button's accessible name must match the tooltip, so a screen reader says what
            // the pointer shows.
            QCOMPARE(w->accessibleName(), a->toolTip());
            QString text = w->objectName() + QLatin1Char(' ') + a->toolTip();
            // A picture of its own, with something drawn on it.
            const QImage picture = a->icon().pixmap(32).toImage();
            QVERIFY2(!picture.isNull(), qPrintable(w->objectName()));
            QVERIFY2(!pictures.contains(picture), qPrintable(w->objectName() + QStringLiteral(" looks like another button")));
            bool drawn = false;
            // The top-left pixel is taken as background; the icon counts as drawn once any pixel
            // is both not fully transparent and different from it, and the loops stop at the first
            // such pixel.
            for (int y = 0; y < picture.height() && !drawn; ++y)
                for (int x = 0; x < picture.width() && !drawn; ++x)
                    drawn = picture.pixelColor(x, y).alpha() > 0 && picture.pixelColor(x, y) != picture.pixelColor(0, 0);
            QVERIFY2(drawn, qPrintable(w->objectName() + QStringLiteral(" has a blank picture")));
            pictures << picture;
            // The group test comes first and needs a non-null group, so an ungrouped action cannot
            // match a null alignment group, and grouped actions read "group" even if they are also
            // checkable.
            if (a->actionGroup() == bar->alignmentGroup() && a->actionGroup())
                text += QStringLiteral(" group");
            else if (a->isCheckable())
                text += QStringLiteral(" check");
            seen << text;
        }
        QCOMPARE(seen, expected);
        // A button and the menu item of its command are one action.
        QCOMPARE(button(doc, Command::Save), menuItem(doc, Command::Save));
        // QCOMPARE on the two pointers checks that the toolbar and the menu share one QAction
        // object, so enabling or checking one changes the other.
        QCOMPARE(button(doc, Command::Bullet), menuItem(doc, Command::Bullet));
        // Left justification is the starting alignment of a new document.
        QVERIFY(button(doc, Command::JustifyLeft)->isChecked());
        // The Print button is enabled exactly when the services report a printer device context.
        QCOMPARE(button(doc, Command::Print)->isEnabled(), app.frame->services().printerDC() != nullptr);
        // Toolbar icons are at least 32 pixels wide.
        QVERIFY(doc->toolbar()->iconSize().width() >= 32);
    }

    void mixedBoldShowsMixedLook()
    {
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("big small"));
        // select takes a start and a length: 0, 3 is "big", 0, 9 is all of "big small", 4, 5 is
        // "small".
        select(ed, 0, 3);
        ed->setSelectionBold(true);
        // Selecting again after the bold change lets the selection-change refresh set the button
        // state.
        select(ed, 0, 3);
        QAction *bold = button(doc, Command::Bold);
        QToolButton *look = doc->toolbarButtons()->widgetFor(bold);
        QVERIFY(bold->isChecked());
        QVERIFY(!DocumentToolbar::isMixed(bold));
        // Grabbing the button renders its current look for comparison with the mixed and released
        // looks.
        const QImage pressed = look->grab().toImage();

        select(ed, 0, 9);
        // The whole text is half bold, so the button shows the mixed look.
        QVERIFY(DocumentToolbar::isMixed(bold));
        QVERIFY(bold->isChecked()); // mixed leaves the pressed state alone
        const QImage mixed = look->grab().toImage();

        select(ed, 4, 5);
        QVERIFY(!DocumentToolbar::isMixed(bold));
        QVERIFY(!bold->isChecked());
        const QImage released = look->grab().toImage();

        // Three looks a child can tell apart.
        QVERIFY(mixed != pressed);
        // Each pair of grabbed images must differ, so the mixed look is neither the pressed nor
        // the released one.
        QVERIFY(mixed != released);
        QVERIFY(pressed != released);
    }

    void formatMenuBulletCheck_data()
    {
        // The number is also used as the length to format: 1 covers only the start of the first
        // paragraph and 13 all three.
        QTest::addColumn<int>("bulleted"); // 0 none, 1 the first paragraph, 3 all three
        QTest::addColumn<bool>("checked");
        QTest::newRow("no bullets") << 0 << false;
        QTest::newRow("mixed bullets") << 1 << true;
        QTest::newRow("all bullets") << 3 << true;
    }
    void formatMenuBulletCheck()
    {
        QFETCH(int, bulleted);
        QFETCH(bool, checked);
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        typeThreeParagraphs(doc->editor());
        if (bulleted) {
            // Across the three paragraphs, offset 0 and length 13 cover everything; a length of 1
            // bullets only the first paragraph, giving a mixed selection.
            select(doc->editor(), 0, bulleted == 1 ? 1 : 13);
            doc->editor()->setSelectionBullet(true);
        }
        select(doc->editor(), 0, 13);
        QAction *item = menuItem(doc, Command::Bullet);
        // The item is set to the opposite of the expected state first, so the comparison below
        // shows that opening the menu set it.
        item->setChecked(!checked);
        // Emitting aboutToShow on the menu holding the Bullet command runs its refresh, as opening
        // the menu would.
        emit doc->menus()->menuOf(Command::Bullet)->aboutToShow();
        // A mixed selection leaves the menu item checked, the same as an all-bulleted one.
        QCOMPARE(item->isChecked(), checked);
        // The button agrees: mixed look over mixed bullets.
        QCOMPARE(DocumentToolbar::isMixed(button(doc, Command::Bullet)), bulleted == 1);
    }

    void selectionEnablesCutCopyClear()
    {
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        QTest::keyClicks(doc->editor(), QStringLiteral("Hello"));
        // Both the toolbar buttons and the menu items are checked; Clear exists only as a menu
        // item.
        const QList<QAction *> items = {button(doc, Command::Cut), button(doc, Command::Copy), menuItem(doc, Command::Cut),
                                        menuItem(doc, Command::Copy), menuItem(doc, Command::Clear)};
        select(doc->editor(), 1, 3);
        for (QAction *a : items)
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        // A length of 0 leaves only a caret, which turns all five off.
        select(doc->editor(), 2, 0);
        for (QAction *a : items)
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        // Undo follows the editor.
        QVERIFY(button(doc, Command::Undo)->isEnabled());
        // After typing, both the Undo button and the Undo item are enabled.
        QVERIFY(menuItem(doc, Command::Undo)->isEnabled());
        // One undo removes all of "Hello", after which Undo is off again.
        button(doc, Command::Undo)->trigger();
        QCOMPARE(doc->editor()->text(), QString());
        QVERIFY(!button(doc, Command::Undo)->isEnabled());
        QVERIFY(!menuItem(doc, Command::Undo)->isEnabled());
    }

    void pasteFollowsClipboard_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("pasteable");
        QTest::newRow("empty") << QString() << QByteArray() << false;
        QTest::newRow("text") << "text/plain" << QByteArray("words") << true;
        QTest::newRow("html") << "text/html" << QByteArray("<b>words</b>") << true;
        QTest::newRow("rtf") << "text/rtf" << QByteArray("{\\rtf1 words}") << true;
        QTest::newRow("image") << "image" << QByteArray() << true;
        QTest::newRow("files only") << "files" << QByteArray() << false;
        QTest::newRow("web link") << "link" << QByteArray() << true;
        QTest::newRow("something else") << "application/x-other" << QByteArray("x") << false;
    }
    void pasteFollowsClipboard()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, data);
        QFETCH(bool, pasteable);
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        // Setting text first makes Paste enabled before each row, so the "empty" row shows it
        // turning off and not merely staying off.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(button(doc, Command::Paste)->isEnabled());

        // The clipboard takes ownership of the QMimeData passed to setMimeData, so it is not
        // deleted here.
        auto *mime = new QMimeData;
        if (format == QLatin1String("image")) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            mime->setImageData(image);
        } else if (format == QLatin1String("files")) {
            // A local-file URL with its path as text is expected to leave Paste off, while the web
            // link below, also with text, turns it on.
            mime->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))});
            mime->setText(QStringLiteral("/tmp/a.txt"));
        } else if (format == QLatin1String("link")) {
            mime->setUrls({QUrl(QStringLiteral("https://example.org/"))});
            mime->setText(QStringLiteral("https://example.org/"));
        } else if (!format.isEmpty()) {
            mime->setData(format, data);
        }
        QApplication::clipboard()->setMimeData(mime);
        // The clipboard's change alone updates the state...
        QCOMPARE(button(doc, Command::Paste)->isEnabled(), pasteable);
        // The clipboard change alone updates the menu item as well as the button.
        QCOMPARE(menuItem(doc, Command::Paste)->isEnabled(), pasteable);
        // ...and so does every selection change.
        button(doc, Command::Paste)->setEnabled(!pasteable);
        // The button is first forced into the wrong state; typing a character changes the
        // selection, and the refresh must restore the clipboard-derived state.
        QTest::keyClicks(doc->editor(), QStringLiteral("x"));
        QCOMPARE(button(doc, Command::Paste)->isEnabled(), pasteable);
        QCOMPARE(menuItem(doc, Command::Paste)->isEnabled(), pasteable);
    }

    void discardedKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("discarded");
        // Only plain Ctrl+C is discarded; adding Shift or Alt, dropping Ctrl, or another letter
        // with Ctrl is let through.
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+Shift+C") << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Alt+C") << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::AltModifier) << false;
        QTest::newRow("C") << int(Qt::Key_C) << int(Qt::NoModifier) << false;
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << false;
    }
    void discardedKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, discarded);
        // The rule is checked on a bare key event, without an application or a document window.
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(DocumentKeys::discards(event), discarded);
    }

    void insertKeySwitchesToOverwrite()
    {
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        // Panel 4 is the INS or OVR panel in the order given in statusBarPanels.
        QLabel *mode = doc->statusPanels()->panelText(4);
        QCOMPARE(mode->text(), QStringLiteral("INS"));
        QTest::keyClicks(ed, QStringLiteral("cat"));
        // Moving the caret to the start puts it before "c", so in overwrite mode the typed "b"
        // replaces it and the text becomes "bat".
        ed->setSelectionStart(0);
        QTest::keyClick(ed, Qt::Key_Insert);
        QVERIFY(ed->overwriteMode());
        QCOMPARE(mode->text(), QStringLiteral("OVR"));
        QTest::keyClicks(ed, QStringLiteral("b"));
        QCOMPARE(ed->text(), QStringLiteral("bat"));
        // A second Insert switches back to insert mode and the panel to INS.
        QTest::keyClick(ed, Qt::Key_Insert);
        QVERIFY(!ed->overwriteMode());
        QCOMPARE(mode->text(), QStringLiteral("INS"));
    }

    void statusBarPanels()
    {
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        DocumentStatusBar *status = doc->statusPanels();
        // Left to right: the message area, CAPS, NUM, INS or OVR, the date and the time.
        int lastX = -1;
        // Panels are numbered from 1; each must be a child of the document's status bar and lie
        // strictly to the right of the one before.
        for (int i = 1; i <= 6; ++i) {
            QWidget *panel = status->panel(i);
            QCOMPARE(panel->parentWidget(), doc->statusBar());
            QVERIFY2(panel->x() > lastX, "panels in order");
            lastX = panel->x();
        }
        // The message area starts empty.
        QVERIFY(status->panelText(1)->text().isEmpty());
        // Headless, the lock keys are unknown: their panels stay empty.
        QVERIFY(status->panelText(2)->text().isEmpty());
        // Both the CAPS panel and the NUM panel stay empty when no lock state is known.
        QVERIFY(status->panelText(3)->text().isEmpty());
        // The date panel shows today's date in the locale's short format.
        QCOMPARE(status->panelText(5)->text(), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        QVERIFY(!status->panelText(6)->text().isEmpty());
        // At most one colon, so the time shows hours and minutes without seconds.
        QVERIFY2(status->panelText(6)->text().count(QLatin1Char(':')) <= 1, "hours and minutes");
        // The date and the time panels each carry a picture, and the two pictures must differ.
        QVERIFY(!status->panelPicture(5)->pixmap().isNull());
        QVERIFY(!status->panelPicture(6)->pixmap().isNull());
        QVERIFY(status->panelPicture(5)->pixmap().toImage() != status->panelPicture(6)->pixmap().toImage());
    }

    void alignmentButtonThenSelectionChange_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("alignment");
        QTest::newRow("centre") << Command::JustifyCentre << int(RichTextBox::AlignCentre);
        QTest::newRow("right") << Command::JustifyRight << int(RichTextBox::AlignRight);
        QTest::newRow("left") << Command::JustifyLeft << int(RichTextBox::AlignLeft);
    }
    void alignmentButtonThenSelectionChange()
    {
        QFETCH(Command, command);
        QFETCH(int, alignment);
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        typeThreeParagraphs(ed);
        // A zero-length selection at 0 is a caret in "one", so only the first paragraph is
        // centred.
        select(ed, 0, 0);
        ed->setSelectionAlignment(RichTextBox::AlignCentre);
        // Offset 5 falls in "two", which is still left-aligned when the button is triggered.
        ed->setSelectionStart(5); // "two", left
        QAction *pressed = button(doc, command);
        pressed->trigger();
        // The button writes its alignment into the paragraph under the caret.
        QCOMPARE(ed->selectionAlignment(), std::optional<int>(alignment));
        ed->setSelectionStart(0);
        // Moving into the centred "one" and back into "two" makes the refresh run twice, so the
        // check below proves the state came from the paragraph and not from the click.
        ed->setSelectionStart(5);
        QVERIFY(pressed->isChecked());
        // The alignment buttons are exclusive: only the pressed one is checked.
        for (QAction *other : doc->toolbarButtons()->alignmentGroup()->actions())
            QCOMPARE(other->isChecked(), other == pressed);
    }

    void justifyFullPressesAndWritesNothing()
    {
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        typeThreeParagraphs(ed);
        ed->setSelectionStart(0);
        ed->setSelectionAlignment(RichTextBox::AlignCentre);
        ed->setSelectionStart(5);
        ed->setSelectionAlignment(RichTextBox::AlignRight);
        // Offsets 0 to 6 span the centred "one" and the start of the right-aligned "two", so the
        // alignment is mixed and none of the three buttons is checked.
        select(ed, 0, 6); // centre and right: mixed
        QVERIFY(!button(doc, Command::JustifyLeft)->isChecked());
        QVERIFY(!button(doc, Command::JustifyCentre)->isChecked());
        QVERIFY(!button(doc, Command::JustifyRight)->isChecked());

        button(doc, Command::JustifyFull)->trigger();
        // Full justification shows as pressed but writes nothing: the selection's alignment stays
        // mixed, so selectionAlignment returns an empty optional.
        QVERIFY(button(doc, Command::JustifyFull)->isChecked());
        QVERIFY(!ed->selectionAlignment());
        ed->setSelectionStart(0);
        // The caret in "one" shows its own centre alignment.
        QCOMPARE(ed->selectionAlignment(), std::optional<int>(RichTextBox::AlignCentre));
        // Another alignment being shown releases it; a mixed one does not.
        QVERIFY(!button(doc, Command::JustifyFull)->isChecked());
        // Pressed again and then a mixed selection: with no single alignment to show, the button
        // stays pressed.
        button(doc, Command::JustifyFull)->trigger();
        select(ed, 0, 6);
        QVERIFY(button(doc, Command::JustifyFull)->isChecked());
    }

    void toolbarRunsMenuCommands()
    {
        AppFixture app;
        app.start();
        // The New button opens a second document, whose caption carries its number 2.
        button(app.doc(0), Command::New)->trigger();
        QVERIFY(app.doc(1));
        QCOMPARE(app.doc(1)->caption(), QStringLiteral("Untitled:2"));

        DocumentWindow *doc = app.doc(1);
        QTest::keyClicks(doc->editor(), QStringLiteral("Hello"));
        select(doc->editor(), 0, 5);
        button(doc, Command::Cut)->trigger();
        QCOMPARE(doc->editor()->text(), QString());
        // Cut put the text on the clipboard, which turns Paste on.
        QVERIFY(button(doc, Command::Paste)->isEnabled());
        button(doc, Command::Paste)->trigger();
        QCOMPARE(doc->editor()->text(), QStringLiteral("Hello"));

        // "save" on an untitled document asks for a name.
        DialogScript::instance().cancel();
        // The dialog script was set to cancel, so the Save dialog is recorded once and no file is
        // written.
        button(doc, Command::Save)->trigger();
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Save).size(), 1);
    }
};

QTEST_MAIN(TestCommandSurface)
#include "tst_commandsurface.moc"
