// The reader's stories and tables: where text goes, and how the rows of a
// table, read cell by cell, become a QTextTable.
#include "documentparts.h"
#include "rtfreader.h"
#include "rtfreadersinks.h"
#include "storycopy.h"
#include "platform/units.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>

#include <map>

using RtfKeywords::Kw;
using RtfReading::clampTwips;

namespace {

// Cell boundaries closer than this are one column edge: writers round.
constexpr int SnapTwips = 20;
// The narrowest cell a table shows, whatever its \cellx say.
constexpr int MinCellTwips = 30;
// A border without a width of its own: the half point every program draws then.
constexpr int DefaultBorderTwips = 10;
// A cell no \cellx describes is this wide.
constexpr int DefaultCellTwips = 1440;
// Definitions of more cells than this in one row are nonsense.
constexpr size_t MaxRowDefinitionCells = 1000;

// A cell merged into another keeps its text there, but an empty one adds no paragraph.
bool hasContent(const QTextDocument &scratch, int firstBlock, int lastBlock)
{
    return lastBlock > firstBlock || scratch.findBlockByNumber(firstBlock).length() > 1;
}

QTextFrameFormat::BorderStyle borderStyle(quint8 style)
{
    return style == 0 ? QTextFrameFormat::BorderStyle_None : QTextFrameFormat::BorderStyle(style - 1);
}

} // namespace

// ---- stories and sinks --------------------------------------------------------

RtfReader::Sink &RtfReader::pushSink(QTextDocument &story, QTextDocument *scratch, int tableLevel)
{
    auto sink = std::make_unique<Sink>();
    sink->story = &story;
    // A table or box in a note is still in the note: no note starts in it.
    sink->footnote = m_sinks.empty() ? 0 : out().footnote;
    sink->tableLevel = tableLevel;
    if (scratch) {
        sink->scratch.reset(scratch);
        sink->own = QTextCursor(scratch);
    } else {
        sink->own = QTextCursor(&story);
    }
    m_sinks.push_back(std::move(sink));
    return out();
}

void RtfReader::popSink()
{
    if (m_sinks.size() > 1)
        m_sinks.pop_back();
}

void RtfReader::beginStory(QTextDocument &story, int footnote)
{
    flushRun();
    Sink &sink = pushSink(story, nullptr, 0);
    sink.groupDepth = m_stack.size();
    sink.footnote = footnote;
    sink.own.movePosition(QTextCursor::End);
    // A story starts with its own paragraphs, outside any table of the text around it.
    m_state.para.tableDepth = 0;
    m_state.para.frame = ParaFrame();
}

void RtfReader::endStory()
{
    flushRun();
    Sink &sink = out();
    finishText();
    // What was read is where the story starts: nothing of it to undo.
    if (sink.story != m_cursor.document())
        sink.story->clearUndoRedoStacks();
    popSink();
}

// ---- tables -------------------------------------------------------------------

int RtfReader::tableLevel() const { return out().tableLevel; }

void RtfReader::syncTables()
{
    const int wanted = m_tablesOff ? 0 : std::min<int>(m_state.para.tableDepth, MaxTableDepth);
    if (wanted == tableLevel())
        return;
    flushRun();
    while (tableLevel() < wanted)
        openTable();
    // Only the tables of the story being read close here; a story's own
    // sink ends with its group.
    while (tableLevel() > wanted && out().kind == Sink::Kind::Table)
        closeTable();
}

void RtfReader::openTable()
{
    const int level = tableLevel() + 1;
    auto *scratch = new QTextDocument;
    scratch->setUndoRedoEnabled(false);
    Sink &sink = pushSink(*out().story, scratch, level);
    sink.kind = Sink::Kind::Table;
    sink.table = std::make_unique<TableBuild>();
}

void RtfReader::closeTable()
{
    flushRun();
    Sink &sink = out();
    TableBuild &build = *sink.table;
    // Cells and rows the file left unfinished are finished here: what
    // follows the last cell's end is a cell of a row of its own.
    const bool paragraph = sink.paragraphHasContent || sink.pendingParagraph;
    if (sink.paragraphHasContent && !sink.pendingParagraph) {
        applyParagraph();
        sink.paragraphHasContent = false;
    }
    // Boxes anchored in that last paragraph stay in its cell.
    if (placeBoxes(sink, paragraph))
        sink.pendingParagraph = false;
    if (sink.cursor->blockNumber() >= build.nextFirstBlock
        && (sink.pendingParagraph || sink.cursor->block().length() > 1 || sink.afterFrame)) {
        if (!build.cells.empty())
            build.rows.push_back({rowDef(sink.tableLevel), std::move(build.cells)});
        build.cells = {{build.nextFirstBlock, sink.cursor->blockNumber()}};
    }
    if (!build.cells.empty())
        build.rows.push_back({rowDef(sink.tableLevel), std::move(build.cells)});
    std::unique_ptr<Sink> done = std::move(m_sinks.back());
    m_sinks.pop_back();
    buildTable(*done, out());
}

RtfReader::RowDef &RtfReader::rowDef(int level)
{
    return m_rowDefs[size_t(std::clamp(level, 1, MaxTableDepth))];
}

void RtfReader::endCell(int level)
{
    if (m_tablesOff) {
        // Beyond what tables hold, a row's cells stand on one line, parted by tabs.
        appendChar('\t');
        return;
    }
    m_state.para.tableDepth = quint8(level); // a cell's end is in its table, whatever the paragraph said
    endParagraph();
    Sink &sink = out();
    if (!sink.table)
        return;
    TableBuild &build = *sink.table;
    const int last = sink.cursor->blockNumber();
    if (build.cells.size() < size_t(MaxTableColumns))
        build.cells.push_back({build.nextFirstBlock, last});
    else
        build.cells.back().lastBlock = last; // cells beyond the last column join it
    build.nextFirstBlock = last + 1;
    sink.pendingParagraph = true; // the next cell starts in a block of its own
    if (++m_tableCells > MaxTableCells && !m_tablesOff) {
        // The rest of the file's rows are read as lines of text.
        m_tablesOff = true;
        notKept(QCoreApplication::translate("RtfReader", "the rows and columns of very large tables (their words stay)"));
    }
}

void RtfReader::endRow(int level)
{
    if (m_tablesOff) {
        endParagraph();
        return;
    }
    flushRun();
    m_state.para.tableDepth = quint8(level);
    syncTables();
    if (out().paragraphHasContent)
        endCell(level); // text after the row's last \cell is a cell of its own
    Sink &sink = out();
    if (!sink.table || sink.table->cells.empty())
        return;
    TableBuild &build = *sink.table;
    build.rows.push_back({rowDef(level), std::move(build.cells)});
    build.cells.clear();
}

RtfReader::Border *RtfReader::borderTarget()
{
    RowDef &def = rowDef(m_state.para.tableDepth);
    switch (m_borderOf) {
    case BorderOf::None: return nullptr;
    case BorderOf::Cell: return &def.next.borders[m_borderSide];
    case BorderOf::Row: return &def.borders[m_borderSide];
    case BorderOf::RowInsideH: return &def.insideH;
    case BorderOf::RowInsideV: return &def.insideV;
    case BorderOf::Paragraph: return &m_state.para.borders[m_borderSide];
    }
    return nullptr;
}

bool RtfReader::tableWord(Kw kw, const RtfToken &t)
{
    const int p = t.param;
    RowDef &def = rowDef(m_state.para.tableDepth);
    CellDef &cell = def.next;
    ParaProps &para = m_state.para;
    auto setBorder = [this](auto change) {
        if (m_borderOf == BorderOf::Paragraph && m_borderBox) {
            for (Border &b : m_state.para.borders)
                change(b);
        } else if (Border *b = borderTarget()) {
            change(*b);
        }
    };
    switch (kw) {
    case Kw::TrowD:
        def = RowDef();
        m_borderOf = BorderOf::None;
        return true;
    case Kw::TrGaph: def.gap = std::clamp(p, 0, 3000); return true;
    case Kw::TrLeft: def.left = clampTwips(p); return true;
    case Kw::TrRh: def.height = clampTwips(p); return true;
    case Kw::TrHdr: def.header = true; return true;
    case Kw::TrQl: def.align = 0; return true;
    case Kw::TrQc: def.align = 1; return true;
    case Kw::TrQr: def.align = 2; return true;
    case Kw::TrPaddT: def.padding[Top] = std::clamp(p, 0, 3000); return true;
    case Kw::TrPaddL: def.padding[Left] = std::clamp(p, 0, 3000); return true;
    case Kw::TrPaddB: def.padding[Bottom] = std::clamp(p, 0, 3000); return true;
    case Kw::TrPaddR: def.padding[Right] = std::clamp(p, 0, 3000); return true;
    // Word writes the top padding as \clpadl and the left as \clpadt, and
    // every reader follows it.
    case Kw::ClPadL: cell.padding[Top] = std::clamp(p, 0, 3000); return true;
    case Kw::ClPadT: cell.padding[Left] = std::clamp(p, 0, 3000); return true;
    case Kw::ClPadB: cell.padding[Bottom] = std::clamp(p, 0, 3000); return true;
    case Kw::ClPadR: cell.padding[Right] = std::clamp(p, 0, 3000); return true;
    case Kw::TrBrdrT: m_borderOf = BorderOf::Row; m_borderSide = Top; return true;
    case Kw::TrBrdrL: m_borderOf = BorderOf::Row; m_borderSide = Left; return true;
    case Kw::TrBrdrB: m_borderOf = BorderOf::Row; m_borderSide = Bottom; return true;
    case Kw::TrBrdrR: m_borderOf = BorderOf::Row; m_borderSide = Right; return true;
    case Kw::TrBrdrH: m_borderOf = BorderOf::RowInsideH; return true;
    case Kw::TrBrdrV: m_borderOf = BorderOf::RowInsideV; return true;
    case Kw::ClBrdrT: m_borderOf = BorderOf::Cell; m_borderSide = Top; return true;
    case Kw::ClBrdrL: m_borderOf = BorderOf::Cell; m_borderSide = Left; return true;
    case Kw::ClBrdrB: m_borderOf = BorderOf::Cell; m_borderSide = Bottom; return true;
    case Kw::ClBrdrR: m_borderOf = BorderOf::Cell; m_borderSide = Right; return true;
    case Kw::BrdrT: case Kw::BrdrL: case Kw::BrdrB: case Kw::BrdrR: case Kw::Box:
        m_borderOf = BorderOf::Paragraph;
        m_borderBox = kw == Kw::Box;
        m_borderSide = kw == Kw::BrdrT ? Top : kw == Kw::BrdrL ? Left : kw == Kw::BrdrB ? Bottom : Right;
        return true;
    case Kw::BrdrS: setBorder([](Border &b) { b.style = 1 + QTextFrameFormat::BorderStyle_Solid; b.thick = false; }); return true;
    case Kw::BrdrTh: setBorder([](Border &b) { b.style = 1 + QTextFrameFormat::BorderStyle_Solid; b.thick = true; }); return true;
    case Kw::BrdrDb: setBorder([](Border &b) { b.style = 1 + QTextFrameFormat::BorderStyle_Double; }); return true;
    case Kw::BrdrDot: setBorder([](Border &b) { b.style = 1 + QTextFrameFormat::BorderStyle_Dotted; }); return true;
    case Kw::BrdrDash: setBorder([](Border &b) { b.style = 1 + QTextFrameFormat::BorderStyle_Dashed; }); return true;
    case Kw::BrdrNone: setBorder([](Border &b) { b = Border(); }); return true;
    case Kw::BrdrW: setBorder([p](Border &b) { b.width = std::clamp(p, 0, 300); }); return true;
    case Kw::BrdrCf: setBorder([p](Border &b) { b.colour = p; }); return true;
    case Kw::CellX:
        cell.right = clampTwips(p);
        if (def.cells.size() < MaxRowDefinitionCells)
            def.cells.push_back(cell);
        cell = CellDef();
        m_borderOf = BorderOf::None;
        return true;
    case Kw::ClMgf: cell.hMerge = 1; return true;
    case Kw::ClMrg: cell.hMerge = 2; return true;
    case Kw::ClVmgf: cell.vMerge = 1; return true;
    case Kw::ClVmrg: cell.vMerge = 2; return true;
    case Kw::ClVertAlT: cell.vAlign = 0; return true;
    case Kw::ClVertAlC: cell.vAlign = 1; return true;
    case Kw::ClVertAlB: cell.vAlign = 2; return true;
    case Kw::ClCbPat: cell.background = p; return true;
    case Kw::ClCfPat: cell.pattern = p; return true;
    case Kw::ClShdng: cell.shading = std::clamp(p, 0, 10000); return true;
    case Kw::AbsW: para.frame.on = true; para.frame.width = clampTwips(p, 0); return true;
    case Kw::AbsH: para.frame.on = true; para.frame.height = clampTwips(p); return true;
    case Kw::PosX: para.frame.on = true; para.frame.x = clampTwips(p); para.frame.xAlign = 0; return true;
    case Kw::PosY: para.frame.on = true; para.frame.y = clampTwips(p); return true;
    case Kw::PosXL: para.frame.on = true; para.frame.xAlign = 0; return true;
    case Kw::PosXC: para.frame.on = true; para.frame.xAlign = 1; return true;
    case Kw::PosXR: para.frame.on = true; para.frame.xAlign = 2; return true;
    case Kw::CbPat: para.shading = p; return true;
    case Kw::InTbl: para.tableDepth = std::max<quint8>(para.tableDepth, 1); return true;
    case Kw::Itap: para.tableDepth = quint8(std::clamp(p, 0, MaxTableDepth)); return true;
    case Kw::Cell: endCell(1); return true;
    case Kw::NestCell: endCell(std::max(2, std::min<int>(para.tableDepth, MaxTableDepth))); return true;
    case Kw::Row: endRow(1); return true;
    case Kw::NestRow: endRow(std::max(2, std::min<int>(para.tableDepth, MaxTableDepth))); return true;
    default:
        return false;
    }
}

// Lays the rows out on one grid of columns (the edges of every row's cells),
// makes the table with its merges, borders, shading and widths, and moves
// each cell's blocks into it.
void RtfReader::buildTable(Sink &read, Sink &into)
{
    TableBuild &build = *read.table;
    QTextDocument &scratch = *read.scratch;
    if (build.rows.empty()) {
        // Table paragraphs that never made a row stay as paragraphs.
        if (scratch.characterCount() > 1) {
            StoryCopy copier;
            bool fresh = !into.pendingParagraph && !into.paragraphHasContent;
            if (into.pendingParagraph)
                into.pendingParagraph = false;
            copier.copy(scratch, 0, scratch.blockCount() - 1, *into.cursor, fresh);
            into.blockKnown = false;
            into.pendingParagraph = true;
        }
        return;
    }

    // Each row's cell edges, made to run left to right.
    struct Placed {
        int left = 0, right = 0;
        const CellDef *def = nullptr;
        std::vector<TableBuild::Cell> parts; // the cell's own blocks, and those merged into it
        int column = 0, span = 1, rowSpan = 1;
        bool covered = false;                // merged into the cell above
    };
    static const CellDef blank;
    std::vector<std::vector<Placed>> grid(build.rows.size());
    std::vector<int> edges;
    for (size_t r = 0; r < build.rows.size(); ++r) {
        const TableBuild::Row &row = build.rows[r];
        int edge = row.def.left;
        edges.push_back(edge);
        for (size_t i = 0; i < std::max(row.cells.size(), row.def.cells.size()); ++i) {
            const CellDef *def = i < row.def.cells.size() ? &row.def.cells[i] : &blank;
            int right = i < row.def.cells.size() ? def->right : edge + DefaultCellTwips;
            right = std::max(right, edge + MinCellTwips);
            if (def->hMerge == 2 && !grid[r].empty()) {
                // Merged into the cell before: that cell reaches this one's edge.
                grid[r].back().right = right;
                if (i < row.cells.size())
                    grid[r].back().parts.push_back(row.cells[i]);
            } else {
                Placed cell;
                cell.left = edge;
                cell.right = right;
                cell.def = def;
                if (i < row.cells.size())
                    cell.parts.push_back(row.cells[i]);
                grid[r].push_back(std::move(cell));
            }
            edge = right;
            edges.push_back(edge);
            if (edge >= RtfReading::MaxTwips) {
                // No page is wider: the row's cells after this one keep
                // their text in it.
                for (size_t rest = i + 1; rest < row.cells.size(); ++rest)
                    grid[r].back().parts.push_back(row.cells[rest]);
                break;
            }
        }
    }
    std::sort(edges.begin(), edges.end());
    std::vector<int> columns; // the snapped edges
    for (int e : edges) {
        if (columns.empty() || e - columns.back() > SnapTwips)
            columns.push_back(e);
    }
    // Too many edges for a table: the columns are shared out evenly instead.
    const bool even = columns.size() > size_t(MaxTableColumns) + 1;
    size_t widest = 0;
    for (const auto &row : grid)
        widest = std::max(widest, row.size());
    if (even) {
        const int width = columns.back() - columns.front();
        const size_t count = std::min<size_t>(widest, size_t(MaxTableColumns));
        const int start = columns.front();
        columns.clear();
        for (size_t i = 0; i <= count; ++i)
            columns.push_back(start + int(width * double(i) / double(count)));
    }
    auto columnOf = [&columns](int edge) {
        const auto it = std::lower_bound(columns.begin(), columns.end(), edge - SnapTwips);
        return int(std::min<std::ptrdiff_t>(it - columns.begin(), std::ptrdiff_t(columns.size()) - 1));
    };
    const int columnCount = std::max(1, int(columns.size()) - 1);
    for (auto &row : grid) {
        for (size_t i = 0; i < row.size(); ++i) {
            Placed &cell = row[i];
            if (even) {
                cell.column = std::min(int(i), columnCount - 1);
                cell.span = 1;
            } else {
                cell.column = std::min(columnOf(cell.left), columnCount - 1);
                cell.span = std::max(1, std::min(columnOf(cell.right), columnCount) - cell.column);
            }
        }
        // Cells that would overlap (the last columns of a row wider than the
        // table) join the cell before them.
        for (size_t i = 1; i < row.size(); ++i) {
            if (row[i].column < row[i - 1].column + row[i - 1].span) {
                auto &parts = row[i - 1].parts;
                parts.insert(parts.end(), row[i].parts.begin(), row[i].parts.end());
                row.erase(row.begin() + std::ptrdiff_t(i));
                --i;
            }
        }
    }
    // Vertical merges: a cell marked as merged into the one above, over the
    // same columns, makes that one taller.
    for (size_t r = 1; r < grid.size(); ++r) {
        for (Placed &cell : grid[r]) {
            if (cell.def->vMerge != 2)
                continue;
            for (size_t up = r; up-- > 0;) {
                auto above = std::find_if(grid[up].begin(), grid[up].end(), [&cell](const Placed &p) {
                    return p.column == cell.column && p.span == cell.span;
                });
                if (above == grid[up].end())
                    break;
                if (!above->covered) {
                    if (up + size_t(above->rowSpan) == r) {
                        ++above->rowSpan;
                        cell.covered = true;
                        above->parts.insert(above->parts.end(), cell.parts.begin(), cell.parts.end());
                    }
                    break;
                }
            }
        }
    }

    const RowDef &first = build.rows.front().def;
    const int origin = columns.front();
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setMargin(0);
    format.setLeftMargin(Units::twipsToPixels(std::max(origin, 0)));
    if (origin < 0)
        format.setProperty(StoryFormat::TableLeftShift, origin);
    format.setAlignment(first.align == 1 ? Qt::AlignHCenter : first.align == 2 ? Qt::AlignRight : Qt::AlignLeft);
    QList<QTextLength> widths;
    for (int c = 0; c < columnCount; ++c)
        widths.append(QTextLength(QTextLength::FixedLength, Units::twipsToPixels(columns[size_t(c) + 1] - columns[size_t(c)])));
    format.setColumnWidthConstraints(widths);
    int headerRows = 0;
    while (headerRows < int(build.rows.size()) && build.rows[size_t(headerRows)].def.header)
        ++headerRows;
    format.setHeaderRowCount(headerRows);
    QList<QVariant> heights;
    for (const TableBuild::Row &row : build.rows)
        heights.append(row.def.height);
    format.setProperty(StoryFormat::RowHeights, heights);

    // The table follows the paragraph before it; at a story's start Qt keeps
    // an empty paragraph before it, which is no paragraph of the file's.
    QTextCursor &at = *into.cursor;
    if (into.kind == Sink::Kind::Table && into.pendingParagraph) {
        // A table at the start of a cell: the cell's first block stands before it.
        at.insertBlock();
        into.pendingParagraph = false;
    }
    if (!into.pendingParagraph && !into.paragraphHasContent && at.block().length() == 1) {
        QTextBlockFormat anchor = at.blockFormat();
        anchor.setProperty(StoryFormat::AnchorBlock, true);
        at.setBlockFormat(anchor);
    }
    const int rowCount = int(grid.size());
    QTextTable *table = at.insertTable(rowCount, columnCount, format);

    StoryCopy copier;
    for (int r = 0; r < rowCount; ++r) {
        const RowDef &def = build.rows[size_t(r)].def;
        std::vector<bool> taken(size_t(columnCount), false);
        for (Placed &cell : grid[size_t(r)]) {
            if (cell.covered)
                continue;
            if (cell.rowSpan > 1 || cell.span > 1)
                table->mergeCells(r, cell.column, std::min(cell.rowSpan, rowCount - r), cell.span);
            for (int c = cell.column; c < cell.column + cell.span; ++c)
                taken[size_t(c)] = true;
            const int last = std::min(r + cell.rowSpan, rowCount) - 1;
            QTextCursor inside = table->cellAt(r, cell.column).firstCursorPosition();
            bool fresh = true;
            for (const TableBuild::Cell &part : cell.parts) {
                if (&part == &cell.parts.front() || hasContent(scratch, part.firstBlock, part.lastBlock))
                    copier.copyIntoCell(scratch, part.firstBlock, part.lastBlock, inside, fresh);
            }
            setCellFormat(table->cellAt(r, cell.column),
                          cellFormat(*cell.def, def, cell.column == 0, cell.column + cell.span >= columnCount, r == 0,
                                     last == rowCount - 1));
        }
        // Room no cell of the row takes (a row shorter than the table).
        for (int c = 0; c < columnCount; ++c) {
            if (taken[size_t(c)])
                continue;
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() != r)
                continue; // under a taller cell of a row above
            QTextTableCellFormat absent;
            absent.setProperty(StoryFormat::CellAbsent, true);
            setCellFormat(table->cellAt(r, c), absent);
        }
        if (def.height != 0)
            growRow(*table, r, std::abs(def.height));
    }
    at.setPosition(table->lastPosition() + 1);
    into.pendingParagraph = false;
    into.paragraphHasContent = false;
    into.blockKnown = false;
    into.afterFrame = true;
}

QTextTableCellFormat RtfReader::cellFormat(const CellDef &cell, const RowDef &row, bool firstColumn,
                                           bool lastColumn, bool firstRow, bool lastRow) const
{
    QTextTableCellFormat f;
    // The space between a cell's edges and its text: the cell's own, the
    // row's, or half the gap between cells.
    auto padding = [&](Side side) {
        if (cell.padding[side] >= 0)
            return cell.padding[side];
        if (row.padding[side] >= 0)
            return row.padding[side];
        return side == Left || side == Right ? row.gap : 0;
    };
    f.setTopPadding(Units::twipsToPixels(padding(Top)));
    f.setLeftPadding(Units::twipsToPixels(padding(Left)));
    f.setBottomPadding(Units::twipsToPixels(padding(Bottom)));
    f.setRightPadding(Units::twipsToPixels(padding(Right)));

    // A side the cell gives no border of its own takes the row's.
    const std::array<Border, 4> rowSides = {firstRow ? row.borders[Top] : row.insideH,
                                            firstColumn ? row.borders[Left] : row.insideV,
                                            lastRow ? row.borders[Bottom] : row.insideH,
                                            lastColumn ? row.borders[Right] : row.insideV};
    for (int side = Top; side <= Right; ++side) {
        Border b = cell.borders[size_t(side)];
        if (b.style == 0 && b.width == 0)
            b = rowSides[size_t(side)];
        const QTextFrameFormat::BorderStyle style = borderStyle(b.style);
        // The widths as the file gives them, to the fraction of a pixel,
        // so that they are saved as they came.
        double width = 0;
        if (style != QTextFrameFormat::BorderStyle_None) {
            width = Units::twipsToPixels(b.width > 0 ? b.width : DefaultBorderTwips) * (b.thick ? 2 : 1);
            if (style == QTextFrameFormat::BorderStyle_Double)
                width *= 3; // two lines and the space between
        }
        const QBrush brush(colour(b.colour, Qt::black));
        switch (side) {
        case Top: f.setTopBorder(width); f.setTopBorderStyle(style); f.setTopBorderBrush(brush); break;
        case Left: f.setLeftBorder(width); f.setLeftBorderStyle(style); f.setLeftBorderBrush(brush); break;
        case Bottom: f.setBottomBorder(width); f.setBottomBorderStyle(style); f.setBottomBorderBrush(brush); break;
        case Right: f.setRightBorder(width); f.setRightBorderStyle(style); f.setRightBorderBrush(brush); break;
        }
    }

    // Shading: the pattern colour laid over the background, shading parts in ten thousand.
    QColor fill = colour(cell.background);
    if (cell.shading > 0) {
        const QColor under = fill.isValid() ? fill : QColor(Qt::white);
        const QColor over = colour(cell.pattern, Qt::black);
        const double s = cell.shading / 10000.0;
        fill = QColor::fromRgbF(under.redF() * (1 - s) + over.redF() * s, under.greenF() * (1 - s) + over.greenF() * s,
                                under.blueF() * (1 - s) + over.blueF() * s);
    }
    if (fill.isValid())
        f.setBackground(fill);
    if (cell.vAlign == 1)
        f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    else if (cell.vAlign == 2)
        f.setVerticalAlignment(QTextCharFormat::AlignBottom);
    return f;
}

// A row the file makes taller than its text (room to write an answer in):
// Qt knows no row heights, so each cell of the row gets the room below its
// text, as long as the text is one line. The room is kept apart so that
// the file gets its own padding and height back.
void RtfReader::growRow(QTextTable &table, int row, int heightTwips)
{
    const double height = Units::twipsToPixels(heightTwips);
    for (int c = 0; c < table.columns(); ++c) {
        QTextTableCell cell = table.cellAt(row, c);
        if (cell.row() != row || cell.column() != c || cell.rowSpan() > 1)
            continue;
        QTextTableCellFormat f = cell.format().toTableCellFormat();
        const QTextBlock block = cell.firstCursorPosition().block();
        QTextCharFormat text = block.charFormat();
        const double points = text.fontPointSize() > 0 ? text.fontPointSize() : 12;
        const double line = points * Units::LogicalDpi / 72.0 * 1.2;
        const double room = height - f.topPadding() - f.bottomPadding() - line;
        if (room <= 0)
            continue;
        f.setBottomPadding(f.bottomPadding() + room);
        f.setProperty(StoryFormat::RowRoom, room);
        setCellFormat(cell, f);
    }
}
