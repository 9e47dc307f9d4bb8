#include "services/recentstories.h"

#include "platform/registry/registry.h"

#include <QFileInfo>

namespace RecentStories {
namespace {

// Values "1" (the newest) to "6": one path each, as the store reads them.
QStringList stored()
{
    QStringList paths;
    for (int i = 1; i <= MaxStories; ++i) {
        const RegQuery value = regQueryString(QString::number(i), Registry::HKEY_CURRENT_USER, RecentStoriesKey);
        if (value.status == RegQuery::Found)
            paths.append(value.text);
    }
    return paths;
}

// A path the store would not read back whole (see Registry::MaxReadBytes).
bool fits(const QString &path) { return path.toUtf8().size() < Registry::MaxReadBytes; }

} // namespace

QStringList read()
{
    QStringList paths;
    for (const QString &path : stored()) {
        if (QFileInfo(path).isFile() && !paths.contains(path))
            paths.append(path);
    }
    return paths;
}

void add(const QString &path)
{
    const QString whole = QFileInfo(path).absoluteFilePath();
    if (path.isEmpty() || !fits(whole))
        return;
    const QStringList before = stored();
    QStringList paths = before;
    paths.removeAll(whole);
    paths.prepend(whole);
    // Saving the story already first (the child presses Save often) changes nothing.
    for (int i = 1; i <= MaxStories; ++i) {
        const QString text = paths.value(i - 1);
        if (text != before.value(i - 1))
            regWriteString(QString::number(i), text, Registry::HKEY_CURRENT_USER, RecentStoriesKey);
    }
}

} // namespace RecentStories
