#pragma once
#include "platform/registry/registry.h"

// Maps a hive and key path to the file that stores it.
namespace HiveLocation {

struct Target
{
    QString file; // empty: no store behind this hive and path
    QString key;  // key path inside the file
};

Target resolve(Registry::Hive hive, const QString &path);

// The school's locked settings, beside the machine's hive.
QString lockedFile();

} // namespace HiveLocation
