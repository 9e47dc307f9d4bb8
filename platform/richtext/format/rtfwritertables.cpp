// The writer's tables, boxes and footnotes.
#include "documentparts.h"
#include "rtfwriter.h"
#include "rtfwriterwords.h"
#include "platform/units.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <cmath>

using RtfWriting::appendNumber;

namespace {

// Shapes measure in EMU: 914400 an inch.
constexpr double EmuPerPixel = 914400.0 / Units::LogicalDpi;
// Cells and boxes without a width of their own.
constexpr int DefaultColumnTwips = 1440;

// Document pixels to twips, the unit every position, width, padding and border below is written
// in, apart from the shape properties, which are in EMU.
int twips(double pixels) { return Units::pixelsToTwips(pixels); }

// A shape's colour: red, green and blue in the low three bytes, red lowest.
long long shapeColour(const QColor &c)
{
    // Red 255, green 128, blue 0 gives 255 | 32768 | 0 = 33023; shape properties take colours as
    // such numbers rather than as colour-table indexes.
    return c.red() | c.green() << 8 | c.blue() << 16;
}

// The columns' widths in twips, from the table's constraints; columns
// without a fixed width share what is left of the line.
QList<int> columnWidths(const QTextTable &table, int lineTwips)
{
    // Columns past the constraint list get a default QTextLength, which is neither fixed nor a
    // percentage, so they count as open; so does a column whose width comes to zero or less.
    const QList<QTextLength> constraints = table.format().columnWidthConstraints();
    QList<int> widths;
    int fixed = 0, open = 0;
    for (int c = 0; c < table.columns(); ++c) {
        const QTextLength length = c < constraints.size() ? constraints[c] : QTextLength();
        int w = 0;
        if (length.type() == QTextLength::FixedLength)
            w = twips(length.rawValue());
        else if (length.type() == QTextLength::PercentageLength)
            w = int(lineTwips * length.rawValue() / 100);
        widths.append(w);
        if (w > 0)
            fixed += w;
        else
            ++open;
    }
    // Each open column gets an equal part of what the fixed ones leave, but never under half the
    // default width. So when fixed widths fill or pass the line, open columns still get 720 twips
    // and the table runs wider than the line. Example: a 9000-twip line, one column at 50% (4500)
    // and two open ones gives each open column (9000 - 4500) / 2 = 2250.
    const int share = open > 0 ? std::max(DefaultColumnTwips / 2, (lineTwips - fixed) / open) : 0;
    for (int &w : widths) {
        if (w <= 0)
            w = share;
    }
    return widths;
}

} // namespace

// Asks colourIndex for every border and background brush of each table cell, and for each box's
// border and background, in this frame and every frame inside it. The colours that rowDefinition
// and writeBorder later look up then already have their index.
void RtfWriter::collectFrameColours(QTextFrame *frame)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child)) {
            for (int r = 0; r < table->rows(); ++r) {
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCellFormat f = table->cellAt(r, c).format().toTableCellFormat();
                    for (const QBrush &b : {f.topBorderBrush(), f.leftBorderBrush(), f.bottomBorderBrush(),
                                            f.rightBorderBrush(), f.background()}) {
                        if (b.style() != Qt::NoBrush)
                            colourIndex(b.color());
                    }
                }
            }
        } else {
            const QTextFrameFormat f = child->frameFormat();
            if (f.borderBrush().style() != Qt::NoBrush)
                colourIndex(f.borderBrush().color());
            if (f.background().style() != Qt::NoBrush)
                colourIndex(f.background().color());
        }
        // Tables recurse too, since tables and boxes inside a cell are child frames of the table.
        collectFrameColours(child);
    }
}

// ---- tables -----------------------------------------------------------------------

// Rows as other word processors write them: the row's definition (its cells'
// right edges, borders, shading, padding), then each cell's paragraphs, the
// last one ended by \cell; a row of a nested table by \nestcell, with its
// definition after its cells.
void RtfWriter::writeTable(QTextTable &table, const Place &outer)
{
    // Depth 1 is a table directly in the flow; each deeper table sits in a cell and is written
    // with the nested-table words.
    const int depth = outer.tableDepth + 1;
    Place inside;
    inside.tableDepth = depth;
    for (int r = 0; r < table.rows(); ++r) {
        // The definition is built before the cells at every depth, but an outer row writes it
        // first while a nested row keeps it for after its cells.
        const QByteArray definition = rowDefinition(table, r);
        if (depth == 1)
            m_out.append(definition);
        const QByteArray cellEnd = depth == 1 ? QByteArray("\\cell ") : QByteArray("\\nestcell ");
        // Steps by each cell's span so a cell merged across columns is written once. Absent cells
        // write nothing, as rowDefinition writes no \cellx for them, so the cells here and the
        // \cellx words there stay one for one. Example: with four columns and the cell at column 1
        // spanning two, c runs 0, 1, 3.
        for (int c = 0; c < table.columns();) {
            const QTextTableCell cell = table.cellAt(r, c);
            const int span = std::max(1, cell.columnSpan());
            if (cell.format().boolProperty(StoryFormat::CellAbsent)) {
                c += span;
                continue;
            }
            if (cell.row() != r) {
                // Under a taller cell: an empty cell merged into the one above.
                m_out.append("\\pard\\intbl");
                // Nested rows need \itap with their depth on every paragraph, this empty one
                // included; the matching \clvmrg is written by rowDefinition.
                if (depth > 1)
                    appendNumber(m_out, "\\itap", depth);
                m_out.append("\\plain" + m_textLanguage + ' ');
                m_out.append(cellEnd);
            } else {
                // mustEnd makes writeItems end the cell with a paragraph even when its last item
                // is a nested table, because cellEnd has to close a paragraph.
                writeItems(cell.begin(), inside, cellEnd, true);
            }
            c += span;
        }
        if (depth == 1) {
            m_out.append("\\row\r\n");
        } else {
            m_out.append("{\\*\\nesttableprops");
            m_out.append(definition);
            // The \nonesttables group gives readers that skip the nested-table words a paragraph
            // break between the rows.
            m_out.append("\\nestrow}{\\nonesttables\\par}\r\n");
        }
    }
}

// Builds in m_out so appendNumber and writeBorder can be used as they are. The output so far is
// swapped into saved and swapped back at the end, leaving saved with the definition alone. The
// line width for percentage and open columns comes from the page in DocumentParts, or a default
// Page when the resources have none.
QByteArray RtfWriter::rowDefinition(QTextTable &table, int row)
{
    const QTextTableFormat format = table.format();
    const DocumentParts *parts = DocumentParts::find(m_resources);
    const DocumentParts::Page page = parts && parts->page() ? *parts->page() : DocumentParts::Page();
    const QList<int> widths = columnWidths(table, page.width - page.left - page.right);
    // TableLeftShift is added after the twips conversion, so it is held in twips.
    const int origin = twips(format.leftMargin()) + format.intProperty(StoryFormat::TableLeftShift);
    const QList<QVariant> heights = format.property(StoryFormat::RowHeights).toList();
    // Without borders of the cells' own, the table's border goes round each cell.
    const bool tableBorders = !format.borderCollapse() && format.border() > 0;

    QByteArray saved;
    std::swap(saved, m_out);
    m_out.append("\\trowd");
    // \trleft starts at the first cell present: absent leading cells move it right by their
    // widths, so origin 0 and an absent first column of 1440 give \trleft1440.
    int left = origin;
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(row, c);
        if (!cell.format().boolProperty(StoryFormat::CellAbsent))
            break;
        left += widths.value(c);
    }
    const QTextTableCellFormat first = table.cellAt(row, 0).format().toTableCellFormat();
    // The row's gap is taken from the left padding of the cell at column 0.
    appendNumber(m_out, "\\trgaph", twips(first.leftPadding()));
    appendNumber(m_out, "\\trleft", left);
    // A missing or zero height writes no \trrh; any other stored value is written unconverted, so
    // it is held in twips.
    if (row < heights.size() && heights[row].toInt() != 0)
        appendNumber(m_out, "\\trrh", heights[row].toInt());
    if (row < format.headerRowCount())
        m_out.append("\\trhdr");
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        m_out.append("\\trqc");
    else if (align & Qt::AlignRight)
        m_out.append("\\trqr");
    // The row's own paddings are set to zero twips; each cell writes its own \clpad values below.
    m_out.append("\\trpaddfl3\\trpaddl0\\trpaddfr3\\trpaddr0");

    // edge starts at origin, not at left, and takes the widths of absent cells too, so each \cellx
    // stays in place after skipped columns. Example: origin 100, widths 2000, 3000 and 2500, and a
    // cell spanning columns 1-2 give \cellx2100, then \cellx7600.
    int edge = origin;
    for (int c = 0; c < table.columns();) {
        const QTextTableCell cell = table.cellAt(row, c);
        const int span = std::max(1, cell.columnSpan());
        for (int k = c; k < c + span && k < widths.size(); ++k)
            edge += widths[k];
        const QTextTableCellFormat f = cell.format().toTableCellFormat();
        c += span;
        if (f.boolProperty(StoryFormat::CellAbsent))
            continue;
        // A position under a taller cell is marked as merged into the cell above (\clvmrg); the
        // top cell of a vertical span starts the merge (\clvmgf).
        if (cell.row() != row)
            m_out.append("\\clvmrg");
        else if (cell.rowSpan() > 1)
            m_out.append("\\clvmgf");
        if (f.verticalAlignment() == QTextCharFormat::AlignMiddle)
            m_out.append("\\clvertalc");
        else if (f.verticalAlignment() == QTextCharFormat::AlignBottom)
            m_out.append("\\clvertalb");
        // A covered position takes its borders, shading and padding from the cell that covers it,
        // found at that cell's own row and column.
        const QTextTableCellFormat look = cell.row() != row ? table.cellAt(cell.row(), cell.column()).format().toTableCellFormat() : f;
        // With separate table borders, every cell gets the table's border width and brush as solid
        // lines on all four sides, whatever its own borders say.
        if (tableBorders) {
            for (const char *side : {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb", "\\clbrdrr"})
                writeBorder(side, format.border(), QTextFrameFormat::BorderStyle_Solid, format.borderBrush());
        } else {
            writeBorder("\\clbrdrt", look.topBorder(), look.topBorderStyle(), look.topBorderBrush());
            writeBorder("\\clbrdrl", look.leftBorder(), look.leftBorderStyle(), look.leftBorderBrush());
            writeBorder("\\clbrdrb", look.bottomBorder(), look.bottomBorderStyle(), look.bottomBorderBrush());
            writeBorder("\\clbrdrr", look.rightBorder(), look.rightBorderStyle(), look.rightBorderBrush());
        }
        if (look.background().style() != Qt::NoBrush)
            appendNumber(m_out, "\\clcbpat", colourIndex(look.background().color()));
        // Word's order: \clpadt is the left padding, \clpadl the top.
        const double room = look.doubleProperty(StoryFormat::RowRoom);
        appendNumber(m_out, "\\clpadfl3\\clpadl", twips(look.topPadding()));
        appendNumber(m_out, "\\clpadft3\\clpadt", twips(look.leftPadding()));
        // RowRoom is taken off the bottom padding before conversion and the result is clamped at
        // zero: a padding of 10 px with 4 px of room gives twips(6), and room larger than the
        // padding gives 0.
        appendNumber(m_out, "\\clpadfb3\\clpadb", std::max(0, twips(look.bottomPadding() - room)));
        appendNumber(m_out, "\\clpadfr3\\clpadr", twips(look.rightPadding()));
        appendNumber(m_out, "\\cellx", edge);
    }
    std::swap(saved, m_out);
    return saved;
}

void RtfWriter::writeBorder(const char *side, double width, int style, const QBrush &brush)
{
    // A side with no style, no width or no brush writes nothing, leaving that side without a
    // border.
    if (style == QTextFrameFormat::BorderStyle_None || width <= 0 || brush.style() == Qt::NoBrush)
        return;
    m_out.append(side);
    switch (style) {
    // A double border writes a third of its width as \brdrw, so 3 px gives twips(1).
    case QTextFrameFormat::BorderStyle_Double: m_out.append("\\brdrdb"); width /= 3; break;
    case QTextFrameFormat::BorderStyle_Dotted: m_out.append("\\brdrdot"); break;
    case QTextFrameFormat::BorderStyle_Dashed: m_out.append("\\brdrdash"); break;
    default: m_out.append("\\brdrs"); break;
    }
    // At least 1, so a border whose width converts to 0 twips is still written.
    appendNumber(m_out, "\\brdrw", std::max(1, twips(width)));
    appendNumber(m_out, "\\brdrcf", colourIndex(brush.color()));
}

// ---- boxes ------------------------------------------------------------------------

// A box as a text-box shape, in the paragraph it is anchored in, where the
// file put it (or where it floats), its text inside.
void RtfWriter::writeBox(QTextFrame &frame)
{
    // Geometry read from the file (BoxGeometry) is written unconverted as shape or drawing
    // coordinates, so it is held in twips. Without it the box sits at 0, 0 with its fixed width or
    // half the line, moved to the line's right end when it floats right.
    const QTextFrameFormat f = frame.frameFormat();
    const QVariantMap place = f.property(StoryFormat::BoxGeometry).toMap();
    const DocumentParts *parts = DocumentParts::find(m_resources);
    const DocumentParts::Page page = parts && parts->page() ? *parts->page() : DocumentParts::Page();
    const int line = page.width - page.left - page.right;
    int width = f.width().type() == QTextLength::FixedLength ? twips(f.width().rawValue()) : line / 2;
    int left = 0, top = 0, height = 0;
    if (!place.isEmpty()) {
        left = place.value(QStringLiteral("left")).toInt();
        top = place.value(QStringLiteral("top")).toInt();
        height = place.value(QStringLiteral("height")).toInt();
        width = place.value(QStringLiteral("right")).toInt() - left;
    } else if (f.position() == QTextFrameFormat::FloatRight) {
        left = line - width;
    }
    // A zero or missing height becomes 720 twips, half an inch.
    if (height <= 0)
        height = 720;
    // The story and the pending paragraph end are set aside while the box's own paragraphs are
    // written, so they neither take nor end the outer paragraph. Both are put back on either path
    // before returning.
    const QTextDocument *story = m_story;
    QByteArray pending;
    std::swap(pending, m_pendingEnd);
    if (place.value(QStringLiteral("kind")).toString() == QLatin1String("drawing")) {
        // An old drawing object's text box, as it came.
        m_out.append("{\\*\\do\\dobxcolumn\\dobypara\\dodhgt8192\\dptxbx{\\dptxbxtext ");
        ++m_boxDepth;
        writeItems(frame.begin(), Place(), "\r\n\\par ");
        --m_boxDepth;
        m_out.append('}');
        appendNumber(m_out, "\\dpx", left);
        appendNumber(m_out, "\\dpy", top);
        appendNumber(m_out, "\\dpxsize", width);
        appendNumber(m_out, "\\dpysize", height);
        // The drawing object takes its line and fill colours as separate red, green and blue
        // values, not through the colour table.
        if (f.border() > 0 && f.borderStyle() != QTextFrameFormat::BorderStyle_None) {
            const QColor line = f.borderBrush().color();
            appendNumber(m_out, "\\dplinew", twips(f.border()));
            appendNumber(m_out, "\\dplinecor", line.red());
            appendNumber(m_out, "\\dplinecog", line.green());
            appendNumber(m_out, "\\dplinecob", line.blue());
        } else {
            m_out.append("\\dplinehollow");
        }
        if (f.background().style() != Qt::NoBrush) {
            const QColor fill = f.background().color();
            appendNumber(m_out, "\\dpfillbgcr", fill.red());
            appendNumber(m_out, "\\dpfillbgcg", fill.green());
            appendNumber(m_out, "\\dpfillbgcb", fill.blue());
            m_out.append("\\dpfillpat1");
        }
        m_out.append('}');
        std::swap(pending, m_pendingEnd);
        m_story = story;
        return;
    }
    // z counts the shapes of the whole output, giving each one its own \shpz and an \shplid that
    // rises with it.
    const int z = m_boxes++;
    m_out.append("{\\shp{\\*\\shpinst");
    appendNumber(m_out, "\\shpleft", left);
    appendNumber(m_out, "\\shptop", top);
    appendNumber(m_out, "\\shpright", left + width);
    appendNumber(m_out, "\\shpbottom", top + height);
    m_out.append("\\shpfhdr0\\shpbxcolumn\\shpbxignore\\shpbypara\\shpbyignore\\shpwr2\\shpwrk0\\shpfblwtxt0");
    appendNumber(m_out, "\\shpz", z);
    appendNumber(m_out, "\\shplid", 1025 + z);
    auto property = [this](const char *name, long long value) {
        m_out.append("{\\sp{\\sn ");
        m_out.append(name);
        m_out.append("}{\\sv ");
        m_out.append(QByteArray::number(value));
        m_out.append("}}");
    };
    property("shapeType", 202);
    const bool filled = f.background().style() != Qt::NoBrush;
    property("fFilled", filled ? 1 : 0);
    if (filled)
        property("fillColor", shapeColour(f.background().color()));
    const bool lined = f.border() > 0 && f.borderStyle() != QTextFrameFormat::BorderStyle_None;
    property("fLine", lined ? 1 : 0);
    if (lined) {
        property("lineColor", shapeColour(f.borderBrush().color()));
        property("lineWidth", std::llround(f.border() * EmuPerPixel));
    }
    // Insets are in EMU; top and bottom take half the side inset, so a side inset of 91440 gives
    // 45720.
    const long long inset = std::llround(f.padding() * EmuPerPixel);
    property("dxTextLeft", inset);
    property("dxTextRight", inset);
    property("dyTextTop", inset / 2);
    property("dyTextBottom", inset / 2);
    if (f.position() == QTextFrameFormat::FloatRight)
        property("posh", 3);
    // The box grows with what is typed in it, unless the file fixed its height.
    if (place.isEmpty() || place.value(QStringLiteral("fit")).toBool())
        property("fFitShapeToText", 1);
    m_out.append("{\\shptxt ");
    ++m_boxDepth;
    // The box's text gets a fresh Place, so tables in it count their depth from 1 again, and its
    // paragraphs end with \par rather than with the outer paragraph's end.
    writeItems(frame.begin(), Place(), "\r\n\\par ");
    --m_boxDepth;
    std::swap(pending, m_pendingEnd);
    m_story = story;
    m_out.append("}}}");
}

// ---- footnotes --------------------------------------------------------------------

void RtfWriter::writeFootnote(int id)
{
    // The reference mark is written even when no footnote with this id is found; the note then has
    // no text.
    m_out.append("{\\super\\chftn}");
    const DocumentParts *parts = DocumentParts::find(m_resources);
    const QTextDocument *note = parts ? parts->footnote(id) : nullptr;
    if (!note)
        return;
    m_out.append("{\\footnote\\pard\\plain{\\super\\chftn}");
    // Every pointer that ties the writer to a story is saved before useStory switches to the
    // note's formats and pictures, and restored after. Runs after the note then look up format
    // indexes in the outer story again.
    const QTextDocument *story = m_story;
    const QTextDocument *pictures = m_pictures;
    QList<QTextFormat> *formats = m_formats;
    QList<std::optional<CharProps>> *props = m_props;
    QByteArray pending;
    std::swap(pending, m_pendingEnd);
    ++m_footnoteDepth;
    useStory(*note);
    // The note's first paragraph follows its number; the last is ended by the note's end.
    bool first = true;
    // The first paragraph is written as bare runs after \plain, with no paragraph properties
    // beyond the \pard above; each later one follows a \par and is written in full by writeBlock.
    for (QTextBlock b = note->begin(); b.isValid(); b = b.next()) {
        if (!first)
            m_out.append("\r\n\\par ");
        if (first) {
            m_out.append("\\plain" + m_textLanguage);
            for (auto it = b.begin(); !it.atEnd(); ++it)
                writeRun(it.fragment(), propsAt(it.fragment().charFormatIndex()));
        } else {
            writeBlock(b, Place());
        }
        first = false;
    }
    --m_footnoteDepth;
    std::swap(pending, m_pendingEnd);
    m_story = story;
    m_pictures = pictures;
    m_formats = formats;
    m_props = props;
    m_out.append('}');
}
