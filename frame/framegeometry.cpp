#include "frame/framegeometry.h"

#include <QStringList>

namespace FrameGeometry {

namespace {
// A stored window must still show this much of itself on the screen.
constexpr int MinimumVisible = 100;
constexpr int MinimumSide = 200;
} // namespace

Placement parse(const QString &text)
{
    Placement p;
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 4 || parts.size() > 5)
        return p;
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return p;
    }
    if (values[2] < MinimumSide || values[3] < MinimumSide)
        return p;
    p.rect = QRect(values[0], values[1], values[2], values[3]);
    p.maximised = parts.size() == 5 && parts[4].trimmed() == QLatin1String("max");
    return p;
}

QString format(const Placement &p)
{
    QString text = QStringLiteral("%1,%2,%3,%4").arg(p.rect.x()).arg(p.rect.y()).arg(p.rect.width()).arg(p.rect.height());
    if (p.maximised)
        text += QLatin1String(",max");
    return text;
}

Placement fit(const Placement &stored, const QRect &available, const QMargins &frame)
{
    // The room for the window itself inside the free area.
    const QRect room = available.marginsRemoved(frame);
    Placement p;
    p.maximised = stored.maximised;
    if (stored.rect.isValid() && stored.rect.intersected(room).width() >= MinimumVisible
        && stored.rect.intersected(room).height() >= MinimumVisible) {
        p.rect = stored.rect;
    } else {
        p.rect = QRect(QPoint(), PreferredSize);
        p.rect.moveCenter(room.center());
    }
    // Never larger than the room, and wholly inside it.
    p.rect.setWidth(qMin(p.rect.width(), room.width()));
    p.rect.setHeight(qMin(p.rect.height(), room.height()));
    p.rect = keepInside(p.rect, available, frame);
    return p;
}

QRect keepInside(const QRect &rect, const QRect &available, const QMargins &frame, const QSize &minimum)
{
    const QRect room = available.marginsRemoved(frame);
    QRect r = rect;
    if (r.width() > room.width() || r.height() > room.height()) {
        const QPoint centre = r.center();
        r.setSize(QSize(qMax(qMin(r.width(), room.width()), minimum.width()),
                        qMax(qMin(r.height(), room.height()), minimum.height())));
        r.moveCenter(centre);
    }
    // Right and bottom first: a window larger than the room keeps its top left
    // (title bar, menus, close button) in sight.
    if (r.right() > room.right())
        r.moveRight(room.right());
    if (r.bottom() > room.bottom())
        r.moveBottom(room.bottom());
    if (r.left() < room.left())
        r.moveLeft(room.left());
    if (r.top() < room.top())
        r.moveTop(room.top());
    return r;
}

} // namespace FrameGeometry
