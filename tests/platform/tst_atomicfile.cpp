// Whole-file writes: a failed write leaves the old file exactly as it was.
#include "platform/atomicfile.h"
#include "../support/smalldisk.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void replacesTheWholeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("story.rtf"));
        // The second write is shorter, so a write that only overwrote in place would leave the
        // tail of the first text.
        QVERIFY(AtomicFile::write(path, "first version, quite long"));
        QVERIFY(AtomicFile::write(path, "second"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("second"));
        // Only the target remains in the folder, so no temporary or backup file outlives a
        // successful write.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("story.rtf")});
    }

    void missingFolderIsReported()
    {
        QTemporaryDir dir;
        QString error;
        // Parent folders are not created: the write returns false and fills the optional error
        // text.
        QVERIFY(!AtomicFile::write(dir.filePath(QStringLiteral("no/such/folder/a.rtf")), "x", &error));
        QVERIFY(!error.isEmpty());
    }

    void fullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString mountPoint = dir.filePath(QStringLiteral("small"));
        // A 64 KiB volume fits the 20 KiB old file but not the 1 MiB new one.
        SmallDisk disk(mountPoint, 64 * 1024);
        SMALL_DISK_OR_SKIP(disk);
        const QString path = mountPoint + QStringLiteral("/story.rtf");
        const QByteArray old(20 * 1024, 'o');
        const bool wroteOld = AtomicFile::write(path, old);
        QString error;
        const bool wroteBig = AtomicFile::write(path, QByteArray(1024 * 1024, 'n'), &error);
        QFile f(path);
        const QByteArray after = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        f.close();
        // Hidden is included so that a dot-named temporary left by the failed write would still be
        // listed.
        const QStringList left = QDir(mountPoint).entryList(QDir::Files | QDir::Hidden);

        QVERIFY(wroteOld);
        QVERIFY(!wroteBig);
        QVERIFY(!error.isEmpty());
        QCOMPARE(after, old);
        QCOMPARE(left, QStringList{QStringLiteral("story.rtf")}); // no temporary left behind
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
