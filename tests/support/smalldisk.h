#pragma once
// A real full disk for a test: a small memory file system mounted on a
// folder for as long as the object lives. Only root may mount one; as
// anyone else the check is skipped, saying so.
//
//     SmallDisk disk(folder, 64 * 1024);
//     SMALL_DISK_OR_SKIP(disk);
#include <QDir>
#include <QProcess>
#include <QString>
#include <QtTest>

#include <unistd.h>

class SmallDisk
{
public:
    SmallDisk(const QString &folder, qint64 bytes)
        : m_folder(folder)
    {
        if (::geteuid() != 0) {
            m_why = QStringLiteral("only root may mount a small disk (tmpfs) for a full-disk check; "
                                   "run the test as root, as CI does, to try it");
            return;
        }
        if (!QDir().mkpath(folder)) {
            m_why = QStringLiteral("cannot make the folder %1").arg(folder);
            return;
        }
        QProcess mount;
        mount.setProcessChannelMode(QProcess::MergedChannels);
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=%1").arg(bytes), QStringLiteral("tmpfs"), folder});
        if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
            m_why = QStringLiteral("mount -t tmpfs failed: %1").arg(QString::fromLocal8Bit(mount.readAll()).trimmed());
        else
            m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    bool mayTry() const { return ::geteuid() == 0; }

private:
    QString m_folder;
    QString m_why;
    bool m_mounted = false;
};

// Skips the check where only root could mount the disk; as root a disk
// that did not mount fails it, with mount's own words.
#define SMALL_DISK_OR_SKIP(disk)                                                                                   \
    do {                                                                                                           \
        if (!(disk).mayTry())                                                                                      \
            QSKIP(qPrintable((disk).why()));                                                                       \
        QVERIFY2((disk).mounted(), qPrintable((disk).why()));                                                      \
    } while (false)
