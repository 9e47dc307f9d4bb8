/*
 * Keeps thumbnails in two tiers: a memory cache keyed by the clip's path, and PNG files in the
 * cache folder named by keyFor's hash. cached looks in memory, then on disk, and copies a disk hit
 * into memory. make draws the thumbnail through PictureFiles::thumbnail and stores it in both
 * tiers, or else leaves an empty .bad file that knownBad looks for.
 */
#include "platform/clipart/thumbnailcache.h"

#include "platform/clipart/picturefile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
constexpr qint64 MaxThumbnailBytes = 1024 * 1024;
}

ThumbnailCache::ThumbnailCache(const QString &folder)
    : m_folder(folder.isEmpty()
                   ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/clipart-thumbnails")
                   : folder)
{
    // Each insert costs one, so up to 4000 images stay in memory.
    m_memory.setMaxCost(4000); // thumbnails kept in memory
    QDir().mkpath(m_folder);
}

QString ThumbnailCache::keyFor(const QString &path) const
{
    const QFileInfo info(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(info.absoluteFilePath().toUtf8());
    hash.addData(QByteArray::number(info.size()));
    hash.addData(QByteArray::number(info.lastModified().toMSecsSinceEpoch()));
    // The size, the time of change and Side all enter the hash, so an edited clip or a new Side
    // gets a new file name and is made again.
    hash.addData(QByteArray::number(Side));
    return QString::fromLatin1(hash.result().toHex());
}

QImage ThumbnailCache::cached(const QString &path)
{
    if (const QImage *image = m_memory.object(path))
        return *image;
    QFile file(m_folder + QLatin1Char('/') + keyFor(path) + QStringLiteral(".png"));
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxThumbnailBytes)
        return {};
    QImage image;
    // A file larger than Side either way is refused, so a cell never gets a picture bigger than
    // itself.
    if (!image.loadFromData(file.readAll(), "png") || image.width() > Side || image.height() > Side)
        return {};
    m_memory.insert(path, new QImage(image));
    return image;
}

bool ThumbnailCache::knownBad(const QString &path) const
{
    return QFileInfo::exists(m_folder + QLatin1Char('/') + keyFor(path) + QStringLiteral(".bad"));
}

bool ThumbnailCache::make(const QString &path, QImage *image)
{
    const QString key = keyFor(path);
    const QImage made = PictureFiles::thumbnail(path, Side);
    if (made.isNull()) {
        QFile bad(m_folder + QLatin1Char('/') + key + QStringLiteral(".bad"));
        // The empty file's existence is the whole record.
        if (bad.open(QIODevice::WriteOnly))
            bad.close();
        return false;
    }
    // A lost cache file only costs making the thumbnail again, but a torn one
    // must never be read back: written whole or not at all.
    QSaveFile file(m_folder + QLatin1Char('/') + key + QStringLiteral(".png"));
    if (file.open(QIODevice::WriteOnly) && made.save(&file, "png"))
        file.commit();
    // The memory copy is kept even when the disk copy could not be written.
    m_memory.insert(path, new QImage(made));
    if (image)
        *image = made;
    return true;
}
