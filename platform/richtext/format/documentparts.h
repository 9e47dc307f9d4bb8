#pragma once
// What a story holds besides its flowing text: the paper it is set on, its
// headers and footers, its footnotes, and what a file held that cannot be
// kept. The parts live with the QTextDocument (as its child object), so the
// reader, the writer, the window and the printer all find them there.
//
// Headers, footers and footnotes are documents of their own, edited in place
// like the story; a change to one of them makes the story modified.
#include <QObject>
#include <QStringList>
#include <QTextFormat>

#include <map>
#include <vector>
#include <optional>

class QTextDocument;

// Properties the RTF reader and writer keep in the story's formats.
namespace StoryFormat {
enum Property : int {
    // Character formats.
    FieldInstruction = QTextFormat::UserProperty + 0x100, // QString: a field's instruction, as RTF
    FieldId,        // int: which field a run of its result belongs to
    FootnoteId,     // int: the footnote a reference mark stands for (DocumentParts::footnote)
    // Block formats.
    AnchorBlock,    // bool: an empty paragraph that is there only because a table or box needs one before it
    // Table formats.
    TableLeftShift, // int, twips: how far left of its left margin the table's rows start in the file
    RowHeights,     // QList<int>: each row's \trrh (twips; negative: exactly that high)
    HeaderRows,     // int: how many rows repeat at the top of each page
    // Cell formats.
    CellAbsent,     // bool: no cell of the file's row stands here (a row shorter than the table)
    RowRoom,        // double, pixels: room added below a cell's text to make its row as high as the file's
    // Frame formats.
    BoxGeometry,    // QVariantMap: a text box's place and size as the file gave them
};
} // namespace StoryFormat

class DocumentParts : public QObject
{
    Q_OBJECT
public:
    // The paper, in twips: the sheet, its margins, and how far the header and
    // footer stand from its top and bottom edges.
    struct Page
    {
        static constexpr int A4Width = 11906;
        static constexpr int A4Height = 16838;
        static constexpr int DefaultMargin = 850;
        static constexpr int DefaultHeaderDistance = 720;

        int width = A4Width;
        int height = A4Height;
        int left = DefaultMargin;
        int right = DefaultMargin;
        int top = DefaultMargin;
        int bottom = DefaultMargin;
        int headerY = DefaultHeaderDistance;
        int footerY = DefaultHeaderDistance;

        bool landscape() const { return width > height; }
        bool operator==(const Page &) const = default;
    };

    enum class Place { Header, Footer };
    // Which pages a header or footer is on: every page (odd pages when left
    // and right differ), the first page, or the left (even) pages.
    enum class Pages { All, First, Left };

    // The parts of a document, or null when it has none.
    static DocumentParts *find(const QTextDocument &document);
    // The parts of a document, made when it has none yet.
    static DocumentParts &of(QTextDocument &document);
    // Takes every part away: the document starts afresh. The old parts'
    // documents stay until the event loop runs, so that an editor showing
    // one can be given another first.
    static void clear(QTextDocument &document);

    std::optional<Page> page() const { return m_page; }
    void setPage(const Page &page) { m_page = page; }

    // The header or footer on the given pages, or null when there is none.
    QTextDocument *part(Place place, Pages pages) const;
    QTextDocument &ensurePart(Place place, Pages pages);
    // The header or footer page `number` (from 1) shows, or null.
    QTextDocument *partForPage(Place place, int number) const;
    bool hasHeadersOrFooters() const;
    // The first page has its own header and footer (\titlepg); left and right
    // pages differ (\facingp).
    bool titlePage = false;
    bool facingPages = false;

    // Footnotes by the id their reference marks carry: a new, empty one, and
    // the one of an id (null when there is none).
    int newFootnote();
    QTextDocument *footnote(int id) const;
    void removeFootnote(int id);
    // The notes whose ids are in `order` take the ids 1, 2... in that order,
    // the others the ids after; returns each old id's new one.
    std::map<int, int> renumberFootnotes(const std::vector<int> &order);

    // What the file held that the story cannot keep, in words a teacher can
    // act on; told before the story is saved over its file.
    QStringList notKept() const { return m_notKept; }
    void addNotKept(const QString &what);
    void clearNotKept() { m_notKept.clear(); }

    // The file's document information (title, author...), as RTF, written back unchanged.
    QByteArray information;

    // Every document of the parts: headers, footers, footnotes.
    QList<QTextDocument *> documents() const;

private:
    explicit DocumentParts(QTextDocument &owner);
    QTextDocument &newPart();

    QTextDocument &m_owner; // lives at least as long: the parts are its child, or deleted apart before it goes
    std::optional<Page> m_page;
    std::map<std::pair<int, int>, QTextDocument *> m_parts; // (Place, Pages) -> part
    std::map<int, QTextDocument *> m_footnotes;
    int m_nextFootnote = 1;
    QStringList m_notKept;
};
