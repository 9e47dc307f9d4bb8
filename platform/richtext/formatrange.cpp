#include "platform/richtext/formatrange.h"

#include "platform/units.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace RichText {

namespace {

// One laid-out line: its place in the document (logical pixels) and its first character.
struct Line
{
    double top = 0;
    double bottom = 0;
    int start = 0;
};

// Walks the lines of a document in order, from a given character on.
class LineWalker
{
public:
    LineWalker(QTextDocument &document, int first)
        : m_layout(document.documentLayout())
        , m_block(document.findBlock(first))
    {
        if (m_block.isValid() && m_block.layout()) {
            const QTextLine line = m_block.layout()->lineForTextPosition(first - m_block.position());
            m_line = line.isValid() ? line.lineNumber() : 0;
        }
        enterBlock();
    }

    bool next(Line &out)
    {
        while (m_block.isValid()) {
            const QTextLayout *layout = m_block.layout();
            if (m_visible && layout && m_line < layout->lineCount()) {
                const QTextLine line = layout->lineAt(m_line++);
                out.top = m_blockTop + line.y();
                out.bottom = out.top + line.height();
                out.start = m_block.position() + line.textStart();
                return true;
            }
            m_block = m_block.next();
            m_line = 0;
            enterBlock();
        }
        return false;
    }

private:
    void enterBlock()
    {
        m_visible = false;
        if (!m_block.isValid() || !m_block.isVisible())
            return;
        const QRectF rect = m_layout->blockBoundingRect(m_block);
        m_visible = !rect.isNull();
        m_blockTop = rect.top();
    }

    QAbstractTextDocumentLayout *m_layout;
    QTextBlock m_block;
    int m_line = 0;
    bool m_visible = false;
    double m_blockTop = 0;
};

} // namespace

int formatRange(QTextDocument &document, QPainter &painter, const QRect &target, int first)
{
    const int textLength = document.characterCount() - 1;
    if (first >= textLength && first > 0)
        return textLength;
    first = qMax(0, first);

    // The editor lays out lazily, as far as it shows; the whole text is needed here.
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    layout->documentSize();

    const double height = Units::twipsToPixels(target.height());
    LineWalker walker(document, first);
    Line line;
    if (!walker.next(line))
        return textLength;
    const double top = line.top;
    double bottom = line.bottom;
    int next = textLength;
    while (walker.next(line)) {
        if (line.bottom - top > height) {
            next = line.start;
            bottom = line.top;
            break;
        }
        bottom = line.bottom;
    }

    QPaintDevice *device = painter.device();
    if (!device)
        return next;
    const double twipX = device->logicalDpiX() / double(Units::TwipsPerInch); // device pixels per twip
    const double twipY = device->logicalDpiY() / double(Units::TwipsPerInch);

    painter.save();
    painter.translate(target.left() * twipX, target.top() * twipY);
    painter.scale(twipX * Units::TwipsPerPixel, twipY * Units::TwipsPerPixel);
    painter.translate(0, -top);
    // A line taller than the page is cut at the page's foot.
    const QRectF clip(0, top, Units::twipsToPixels(target.width()), qMin(bottom - top, qMax(height, 0.0)));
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
    layout->draw(&painter, context);
    painter.restore();
    return next;
}

} // namespace RichText
