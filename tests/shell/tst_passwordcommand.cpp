// The technician's commands: "penwhirl --set-password" and "penwhirl
// --password-hash", run as a technician does, in a terminal with no display.
#include "../support/sandbox.h"
#include "services/settings.h"
#include "services/teacherpassword.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Passed by asNobody as both the real and effective user and group id for setpriv, and made owner
// of the sandbox home, so the command runs as an account that is neither root nor the test's own.
constexpr int NobodyId = 65534;

// What one run left behind; exitCode stays -1 when the process did not finish within the wait or
// did not end normally, so a test expecting 0 or 1 fails instead of reading partial output.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The program with the two lines typed; prefix runs it through setpriv.
Run runCommand(const QTemporaryDir &dir, const QStringList &args, const QByteArray &typed,
               const QStringList &prefix = {})
{
    // The child starts from the test's own environment minus the three display variables, so it
    // finds no display; the sandbox under dir is then applied to that same environment.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    Sandbox::under(dir.path()).applyTo(env);
    QProcess process;
    process.setProcessEnvironment(env);
    // With a prefix, its first entry is the program started and the rest go ahead of the binary,
    // e.g. {setpriv, --reuid=65534, --regid=65534, --clear-groups} runs setpriv with those three
    // options, then the binary, then args.
    if (prefix.isEmpty())
        process.start(QStringLiteral(PENWHIRL_BINARY), args);
    else
        process.start(prefix.first(), prefix.mid(1) + QStringList{QStringLiteral(PENWHIRL_BINARY)} + args);
    // All input is written and the write channel closed before waiting, so a command that asks for
    // a second line meets end of input instead of waiting for ever; the "second missing" row
    // relies on this.
    process.write(typed);
    process.closeWriteChannel();
    Run run;
    // Up to 60 seconds; on a timeout the Run comes back with exitCode -1 and empty output.
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The stored password as this process finds it in the test's machine hive.
TeacherPassword::Stored stored(const QTemporaryDir &dir)
{
    // Applies the sandbox to this test process itself, so TeacherPassword::read looks in the same
    // hive the child wrote to.
    Sandbox::under(dir.path()).apply();
    return TeacherPassword::read();
}

// Sets uid and gid to NobodyId and either clears all supplementary groups or sets them to the list
// given, e.g. {"4242"} gives --groups=4242.
QStringList asNobody(const QStringList &groups = {})
{
    QStringList prefix = {QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(NobodyId),
                          QStringLiteral("--regid=%1").arg(NobodyId)};
    prefix << (groups.isEmpty() ? QStringLiteral("--clear-groups") : QStringLiteral("--groups=") + groups.join(QLatin1Char(',')));
    return prefix;
}

} // namespace

// Every test runs the built binary in a fresh temporary folder, then checks its exit code, what
// reached standard error, and what the machine hive holds afterwards.
class TestPasswordCommand : public QObject
{
    Q_OBJECT

private slots:
    // What the technician types twice, and what becomes of it.
    void setPassword_data()
    {
        // typed is the whole of standard input, set says whether a password must end up stored,
        // and told is text standard error must contain whether or not it was stored.
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("told");
        QTest::newRow("twice the same") << QByteArray("hedgehog\nhedgehog\n") << true << "The teacher's password is set.";
        // Case does not count when the two lines are compared, and the stored password later also
        // matches "Hedgehog".
        QTest::newRow("capitals the second time") << QByteArray("hedgehog\nHEDGEHOG\n") << true << "The teacher's password is set.";
        // Carriage returns before the line ends are not taken as part of the password.
        QTest::newRow("line ends of a Windows file") << QByteArray("hedgehog\r\nhedgehog\r\n") << true << "The teacher's password is set.";
        QTest::newRow("different") << QByteArray("hedgehog\nhedgehug\n") << false << "The passwords do not match.";
        // End of input comes before a second line, so nothing is stored and the command exits 1.
        QTest::newRow("second missing") << QByteArray("hedgehog\n") << false << "Nothing was changed.";
        QTest::newRow("digits") << QByteArray("class2024\nclass2024\n") << false << "only the letters A to Z";
        QTest::newRow("too short") << QByteArray("abc\nabc\n") << false << "A password has 6 to 12 letters.";
        QTest::newRow("too long") << QByteArray("abcdefghijklm\nabcdefghijklm\n") << false << "A password has 6 to 12 letters.";
        QTest::newRow("nothing typed") << QByteArray("\n\n") << false << "To go back to the default password";
        // Each line holds 1000 letters and is still reported as a length problem.
        QTest::newRow("far too long a line") << QByteArray(1000, 'a') + "\n" + QByteArray(1000, 'a') + "\n" << false
                                             << "A password has 6 to 12 letters.";
    }
    void setPassword()
    {
        QFETCH(QByteArray, typed);
        QFETCH(bool, set);
        QFETCH(QString, told);
        QTemporaryDir dir;
        // The registry folder is made beforehand so the command has somewhere to write
        // machine.ini.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("registry"))));
        const Run run = runCommand(dir, {QStringLiteral("--set-password")}, typed);
        QCOMPARE(run.exitCode, set ? 0 : 1);
        QVERIFY2(run.err.contains(told), qPrintable(run.err));
        // Every message, success included, goes to standard error; standard output stays empty.
        QVERIFY(run.out.isEmpty());
        const TeacherPassword::Stored now = stored(dir);
        // Every refused row leaves the state Default, so a failed attempt writes nothing.
        QCOMPARE(now.state, set ? TeacherPassword::Stored::Set : TeacherPassword::Stored::Default);
        if (set) {
            // The password is stored as a hash, and matching ignores case: "hedgehog" was typed,
            // "Hedgehog" is accepted.
            QVERIFY(TeacherPassword::isHashed(now.form));
            QVERIFY(TeacherPassword::matches(QStringLiteral("Hedgehog"), now));
            // The success message gives the full path of the file that was written.
            QVERIFY(run.err.contains(dir.filePath(QStringLiteral("registry/machine.ini"))));
        }
    }

    // The hash printed is one the gate takes, and nothing is stored.
    void printHash()
    {
        QTemporaryDir dir;
        // The two lines differ only in case and still count as the same password.
        const Run run = runCommand(dir, {QStringLiteral("--password-hash")}, "Hedgehog\nhedgehog\n");
        QCOMPARE(run.exitCode, 0);
        // The hash is the only output; trimmed() removes the surrounding whitespace and line end.
        const QString hash = run.out.trimmed();
        QVERIFY2(TeacherPassword::isHashed(hash), qPrintable(run.out));
        // A Stored made here from state Set and the printed text is enough for matches to accept
        // the password typed in capitals.
        QVERIFY(TeacherPassword::matches(QStringLiteral("HEDGEHOG"), {TeacherPassword::Stored::Set, hash}));
        // The registry folder was never made and no machine.ini appears, so printing a hash stores
        // nothing.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("registry/machine.ini"))));
        // The same length rule applies: a three-letter password gives exit 1.
        QCOMPARE(runCommand(dir, {QStringLiteral("--password-hash")}, "abc\nabc\n").exitCode, 1);
    }

    void usedAlone()
    {
        QTemporaryDir dir;
        // A file name next to --set-password, and both commands together, are each refused with
        // the same message.
        for (const QStringList &args : {QStringList{QStringLiteral("--set-password"), QStringLiteral("Story.rtf")},
                                        QStringList{QStringLiteral("--set-password"), QStringLiteral("--password-hash")}}) {
            const Run run = runCommand(dir, args, "hedgehog\nhedgehog\n");
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains(QStringLiteral("are used alone")), qPrintable(run.err));
        }
        // Neither run stored anything, although both were given matching lines.
        QCOMPARE(stored(dir).state, TeacherPassword::Stored::Default);
    }

    // README's deployment: the machine's folder belongs to a group of
    // teachers. A teacher of the group sets the password; any other
    // account is told it may not, before it is asked for anything.
    void onlyTheGroupMaySetIt_data()
    {
        QTest::addColumn<bool>("inGroup");
        QTest::newRow("a teacher of the group") << true;
        QTest::newRow("a child") << false;
    }
    void onlyTheGroupMaySetIt()
    {
        QFETCH(bool, inGroup);
        if (geteuid() != 0)
            QSKIP("needs root to make the group's folder and run the command as another account");
        constexpr gid_t Teachers = 4242; // a group no account of this machine is in
        QTemporaryDir dir;
        // The temporary folder allows only its owner in; adding execute for others lets the
        // NobodyId account pass through it to registry and home.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther));
        const QString registry = dir.filePath(QStringLiteral("registry"));
        QVERIFY(QDir().mkpath(registry));
        // registry belongs to root and the Teachers group; mode 02775 gives the group write
        // access, and the set-group-id bit makes files created inside belong to that group.
        QCOMPARE(::chown(QFile::encodeName(registry).constData(), 0, Teachers), 0);
        QCOMPARE(::chmod(QFile::encodeName(registry).constData(), 02775), 0);
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("home"))));
        QCOMPARE(::chown(QFile::encodeName(dir.filePath(QStringLiteral("home"))).constData(), NobodyId, NobodyId), 0);

        const Run run = runCommand(dir, {QStringLiteral("--set-password")}, "hedgehog\nhedgehog\n",
                                   asNobody(inGroup ? QStringList{QString::number(Teachers)} : QStringList{}));
        QCOMPARE(run.exitCode, inGroup ? 0 : 1);
        if (!inGroup) {
            // The refusal is the very first text on standard error and names the full path of
            // machine.ini.
            QVERIFY2(run.err.startsWith(QStringLiteral("penwhirl: You may not change the teacher's password in %1.")
                                            .arg(registry + QStringLiteral("/machine.ini"))),
                     qPrintable(run.err));
            // No prompt was printed, so the permission check comes before any input is read.
            QVERIFY(!run.err.contains(QStringLiteral("New teacher's password")));
        }
        QCOMPARE(stored(dir).state, inGroup ? TeacherPassword::Stored::Set : TeacherPassword::Stored::Default);
    }
};

QTEST_GUILESS_MAIN(TestPasswordCommand)
#include "tst_passwordcommand.moc"
