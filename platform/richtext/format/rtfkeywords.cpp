/*
 * Maps RTF control words, given without backslash or parameter, to the Kw values the reader
 * switches on, and says which of those values start a destination group. keywords() builds one
 * hash table on first use and lookup() searches it. opensDestination() works only on lookup()'s
 * result, so a caller looks the word up first and then asks. Several spellings share one value, so
 * the reader handles each meaning once: section-level page words reuse the document-level ones,
 * and the many underline and border variants collapse to a few kinds.
 */
#include "rtfkeywords.h"

#include <string_view>
#include <unordered_map>

namespace RtfKeywords {

namespace {

using KwTable = std::unordered_map<std::string_view, Kw>;

// Returns the one table that every lookup shares. As a function-local static it is built on the
// first call, and C++ runs that build once even when several threads call at the same moment;
// later calls just return the reference.
const KwTable &keywords()
{
    // Keys are string_views over string literals, which live for the whole program, so the table
    // holds no copies and never dangles. Matching is exact and case-sensitive: "mmathPr" keeps its
    // capital, and "B" finds nothing. Shared values are deliberate: "pgwsxn" and "paperw" both
    // give PaperW, "brdrhair" and "brdrsh" read as BrdrS, and "brdrnil" as BrdrNone. If a key were
    // listed twice, the initializer-list constructor would keep only its first entry.
    static const KwTable table = {
        {"ansi", Kw::Ansi}, {"mac", Kw::Mac}, {"pc", Kw::Pc}, {"pca", Kw::Pca},
        {"ansicpg", Kw::AnsiCpg}, {"deff", Kw::Deff}, {"deflang", Kw::DefLang},
        {"fonttbl", Kw::FontTable}, {"colortbl", Kw::ColorTable}, {"pict", Kw::Pict},
        {"listtable", Kw::ListTable}, {"listoverridetable", Kw::ListOverrideTable}, {"pn", Kw::Pn},
        // Destinations whose content is not document text. Fields keep only their result;
        // objects only their \result; shapes their picture, else their \shprslt.
        {"stylesheet", Kw::SkipDest}, {"info", Kw::Info}, {"header", Kw::Header},
        {"headerl", Kw::HeaderLeft}, {"headerr", Kw::HeaderRight}, {"headerf", Kw::HeaderFirst},
        {"footer", Kw::Footer}, {"footerl", Kw::FooterLeft}, {"footerr", Kw::FooterRight},
        {"footerf", Kw::FooterFirst}, {"footnote", Kw::Footnote}, {"annotation", Kw::Annotation},
        {"fldinst", Kw::FldInst}, {"objdata", Kw::ObjData}, {"objclass", Kw::SkipDest},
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
        {"field", Kw::Field}, {"fldrslt", Kw::FldRslt}, {"result", Kw::TextDest},
        {"shppict", Kw::TextDest}, {"object", Kw::TextDest},
        {"upr", Kw::TextDest}, {"ud", Kw::TextDest},
        {"shp", Kw::Shp}, {"shpinst", Kw::ShpInst}, {"shprslt", Kw::ShpRslt},
        {"sp", Kw::Sp}, {"sn", Kw::Sn}, {"sv", Kw::Sv},
        {"shpleft", Kw::ShpLeft}, {"shptop", Kw::ShpTop}, {"shpright", Kw::ShpRight}, {"shpbottom", Kw::ShpBottom},
        {"shpwr", Kw::ShpWr}, {"shptxt", Kw::ShpTxt}, {"do", Kw::Do}, {"dptxbxtext", Kw::DpTxbxText},
        {"dpx", Kw::DpX}, {"dpy", Kw::DpY}, {"dpxsize", Kw::DpXSize}, {"dpysize", Kw::DpYSize},
        {"dplinew", Kw::DpLineW}, {"dplinecor", Kw::DpLineCoR}, {"dplinecog", Kw::DpLineCoG},
        {"dplinecob", Kw::DpLineCoB}, {"dplinehollow", Kw::DpLineHollow}, {"dpfillbgcr", Kw::DpFillBgCr},
        {"dpfillbgcg", Kw::DpFillBgCg}, {"dpfillbgcb", Kw::DpFillBgCb}, {"dpfillpat", Kw::DpFillPat},
        {"htmlrtf", Kw::HtmlRtf},
        // the page
        {"paperw", Kw::PaperW}, {"paperh", Kw::PaperH}, {"margl", Kw::MargL}, {"margr", Kw::MargR},
        {"margt", Kw::MargT}, {"margb", Kw::MargB}, {"landscape", Kw::Landscape},
        {"pgwsxn", Kw::PaperW}, {"pghsxn", Kw::PaperH}, {"marglsxn", Kw::MargL}, {"margrsxn", Kw::MargR},
        {"margtsxn", Kw::MargT}, {"margbsxn", Kw::MargB}, {"lndscpsxn", Kw::Landscape},
        {"headery", Kw::HeaderY}, {"footery", Kw::FooterY}, {"titlepg", Kw::TitlePg}, {"facingp", Kw::FacingP},
        // tables
        {"trowd", Kw::TrowD}, {"trgaph", Kw::TrGaph}, {"trleft", Kw::TrLeft}, {"trrh", Kw::TrRh},
        {"trhdr", Kw::TrHdr}, {"trql", Kw::TrQl}, {"trqc", Kw::TrQc}, {"trqr", Kw::TrQr},
        {"trpaddl", Kw::TrPaddL}, {"trpaddt", Kw::TrPaddT}, {"trpaddb", Kw::TrPaddB}, {"trpaddr", Kw::TrPaddR},
        {"trbrdrt", Kw::TrBrdrT}, {"trbrdrl", Kw::TrBrdrL}, {"trbrdrb", Kw::TrBrdrB}, {"trbrdrr", Kw::TrBrdrR},
        {"trbrdrh", Kw::TrBrdrH}, {"trbrdrv", Kw::TrBrdrV}, {"cellx", Kw::CellX},
        {"clmgf", Kw::ClMgf}, {"clmrg", Kw::ClMrg}, {"clvmgf", Kw::ClVmgf}, {"clvmrg", Kw::ClVmrg},
        {"clbrdrt", Kw::ClBrdrT}, {"clbrdrl", Kw::ClBrdrL}, {"clbrdrb", Kw::ClBrdrB}, {"clbrdrr", Kw::ClBrdrR},
        {"clcbpat", Kw::ClCbPat}, {"clcfpat", Kw::ClCfPat}, {"clshdng", Kw::ClShdng},
        {"clvertalt", Kw::ClVertAlT}, {"clvertalc", Kw::ClVertAlC}, {"clvertalb", Kw::ClVertAlB},
        {"clpadl", Kw::ClPadL}, {"clpadt", Kw::ClPadT}, {"clpadb", Kw::ClPadB}, {"clpadr", Kw::ClPadR},
        {"intbl", Kw::InTbl}, {"itap", Kw::Itap}, {"row", Kw::Row}, {"nestrow", Kw::NestRow},
        {"brdrs", Kw::BrdrS}, {"brdrth", Kw::BrdrTh}, {"brdrdb", Kw::BrdrDb}, {"brdrdot", Kw::BrdrDot},
        {"brdrdash", Kw::BrdrDash}, {"brdrdashsm", Kw::BrdrDash}, {"brdrhair", Kw::BrdrS}, {"brdrsh", Kw::BrdrS},
        {"brdrnone", Kw::BrdrNone}, {"brdrnil", Kw::BrdrNone}, {"brdrw", Kw::BrdrW}, {"brdrcf", Kw::BrdrCf},
        {"brdrt", Kw::BrdrT}, {"brdrl", Kw::BrdrL}, {"brdrb", Kw::BrdrB}, {"brdrr", Kw::BrdrR}, {"box", Kw::Box},
        // positioned paragraphs
        {"absw", Kw::AbsW}, {"absh", Kw::AbsH}, {"posx", Kw::PosX}, {"posy", Kw::PosY},
        {"posxc", Kw::PosXC}, {"posxr", Kw::PosXR}, {"posxl", Kw::PosXL}, {"cbpat", Kw::CbPat},
        {"nesttableprops", Kw::NestTableProps}, // some writers put the nested cells inside it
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
        {"par", Kw::Par}, {"sect", Kw::Sect}, {"line", Kw::Line}, {"tab", Kw::Tab},
        {"cell", Kw::Cell}, {"nestcell", Kw::NestCell}, {"page", Kw::Page}, {"chftn", Kw::Chftn}, {"u", Kw::U}, {"uc", Kw::Uc},
        {"emdash", Kw::Emdash}, {"endash", Kw::Endash}, {"lquote", Kw::Lquote}, {"rquote", Kw::Rquote},
        {"ldblquote", Kw::Ldblquote}, {"rdblquote", Kw::Rdblquote}, {"bullet", Kw::Bullet},
        {"emspace", Kw::Emspace}, {"enspace", Kw::Enspace}, {"qmspace", Kw::Qmspace},
        {"zwj", Kw::Zwj}, {"zwnj", Kw::Zwnj}, {"zwbo", Kw::Zwbo}, {"ltrmark", Kw::Ltrmark}, {"rtlmark", Kw::Rtlmark},
    };
    // Returned by const reference, so each lookup reads the single built instance and never
    // rebuilds or rehashes it.
    return table;
}

} // namespace

// Turns a control word into its meaning, or into Kw::Unknown when the table lacks it. handleWord
// ignores Unknown, except that after a \* at the start of a group it makes the whole group
// skipped. An empty view also gives Unknown, since no key is empty. For example, "ulthdash" finds
// UlDash, the same value as "uldash", so a thick dashed underline is read as a plain dashed one.
Kw lookup(QByteArrayView word)
{
    const KwTable &table = keywords();
    // The string_view points into the caller's bytes without copying them and is used only for
    // this search, so the view need only live for this call. The signed size converts to size_t,
    // and a view's size is never negative.
    const auto it = table.find(std::string_view(word.data(), size_t(word.size())));
    return it == table.end() ? Kw::Unknown : it->second;
}


// Says whether a keyword starts a destination: tables, pictures, lists, shapes, fields, notes,
// headers and footers, plus every word mapped to SkipDest or TextDest. resolveHeldStar asks this
// after "{*" when the next token is a control word. A true answer makes it read the star as a \*
// that lost its backslash, marking the group ignorable; otherwise the star is kept as document
// text.
bool opensDestination(Kw kw)
{
    // Cases go by Kw value, so adding a spelling to the table under an existing destination value
    // needs no change here. A new destination value has to be listed here as well, or a damaged
    // "{*" before it is read as text.
    switch (kw) {
    case Kw::FontTable: case Kw::ColorTable: case Kw::Pict: case Kw::ListTable: case Kw::ListOverrideTable:
    case Kw::Pn: case Kw::SkipDest: case Kw::TextDest: case Kw::ListLabel: case Kw::Shp: case Kw::ShpInst:
    case Kw::ShpRslt: case Kw::Sp: case Kw::Sn: case Kw::Sv: case Kw::ShpTxt: case Kw::Do: case Kw::DpTxbxText:
    case Kw::Info: case Kw::Annotation: case Kw::ObjData: case Kw::Field: case Kw::FldInst: case Kw::FldRslt:
    case Kw::Footnote: case Kw::NestTableProps: case Kw::Header: case Kw::HeaderLeft: case Kw::HeaderRight:
    case Kw::HeaderFirst: case Kw::Footer: case Kw::FooterLeft: case Kw::FooterRight: case Kw::FooterFirst:
        return true;
    // Everything else answers false, Unknown included. Words that set a value or act only inside
    // another destination, such as Fcharset, Red or Deff, count as no destination, and neither do
    // formatting words such as B or Par.
    default:
        return false;
    }
}

} // namespace RtfKeywords
