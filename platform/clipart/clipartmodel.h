#pragma once
// The clips of one folder of the collection, or those whose names match a
// search, with thumbnails made only when the view asks for them (that is,
// when they come into view), a few at a time between events.
#include "platform/clipart/clipartcatalogue.h"
#include "platform/clipart/thumbnailcache.h"

#include <QAbstractListModel>
#include <QImage>
#include <QSet>
#include <QTimer>
#include <QVector>

class ClipArtModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { PathRole = Qt::UserRole + 1 };

    explicit ClipArtModel(ClipArtCatalogue catalogue, const QString &cacheFolder = QString(),
                          QObject *parent = nullptr);

    const ClipArtCatalogue &catalogue() const { return m_catalogue; }
    // Shows one folder's clips; a search, when set, shows matches from every folder.
    void setGroup(int group);
    void setSearch(const QString &text);
    // True while thumbnails wait to be made.
    bool busy() const { return !m_queue.isEmpty(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

signals:
    // A clip turned out to be undrawable and left the list.
    void clipDropped(const QString &path);

private:
    void rebuild();
    void makeSome();

    ClipArtCatalogue m_catalogue;
    mutable ThumbnailCache m_cache;
    int m_group = 0;
    QString m_search;
    QVector<int> m_rows;                // indices into m_catalogue.clips
    QSet<int> m_bad;                    // clips that can't be drawn
    mutable QVector<int> m_queue;       // clips waiting for a thumbnail, latest asked last
    mutable QSet<int> m_queued;
    QImage m_waiting;                   // shown until the thumbnail is made
    QTimer m_timer;
};
