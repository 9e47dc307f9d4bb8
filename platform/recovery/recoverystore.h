#pragma once
// Snapshots of unsaved documents, kept in a private folder of the user's
// state folder so that work survives a crash, a power cut or a closed lid.
// Each snapshot is two files: the document as RTF and a small record beside
// it (caption, file path, slot, time, the run it belongs to). Every run holds
// a lock file; the snapshots of a run whose lock is free were left by a run
// that did not end normally. Nothing here ever shows a message: failures are
// returned, and what can't be read is listed for the recovery dialog.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

class RecoveryStore
{
public:
    struct Snapshot
    {
        QString caption;
        QString filePath; // empty for a document without a file
        int slot = 0;
        QDateTime time;   // of the last change
        QString run;      // the run that wrote it
        QString recordFile; // where the record is (set by found())

        bool isWordBank() const { return slot == WordBankSlot; }
    };

    // The word bank's unsaved list is kept as the snapshot of this slot, its
    // content the list as a word-bank file holds it.
    static constexpr int WordBankSlot = 999;

    // Largest record and snapshot read; anything bigger counts as damaged.
    static constexpr qint64 MaxRecordBytes = 16 * 1024;
    static constexpr qint64 MaxSnapshotBytes = 256LL * 1024 * 1024;
    // Snapshots left behind are kept this long, then removed.
    static constexpr int KeepDays = 7;
    // Records read in one search (newest first); the rest wait, though those
    // past the week still go.
    static constexpr int MaxRecords = 64;

    // $XDG_STATE_HOME/penwhirl/recovery, or ~/.local/state/penwhirl/recovery.
    static QString defaultFolder();

    // Starts a run: creates the folder (mode 0700) and takes this run's lock.
    // A store that could not do so writes nothing (ok() is false).
    explicit RecoveryStore(const QString &folder = defaultFolder());
    ~RecoveryStore(); // releases the lock; the snapshots stay

    bool ok() const { return m_ok; }
    QString folder() const { return m_folder; }
    QString run() const { return m_run; }

    // Writes (atomically) the snapshot of this run's document in slot.
    bool save(int slot, const QString &caption, const QString &filePath, const QByteArray &rtf);
    // Removes this run's snapshot of slot, if any.
    void remove(int slot);
    // Removes all of this run's snapshots (a normal end).
    void removeAll();

    // Snapshots left by runs that are no longer going, newest first; those
    // older than KeepDays are removed on the way. unreadable (if given) gets
    // the names of records that could not be read.
    QList<Snapshot> found(QStringList *unreadable = nullptr);
    // The RTF of a found snapshot; empty when it can't be read.
    QByteArray content(const Snapshot &snapshot) const;
    // Removes a found snapshot (it has been recovered).
    void discard(const Snapshot &snapshot);

private:
    QString recordPath(const QString &run, int slot) const;
    QString contentPath(const QString &run, int slot) const;
    bool runIsGoing(const QString &run) const;

    QString m_folder;
    QString m_run;
    bool m_ok = false;
    std::unique_ptr<QLockFile> m_lock;
};
