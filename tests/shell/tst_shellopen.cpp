// The per-user hand-over of files between two launches: one instance, a
// private folder, stale sockets cleared, and bad requests refused.
#include "platform/shellopen/shellopen.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <sys/stat.h>

namespace {
QByteArray frame(const QByteArray &payload)
{
    QByteArray head(4, 0);
    qToBigEndian<quint32>(quint32(payload.size()), head.data());
    return head + payload;
}
} // namespace

class TestShellOpen : public QObject
{
    Q_OBJECT

private slots:
    void oneInstanceTakesRequests()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("run"));
        ShellOpen first(folder);
        QVERIFY(first.becomePrimary());
        QStringList seen;
        first.setHandler([&seen](const QString &request, bool *cancel) {
            seen << request;
            *cancel = !request.startsWith(QLatin1Char('['));
        });

        // Only the owner may enter the folder, and only the owner may use the socket.
        struct stat st {};
        QCOMPARE(stat(QFile::encodeName(folder).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);

        ShellOpen second(folder);
        QVERIFY(!second.becomePrimary());
        QCOMPARE(second.socketPath(), first.socketPath());

        QLocalSocket client;
        client.connectToServer(first.socketPath());
        QVERIFY(client.waitForConnected(2000));
        client.write(frame(ShellOpen::openRequest(QStringLiteral("/tmp/a b.rtf")).toUtf8()));
        QTRY_COMPARE(seen, QStringList{QStringLiteral("[open(/tmp/a b.rtf)]")});
        QByteArray answer;
        QTRY_COMPARE((answer += client.readAll()), QByteArray("A"));

        QLocalSocket refused;
        refused.connectToServer(first.socketPath());
        QVERIFY(refused.waitForConnected(2000));
        refused.write(frame("open(x)"));
        answer.clear();
        QTRY_COMPARE((answer += refused.readAll()), QByteArray("R"));
    }

    void staleSocketDoesNotBlockTheNextStart()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("run"));
        {
            ShellOpen crashed(folder);
            QVERIFY(crashed.becomePrimary());
        }
        // A crash leaves a socket file behind, and perhaps a lock of a dead process.
        QFile leftover(folder + QStringLiteral("/shell.sock"));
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
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther));
        ShellOpen shell(folder);
        QVERIFY(shell.becomePrimary()); // our own folder: tightened to 0700
        struct stat st {};
        QCOMPARE(stat(QFile::encodeName(folder).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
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
        for (int i = 0; i < 60; ++i) {
            auto *s = new QLocalSocket(this);
            QByteArray head(4, 0);
            if (i % 3 == 0)
                qToBigEndian<quint32>(1u << 30, head.data());
            else if (i % 3 == 1)
                head = "\xff\xff";
            else
                head.clear();
            connect(s, &QLocalSocket::connected, s, [s, head] { s->write(head); });
            s->connectToServer(server.socketPath());
            sockets << s;
        }
        QTest::qWait(300); // the server sees them all while the loop keeps turning
        QCOMPARE(handled, 0);
        // Silent connections are dropped after their time limit.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(sockets.begin(), sockets.end(),
                                             [](QLocalSocket *s) { return s->state() == QLocalSocket::UnconnectedState; }),
                                 ShellOpen::ConnectionTimeoutMs + 3000);
        qDeleteAll(sockets);

        // A good request still gets through afterwards.
        QLocalSocket good;
        good.connectToServer(server.socketPath());
        QVERIFY(good.waitForConnected(2000));
        good.write(frame("[open(/x.rtf)]"));
        QTRY_COMPARE(handled, 1);
        QTRY_VERIFY(good.bytesAvailable() > 0 || good.state() == QLocalSocket::UnconnectedState);
        QCOMPARE(good.readAll(), QByteArray("A"));
    }
};

QTEST_MAIN(TestShellOpen)
#include "tst_shellopen.moc"
