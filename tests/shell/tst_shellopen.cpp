// The per-user hand-over of files between two launches: one instance, a
// private folder, stale sockets cleared, and bad requests refused.
#include "platform/shellopen/shellopen.h"

#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Puts the payload's length in front of it as four big-endian bytes, e.g. the 7-byte "open(x)"
// gets the head 00 00 00 07.
QByteArray frame(const QByteArray &payload)
{
    QByteArray head(4, 0);
    qToBigEndian<quint32>(quint32(payload.size()), head.data());
    return head + payload;
}
} // namespace

// Each test builds ShellOpen objects on a folder inside a fresh temporary directory, or on one
// picked from the environment, and talks to the socket through plain QLocalSocket clients.
class TestShellOpen : public QObject
{
    Q_OBJECT

private slots:
    void oneInstanceTakesRequests()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("run"));
        ShellOpen first(folder);
        // The first object on a folder becomes primary and listens on socketPath.
        QVERIFY(first.becomePrimary());
        QStringList seen;
        // The handler records each request it receives and sets cancel for any request that does
        // not start with '['.
        first.setHandler([&seen](const QString &request, bool *cancel) {
            seen << request;
            *cancel = !request.startsWith(QLatin1Char('['));
        });

        // Only the owner may enter the folder, and only the owner may use the socket.
        struct stat st {};
        QCOMPARE(stat(QFile::encodeName(folder).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);

        ShellOpen second(folder);
        // A second object on the same folder finds the first one listening, so it does not become
        // primary, yet it reports the same socket path.
        QVERIFY(!second.becomePrimary());
        QCOMPARE(second.socketPath(), first.socketPath());

        QLocalSocket client;
        client.connectToServer(first.socketPath());
        QVERIFY(client.waitForConnected(2000));
        // openRequest puts the path in quotes, so the space reaches the handler unchanged.
        client.write(frame(ShellOpen::openRequest(QStringLiteral("/tmp/a b.rtf")).toUtf8()));
        QTRY_COMPARE(seen, QStringList{QStringLiteral("[open(\"/tmp/a b.rtf\")]")});
        QByteArray answer;
        // Reads are added up across retries, because the one-byte answer may arrive after the
        // first read.
        QTRY_COMPARE((answer += client.readAll()), QByteArray("A"));

        QLocalSocket refused;
        refused.connectToServer(first.socketPath());
        QVERIFY(refused.waitForConnected(2000));
        // A payload without brackets gets the answer R.
        refused.write(frame("open(x)"));
        answer.clear();
        QTRY_COMPARE((answer += refused.readAll()), QByteArray("R"));
    }

    void staleSocketDoesNotBlockTheNextStart()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("run"));
        {
            // The object is destroyed at the end of this block, leaving its folder behind the way
            // an earlier run would.
            ShellOpen crashed(folder);
            QVERIFY(crashed.becomePrimary());
        }
        // A crash leaves a socket file behind, and perhaps a lock of a dead process.
        QFile leftover(folder + QStringLiteral("/shell.sock"));
        // An ordinary file now sits at the socket path, where a crashed run's socket would be;
        // becomePrimary must still succeed.
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        ShellOpen next(folder);
        QVERIFY(next.becomePrimary());
    }

    void refusesAFolderOthersCanEnter()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(folder));
        // Others are given read and enter rights before ShellOpen sees the folder.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther));
        ShellOpen shell(folder);
        QVERIFY(shell.becomePrimary()); // our own folder: tightened to 0700
        struct stat st {};
        QCOMPARE(stat(QFile::encodeName(folder).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
    }

    // Without a runtime folder a private folder of ours stands in for it:
    // in the home, named for the machine, else in the temporary folder,
    // where a folder someone else put there first is passed by. A second
    // launch finds the same folder and hands its files over there.
    void standsInForAMissingRuntimeFolder_data()
    {
        // longHome makes XDG_CACHE_HOME a 110-letter name, too long for a local socket path;
        // planted is what already sits at tmp/penwhirl-<uid>: nothing, a symbolic link, or a
        // folder owned by uid 65534.
        QTest::addColumn<bool>("longHome");
        QTest::addColumn<QString>("planted");
        QTest::newRow("in the home") << false << QString();
        QTest::newRow("in the home, the temporary folder's taken") << false << QStringLiteral("link");
        QTest::newRow("home too long for a socket: the temporary folder") << true << QString();
        QTest::newRow("home too long, a link planted in the temporary folder") << true << QStringLiteral("link");
        QTest::newRow("home too long, another user's folder there") << true << QStringLiteral("folder");
    }
    void standsInForAMissingRuntimeFolder()
    {
        QFETCH(bool, longHome);
        QFETCH(QString, planted);
        if (planted == QLatin1String("folder") && geteuid() != 0)
            QSKIP("needs root to give a folder to another user");
        QTemporaryDir dir;
        const QString tmp = dir.filePath(QStringLiteral("tmp"));
        const QString cache = dir.filePath(longHome ? QStringLiteral("c").repeated(110) : QStringLiteral("cache"));
        QVERIFY(QDir().mkpath(tmp));
        // The first name tried in the temporary folder, made unique per user id.
        const QString first = tmp + QStringLiteral("/penwhirl-%1").arg(getuid());
        if (planted == QLatin1String("link")) {
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), first));
        } else if (planted == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(first));
            QCOMPARE(::chown(QFile::encodeName(first).constData(), 65534, 65534), 0);
        }
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray oldTmp = qgetenv("TMPDIR");
        const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
        // The guard puts the three variables back, unsetting any that was absent, so later tests
        // see the environment they started with.
        const auto restore = qScopeGuard([&] {
            for (const auto &[name, value] : {std::pair{"XDG_RUNTIME_DIR", runtime}, std::pair{"TMPDIR", oldTmp},
                                              std::pair{"XDG_CACHE_HOME", oldCache}}) {
                if (value.isNull())
                    qunsetenv(name);
                else
                    qputenv(name, value);
            }
        });
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(tmp));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));

        // Built with no folder argument, the object picks its folder from the environment.
        ShellOpen running;
        QCOMPARE(running.folderProblem(), QString());
        QVERIFY(running.becomePrimary());
        // Trace: with a short home the folder is cache/penwhirl-run-<host>; with a long home it is
        // tmp/penwhirl-<uid>, or the same name with -2 added when a link or another user's folder
        // is already there.
        const QString expected = longHome ? (planted.isEmpty() ? first : first + QStringLiteral("-2"))
                                          : cache + QStringLiteral("/penwhirl-run-") + QSysInfo::machineHostName();
        QCOMPARE(QFileInfo(running.socketPath()).absolutePath(), expected + QStringLiteral("/penwhirl"));
        // hasRuntimeFolder is false here because XDG_RUNTIME_DIR was unset above.
        QVERIFY(!running.hasRuntimeFolder());

        // A second object built the same way has to make the same choice, skipping the same
        // planted path, or a later launch would not find the running one.
        ShellOpen second;
        QCOMPARE(second.socketPath(), running.socketPath());
        QVERIFY(!second.becomePrimary());
        QLocalSocket client;
        client.connectToServer(second.socketPath());
        QVERIFY(client.waitForConnected(2000));
    }

    void badRequestsNeverReachTheHandler()
    {
        QTemporaryDir dir;
        ShellOpen server(dir.filePath(QStringLiteral("run")));
        QVERIFY(server.becomePrimary());
        int handled = 0;
        server.setHandler([&handled](const QString &, bool *) { ++handled; });

        // A flood of connections that claim huge requests, send garbage, or
        // say nothing at all; the event loop stays free throughout.
        QList<QLocalSocket *> sockets;
        // Sixty clients in three kinds by i mod 3: 0 claims a length of 2^30 bytes, 1 sends only
        // two 0xff bytes of a four-byte head, and 2 sends nothing.
        for (int i = 0; i < 60; ++i) {
            auto *s = new QLocalSocket(this);
            QByteArray head(4, 0);
            if (i % 3 == 0)
                qToBigEndian<quint32>(1u << 30, head.data());
            else if (i % 3 == 1)
                head = "\xff\xff";
            else
                head.clear();
            // Each head is written from the socket's own connected signal, so the loop never waits
            // on a connection.
            connect(s, &QLocalSocket::connected, s, [s, head] { s->write(head); });
            s->connectToServer(server.socketPath());
            sockets << s;
        }
        // Every one reaches the server and says what it has to say.
        QTRY_VERIFY(std::all_of(sockets.begin(), sockets.end(), [](QLocalSocket *s) {
            // A socket is done once it has left ConnectingState and has nothing left to write.
            return s->state() != QLocalSocket::ConnectingState && s->bytesToWrite() == 0;
        }));
        // Silent connections are dropped after their time limit, and none
        // of them was taken for a request.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(sockets.begin(), sockets.end(),
                                             [](QLocalSocket *s) { return s->state() == QLocalSocket::UnconnectedState; }),
                                 ShellOpen::ConnectionTimeoutMs + 3000);
        // Not one of the sixty, not even the claim of 2^30 bytes, reached the handler.
        QCOMPARE(handled, 0);
        qDeleteAll(sockets);

        // A good request still gets through afterwards.
        QLocalSocket good;
        good.connectToServer(server.socketPath());
        QVERIFY(good.waitForConnected(2000));
        // This request has no quotes, but the older unquoted form is still accepted.
        good.write(frame("[open(/x.rtf)]"));
        QTRY_COMPARE(handled, 1);
        // Waits for either the answer byte or the server closing the connection; the answer must
        // be A.
        QTRY_VERIFY(good.bytesAvailable() > 0 || good.state() == QLocalSocket::UnconnectedState);
        QCOMPARE(good.readAll(), QByteArray("A"));
    }

    // Any file name survives the trip: quoted inside the brackets, quotes
    // doubled; the older unquoted form is still read as it always was.
    void requestGrammar_data()
    {
        // end is the index just past the parsed command, with -1 meaning the full length of the
        // request.
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("end");
        const QString awkward = QStringLiteral("/home/ann/my story [1] \u00e9\U0001F600 (\"draft\").rtf");
        QTest::newRow("quoted") << ShellOpen::openRequest(awkward) << true << "open" << awkward << -1;
        // Trace: "[open(/a/b c.rtf)]" has 18 characters, all read, so end is 18.
        QTest::newRow("old form") << "[open(/a/b c.rtf)]" << true << "open" << "/a/b c.rtf" << 18;
        // Unquoted, parsing stops at the first ']', which sits at index 14, so end is 15 and the
        // rest of the name is never read.
        QTest::newRow("old form cut at ]") << "[open(/a/my [1].rtf)]" << true << "open" << "/a/my [" << 15;
        // "[open]" is six characters with no parentheses, so the argument is empty and end is 6.
        QTest::newRow("no argument") << "[open]" << true << "open" << "" << 6;
        // An opening quote with no closing quote is read the unquoted way, so the quote stays in
        // the argument.
        QTest::newRow("unclosed quote") << "[open(\"/a.rtf)]" << true << "open" << "\"/a.rtf" << 15;
        // None of these three is a complete bracketed command, so parseCommand returns nothing and
        // after is not checked.
        QTest::newRow("no bracket") << "open(/a.rtf)" << false << "" << "" << 0;
        QTest::newRow("never closed") << "[open(/a.rtf)" << false << "" << "" << 0;
        QTest::newRow("empty") << "" << false << "" << "" << 0;
    }
    void requestGrammar()
    {
        QFETCH(QString, request);
        QFETCH(bool, wellFormed);
        QFETCH(QString, verb);
        QFETCH(QString, argument);
        QFETCH(int, end);
        // Starts at -2, which no row expects, so a parse that never set it cannot pass the
        // comparison.
        qsizetype after = -2;
        const std::optional<ShellOpen::Command> command = ShellOpen::parseCommand(request, 0, &after);
        QCOMPARE(command.has_value(), wellFormed);
        if (!wellFormed)
            return;
        QCOMPARE(command->verb, verb);
        QCOMPARE(command->argument, argument);
        QCOMPARE(after, end < 0 ? request.size() : end);
    }
};

QTEST_MAIN(TestShellOpen)
#include "tst_shellopen.moc"
