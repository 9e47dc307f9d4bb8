// The password gate in front of the options, and changing the password.
#include "optionsfixture.h"
#include "options/passwordbox.h"
#include "services/teacherpassword.h"

#include <QClipboard>
#include <cstdio>
#include <unistd.h>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>

namespace {
// The exact text of the message box the gate shows for a wrong password; tests compare whole
// message texts against it, so any change to that wording must be made here too.
const QString IncorrectPassword = QStringLiteral("Incorrect password");

QString storedPassword()
{
    return regReadString(QStringLiteral("Password"), Registry::HKEY_LOCAL_MACHINE, PenwhirlKey,
                         QStringLiteral("<none>"));
}

// Stored forms made apart from Penwhirl (Python's hashlib.pbkdf2_hmac with
// SHA-256, the salt bytes 1 to 16), as a hive written elsewhere holds them.
const QString SaltOneToSixteen = QStringLiteral("AQIDBAUGBwgJCgsMDQ4PEA");
// The stored form is four fields joined by '$': the scheme name, the round count, the base64 salt
// and the base64 key without padding; newPasswordStoredHashed splits a stored value on the same
// separator.
const QString OldPassHashed = QStringLiteral("pbkdf2-sha256$60000$AQIDBAUGBwgJCgsMDQ4PEA$"
                                             "J7ivHmou9gvlMJBtdTZAOqV0lahWsnpDX9PEGSZOTDw");

// Writes the fixed hash in place of hashing plain, so the stored value is the same in every run;
// the assertion keeps callers to the one password that hash was made for.
void storePassword(const QString &plain)
{
    Q_ASSERT(plain == QLatin1String("oldpass"));
    regWriteString(QStringLiteral("Password"), OldPassHashed, Registry::HKEY_LOCAL_MACHINE, PenwhirlKey);
}

// PBKDF2 with HMAC-SHA-256 as Python's hashlib works it out, base64 without
// padding; empty when python3 cannot be run.
QString pbkdf2ElseWhere(const QString &password, const QByteArray &salt, int rounds)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import base64, hashlib, sys\n"
                                 "key = hashlib.pbkdf2_hmac('sha256', sys.argv[1].encode(), bytes.fromhex(sys.argv[2]), "
                                 "int(sys.argv[3]), 32)\n"
                                 "print(base64.b64encode(key).decode().rstrip('='))"),
                  password, QString::fromLatin1(salt.toHex()), QString::number(rounds)});
    // Waits at most sixty seconds; a timeout, a missing interpreter or a Python error all give an
    // empty string, which the caller reports as python3 not answering rather than as a wrong hash.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QString();
    // trimmed() removes the newline print() adds, so the result can be compared directly with the
    // last field of a stored hash.
    return QString::fromLatin1(python.readAllStandardOutput()).trimmed();
}

QString machineHive()
{
    // The machine hive is the file machine.ini inside the folder named by the registry directory
    // variable; the unreadable-hive tests build or break this file directly, and unreadableText
    // names it.
    return QDir(qEnvironmentVariable(Registry::DirectoryVariable)).filePath(QStringLiteral("machine.ini"));
}

QString unreadableText(const QString &hive)
{
    // The hive path fills %1, so the expected message names the same file the test damaged or
    // locked.
    return QStringLiteral("The teacher's password cannot be read, so the options stay locked.\n"
                          "Please ask the technician to check that everyone may read %1 and that it is not "
                          "damaged (see \"The teacher's password\" in Penwhirl's README).")
        .arg(hive);
}

// The whole message shown when OK is pressed and filtering left the new password boxes with fewer
// than six letters, which covers both of the refusedCharactersNeverResetThePassword rows where the
// boxes end up empty or short.
const QString LettersOnly = QStringLiteral("A password can have only the letters A to Z, and it needs at least six "
                                           "of them.\nDigits, spaces and other signs were left out. Please type "
                                           "the password again.");

// Helper modes, run as a second process: another child's session.
int helperMain(const QStringList &args)
{
    // args[0] is the program path, so the mode is args[1]; --store-password stores args[2] and
    // sets the exit code from the result, which passwordChangedByAnotherProcess checks is 0.
    if (args.value(1) == QLatin1String("--store-password"))
        return TeacherPassword::store(args.value(2)) ? 0 : 1;
    // Prints what this user finds stored: default, set or unreadable.
    if (args.value(1) == QLatin1String("--password-state")) {
        // The order of these names must follow the order of TeacherPassword's stored-state values,
        // because the state is used directly as the index.
        static const char *const names[] = {"default", "set", "unreadable"};
        // One word on standard output is what unreadableForAChild reads back from the process run
        // as another account and compares with its expected state.
        std::printf("%s\n", names[TeacherPassword::read().state]);
        return 0;
    }
    // main only calls this for the two modes above, so this return is reached only if that check
    // and these comparisons drift apart.
    return -1;
}
} // namespace

class TestPassword : public QObject
{
    Q_OBJECT

private:
    // A fresh fixture for each test function, made in init and dropped in cleanup, so hives,
    // temporary folders and recorded messages never carry over from one test to the next.
    std::unique_ptr<OptionsFixture> f;

    // Opens the gate, types password and presses OK: true when the options
    // opened. The records show only what this try showed.
    bool gateAccepts(const QString &password)
    {
        // Any options dialog or gate left open by an earlier try is deleted first, so openOptions
        // always starts from a closed window and its result reflects only this password.
        delete openOptionsDialog();
        delete openPasswordGate();
        DialogScript::instance().reset();
        // One scripted OK is queued so a wrong password's message box is answered; when the
        // password is right the answer goes unused.
        DialogScript::instance().answer(Msg::OK); // for "Incorrect password"
        // openOptions returns null when the gate refused the password, which makes the boolean
        // result.
        return f->openOptions(password) != nullptr;
    }

    // The Password page with Change Password pressed and both boxes typed.
    OptionsDialog *changePassword(const QString &first, const QString &second,
                               const QString &current = DefaultPassword)
    {
        // The gate must accept current before the Password page can be reached; a refusal returns
        // null, and callers check that with QVERIFY.
        OptionsDialog *options = f->openOptions(current);
        if (!options)
            return nullptr;
        control<QTabWidget>(options, QStringLiteral("tabOptions"))->setCurrentIndex(OptionsDialog::PasswordPage);
        // Change Password has to be pressed before typing, because until then the password boxes
        // are disabled (see passwordUntouchedWithoutChangePassword) and the key clicks would be
        // lost.
        control<QPushButton>(options, QStringLiteral("cmdChangePassword"))->click();
        // Keys are typed rather than set, so each character passes through the same filtering as a
        // real keyboard.
        QTest::keyClicks(control<QLineEdit>(options, QStringLiteral("txtPassword(0)")), first);
        QTest::keyClicks(control<QLineEdit>(options, QStringLiteral("txtPassword(1)")), second);
        return options;
    }

private slots:
    void init()
    {
        f = std::make_unique<OptionsFixture>();
        // An invalid temporary folder would make every hive path in the test meaningless, so the
        // test stops here.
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
        // "mirabel", "MIRABEL" and "MiRaBeL" all open the gate, so the comparison ignores case;
        // "mirabelle" shows the one Incorrect password message.
        QTest::newRow("default password") << "mirabel" << true << false;
        QTest::newRow("default password in capitals") << "MIRABEL" << true << false;
        QTest::newRow("mixed case") << "MiRaBeL" << true << false;
        QTest::newRow("wrong word") << "mirabelle" << false << true;
        // An empty box neither opens the options nor shows the Incorrect password message; the
        // gate simply stays.
        QTest::newRow("empty box") << "" << false << false;
    }
    void gate()
    {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        QFETCH(bool, incorrect);
        // The OK answer for the message box is queued only for the row that expects one, so an
        // unexpected box in any other row is caught by hadUnscripted at the end.
        if (incorrect)
            DialogScript::instance().answer(Msg::OK);
        showOptions(&f->frame, f->commonDialog, f->settings);
        PasswordDialog *gate = openPasswordGate();
        QVERIFY(gate);
        QVERIFY(gate->isModal());
        QCOMPARE(gate->windowTitle(), QStringLiteral("Enter Password"));
        QCOMPARE(control<QLabel>(gate, QStringLiteral("lblPassword(1)"))->text(),
                 QStringLiteral("Please enter your password."));
        auto *box = control<QLineEdit>(gate, QStringLiteral("txtPassword"));
        QCOMPARE(box->echoMode(), QLineEdit::Password);
        QTest::keyClicks(box, typed);
        // Return in the box triggers the OK button, so this key press is the whole attempt.
        QTest::keyClick(box, Qt::Key_Return); // Enter presses OK

        QCOMPARE(openOptionsDialog() != nullptr, opens);
        const QList<ShownDialog> shown = OptionsFixture::messages();
        // Exactly one message for a wrong word and none for the other rows; the empty box in
        // particular must show nothing.
        QCOMPARE(shown.size(), incorrect ? 1 : 0);
        if (incorrect) {
            QCOMPARE(shown[0].text, IncorrectPassword);
            QCOMPARE(shown[0].style, int(Msg::Exclamation));
            QCOMPARE(shown[0].title, QStringLiteral("Enter Password"));
        }
        if (!opens) {
            // The gate stays, its box empty, ready for another try.
            QVERIFY(openPasswordGate() && openPasswordGate()->isVisible());
            // After a refusal the box is cleared, so the next try does not start after the wrong
            // characters.
            QCOMPARE(box->text(), QString());
            // Cancel closes the gate without opening the options; QTRY waits because the gate may
            // close through the event loop.
            control<QPushButton>(gate, QStringLiteral("cmdCancel"))->click();
            QTRY_VERIFY(!openPasswordGate());
            QVERIFY(!openOptionsDialog());
        } else {
            QTRY_VERIFY(!openPasswordGate());
            // The options dialog opened after the gate is not modal.
            QVERIFY(!openOptionsDialog()->isModal());
        }
        // Fails if any message box appeared that no test step had scripted an answer for.
        QVERIFY(!DialogScript::instance().hadUnscripted());
    }

    void keyFilter()
    {
        // A return of 0 drops the key and a return of the key itself keeps it.
        QCOMPARE(filterPasswordKey('1'), 0);
        QCOMPARE(filterPasswordKey(' '), 0);
        QCOMPARE(filterPasswordKey('!'), 0);
        QCOMPARE(filterPasswordKey('{'), 0);
        QCOMPARE(filterPasswordKey('@'), 0);
        // 8, 13 and 27 are the ASCII backspace, carriage return and escape codes, which pass so
        // editing and the dialog keys still work; '[' to '`' are codes 91 to 96, between 'Z' (90)
        // and 'a' (97), and are kept, while '@' (64) and '{' (123), just outside A to z, are
        // dropped.
        for (int key : std::initializer_list<int>{8, 13, 27, 'A', 'Z', '[', '\\', ']', '^', '_', '`', 'a', 'z'})
            QCOMPARE(filterPasswordKey(key), key);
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
        // "a1 b!C" keeps the letters in order and their case: a, b, C give "abC".
        QTest::newRow("typed mix") << "type" << "a1 b!C" << "abC";
        // Thirteen letters are cut to the first twelve, which is the box's limit.
        QTest::newRow("typed thirteen") << "type" << "abcdefghijklm" << "abcdefghijkl";
        QTest::newRow("Ctrl+V") << "ctrl+v" << "abc123" << "abc";
        QTest::newRow("Shift+Insert") << "shift+insert" << "abc123" << "abc";
        QTest::newRow("pasted too long") << "ctrl+v" << "a1b2c3defghijklmnop" << "abcdefghijkl";
        // The accented letters and the trailing newline are dropped, leaving "psswrd" from
        // "pässwörd\n".
        QTest::newRow("pasted non-Latin") << "ctrl+v" << QString::fromUtf8("pässwörd\n") << "psswrd";
        QTest::newRow("dropped") << "drop" << "x 9 y" << "xy";
        // Even text set from code is filtered, so "12 abc" becomes "abc".
        QTest::newRow("set in code") << "set" << "12 abc" << "abc";
    }
    void boxContents()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        showOptions(&f->frame, f->commonDialog, f->settings);
        auto *box = control<QLineEdit>(openPasswordGate(), QStringLiteral("txtPassword"));
        QVERIFY(box);
        // The gate window is activated and the box focused so that the clipboard shortcuts reach
        // the box.
        box->activateWindow();
        box->setFocus();
        if (how == QLatin1String("type")) {
            QTest::keyClicks(box, text);
        } else if (how == QLatin1String("ctrl+v") || how == QLatin1String("shift+insert")) {
            // The clipboard is filled first; the key combinations then paste from it.
            QGuiApplication::clipboard()->setText(text);
            if (how == QLatin1String("ctrl+v"))
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            else
                QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (how == QLatin1String("drop")) {
            QMimeData data;
            data.setText(text);
            const QPoint at = box->rect().center();
            // A drop is sent as the enter, move and drop events a real drag produces, all at the
            // box's centre.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &move);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &drop);
        } else {
            box->setText(text);
        }
        // Whatever the route, the box ends holding only the expected characters.
        QCOMPARE(box->text(), expected);
    }

    // A new password is kept as a salted hash: nothing in the hive gives it
    // back, and the same password stored twice looks different each time.
    void newPasswordStoredHashed()
    {
        OptionsDialog *options = changePassword(QStringLiteral("NewPass"), QStringLiteral("NewPass"));
        QVERIFY(options);
        control<QPushButton>(options, QStringLiteral("cmdOK"))->click();
        // A successful change shows no message at all.
        QVERIFY(OptionsFixture::messages().isEmpty()); // no message for a changed password
        QTRY_VERIFY(!openOptionsDialog());
        const QString stored = storedPassword();
        // The form README gives: HMAC-SHA-256, 60,000 rounds, a 16-byte salt,
        // the lower-cased password; any PBKDF2 gives the same hash from them.
        const QStringList parts = stored.split(QLatin1Char('$'));
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts[0], QStringLiteral("pbkdf2-sha256"));
        QCOMPARE(parts[1], QStringLiteral("60000"));
        // The salt field is base64 and must decode to 16 bytes; a shorter or longer salt fails
        // here before the hash is checked.
        const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
        QCOMPARE(salt.size(), 16);
        // The expected key is worked out by Python from the lower-cased password, the stored salt
        // and the stored round count, so the check does not depend on this program's own hashing
        // code.
        const QString expected = pbkdf2ElseWhere(QStringLiteral("newpass"), salt, 60000);
        QVERIFY2(!expected.isEmpty(), "python3 (scripts/install-deps.sh --test installs it) did not answer");
        QCOMPARE(parts[3], expected);
        // Neither the typed password in any case nor its older encoded form may appear anywhere in
        // the stored value.
        QVERIFY(!stored.contains(QStringLiteral("newpass"), Qt::CaseInsensitive));
        QVERIFY(!stored.contains(encodePassword(QStringLiteral("newpass"))));
        // Hashing the same password again gives a different value, because each hash uses a fresh
        // salt.
        QVERIFY(TeacherPassword::hash(QStringLiteral("newpass")) != stored);
        // Saving with a new password counts as one settings change.
        QCOMPARE(f->settingsChanges, 1);

        // The stored password opens the gate in any letter case, the default password no longer
        // opens it, and the gate leaves the stored hash unchanged.
        QVERIFY(gateAccepts(QStringLiteral("NEWPASS")));
        QVERIFY(gateAccepts(QStringLiteral("newPass")));
        QVERIFY(!gateAccepts(QStringLiteral("mirabel")));
        QCOMPARE(OptionsFixture::messages().constLast().text, IncorrectPassword);
        QCOMPARE(storedPassword(), stored);
    }

    // Hashes stored elsewhere open the gate for their password in any case,
    // with their own salt and round count, and for nothing else.
    void gateReadsHashesMadeElsewhere_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        const QString salted = QStringLiteral("pbkdf2-sha256$60000$%1$9MpBjnIAK7hAQik/gIf/MGnW9tMYe1DEdSNt/1Xu8kI")
                                   .arg(SaltOneToSixteen);
        // The same stored value opens for "classroom" in either case and is refused for a
        // one-letter change or the default password.
        QTest::newRow("its password") << salted << "classroom" << true;
        QTest::newRow("in capitals") << salted << "CLASSROOM" << true;
        QTest::newRow("one letter wrong") << salted << "classroon" << false;
        QTest::newRow("the default password") << salted << "mirabel" << false;
        // Made with 59,999 rounds and stored as such: the count is the hive's.
        QTest::newRow("its own round count") << QStringLiteral("pbkdf2-sha256$59999$%1$2+Xkl8KQu1o7r5wKL0XZplwklKxlwgNVg0hyfFcUy+E")
                                                    .arg(SaltOneToSixteen)
                                             << "classroom" << true;
        // This row stores the hash made with 59,999 rounds under the count 60000, so the gate must
        // refuse it: the stored count, not a fixed one, decides how the hash is checked.
        QTest::newRow("a round count it was not made with")
            << QStringLiteral("pbkdf2-sha256$60000$%1$2+Xkl8KQu1o7r5wKL0XZplwklKxlwgNVg0hyfFcUy+E").arg(SaltOneToSixteen)
            << "classroom" << false;
        // The hash of "classroom" without any salt, stored beside a salt.
        QTest::newRow("a salt it was not made with")
            << QStringLiteral("pbkdf2-sha256$60000$%1$hS8J1IGRRPXtUyw7hhKxozPoBhOViY5yVPCf/WYgosU").arg(SaltOneToSixteen)
            << "classroom" << false;
    }
    void gateReadsHashesMadeElsewhere()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        // The value is written into the hive directly, as an installer or technician would,
        // without going through the options dialog.
        regWriteString(QStringLiteral("Password"), stored, Registry::HKEY_LOCAL_MACHINE, PenwhirlKey);
        QCOMPARE(gateAccepts(typed), opens);
        if (!opens)
            QCOMPARE(OptionsFixture::messages().constLast().text, IncorrectPassword);
    }

    // Machines set up by older versions keep the encoded form: it still
    // opens the gate, and is replaced by a hash once the right one is given.
    void oldEncodedPasswordStillOpens()
    {
        regWriteString(QStringLiteral("Password"), encodePassword(QStringLiteral("oldpass")),
                       Registry::HKEY_LOCAL_MACHINE, PenwhirlKey);
        // A wrong try leaves the old encoded value exactly as it was, so nothing is rewritten on
        // failure.
        QVERIFY(!gateAccepts(QStringLiteral("mirabel")));
        QCOMPARE(storedPassword(), encodePassword(QStringLiteral("oldpass")));
        // The right password, here in mixed case, opens the gate and at the same time replaces the
        // encoded value with a hash.
        QVERIFY(gateAccepts(QStringLiteral("OldPass")));
        QVERIFY(TeacherPassword::isHashed(storedPassword()));
        // After the change "oldpass" still opens and the default password still does not.
        QVERIFY(gateAccepts(QStringLiteral("oldpass")));
        QVERIFY(!gateAccepts(QStringLiteral("mirabel")));
    }

    // Another child's session (a second process) changes the password: this
    // copy, started long before, asks for the new one at once.
    void passwordChangedByAnotherProcess()
    {
        // The first try confirms the default password works before the other process runs.
        QVERIFY(gateAccepts(QStringLiteral("mirabel")));
        QProcess other;
        // The same test program is started again with --store-password; main sends it to
        // helperMain, which stores "Teacher" as another session would.
        other.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--store-password"), QStringLiteral("Teacher")});
        QVERIFY(other.waitForFinished(60000));
        QCOMPARE(other.exitCode(), 0);
        // The gate now refuses the default password, so it reads the stored password on each try
        // rather than keeping what it read at start-up.
        QVERIFY(!gateAccepts(QStringLiteral("mirabel")));
        QCOMPARE(OptionsFixture::messages().constLast().text, IncorrectPassword);
        // The password was stored as "Teacher" and is accepted as "teacher", since case is
        // ignored.
        QVERIFY(gateAccepts(QStringLiteral("teacher")));
    }

    // When a password may be stored but cannot be read, nothing opens the
    // options, least of all the published default password.
    void unreadablePasswordRefusesEveryPassword_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("damaged hive") << "damaged";
        QTest::newRow("a folder in the hive's place") << "folder";
        QTest::newRow("no permission to read the hive") << "permission";
        QTest::newRow("a value too long to read") << "long";
        QTest::newRow("a hash that cannot be used") << "badhash";
    }
    void unreadablePasswordRefusesEveryPassword()
    {
        QFETCH(QString, how);
        if (how == QLatin1String("permission"))
            RUN_AS_NORMAL_ACCOUNT(); // root reads any file
        const QString hive = machineHive();
        QVERIFY(QDir().mkpath(QFileInfo(hive).path()));
        const QByteArray section("[Software\\Barvosk Soft\\Penwhirl]\n");
        if (how == QLatin1String("damaged")) {
            // The section header followed by a key name cut off partway, with no '=' or value.
            QVERIFY(writeFile(hive, section + "Passw")); // cut off while written by hand
        } else if (how == QLatin1String("folder")) {
            // A folder is made at the hive's path, so there is no file there to read.
            QVERIFY(QDir().mkpath(hive));
        } else if (how == QLatin1String("permission")) {
            QVERIFY(writeFile(hive, section + "Password=" + encodePassword(QStringLiteral("oldpass")).toUtf8() + "\n"));
            // Only the owner's write permission is left; the next line proves the file really
            // cannot be opened for reading.
            QFile::setPermissions(hive, QFileDevice::WriteOwner);
            QVERIFY(!QFile(hive).open(QIODevice::ReadOnly));
        } else if (how == QLatin1String("long")) {
            // A 300-character value, which the reader treats as unreadable rather than as a
            // password.
            QVERIFY(writeFile(hive, section + "Password=" + QByteArray(300, 'A') + "\n"));
        } else {
            // A well-formed scheme name with zero rounds, an empty salt and an empty hash, which
            // cannot be checked.
            QVERIFY(writeFile(hive, section + "Password=pbkdf2-sha256$0$$\n"));
        }
        // Every broken form gives the Unreadable state, not the default state, so an unreadable
        // hive never falls back to the default password.
        QCOMPARE(TeacherPassword::read().state, TeacherPassword::Stored::Unreadable);
        // Both the default password and the old one are refused, and each try shows exactly one
        // message: the unreadable message naming the hive, never Incorrect password.
        for (const QString &password : {DefaultPassword, QStringLiteral("oldpass")}) {
            QVERIFY(!gateAccepts(password));
            const QList<ShownDialog> shown = OptionsFixture::messages();
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown[0].text, unreadableText(hive));
            QCOMPARE(shown[0].style, int(Msg::Exclamation));
            QCOMPARE(shown[0].title, QStringLiteral("Enter Password"));
        }
    }

    // What a child's account (not root) finds when the technician has closed
    // the hive or its folder to others: run as another user in a process of
    // its own.
    void unreadableForAChild_data()
    {
        QTest::addColumn<QString>("closed");
        QTest::addColumn<QString>("state");
        // With the hive readable by others the child sees "set"; locking either the file or its
        // folder gives "unreadable", never "default".
        QTest::newRow("open to all") << "" << "set";
        QTest::newRow("hive closed") << "file" << "unreadable";
        QTest::newRow("hive's folder closed") << "folder" << "unreadable";
    }
    void unreadableForAChild()
    {
        QFETCH(QString, closed);
        QFETCH(QString, state);
        // Starting a process as another account needs root; otherwise the hive would belong to the
        // tester and permission changes would not stand for another user.
        if (!NormalAccount::isRoot())
            QSKIP("only root starts a process as another account: here the hive is the tester's own");
        QString why;
        const std::optional<NormalAccount> account = NormalAccount::find(&why);
        QVERIFY2(account, qPrintable(why));
        const QString folder = f->registryDir();
        // The hash is stored first, so the hive file exists before its permissions are changed.
        storePassword(QStringLiteral("oldpass"));
        // Everybody may reach the test's folders, as everybody reaches /etc/xdg.
        for (QString dir = folder; dir.startsWith(f->dir.path()); dir = QFileInfo(dir).path())
            QFile::setPermissions(dir, QFile::permissions(dir) | QFileDevice::ReadOther | QFileDevice::ExeOther);
        // The hive starts readable by its owner and by others; the rows below then remove only the
        // access they test.
        QFile::setPermissions(machineHive(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        if (closed == QLatin1String("file"))
            QFile::setPermissions(machineHive(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        else if (closed == QLatin1String("folder"))
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcess child;
        // prepare sets the process up to run this test program as the found account with
        // --password-state; its result must stay alive until the process has finished, and it is
        // null with a reason in why on failure.
        const auto childTemp = account->prepare(child, QCoreApplication::applicationFilePath(),
                                                {QStringLiteral("--password-state")}, &why);
        QVERIFY2(childTemp, qPrintable(why));
        child.start();
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        // The child's single output word is compared with the state expected for the row.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), state);
    }

    // The password boxes take letters only: what else arrives is told at
    // once and never turns into a shorter password or the default one.
    void refusedCharactersNeverResetThePassword_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("notice");
        // Each row leaves too few letters once the refused characters are removed: "class2024"
        // keeps "class", five letters, and the others keep none.
        QTest::newRow("digits only") << "123456" << "123456"
                                     << "A password can have only the letters A to Z, so \"123456\" was left out.";
        QTest::newRow("spaces only") << "      " << "      "
                                     << "A password can have only the letters A to Z, so spaces were left out.";
        QTest::newRow("letters and digits") << "class2024" << "class2024"
                                            << "A password can have only the letters A to Z, so \"2024\" was left out.";
        // An empty first box with digits in the second must not count as leaving both boxes empty,
        // which would reset to the default password.
        QTest::newRow("first empty, second digits") << "" << "2024"
                                                    << "A password can have only the letters A to Z, so \"2024\" was left out.";
    }
    void refusedCharactersNeverResetThePassword()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, notice);
        storePassword(QStringLiteral("oldpass"));
        const QString before = storedPassword();
        OptionsDialog *options = changePassword(first, second, QStringLiteral("oldpass"));
        QVERIFY(options);
        auto *label = control<QLabel>(options, QStringLiteral("lblRefused"));
        // The notice under the boxes is already visible before OK is pressed.
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), notice);
        // The answer for the letters-only message is queued before OK is clicked, because that
        // message box appears during the click.
        DialogScript::instance().answer(Msg::OK);
        control<QPushButton>(options, QStringLiteral("cmdOK"))->click();

        const QList<ShownDialog> shown = OptionsFixture::messages();
        QCOMPARE(shown.size(), 1);
        // One message, the letters-only one, and the options stay open with the stored password
        // unchanged.
        QCOMPARE(shown[0].text, LettersOnly);
        QCOMPARE(shown[0].style, int(Msg::Exclamation));
        QVERIFY(options->isVisible());
        QCOMPARE(storedPassword(), before);
        // The default password still does not open the gate after the refused change.
        QVERIFY(!gateAccepts(QStringLiteral("mirabel")));

        // Typed again with letters, it is taken.
        options = changePassword(QStringLiteral("classroom"), QStringLiteral("classroom"), QStringLiteral("oldpass"));
        QVERIFY(options);
        control<QPushButton>(options, QStringLiteral("cmdOK"))->click();
        QTRY_VERIFY(!openOptionsDialog());
        QVERIFY(gateAccepts(QStringLiteral("classroom")));
    }

    // The page says which characters a password may have, and each box says
    // at once what it left out, whichever way it came.
    void refusalIsToldAtOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("notice");
        QTest::newRow("typed digit") << "type" << "ab1" << "A password can have only the letters A to Z, so \"1\" was left out.";
        // Typed one key at a time, the keys left out since the last letter are told together.
        QTest::newRow("typed digits") << "type" << "ab12c34" << "A password can have only the letters A to Z, so \"34\" was left out.";
        QTest::newRow("pasted digits") << "paste" << "abc123" << "A password can have only the letters A to Z, so \"123\" was left out.";
        QTest::newRow("pasted accents") << "paste" << QString::fromUtf8("p\xc3\xa4ss") << QString::fromUtf8("A password can have only the letters A to Z, so \"\xc3\xa4\" was left out.");
        // Fourteen letters keep the first twelve; the notice names the two that were cut.
        QTest::newRow("pasted too long") << "paste" << "abcdefghijklmn" << "A password can have at most 12 letters, so \"mn\" was left out.";
        // Forty digits are all refused, but the notice quotes only twelve of them followed by an
        // ellipsis.
        QTest::newRow("pasted long digits") << "paste" << QString(40, QLatin1Char('7')) << QString::fromUtf8("A password can have only the letters A to Z, so \"777777777777\xe2\x80\xa6\" was left out.");
        QTest::newRow("letters only") << "type" << "abc" << "";
    }
    void refusalIsToldAtOnce()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, notice);
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        control<QTabWidget>(options, QStringLiteral("tabOptions"))->setCurrentIndex(OptionsDialog::PasswordPage);
        // The rules are shown on the page before anything is typed.
        QCOMPARE(control<QLabel>(options, QStringLiteral("lblPasswordRules"))->text(),
                 QStringLiteral("A password has 6 to 12 letters from A to Z: no digits, spaces or other signs. "
                                "Capital and small letters count the same."));
        control<QPushButton>(options, QStringLiteral("cmdChangePassword"))->click();
        auto *box = control<QLineEdit>(options, QStringLiteral("txtPassword(1)"));
        auto *label = control<QLabel>(options, QStringLiteral("lblRefused"));
        // The notice is hidden until a character is refused.
        QVERIFY(!label->isVisible());
        box->setFocus();
        if (how == QLatin1String("type")) {
            QTest::keyClicks(box, text);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(label->isVisible(), !notice.isEmpty());
        if (!notice.isEmpty())
            QCOMPARE(label->text(), notice);
        // The next letter typed puts the notice away.
        box->clear();
        // After clearing, a single accepted letter hides the notice again.
        QTest::keyClicks(box, QStringLiteral("z"));
        QVERIFY(!label->isVisible());
    }

    // The gate's box tells too.
    void gateTellsWhatItLeftOut()
    {
        showOptions(&f->frame, f->commonDialog, f->settings);
        PasswordDialog *gate = openPasswordGate();
        QVERIFY(gate);
        // The trailing space is refused as it is typed, and the gate shows the same kind of notice
        // as the options page.
        QTest::keyClicks(control<QLineEdit>(gate, QStringLiteral("txtPassword")), QStringLiteral("mirabel "));
        auto *label = control<QLabel>(gate, QStringLiteral("lblRefused"));
        QVERIFY(label->isVisible());
        // A single space is worded "a space", while the spaces-only row on the options page says
        // "spaces".
        QCOMPARE(label->text(), QStringLiteral("A password can have only the letters A to Z, so a space was left out."));
        QVERIFY(!DialogScript::instance().hadUnscripted());
    }

    void refusedNewPassword_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        const QString tooShort = QStringLiteral("The password must be at least six characters long.");
        const QString mismatch = QStringLiteral("The passwords do not match.\nPlease enter the password again.");
        // Case counts when the two new boxes are compared, although the gate ignores case.
        QTest::newRow("differ in case of one letter") << "abcdefg" << "abcdeFg" << mismatch;
        QTest::newRow("second empty") << "abcdefg" << "" << mismatch;
        QTest::newRow("five characters") << "abcde" << "abcde" << tooShort;
        // The first box's length is checked before the boxes are compared, so "a" against
        // "abcdefgh" gives the too-short message and not the mismatch one.
        QTest::newRow("one character, second longer") << "a" << "abcdefgh" << tooShort;
    }
    void refusedNewPassword()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        storePassword(QStringLiteral("oldpass"));
        const QString before = storedPassword();
        OptionsDialog *options = changePassword(first, second, QStringLiteral("oldpass"));
        QVERIFY(options);
        // A setting on another page is changed as well, to show that a refused password stops the
        // whole save and not just the password.
        control<QTabWidget>(options, QStringLiteral("tabOptions"))->setCurrentIndex(OptionsDialog::AppearancePage);
        control<QComboBox>(options, QStringLiteral("cmbFont(0)"))->setEditText(QStringLiteral("Changed"));
        DialogScript::instance().answer(Msg::OK);
        control<QPushButton>(options, QStringLiteral("cmdOK"))->click();

        const QList<ShownDialog> shown = OptionsFixture::messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, message);
        QCOMPARE(shown[0].style, int(Msg::Exclamation));
        QCOMPARE(shown[0].title, QStringLiteral("Options"));
        // Still open on the Password page, both boxes emptied, nothing saved.
        QCOMPARE(openOptionsDialog(), options);
        QVERIFY(options->isVisible());
        QCOMPARE(control<QTabWidget>(options, QStringLiteral("tabOptions"))->currentIndex(),
                 int(OptionsDialog::PasswordPage));
        QCOMPARE(control<QLineEdit>(options, QStringLiteral("txtPassword(0)"))->text(), QString());
        QCOMPARE(control<QLineEdit>(options, QStringLiteral("txtPassword(1)"))->text(), QString());
        QCOMPARE(storedPassword(), before);
        // Nothing was written to the per-user hive and no settings change was counted, so the font
        // edit was not saved either.
        QVERIFY(regEnumValues(Registry::HKEY_CURRENT_USER, PenwhirlKey).isEmpty());
        QCOMPARE(f->settingsChanges, 0);
    }

    void emptyBoxesSetTheDefault_data()
    {
        QTest::addColumn<QString>("second");
        QTest::newRow("both empty") << "";
        // An empty first box sets the default password whatever the second box holds.
        QTest::newRow("second box not looked at") << "something";
    }
    void emptyBoxesSetTheDefault()
    {
        QFETCH(QString, second);
        storePassword(QStringLiteral("oldpass"));
        OptionsDialog *options = changePassword(QString(), second, QStringLiteral("oldpass"));
        QVERIFY(options);
        DialogScript::instance().answer(Msg::OK);
        control<QPushButton>(options, QStringLiteral("cmdOK"))->click();
        const QList<ShownDialog> shown = OptionsFixture::messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("The default password has been set."));
        // This is an Information message rather than a warning, and it needs the scripted OK.
        QCOMPARE(shown[0].style, int(Msg::Information));
        QCOMPARE(shown[0].title, QStringLiteral("Options"));
        QTRY_VERIFY(!openOptionsDialog());
        // The machine key ends with a single Password value holding an empty string, which stands
        // for the default password.
        QCOMPARE(regEnumValues(Registry::HKEY_LOCAL_MACHINE, PenwhirlKey),
                 (QList<RegValue>{{QStringLiteral("Password"), QString()}}));
        // The default password opens in any case, and the old password no longer does.
        QVERIFY(gateAccepts(QStringLiteral("Mirabel")));
        QVERIFY(!gateAccepts(QStringLiteral("oldpass")));
    }

    void passwordUntouchedWithoutChangePassword()
    {
        storePassword(QStringLiteral("oldpass"));
        const QString before = storedPassword();
        // The gate is passed with the stored password in capitals.
        OptionsDialog *options = f->openOptions(QStringLiteral("OLDPASS"));
        QVERIFY(options);
        // Until Change Password is pressed the new password boxes are disabled.
        QVERIFY(!control<QLineEdit>(options, QStringLiteral("txtPassword(0)"))->isEnabled());
        QCOMPARE(control<QLabel>(options, QStringLiteral("lblPassword(2)"))->text(),
                 QStringLiteral("To change your password click on the Change Password button."));
        // Pressing OK here shows no message and leaves the stored hash exactly as it was.
        control<QPushButton>(options, QStringLiteral("cmdOK"))->click();
        QTRY_VERIFY(!openOptionsDialog());
        QVERIFY(OptionsFixture::messages().isEmpty());
        QCOMPARE(storedPassword(), before);
    }

    void changePasswordPage()
    {
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        auto *tabs = control<QTabWidget>(options, QStringLiteral("tabOptions"));
        auto *first = control<QLineEdit>(options, QStringLiteral("txtPassword(0)"));
        control<QPushButton>(options, QStringLiteral("cmdChangePassword"))->click();
        // Pressing Change Password enables both labels and both boxes.
        for (const QString &name : QStringList{"lblPassword(0)", "lblPassword(1)", "txtPassword(0)", "txtPassword(1)"})
            QVERIFY2(control(options, name)->isEnabled(), qPrintable(name));
        QCOMPARE(control<QLabel>(options, QStringLiteral("lblPassword(2)"))->text(),
                 QStringLiteral("Enter your new password in the two fields below.\n"
                                "If you leave the fields blank then the default password will be used."));
        // Coming back to the page selects what the first box holds.
        QTest::keyClicks(first, QStringLiteral("abc1d"));
        // The digit is filtered as it is typed, leaving four letters.
        QCOMPARE(first->text(), QStringLiteral("abcd"));
        tabs->setCurrentIndex(OptionsDialog::AppearancePage);
        tabs->setCurrentIndex(OptionsDialog::PasswordPage);
        // Leaving the page and coming back selects all four letters in the first box.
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
        // An ordinary account is needed because root could still write to the locked folder.
        RUN_AS_NORMAL_ACCOUNT(); // root writes anywhere
        storePassword(QStringLiteral("oldpass"));
        const QString before = storedPassword();
        // The registry folder is made unwritable after the old hash has been stored, so there is
        // something to keep.
        QVERIFY(f->makeUnwritable(f->registryDir()));
        // Both rows type the same text into both boxes: "teacher", or nothing, which would
        // otherwise set the default password.
        OptionsDialog *options = changePassword(newPassword, newPassword, QStringLiteral("oldpass"));
        QVERIFY(options);
        DialogScript::instance().answer(Msg::OK);
        control<QPushButton>(options, QStringLiteral("cmdOK"))->click();

        const QList<ShownDialog> shown = OptionsFixture::messages();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.startsWith(QStringLiteral("The new password could not be saved")),
                 qPrintable(shown[0].text));
        // The message must both begin with the save failure and include the section name that
        // tells how to let teachers change the password.
        QVERIFY(shown[0].text.contains(QStringLiteral("Letting teachers change the options password")));
        QCOMPARE(shown[0].style, int(Msg::Exclamation));
        QVERIFY(options->isVisible());
        QCOMPARE(control<QTabWidget>(options, QStringLiteral("tabOptions"))->currentIndex(),
                 int(OptionsDialog::PasswordPage));
        // No settings change is counted, the stored hash is unchanged, and the old password still
        // opens the gate.
        QCOMPARE(f->settingsChanges, 0);
        QCOMPARE(storedPassword(), before);
        QVERIFY(gateAccepts(QStringLiteral("oldpass")));
    }
};

int main(int argc, char *argv[])
{
    // The helper modes are recognised before any application object exists, so a second process
    // started with them runs only helperMain and not the tests.
    if (argc > 1 && (qstrcmp(argv[1], "--store-password") == 0 || qstrcmp(argv[1], "--password-state") == 0)) {
        // The helpers need no widgets, so a QCoreApplication is enough; it also supplies
        // arguments() for helperMain.
        QCoreApplication app(argc, argv);
        return helperMain(app.arguments());
    }
    // The tests need a QApplication for the dialogs, key events and the clipboard.
    QApplication app(argc, argv);
    TestPassword test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_password.moc"
