#include "platform/richtext/formatrange.h"

#include "platform/units.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

namespace RichText {

namespace {

// How far beside the text line a page may draw: tables and boxes can reach
// into the margins.
constexpr double SideRoomPx = 2000;

// Draws the part of the layout between top and bottom (document pixels) at
// `at` (device pixels from the painter's origin).
void drawBand(QTextDocument &document, QPainter &painter, QPointF at, double scaleX, double scaleY, double top,
              double bottom, double width)
{
    painter.save();
    painter.translate(at);
    painter.scale(scaleX, scaleY);
    painter.translate(0, -top);
    const QRectF clip(-SideRoomPx, top, width + 2 * SideRoomPx, qMax(bottom - top, 0.0));
    painter.setClipRect(clip, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    // The layout also draws lines that merely touch the clip's edges; the
    // neighbouring pages' lines would then sit hidden in the printed file.
    const double edge = qMin(0.01, clip.height() / 4);
    context.clip = clip.adjusted(0, edge, 0, -edge);
    context.cursorPosition = -1;
    // Paper is white whatever the desktop's colours are.
    context.palette.setColor(QPalette::Text, Qt::black);
    context.palette.setColor(QPalette::Base, Qt::white);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace

PageRender::PageRender(QTextDocument &document)
    : m_document(document)
{
    m_textLength = document.characterCount() - 1;
    // The editor lays out lazily, as far as it shows; the whole text is needed here.
    document.documentLayout()->documentSize();
    collect();
}

void PageRender::collect()
{
    QAbstractTextDocumentLayout *layout = m_document.documentLayout();
    for (auto it = m_document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame()) {
            if (auto *table = qobject_cast<QTextTable *>(frame)) {
                collectTable(*table);
            } else {
                const QRectF box = layout->frameBoundingRect(frame);
                m_slices.push_back({box.top(), box.bottom(), frame->firstPosition()});
            }
            continue;
        }
        const QTextBlock block = it.currentBlock();
        const QTextLayout *lines = block.layout();
        if (!block.isVisible() || !lines)
            continue;
        const QRectF rect = layout->blockBoundingRect(block);
        if (rect.isNull())
            continue;
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double top = rect.top() + line.y();
            m_slices.push_back({top, top + line.height(), block.position() + line.textStart()});
        }
    }
}

// A table's rows, each from where its cells' text starts (less their
// padding and border) to where the next row's does.
void PageRender::collectTable(const QTextTable &table)
{
    QAbstractTextDocumentLayout *layout = m_document.documentLayout();
    const QRectF box = layout->frameBoundingRect(const_cast<QTextTable *>(&table));
    std::vector<double> tops(size_t(table.rows()), box.top());
    std::vector<int> starts(size_t(table.rows()), -1);
    for (int r = 0; r < table.rows(); ++r) {
        double top = r == 0 ? box.top() : box.bottom();
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (cell.row() != r || cell.column() != c)
                continue;
            if (starts[size_t(r)] < 0)
                starts[size_t(r)] = cell.firstPosition();
            if (r == 0)
                continue;
            const QTextTableCellFormat f = cell.format().toTableCellFormat();
            const QRectF text = layout->blockBoundingRect(cell.firstCursorPosition().block());
            top = std::min(top, text.top() - f.topPadding() - f.topBorder());
        }
        if (r > 0)
            tops[size_t(r)] = std::clamp(top, tops[size_t(r) - 1], box.bottom());
    }
    for (int r = 0; r < table.rows(); ++r) {
        const double bottom = r + 1 < table.rows() ? tops[size_t(r) + 1] : box.bottom();
        if (starts[size_t(r)] < 0 && !m_slices.empty() && m_slices.back().table == &table) {
            m_slices.back().bottom = bottom; // a row all under taller cells goes with the row above
            continue;
        }
        m_slices.push_back({tops[size_t(r)], bottom, starts[size_t(r)] < 0 ? table.firstPosition() : starts[size_t(r)],
                            &table, r});
    }
}

size_t PageRender::sliceAt(int position) const
{
    const auto it = std::upper_bound(m_slices.begin(), m_slices.end(), position,
                                     [](int pos, const Slice &s) { return pos < s.start; });
    return it == m_slices.begin() ? 0 : size_t(it - m_slices.begin()) - 1;
}

PageRender::Page PageRender::pageFrom(size_t first, double height) const
{
    Page page;
    page.first = first;
    const Slice &start = m_slices[first];
    // A table going on from the page before shows its heading rows again,
    // when they leave room for the rest.
    if (start.table) {
        const int heading = start.table->format().headerRowCount();
        if (heading > 0 && start.row >= heading) {
            const auto head = std::find_if(m_slices.begin(), m_slices.end(),
                                           [&](const Slice &s) { return s.table == start.table && s.row == 0; });
            const auto after = std::find_if(head, m_slices.end(), [&](const Slice &s) {
                return s.table == start.table && s.row >= heading;
            });
            if (head != m_slices.end() && after != m_slices.end() && after->top - head->top < height / 2) {
                page.repeatTop = head->top;
                page.repeatBottom = after->top;
                height -= page.repeatBottom - page.repeatTop;
            }
        }
    }
    size_t end = first + 1; // every page takes at least one slice
    while (end < m_slices.size() && m_slices[end].bottom - start.top <= height)
        ++end;
    page.end = end;
    return page;
}

int PageRender::next(int heightTwips, int first) const
{
    if (m_slices.empty() || (first >= m_textLength && first > 0))
        return m_textLength;
    const Page page = pageFrom(sliceAt(std::max(first, 0)), Units::twipsToPixels(heightTwips));
    return page.end < m_slices.size() ? m_slices[page.end].start : m_textLength;
}

int PageRender::draw(QPainter &painter, const QRect &target, int first)
{
    if (m_slices.empty() || (first >= m_textLength && first > 0))
        return m_textLength;
    const double height = Units::twipsToPixels(target.height());
    const Page page = pageFrom(sliceAt(std::max(first, 0)), height);
    const int next = page.end < m_slices.size() ? m_slices[page.end].start : m_textLength;

    QPaintDevice *device = painter.device();
    if (!device)
        return next;
    const double twipX = device->logicalDpiX() / double(Units::TwipsPerInch); // device pixels per twip
    const double twipY = device->logicalDpiY() / double(Units::TwipsPerInch);
    const double scaleX = twipX * Units::TwipsPerPixel, scaleY = twipY * Units::TwipsPerPixel;
    const double width = Units::twipsToPixels(target.width());
    QPointF at(target.left() * twipX, target.top() * twipY);
    const double repeat = page.repeatBottom - page.repeatTop;
    if (repeat > 0) {
        drawBand(m_document, painter, at, scaleX, scaleY, page.repeatTop, page.repeatBottom, width);
        at.ry() += repeat * scaleY;
    }
    const double top = m_slices[page.first].top;
    // A slice taller than the page is cut at the page's foot.
    const double bottom = std::min(m_slices[page.end - 1].bottom, top + std::max(height - repeat, 0.0));
    drawBand(m_document, painter, at, scaleX, scaleY, top, bottom, width);
    return next;
}

void drawWhole(QTextDocument &document, QPainter &painter, const QPoint &at)
{
    QPaintDevice *device = painter.device();
    if (!device)
        return;
    const double twipX = device->logicalDpiX() / double(Units::TwipsPerInch);
    const double twipY = device->logicalDpiY() / double(Units::TwipsPerInch);
    const QSizeF size = document.documentLayout()->documentSize();
    drawBand(document, painter, QPointF(at.x() * twipX, at.y() * twipY), twipX * Units::TwipsPerPixel,
             twipY * Units::TwipsPerPixel, 0, size.height(), size.width());
}

int formatRange(QTextDocument &document, QPainter &painter, const QRect &target, int first)
{
    PageRender render(document);
    return render.draw(painter, target, first);
}

} // namespace RichText
