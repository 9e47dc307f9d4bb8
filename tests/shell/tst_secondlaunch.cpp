// Starts the real program twice: the second launch hands its file to the
// first and exits. The files are named pipes, so the test sees exactly which
// process opens them for reading.
#include "../support/sandbox.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Waits until some process opens the pipe for reading, then feeds it a
// small document. False when nobody reads it in time.
bool feedWhenRead(const QByteArray &path, const QByteArray &content)
{
    QDeadlineTimer deadline(20000);
    int fd = -1;
    while ((fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK)) < 0) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    ::close(fd);
    return written;
}

} // namespace

class TestSecondLaunch : public QObject
{
    Q_OBJECT

private slots:
    void secondLaunchHandsOverItsFile()
    {
        QTemporaryDir dir;
        const QString run = dir.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(run));
        QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("home/Documents"))));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
        Sandbox::under(dir.path()).applyTo(env);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        const QByteArray first = QFile::encodeName(dir.filePath(QStringLiteral("First.rtf")));
        const QByteArray second = QFile::encodeName(dir.filePath(QStringLiteral("Second.rtf")));
        QCOMPARE(mkfifo(first.constData(), 0600), 0);
        QCOMPARE(mkfifo(second.constData(), 0600), 0);

        // With none running, the program starts and opens its file itself.
        QProcess instance;
        instance.setProcessEnvironment(env);
        instance.setWorkingDirectory(dir.path());
        instance.setProcessChannelMode(QProcess::ForwardedChannels);
        instance.start(QStringLiteral(PENWHIRL_BINARY), {QStringLiteral("First.rtf")});
        QVERIFY(instance.waitForStarted());
        QVERIFY(feedWhenRead(first, "{\\rtf1\\ansi One}"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(run + QStringLiteral("/penwhirl/shell.sock")), 20000);

        // The second launch hands its file over and ends by itself...
        QProcess launcher;
        launcher.setProcessEnvironment(env);
        launcher.setWorkingDirectory(dir.path());
        launcher.setProcessChannelMode(QProcess::ForwardedChannels);
        launcher.start(QStringLiteral(PENWHIRL_BINARY), {QStringLiteral("Second.rtf")});
        QVERIFY(launcher.waitForFinished(20000));
        QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
        QCOMPARE(launcher.exitCode(), 0);

        // ...and the first instance is the one that reads it.
        QVERIFY(feedWhenRead(second, "{\\rtf1\\ansi Two}"));
        QCOMPARE(instance.state(), QProcess::Running);

        // Names as children and their file managers make them reach it too.
        const QStringList awkward = {QStringLiteral("my story [1] \u00e9\U0001F600.rtf"),
                                     QStringLiteral("a]b (c) \"quoted\" ]).rtf"), QStringLiteral("[open(x)].txt")};
        for (const QString &name : awkward) {
            const QByteArray pipe = QFile::encodeName(dir.filePath(name));
            QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
            QProcess again;
            again.setProcessEnvironment(env);
            again.setWorkingDirectory(dir.path());
            again.setProcessChannelMode(QProcess::ForwardedChannels);
            again.start(QStringLiteral(PENWHIRL_BINARY), {name});
            QVERIFY(again.waitForFinished(20000));
            QCOMPARE(again.exitCode(), 0);
            QVERIFY2(feedWhenRead(pipe, "{\\rtf1\\ansi More}"), qPrintable(name));
        }
        QCOMPARE(instance.state(), QProcess::Running);

        instance.terminate();
        QVERIFY(instance.waitForFinished(10000));
    }
};

QTEST_GUILESS_MAIN(TestSecondLaunch)
#include "tst_secondlaunch.moc"
