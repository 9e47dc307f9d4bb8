#pragma once
// Checks that mean something only for a normal account (a file closed to
// its reader, a folder it may not write, a hive of another user) run as one
// everywhere. Root reads and writes every file, and CI runs as root: there
// a test function runs itself again, with the same data row, in a process of
// the test account, and passes, fails or skips with it.
//
//     void unreadableFileIsRefused()
//     {
//         RUN_AS_NORMAL_ACCOUNT();   // as root: the lines below ran as the account
//         ...                        // here as a normal account, whoever started the test
//     }
//
// The test account is PENWHIRL_TEST_ACCOUNT when set, else penwhirl-child
// (tests/support/make-test-account.sh makes it; scripts/test.sh runs that),
// else nobody. A process started for it gets a private temporary folder of
// its own (TMPDIR, HOME and XDG_RUNTIME_DIR point into it) and keeps the rest
// of the environment.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <memory>
#include <optional>

class NormalAccount
{
public:
    static constexpr const char *AccountVariable = "PENWHIRL_TEST_ACCOUNT";
    static constexpr const char *DedicatedAccount = "penwhirl-child";

    QString name;
    uid_t uid = 0;
    gid_t gid = 0;

    // True when this process may read and write whatever it likes: only
    // then must a check move to the test account.
    static bool isRoot() { return ::geteuid() == 0; }

    // The account checks run as; empty, with why, when there is none fit
    // for it (root itself, or no such account).
    static std::optional<NormalAccount> find(QString *why = nullptr)
    {
        const QByteArray asked = qgetenv(AccountVariable);
        QList<QByteArray> names;
        if (!asked.isEmpty())
            names << asked;
        else
            names << DedicatedAccount << "nobody";
        for (const QByteArray &candidate : names) {
            const passwd *entry = ::getpwnam(candidate.constData());
            if (!entry)
                continue;
            if (entry->pw_uid == 0) {
                if (why)
                    *why = QStringLiteral("the test account %1 is root").arg(QString::fromLocal8Bit(candidate));
                return std::nullopt;
            }
            return NormalAccount{QString::fromLocal8Bit(candidate), entry->pw_uid, entry->pw_gid};
        }
        if (why)
            *why = QStringLiteral("there is no account %1 on this machine (run tests/support/make-test-account.sh "
                                  "as root, or name one in %2)")
                       .arg(QString::fromLatin1(names.join(" or ")), QString::fromLatin1(AccountVariable));
        return std::nullopt;
    }

    // Gives path to the account (a folder or file it should own).
    bool give(const QString &path) const
    {
        return ::chown(QFile::encodeName(path).constData(), uid, gid) == 0;
    }

    // Sets process up to run program as this account, with a private
    // temporary folder that lives as long as the returned object. Only root
    // may do this; false, with why, when it cannot be done here.
    std::unique_ptr<QTemporaryDir> prepare(QProcess &process, const QString &program, const QStringList &arguments,
                                           QString *why = nullptr) const
    {
        auto fail = [why](const QString &reason) {
            if (why)
                *why = reason;
            return nullptr;
        };
        if (!isRoot())
            return fail(QStringLiteral("only root can start a process as another account"));
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            return fail(QStringLiteral("setpriv (util-linux) is not installed"));
        // The account needs to reach the program: a build in a folder closed
        // to others (root's home) cannot be run from it.
        if (!reachable(program))
            return fail(QStringLiteral("%1 cannot run %2: a folder above it is closed to other users").arg(name, program));
        auto folder = std::make_unique<QTemporaryDir>();
        const QString home = folder->filePath(QStringLiteral("home"));
        const QString runtime = folder->filePath(QStringLiteral("run"));
        if (!folder->isValid() || !QDir().mkpath(home) || !QDir().mkpath(runtime) || !give(folder->path())
            || !give(home) || !give(runtime))
            return fail(QStringLiteral("cannot make a temporary folder for %1").arg(name));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = process.processEnvironment().isEmpty() ? QProcessEnvironment::systemEnvironment()
                                                                          : process.processEnvironment();
        env.insert(QStringLiteral("TMPDIR"), folder->path());
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("USER"), name);
        env.insert(QStringLiteral("LOGNAME"), name);
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(folder->path());
        process.setProgram(setpriv);
        process.setArguments(QStringList{QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                                         QStringLiteral("--init-groups"), QStringLiteral("--"), program}
                             + arguments);
        return folder;
    }

    // What a test function run again as the account came to.
    struct Rerun
    {
        enum Outcome { Passed, Failed, Skipped } outcome = Failed;
        QString report; // the account's name and, unless it passed, what the run printed
    };

    // Runs the current test function, with its data row, again as the test
    // account, and waits for it.
    static Rerun rerunCurrentTest()
    {
        Rerun rerun;
        const std::optional<NormalAccount> account = find(&rerun.report);
        if (!account)
            return rerun;
        QString selector = QString::fromLatin1(QTest::currentTestFunction());
        if (QTest::currentDataTag())
            selector += QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag());
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        const auto folder = account->prepare(child, QCoreApplication::applicationFilePath(),
                                             {selector, QStringLiteral("-maxwarnings"), QStringLiteral("0")},
                                             &rerun.report);
        if (!folder)
            return rerun;
        child.start();
        const bool finished = child.waitForFinished(RerunMilliseconds);
        if (!finished)
            child.kill();
        child.waitForFinished();
        const QString output = QString::fromLocal8Bit(child.readAll());
        const QString head = QStringLiteral("%1 as %2 (uid %3)").arg(selector, account->name).arg(account->uid);
        if (!finished) {
            rerun.report = head + QStringLiteral(" did not finish:\n") + output;
        } else if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            rerun.report = head + QStringLiteral(" failed:\n") + output;
        } else if (output.contains(QRegularExpression(QStringLiteral("^SKIP +: "), QRegularExpression::MultilineOption))) {
            rerun.outcome = Rerun::Skipped;
            rerun.report = head + QStringLiteral(" was skipped:\n") + output;
        } else if (!output.contains(QRegularExpression(QStringLiteral("^PASS +: [^\\n]*::%1\\(")
                                                           .arg(QRegularExpression::escape(QString::fromLatin1(
                                                               QTest::currentTestFunction()))),
                                                       QRegularExpression::MultilineOption))) {
            rerun.report = head + QStringLiteral(" ran no such test:\n") + output;
        } else {
            rerun.outcome = Rerun::Passed;
            rerun.report = head + QStringLiteral(" passed");
        }
        return rerun;
    }

private:
    static constexpr int RerunMilliseconds = 240 * 1000;

    // Whether every folder above path lets others through.
    static bool reachable(const QString &path)
    {
        for (QString dir = QFileInfo(path).absolutePath(); ; dir = QFileInfo(dir).path()) {
            if (!(QFile::permissions(dir) & QFileDevice::ExeOther))
                return false;
            if (QDir(dir).isRoot())
                return true;
        }
    }
};

// As root, runs the rest of the test function as the test account instead
// (see above) and returns; as a normal account, does nothing.
#define RUN_AS_NORMAL_ACCOUNT()                                                                                    \
    do {                                                                                                           \
        if (NormalAccount::isRoot()) {                                                                             \
            const NormalAccount::Rerun rerun_ = NormalAccount::rerunCurrentTest();                                 \
            if (rerun_.outcome == NormalAccount::Rerun::Skipped)                                                   \
                QSKIP(qPrintable(rerun_.report));                                                                  \
            QVERIFY2(rerun_.outcome == NormalAccount::Rerun::Passed, qPrintable(rerun_.report));                   \
            qInfo("%s", qPrintable(rerun_.report));                                                                \
            return;                                                                                                \
        }                                                                                                          \
    } while (false)
