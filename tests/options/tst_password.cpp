// The password gate in front of the options, and changing the password.
#include "optionsfixture.h"
#include "options/passwordbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>

namespace {
const QString IncorrectPassword = QStringLiteral("Incorrect password");

QString storedPassword()
{
    return RegReadString(QStringLiteral("Password"), Registry::HKEY_LOCAL_MACHINE, PenwhirlKey,
                         QStringLiteral("<none>"));
}

void storePassword(const QString &plain)
{
    RegWriteString(QStringLiteral("Password"), EncodePassword(plain), Registry::HKEY_LOCAL_MACHINE, PenwhirlKey);
    ReadSettings();
}
} // namespace

class TestPassword : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OptionsFixture> f;

    // Opens the gate, types password and presses OK: true when the options
    // opened. The records show only what this try showed.
    bool gateAccepts(const QString &password)
    {
        delete OpenOptionsDialog();
        delete OpenPasswordGate();
        DialogScript::instance().reset();
        DialogScript::instance().answer(Msg::OK); // for "Incorrect password"
        return f->openOptions(password) != nullptr;
    }

    // The Password page with Change Password pressed and both boxes typed.
    frmOptions *changePassword(const QString &first, const QString &second,
                               const QString &current = DefaultPassword)
    {
        frmOptions *options = f->openOptions(current);
        if (!options)
            return nullptr;
        control<QTabWidget>(options, QStringLiteral("tabOptions"))->setCurrentIndex(frmOptions::PasswordPage);
        control<QPushButton>(options, QStringLiteral("cmdChangePassword"))->click();
        QTest::keyClicks(control<QLineEdit>(options, QStringLiteral("txtPassword(0)")), first);
        QTest::keyClicks(control<QLineEdit>(options, QStringLiteral("txtPassword(1)")), second);
        return options;
    }

private slots:
    void init()
    {
        f = std::make_unique<OptionsFixture>();
        QVERIFY(f->dir.isValid());
    }
    void cleanup()
    {
        f.reset();
    }

    void gate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("incorrect");
        QTest::newRow("default password") << "mirabel" << true << false;
        QTest::newRow("default password in capitals") << "MIRABEL" << true << false;
        QTest::newRow("mixed case") << "MiRaBeL" << true << false;
        QTest::newRow("wrong word") << "mirabelle" << false << true;
        QTest::newRow("empty box") << "" << false << false;
    }
    void gate()
    {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        QFETCH(bool, incorrect);
        if (incorrect)
            DialogScript::instance().answer(Msg::OK);
        ShowOptions(&f->frame, f->commonDialog, [] {});
        frmPassword *gate = OpenPasswordGate();
        QVERIFY(gate);
        QVERIFY(gate->isModal());
        QCOMPARE(gate->windowTitle(), QStringLiteral("Enter Password"));
        QCOMPARE(control<QLabel>(gate, QStringLiteral("lblPassword(1)"))->text(),
                 QStringLiteral("Please enter your password."));
        auto *box = control<QLineEdit>(gate, QStringLiteral("txtPassword"));
        QCOMPARE(box->echoMode(), QLineEdit::Password);
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return); // Enter presses OK

        QCOMPARE(OpenOptionsDialog() != nullptr, opens);
        const QList<ShownDialog> shown = OptionsFixture::messages();
        QCOMPARE(shown.size(), incorrect ? 1 : 0);
        if (incorrect) {
            QCOMPARE(shown[0].text, IncorrectPassword);
            QCOMPARE(shown[0].style, int(Msg::Exclamation));
            QCOMPARE(shown[0].title, QStringLiteral("Enter Password"));
        }
        if (!opens) {
            // The gate stays, its box empty, ready for another try.
            QVERIFY(OpenPasswordGate() && OpenPasswordGate()->isVisible());
            QCOMPARE(box->text(), QString());
            control<QPushButton>(gate, QStringLiteral("cmdCancel"))->click();
            QTRY_VERIFY(!OpenPasswordGate());
            QVERIFY(!OpenOptionsDialog());
        } else {
            QTRY_VERIFY(!OpenPasswordGate());
            QVERIFY(!OpenOptionsDialog()->isModal());
        }
        QVERIFY(!DialogScript::instance().hadUnscripted());
    }

    void keyFilter()
    {
        QCOMPARE(txtPassword_KeyPress('1'), 0);
        QCOMPARE(txtPassword_KeyPress(' '), 0);
        QCOMPARE(txtPassword_KeyPress('!'), 0);
        QCOMPARE(txtPassword_KeyPress('{'), 0);
        QCOMPARE(txtPassword_KeyPress('@'), 0);
        for (int key : std::initializer_list<int>{8, 13, 27, 'A', 'Z', '[', '\\', ']', '^', '_', '`', 'a', 'z'})
            QCOMPARE(txtPassword_KeyPress(key), key);
    }

    // Every way text reaches a password box keeps only the password
    // characters, at most twelve of them.
    void boxContents_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typed 1") << "type" << "1" << "";
        QTest::newRow("typed space") << "type" << " " << "";
        QTest::newRow("typed !") << "type" << "!" << "";
        QTest::newRow("typed [") << "type" << "[" << "[";
        QTest::newRow("typed _") << "type" << "_" << "_";
        QTest::newRow("typed mix") << "type" << "a1 b!C" << "abC";
        QTest::newRow("typed thirteen") << "type" << "abcdefghijklm" << "abcdefghijkl";
        QTest::newRow("Ctrl+V") << "ctrl+v" << "abc123" << "abc";
        QTest::newRow("Shift+Insert") << "shift+insert" << "abc123" << "abc";
        QTest::newRow("pasted too long") << "ctrl+v" << "a1b2c3defghijklmnop" << "abcdefghijkl";
        QTest::newRow("pasted non-Latin") << "ctrl+v" << QString::fromUtf8("pässwörd\n") << "psswrd";
        QTest::newRow("dropped") << "drop" << "x 9 y" << "xy";
        QTest::newRow("set in code") << "set" << "12 abc" << "abc";
    }
    void boxContents()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        ShowOptions(&f->frame, f->commonDialog, [] {});
        auto *box = control<QLineEdit>(OpenPasswordGate(), QStringLiteral("txtPassword"));
        QVERIFY(box);
        box->activateWindow();
        box->setFocus();
        if (how == QLatin1String("type")) {
            QTest::keyClicks(box, text);
        } else if (how == QLatin1String("ctrl+v") || how == QLatin1String("shift+insert")) {
            QGuiApplication::clipboard()->setText(text);
            if (how == QLatin1String("ctrl+v"))
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            else
                QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (how == QLatin1String("drop")) {
            QMimeData data;
            data.setText(text);
            const QPoint at = box->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &move);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &drop);
        } else {
            box->setText(text);
        }
        QCOMPARE(box->text(), expected);
    }

    void newPasswordStoredLowerCasedAndEncoded()
    {
        frmOptions *options = changePassword(QStringLiteral("NewPass"), QStringLiteral("NewPass"));
        QVERIFY(options);
        control<QPushButton>(options, QStringLiteral("cmdOK"))->click();
        QVERIFY(OptionsFixture::messages().isEmpty()); // no message for a changed password
        QTRY_VERIFY(!OpenOptionsDialog());
        QCOMPARE(storedPassword(), EncodePassword(QStringLiteral("newpass")));
        QCOMPARE(f->readSettingsRuns, 1);

        QVERIFY(gateAccepts(QStringLiteral("NEWPASS")));
        QVERIFY(gateAccepts(QStringLiteral("newPass")));
        QVERIFY(!gateAccepts(QStringLiteral("mirabel")));
        QCOMPARE(OptionsFixture::messages().constLast().text, IncorrectPassword);
    }

    void refusedNewPassword_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        const QString tooShort = QStringLiteral("The password must be at least six characters long.");
        const QString mismatch = QStringLiteral("The passwords do not match.\r\nPlease enter the password again.");
        QTest::newRow("differ in case of one letter") << "abcdefg" << "abcdeFg" << mismatch;
        QTest::newRow("second empty") << "abcdefg" << "" << mismatch;
        QTest::newRow("five characters") << "abcde" << "abcde" << tooShort;
        QTest::newRow("one character, second longer") << "a" << "abcdefgh" << tooShort;
    }
    void refusedNewPassword()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        storePassword(QStringLiteral("oldpass"));
        frmOptions *options = changePassword(first, second, QStringLiteral("oldpass"));
        QVERIFY(options);
        control<QTabWidget>(options, QStringLiteral("tabOptions"))->setCurrentIndex(frmOptions::AppearancePage);
        control<QComboBox>(options, QStringLiteral("cmbFont(0)"))->setEditText(QStringLiteral("Changed"));
        DialogScript::instance().answer(Msg::OK);
        control<QPushButton>(options, QStringLiteral("cmdOK"))->click();

        const QList<ShownDialog> shown = OptionsFixture::messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, message);
        QCOMPARE(shown[0].style, int(Msg::Exclamation));
        QCOMPARE(shown[0].title, QStringLiteral("Options"));
        // Still open on the Password page, both boxes emptied, nothing saved.
        QCOMPARE(OpenOptionsDialog(), options);
        QVERIFY(options->isVisible());
        QCOMPARE(control<QTabWidget>(options, QStringLiteral("tabOptions"))->currentIndex(),
                 int(frmOptions::PasswordPage));
        QCOMPARE(control<QLineEdit>(options, QStringLiteral("txtPassword(0)"))->text(), QString());
        QCOMPARE(control<QLineEdit>(options, QStringLiteral("txtPassword(1)"))->text(), QString());
        QCOMPARE(storedPassword(), EncodePassword(QStringLiteral("oldpass")));
        QVERIFY(RegEnumValues(Registry::HKEY_CURRENT_USER, PenwhirlKey).isEmpty());
        QCOMPARE(f->readSettingsRuns, 0);
    }

    void emptyBoxesSetTheDefault_data()
    {
        QTest::addColumn<QString>("second");
        QTest::newRow("both empty") << "";
        QTest::newRow("second box not looked at") << "something";
    }
    void emptyBoxesSetTheDefault()
    {
        QFETCH(QString, second);
        storePassword(QStringLiteral("oldpass"));
        frmOptions *options = changePassword(QString(), second, QStringLiteral("oldpass"));
        QVERIFY(options);
        DialogScript::instance().answer(Msg::OK);
        control<QPushButton>(options, QStringLiteral("cmdOK"))->click();
        const QList<ShownDialog> shown = OptionsFixture::messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("The default password has been set."));
        QCOMPARE(shown[0].style, int(Msg::Information));
        QCOMPARE(shown[0].title, QStringLiteral("Options"));
        QTRY_VERIFY(!OpenOptionsDialog());
        QCOMPARE(RegEnumValues(Registry::HKEY_LOCAL_MACHINE, PenwhirlKey),
                 (QList<RegValue>{{QStringLiteral("Password"), QString()}}));
        QVERIFY(gateAccepts(QStringLiteral("Mirabel")));
        QVERIFY(!gateAccepts(QStringLiteral("oldpass")));
    }

    void passwordUntouchedWithoutChangePassword()
    {
        storePassword(QStringLiteral("oldpass"));
        frmOptions *options = f->openOptions(QStringLiteral("OLDPASS"));
        QVERIFY(options);
        QVERIFY(!control<QLineEdit>(options, QStringLiteral("txtPassword(0)"))->isEnabled());
        QCOMPARE(control<QLabel>(options, QStringLiteral("lblPassword(2)"))->text(),
                 QStringLiteral("To change your password click on the Change Password button."));
        control<QPushButton>(options, QStringLiteral("cmdOK"))->click();
        QTRY_VERIFY(!OpenOptionsDialog());
        QVERIFY(OptionsFixture::messages().isEmpty());
        QCOMPARE(storedPassword(), EncodePassword(QStringLiteral("oldpass")));
    }

    void changePasswordPage()
    {
        frmOptions *options = f->openOptions();
        QVERIFY(options);
        auto *tabs = control<QTabWidget>(options, QStringLiteral("tabOptions"));
        auto *first = control<QLineEdit>(options, QStringLiteral("txtPassword(0)"));
        control<QPushButton>(options, QStringLiteral("cmdChangePassword"))->click();
        for (const QString &name : QStringList{"lblPassword(0)", "lblPassword(1)", "txtPassword(0)", "txtPassword(1)"})
            QVERIFY2(control(options, name)->isEnabled(), qPrintable(name));
        QCOMPARE(control<QLabel>(options, QStringLiteral("lblPassword(2)"))->text(),
                 QStringLiteral("Enter your new password in the two fields below.\n"
                                "If you leave the fields blank then the default password will be used."));
        // Coming back to the page selects what the first box holds.
        QTest::keyClicks(first, QStringLiteral("abc1d"));
        QCOMPARE(first->text(), QStringLiteral("abcd"));
        tabs->setCurrentIndex(frmOptions::AppearancePage);
        tabs->setCurrentIndex(frmOptions::PasswordPage);
        QCOMPARE(first->selectedText().size(), 4);
    }

    // The per-machine settings cannot be written: the password is not
    // reported as set, the old one stays in force, the page stays open.
    void unwritableMachineHive_data()
    {
        QTest::addColumn<QString>("newPassword");
        QTest::newRow("new password") << "teacher";
        QTest::newRow("back to the default") << "";
    }
    void unwritableMachineHive()
    {
        QFETCH(QString, newPassword);
        storePassword(QStringLiteral("oldpass"));
        if (!f->makeUnwritable(f->registryDir()))
            QSKIP("no way to make a folder unwritable for this user here");
        frmOptions *options = changePassword(newPassword, newPassword, QStringLiteral("oldpass"));
        QVERIFY(options);
        DialogScript::instance().answer(Msg::OK);
        control<QPushButton>(options, QStringLiteral("cmdOK"))->click();

        const QList<ShownDialog> shown = OptionsFixture::messages();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.startsWith(QStringLiteral("The new password could not be saved")),
                 qPrintable(shown[0].text));
        QVERIFY(shown[0].text.contains(QStringLiteral("Letting teachers change the options password")));
        QCOMPARE(shown[0].style, int(Msg::Exclamation));
        QVERIFY(options->isVisible());
        QCOMPARE(control<QTabWidget>(options, QStringLiteral("tabOptions"))->currentIndex(),
                 int(frmOptions::PasswordPage));
        QCOMPARE(f->readSettingsRuns, 0);
        QCOMPARE(storedPassword(), EncodePassword(QStringLiteral("oldpass")));
        QVERIFY(gateAccepts(QStringLiteral("oldpass")));
    }
};

QTEST_MAIN(TestPassword)
#include "tst_password.moc"
