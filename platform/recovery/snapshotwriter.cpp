/*
 * Queues save and remove requests from the caller's thread and carries them out one at a time on a
 * low-priority worker thread. One mutex guards the queue, the busy flag, the stop flag and the
 * counters. m_wake rouses the worker when a request arrives or stopping begins, and m_idle rouses
 * wait() once the queue has emptied. The worker drops the lock while it calls the store, so
 * enqueue never waits on the disk.
 */
#include "platform/recovery/snapshotwriter.h"

#include "platform/recovery/recoverystore.h"

#include <QMutexLocker>
#include <QThread>

#include <algorithm>

SnapshotWriter::SnapshotWriter(RecoveryStore &store)
    : m_store(store)
    , m_thread(QThread::create([this] { run(); }))
{
    m_thread->setObjectName(QStringLiteral("SnapshotWriter"));
    // Started only here, after every member exists, since the worker touches the queue and flags
    // from its first step.
    m_thread->start(QThread::LowPriority);
}

SnapshotWriter::~SnapshotWriter()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_wake.wakeAll();
    }
    // The worker returns only once the queue is empty, so this join blocks until every pending
    // request has reached the store.
    m_thread->wait();
}

void SnapshotWriter::enqueue(Request request)
{
    QMutexLocker lock(&m_mutex);
    if (request.kind == Request::Kind::Save) {
        // Only the newest content of a slot matters.
        const auto stale = std::find_if(m_queue.begin(), m_queue.end(), [&](const Request &r) {
            return r.kind == Request::Kind::Save && r.slot == request.slot;
        });
        if (stale != m_queue.end()) {
            *stale = std::move(request);
            // No wake is needed: the queue already held this request, so the worker was woken for
            // it.
            return;
        }
    }
    m_queue.push_back(std::move(request));
    m_wake.wakeAll();
}

void SnapshotWriter::save(int slot, const QString &caption, const QString &filePath, const QByteArray &content)
{
    enqueue({Request::Kind::Save, slot, caption, filePath, content});
}

void SnapshotWriter::remove(int slot) { enqueue({Request::Kind::Remove, slot, {}, {}, {}}); }

void SnapshotWriter::removeAll() { enqueue({Request::Kind::RemoveAll, 0, {}, {}, {}}); }

void SnapshotWriter::wait()
{
    QMutexLocker lock(&m_mutex);
    while (m_busy || !m_queue.empty())
        m_idle.wait(&m_mutex);
}

int SnapshotWriter::written() const
{
    QMutexLocker lock(&m_mutex);
    return m_written;
}

int SnapshotWriter::failed() const
{
    QMutexLocker lock(&m_mutex);
    return m_failed;
}

void SnapshotWriter::run()
{
    QMutexLocker lock(&m_mutex);
    for (;;) {
        while (m_queue.empty() && !m_stopping)
            m_wake.wait(&m_mutex);
        // Reached with an empty queue only when stopping, so pending requests are always drained
        // first.
        if (m_queue.empty())
            return; // stopping, and nothing left to do
        Request request = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        // Unlocked during the store call so callers can keep enqueueing; m_busy keeps wait() from
        // returning while this request runs.
        lock.unlock();
        bool ok = true;
        switch (request.kind) {
        case Request::Kind::Save:
            ok = m_store.save(request.slot, request.caption, request.filePath, request.content);
            break;
        case Request::Kind::Remove:
            m_store.remove(request.slot);
            break;
        case Request::Kind::RemoveAll:
            m_store.removeAll();
            break;
        }
        lock.relock();
        m_busy = false;
        if (request.kind == Request::Kind::Save)
            ++(ok ? m_written : m_failed);
        if (m_queue.empty())
            m_idle.wakeAll();
    }
}
