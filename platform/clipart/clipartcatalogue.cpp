/*
 * Builds and searches a list of clip-art pictures grouped by folder or by category. scan walks a
 * folder tree for picture files, names each from a given title, an SVG's own title or its file
 * name, and numbers groups in locale order; fromIndex takes groups and labels from a ClipArtIndex
 * instead, keeping only files that exist. ClipEntry::matches ranks a clip against typed words, and
 * nearWords offers close spellings of one typed word from the names and keywords.
 */
#include "platform/clipart/clipartcatalogue.h"

#include "platform/clipart/clipartindex.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {
constexpr int ProbeEntryLimit = 20'000;
// The start of a drawing that is read for its title.
constexpr qint64 TitleBytes = 16 * 1024;

QString fileTitle(const QString &fileName)
{
    QString name = QFileInfo(fileName).completeBaseName();
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    return name.simplified();
}

QString svgTitle(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? ClipTitles::fromSvg(file.read(TitleBytes)) : QString();
}

// The singular a child may have meant: "cats" cat, "foxes" fox, "puppies" puppy.
QStringList singulars(const QString &word)
{
    // Every rule that fits is tried, so 'puppies' gives 'puppie', 'puppi' and 'puppy'; only one
    // that is a real word can match. Three-letter words such as 'bus' give none.
    QStringList out;
    if (word.size() > 3 && word.endsWith(QLatin1Char('s')))
        out << word.chopped(1);
    if (word.size() > 4 && word.endsWith(QLatin1String("es")))
        out << word.chopped(2);
    if (word.size() > 4 && word.endsWith(QLatin1String("ies")))
        out << word.chopped(3) + QLatin1Char('y');
    return out;
}

// 2 for a word of words, 1 for the start of one, 0 for none.
int wordMatch(const QString &searched, const QStringList &words)
{
    // An exact or singular match wins at once; otherwise any word beginning with the searched one
    // gives 1, so 'ca' matches 'cat' only partly.
    int best = 0;
    const QStringList alternatives = singulars(searched);
    for (const QString &word : words) {
        if (word == searched || alternatives.contains(word))
            return 2;
        if (word.startsWith(searched))
            best = 1;
    }
    return best;
}
} // namespace

int ClipEntry::matches(const QStringList &words) const
{
    static const QRegularExpression separators(QStringLiteral("[^\\w'-]+"));
    const QStringList own = name.toLower().split(separators, Qt::SkipEmptyParts);
    // Score 3 when every typed word is a whole name word, 2 when some only start one, 1 when any
    // needs a keyword, 0 when one matches nothing: 'red ca' against 'Red cat' scores 2.
    int score = 3;
    for (const QString &word : words) {
        const int byName = wordMatch(word, own);
        if (byName == 2)
            continue;
        if (byName == 1) {
            score = qMin(score, 2);
            continue;
        }
        // Keywords are tried only when the name misses; a keyword hit, whole or partial, sets the
        // score to 1 outright.
        if (wordMatch(word, keywords) == 0)
            return 0;
        score = 1;
    }
    return score;
}

namespace {

// Letters to change, add, drop or swap to turn a into b (Damerau's edits),
// counting no higher than limit + 1.
int edits(const QString &a, const QString &b, int limit)
{
    // Strings whose lengths differ by more than limit cannot be within it, so the table is
    // skipped.
    if (qAbs(a.size() - b.size()) > limit)
        return limit + 1;
    const int n = int(a.size()), m = int(b.size());
    QList<QList<int>> d(n + 1, QList<int>(m + 1));
    for (int i = 0; i <= n; ++i)
        d[i][0] = i;
    for (int j = 0; j <= m; ++j)
        d[0][j] = j;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= m; ++j) {
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // An adjacent swap counts as one edit, so 'cta' is 1 from 'cat' rather than 2.
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

} // namespace

QStringList ClipArtCatalogue::nearWords(const QString &typed, int max) const
{
    static const QRegularExpression separators(QStringLiteral("[^\\w'-]+"));
    const QString word = typed.simplified().toLower();
    // Only a single word is looked up; an empty or multi-word entry gives no suggestions.
    if (word.isEmpty() || word.contains(QLatin1Char(' ')))
        return {};
    // One slip in a short word, two in a longer one.
    const int limit = word.size() <= 4 ? 1 : 2;
    // QMap orders by distance, so nearer words come first, alphabetical within a distance;
    // distance 0, the word itself, is left out.
    QMap<int, QStringList> byDistance;
    QSet<QString> seen;
    const auto consider = [&](const QString &candidate) {
        // Each distinct name part or keyword of two letters or more is measured once.
        if (candidate.size() < 2 || seen.contains(candidate))
            return;
        seen.insert(candidate);
        if (const int distance = edits(word, candidate, limit); distance > 0 && distance <= limit)
            byDistance[distance].append(candidate);
    };
    for (const ClipEntry &clip : clips) {
        for (const QString &part : clip.name.toLower().split(separators, Qt::SkipEmptyParts))
            consider(part);
        for (const QString &keyword : clip.keywords)
            consider(keyword);
    }
    QStringList near;
    for (QStringList &words : byDistance) {
        std::sort(words.begin(), words.end());
        for (const QString &w : words)
            if (near.size() < max)
                near.append(w);
    }
    return near;
}

bool isClipFile(const QString &fileName)
{
    static const QStringList suffixes = {
        QStringLiteral("svg"), QStringLiteral("png"), QStringLiteral("jpg"),
        QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("bmp"),
    };
    // The suffix is what follows the last dot, in any case: 'Cat.SVG' is accepted, 'notes.txt' and
    // a name without a dot are not.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && suffixes.contains(fileName.mid(dot + 1).toLower());
}

ClipArtCatalogue ClipArtCatalogue::scan(const QString &folder, int maxClips, const QHash<QString, QString> &titles)
{
    ClipArtCatalogue catalogue;
    const QDir root(folder);
    if (folder.isEmpty() || !root.exists())
        return catalogue;
    const QString rootPath = root.canonicalPath();

    // Walk folder by folder so that depth and links stay under control.
    QHash<QString, int> groupIndex;
    // pending and depths are used together as a stack, so each folder keeps its own depth; found
    // stops growing at maxClips.
    QStringList pending{rootPath};
    QList<int> depths{0};
    QList<std::pair<QString, QString>> found; // group name, path
    while (!pending.isEmpty() && found.size() < maxClips) {
        const QString dirPath = pending.takeLast();
        const int depth = depths.takeLast();
        QDirIterator it(dirPath, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable);
        while (it.hasNext() && found.size() < maxClips) {
            it.next();
            const QFileInfo info = it.fileInfo();
            if (info.isSymLink()) {
                // A link may point back up or out of the collection.
                const QString target = info.canonicalFilePath();
                // A link is kept only when its real target lies inside the collection; linked
                // folders are never entered, only linked files kept.
                if (target.isEmpty() || !target.startsWith(rootPath + QLatin1Char('/')))
                    continue;
            }
            if (info.isDir()) {
                if (depth < MaxDepth && !info.isSymLink())
                    pending.append(info.filePath()), depths.append(depth + 1);
                continue;
            }
            if (!isClipFile(info.fileName()) || !info.isReadable())
                continue;
            // The group is the folder's path relative to the collection, '.' for the collection
            // folder itself.
            found.append({root.relativeFilePath(dirPath), info.filePath()});
        }
    }

    // A collection kept in one top folder (openclipart's "svg") is grouped below it.
    QString commonTop;
    bool oneTop = !found.isEmpty();
    for (const auto &[group, path] : found) {
        // Every clip must sit at least two folders down under the same top folder: 'svg/animals'
        // and 'svg/food' share 'svg', which is then dropped, giving 'animals' and 'food'.
        if (group == QLatin1String(".") || !group.contains(QLatin1Char('/'))) {
            oneTop = false;
            break;
        }
        const QString top = group.section(QLatin1Char('/'), 0, 0);
        if (commonTop.isEmpty())
            commonTop = top;
        else if (top != commonTop) {
            oneTop = false;
            break;
        }
    }
    QStringList groupNames;
    for (auto &[group, path] : found) {
        // Pictures lying in the collection's own folder go under its name.
        QString name = group == QLatin1String(".") ? root.dirName() : group;
        if (oneTop)
            name = name.section(QLatin1Char('/'), 1);
        name.replace(QLatin1Char('_'), QLatin1Char(' '));
        group = name;
        if (!groupIndex.contains(name)) {
            groupIndex.insert(name, 0);
            groupNames.append(name);
        }
    }
    // Groups are numbered after a locale-aware sort, and clips are then sorted by that number and
    // by name, ignoring case.
    std::sort(groupNames.begin(), groupNames.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    for (int i = 0; i < groupNames.size(); ++i)
        groupIndex[groupNames[i]] = i;
    catalogue.groups = groupNames;
    catalogue.clips.reserve(found.size());
    const QDir canonicalRoot(rootPath);
    for (const auto &[group, path] : found) {
        // titles is keyed by the path relative to the canonical root, the same root the walk
        // started from.
        QString name = titles.isEmpty() ? QString() : titles.value(canonicalRoot.relativeFilePath(path));
        if (name.isEmpty() && path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
            name = svgTitle(path);
        if (name.isEmpty())
            name = fileTitle(path);
        catalogue.clips.append(ClipEntry{path, name, groupIndex.value(group)});
    }
    std::sort(catalogue.clips.begin(), catalogue.clips.end(), [](const ClipEntry &a, const ClipEntry &b) {
        if (a.group != b.group)
            return a.group < b.group;
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return catalogue;
}

ClipArtCatalogue ClipArtCatalogue::fromIndex(const ClipArtIndex &index, const QString &folder)
{
    ClipArtCatalogue catalogue;
    const QDir root(folder);
    if (folder.isEmpty() || !root.exists())
        return catalogue;
    for (const ClipCategory &category : index.categories) {
        const int group = int(catalogue.groups.size());
        for (const IndexedClip &clip : category.clips) {
            const QFileInfo file(root.filePath(clip.path));
            if (file.isFile() && file.isReadable())
                catalogue.clips.append(ClipEntry{file.filePath(), clip.label, group, clip.keywords});
        }
        // A category is added only when at least one of its clips was found, so group numbers stay
        // in step with groups and empty categories vanish.
        if (catalogue.clips.size() > 0 && catalogue.clips.constLast().group == group)
            catalogue.groups.append(category.name);
    }
    return catalogue;
}

bool clipArtProbe(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QDirIterator it(folder, QDir::Files | QDir::Readable | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // At most ProbeEntryLimit files are looked at; a folder with no picture among them gives
    // false.
    for (int seen = 0; it.hasNext() && seen < ProbeEntryLimit; ++seen) {
        it.next();
        if (isClipFile(it.fileName()))
            return true;
    }
    return false;
}
