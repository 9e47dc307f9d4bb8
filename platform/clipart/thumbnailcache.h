#pragma once
// Thumbnails of clip art, made once and kept as small PNG files under the
// user's cache folder, keyed by the clip's path, size and time of change.
#include <QCache>
#include <QImage>
#include <QString>

class ThumbnailCache
{
public:
    static constexpr int Side = 96; // pixels; big enough to point at with a small finger

    // folder: where the files go; empty for the user's cache folder.
    explicit ThumbnailCache(const QString &folder = QString());

    // The thumbnail from memory or disk; null when it must be made first.
    QImage cached(const QString &path);
    // Makes (and stores) the thumbnail; false when the clip can't be drawn,
    // which is remembered too so that it is not tried again.
    bool make(const QString &path, QImage *image);
    // Whether an earlier make() found the clip undrawable.
    bool knownBad(const QString &path) const;

    QString folder() const { return m_folder; }

private:
    QString keyFor(const QString &path) const;

    QString m_folder;
    QCache<QString, QImage> m_memory;
};
