#include "platform/registry/hivefile.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <sys/stat.h>

namespace HiveFile {
namespace {

// Other instances hold the lock only for one small write.
constexpr int LockWaitMs = 5000;

} // namespace

Loaded load(const QString &path)
{
    // Only a file that is surely not there is missing: one in a folder we may
    // not look into could hold anything.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? State::Missing : State::Unreadable, {}};
    const QFileInfo info(path);
    // Only a regular file is opened: a FIFO or device would block or never end.
    if (!info.isFile())
        return {State::Unreadable, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {State::Unreadable, {}};
    const QByteArray bytes = file.read(MaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {State::Unreadable, {}};
    if (bytes.size() > MaxBytes)
        return {State::Damaged, {}};
    std::optional<HiveContents> contents = HiveContents::parse(bytes);
    if (!contents)
        return {State::Damaged, {}};
    return {State::Good, std::move(*contents)};
}

bool update(const QString &path, const std::function<bool(HiveContents &)> &change)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMs))
        return false;

    Loaded loaded = load(path);
    if (loaded.state == State::Unreadable)
        return false; // writing over it would throw away what we could not read
    if (!change(loaded.contents))
        return true;
    const QByteArray text = loaded.contents.toText();
    if (text.size() > MaxBytes)
        return false;
    if (loaded.state == State::Damaged) {
        // Keep the damaged file for whoever wants to mend it by hand.
        const QString aside = path + QStringLiteral(".damaged");
        QFile::remove(aside);
        if (!QFile::rename(path, aside))
            return false;
    }
    return AtomicFile::write(path, text);
}

} // namespace HiveFile
