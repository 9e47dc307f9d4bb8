// The spelling engine's own Options... and Dictionaries... buttons change
// what the options dialog guards, so the running program puts the teacher's
// password in front of them too, for every opening.
#include "../spelling/spellfixture.h"
#include "../support/appfixture.h"
#include "document/documentactions.h"
#include "options/passworddialog.h"

#include <QAction>

namespace {
enum Id { Dictionaries = 1014, Options = 1031, Cancel = 2 };
const QString Gate = QStringLiteral("frmPassword");

// Types the password into the gate and presses OK, or presses Cancel.
DialogDriver::Step answerGate(const QString &password)
{
    return [password](QDialog *gate) {
        if (password.isEmpty()) {
            gate->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
            return;
        }
        QTest::keyClicks(gate->findChild<QLineEdit *>(QStringLiteral("txtPassword")), password);
        gate->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    };
}
} // namespace

class TestSpellingGate : public QObject
{
    Q_OBJECT

private slots:
    void buttonsAskForThePasswordEachTime_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Options...") << int(Options) << "OPTIONSDLG";
        QTest::newRow("Dictionaries...") << int(Dictionaries) << "EDITLEXDLG";
    }
    void buttonsAskForThePasswordEachTime()
    {
        QFETCH(int, button);
        QFETCH(QString, dialog);
        AppFixture app;
        qputenv("XDG_DATA_HOME", QFile::encodeName(app.path(QStringLiteral("data"))));
        app.start();
        QVERIFY(engine());
        DocumentWindow *doc = app.doc(0);
        doc->editor()->setPlainText(QStringLiteral("Zibbo"));

        int opened = 0;
        DialogDriver driver;
        driver.check([button](QDialog *d) { DialogDriver::click(d, button); })
            .on(Gate, answerGate(QString())) // Cancel: nothing opens
            .check([button](QDialog *d) { DialogDriver::click(d, button); })
            .on(Gate, answerGate(QStringLiteral("guess"))) // wrong: the gate stays
            .on(Gate, answerGate(QString()))
            .check([button](QDialog *d) { DialogDriver::click(d, button); })
            .on(Gate, answerGate(QStringLiteral("Mirabel")))
            .on(dialog, [&opened](QDialog *d) {
                ++opened;
                d->reject();
            })
            // Once opened is not always: the next opening asks again.
            .check([button](QDialog *d) { DialogDriver::click(d, button); })
            .on(Gate, answerGate(QString()))
            .check([](QDialog *d) { DialogDriver::click(d, Cancel); });
        DialogScript::instance().answer(Msg::OK); // "Incorrect password"
        doc->actions()->action(Command::SpellCheck)->trigger(); // Check Spelling...

        QVERIFY2(driver.finished(), "a dialog the test waited for did not come");
        QCOMPARE(driver.extras(), QStringList());
        QCOMPARE(opened, 1);
        const QList<ShownDialog> shown = DialogScript::instance().shownOf(ShownDialog::Message);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.constFirst().text, QStringLiteral("Incorrect password"));
        QCOMPARE(shown.constFirst().title, QStringLiteral("Enter Password"));
    }
};

QTEST_MAIN(TestSpellingGate)
#include "tst_spellinggate.moc"
