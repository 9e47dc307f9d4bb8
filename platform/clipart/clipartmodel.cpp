/*
 * Gives the view the rows of a catalogue: m_rows holds the clip positions of the current group, or
 * of the search result ranked by score. A clip without a cached thumbnail is shown with a dashed
 * placeholder and queued, and a zero-interval timer makes queued thumbnails in time slices. A clip
 * whose thumbnail cannot be made is marked bad, removed from the rows, reported with clipDropped
 * and left out of every later rebuild. setGroup and setSearch rebuild through a model reset, which
 * also empties the queue.
 */
#include "platform/clipart/clipartmodel.h"

#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>

namespace {
// Time given to making thumbnails per turn of the event loop, so that
// scrolling stays smooth while they are made.
constexpr int SliceMs = 12;
} // namespace

ClipArtModel::ClipArtModel(ClipArtCatalogue catalogue, const QString &cacheFolder, QObject *parent)
    : QAbstractListModel(parent), m_catalogue(std::move(catalogue)), m_cache(cacheFolder)
{
    // The placeholder is drawn once and shared by every waiting cell: transparent, with a grey
    // dashed rounded box inset 8 px.
    m_waiting = QImage(ThumbnailCache::Side, ThumbnailCache::Side, QImage::Format_ARGB32_Premultiplied);
    m_waiting.fill(Qt::transparent);
    QPainter p(&m_waiting);
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 2, Qt::DashLine));
    p.drawRoundedRect(QRectF(8, 8, ThumbnailCache::Side - 16, ThumbnailCache::Side - 16), 8, 8);
    p.end();

    // An interval of 0 fires on each turn of the event loop while the timer runs.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ClipArtModel::makeSome);
    rebuild();
}

void ClipArtModel::setGroup(int group)
{
    // While a search is shown the group is only stored; clearing the search later rebuilds by it.
    if (group == m_group)
        return;
    m_group = group;
    if (m_search.isEmpty())
        rebuild();
}

void ClipArtModel::setSearch(const QString &text)
{
    const QString search = text.simplified();
    // Text that simplifies to the current search, such as "cat " for "cat", causes no reset.
    if (search == m_search)
        return;
    m_search = search;
    rebuild();
}

void ClipArtModel::rebuild()
{
    beginResetModel();
    m_rows.clear();
    // The queue is emptied because its clips may not be in the new rows; the view asks again for
    // the pictures it shows.
    m_queue.clear();
    m_queued.clear();
    const QList<ClipEntry> &clips = m_catalogue.clips;
    if (m_search.isEmpty()) {
        for (int i = 0; i < clips.size(); ++i)
            if (!m_bad.contains(i) && clips[i].group == m_group)
                m_rows.append(i);
    } else {
        // Pictures named by the words come first ("cat" before the tiger
        // that is also a big cat), each kind in the collection's order.
        const QStringList words = m_search.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The score is negated so that an ascending sort puts the best first, and the stable sort
        // keeps collection order within a score: clip 2 scoring 1 and clips 5 and 9 scoring 3 give
        // 5, 9, 2.
        QList<QPair<int, int>> found; // score, clip
        for (int i = 0; i < clips.size(); ++i) {
            if (m_bad.contains(i))
                continue;
            if (const int score = clips[i].matches(words))
                found.append({-score, i});
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const QPair<int, int> &a, const QPair<int, int> &b) { return a.first < b.first; });
        for (const auto &[score, clip] : found)
            m_rows.append(clip);
    }
    endResetModel();
}

int ClipArtModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ClipArtModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const int clip = m_rows[index.row()];
    const ClipEntry &entry = m_catalogue.clips[clip];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return entry.name;
    case PathRole:
        return entry.path;
    case Qt::DecorationRole: {
        const QImage image = m_cache.cached(entry.path);
        if (!image.isNull())
            return image;
        // The queue is drained from its end, so the clip most recently asked for, the one in view,
        // is made first.
        if (!m_queued.contains(clip)) {
            m_queued.insert(clip);
            m_queue.append(clip);
        } else {
            // Asked again: it is in view now, so it goes to the front.
            m_queue.removeOne(clip);
            m_queue.append(clip);
        }
        if (!m_timer.isActive())
            const_cast<QTimer &>(m_timer).start();
        return m_waiting;
    }
    default:
        return {};
    }
}

void ClipArtModel::makeSome()
{
    QElapsedTimer clock;
    clock.start();
    // At least one thumbnail is made per turn even when it takes longer than the slice.
    while (!m_queue.isEmpty() && clock.elapsed() < SliceMs) {
        const int clip = m_queue.takeLast();
        m_queued.remove(clip);
        const QString path = m_catalogue.clips[clip].path;
        // The thumbnail may already be in the cache, and then only the view is told.
        bool drawn = !m_cache.cached(path).isNull();
        // A path the cache already knows to be bad is not tried again and goes straight to being
        // dropped.
        if (!drawn && !m_cache.knownBad(path))
            drawn = m_cache.make(path, nullptr);
        // The row is looked up now because the rows may have changed since the clip was queued; -1
        // means it is not shown.
        const int row = int(m_rows.indexOf(clip));
        if (drawn) {
            if (row >= 0)
                emit dataChanged(index(row), index(row), {Qt::DecorationRole});
            continue;
        }
        // Kept across rebuilds, so a bad clip stays out of every group and search.
        m_bad.insert(clip);
        if (row >= 0) {
            beginRemoveRows(QModelIndex(), row, row);
            m_rows.remove(row);
            endRemoveRows();
        }
        emit clipDropped(path);
    }
    if (m_queue.isEmpty())
        m_timer.stop();
}
