#include "rtfreader.h"

#include "documentpictures.h"
#include "tabstops.h"
#include "platform/units.h"

#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <string_view>

namespace {

enum class Kw : quint8 {
    Unknown,
    // document
    Ansi, Mac, Pc, Pca, AnsiCpg, Deff, DefLang,
    // destinations
    FontTable, ColorTable, Pict, ListTable, ListOverrideTable, Pn, SkipDest, TextDest, ListLabel,
    // font and colour tables
    Fcharset, Cpg, Red, Green, Blue,
    // lists
    List, ListLevel, LevelNfc, ListId, ListOverride, Ls, Ilvl,
    PnLvlBlt, PnLvlBody, PnLvlCont, PnDec, PnUcLtr, PnLcLtr, PnUcRm, PnLcRm,
    // pictures
    PngBlip, JpegBlip, Wmetafile, EmfBlip, DiBitmap, Picw, Pich, PicwGoal, PichGoal, PicScaleX, PicScaleY,
    // shapes (drawing objects holding a picture or text)
    Shp, ShpInst, ShpRslt, Sp, Sn, Sv, ShpLeft, ShpTop, ShpRight, ShpBottom, ShpTxt, Do, DpTxbxText,
    // mail programs' RTF made from HTML
    HtmlRtf,
    // characters
    Plain, Lang, F, Fs, B, I, Ul, UlDotted, UlDash, UlDashDot, UlDashDotDot, UlWave, UlNone, Strike, Cf,
    Super, Sub, NoSuperSub, Up, Dn,
    // paragraphs
    Pard, Li, Fi, Ri, Sb, Sa, Ql, Qr, Qc, Qj, Tx, Tqr, Tqc, Tqdec, Tb, RtlPar, LtrPar,
    // special characters and breaks
    Par, Line, Tab, Cell, Page, Chftn, U, Uc,
    Emdash, Endash, Lquote, Rquote, Ldblquote, Rdblquote, Bullet, Emspace, Enspace, Qmspace,
    Zwj, Zwnj, Zwbo, Ltrmark, Rtlmark,
};

using KwTable = std::unordered_map<std::string_view, Kw>;

const KwTable &keywords()
{
    static const KwTable table = {
        {"ansi", Kw::Ansi}, {"mac", Kw::Mac}, {"pc", Kw::Pc}, {"pca", Kw::Pca},
        {"ansicpg", Kw::AnsiCpg}, {"deff", Kw::Deff}, {"deflang", Kw::DefLang},
        {"fonttbl", Kw::FontTable}, {"colortbl", Kw::ColorTable}, {"pict", Kw::Pict},
        {"listtable", Kw::ListTable}, {"listoverridetable", Kw::ListOverrideTable}, {"pn", Kw::Pn},
        // Destinations whose content is not document text. Fields keep only their result;
        // objects only their \result; shapes their picture, else their \shprslt.
        {"stylesheet", Kw::SkipDest}, {"info", Kw::SkipDest}, {"header", Kw::SkipDest},
        {"headerl", Kw::SkipDest}, {"headerr", Kw::SkipDest}, {"headerf", Kw::SkipDest},
        {"footer", Kw::SkipDest}, {"footerl", Kw::SkipDest}, {"footerr", Kw::SkipDest},
        {"footerf", Kw::SkipDest}, {"footnote", Kw::SkipDest}, {"annotation", Kw::SkipDest},
        {"fldinst", Kw::SkipDest}, {"objdata", Kw::SkipDest}, {"objclass", Kw::SkipDest},
        {"objname", Kw::SkipDest}, {"objalias", Kw::SkipDest}, {"objsect", Kw::SkipDest},
        {"objtime", Kw::SkipDest}, {"nonshppict", Kw::SkipDest},
        {"pntext", Kw::ListLabel}, {"listtext", Kw::ListLabel}, {"pntxta", Kw::SkipDest},
        {"pntxtb", Kw::SkipDest}, {"xe", Kw::SkipDest}, {"tc", Kw::SkipDest}, {"tcn", Kw::SkipDest},
        {"txe", Kw::SkipDest}, {"rxe", Kw::SkipDest}, {"template", Kw::SkipDest},
        {"filetbl", Kw::SkipDest}, {"revtbl", Kw::SkipDest}, {"rsidtbl", Kw::SkipDest},
        {"bkmkstart", Kw::SkipDest}, {"bkmkend", Kw::SkipDest},
        {"leveltext", Kw::SkipDest}, {"levelnumbers", Kw::SkipDest}, {"listname", Kw::SkipDest},
        {"lfolevel", Kw::SkipDest}, {"falt", Kw::SkipDest}, {"panose", Kw::SkipDest},
        {"picprop", Kw::SkipDest}, {"blipuid", Kw::SkipDest}, {"macpict", Kw::SkipDest},
        {"pmmetafile", Kw::SkipDest}, {"comment", Kw::SkipDest}, {"doccomm", Kw::SkipDest},
        {"author", Kw::SkipDest}, {"operator", Kw::SkipDest}, {"title", Kw::SkipDest},
        {"subject", Kw::SkipDest}, {"keywords", Kw::SkipDest}, {"company", Kw::SkipDest},
        {"atnid", Kw::SkipDest}, {"atnauthor", Kw::SkipDest}, {"atnref", Kw::SkipDest},
        {"atrfstart", Kw::SkipDest}, {"atrfend", Kw::SkipDest}, {"atndate", Kw::SkipDest},
        {"private", Kw::SkipDest}, {"fchars", Kw::SkipDest}, {"lchars", Kw::SkipDest},
        // Destinations that writers mark ignorable, named so that they are
        // skipped even when the \* before them is damaged: theme and
        // data-store blobs, style and namespace tables, page styles.
        {"themedata", Kw::SkipDest}, {"colorschememapping", Kw::SkipDest}, {"datastore", Kw::SkipDest},
        {"latentstyles", Kw::SkipDest}, {"xmlnstbl", Kw::SkipDest}, {"generator", Kw::SkipDest},
        {"pgdsctbl", Kw::SkipDest}, {"defchp", Kw::SkipDest}, {"defpap", Kw::SkipDest},
        {"mmathPr", Kw::SkipDest}, {"wgrffmtfilter", Kw::SkipDest}, {"listpicture", Kw::SkipDest},
        {"pnseclvl", Kw::SkipDest}, {"userprops", Kw::SkipDest}, {"docvar", Kw::SkipDest},
        {"fontemb", Kw::SkipDest}, {"fontfile", Kw::SkipDest}, {"htmltag", Kw::SkipDest},
        {"mhtmltag", Kw::SkipDest}, {"expandedcolortbl", Kw::SkipDest}, {"ftnsep", Kw::SkipDest},
        {"ftnsepc", Kw::SkipDest}, {"ftncn", Kw::SkipDest}, {"aftnsep", Kw::SkipDest},
        {"aftnsepc", Kw::SkipDest}, {"aftncn", Kw::SkipDest}, {"protusertbl", Kw::SkipDest},
        {"password", Kw::SkipDest}, {"passwordhash", Kw::SkipDest}, {"oldcprops", Kw::SkipDest},
        {"oldpprops", Kw::SkipDest}, {"oldtprops", Kw::SkipDest}, {"oldsprops", Kw::SkipDest},
        {"xmlopen", Kw::SkipDest}, {"xmlattrname", Kw::SkipDest}, {"xmlattrvalue", Kw::SkipDest},
        {"factoidname", Kw::SkipDest}, {"atnparent", Kw::SkipDest}, {"atnicn", Kw::SkipDest},
        {"atntime", Kw::SkipDest}, {"nextfile", Kw::SkipDest}, {"keycode", Kw::SkipDest},
        {"rdf", Kw::SkipDest}, {"listtag", Kw::SkipDest}, {"abiframeprops", Kw::SkipDest},
        // The text of nested tables again, for readers that have none: we read the cells.
        {"nonesttables", Kw::SkipDest},
        {"field", Kw::TextDest}, {"fldrslt", Kw::TextDest}, {"result", Kw::TextDest},
        {"shppict", Kw::TextDest}, {"object", Kw::TextDest},
        {"upr", Kw::TextDest}, {"ud", Kw::TextDest},
        {"shp", Kw::Shp}, {"shpinst", Kw::ShpInst}, {"shprslt", Kw::ShpRslt},
        {"sp", Kw::Sp}, {"sn", Kw::Sn}, {"sv", Kw::Sv},
        {"shpleft", Kw::ShpLeft}, {"shptop", Kw::ShpTop}, {"shpright", Kw::ShpRight}, {"shpbottom", Kw::ShpBottom},
        {"shptxt", Kw::ShpTxt}, {"do", Kw::Do}, {"dptxbxtext", Kw::DpTxbxText}, {"htmlrtf", Kw::HtmlRtf},
        {"nesttableprops", Kw::TextDest}, // some writers put the nested cells inside it
        {"fcharset", Kw::Fcharset}, {"cpg", Kw::Cpg},
        {"red", Kw::Red}, {"green", Kw::Green}, {"blue", Kw::Blue},
        {"list", Kw::List}, {"listlevel", Kw::ListLevel}, {"levelnfc", Kw::LevelNfc},
        {"listid", Kw::ListId}, {"listoverride", Kw::ListOverride}, {"ls", Kw::Ls}, {"ilvl", Kw::Ilvl},
        {"pnlvlblt", Kw::PnLvlBlt}, {"pnlvlbody", Kw::PnLvlBody}, {"pnlvlcont", Kw::PnLvlCont},
        {"pndec", Kw::PnDec}, {"pnucltr", Kw::PnUcLtr}, {"pnlcltr", Kw::PnLcLtr},
        {"pnucrm", Kw::PnUcRm}, {"pnlcrm", Kw::PnLcRm},
        {"pngblip", Kw::PngBlip}, {"jpegblip", Kw::JpegBlip}, {"wmetafile", Kw::Wmetafile},
        {"emfblip", Kw::EmfBlip}, {"dibitmap", Kw::DiBitmap}, {"picw", Kw::Picw}, {"pich", Kw::Pich},
        {"picwgoal", Kw::PicwGoal}, {"pichgoal", Kw::PichGoal},
        {"picscalex", Kw::PicScaleX}, {"picscaley", Kw::PicScaleY},
        {"plain", Kw::Plain}, {"lang", Kw::Lang}, {"f", Kw::F}, {"fs", Kw::Fs}, {"b", Kw::B}, {"i", Kw::I},
        {"ul", Kw::Ul}, {"ulw", Kw::Ul}, {"uldb", Kw::Ul}, {"ulth", Kw::Ul},
        {"uld", Kw::UlDotted}, {"ulthd", Kw::UlDotted},
        {"uldash", Kw::UlDash}, {"ulthdash", Kw::UlDash}, {"ulldash", Kw::UlDash}, {"ulthldash", Kw::UlDash},
        {"uldashd", Kw::UlDashDot}, {"ulthdashd", Kw::UlDashDot},
        {"uldashdd", Kw::UlDashDotDot}, {"ulthdashdd", Kw::UlDashDotDot},
        {"ulwave", Kw::UlWave}, {"ulhwave", Kw::UlWave}, {"ululdbwave", Kw::UlWave},
        {"ulnone", Kw::UlNone}, {"strike", Kw::Strike}, {"striked", Kw::Strike}, {"cf", Kw::Cf},
        {"super", Kw::Super}, {"sub", Kw::Sub}, {"nosupersub", Kw::NoSuperSub},
        {"up", Kw::Up}, {"dn", Kw::Dn},
        {"pard", Kw::Pard}, {"li", Kw::Li}, {"fi", Kw::Fi}, {"ri", Kw::Ri}, {"sb", Kw::Sb}, {"sa", Kw::Sa},
        {"ql", Kw::Ql}, {"qr", Kw::Qr}, {"qc", Kw::Qc}, {"qj", Kw::Qj},
        {"rtlpar", Kw::RtlPar}, {"ltrpar", Kw::LtrPar}, {"tx", Kw::Tx}, {"tqr", Kw::Tqr}, {"tqc", Kw::Tqc}, {"tqdec", Kw::Tqdec}, {"tb", Kw::Tb},
        {"par", Kw::Par}, {"sect", Kw::Par}, {"line", Kw::Line}, {"tab", Kw::Tab},
        {"cell", Kw::Cell}, {"nestcell", Kw::Cell}, {"page", Kw::Page}, {"chftn", Kw::Chftn}, {"u", Kw::U}, {"uc", Kw::Uc},
        {"emdash", Kw::Emdash}, {"endash", Kw::Endash}, {"lquote", Kw::Lquote}, {"rquote", Kw::Rquote},
        {"ldblquote", Kw::Ldblquote}, {"rdblquote", Kw::Rdblquote}, {"bullet", Kw::Bullet},
        {"emspace", Kw::Emspace}, {"enspace", Kw::Enspace}, {"qmspace", Kw::Qmspace},
        {"zwj", Kw::Zwj}, {"zwnj", Kw::Zwnj}, {"zwbo", Kw::Zwbo}, {"ltrmark", Kw::Ltrmark}, {"rtlmark", Kw::Rtlmark},
    };
    return table;
}

Kw lookup(QByteArrayView word)
{
    const KwTable &table = keywords();
    const auto it = table.find(std::string_view(word.data(), size_t(word.size())));
    return it == table.end() ? Kw::Unknown : it->second;
}

// Lengths beyond 22 inches are nonsense from a broken or hostile file.
constexpr int MaxTwips = 31680;
int clampTwips(int v, int low = -MaxTwips) { return std::clamp(v, low, MaxTwips); }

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

// Words that open a destination of their own: a '*' before one of them at
// the start of a group can only be a \* that lost its backslash.
bool opensDestination(Kw kw)
{
    switch (kw) {
    case Kw::FontTable: case Kw::ColorTable: case Kw::Pict: case Kw::ListTable: case Kw::ListOverrideTable:
    case Kw::Pn: case Kw::SkipDest: case Kw::TextDest: case Kw::ListLabel: case Kw::Shp: case Kw::ShpInst:
    case Kw::ShpRslt: case Kw::Sp: case Kw::Sn: case Kw::Sv: case Kw::ShpTxt: case Kw::Do: case Kw::DpTxbxText:
        return true;
    default:
        return false;
    }
}

inline int hexNibble(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

RtfReader::RtfReader(QTextCursor &cursor) : m_cursor(cursor) {}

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
        const RtfToken t = tokenizer.next();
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
    // Groups left open by a truncated file still end their pictures.
    while (!m_stack.empty() && m_skipDepth == 0 && m_overflowDepth == 0) {
        const State closing = m_state;
        m_state = m_stack.back();
        m_stack.pop_back();
        finishGroup(closing, m_state);
    }
    flushRun();
    if (m_paragraphHasContent && !m_pendingParagraph)
        applyParagraph();
}

void RtfReader::resolveHeldStar(const RtfToken &next)
{
    m_heldStar = false;
    if (next.type == RtfToken::ControlWord && opensDestination(lookup(next.word))) {
        m_ignorableNext = true; // read as the \* it was meant to be
        m_ignorableAtStart = true;
        return;
    }
    handleText("*");
    flushBytes();
}

// ---- groups ---------------------------------------------------------------

void RtfReader::groupOpen()
{
    m_ucSkip = 0;
    m_ignorableNext = false;
    if (m_skipDepth > 0 || m_state.dest == Dest::Skip) {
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
    if (m_textBoxDepth > 0 && int(m_stack.size()) < m_textBoxDepth)
        endTextBox();
    if (m_stack.empty())
        m_done = true;
}

void RtfReader::finishGroup(const State &closing, const State &parent)
{
    if (closing.dest == Dest::FontTable)
        finishFontEntry();
    else if (closing.dest == Dest::Pict && parent.dest != Dest::Pict)
        finishPicture(parent.dest);
    if (closing.shapeGroup && !parent.shapeGroup)
        finishShape();
}

// ---- control words --------------------------------------------------------

void RtfReader::handleWord(const RtfToken &t)
{
    if (m_skipDepth > 0 || m_state.dest == Dest::Skip)
        return;
    const Kw kw = lookup(t.word);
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
        if (s.dest == Dest::ShapeInst && m_shape.active && m_textBoxDepth == 0) {
            s.dest = Dest::Text;
            m_shape.hasText = true;
            beginTextBox();
        } else {
            s.dest = Dest::Skip;
        }
        return;
    case Kw::Do:
        // An old drawing object: only a text box's text is kept.
        s.dest = s.dest == Dest::Text && m_textBoxDepth == 0 ? Dest::DrawingObject : Dest::Skip;
        return;
    case Kw::DpTxbxText:
        if (s.dest == Dest::DrawingObject) {
            s.dest = Dest::Text;
            beginTextBox();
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
        // Only the shape's picture is kept: "pib", else its fill picture.
        if (s.dest == Dest::ShapeProp
            && (m_shape.name == "pib" || (m_shape.name == "fillBlip" && !m_shape.picture))) {
            s.dest = Dest::ShapeValue;
            m_shape.valueIsPib = m_shape.name == "pib";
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
    case Dest::ShapeProp:
    case Dest::ShapeName:
    case Dest::ShapeValue:
    case Dest::DrawingObject:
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
        return;
    }

    // Document text: character and paragraph properties, special characters.
    CharProps &c = s.chr;
    ParaProps &para = s.para;
    switch (kw) {
    case Kw::Plain: {
        const int uc = s.uc;
        c = CharProps();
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

    case Kw::Par: case Kw::Cell: endParagraph(); break;
    case Kw::Page: // a page break between paragraphs makes no paragraph of its own
        if (m_paragraphHasContent)
            endParagraph();
        break;
    case Kw::Chftn: // a footnote's number where it is referred to; the note itself is not shown
        appendText(QString::number(++m_footnotes));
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

void RtfReader::handleSymbol(char c)
{
    if (m_skipDepth > 0 || m_state.dest == Dest::Skip)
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
    m_paragraphHasContent = true;
    m_shapeOnlyParagraph = false;
    if (m_textBoxDepth == 0)
        m_anchorEnded = false;
}

void RtfReader::beginContent()
{
    if (m_pendingParagraph) {
        m_pendingParagraph = false;
        m_cursor.insertBlock(blockFormat(), charFormat());
        m_blockPara = m_state.para;
        m_blockChar = m_state.chr;
        m_blockKnown = true;
    }
}

void RtfReader::flushRun()
{
    if (m_run.isEmpty())
        return;
    const CharProps saved = m_state.chr;
    m_state.chr = m_runProps;
    m_cursor.insertText(m_run, charFormat());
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
    if (c.colour >= 0 && size_t(c.colour) < m_colours.size() && m_colours[size_t(c.colour)].set)
        f.setForeground(QColor(m_colours[size_t(c.colour)].rgb));
    if (c.valign == 1)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (c.valign == 2)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    m_format = f;
    m_formatProps = c;
    m_formatValid = true;
    if (m_formats.size() < 4096)
        m_formats.emplace(c, f);
    return f;
}

// ---- paragraphs -----------------------------------------------------------

void RtfReader::endParagraph()
{
    if (m_anchorEnded && !m_paragraphHasContent && m_textBoxDepth == 0) {
        m_anchorEnded = false; // the anchor's own mark: its text already ended before the box
        return;
    }
    if (m_textBoxDepth == 0)
        m_anchorEnded = false;
    m_shapeOnlyParagraph = false;
    flushRun();
    m_highSurrogate = 0;
    beginContent(); // an empty paragraph still makes its block
    applyParagraph();
    m_pendingParagraph = true;
    m_paragraphHasContent = false;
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
    const ParaProps &p = m_state.para;
    if (!m_blockKnown || !(m_blockPara == p))
        m_cursor.setBlockFormat(blockFormat());
    if (!m_blockKnown || !(m_blockChar == m_state.chr))
        m_cursor.setBlockCharFormat(charFormat());

    // Which list, if any, the paragraph belongs to.
    const quint8 kind = listKindOf(p);
    const QString key = p.listOverride > 0 ? QStringLiteral("ls%1.%2").arg(p.listOverride).arg(p.listLevel)
                                           : QStringLiteral("pn%1").arg(kind);
    if (kind == NoList) {
        m_currentList = nullptr;
        m_currentListKey.clear();
        return;
    }
    if (m_currentList && m_currentListKey == key) {
        m_currentList->add(m_cursor.block());
        return;
    }
    QTextListFormat lf;
    lf.setStyle(styleForKind(kind));
    lf.setIndent(1);
    m_currentList = m_cursor.createList(lf);
    m_currentListKey = key;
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

// A text box's paragraphs stand in the story where the box is anchored: the
// anchor paragraph's text before the box ends its paragraph, and what
// follows the box goes on in a paragraph of its own.
void RtfReader::beginTextBox()
{
    flushRun();
    if (m_paragraphHasContent) {
        endParagraph();
        m_anchorEnded = true;
    }
    m_textBoxDepth = int(m_stack.size());
}

void RtfReader::endTextBox()
{
    m_textBoxDepth = 0;
    flushRun();
    if (m_paragraphHasContent)
        endParagraph();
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
    const bool alone = !m_paragraphHasContent;
    insertPicture(*shape.picture);
    m_shapeOnlyParagraph = alone && m_textBoxDepth == 0;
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
    f.setName(DocumentPictures::add(m_cursor.document(), image, original));
    f.setWidth(pixels(pict.goalw, pict.picw, image.width(), pict.scalex));
    f.setHeight(pixels(pict.goalh, pict.pich, image.height(), pict.scaley));
    return f;
}

void RtfReader::insertPicture(const QTextImageFormat &format)
{
    flushRun();
    beginContent();
    m_cursor.insertImage(format);
    m_paragraphHasContent = true;
    m_shapeOnlyParagraph = false;
    if (m_textBoxDepth == 0)
        m_anchorEnded = false;
}
