/*
 * Keeps a story's extra documents (headers, footers, footnotes) and its page settings in one
 * QObject. That object is parented to the story's QTextDocument and found again by its object
 * name. of() creates it on first use and clear() detaches it. Each part document is its child and
 * marks the owner modified when its contents change. Headers and footers are keyed by (place,
 * pages), footnotes by an increasing id.
 */
#include "documentparts.h"

#include <QTextDocument>

namespace {
const char *const PartsName = "penwhirl-document-parts";
} // namespace

DocumentParts::DocumentParts(QTextDocument &owner)
    : QObject(&owner)
    , m_owner(owner)
{
    setObjectName(QLatin1String(PartsName));
}

DocumentParts *DocumentParts::find(const QTextDocument &document)
{
    return document.findChild<DocumentParts *>(QLatin1String(PartsName), Qt::FindDirectChildrenOnly);
}

DocumentParts &DocumentParts::of(QTextDocument &document)
{
    if (DocumentParts *parts = find(document))
        return *parts;
    return *new DocumentParts(document);
}

void DocumentParts::clear(QTextDocument &document)
{
    // Taken away at once, so that a set made straight after is the only one
    // found; deleted once the windows showing its headers have let them go.
    if (DocumentParts *parts = find(document)) {
        // Unparenting first is what hides it from find(); deleteLater alone would leave it
        // findable until the event loop runs.
        parts->setParent(nullptr);
        parts->deleteLater();
    }
}

QTextDocument &DocumentParts::newPart()
{
    auto *part = new QTextDocument(this);
    part->setDefaultFont(m_owner.defaultFont());
    part->setDocumentMargin(0);
    part->setIndentWidth(m_owner.indentWidth());
    part->setDefaultTextOption(m_owner.defaultTextOption());
    part->setUseDesignMetrics(m_owner.useDesignMetrics());
    // A change to a header, footer or note is a change to the story.
    connect(part, &QTextDocument::contentsChanged, this, [this] { m_owner.setModified(true); });
    return *part;
}

QTextDocument *DocumentParts::part(Place place, Pages pages) const
{
    const auto it = m_parts.find({int(place), int(pages)});
    return it == m_parts.end() ? nullptr : it->second;
}

QTextDocument &DocumentParts::ensurePart(Place place, Pages pages)
{
    // operator[] inserts a null slot for a new key, and the check below fills that slot.
    QTextDocument *&slot = m_parts[{int(place), int(pages)}];
    if (!slot)
        slot = &newPart();
    return *slot;
}

QTextDocument *DocumentParts::partForPage(Place place, int number) const
{
    // With a title page, page 1 takes only the First part, and gets null when there is none, even
    // if an All part exists.
    if (number == 1 && titlePage)
        return part(place, Pages::First); // none: the first page has none
    // Example: with facing pages, page 4 uses the Left part if there is one, else All; page 3
    // always uses All.
    if (facingPages && number % 2 == 0) {
        if (QTextDocument *left = part(place, Pages::Left))
            return left;
    }
    return part(place, Pages::All);
}

bool DocumentParts::hasHeadersOrFooters() const
{
    return !m_parts.empty();
}

int DocumentParts::newFootnote()
{
    const int id = m_nextFootnote++;
    m_footnotes[id] = &newPart();
    return id;
}

QTextDocument *DocumentParts::footnote(int id) const
{
    const auto it = m_footnotes.find(id);
    return it == m_footnotes.end() ? nullptr : it->second;
}

void DocumentParts::removeFootnote(int id)
{
    const auto it = m_footnotes.find(id);
    if (it == m_footnotes.end())
        return;
    delete it->second;
    m_footnotes.erase(it);
}

std::map<int, int> DocumentParts::renumberFootnotes(const std::vector<int> &order)
{
    std::map<int, QTextDocument *> renumbered;
    std::map<int, int> ids;
    int next = 1;
    auto take = [&](int old) {
        const auto it = m_footnotes.find(old);
        // Example: notes 2, 5 and 7 with order [7, 2, 7, 9] give 7→1 and 2→2, then 5→3 in the
        // second pass. The repeated 7 and the unknown 9 are skipped, and the next new note gets 4.
        if (it == m_footnotes.end() || ids.count(old))
            return;
        ids[old] = next;
        renumbered[next++] = it->second;
    };
    for (const int old : order)
        take(old);
    for (const auto &[old, note] : m_footnotes)
        take(old);
    m_footnotes = std::move(renumbered);
    m_nextFootnote = next;
    return ids;
}

void DocumentParts::addNotKept(const QString &what)
{
    if (!m_notKept.contains(what))
        m_notKept.append(what);
}

QList<QTextDocument *> DocumentParts::documents() const
{
    QList<QTextDocument *> out;
    for (const auto &[key, part] : m_parts)
        out.append(part);
    for (const auto &[id, note] : m_footnotes)
        out.append(note);
    return out;
}
