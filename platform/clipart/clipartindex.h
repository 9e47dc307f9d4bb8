#pragma once
// The children's clip-art gallery as scripts/clipart/make-index.py writes it:
// pictures of the installed collection chosen for young children, each with
// a short label a child can read and a few words the search also finds,
// grouped in categories; and a readable title for every picture of the
// collection, for the teacher's view of all of it. Both are carried in the
// program (":/clipart/gallery.tsv", ":/clipart/titles.tsv"); paths are
// relative to the collection's folder.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct IndexedClip
{
    QString path;  // relative to the collection
    QString label; // what the child reads
    QStringList keywords;
};

struct ClipCategory
{
    QString name;
    QList<IndexedClip> clips;
};

class ClipArtIndex
{
public:
    // Reads "category<TAB>path<TAB>label<TAB>search words" lines; '#' lines
    // are comments. Lines that are not whole are skipped, and a path that
    // climbs out of the collection ("..") is never taken.
    static ClipArtIndex parse(const QByteArray &tsv);
    // The index carried in the program; empty when it is missing.
    static const ClipArtIndex &builtIn();

    QList<ClipCategory> categories; // in the order they first appear
    bool isEmpty() const { return categories.isEmpty(); }
    int size() const;
};

namespace ClipTitles {
// Reads "path<TAB>title" lines into a table by path.
QHash<QString, QString> parse(const QByteArray &tsv);
// The titles carried in the program.
const QHash<QString, QString> &builtIn();
// The title in a drawing's own metadata (its first dc:title), read from the
// start of the file; empty when it has none.
QString fromSvg(const QByteArray &head);
} // namespace ClipTitles

// True for a path inside a folder: relative, without ".." or a drive.
bool isInsidePath(const QString &relative);
