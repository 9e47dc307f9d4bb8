/*
 * Keeps crash-recovery snapshots in a per-user folder. Each snapshot is a JSON record plus a
 * content file, both named after the run and slot, and each run has one lock file. The constructor
 * prepares the folder and takes this run's lock, and only then do save, remove and removeAll act.
 * found lists snapshots left by runs that no longer hold their lock, deleting expired or stale
 * files as it goes; content and discard then act on what it returned.
 */
#include "platform/recovery/recoverystore.h"

#include "platform/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>
#include <unistd.h>

namespace {
const QString RecordSuffix = QStringLiteral(".record");
const QString ContentSuffix = QStringLiteral(".rtf");
const QString WordBankSuffix = QStringLiteral(".words");
const QString LockSuffix = QStringLiteral(".lock");
const QString FormatTag = QStringLiteral("penwhirl-recovery-1");

// Only a folder of this user, readable by no one else, is trusted.
bool isOurs(const QFileInfo &info)
{
    // Only the owner is compared here; the folder's permission bits are checked in the
    // constructor.
    return info.exists() && info.ownerId() == uint(::getuid());
}

QByteArray readLimited(const QString &path, qint64 limit)
{
    QFile f(path);
    // A file not owned by this user, not openable, or larger than limit reads as empty, which
    // found then treats as a damaged record.
    if (!isOurs(QFileInfo(path)) || !f.open(QIODevice::ReadOnly) || f.size() > limit)
        return {};
    return f.read(limit);
}
} // namespace

QString RecoveryStore::defaultFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // Relative values are to be ignored, as for every XDG variable.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/penwhirl/recovery");
}

RecoveryStore::RecoveryStore(const QString &folder)
    : m_folder(folder)
{
    // The run name is the process id plus 8 hex digits of a random number, such as
    // "4312-0a1b2c3d", so a reused process id still gives a new name.
    m_run = QStringLiteral("%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    if (!QDir().mkpath(m_folder))
        return;
    // The folder is set to owner-only access and then checked. If it still lets group or others
    // read or write, or belongs to another user, the constructor returns before taking any lock.
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QFileInfo info(m_folder);
    if (!isOurs(info) || (info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther)))
        return;
    m_lock = std::make_unique<QLockFile>(m_folder + QLatin1Char('/') + m_run + LockSuffix);
    // tryLock(0) does not wait; if the lock is not taken, save, remove and removeAll do nothing.
    m_ok = m_lock->tryLock(0);
}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::recordPath(const QString &run, int slot) const
{
    return m_folder + QLatin1Char('/') + run + QLatin1Char('-') + QString::number(slot) + RecordSuffix;
}

QString RecoveryStore::contentPath(const QString &run, int slot) const
{
    // The word-bank slot uses the ".words" suffix and every other slot uses ".rtf", which is why
    // the expiry cleanup in found removes both.
    return m_folder + QLatin1Char('/') + run + QLatin1Char('-') + QString::number(slot)
        + (slot == WordBankSlot ? WordBankSuffix : ContentSuffix);
}

bool RecoveryStore::save(int slot, const QString &caption, const QString &filePath, const QByteArray &rtf)
{
    if (!m_ok)
        return false;
    // The content first: a record never points at a snapshot older than itself.
    if (!AtomicFile::write(contentPath(m_run, slot), rtf))
        return false;
    // The record names its own run and slot; found rebuilds the file name from them and rejects
    // any record that does not match.
    QJsonObject record;
    record.insert(QStringLiteral("format"), FormatTag);
    record.insert(QStringLiteral("caption"), caption);
    record.insert(QStringLiteral("path"), filePath);
    record.insert(QStringLiteral("slot"), slot);
    record.insert(QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    record.insert(QStringLiteral("run"), m_run);
    return AtomicFile::write(recordPath(m_run, slot), QJsonDocument(record).toJson(QJsonDocument::Compact));
}

void RecoveryStore::remove(int slot)
{
    if (!m_ok)
        return;
    // The record goes first, so a half-removed snapshot is never offered.
    QFile::remove(recordPath(m_run, slot));
    QFile::remove(contentPath(m_run, slot));
}

void RecoveryStore::removeAll()
{
    if (!m_ok)
        return;
    // The trailing "-" limits removal to this run's record and content files; the lock, named run
    // + ".lock", stays.
    const QString prefix = m_run + QLatin1Char('-');
    const QStringList names = QDir(m_folder).entryList({prefix + QLatin1Char('*')}, QDir::Files);
    for (const QString &name : names)
        QFile::remove(m_folder + QLatin1Char('/') + name);
}

bool RecoveryStore::runIsGoing(const QString &run) const
{
    if (run == m_run)
        return true;
    // A run that is going holds its lock; a crashed run's lock is stale and
    // is taken over (and given back at once).
    QLockFile lock(m_folder + QLatin1Char('/') + run + LockSuffix);
    // tryLock fails while a live process holds that lock, so that run counts as going.
    if (!lock.tryLock(0))
        return true;
    // Unlocking deletes the lock file, so a crashed run's lock is gone after this check.
    lock.unlock();
    return false;
}

QList<RecoveryStore::Snapshot> RecoveryStore::found(QStringList *unreadable)
{
    QList<Snapshot> result;
    const QFileInfo folderInfo(m_folder);
    if (!isOurs(folderInfo))
        return result;
    const QDateTime expiry = QDateTime::currentDateTimeUtc().addDays(-KeepDays);
    // With QDir::Time the list runs newest first, so the tail past MaxRecords holds the oldest
    // records.
    QFileInfoList records =
        QDir(m_folder).entryInfoList({QLatin1Char('*') + RecordSuffix}, QDir::Files, QDir::Time);
    // Records past the limit are not read, but a week's age tells from the file alone.
    for (const QFileInfo &info : records.mid(MaxRecords)) {
        // Those tail records are deleted, together with both possible content files, only when
        // past KeepDays by file time and owned by this user.
        if (info.lastModified() < expiry.toLocalTime() && isOurs(info)) {
            const QString base = info.filePath().chopped(RecordSuffix.size());
            QFile::remove(info.filePath());
            QFile::remove(base + ContentSuffix);
            QFile::remove(base + WordBankSuffix);
        }
    }
    records = records.mid(0, MaxRecords);
    for (const QFileInfo &info : records) {
        // Someone else's file has no business here: not ours to read, nor to name.
        if (!isOurs(info))
            continue;
        const QByteArray bytes = readLimited(info.filePath(), MaxRecordBytes);
        QJsonParseError error{};
        const QJsonObject record = QJsonDocument::fromJson(bytes, &error).object();
        Snapshot s;
        // The caption is cut to 260 characters and the path to 4096; a missing slot reads as -1
        // and fails the check below.
        s.caption = record.value(QStringLiteral("caption")).toString().left(260);
        s.filePath = record.value(QStringLiteral("path")).toString().left(4096);
        s.slot = record.value(QStringLiteral("slot")).toInt(-1);
        s.time = QDateTime::fromString(record.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
        s.run = record.value(QStringLiteral("run")).toString();
        s.recordFile = info.filePath();
        // The run must be non-empty and free of "/", and the record's file name must equal the one
        // rebuilt from its run and slot. A record therefore only names content beside it in this
        // folder, and that content file must exist.
        const bool sound = error.error == QJsonParseError::NoError
            && record.value(QStringLiteral("format")).toString() == FormatTag && s.slot >= 0 && s.slot < 1000
            && s.time.isValid() && !s.run.isEmpty() && !s.run.contains(QLatin1Char('/'))
            && info.fileName() == QFileInfo(recordPath(s.run, s.slot)).fileName()
            && QFileInfo::exists(contentPath(s.run, s.slot));
        if (!sound) {
            // Damaged records go after the same week as the others.
            if (info.lastModified() < expiry.toLocalTime()) {
                QFile::remove(info.filePath());
                continue;
            }
            // Recent damaged records are kept and reported by file name when the caller passed a
            // list.
            if (unreadable)
                unreadable->append(info.fileName());
            continue;
        }
        // Snapshots of runs still going, this one included, are left alone.
        if (runIsGoing(s.run))
            continue;
        // A sound record past KeepDays by its recorded time is removed along with its content.
        if (s.time < expiry) {
            discard(s);
            continue;
        }
        result.append(s);
    }
    // The locks of runs that ended without a snapshot: taking one over and
    // giving it back removes it.
    const QStringList locks = QDir(m_folder).entryList({QLatin1Char('*') + LockSuffix}, QDir::Files, QDir::Time);
    // Checking at most MaxRecords lock names, newest first, clears stale locks; the answers are
    // not used.
    for (const QString &lock : locks.mid(0, MaxRecords))
        runIsGoing(lock.chopped(LockSuffix.size()));
    // Returns the newest snapshot first, by recorded time.
    std::sort(result.begin(), result.end(), [](const Snapshot &a, const Snapshot &b) { return a.time > b.time; });
    return result;
}

QByteArray RecoveryStore::content(const Snapshot &snapshot) const
{
    // Content over MaxSnapshotBytes, or not owned by this user, comes back empty.
    return readLimited(contentPath(snapshot.run, snapshot.slot), MaxSnapshotBytes);
}

void RecoveryStore::discard(const Snapshot &snapshot)
{
    // Refuses run names that are empty or contain "/", the same rule found applies before
    // returning a snapshot.
    if (snapshot.run.isEmpty() || snapshot.run.contains(QLatin1Char('/')))
        return;
    QFile::remove(recordPath(snapshot.run, snapshot.slot));
    QFile::remove(contentPath(snapshot.run, snapshot.slot));
}
