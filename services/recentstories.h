#pragma once
// The stories the child opened or saved last, most recent first, kept in
// the user's settings (one value a story under RecentStoriesKey) so that
// the start view can offer them again.
#include "services/settings.h"

#include <QStringList>

inline const QString RecentStoriesKey = PenwhirlKey + QStringLiteral("\\Recent Stories");

namespace RecentStories {

constexpr int MaxStories = 6;

// The stories as stored, newest first, without those no longer there.
QStringList read();
// Puts path first, dropping an older mention of it and the oldest beyond MaxStories.
void add(const QString &path);

} // namespace RecentStories
