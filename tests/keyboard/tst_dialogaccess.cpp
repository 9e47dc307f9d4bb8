// Every dialog the program opens, opened by its command and walked as a
// screen reader would: each control that takes the focus has a name to be
// read out, and Esc closes the dialog. Message and input boxes, the font
// dialog and the clip-art gallery are shown for real here, not scripted.
#include "../commands/commandhelpers.h"
#include "../support/appfixture.h"
#include "../support/modaldriver.h"
#include "aids/spelling/spellcheck.h"
#include "document/documentactions.h"
#include "aids/wordbank/wordbankwindow.h"
#include "options/optionsdialog.h"
#include "options/passworddialog.h"
#include "options/showoptions.h"
#include "services/settings.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace {

// What a screen reader finds walking a window: each control that takes the
// focus should have a name to read out, and a dialog with buttons a default
// one for Enter.
struct Walk
{
    QPointer<QWidget> window;
    QStringList unnamed;
    QStringList twins; // captions two buttons share
    bool hasButtons = false;
    bool hasDefault = false;
    bool done = false;

    // Walks the window, then presses Esc on it.
    void visit(QWidget *w)
    {
        window = w;
        for (QWidget *child : w->findChildren<QWidget *>()) {
            // Pop-ups (a combo box's list) are windows of their own, read as their control.
            if (child->isHidden() || !(child->focusPolicy() & Qt::TabFocus) || child->window() != w)
                continue;
            // Parts of a control (a combo box's line edit) are read with it.
            QWidget *parent = child->parentWidget();
            if (child->focusProxy() || qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent))
                continue;
            if (auto *button = qobject_cast<QPushButton *>(child)) {
                hasButtons = true;
                hasDefault = hasDefault || button->isDefault();
            }
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
            // A box or list is named by a label, not by what it holds (a
            // screen reader reads an unlabelled combo box's "12pt" as its name).
            const bool holdsText = qobject_cast<QComboBox *>(child) || qobject_cast<QAbstractSpinBox *>(child);
            if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty() || (holdsText && !labelled(child)))
                unnamed << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(child->metaObject()->className()),
                                                            child->objectName());
        }
        // No two buttons read alike ("Ignore" and "Ignore").
        QSet<QString> captions;
        for (QPushButton *button : w->findChildren<QPushButton *>()) {
            if (button->isHidden() || button->window() != w)
                continue;
            const QString caption = QString(button->text()).remove(QLatin1Char('&'));
            if (!caption.isEmpty() && captions.contains(caption))
                twins << caption;
            captions.insert(caption);
        }
        done = true;
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && w->isAncestorOf(focus) ? focus : w, Qt::Key_Escape);
    }

    static bool labelled(const QWidget *w)
    {
        // Qt 6.4 gives screen readers a combo box's text as its name, never
        // its accessible name: it needs a label that names it as its buddy.
        if (!qobject_cast<const QComboBox *>(w) && !w->accessibleName().isEmpty())
            return true;
        for (const QLabel *label : w->window()->findChildren<QLabel *>())
            if (label->buddy() == w)
                return true;
        return false;
    }
};

// A dialog on the way to another: its button is clicked (which runs the
// next), and the dialog closed by Esc once that returns. The teacher's
// password gate on the way is answered.
ModalDriver::Step goThrough(const QString &button)
{
    return [button](QDialog *dialog) {
        auto *target = dialog->findChild<QPushButton *>(button);
        QVERIFY2(target, qPrintable(button));
        auto *password = dialog->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
        if (password && password->text().isEmpty())
            QTest::keyClicks(password, DefaultPassword);
        QPointer<QDialog> still = dialog;
        target->click(); // may run a dialog of its own until it is closed
        if (still && still->isVisible())
            QTest::keyClick(still, Qt::Key_Escape);
    };
}

} // namespace

class TestDialogAccess : public QObject
{
    Q_OBJECT

private slots:
    void dialogs_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("via"); // dialogs passed through, "DIALOG:button"
        QTest::newRow("Find & Replace") << "find" << "frmFind" << QStringList();
        QTest::newRow("Date & Time") << "datetime" << "frmDateTime" << QStringList();
        QTest::newRow("About") << "about" << "frmAbout" << QStringList();
        QTest::newRow("Word Count") << "wordcount" << "frmWordCount" << QStringList();
        QTest::newRow("Word Bank") << "wordbank" << "frmWordBank" << QStringList();
        QTest::newRow("Word Bank: Add Word") << "addword" << "QInputDialog" << QStringList();
        QTest::newRow("Font Style") << "textstyle" << "FontDialog" << QStringList();
        QTest::newRow("Clip art") << "clipart" << "frmClipArt" << QStringList();
        QTest::newRow("Save changes?") << "close" << "QMessageBox" << QStringList();
        QTest::newRow("Options password") << "options" << "frmPassword" << QStringList();
        QTest::newRow("Options") << "options+password" << "frmOptions" << QStringList();
        QTest::newRow("Options: folder") << "options+folder" << "frmExplore" << QStringList();
        QTest::newRow("Check Spelling") << "spellcheck" << "CHECKSPELLINGDLG" << QStringList();
        QTest::newRow("Spelling: password") << "spellcheck" << "frmPassword" << QStringList{"CHECKSPELLINGDLG:id1031"};
        QTest::newRow("Spelling options")
            << "spellcheck" << "OPTIONSDLG" << QStringList{"CHECKSPELLINGDLG:id1031", "frmPassword:cmdOK"};
        QTest::newRow("Dictionaries")
            << "spellcheck" << "EDITLEXDLG" << QStringList{"CHECKSPELLINGDLG:id1014", "frmPassword:cmdOK"};
        QTest::newRow("New dictionary")
            << "spellcheck" << "NEWLEXDLG"
            << QStringList{"CHECKSPELLINGDLG:id1014", "frmPassword:cmdOK", "EDITLEXDLG:id1016"};
    }
    void dialogs()
    {
        QFETCH(QString, opener);
        QFETCH(QString, window);
        QFETCH(QStringList, via);
        AppFixture app;
        app.start();
        app.frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.frame.get()));
        DocumentWindow *doc = app.doc(0);
        QVERIFY(doc);
        doc->editor()->setFocus();
        QTest::keyClicks(doc->editor(), QStringLiteral("The cat sat on the mat."));
        QTest::keyClicks(doc->editor(), QStringLiteral(" It was hapy."));
        // Shown for real: the program's own dialogs behind the dialog layer.
        DialogScript::instance().disable();
        ModalDriver driver;
        for (const QString &step : via)
            driver.on(step.section(QLatin1Char(':'), 0, 0), goThrough(step.section(QLatin1Char(':'), 1)));
        Walk inspector;
        driver.onWindow(window, [&inspector](QWidget *w) { inspector.visit(w); });

        if (opener == QLatin1String("addword")) {
            doc->actions()->action(Command::WordBank)->trigger();
            QVERIFY(app.frame->wordBank());
        }
        if (opener.startsWith(QLatin1String("options+"))) {
            app.frame->showOptions();
            QTRY_VERIFY(openPasswordGate());
            QTest::keyClicks(openPasswordGate()->findChild<QLineEdit *>(QStringLiteral("txtPassword")),
                             DefaultPassword);
            QTest::keyClick(openPasswordGate()->findChild<QLineEdit *>(QStringLiteral("txtPassword")),
                            Qt::Key_Return);
            QTRY_VERIFY(openOptionsDialog());
        }

        if (opener == QLatin1String("addword")) {
            QAction *add = app.frame->wordBank()->findChild<QAction *>(QStringLiteral("mnuSubEdit(0)"));
            QVERIFY(add);
            add->trigger();
        } else if (opener == QLatin1String("close")) {
            doc->actions()->action(Command::Close)->trigger();
        } else if (opener == QLatin1String("options")) {
            app.frame->showOptions();
        } else if (opener == QLatin1String("options+folder")) {
            auto *list = openOptionsDialog()->findChild<QListWidget *>(QStringLiteral("lstFileLocations"));
            QVERIFY(list);
            list->setCurrentRow(0);
            openOptionsDialog()->findChild<QPushButton *>(QStringLiteral("cmdModify"))->click();
        } else if (opener != QLatin1String("options+password")) {
            QAction *action = commandNamed(doc, opener);
            QVERIFY(action && action->isEnabled() && action->isVisible());
            action->trigger();
        }
        QTRY_VERIFY2(inspector.done, "the window did not come up");
        QTRY_VERIFY(driver.finished());
        QCOMPARE(driver.extras(), QStringList());
        QVERIFY2(inspector.unnamed.isEmpty(), qPrintable(QStringLiteral("without a name: ") +
                                                         inspector.unnamed.join(QStringLiteral(", "))));
        QVERIFY2(inspector.twins.isEmpty(), qPrintable(QStringLiteral("buttons alike: ") +
                                                        inspector.twins.join(QStringLiteral(", "))));
        // Enter in a dialog with buttons presses one of them.
        QVERIFY2(!inspector.hasButtons || inspector.hasDefault, "no default button");
        QTRY_VERIFY2(!inspector.window || !inspector.window->isVisible(), "Esc did not close it");
    }
};

QTEST_MAIN(TestDialogAccess)
#include "tst_dialogaccess.moc"
