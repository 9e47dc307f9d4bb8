#pragma once
// Page-by-page rendering of a laid-out text document, for printing. The lines
// are drawn exactly where the document's own layout put them, so a printed
// page breaks its lines where the editor does. A page ends between lines and
// between a table's rows, never inside one (unless it alone is taller than
// the page), and a table that goes on from the page before shows its
// heading rows again at the top.
#include <QRect>
#include <vector>

class QPainter;
class QTextDocument;
class QTextTable;

namespace RichText {

// Draws the lines of `document` from character `first` on into `target`
// (twips on the painter's device, measured from its origin; the painter
// untransformed): as many whole lines as fit, and at least one, so a line
// taller than the target still moves the printing on. Returns the first
// character not drawn; the text length or more once the end was drawn.
int formatRange(QTextDocument &document, QPainter &painter, const QRect &target, int first);

// Draws the whole of a small document (a header, a footer) with its top left
// corner at `at` (twips on the painter's device), as paper shows it.
void drawWhole(QTextDocument &document, QPainter &painter, const QPoint &at);

// The same, page after page, with the document laid out once.
class PageRender
{
public:
    explicit PageRender(QTextDocument &document);

    // Draws the page starting at character `first` (see formatRange).
    int draw(QPainter &painter, const QRect &target, int first);
    // Where the page after the one starting at `first` starts, for a page
    // `heightTwips` high, without drawing.
    int next(int heightTwips, int first) const;

private:
    // A piece no page break goes through: a line, or a table's row.
    struct Slice
    {
        double top = 0;
        double bottom = 0;
        int start = 0;                     // its first character
        const QTextTable *table = nullptr; // the table of a row
        int row = -1;
    };
    struct Page
    {
        size_t first = 0, end = 0;         // the slices on it
        double repeatTop = 0, repeatBottom = 0; // a table's heading rows shown again above them
    };

    void collect();
    void collectTable(const QTextTable &table);
    size_t sliceAt(int position) const;
    Page pageFrom(size_t first, double height) const;

    QTextDocument &m_document;
    std::vector<Slice> m_slices;
    int m_textLength = 0;
};

} // namespace RichText
