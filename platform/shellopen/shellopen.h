#pragma once
// Hands files from a second launch to the instance already running, the way
// the shell's "open" request reached a running program on Windows.
//
// One instance per user holds a lock file in a private runtime folder (mode
// 0700) and listens on a local socket beside it. Only the lock holder may
// clear a stale socket and listen, so a running instance's socket is never
// replaced. A request is the execute text unchanged, e.g. "[open(/home/ann/Story.rtf)]",
// framed by a 4-byte big-endian length; the answer is one byte, 'A' accepted
// or 'R' refused.
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;

class ShellOpen : public QObject
{
    Q_OBJECT
public:
    // Requests larger than this are refused unread.
    static constexpr int MaxRequestBytes = 4096;
    // A connection that hasn't sent its request by then is dropped.
    static constexpr int ConnectionTimeoutMs = 3000;
    static constexpr int MaxConnections = 16;
    static constexpr int MaxQueuedRequests = 64;

    // folder: where the lock and socket live; empty means the user's runtime folder.
    explicit ShellOpen(const QString &folder = QString(), QObject *parent = nullptr);
    ~ShellOpen() override;

    // Makes the private folder (and, without a runtime folder, the private
    // folder it lies in) where needed; empty when it is ready, else why it
    // cannot be used, for the user: e.g. it belongs to another user.
    // Without a runtime folder it lies in the home, else in the first
    // folder of ours in the temporary folder.
    QString folderProblem() const;
    // False when the session has no runtime folder (XDG_RUNTIME_DIR), so
    // that a folder of ours in the temporary folder stands in for it.
    bool hasRuntimeFolder() const { return m_privateBase.isEmpty(); }

    // Takes the per-user instance lock and starts listening. False when
    // another instance holds the lock (or folderProblem() is not empty).
    bool becomePrimary();
    bool isPrimary() const { return m_server != nullptr; }

    // From a second launch: sends one request to the running instance and
    // waits a while for its answer (accepted stays false without one).
    // Returns false when the request could not be delivered.
    bool send(const QString &request, bool *accepted = nullptr, int timeoutMs = 5000) const;

    enum class Delivery { NotDelivered, Accepted, Refused, NoAnswer };
    Delivery deliver(const QString &request, int timeoutMs = 5000) const;

    // The execute text that opens one file.
    static QString openRequest(const QString &path);

    // One command of a request: "[open(path)]" gives verb "open", argument "path".
    struct Command
    {
        QString verb;
        QString argument;
        bool operator==(const Command &) const = default;
    };
    // The command that starts at position from: "[verb]" or "[verb(argument)]",
    // the argument quoted or not. *end is set to the position after it. No
    // value when no well-formed command starts there.
    static std::optional<Command> parseCommand(const QString &request, qsizetype from = 0, qsizetype *end = nullptr);

    QString socketPath() const;
    QString lockPath() const;

    // Called with each request, one at a time, in arrival order; the handler
    // sets *cancel to refuse it.
    using Handler = std::function<void(const QString &request, bool *cancel)>;
    void setHandler(Handler handler) { m_handler = std::move(handler); }

signals:
    void requestHandled(const QString &request, bool accepted);

private:
    struct Pending
    {
        QPointer<QLocalSocket> socket;
        QString request;
    };
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);
    void processQueue();
    // Empty when folder is a directory of ours that only we may use.
    static QString makePrivate(const QString &folder);
    // Where a private folder may stand in for a missing runtime folder, best first.
    static QStringList privatePlaces();
    // Folders tried in the temporary folder, after the first.
    static constexpr int MaxTemporaryPlaces = 8;

    QString m_folder;
    QString m_privateBase; // our own folder standing in for the runtime folder, when there is none
    QString m_placeProblem; // why the first place tried for it could not be used
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    Handler m_handler;
    QList<Pending> m_queue;
    bool m_busy = false;
};
