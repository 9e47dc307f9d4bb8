#include "rtfreader.h"

#include "documentparts.h"
#include "documentpictures.h"
#include "rtfkeywords.h"
#include "rtfreadersinks.h"
#include "tabstops.h"
#include "platform/units.h"

#include <QCoreApplication>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>

using RtfKeywords::Kw;
using RtfReading::clampTwips;

namespace {

enum ListKind : quint8 { NoList, BulletList, DecimalList, UpperAlphaList, LowerAlphaList, UpperRomanList, LowerRomanList };

ListKind kindForNfc(int nfc)
{
    switch (nfc) {
    case 23: return BulletList;
    case 255: return NoList;
    case 1: return UpperRomanList;
    case 2: return LowerRomanList;
    case 3: return UpperAlphaList;
    case 4: return LowerAlphaList;
    default: return DecimalList;
    }
}

QTextListFormat::Style styleForKind(quint8 kind)
{
    switch (kind) {
    case DecimalList: return QTextListFormat::ListDecimal;
    case UpperAlphaList: return QTextListFormat::ListUpperAlpha;
    case LowerAlphaList: return QTextListFormat::ListLowerAlpha;
    case UpperRomanList: return QTextListFormat::ListUpperRoman;
    case LowerRomanList: return QTextListFormat::ListLowerRoman;
    default: return QTextListFormat::ListDisc;
    }
}

inline int hexNibble(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Which header or footer a destination word names.
std::optional<std::pair<DocumentParts::Place, DocumentParts::Pages>> partOf(Kw kw)
{
    using Place = DocumentParts::Place;
    using Pages = DocumentParts::Pages;
    switch (kw) {
    case Kw::Header: case Kw::HeaderRight: return std::pair{Place::Header, Pages::All};
    case Kw::HeaderLeft: return std::pair{Place::Header, Pages::Left};
    case Kw::HeaderFirst: return std::pair{Place::Header, Pages::First};
    case Kw::Footer: case Kw::FooterRight: return std::pair{Place::Footer, Pages::All};
    case Kw::FooterLeft: return std::pair{Place::Footer, Pages::Left};
    case Kw::FooterFirst: return std::pair{Place::Footer, Pages::First};
    default: return std::nullopt;
    }
}

} // namespace

RtfReader::RtfReader(QTextCursor &cursor, Mode mode)
    : m_cursor(cursor)
    , m_mode(mode)
    , m_rowDefs(MaxTableDepth + 1)
{
    auto main = std::make_unique<Sink>();
    main->cursor = &m_cursor;
    main->story = cursor.document();
    m_sinks.push_back(std::move(main));
    if (mode == Mode::WholeStory)
        m_parts = &DocumentParts::of(*cursor.document());
}

RtfReader::~RtfReader() = default;

QTextCursor &RtfReader::cursor() const { return *out().cursor; }

int RtfReader::language() const
{
    int best = 0;
    int count = 0;
    for (auto it = m_languageCounts.cbegin(); it != m_languageCounts.cend(); ++it) {
        // Ties go to the smaller number, so the answer never depends on hashing.
        if (it.value() > count || (it.value() == count && it.key() < best)) {
            best = it.key();
            count = it.value();
        }
    }
    return best > 0 ? best : m_defaultLanguage;
}

void RtfReader::read(QByteArrayView rtf)
{
    RtfTokenizer tokenizer(rtf);
    bool started = false;
    while (!m_done) {
        m_tokenStart = tokenizer.position();
        const RtfToken t = tokenizer.next();
        m_tokenEnd = tokenizer.position();
        if (t.type == RtfToken::End)
            break;
        if (t.type != RtfToken::Text && t.type != RtfToken::HexByte)
            flushBytes();
        if (m_heldStar)
            resolveHeldStar(t);
        if (t.type != RtfToken::GroupOpen && !(t.type == RtfToken::ControlSymbol && t.symbol == '*')) {
            if (t.type == RtfToken::Text && m_groupFresh && m_ignorableNext && m_skipDepth == 0) {
                // "{\*" and then text: the destination's word lost its
                // backslash. What follows is no text of the document.
                m_state.dest = Dest::Skip;
            } else if (t.type == RtfToken::Text && m_groupFresh && t.data == "*" && m_skipDepth == 0
                       && m_state.dest == Dest::Text) {
                // "{*" may be a \* that lost its backslash: wait for the next word.
                m_heldStar = true;
                m_groupFresh = false;
                continue;
            }
            m_groupFresh = false;
        }
        switch (t.type) {
        case RtfToken::GroupOpen:
            groupOpen();
            started = true;
            break;
        case RtfToken::GroupClose:
            groupClose();
            break;
        case RtfToken::ControlWord:
            if (started)
                handleWord(t);
            m_ignorableNext = false;
            break;
        case RtfToken::ControlSymbol:
            handleSymbol(t.symbol);
            break;
        case RtfToken::Text:
            handleText(t.data);
            break;
        case RtfToken::HexByte:
            handleHex(t.hex);
            break;
        case RtfToken::Binary:
            if (m_skipDepth == 0 && m_state.dest == Dest::Pict)
                m_pict.bytes.append(t.data.data(), t.data.size());
            break;
        case RtfToken::End:
            break;
        }
    }
    if (m_heldStar) {
        m_heldStar = false;
        handleText("*");
    }
    flushBytes();
    // Groups left open by a truncated file still end their pictures, notes and boxes.
    while (!m_stack.empty() && m_skipDepth == 0 && m_overflowDepth == 0)
        groupClose();
    flushRun();
    // Whatever is still open is put in its place: tables, boxes, stories.
    while (m_sinks.size() > 1) {
        switch (out().kind) {
        case Sink::Kind::Table: closeTable(); break;
        case Sink::Kind::ParagraphFrame:
            // The file ends inside the positioned paragraphs: their box ends too.
            syncParagraphFrame(true);
            break;
        case Sink::Kind::Box: endTextBox(); break;
        case Sink::Kind::Story: endStory(); break;
        }
    }
    // A pasted piece's last paragraph has no end of its own: it joins the
    // paragraph it is put into, which keeps its alignment, indents and list.
    if (m_mode == Mode::Paste)
        out().paragraphHasContent = false;
    finishText();
    numberFootnotes();
    if (m_parts && m_landscape) {
        if (auto page = m_parts->page(); page && page->width < page->height) {
            std::swap(page->width, page->height);
            m_parts->setPage(*page);
        }
    }
}

void RtfReader::resolveHeldStar(const RtfToken &next)
{
    m_heldStar = false;
    if (next.type == RtfToken::ControlWord && RtfKeywords::opensDestination(RtfKeywords::lookup(next.word))) {
        m_ignorableNext = true; // read as the \* it was meant to be
        m_ignorableAtStart = true;
        return;
    }
    handleText("*");
    flushBytes();
}

bool RtfReader::skipping() const
{
    return m_skipDepth > 0 || m_state.dest == Dest::Skip || m_state.dest == Dest::Capture;
}

void RtfReader::notKept(const QString &what)
{
    if (m_parts)
        m_parts->addNotKept(what);
}

// ---- groups ---------------------------------------------------------------

void RtfReader::groupOpen()
{
    m_ucSkip = 0;
    m_ignorableNext = false;
    if (skipping()) {
        ++m_skipDepth;
        return;
    }
    m_groupFresh = true;
    if (m_stack.size() >= MaxStateDepth) {
        ++m_overflowDepth;
        return;
    }
    m_stack.push_back(m_state);
}

void RtfReader::groupClose()
{
    m_ucSkip = 0;
    if (m_skipDepth > 0) {
        --m_skipDepth;
        return;
    }
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    if (m_stack.empty()) {
        m_done = true; // the document's own group has ended
        return;
    }
    const State closing = m_state;
    m_state = m_stack.back();
    m_stack.pop_back();
    finishGroup(closing, m_state);
    if (closing.dest == Dest::Pn && m_state.dest == Dest::Text)
        m_state.para.pnKind = closing.para.pnKind; // \pn describes the paragraph it sits in
    // A header, note or box read in a group ends with it.
    for (;;) {
        auto bound = std::find_if(m_sinks.rbegin(), m_sinks.rend(), [](const auto &s) { return s->groupDepth > 0; });
        if (bound == m_sinks.rend() || (*bound)->groupDepth <= m_stack.size())
            break;
        flushRun();
        while (&out() != bound->get()) {
            if (out().kind == Sink::Kind::Table)
                closeTable();
            else
                syncParagraphFrame(true); // the text they stand in has ended
        }
        if (out().kind == Sink::Kind::Box)
            endTextBox();
        else
            endStory();
    }
    if (m_stack.empty())
        m_done = true;
}

void RtfReader::finishGroup(const State &closing, const State &parent)
{
    if (closing.dest == Dest::FontTable)
        finishFontEntry();
    else if (closing.dest == Dest::Pict && parent.dest != Dest::Pict)
        finishPicture(parent.dest);
    else if (closing.dest == Dest::Capture && m_captureDepth > m_stack.size()) {
        // The group kept as it was written: the bytes between its word and its end.
        const QByteArray kept(m_captureFrom, qsizetype(std::max<std::ptrdiff_t>(m_tokenStart - m_captureFrom, 0)));
        m_captureDepth = 0;
        if (m_captureKind == CaptureKind::FieldInstruction) {
            if (m_fieldInstructions.size() < 100000)
                m_fieldInstructions[closing.chr.field] = QString::fromLatin1(kept).trimmed();
        } else if (m_parts && kept.size() < 1'000'000) {
            m_parts->information = kept;
        }
    } else if (closing.dest == Dest::DrawingObject && parent.dest != Dest::DrawingObject) {
        finishDrawingObject();
    } else if (closing.dest == Dest::ShapeValue && parent.dest == Dest::ShapeProp) {
        applyShapeProperty();
    }
    if (closing.shapeGroup && !parent.shapeGroup)
        finishShape();
}

void RtfReader::beginCapture()
{
    m_captureFrom = m_tokenEnd;
    m_captureDepth = m_stack.size();
    m_state.dest = Dest::Capture;
}

// ---- control words --------------------------------------------------------

void RtfReader::handleWord(const RtfToken &t)
{
    if (skipping())
        return;
    const Kw kw = RtfKeywords::lookup(t.word);
    const int p = t.param;
    const bool on = !t.hasParam || p != 0;
    State &s = m_state;

    if (m_ucSkip > 0 && kw != Kw::Unknown && kw != Kw::U)
        m_ucSkip = 0; // the fallback ends at any known control word

    switch (kw) {
    case Kw::Unknown:
        // \* makes a destination of a group's first word only; some writers
        // put it before a word in the middle of a group, where it marks just
        // that word, and the group's text is still the document's.
        if (m_ignorableNext && m_ignorableAtStart)
            s.dest = Dest::Skip;
        return;
    case Kw::HtmlRtf: s.htmlRtf = on; return;
    case Kw::Ansi: m_docCodePage = 1252; s.codePage = codePageFor(s.chr.font); return;
    case Kw::Mac: m_docCodePage = 10000; s.codePage = codePageFor(s.chr.font); return;
    case Kw::Pc: m_docCodePage = 437; s.codePage = codePageFor(s.chr.font); return;
    case Kw::Pca: m_docCodePage = 850; s.codePage = codePageFor(s.chr.font); return;
    case Kw::AnsiCpg:
        if (t.hasParam && p > 0)
            m_docCodePage = p;
        s.codePage = codePageFor(s.chr.font);
        return;
    case Kw::DefLang:
        if (t.hasParam && p > 0)
            m_defaultLanguage = p;
        return;
    case Kw::Deff:
        m_defaultFont = p;
        m_formatValid = false;
        m_formats.clear();
        return;

    case Kw::FontTable: s.dest = Dest::FontTable; m_fontEntry = -1; return;
    case Kw::ColorTable: s.dest = Dest::ColorTable; m_colourSet = false; return;
    case Kw::Pict:
        s.dest = Dest::Pict;
        m_pict = Picture();
        return;
    case Kw::ListTable: s.dest = Dest::ListTable; return;
    case Kw::ListOverrideTable: s.dest = Dest::ListOverrideTable; return;
    case Kw::Pn: s.dest = Dest::Pn; s.para.pnKind = BulletList; return;
    case Kw::SkipDest: s.dest = Dest::Skip; return;
    case Kw::ListLabel:
        // A list label is text up to its tab; some writers carry on with the
        // paragraph itself inside the same group, and that text is kept.
        s.dest = s.dest == Dest::Text ? Dest::ListLabel : Dest::Skip;
        m_labelEnded = false;
        return;
    case Kw::TextDest:
        if (s.dest != Dest::Text)
            s.dest = Dest::Skip; // a field or object inside a table of the header
        return;
    case Kw::NestTableProps:
        if (s.dest != Dest::Text)
            s.dest = Dest::Skip;
        return;
    case Kw::Info:
        if (m_parts && s.dest == Dest::Text && out().kind == Sink::Kind::Story && m_sinks.size() == 1) {
            m_captureKind = CaptureKind::Information;
            beginCapture();
        } else {
            s.dest = Dest::Skip;
        }
        return;
    case Kw::Annotation:
        notKept(QCoreApplication::translate("RtfReader", "comments"));
        s.dest = Dest::Skip;
        return;
    case Kw::ObjData:
        notKept(QCoreApplication::translate("RtfReader", "objects made in other programs (their pictures stay)"));
        s.dest = Dest::Skip;
        return;
    case Kw::Field:
        if (s.dest != Dest::Text) {
            s.dest = Dest::Skip;
            return;
        }
        s.chr.field = ++m_fieldCount;
        return;
    case Kw::FldInst:
        if (s.dest != Dest::Text || s.chr.field == 0) {
            s.dest = Dest::Skip;
            return;
        }
        m_captureKind = CaptureKind::FieldInstruction;
        beginCapture();
        return;
    case Kw::FldRslt:
        if (s.dest != Dest::Text)
            s.dest = Dest::Skip;
        return;
    case Kw::Footnote:
        beginFootnote();
        return;
    case Kw::Header: case Kw::HeaderLeft: case Kw::HeaderRight: case Kw::HeaderFirst:
    case Kw::Footer: case Kw::FooterLeft: case Kw::FooterRight: case Kw::FooterFirst: {
        const auto part = partOf(kw);
        // A header read once: a second section's, or one inside a note or
        // box, is not the story's.
        if (!m_parts || !part || s.dest != Dest::Text || m_sinks.size() > 1
            || m_parts->part(part->first, part->second)) {
            s.dest = Dest::Skip;
            return;
        }
        beginStory(m_parts->ensurePart(part->first, part->second), 0);
        return;
    }
    case Kw::Shp:
        // A shape inside another shape (a group, or a shape in a shape's
        // result) is skipped: its picture would come twice.
        if (s.dest != Dest::Text || m_shape.active) {
            s.dest = Dest::Skip;
            return;
        }
        s.shapeGroup = true;
        m_shape = Shape();
        m_shape.active = true;
        return;
    case Kw::ShpInst:
        s.dest = s.dest == Dest::Text && m_shape.active ? Dest::ShapeInst : Dest::Skip;
        return;
    case Kw::ShpRslt:
        // The result is what a program without shapes shows: the same picture or text again.
        if (s.dest != Dest::Text || (m_shape.active && (m_shape.picture || m_shape.hasText)))
            s.dest = Dest::Skip;
        return;
    case Kw::ShpTxt:
        if (s.dest == Dest::ShapeInst && m_shape.active && !m_shape.hasText) {
            s.dest = Dest::Text;
            m_shape.hasText = true;
            beginTextBox(shapeBoxFormat());
        } else {
            s.dest = Dest::Skip;
        }
        return;
    case Kw::Do:
        // An old drawing object: only a text box is kept.
        if (s.dest == Dest::Text) {
            s.dest = Dest::DrawingObject;
            m_drawing = DrawingObject();
        } else {
            s.dest = Dest::Skip;
        }
        return;
    case Kw::DpTxbxText:
        if (s.dest == Dest::DrawingObject && !m_drawing.hasText) {
            s.dest = Dest::Text;
            m_drawing.hasText = true;
            beginTextBox(drawingBoxFormat());
        } else {
            s.dest = Dest::Skip;
        }
        return;
    case Kw::Sp:
        s.dest = s.dest == Dest::ShapeInst ? Dest::ShapeProp : Dest::Skip;
        m_shape.name.clear();
        return;
    case Kw::Sn:
        s.dest = s.dest == Dest::ShapeProp ? Dest::ShapeName : Dest::Skip;
        return;
    case Kw::Sv:
        // The shape's picture ("pib", else its fill picture) and the look of its box.
        if (s.dest == Dest::ShapeProp) {
            s.dest = Dest::ShapeValue;
            m_shape.valueIsPib = m_shape.name == "pib";
            m_shape.value.clear();
        } else {
            s.dest = Dest::Skip;
        }
        return;
    default:
        break;
    }

    switch (s.dest) {
    case Dest::FontTable:
        switch (kw) {
        case Kw::F: finishFontEntry(); m_fontEntry = p; m_fontCharsetCp = 0; m_fontCpg = 0; break;
        case Kw::Fcharset: m_fontCharsetCp = RtfCodePages::codePageForCharset(p); break;
        case Kw::Cpg: m_fontCpg = p; break;
        default: break;
        }
        return;
    case Dest::ColorTable:
        switch (kw) {
        case Kw::Red: m_red = std::clamp(p, 0, 255); m_colourSet = true; break;
        case Kw::Green: m_green = std::clamp(p, 0, 255); m_colourSet = true; break;
        case Kw::Blue: m_blue = std::clamp(p, 0, 255); m_colourSet = true; break;
        default: break;
        }
        return;
    case Dest::ListTable:
        switch (kw) {
        case Kw::List: m_lists.emplace_back(); break;
        case Kw::ListLevel:
            if (!m_lists.empty() && m_lists.back().levelFormats.size() < 9)
                m_lists.back().levelFormats.push_back(0);
            break;
        case Kw::LevelNfc:
            if (!m_lists.empty() && !m_lists.back().levelFormats.empty())
                m_lists.back().levelFormats.back() = p;
            break;
        case Kw::ListId:
            if (!m_lists.empty())
                m_lists.back().id = p;
            break;
        default: break;
        }
        return;
    case Dest::ListOverrideTable:
        switch (kw) {
        case Kw::ListOverride: m_overrideId = 0; m_overrideLs = 0; break;
        case Kw::ListId: m_overrideId = p; break;
        case Kw::Ls:
            m_overrideLs = p;
            if (m_overrides.size() < 100000)
                m_overrides[m_overrideLs] = m_overrideId;
            break;
        default: break;
        }
        return;
    case Dest::Pn:
        switch (kw) {
        case Kw::PnLvlBlt: s.para.pnKind = BulletList; break;
        case Kw::PnLvlCont: s.para.pnKind = NoList; break;
        case Kw::PnDec: s.para.pnKind = DecimalList; break;
        case Kw::PnUcLtr: s.para.pnKind = UpperAlphaList; break;
        case Kw::PnLcLtr: s.para.pnKind = LowerAlphaList; break;
        case Kw::PnUcRm: s.para.pnKind = UpperRomanList; break;
        case Kw::PnLcRm: s.para.pnKind = LowerRomanList; break;
        default: break;
        }
        return;
    case Dest::Pict:
        switch (kw) {
        case Kw::PngBlip: m_pict.kind = "png"; break;
        case Kw::JpegBlip: m_pict.kind = "jpeg"; break;
        case Kw::Wmetafile: m_pict.kind = "wmf"; m_pict.mode = p; break;
        case Kw::EmfBlip: m_pict.kind = "emf"; break;
        case Kw::DiBitmap: m_pict.kind = "dib"; break;
        case Kw::Picw: m_pict.picw = p; break;
        case Kw::Pich: m_pict.pich = p; break;
        case Kw::PicwGoal: m_pict.goalw = p; break;
        case Kw::PichGoal: m_pict.goalh = p; break;
        case Kw::PicScaleX: m_pict.scalex = p; break;
        case Kw::PicScaleY: m_pict.scaley = p; break;
        default: break;
        }
        return;
    case Dest::ShapeInst:
        switch (kw) {
        case Kw::ShpLeft: m_shape.left = clampTwips(p); break;
        case Kw::ShpTop: m_shape.top = clampTwips(p); break;
        case Kw::ShpRight: m_shape.right = clampTwips(p); break;
        case Kw::ShpBottom: m_shape.bottom = clampTwips(p); break;
        default: break;
        }
        return;
    case Dest::DrawingObject:
        drawingObjectWord(kw, p);
        return;
    case Dest::ShapeProp:
    case Dest::ShapeName:
    case Dest::ShapeValue:
        return;
    case Dest::ListLabel:
        if (!m_labelEnded) {
            if (kw == Kw::Tab)
                m_labelEnded = true;
            else if (kw == Kw::Par)
                m_labelEnded = true; // a label without a tab: the paragraph goes on
            else
                break; // properties still apply; the label's text does not
            if (kw == Kw::Tab)
                return;
        }
        break;
    case Dest::Text:
        break;
    case Dest::Skip:
    case Dest::Capture:
        return;
    }

    if (pageWord(kw, p) || tableWord(kw, t))
        return;

    // Document text: character and paragraph properties, special characters.
    CharProps &c = s.chr;
    ParaProps &para = s.para;
    switch (kw) {
    case Kw::Plain: {
        const int uc = s.uc;
        const int field = c.field;
        c = CharProps();
        c.field = field; // still the field's result
        s.uc = uc;
        s.codePage = codePageFor(c.font);
        break;
    }
    case Kw::Lang:
        // Counted where the text says it; the story's language is the one
        // most of it is marked with.
        if (t.hasParam && p > 0 && (m_languageCounts.size() < MaxLanguages || m_languageCounts.contains(p)))
            ++m_languageCounts[p];
        break;
    case Kw::F: c.font = p; s.codePage = codePageFor(p); break;
    case Kw::Fs: c.halfPoints = t.hasParam ? std::clamp(p, 2, 3276) : 24; break;
    case Kw::B: c.bold = on; break;
    case Kw::I: c.italic = on; break;
    case Kw::Ul: c.underline = on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline; break;
    case Kw::UlDotted: c.underline = on ? QTextCharFormat::DotLine : QTextCharFormat::NoUnderline; break;
    case Kw::UlDash: c.underline = on ? QTextCharFormat::DashUnderline : QTextCharFormat::NoUnderline; break;
    case Kw::UlDashDot: c.underline = on ? QTextCharFormat::DashDotLine : QTextCharFormat::NoUnderline; break;
    case Kw::UlDashDotDot: c.underline = on ? QTextCharFormat::DashDotDotLine : QTextCharFormat::NoUnderline; break;
    case Kw::UlWave: c.underline = on ? QTextCharFormat::WaveUnderline : QTextCharFormat::NoUnderline; break;
    case Kw::UlNone: c.underline = QTextCharFormat::NoUnderline; break;
    case Kw::Strike: c.strike = on; break;
    case Kw::Cf: c.colour = t.hasParam ? p : -1; break;
    case Kw::Super: c.valign = 1; break;
    case Kw::Sub: c.valign = 2; break;
    case Kw::NoSuperSub: c.valign = 0; break;
    case Kw::Up: c.valign = (t.hasParam && p == 0) ? 0 : 1; break;
    case Kw::Dn: c.valign = (t.hasParam && p == 0) ? 0 : 2; break;

    case Kw::Pard:
        // AbiWord writes a picture frame alone in its paragraph with no \par
        // after it: the next paragraph's \pard ends the frame's.
        if (m_shapeOnlyParagraph)
            endParagraph();
        para = ParaProps();
        break;
    case Kw::Li: para.left = clampTwips(p); break;
    case Kw::Fi: para.firstLine = clampTwips(p); break;
    case Kw::Ri: para.right = clampTwips(p); break;
    case Kw::Sb: para.before = clampTwips(p, 0); break;
    case Kw::Sa: para.after = clampTwips(p, 0); break;
    case Kw::Ql: para.align = 0; break;
    case Kw::Qr: para.align = 1; break;
    case Kw::Qc: para.align = 2; break;
    case Kw::Qj: para.align = 3; break;
    case Kw::RtlPar: para.rtl = true; break;
    case Kw::LtrPar: para.rtl = false; break;
    case Kw::Tqr: para.tabKind = QTextOption::RightTab; break;
    case Kw::Tqc: para.tabKind = QTextOption::CenterTab; break;
    case Kw::Tqdec: para.tabKind = QTextOption::DelimiterTab; break;
    case Kw::Tb: para.tabKind = 0; break; // bar tabs draw a line; we have none
    case Kw::Tx:
        if (para.tabs.size() < 64) {
            QTextOption::Tab tab;
            tab.position = Units::twipsToPixels(clampTwips(p, 0));
            tab.type = QTextOption::TabType(para.tabKind);
            if (tab.type == QTextOption::DelimiterTab)
                tab.delimiter = QLatin1Char('.');
            para.tabs.append(tab);
        }
        para.tabKind = 0;
        break;
    case Kw::Ls: para.listOverride = p; break;
    case Kw::Ilvl: para.listLevel = std::clamp(p, 0, 8); break;

    case Kw::Par: endParagraph(); break;
    case Kw::Sect:
        // The page is the first section's: a later one's set-up is for its own pages.
        endParagraph();
        m_sectionEnded = true;
        break;
    case Kw::Page: // a page break between paragraphs makes no paragraph of its own
        if (out().paragraphHasContent)
            endParagraph();
        break;
    case Kw::Chftn:
        // A footnote's number where it is referred to; in the note itself
        // the number is the note's own, which the note's place shows.
        if (out().footnote == 0)
            referFootnote();
        break;
    case Kw::Line: appendChar(QChar::LineSeparator); break;
    case Kw::Tab: appendChar('\t'); break;
    case Kw::Emdash: appendChar(0x2014); break;
    case Kw::Endash: appendChar(0x2013); break;
    case Kw::Lquote: appendChar(0x2018); break;
    case Kw::Rquote: appendChar(0x2019); break;
    case Kw::Ldblquote: appendChar(0x201C); break;
    case Kw::Rdblquote: appendChar(0x201D); break;
    case Kw::Bullet: appendChar(0x2022); break;
    case Kw::Emspace: appendChar(0x2003); break;
    case Kw::Enspace: appendChar(0x2002); break;
    case Kw::Qmspace: appendChar(0x2005); break;
    case Kw::Zwj: appendChar(0x200D); break;
    case Kw::Zwnj: appendChar(0x200C); break;
    case Kw::Zwbo: appendChar(0x200B); break;
    case Kw::Ltrmark: appendChar(0x200E); break;
    case Kw::Rtlmark: appendChar(0x200F); break;
    case Kw::Uc: s.uc = std::clamp(t.hasParam ? p : 1, 0, 255); break;
    case Kw::U: {
        int v = p;
        if (v < 0)
            v += 65536;
        char32_t ch = 0xFFFD;
        if (v >= 0xD800 && v <= 0xDBFF) {
            if (m_highSurrogate)
                appendChar(0xFFFD);
            m_highSurrogate = char16_t(v);
            m_ucSkip = s.uc;
            return;
        }
        if (v >= 0xDC00 && v <= 0xDFFF) {
            if (m_highSurrogate) {
                ch = QChar::surrogateToUcs4(m_highSurrogate, char16_t(v));
                m_highSurrogate = 0;
            }
        } else if (v >= 0 && v <= 0xFFFF) {
            ch = char32_t(v);
        }
        appendChar(ch);
        m_ucSkip = s.uc;
        return;
    }
    default:
        break;
    }
}

// The paper and the header's and footer's places.
bool RtfReader::pageWord(Kw kw, int p)
{
    switch (kw) {
    case Kw::PaperW: case Kw::PaperH: case Kw::MargL: case Kw::MargR: case Kw::MargT: case Kw::MargB:
    case Kw::Landscape: case Kw::HeaderY: case Kw::FooterY: case Kw::TitlePg: case Kw::FacingP:
        break;
    default:
        return false;
    }
    // Only a whole story has a page, and only its own text, in its first section, sets it.
    if (!m_parts || m_sinks.size() > 1 || m_sectionEnded)
        return true;
    DocumentParts::Page page = m_parts->page().value_or(DocumentParts::Page());
    // A sheet from a business card to a poster; margins leave room to write.
    constexpr int MinSheet = 1440, MaxSheet = 31680;
    switch (kw) {
    case Kw::PaperW: page.width = std::clamp(p, MinSheet, MaxSheet); break;
    case Kw::PaperH: page.height = std::clamp(p, MinSheet, MaxSheet); break;
    case Kw::MargL: page.left = std::clamp(p, 0, MaxSheet); break;
    case Kw::MargR: page.right = std::clamp(p, 0, MaxSheet); break;
    case Kw::MargT: page.top = std::clamp(p, 0, MaxSheet); break;
    case Kw::MargB: page.bottom = std::clamp(p, 0, MaxSheet); break;
    case Kw::HeaderY: page.headerY = std::clamp(p, 0, MaxSheet); break;
    case Kw::FooterY: page.footerY = std::clamp(p, 0, MaxSheet); break;
    case Kw::Landscape: m_landscape = true; break;
    case Kw::TitlePg: m_parts->titlePage = true; return true;
    case Kw::FacingP: m_parts->facingPages = true; return true;
    default: break;
    }
    m_parts->setPage(page);
    return true;
}

void RtfReader::handleSymbol(char c)
{
    if (skipping())
        return;
    if (c == '*') {
        m_ignorableNext = true;
        m_ignorableAtStart = m_groupFresh;
        return;
    }
    m_ignorableNext = false;
    switch (c) {
    case '\\': case '{': case '}':
        handleText(QByteArrayView(&c, 1));
        return;
    default:
        break;
    }
    if (m_state.dest != Dest::Text && m_state.dest != Dest::ListLabel)
        return;
    switch (c) {
    case '~': appendChar(0x00A0); break;
    case '_': appendChar(0x2011); break;
    case '-': appendChar(0x00AD); break;
    case '\t': appendChar('\t'); break;
    default: break; // \: \| and broken escapes carry no text
    }
}

// ---- text -----------------------------------------------------------------

void RtfReader::handleText(QByteArrayView bytes)
{
    if (m_skipDepth > 0)
        return;
    m_ignorableNext = false;
    switch (m_state.dest) {
    case Dest::Text:
        break;
    case Dest::ListLabel:
        if (!m_labelEnded)
            return;
        break;
    case Dest::FontTable: fontTableText(bytes); return;
    case Dest::ColorTable: colourTableText(bytes); return;
    case Dest::Pict: pictData(bytes); return;
    case Dest::ShapeName:
        if (m_shape.name.size() + bytes.size() <= 64)
            m_shape.name.append(bytes.data(), bytes.size());
        return;
    case Dest::ShapeValue: shapeValueText(bytes); return;
    default: return;
    }
    if (m_ucSkip > 0) {
        const qsizetype n = std::min<qsizetype>(m_ucSkip, bytes.size());
        m_ucSkip -= int(n);
        bytes = bytes.sliced(n);
        if (bytes.isEmpty())
            return;
    }
    if (m_state.htmlRtf)
        return;
    if (m_highSurrogate) {
        m_highSurrogate = 0;
        flushBytes();
        appendChar(0xFFFD);
    }
    if (m_bytesCodePage != m_state.codePage && !m_bytes.isEmpty())
        flushBytes();
    m_bytesCodePage = m_state.codePage;
    m_bytes.append(bytes.data(), bytes.size());
}

void RtfReader::handleHex(uchar b)
{
    if (m_skipDepth > 0)
        return;
    if ((m_state.dest == Dest::Text || m_state.dest == Dest::ListLabel) && m_ucSkip > 0) {
        --m_ucSkip;
        return;
    }
    const char c = char(b);
    if (m_state.dest == Dest::Pict)
        m_pict.bytes.append(c); // a hex escape inside picture data is the byte itself
    else
        handleText(QByteArrayView(&c, 1));
}

void RtfReader::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    QString s = m_codePages.decode(m_bytesCodePage, m_bytes);
    m_bytes.clear();
    appendText(std::move(s));
}

void RtfReader::appendChar(char32_t c)
{
    flushBytes();
    if (m_highSurrogate && (c < 0xDC00 || c > 0xDFFF)) {
        m_highSurrogate = 0;
        appendText(QString(QChar(0xFFFD)));
    }
    // Built by hand: QString::fromUcs4 would take U+FEFF for a byte order mark and drop it.
    if (QChar::requiresSurrogates(c)) {
        const QChar pair[2] = {QChar(QChar::highSurrogate(c)), QChar(QChar::lowSurrogate(c))};
        appendText(QString(pair, 2));
    } else {
        appendText(QString(QChar(char16_t(c))));
    }
}

void RtfReader::appendText(QString s)
{
    // Text marked \htmlrtf stands in for HTML that the file also carries;
    // only the paragraph and line breaks around it are kept.
    if (s.isEmpty() || (m_state.dest == Dest::ListLabel && !m_labelEnded) || m_state.htmlRtf)
        return;
    // Characters the document keeps for its own structure (pictures, frames)
    // cannot be text.
    for (QChar &ch : s) {
        if (ch.unicode() == QChar::ObjectReplacementCharacter || ch.unicode() == 0xFDD0 || ch.unicode() == 0xFDD1)
            ch = QChar::ReplacementCharacter;
    }
    if (!m_run.isEmpty() && !(m_runProps == m_state.chr))
        flushRun();
    beginContent();
    m_runProps = m_state.chr;
    m_run += s;
    out().paragraphHasContent = true;
    m_shapeOnlyParagraph = false;
}

void RtfReader::beginContent()
{
    syncParagraphFrame();
    syncTables();
    Sink &sink = out();
    sink.afterFrame = false;
    if (sink.pendingParagraph) {
        sink.pendingParagraph = false;
        sink.cursor->insertBlock(blockFormat(), charFormat());
        sink.blockPara = m_state.para;
        sink.blockChar = m_state.chr;
        sink.blockKnown = true;
    }
}

void RtfReader::flushRun()
{
    if (m_run.isEmpty())
        return;
    const CharProps saved = m_state.chr;
    m_state.chr = m_runProps;
    cursor().insertText(m_run, charFormat());
    m_state.chr = saved;
    m_run.clear();
}

int RtfReader::codePageFor(int font) const
{
    auto it = m_fonts.find(font < 0 ? m_defaultFont : font);
    if (it == m_fonts.end())
        it = m_fonts.find(m_defaultFont);
    if (it != m_fonts.end() && it->second.codePage)
        return it->second.codePage;
    return m_docCodePage;
}

QColor RtfReader::colour(int index, QColor fallback) const
{
    if (index >= 0 && size_t(index) < m_colours.size() && m_colours[size_t(index)].set)
        return QColor(m_colours[size_t(index)].rgb);
    return fallback;
}

QTextCharFormat RtfReader::charFormat()
{
    const CharProps &c = m_state.chr;
    if (m_formatValid && m_formatProps == c)
        return m_format;
    // A story switches between a handful of formats thousands of times:
    // each is made once.
    if (const auto known = m_formats.find(c); known != m_formats.end()) {
        m_format = known->second;
        m_formatProps = c;
        m_formatValid = true;
        return m_format;
    }
    QTextCharFormat f;
    auto font = m_fonts.find(c.font < 0 ? m_defaultFont : c.font);
    if (font == m_fonts.end())
        font = m_fonts.find(m_defaultFont);
    if (font != m_fonts.end() && !font->second.name.isEmpty())
        f.setFontFamilies(QStringList{font->second.name});
    f.setFontPointSize(c.halfPoints / 2.0);
    f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italic);
    f.setUnderlineStyle(QTextCharFormat::UnderlineStyle(c.underline));
    f.setFontStrikeOut(c.strike);
    if (const QColor fg = colour(c.colour); fg.isValid())
        f.setForeground(fg);
    if (c.valign == 1)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (c.valign == 2)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (c.field > 0) {
        f.setProperty(StoryFormat::FieldId, c.field);
        const auto instruction = m_fieldInstructions.find(c.field);
        if (instruction != m_fieldInstructions.end())
            f.setProperty(StoryFormat::FieldInstruction, instruction->second);
    }
    if (c.footnote > 0)
        f.setProperty(StoryFormat::FootnoteId, c.footnote);
    m_format = f;
    m_formatProps = c;
    m_formatValid = true;
    if (m_formats.size() < 4096)
        m_formats.emplace(c, f);
    return f;
}

// ---- paragraphs -----------------------------------------------------------

// The text of a story, box or positioned paragraphs ends: its last
// paragraph takes its properties, the boxes anchored in it follow it.
void RtfReader::finishText()
{
    Sink &sink = out();
    const bool paragraph = sink.paragraphHasContent || sink.pendingParagraph;
    if (sink.paragraphHasContent && !sink.pendingParagraph)
        applyParagraph();
    placeBoxes(sink, paragraph);
    markTrailingAnchor(sink);
}

// A story that ends with a table or box ends in the empty block Qt keeps
// after it, which is no paragraph of the file's.
void RtfReader::markTrailingAnchor(Sink &sink)
{
    QTextCursor &at = *sink.cursor;
    if (!sink.afterFrame || sink.pendingParagraph || sink.paragraphHasContent || at.block().length() != 1)
        return;
    QTextBlockFormat anchor = at.blockFormat();
    anchor.setProperty(StoryFormat::AnchorBlock, true);
    at.setBlockFormat(anchor);
}

void RtfReader::endParagraph()
{
    m_shapeOnlyParagraph = false;
    flushRun();
    m_highSurrogate = 0;
    beginContent(); // an empty paragraph still makes its block
    applyParagraph();
    Sink &sink = out();
    sink.paragraphHasContent = false;
    // Boxes anchored in the paragraph follow it; the block after the last
    // one is the next paragraph's.
    sink.pendingParagraph = !placeBoxes(sink, true);
}

QTextBlockFormat RtfReader::blockFormat() const
{
    const ParaProps &p = m_state.para;
    QTextBlockFormat bf;
    int left = p.left;
    int firstLine = p.firstLine;
    if (listKindOf(p) != NoList && firstLine < 0) {
        // A list's text is drawn one bullet indent in from the paragraph's
        // indents (the list is made with that indent, below), the bullet
        // just before it. The file puts the bullet at \li + \fi and the
        // wrapped lines at \li: so the bullet's column becomes the first-line
        // indent, and the wrapped lines stay where the file has them. A list
        // without a hanging indent (as older files of ours wrote them) keeps
        // its indents as they are, its text a bullet indent further in.
        const int bulletIndent = Units::pixelsToTwips(m_cursor.document()->indentWidth());
        left -= bulletIndent;
        firstLine += bulletIndent;
    }
    bf.setLeftMargin(Units::twipsToPixels(left));
    bf.setTextIndent(Units::twipsToPixels(firstLine));
    bf.setRightMargin(Units::twipsToPixels(p.right));
    bf.setTopMargin(Units::twipsToPixels(p.before));
    bf.setBottomMargin(Units::twipsToPixels(p.after));
    static constexpr Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    bf.setAlignment(aligns[p.align & 3]); // from the line's start: the right end when right to left
    if (p.rtl)
        bf.setLayoutDirection(Qt::RightToLeft);
    if (!p.tabs.isEmpty())
        TabStops::set(bf, p.tabs);
    return bf;
}

void RtfReader::applyParagraph()
{
    Sink &sink = out();
    const ParaProps &p = m_state.para;
    QTextCursor &c = *sink.cursor;
    if (!sink.blockKnown || !(sink.blockPara == p))
        c.setBlockFormat(blockFormat());
    if (!sink.blockKnown || !(sink.blockChar == m_state.chr))
        c.setBlockCharFormat(charFormat());
    sink.blockKnown = false;

    // Which list, if any, the paragraph belongs to.
    const quint8 kind = listKindOf(p);
    const QString key = p.listOverride > 0 ? QStringLiteral("ls%1.%2").arg(p.listOverride).arg(p.listLevel)
                                           : QStringLiteral("pn%1").arg(kind);
    if (kind == NoList) {
        sink.currentList = nullptr;
        sink.currentListKey.clear();
        return;
    }
    if (sink.currentList && sink.currentListKey == key) {
        sink.currentList->add(c.block());
        return;
    }
    QTextListFormat lf;
    lf.setStyle(styleForKind(kind));
    lf.setIndent(1);
    sink.currentList = c.createList(lf);
    sink.currentListKey = key;
}

quint8 RtfReader::listKindOf(const ParaProps &p) const
{
    if (p.listOverride <= 0)
        return p.pnKind;
    const auto ov = m_overrides.find(p.listOverride);
    if (ov != m_overrides.end()) {
        for (const ListDef &def : m_lists) {
            if (def.id == ov->second) {
                if (size_t(p.listLevel) < def.levelFormats.size())
                    return kindForNfc(def.levelFormats[size_t(p.listLevel)]);
                break;
            }
        }
    }
    return BulletList;
}

// ---- font and colour tables -----------------------------------------------

void RtfReader::fontTableText(QByteArrayView bytes)
{
    for (char ch : bytes) {
        if (ch == ';') {
            finishFontEntry();
            m_fontEntry = -1;
        } else if (m_fontEntry >= 0 && m_fontName.size() < 256) {
            m_fontName.append(ch);
        }
    }
}

void RtfReader::finishFontEntry()
{
    if (m_fontEntry >= 0 && m_fonts.size() < 65536) {
        Font f;
        f.codePage = m_fontCpg > 0 ? m_fontCpg : m_fontCharsetCp;
        const int cp = f.codePage ? f.codePage : m_docCodePage;
        f.name = m_codePages.decode(cp == RtfCodePages::Symbol ? m_docCodePage : cp, m_fontName).trimmed();
        m_fonts[m_fontEntry] = f;
        if (m_fontEntry == m_state.chr.font || (m_state.chr.font < 0 && m_fontEntry == m_defaultFont))
            m_state.codePage = f.codePage ? f.codePage : m_docCodePage;
    }
    m_fontName.clear();
    if (m_fontEntry >= 0)
        m_fontEntry = -1;
    m_formatValid = false;
    m_formats.clear();
}

void RtfReader::colourTableText(QByteArrayView bytes)
{
    for (char ch : bytes) {
        if (ch != ';')
            continue;
        if (m_colours.size() < 1'000'000)
            m_colours.push_back(Colour{qRgb(m_red, m_green, m_blue), m_colourSet});
        m_red = m_green = m_blue = 0;
        m_colourSet = false;
    }
    m_formatValid = false;
    m_formats.clear();
}

// ---- pictures -------------------------------------------------------------

void RtfReader::pictData(QByteArrayView hexText)
{
    QByteArray &out = m_pict.bytes;
    int nibble = m_pict.nibble;
    for (char ch : hexText) {
        const int v = hexNibble(ch);
        if (v < 0)
            continue;
        if (nibble < 0) {
            nibble = v;
        } else {
            out.append(char(nibble << 4 | v));
            nibble = -1;
        }
    }
    m_pict.nibble = nibble;
}

void RtfReader::finishPicture(Dest parent)
{
    Picture pict = std::move(m_pict);
    m_pict = Picture();
    if (parent == Dest::ShapeValue) {
        // A shape's picture waits for the shape's end, which may give its size.
        if (std::optional<QTextImageFormat> f = makePicture(pict); f && (!m_shape.picture || m_shape.valueIsPib)) {
            m_shape.picture = std::move(f);
        }
        return;
    }
    if (parent == Dest::ShapeInst || parent == Dest::ShapeProp || parent == Dest::ShapeName)
        return; // not the shape's picture
    if (std::optional<QTextImageFormat> f = makePicture(pict))
        insertPicture(*f);
}

std::optional<QTextImageFormat> RtfReader::makePicture(const Picture &pict)
{
    if (pict.bytes.isEmpty())
        return std::nullopt;

    QImage image;
    std::optional<DocumentPictures::Original> original;
    bool metafile = false;
    if (pict.kind == "png" || pict.kind == "jpeg") {
        image = DocumentPictures::decodeBounded(pict.bytes, pict.kind.constData());
        original = DocumentPictures::Original{pict.kind, pict.bytes, 0, pict.picw, pict.pich};
    } else if (pict.kind == "dib") {
        image = DocumentPictures::decodeBounded(DocumentPictures::bmpFromDib(pict.bytes), "bmp");
        if (image.isNull())
            return std::nullopt;
    } else if (pict.kind == "wmf" || pict.kind == "emf") {
        metafile = true;
        original = DocumentPictures::Original{pict.kind, pict.bytes, pict.mode, pict.picw, pict.pich};
    } else {
        return std::nullopt; // a kind we can neither draw nor write back
    }
    if (image.isNull())
        image = DocumentPictures::placeholder();

    // Size on the page: the goal size when given, else the picture's own
    // (metafile extents are in hundredths of a millimetre, bitmaps in pixels).
    auto pixels = [&](int goal, int source, int imageSide, int scale) {
        double px = 32;
        if (goal > 0)
            px = Units::twipsToPixels(goal);
        else if (metafile && source > 0)
            px = source / 2540.0 * Units::LogicalDpi;
        else if (!metafile)
            px = source > 0 ? source : imageSide;
        if (scale > 0 && scale != 100)
            px = px * std::min(scale, 10000) / 100.0;
        return std::clamp(px, 1.0, 8000.0);
    };
    QTextImageFormat f;
    f.merge(charFormat()); // the picture sits in the line with the text's font and size
    f.setName(DocumentPictures::add(out().story, image, original));
    f.setWidth(pixels(pict.goalw, pict.picw, image.width(), pict.scalex));
    f.setHeight(pixels(pict.goalh, pict.pich, image.height(), pict.scaley));
    return f;
}

void RtfReader::insertPicture(const QTextImageFormat &format)
{
    flushRun();
    beginContent();
    cursor().insertImage(format);
    out().paragraphHasContent = true;
    m_shapeOnlyParagraph = false;
}
