#pragma once
// The clip-art collection on disk: which pictures it holds, grouped by the
// folder each lives in, or the children's gallery of it grouped by category.
// Building a catalogue only lists names; nothing is decoded.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class ClipArtIndex;

struct ClipEntry
{
    QString path;  // absolute
    QString name;  // shown under the thumbnail and searched
    int group = 0; // index into ClipArtCatalogue::groups
    QStringList keywords{}; // other words the search finds it by, lower case

    // How well it answers a search of lower-case words (each a word it has,
    // the start of one, or its plural): 0 not at all, 3 by its name's own
    // words, 2 by the start of one, 1 by its other words only.
    int matches(const QStringList &words) const;
};

class ClipArtCatalogue
{
public:
    // Collections beyond this many files are listed only up to it, so that a
    // huge or hostile folder cannot take all memory or time.
    static constexpr int MaxClips = 200'000;
    static constexpr int MaxDepth = 12;

    // Lists the readable pictures under folder (following no links out of
    // it), each named by its title: from titles (by path relative to folder),
    // else a drawing's own title, else its file name (a school's own
    // pictures, named by the teacher).
    static ClipArtCatalogue scan(const QString &folder, int maxClips = MaxClips,
                                 const QHash<QString, QString> &titles = {});
    // The pictures of index that are installed under folder, by category,
    // named by their labels. Empty when none of them is there.
    static ClipArtCatalogue fromIndex(const ClipArtIndex &index, const QString &folder);

    QStringList groups;      // folder names relative to the collection, sorted
    QList<ClipEntry> clips;  // sorted by group, then name

    // Words of the pictures' names and other words close to the word a
    // child typed and found nothing by ("kat" gives "cat", "hat"), nearest
    // first, at most max; none when nothing is close.
    QStringList nearWords(const QString &word, int max = 3) const;
};

// True for the file kinds the gallery offers.
bool isClipFile(const QString &fileName);

// The probe: true when folder holds at least one picture the gallery could
// offer. Stops at the first one found and looks at no more than a bounded
// number of entries.
bool clipArtProbe(const QString &folder);
