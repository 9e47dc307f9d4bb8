#include "platform/clipart/clipartcatalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace {
constexpr int ProbeEntryLimit = 20'000;

QString displayName(const QString &fileName)
{
    QString name = QFileInfo(fileName).completeBaseName();
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    return name.simplified();
}
} // namespace

bool IsClipFile(const QString &fileName)
{
    static const QStringList suffixes = {
        QStringLiteral("svg"), QStringLiteral("png"), QStringLiteral("jpg"),
        QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("bmp"),
    };
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && suffixes.contains(fileName.mid(dot + 1).toLower());
}

ClipArtCatalogue ClipArtCatalogue::scan(const QString &folder, int maxClips)
{
    ClipArtCatalogue catalogue;
    const QDir root(folder);
    if (folder.isEmpty() || !root.exists())
        return catalogue;
    const QString rootPath = root.canonicalPath();

    // Walk folder by folder so that depth and links stay under control.
    QHash<QString, int> groupIndex;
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
                if (target.isEmpty() || !target.startsWith(rootPath + QLatin1Char('/')))
                    continue;
            }
            if (info.isDir()) {
                if (depth < MaxDepth && !info.isSymLink())
                    pending.append(info.filePath()), depths.append(depth + 1);
                continue;
            }
            if (!IsClipFile(info.fileName()) || !info.isReadable())
                continue;
            found.append({root.relativeFilePath(dirPath), info.filePath()});
        }
    }

    // A collection kept in one top folder (openclipart's "svg") is grouped below it.
    QString commonTop;
    bool oneTop = !found.isEmpty();
    for (const auto &[group, path] : found) {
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
    std::sort(groupNames.begin(), groupNames.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    for (int i = 0; i < groupNames.size(); ++i)
        groupIndex[groupNames[i]] = i;
    catalogue.groups = groupNames;
    catalogue.clips.reserve(found.size());
    for (const auto &[group, path] : found)
        catalogue.clips.append(ClipEntry{path, displayName(path), groupIndex.value(group)});
    std::sort(catalogue.clips.begin(), catalogue.clips.end(), [](const ClipEntry &a, const ClipEntry &b) {
        if (a.group != b.group)
            return a.group < b.group;
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return catalogue;
}

bool ClipArtProbe(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QDirIterator it(folder, QDir::Files | QDir::Readable | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    for (int seen = 0; it.hasNext() && seen < ProbeEntryLimit; ++seen) {
        it.next();
        if (IsClipFile(it.fileName()))
            return true;
    }
    return false;
}
