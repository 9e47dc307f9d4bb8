#pragma once
// The clip-art collection on disk: which pictures it holds, grouped by the
// folder each lives in. Scanning only lists names; nothing is decoded.
#include <QList>
#include <QString>
#include <QStringList>

struct ClipEntry
{
    QString path;  // absolute
    QString name;  // shown under the thumbnail and searched
    int group = 0; // index into ClipArtCatalogue::groups
};

class ClipArtCatalogue
{
public:
    // Collections beyond this many files are listed only up to it, so that a
    // huge or hostile folder cannot take all memory or time.
    static constexpr int MaxClips = 200'000;
    static constexpr int MaxDepth = 12;

    // Lists the readable pictures under folder (following no links out of it).
    static ClipArtCatalogue scan(const QString &folder, int maxClips = MaxClips);

    QStringList groups;      // folder names relative to the collection, sorted
    QList<ClipEntry> clips;  // sorted by group, then name
};

// True for the file kinds the gallery offers.
bool IsClipFile(const QString &fileName);

// The probe: true when folder holds at least one picture the gallery could
// offer. Stops at the first one found and looks at no more than a bounded
// number of entries.
bool ClipArtProbe(const QString &folder);
