#include "platform/shellopen/shellopen.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray frame(const QByteArray &payload)
{
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(payload.size()), out.data());
    return out + payload;
}

} // namespace

ShellOpen::ShellOpen(const QString &folder, QObject *parent)
    : QObject(parent)
{
    if (!folder.isEmpty()) {
        m_folder = folder;
        return;
    }
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        m_folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/penwhirl");
        return;
    }
    // No runtime folder for the session: a private folder of ours stands in
    // for it. Every launch goes down the same list and stops at the same
    // place: the first that is ours alone, or can be made so. A folder
    // another user made in the temporary folder first is passed by.
    const QStringList places = privatePlaces();
    for (const QString &place : places) {
        const QString problem = makePrivate(place);
        if (problem.isEmpty()) {
            m_privateBase = place;
            break;
        }
        if (m_placeProblem.isEmpty())
            m_placeProblem = problem;
    }
    if (m_privateBase.isEmpty())
        m_privateBase = places.constLast();
    m_folder = m_privateBase + QStringLiteral("/penwhirl");
}

QStringList ShellOpen::privatePlaces()
{
    QStringList places;
    // In the home, which nobody else can make folders in; named for the
    // machine, as one home may be in use on several at once.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QString host = QSysInfo::machineHostName();
    host.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (host.isEmpty())
        host = QStringLiteral("localhost");
    const QString home = cache + QStringLiteral("/penwhirl-run-") + host;
    // Unless its socket's name is longer than a socket's address can hold.
    constexpr qsizetype MaxSocketPath = sizeof(sockaddr_un::sun_path) - 1;
    if (!cache.isEmpty() && QDir().mkpath(cache)
        && QFile::encodeName(home + QStringLiteral("/penwhirl/shell.sock")).size() <= MaxSocketPath)
        places.append(home);
    const QString temporary = QDir::tempPath() + QStringLiteral("/penwhirl-%1").arg(getuid());
    places.append(temporary);
    for (int n = 2; n <= MaxTemporaryPlaces; ++n)
        places.append(temporary + QStringLiteral("-%1").arg(n));
    return places;
}

ShellOpen::~ShellOpen()
{
    if (m_server) {
        m_server->close();
        QFile::remove(socketPath());
    }
}

QString ShellOpen::socketPath() const { return m_folder + QStringLiteral("/shell.sock"); }
QString ShellOpen::lockPath() const { return m_folder + QStringLiteral("/instance.lock"); }

QString ShellOpen::openRequest(const QString &path)
{
    QString quoted = path;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QStringLiteral("[open(\"%1\")]").arg(quoted);
}

std::optional<ShellOpen::Command> ShellOpen::parseCommand(const QString &request, qsizetype from, qsizetype *end)
{
    const qsizetype n = request.size();
    qsizetype p = from;
    if (p >= n || request.at(p) != QLatin1Char('['))
        return std::nullopt;
    ++p;
    Command command;
    while (p < n && request.at(p) != QLatin1Char('(') && request.at(p) != QLatin1Char(']'))
        command.verb += request.at(p++);
    if (p >= n)
        return std::nullopt;
    if (request.at(p) == QLatin1Char(']')) {
        if (end)
            *end = p + 1;
        return command; // a command without an argument
    }
    ++p; // past "("
    if (p < n && request.at(p) == QLatin1Char('"')) {
        // Quoted: any character, a quote doubled; then ")]".
        ++p;
        bool closed = false;
        while (p < n) {
            const QChar c = request.at(p++);
            if (c != QLatin1Char('"')) {
                command.argument += c;
            } else if (p < n && request.at(p) == QLatin1Char('"')) {
                command.argument += c;
                ++p;
            } else {
                closed = true;
                break;
            }
        }
        if (closed && p + 1 < n && request.at(p) == QLatin1Char(')') && request.at(p + 1) == QLatin1Char(']')) {
            if (end)
                *end = p + 2;
            return command;
        }
        // Not a quoted argument after all: read it the older way.
        command.argument.clear();
        p = from + 1 + command.verb.size() + 1;
    }
    // Unquoted, as older senders write it: up to the first "]", less the ")" before it.
    const qsizetype close = request.indexOf(QLatin1Char(']'), p);
    if (close < 0)
        return std::nullopt;
    command.argument = request.mid(p, qMax<qsizetype>(0, close - p - 1));
    if (end)
        *end = close + 1;
    return command;
}

QString ShellOpen::makePrivate(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QCoreApplication::translate("ShellOpen", "The folder %1 cannot be made: %2.").arg(folder, QString::fromLocal8Bit(strerror(errno)));
    // The folder must be ours and closed to everybody else: then no other
    // user can reach the socket, plant a lock or swap the folder.
    struct stat st {};
    if (lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return QStringLiteral("%1 is not a folder.").arg(folder);
    if (st.st_uid != getuid())
        return QCoreApplication::translate("ShellOpen", "The folder %1 belongs to another user.").arg(folder);
    if ((st.st_mode & 0777) != 0700 && chmod(native.constData(), 0700) != 0)
        return QCoreApplication::translate("ShellOpen", "The folder %1 cannot be made private.").arg(folder);
    return QString();
}

QString ShellOpen::folderProblem() const
{
    if (!m_privateBase.isEmpty()) {
        const QString problem = makePrivate(m_privateBase);
        if (!problem.isEmpty())
            return m_placeProblem.isEmpty() ? problem : m_placeProblem;
    } else if (!QDir().mkpath(QFileInfo(m_folder).absolutePath())) {
        return QCoreApplication::translate("ShellOpen", "The folder %1 cannot be made.").arg(QFileInfo(m_folder).absolutePath());
    }
    return makePrivate(m_folder);
}

bool ShellOpen::becomePrimary()
{
    if (m_server)
        return true;
    if (!folderProblem().isEmpty())
        return false;
    auto lock = std::make_unique<QLockFile>(lockPath());
    // The lock is held for the life of the instance: only a dead owner makes it stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);

    // We hold the lock, so any socket left here belongs to a crashed instance.
    QLocalServer::removeServer(socketPath());
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->setMaxPendingConnections(MaxConnections);
    if (!server->listen(socketPath())) {
        delete server;
        m_lock.reset();
        return false;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &ShellOpen::onNewConnection);
    return true;
}

void ShellOpen::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        const int open = int(m_server->findChildren<QLocalSocket *>().size());
        if (open > MaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(MaxRequestBytes + 4);
        auto *timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, socket, [socket] { socket->abort(); });
        timer->start(ConnectionTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void ShellOpen::onReadyRead(QLocalSocket *socket)
{
    if (socket->property("read").toBool())
        return;
    if (socket->bytesAvailable() < 4)
        return;
    uchar head[4];
    socket->peek(reinterpret_cast<char *>(head), 4);
    const quint32 length = qFromBigEndian<quint32>(head);
    if (length > quint32(MaxRequestBytes)) {
        socket->write("R");
        socket->disconnectFromServer();
        socket->setProperty("read", true);
        return;
    }
    if (socket->bytesAvailable() < qint64(4 + length))
        return;
    socket->read(4);
    const QByteArray payload = socket->read(length);
    socket->setProperty("read", true);
    // The request is in: however long handling it takes, the sender hears.
    if (auto *timer = socket->findChild<QTimer *>())
        timer->stop();
    if (m_queue.size() >= MaxQueuedRequests) {
        socket->write("R");
        socket->disconnectFromServer();
        return;
    }
    m_queue.append({socket, QString::fromUtf8(payload)});
    // Requests are handled from the event loop, one at a time, so a handler
    // that shows a message box never sees a second request nested inside it.
    QTimer::singleShot(0, this, &ShellOpen::processQueue);
}

void ShellOpen::processQueue()
{
    if (m_busy)
        return;
    m_busy = true;
    while (!m_queue.isEmpty()) {
        Pending p = m_queue.takeFirst();
        bool cancel = false;
        if (m_handler)
            m_handler(p.request, &cancel);
        if (p.socket && p.socket->state() == QLocalSocket::ConnectedState) {
            p.socket->write(cancel ? "R" : "A");
            p.socket->flush();
            p.socket->disconnectFromServer();
        }
        emit requestHandled(p.request, !cancel);
    }
    m_busy = false;
}

bool ShellOpen::send(const QString &request, bool *accepted, int timeoutMs) const
{
    const Delivery delivery = deliver(request, timeoutMs);
    if (accepted)
        *accepted = delivery == Delivery::Accepted;
    return delivery != Delivery::NotDelivered;
}

ShellOpen::Delivery ShellOpen::deliver(const QString &request, int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(timeoutMs))
        return Delivery::NotDelivered;
    socket.write(frame(request.toUtf8()));
    if (!socket.waitForBytesWritten(timeoutMs))
        return Delivery::NotDelivered;
    // Delivered. The instance may be busy with a dialog, in which case its
    // answer comes later than we care to wait.
    if (socket.bytesAvailable() < 1)
        socket.waitForReadyRead(timeoutMs);
    if (socket.bytesAvailable() < 1)
        return Delivery::NoAnswer;
    return socket.read(1).at(0) == 'A' ? Delivery::Accepted : Delivery::Refused;
}
