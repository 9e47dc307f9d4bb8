// The reader's boxes and notes: text boxes of shapes and old drawing
// objects, positioned paragraphs, and footnotes.
#include "documentparts.h"
#include "rtfreader.h"
#include "rtfreadersinks.h"
#include "storycopy.h"
#include "platform/units.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QVariantMap>

using RtfKeywords::Kw;
using RtfReading::clampTwips;

namespace {

// Shapes measure in EMU: 914400 an inch, 12700 a point.
constexpr double EmuPerPixel = 914400.0 / Units::LogicalDpi;
// The width of a text line when the file gives no page.
constexpr int DefaultLineTwips = DocumentParts::Page::A4Width - 2 * DocumentParts::Page::DefaultMargin;
// A border without a width of its own: the half point every program draws then.
constexpr int DefaultBorderTwips = 10;
// Text keeps this far from a box beside it.
constexpr double BoxGap = 6;

double emuToPixels(int emu) { return emu / EmuPerPixel; }

// A shape's colour: red, green and blue in the low three bytes, red lowest.
QColor shapeColour(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// A box beside the text floats on the side where the file put it; one
// nearly as wide as the line stands in the text's flow.
void placeBeside(QTextFrameFormat &f, int left, int width, int lineWidth, bool right)
{
    if (width > lineWidth * 3 / 4) {
        f.setPosition(QTextFrameFormat::InFlow);
        return;
    }
    const bool onRight = right || left + width / 2 > lineWidth / 2;
    f.setPosition(onRight ? QTextFrameFormat::FloatRight : QTextFrameFormat::FloatLeft);
    f.setLeftMargin(onRight ? BoxGap : 0);
    f.setRightMargin(onRight ? 0 : BoxGap);
    f.setBottomMargin(BoxGap / 2);
}

QVariantMap geometry(int left, int top, int right, int bottom)
{
    return {{QStringLiteral("left"), left}, {QStringLiteral("top"), top},
            {QStringLiteral("right"), right}, {QStringLiteral("bottom"), bottom}};
}

} // namespace

int RtfReader::lineWidth() const
{
    if (m_parts && m_parts->page()) {
        const DocumentParts::Page page = *m_parts->page();
        return std::max(1440, page.width - page.left - page.right);
    }
    return DefaultLineTwips;
}

// ---- boxes ------------------------------------------------------------------------

// The box's text is read apart and put after the paragraph the box is
// anchored in, where it floats beside the text.
void RtfReader::beginTextBox(const QTextFrameFormat &format)
{
    flushRun();
    // The box belongs to the paragraph it is anchored in: a table that
    // paragraph is no longer in ends first, or the box would end with it.
    syncTables();
    auto *scratch = new QTextDocument;
    scratch->setUndoRedoEnabled(false);
    Sink &sink = pushSink(*out().story, scratch, 0);
    sink.kind = Sink::Kind::Box;
    sink.groupDepth = m_stack.size();
    sink.boxFormat = format;
    m_state.para.tableDepth = 0;
    m_state.para.frame = ParaFrame();
}

void RtfReader::endTextBox()
{
    flushRun();
    finishText();
    std::unique_ptr<Sink> done = std::move(m_sinks.back());
    m_sinks.pop_back();
    Sink &owner = out();
    owner.boxes.push_back({std::move(done->scratch), done->boxFormat});
    m_lastBoxOwner = &owner;
}

bool RtfReader::placeBoxes(Sink &sink, bool afterParagraph)
{
    if (sink.boxes.empty())
        return false;
    QTextCursor &at = *sink.cursor;
    StoryCopy copier;
    for (Sink::Box &box : sink.boxes) {
        // An empty block Qt keeps before the box is no paragraph of the file's.
        if (!afterParagraph && at.block().length() == 1) {
            QTextBlockFormat anchor = at.blockFormat();
            anchor.setProperty(StoryFormat::AnchorBlock, true);
            at.setBlockFormat(anchor);
        }
        QTextFrame *frame = at.insertFrame(box.format);
        QTextCursor inside = frame->firstCursorPosition();
        bool fresh = true;
        copier.copy(*box.content, 0, box.content->blockCount() - 1, inside, fresh);
        at.setPosition(frame->lastPosition() + 1);
        afterParagraph = false;
    }
    sink.boxes.clear();
    if (m_lastBoxOwner == &sink)
        m_lastBoxOwner = nullptr;
    sink.blockKnown = false;
    sink.paragraphHasContent = false;
    sink.afterFrame = true;
    return true;
}

QTextFrameFormat RtfReader::shapeBoxFormat() const
{
    const Shape &s = m_shape;
    QTextFrameFormat f;
    const int width = s.right > s.left ? s.right - s.left : 2880;
    const int height = s.bottom > s.top ? s.bottom - s.top : 0;
    f.setWidth(QTextLength(QTextLength::FixedLength, Units::twipsToPixels(width)));
    placeBeside(f, s.left, width, lineWidth(), s.rightOfText);
    if (s.lined) {
        f.setBorder(emuToPixels(s.lineWidth));
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        f.setBorderBrush(s.line ? shapeColour(*s.line) : QColor(Qt::black));
    }
    if (s.filled)
        f.setBackground(s.fill ? shapeColour(*s.fill) : QColor(Qt::white));
    f.setPadding(emuToPixels(s.insetLeft));
    QVariantMap g = geometry(s.left, s.top, s.right, s.bottom);
    g.insert(QStringLiteral("height"), height);
    g.insert(QStringLiteral("fit"), s.fit);
    f.setProperty(StoryFormat::BoxGeometry, g);
    return f;
}

QTextFrameFormat RtfReader::drawingBoxFormat() const
{
    const DrawingObject &d = m_drawing;
    QTextFrameFormat f;
    const int width = d.width > 0 ? d.width : 2880;
    f.setWidth(QTextLength(QTextLength::FixedLength, Units::twipsToPixels(width)));
    placeBeside(f, d.x, width, lineWidth(), false);
    if (!d.hollow) {
        f.setBorder(Units::twipsToPixels(d.lineWidth));
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        f.setBorderBrush(QColor(d.lineRed, d.lineGreen, d.lineBlue));
    }
    if (d.filled)
        f.setBackground(QColor(d.fillRed, d.fillGreen, d.fillBlue));
    f.setPadding(emuToPixels(91440));
    QVariantMap g = geometry(d.x, d.y, d.x + width, d.y + d.height);
    g.insert(QStringLiteral("height"), d.height);
    // Written back as the drawing object it came as, which other programs read as they did.
    g.insert(QStringLiteral("kind"), QStringLiteral("drawing"));
    f.setProperty(StoryFormat::BoxGeometry, g);
    return f;
}

QTextFrameFormat RtfReader::paragraphFrameFormat(const ParaProps &p) const
{
    QTextFrameFormat f;
    const int line = lineWidth();
    const int width = p.frame.width > 0 ? p.frame.width : line / 2;
    f.setWidth(QTextLength(QTextLength::FixedLength, Units::twipsToPixels(width)));
    placeBeside(f, p.frame.x, width, line, p.frame.xAlign == 2);
    // Qt draws one border round a box: the paragraphs' first one.
    for (const Border &b : p.borders) {
        if (b.style == 0)
            continue;
        f.setBorder(Units::twipsToPixels(b.width > 0 ? b.width : DefaultBorderTwips) * (b.thick ? 2 : 1));
        f.setBorderStyle(QTextFrameFormat::BorderStyle(b.style - 1));
        f.setBorderBrush(colour(b.colour, Qt::black));
        break;
    }
    if (const QColor fill = colour(p.shading); fill.isValid())
        f.setBackground(fill);
    QVariantMap g = geometry(p.frame.x, p.frame.y, p.frame.x + width, p.frame.y + std::abs(p.frame.height));
    g.insert(QStringLiteral("height"), std::abs(p.frame.height));
    f.setProperty(StoryFormat::BoxGeometry, g);
    return f;
}

// Positioned paragraphs one after another with the same place make one box,
// which stands where they are in the story.
void RtfReader::syncParagraphFrame(bool endFrame)
{
    const ParaProps &p = m_state.para;
    const bool story = out().kind == Sink::Kind::Story || out().kind == Sink::Kind::ParagraphFrame;
    const ParaFrame wanted = !endFrame && p.frame.on && p.tableDepth == 0 && story ? p.frame : ParaFrame();
    const bool inFrame = out().kind == Sink::Kind::ParagraphFrame;
    if (inFrame ? out().paragraphFrame == wanted : !wanted.on)
        return;
    flushRun();
    if (inFrame) {
        // Boxes anchored in its last paragraph stay in it.
        finishText();
        std::unique_ptr<Sink> done = std::move(m_sinks.back());
        m_sinks.pop_back();
        Sink &owner = out();
        owner.boxes.push_back({std::move(done->scratch), done->boxFormat});
        // Between paragraphs the box takes its place at once; inside one it
        // follows the paragraph.
        if (!owner.paragraphHasContent && placeBoxes(owner, owner.pendingParagraph))
            owner.pendingParagraph = false;
    }
    if (wanted.on) {
        auto *scratch = new QTextDocument;
        scratch->setUndoRedoEnabled(false);
        Sink &sink = pushSink(*out().story, scratch, 0);
        sink.kind = Sink::Kind::ParagraphFrame;
        sink.paragraphFrame = wanted;
        sink.boxFormat = paragraphFrameFormat(p);
    }
}

// ---- shapes and drawing objects ---------------------------------------------------

void RtfReader::shapeValueText(QByteArrayView bytes)
{
    if (m_shape.value.size() + bytes.size() <= 64)
        m_shape.value.append(bytes.data(), bytes.size());
}

void RtfReader::applyShapeProperty()
{
    Shape &s = m_shape;
    bool ok = false;
    const qlonglong number = s.value.trimmed().toLongLong(&ok);
    if (!ok)
        return;
    const int value = int(std::clamp<qlonglong>(number, -2147483647LL, 2147483647LL));
    const QByteArray &name = s.name;
    if (name == "fillColor")
        s.fill = quint32(value);
    else if (name == "fFilled")
        s.filled = value != 0;
    else if (name == "lineColor")
        s.line = quint32(value);
    else if (name == "fLine")
        s.lined = value != 0;
    else if (name == "lineWidth")
        s.lineWidth = std::clamp(value, 0, 914400);
    else if (name == "dxTextLeft")
        s.insetLeft = std::clamp(value, 0, 914400);
    else if (name == "posh")
        s.rightOfText = value == 3; // 3: at the right
    else if (name == "fFitShapeToText")
        s.fit = value != 0;
}

void RtfReader::finishShape()
{
    Shape shape = std::move(m_shape);
    m_shape = Shape();
    if (!shape.picture)
        return;
    // The frame's extent is the size the writer meant the picture to have.
    const int width = shape.right - shape.left, height = shape.bottom - shape.top;
    if (width > 0 && height > 0) {
        shape.picture->setWidth(std::clamp(Units::twipsToPixels(width), 1.0, 8000.0));
        shape.picture->setHeight(std::clamp(Units::twipsToPixels(height), 1.0, 8000.0));
    }
    const bool alone = !out().paragraphHasContent;
    insertPicture(*shape.picture);
    m_shapeOnlyParagraph = alone && out().kind == Sink::Kind::Story && m_sinks.size() == 1;
}

void RtfReader::drawingObjectWord(Kw kw, int p)
{
    DrawingObject &d = m_drawing;
    auto byte = [p] { return std::clamp(p, 0, 255); };
    switch (kw) {
    case Kw::DpX: d.x = clampTwips(p); break;
    case Kw::DpY: d.y = clampTwips(p); break;
    case Kw::DpXSize: d.width = clampTwips(p, 0); break;
    case Kw::DpYSize: d.height = clampTwips(p, 0); break;
    case Kw::DpLineW: d.lineWidth = std::clamp(p, 0, 300); break;
    case Kw::DpLineCoR: d.lineRed = byte(); break;
    case Kw::DpLineCoG: d.lineGreen = byte(); break;
    case Kw::DpLineCoB: d.lineBlue = byte(); break;
    case Kw::DpLineHollow: d.hollow = true; break;
    case Kw::DpFillBgCr: d.fillRed = byte(); break;
    case Kw::DpFillBgCg: d.fillGreen = byte(); break;
    case Kw::DpFillBgCb: d.fillBlue = byte(); break;
    case Kw::DpFillPat: d.filled = p > 0; break;
    default: break;
    }
}

// A drawing object gives its place and look after its text: the box made
// for the text takes them now.
void RtfReader::finishDrawingObject()
{
    if (!m_drawing.hasText) {
        notKept(QCoreApplication::translate("RtfReader", "drawn lines and shapes"));
        return;
    }
    if (m_lastBoxOwner && !m_lastBoxOwner->boxes.empty())
        m_lastBoxOwner->boxes.back().format = drawingBoxFormat();
    m_drawing = DrawingObject();
}

// ---- footnotes ----------------------------------------------------------------------

// A footnote's mark where it is referred to: its number, raised, standing
// for the note (kept with the story's parts).
void RtfReader::referFootnote()
{
    // Only where the mark shows: not in a list's label, nor in a mail
    // program's stand-in text.
    const bool shows = (m_state.dest == Dest::Text || (m_state.dest == Dest::ListLabel && m_labelEnded))
        && !m_state.htmlRtf;
    if (!shows)
        return;
    DocumentParts &parts = DocumentParts::of(*m_cursor.document());
    const int id = parts.newFootnote();
    m_noteIds.insert(id);
    m_lastReference = id;
    flushRun();
    const CharProps saved = m_state.chr;
    m_state.chr.footnote = id;
    if (m_state.chr.valign == 0)
        m_state.chr.valign = 1;
    appendText(QString::number(++m_footnotes));
    flushRun();
    m_state.chr = saved;
}

void RtfReader::beginFootnote()
{
    if (m_state.dest != Dest::Text || out().footnote != 0) {
        m_state.dest = Dest::Skip; // a note in a note
        return;
    }
    DocumentParts &parts = DocumentParts::of(*m_cursor.document());
    // The note belongs to the mark just before it; a note without one gets one.
    if (m_lastReference == 0)
        referFootnote();
    if (m_lastReference == 0) {
        m_state.dest = Dest::Skip; // nowhere to show it
        return;
    }
    QTextDocument *note = parts.footnote(m_lastReference);
    const int id = m_lastReference;
    m_lastReference = 0;
    beginStory(*note, id);
}

// Marks are numbered as they are read, but a box's text is read before the
// end of the paragraph it follows: once everything is in place the marks
// are numbered as they are met in reading the story and then its headers
// and footers. A whole story's notes take that order too; pasted marks are
// numbered among themselves.
void RtfReader::numberFootnotes()
{
    if (m_footnotes == 0)
        return;
    struct Mark {
        QTextDocument *document;
        int from;
        int length;
        QTextCharFormat format;
    };
    std::vector<Mark> marks;
    QList<QTextDocument *> documents{m_cursor.document()};
    if (m_parts)
        documents += m_parts->documents();
    for (QTextDocument *document : std::as_const(documents)) {
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.isValid() && m_noteIds.contains(fragment.charFormat().intProperty(StoryFormat::FootnoteId)))
                    marks.push_back({document, fragment.position(), fragment.length(), fragment.charFormat()});
            }
        }
    }
    std::map<int, int> ids;
    if (m_parts) {
        std::vector<int> order;
        order.reserve(marks.size());
        for (const Mark &mark : marks)
            order.push_back(mark.format.intProperty(StoryFormat::FootnoteId));
        ids = m_parts->renumberFootnotes(order);
    }
    // From the last, so the places of those before stay true.
    int number = int(marks.size());
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark, --number) {
        QTextCharFormat format = mark->format;
        if (m_parts)
            format.setProperty(StoryFormat::FootnoteId, ids.at(format.intProperty(StoryFormat::FootnoteId)));
        QTextCursor at(mark->document);
        at.setPosition(mark->from);
        at.setPosition(mark->from + mark->length, QTextCursor::KeepAnchor);
        if (at.selectedText() != QString::number(number) || format != mark->format)
            at.insertText(QString::number(number), format);
    }
    // A note whose mark went with something not kept cannot be reached,
    // shown or saved: it goes too.
    QSet<int> marked;
    for (const Mark &mark : marks)
        marked.insert(mark.format.intProperty(StoryFormat::FootnoteId));
    DocumentParts &parts = DocumentParts::of(*m_cursor.document());
    for (const int id : std::as_const(m_noteIds)) {
        if (!marked.contains(id))
            parts.removeFootnote(m_parts ? ids.at(id) : id);
    }
}
