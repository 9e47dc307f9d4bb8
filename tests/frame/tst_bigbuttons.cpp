// Big buttons for the youngest, on a small laptop's screen (1024 x 600):
// preset by the teacher in the default-user profile or switched on in the
// options, they give big toolbar pictures with captions, larger menus and a
// larger word bank, and every button, the word bank and the clip-art gallery
// stay on the screen.
#include "../support/appfixture.h"
#include "aids/wordbank/wordbankwindow.h"
#include "document/documentactions.h"
#include "document/toolbar.h"
#include "options/optionsdialog.h"
#include "options/passworddialog.h"
#include "options/showoptions.h"
#include "platform/clipart/clipartdialog.h"
#include "services/appearance.h"
#include "services/settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

QRect onScreen(const QWidget *w) { return QRect(w->mapToGlobal(QPoint()), w->size()); }

// New, Open, Save, Print; Cut, Copy, Paste; Undo; Font Style, Bold, Italic;
// the four alignments; Bullet Points; Check Spelling, Word Bank; Read Aloud.
constexpr int ToolbarButtons = 19;
// The pictures' size with big buttons, in pixels.
constexpr int BigPictures = 48;

// The interface's usual text size, without big buttons.
qreal usualPoints() { return Appearance::interfaceFont(false).pointSizeF(); }

// Every button of the toolbar, on whichever row it is.
QList<QToolButton *> buttons(DocumentWindow *doc)
{
    QList<QToolButton *> out;
    for (int position = 1; position <= DocumentToolbar::ButtonCount; ++position)
        if (QToolButton *b = doc->toolbarButtons()->widgetFor(doc->toolbarButtons()->buttonAt(position)))
            out << b;
    return out;
}

} // namespace

class TestBigButtons : public QObject
{
    Q_OBJECT

private slots:
    void offByDefault()
    {
        AppFixture app;
        app.start();
        QVERIFY(!app.frame->services().settings().bigButtons());
        DocumentWindow *doc = app.doc(0);
        QVERIFY(doc->toolbar()->iconSize().width() < BigPictures);
        QCOMPARE(doc->toolbar()->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY(doc->toolbarButtons()->secondRow()->isHidden());
        QCOMPARE(QApplication::font(), Appearance::interfaceFont(false));
    }

    // Preset in the default-user profile, a new user starts with them, and
    // on this small screen everything is in sight.
    void presetInTheProfileAndAllOnScreen()
    {
        AppFixture app;
        regWriteString(QStringLiteral("Big Buttons"), QStringLiteral("yes"), Registry::HKEY_USERS,
                       Registry::DefaultUserPrefix + PenwhirlKey);
        app.start();
        QVERIFY(app.frame->services().settings().bigButtons());
        app.frame->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(app.frame.get()));
        const QRect available = app.frame->screen()->availableGeometry();
        QCOMPARE(available.size(), QSize(1024, 600));

        DocumentWindow *doc = app.doc(0);
        QCOMPARE(doc->toolbar()->iconSize(), QSize(BigPictures, BigPictures));
        QCOMPARE(doc->toolbar()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QVERIFY(QApplication::font().pointSizeF() > usualPoints());
        // Every button whole on the screen, its caption under it: none goes
        // behind an arrow. (The rows settle as the window takes its size.)
        const auto allInSight = [&] {
            const QList<QToolButton *> all = buttons(doc);
            if (all.size() != ToolbarButtons)
                return false;
            for (QToolButton *b : all)
                if (!b->isVisible() || !available.contains(onScreen(b)) || b->defaultAction()->iconText().isEmpty())
                    return false;
            return true;
        };
        QTRY_VERIFY(allInSight());
        QCOMPARE(doc->actions()->action(Command::SpellCheck)->iconText(), QStringLiteral("Spelling"));
        QVERIFY(available.contains(onScreen(doc->statusBar())));

        // The word bank: a larger list, and on the screen.
        app.frame->showWordBank();
        WordBankWindow *bank = app.frame->wordBank();
        QVERIFY(QTest::qWaitForWindowExposed(bank));
        QVERIFY(bank->findChild<QListWidget *>()->font().pointSize() >= 18);
        QTRY_VERIFY(available.contains(bank->frameGeometry()));

        // The clip-art gallery the document opens, with its larger text.
        ClipArtDialog gallery(QStringLiteral("/usr/share/openclipart"), doc, {.bigText = true});
        gallery.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gallery));
        QTRY_VERIFY(available.contains(gallery.frameGeometry()));
        for (const char *name : {"cmdInsert", "cmdCancel"})
            QVERIFY(available.contains(onScreen(gallery.findChild<QPushButton *>(QString::fromLatin1(name)))));
    }

    // Ticked on the options' Appearance page, they change the open story at
    // once; unticked, it is as before.
    void switchedInTheOptions()
    {
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        const auto setBig = [&](bool on) {
            showOptions(app.frame.get(), app.frame->commonDialog(), app.frame->services().settings());
            QTest::keyClicks(openPasswordGate()->findChild<QLineEdit *>(QStringLiteral("txtPassword")),
                             DefaultPassword);
            openPasswordGate()->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
            QTRY_VERIFY(openOptionsDialog());
            auto *box = openOptionsDialog()->findChild<QCheckBox *>(QStringLiteral("chkBigButtons"));
            QCOMPARE(box->isChecked(), !on);
            box->setChecked(on);
            openOptionsDialog()->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
            QTRY_VERIFY(!openOptionsDialog());
        };
        setBig(true);
        QCOMPARE(regReadString(QStringLiteral("Big Buttons"), Registry::HKEY_CURRENT_USER, PenwhirlKey, QString()),
                 QStringLiteral("yes"));
        QCOMPARE(doc->toolbar()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QVERIFY(QApplication::font().pointSizeF() > usualPoints());
        setBig(false);
        QCOMPARE(doc->toolbar()->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY(doc->toolbarButtons()->secondRow()->isHidden());
        QCOMPARE(buttons(doc).size(), ToolbarButtons);
        for (QToolButton *b : buttons(doc))
            QCOMPARE(b->parentWidget(), doc->toolbar());
        QCOMPARE(QApplication::font(), Appearance::interfaceFont(false));
    }
};

QTEST_MAIN(TestBigButtons)
#include "tst_bigbuttons.moc"
