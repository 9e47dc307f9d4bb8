// The document window's command surface: menus, toolbar, status bar, the
// selection-change refresh and the keyboard rule.
#include "../support/appfixture.h"
#include "commandhelpers.h"
#include "document/keyboard.h"
#include "document/selectionrefresh.h"
#include "document/statusbar.h"
#include "services/resstring.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPrinterInfo>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

class TestCommandSurface : public QObject
{
    Q_OBJECT

private slots:
    void init() { QApplication::clipboard()->clear(); }

    void menuItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled"); // in a new, empty document
        QTest::addColumn<bool>("visible");
        auto row = [](const char *menu, int index, const char *caption, const char *shortcut, bool enabled,
                      bool visible = true) {
            QTest::addRow("%s(%d)", menu, index) << QString::fromLatin1(menu) << index << QString::fromUtf8(caption)
                                                 << QString::fromLatin1(shortcut) << enabled << visible;
        };
        row("mnuSubFile", 0, "&New", "Ctrl+N", true);
        row("mnuSubFile", 1, "&Open...", "Ctrl+O", true);
        row("mnuSubFile", 2, "&Close", "", true);
        row("mnuSubFile", 4, "&Save", "Ctrl+S", true);
        row("mnuSubFile", 5, "Save &As...", "", true);
        row("mnuSubFile", 6, "&Export File...", "", true);
        row("mnuSubFile", 8, "&Print...", "Ctrl+P", !QPrinterInfo::defaultPrinter().isNull());
        row("mnuSubFile", 10, "E&xit", "", true);
        row("mnuSubFile", 12, "&Recover Unsaved Work...", "", true);
        row("mnuSubEdit", 0, "&Undo", "", false);
        row("mnuSubEdit", 2, "Cu&t", "", false);
        row("mnuSubEdit", 3, "&Copy", "", false);
        row("mnuSubEdit", 4, "&Paste", "", false); // empty clipboard
        row("mnuSubEdit", 5, "C&lear", "", false);
        row("mnuSubEdit", 6, "Select &All", "Ctrl+A", true);
        row("mnuSubEdit", 8, "&Find && Replace...", "Ctrl+F", true);
        row("mnuSubInsert", 0, "&Date && Time...", "", true);
        row("mnuSubInsert", 1, "&Picture...", "", true);
        row("mnuSubInsert", 2, "&Clipart...", "", true);
        row("mnuSubFormat", 0, "&Font Style...", "", true);
        row("mnuSubFormat", 1, "&Bullet Points", "", true);
        row("mnuSubFormat", 2, "&Paragraph...", "", true, false);
        row("mnuSubTools", 0, "Check &Spelling...", "", true);
        row("mnuSubTools", 1, "Word &Count...", "", true);
        row("mnuSubTools", 3, "Word &Bank", "", true);
        row("mnuSubTools", 5, "View &Ruler", "", true);
        row("mnuSubTools", 7, "Read &Aloud", "F5", true);
        row("mnuSubTools", 8, "Speak as You &Type", "", true);
        row("mnuSubTools", 9, "Word &Prediction", "", true);
        row("mnuSubHelp", 0, "&About...", "", true);
    }
    void menuItems()
    {
        QFETCH(QString, menu);
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        AppFixture app;
        app.start();
        QAction *item = app.doc(0)->menus()->item(menu, index);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->shortcut(), QKeySequence(shortcut));
        QCOMPARE(item->isVisible(), visible);
        if (visible) // a hidden action always reads as disabled
            QCOMPARE(item->isEnabled(), enabled);
    }

    void menuBarAndSeparators()
    {
        AppFixture app;
        app.start();
        QStringList captions;
        for (QMenu *m : app.doc(0)->menus()->menus())
            captions << m->title();
        QCOMPARE(captions, (QStringList{"&File", "&Edit", "&Insert", "F&ormat", "&Tools", "&Help"}));
        for (const auto &[menu, index] : {std::pair{"mnuSubFile", 3}, {"mnuSubFile", 7}, {"mnuSubFile", 9},
                                          {"mnuSubFile", 11}, {"mnuSubEdit", 1}, {"mnuSubEdit", 7}, {"mnuSubTools", 2},
                                          {"mnuSubTools", 4}, {"mnuSubTools", 6}})
            QVERIFY2(menuItem(app.doc(0), menu, index)->isSeparator(), menu);
        // The ruler item is checked with the ruler, and follows it.
        QAction *ruler = menuItem(app.doc(0), "mnuSubTools", 5);
        QVERIFY(ruler->isChecked());
        ruler->trigger();
        QVERIFY(!ruler->isChecked());
        QVERIFY(!app.doc(0)->ruler()->isVisibleTo(app.doc(0)));
    }

    void toolbarButtons()
    {
        AppFixture app;
        app.start();
        frmDocument *doc = app.doc(0);
        DocumentToolbar *bar = doc->toolbarButtons();
        const QStringList keys = {"new", "open", "save", "print", "", "cut", "copy", "paste", "", "undo", "",
                                  "textstyle", "bold", "italic", "", "justifyleft", "justifycentre",
                                  "justifyright", "justifyfull", "", "bullet", "", "spellcheck", "wordbank", "", "readaloud"};
        const QList<int> kinds = {0, 0, 0, 0, 3, 0, 0, 0, 3, 0, 3, 0,
                                                     1, 1, 3, 2, 2, 2, 2, 3, 1, 3, 0, 0, 3, 0};
        QCOMPARE(doc->toolbar()->actions().size(), DocumentToolbar::ButtonCount);
        QCOMPARE(int(keys.size()), DocumentToolbar::ButtonCount);
        int k = 0;
        for (int position = 1; position <= DocumentToolbar::ButtonCount; ++position) {
            QAction *a = bar->buttonAt(position);
            QCOMPARE(doc->toolbar()->actions().at(position - 1), a);
            QCOMPARE(int(bar->kindAt(position)), kinds.at(position - 1));
            if (kinds.at(position - 1) == DocumentToolbar::Separator) {
                QVERIFY(a->isSeparator());
                continue;
            }
            ++k;
            // The button is named by its key; its action is shared with the menu.
            QCOMPARE(bar->widgetFor(a)->objectName(), keys.at(position - 1));
            QCOMPARE(bar->button(keys.at(position - 1)), a);
            QCOMPARE(a->isCheckable(), kinds.at(position - 1) != DocumentToolbar::Plain);
            QCOMPARE(a->actionGroup() == bar->alignmentGroup(), kinds.at(position - 1) == DocumentToolbar::Group);
            QCOMPARE(a->icon().cacheKey(), app.frame->services().toolbarImages().at(k).cacheKey());
            QVERIFY(!a->icon().pixmap(32).isNull());
            QCOMPARE(a->toolTip(), ResString(550 + k));
            QCOMPARE(bar->widgetFor(a)->accessibleName(), ResString(550 + k));
        }
        QCOMPARE(k, 19);
        QCOMPARE(button(doc, "readaloud")->toolTip(), QStringLiteral("Read Aloud"));
        QCOMPARE(button(doc, "bullet")->toolTip(), QStringLiteral("Bullet Points"));
        QVERIFY(button(doc, "justifyleft")->isChecked());
        QCOMPARE(button(doc, "print")->isEnabled(), app.frame->services().printerDC() != nullptr);
        QVERIFY(doc->toolbar()->iconSize().width() >= 32);
    }

    void mixedBoldShowsMixedLook()
    {
        AppFixture app;
        app.start();
        frmDocument *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("big small"));
        select(ed, 0, 3);
        ed->setSelBold(true);
        select(ed, 0, 3);
        QAction *bold = button(doc, "bold");
        QToolButton *look = doc->toolbarButtons()->widgetFor(bold);
        QVERIFY(bold->isChecked());
        QVERIFY(!DocumentToolbar::isMixed(bold));
        const QImage pressed = look->grab().toImage();

        select(ed, 0, 9);
        QVERIFY(DocumentToolbar::isMixed(bold));
        QVERIFY(bold->isChecked()); // mixed leaves the pressed state alone
        const QImage mixed = look->grab().toImage();

        select(ed, 4, 5);
        QVERIFY(!DocumentToolbar::isMixed(bold));
        QVERIFY(!bold->isChecked());
        const QImage released = look->grab().toImage();

        // Three looks a child can tell apart.
        QVERIFY(mixed != pressed);
        QVERIFY(mixed != released);
        QVERIFY(pressed != released);
    }

    void formatMenuBulletCheck_data()
    {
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
        frmDocument *doc = app.doc(0);
        typeThreeParagraphs(doc->editor());
        if (bulleted) {
            select(doc->editor(), 0, bulleted == 1 ? 1 : 13);
            doc->editor()->setSelBullet(true);
        }
        select(doc->editor(), 0, 13);
        QAction *item = menuItem(doc, "mnuSubFormat", 1);
        item->setChecked(!checked);
        emit doc->menus()->menu(QStringLiteral("mnuFormat"))->aboutToShow();
        QCOMPARE(item->isChecked(), checked);
        // The button agrees: mixed look over mixed bullets.
        QCOMPARE(DocumentToolbar::isMixed(button(doc, "bullet")), bulleted == 1);
    }

    void selectionEnablesCutCopyClear()
    {
        AppFixture app;
        app.start();
        frmDocument *doc = app.doc(0);
        QTest::keyClicks(doc->editor(), QStringLiteral("Hello"));
        const QList<QAction *> items = {button(doc, "cut"), button(doc, "copy"), menuItem(doc, "mnuSubEdit", 2),
                                        menuItem(doc, "mnuSubEdit", 3), menuItem(doc, "mnuSubEdit", 5)};
        select(doc->editor(), 1, 3);
        for (QAction *a : items)
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        select(doc->editor(), 2, 0);
        for (QAction *a : items)
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        // Undo follows the editor.
        QVERIFY(button(doc, "undo")->isEnabled());
        QVERIFY(menuItem(doc, "mnuSubEdit", 0)->isEnabled());
        button(doc, "undo")->trigger();
        QCOMPARE(doc->editor()->text(), QString());
        QVERIFY(!button(doc, "undo")->isEnabled());
        QVERIFY(!menuItem(doc, "mnuSubEdit", 0)->isEnabled());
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
        frmDocument *doc = app.doc(0);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(button(doc, "paste")->isEnabled());

        auto *mime = new QMimeData;
        if (format == QLatin1String("image")) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            mime->setImageData(image);
        } else if (format == QLatin1String("files")) {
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
        QCOMPARE(button(doc, "paste")->isEnabled(), pasteable);
        QCOMPARE(menuItem(doc, "mnuSubEdit", 4)->isEnabled(), pasteable);
        // ...and so does every selection change.
        button(doc, "paste")->setEnabled(!pasteable);
        QTest::keyClicks(doc->editor(), QStringLiteral("x"));
        QCOMPARE(button(doc, "paste")->isEnabled(), pasteable);
        QCOMPARE(menuItem(doc, "mnuSubEdit", 4)->isEnabled(), pasteable);
    }

    void ctrlCCopiesNothing()
    {
        AppFixture app;
        app.start();
        RichTextBox *ed = app.doc(0)->editor();
        QTest::keyClicks(ed, QStringLiteral("secret"));
        ed->selectAll();
        QTest::keyClick(ed, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().isEmpty());
        QCOMPARE(ed->text(), QStringLiteral("secret"));
        // The toolbar and menu still copy.
        menuItem(app.doc(0), "mnuSubEdit", 3)->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("secret"));
    }

    void discardedKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("discarded");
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
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(DocumentKeys::Discards(event), discarded);
    }

    void insertKeySwitchesToOverwrite()
    {
        AppFixture app;
        app.start();
        frmDocument *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        QLabel *mode = doc->statusPanels()->panelText(4);
        QCOMPARE(mode->text(), QStringLiteral("INS"));
        QTest::keyClicks(ed, QStringLiteral("cat"));
        ed->setSelStart(0);
        QTest::keyClick(ed, Qt::Key_Insert);
        QVERIFY(ed->overwriteMode());
        QCOMPARE(mode->text(), QStringLiteral("OVR"));
        QTest::keyClicks(ed, QStringLiteral("b"));
        QCOMPARE(ed->text(), QStringLiteral("bat"));
        QTest::keyClick(ed, Qt::Key_Insert);
        QVERIFY(!ed->overwriteMode());
        QCOMPARE(mode->text(), QStringLiteral("INS"));
    }

    void statusBarPanels()
    {
        AppFixture app;
        app.start();
        frmDocument *doc = app.doc(0);
        DocumentStatusBar *status = doc->statusPanels();
        int lastX = -1;
        for (int i = 1; i <= DocumentStatusBar::PanelCount; ++i) {
            QWidget *panel = status->panel(i);
            QCOMPARE(panel->parentWidget(), doc->statusBar());
            QVERIFY2(panel->x() > lastX, "panels in order");
            lastX = panel->x();
        }
        QVERIFY(status->panelText(1)->text().isEmpty());
        // Headless, the lock keys are unknown: their panels stay empty.
        QVERIFY(status->panelText(2)->text().isEmpty());
        QVERIFY(status->panelText(3)->text().isEmpty());
        QCOMPARE(status->panelText(5)->text(), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        QVERIFY(!status->panelText(6)->text().isEmpty());
        QVERIFY2(status->panelText(6)->text().count(QLatin1Char(':')) <= 1, "hours and minutes");
        QVERIFY(!status->panelPicture(5)->pixmap().isNull());
        QVERIFY(!status->panelPicture(6)->pixmap().isNull());
        QVERIFY(status->panelPicture(5)->pixmap().toImage() != status->panelPicture(6)->pixmap().toImage());
    }

    void alignmentButtonThenSelectionChange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("alignment");
        QTest::newRow("centre") << "justifycentre" << int(RichTextBox::AlignCentre);
        QTest::newRow("right") << "justifyright" << int(RichTextBox::AlignRight);
        QTest::newRow("left") << "justifyleft" << int(RichTextBox::AlignLeft);
    }
    void alignmentButtonThenSelectionChange()
    {
        QFETCH(QString, key);
        QFETCH(int, alignment);
        AppFixture app;
        app.start();
        frmDocument *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        typeThreeParagraphs(ed);
        select(ed, 0, 0);
        ed->setSelAlignment(RichTextBox::AlignCentre);
        ed->setSelStart(5); // "two", left
        QAction *pressed = doc->toolbarButtons()->button(key);
        pressed->trigger();
        QCOMPARE(ed->SelAlignment(), std::optional<int>(alignment));
        ed->setSelStart(0);
        ed->setSelStart(5);
        QVERIFY(pressed->isChecked());
        for (QAction *other : doc->toolbarButtons()->alignmentGroup()->actions())
            QCOMPARE(other->isChecked(), other == pressed);
    }

    void justifyFullPressesAndWritesNothing()
    {
        AppFixture app;
        app.start();
        frmDocument *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        typeThreeParagraphs(ed);
        ed->setSelStart(0);
        ed->setSelAlignment(RichTextBox::AlignCentre);
        ed->setSelStart(5);
        ed->setSelAlignment(RichTextBox::AlignRight);
        select(ed, 0, 6); // centre and right: mixed
        QVERIFY(!button(doc, "justifyleft")->isChecked());
        QVERIFY(!button(doc, "justifycentre")->isChecked());
        QVERIFY(!button(doc, "justifyright")->isChecked());

        button(doc, "justifyfull")->trigger();
        QVERIFY(button(doc, "justifyfull")->isChecked());
        QVERIFY(!ed->SelAlignment());
        ed->setSelStart(0);
        QCOMPARE(ed->SelAlignment(), std::optional<int>(RichTextBox::AlignCentre));
        // Another alignment being shown releases it; a mixed one does not.
        QVERIFY(!button(doc, "justifyfull")->isChecked());
        button(doc, "justifyfull")->trigger();
        select(ed, 0, 6);
        QVERIFY(button(doc, "justifyfull")->isChecked());
    }

    void toolbarRunsMenuCommands()
    {
        AppFixture app;
        app.start();
        button(app.doc(0), "new")->trigger();
        QVERIFY(app.doc(1));
        QCOMPARE(app.doc(1)->Caption(), QStringLiteral("Untitled:2"));

        frmDocument *doc = app.doc(1);
        QTest::keyClicks(doc->editor(), QStringLiteral("Hello"));
        select(doc->editor(), 0, 5);
        button(doc, "cut")->trigger();
        QCOMPARE(doc->editor()->text(), QString());
        QVERIFY(button(doc, "paste")->isEnabled());
        button(doc, "paste")->trigger();
        QCOMPARE(doc->editor()->text(), QStringLiteral("Hello"));

        // "save" on an untitled document asks for a name.
        DialogScript::instance().cancel();
        button(doc, "save")->trigger();
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Save).size(), 1);
    }
};

QTEST_MAIN(TestCommandSurface)
#include "tst_commandsurface.moc"
