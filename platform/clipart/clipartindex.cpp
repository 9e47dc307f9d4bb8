/*
 * Reads the two tab-separated tables carried in the program, the gallery rows of category, path,
 * label and optional search words and the titles by path, and takes a title from a drawing's
 * metadata. rows splits each line into simplified fields, leaving out blank and '#' lines and
 * stopping after MaxLines lines. Each parser then drops rows with missing or overlong fields or a
 * path that leaves the collection. The built-in tables are parsed once, on first use, and kept for
 * the life of the program.
 */
#include "platform/clipart/clipartindex.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// No index of ours comes near these; anything beyond is not read.
constexpr int MaxLines = 200'000;
constexpr int MaxFieldLength = 300;

QByteArray readResource(const QString &name)
{
    QFile file(name);
    // A missing or unreadable resource gives empty bytes, which parse to an empty index or table.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The index's lines as fields, comments and blank lines left out.
QList<QStringList> rows(const QByteArray &tsv)
{
    QList<QStringList> out;
    const QList<QByteArray> lines = tsv.split('\n');
    // The cap counts every line, comments and blank lines included.
    for (int i = 0; i < lines.size() && i < MaxLines; ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        for (QString &field : fields)
            field = field.simplified();
        out.append(fields);
    }
    return out;
}

bool fits(const QStringList &fields)
{
    for (const QString &field : fields)
        if (field.size() > MaxFieldLength)
            return false;
    return true;
}

QString unescapeEntities(QString text)
{
    // Matches decimal "&#65;" and hex "&#x41;" references of up to six digits. A code below 0x20,
    // beyond 0x10ffff, not printable or not readable in its base is dropped rather than kept as
    // text.
    static const QRegularExpression numeric(QStringLiteral("&#(x?)([0-9a-fA-F]{1,6});"));
    QString out;
    qsizetype last = 0;
    for (auto it = numeric.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        bool ok = false;
        const uint code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        out += QStringView(text).mid(last, m.capturedStart() - last);
        const char32_t character = code;
        if (ok && code > 0x1f && code <= 0x10ffff && QChar::isPrint(character))
            out += QString::fromUcs4(&character, 1);
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    // The named entities are replaced after the numeric ones, and &amp; last, so "&amp;lt;" ends
    // as the text "&lt;" and not as "<".
    out.replace(QLatin1String("&lt;"), QLatin1String("<"));
    out.replace(QLatin1String("&gt;"), QLatin1String(">"));
    out.replace(QLatin1String("&quot;"), QLatin1String("\""));
    out.replace(QLatin1String("&apos;"), QLatin1String("'"));
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return out;
}

} // namespace

bool isInsidePath(const QString &relative)
{
    QString path = relative;
    // Backslashes become slashes first, so "a\..\b" is refused like "a/../b"; a colon refuses
    // drive paths such as "C:x".
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char(':')))
        return false;
    // Only a whole ".." part is refused: "..x" and "a..b" pass.
    for (const QStringView part : QStringView(path).split(QLatin1Char('/')))
        if (part == u"..")
            return false;
    return true;
}

int ClipArtIndex::size() const
{
    int n = 0;
    for (const ClipCategory &category : categories)
        n += int(category.clips.size());
    return n;
}

ClipArtIndex ClipArtIndex::parse(const QByteArray &tsv)
{
    ClipArtIndex index;
    QHash<QString, int> byName;
    for (const QStringList &fields : rows(tsv)) {
        // A row needs a category, a path and a label; isInsidePath also refuses an empty path.
        if (fields.size() < 3 || !fits(fields) || fields[0].isEmpty() || fields[2].isEmpty()
            || !isInsidePath(fields[1]))
            continue;
        // byName holds each category's position, so later rows of a category already seen join it
        // and categories keep the order of their first row.
        auto found = byName.constFind(fields[0]);
        if (found == byName.cend()) {
            found = byName.insert(fields[0], int(index.categories.size()));
            index.categories.append(ClipCategory{fields[0], {}});
        }
        IndexedClip clip{fields[1], fields[2], {}};
        if (fields.size() > 3)
            clip.keywords = fields[3].toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        index.categories[*found].clips.append(clip);
    }
    return index;
}

const ClipArtIndex &ClipArtIndex::builtIn()
{
    // A function-local static, so the resource is read and parsed only on the first call.
    static const ClipArtIndex index = parse(readResource(QStringLiteral(":/clipart/gallery.tsv")));
    return index;
}

namespace ClipTitles {

QHash<QString, QString> parse(const QByteArray &tsv)
{
    QHash<QString, QString> titles;
    for (const QStringList &fields : rows(tsv))
        if (fields.size() >= 2 && fits(fields) && !fields[1].isEmpty() && isInsidePath(fields[0]))
            titles.insert(fields[0], fields[1]);
    return titles;
}

const QHash<QString, QString> &builtIn()
{
    static const QHash<QString, QString> titles = parse(readResource(QStringLiteral(":/clipart/titles.tsv")));
    return titles;
}

QString fromSvg(const QByteArray &head)
{
    // The work's own title comes first; the titles of its makers follow.
    static const QRegularExpression title(QStringLiteral("<dc:title>\\s*([^<]{1,200}?)\\s*</dc:title>"));
    const QString text = QString::fromUtf8(head);
    // Searching from the first "Work" skips titles that come before it; without one the search
    // starts at the top.
    const qsizetype work = text.indexOf(QLatin1String("Work"));
    const QRegularExpressionMatch m = title.match(text, work < 0 ? 0 : work);
    if (!m.hasMatch())
        return {};
    QString found = unescapeEntities(m.captured(1)).simplified();
    // Underscores become spaces, and simplifying again collapses any runs that leaves.
    found.replace(QLatin1Char('_'), QLatin1Char(' '));
    return found.simplified();
}

} // namespace ClipTitles
