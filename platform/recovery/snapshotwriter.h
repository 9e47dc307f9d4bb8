#pragma once
// Writes a run's snapshots on a thread of its own, so that the disk (an
// atomic write waits for the data to reach it) never pauses the typing.
// Requests are carried out in the order they are made; a snapshot asked for
// while an older one of the same slot still waits replaces it.
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <deque>
#include <memory>

class QThread;
class RecoveryStore;

class SnapshotWriter
{
public:
    explicit SnapshotWriter(RecoveryStore &store);
    ~SnapshotWriter(); // finishes what was asked, then stops
    SnapshotWriter(const SnapshotWriter &) = delete;
    SnapshotWriter &operator=(const SnapshotWriter &) = delete;

    void save(int slot, const QString &caption, const QString &filePath, const QByteArray &content);
    void remove(int slot);
    void removeAll();
    // Returns once everything asked so far has been done.
    void wait();

    // Snapshots written and failed so far (for tests and benchmarks).
    int written() const;
    int failed() const;

private:
    struct Request
    {
        enum class Kind { Save, Remove, RemoveAll } kind;
        int slot = 0;
        QString caption;
        QString filePath;
        QByteArray content;
    };
    void enqueue(Request request);
    void run();

    RecoveryStore &m_store;
    mutable QMutex m_mutex;
    QWaitCondition m_wake; // a request came, or it is time to stop
    QWaitCondition m_idle; // the queue has run dry
    std::deque<Request> m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    int m_written = 0;
    int m_failed = 0;
    std::unique_ptr<QThread> m_thread;
};
