#pragma once
#include "platform/registry/hivecontents.h"

#include <functional>

// Reading and changing one hive file. Reads take no lock: every write replaces
// the whole file atomically, so a reader sees the old or the new file, never
// a mix. Changes are read-modify-write under a lock file beside the hive, so
// two instances changing different values at once both keep theirs.
namespace HiveFile {

// Larger files are treated as damaged rather than read into memory.
inline constexpr qint64 MaxBytes = 4 * 1024 * 1024;

enum class State { Missing, Good, Damaged, Unreadable };

struct Loaded
{
    State state = State::Missing;
    HiveContents contents; // empty unless state is Good
};

Loaded load(const QString &path);

// Loads the hive under its lock and hands it to change; when change returns
// true the result is written back atomically. A damaged hive is moved aside to
// "<file>.damaged" and replaced by a fresh one; a hive that cannot be read,
// locked or written is left alone. Returns false when nothing could be written.
bool update(const QString &path, const std::function<bool(HiveContents &)> &change);

} // namespace HiveFile
