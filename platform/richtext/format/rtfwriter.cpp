/*
 * Serializes a QTextDocument, with its headers, footers and notes, into RTF bytes. write() works
 * in two passes. collect() walks every story to number fonts, colours and lists in the order they
 * first appear, and writeHeader() writes those tables. Then paragraphs, runs, fields and pictures
 * are written, referring to the indexes. useStory() must be called before a story's formats are
 * asked for: it switches the per-story format cache and the document that pictures come from. Each
 * paragraph's end is held in m_pendingEnd until the next item comes, so the caller decides how the
 * last paragraph ends; Piece mode also leaves out page setup and parts.
 */
#include "rtfwriter.h"

#include "documentcodec.h"
#include "documentparts.h"
#include "documentpictures.h"
#include "rtfwriterwords.h"
#include "tabstops.h"
#include "platform/fontfamily.h"
#include "platform/units.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <cctype>
#include <array>
#include <cmath>
#include <utility>

using RtfWriting::appendNumber;

namespace {

// Unicode -> Windows-1252 byte for the characters 0x80..0xFF of that code page.
const QHash<char16_t, uchar> &cp1252Upper()
{
    // Built once, on first use: each byte is decoded and kept only when it gives one real
    // character, so unassigned bytes never become keys. If the codec is unavailable, each byte
    // maps to the code point of the same number.
    static const QHash<char16_t, uchar> map = [] {
        QHash<char16_t, uchar> m;
        QStringDecoder decoder("windows-1252");
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char byte = char(b);
            const QString s = decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1)) : QString(QChar(b));
            if (s.size() == 1 && s[0] != QChar::ReplacementCharacter)
                m.insert(s[0].unicode(), uchar(b));
        }
        return m;
    }();
    return map;
}

const char *familyClass(const QString &family)
{
    static const QHash<QString, const char *> known = {
        {QStringLiteral("arial"), "\\fswiss"}, {QStringLiteral("helvetica"), "\\fswiss"},
        {QStringLiteral("liberation sans"), "\\fswiss"}, {QStringLiteral("ms sans serif"), "\\fswiss"},
        {QStringLiteral("verdana"), "\\fswiss"}, {QStringLiteral("tahoma"), "\\fswiss"},
        {QStringLiteral("dejavu sans"), "\\fswiss"}, {QStringLiteral("comic sans ms"), "\\fscript"},
        {QStringLiteral("times new roman"), "\\froman"}, {QStringLiteral("times"), "\\froman"},
        {QStringLiteral("liberation serif"), "\\froman"}, {QStringLiteral("georgia"), "\\froman"},
        {QStringLiteral("dejavu serif"), "\\froman"}, {QStringLiteral("courier new"), "\\fmodern"},
        {QStringLiteral("courier"), "\\fmodern"}, {QStringLiteral("liberation mono"), "\\fmodern"},
        {QStringLiteral("dejavu sans mono"), "\\fmodern"}, {QStringLiteral("symbol"), "\\ftech\\fcharset2"},
        {QStringLiteral("wingdings"), "\\ftech\\fcharset2"},
    };
    // The lookup lowers the name, so case does not matter; a family that is not listed gets \fnil
    // and the reader picks its own substitute.
    return known.value(family.toLower(), "\\fnil");
}

// The value is written as \levelnfc; both writeHeader and writeParagraphProps test for 23 to
// choose a bullet over a number.
int listNfc(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDecimal: return 0;
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    default: return 23; // disc, circle, square: bullets
    }
}

} // namespace

// m_resources is the document itself unless another is given; pictures and document parts are
// looked up in it.
RtfWriter::RtfWriter(const QTextDocument &document, const QTextDocument *resources, Mode mode)
    : m_doc(document)
    , m_resources(resources ? *resources : document)
    , m_mode(mode)
{
    const QFont f = document.defaultFont();
    m_defaultFamily = f.family();
    if (m_defaultFamily.isEmpty())
        m_defaultFamily = QStringLiteral("Arial");
    // pointSizeF() is -1 for a font sized in pixels, so such a document falls back to 12 points.
    m_defaultSize = f.pointSizeF() > 0 ? f.pointSizeF() : 12;
    m_defaultBold = f.bold();
    m_defaultItalic = f.italic();
    m_defaultStrike = f.strikeOut();
    // A copied piece lies in a document of its own: its lists are measured
    // by the document it came from.
    m_bulletIndent = Units::pixelsToTwips(m_resources.indentWidth());
}

// The caches are kept per story document until collect() clears them, so the formats numbered in
// the collect pass are reused when writing.
void RtfWriter::useStory(const QTextDocument &story)
{
    m_story = &story;
    // A piece copied from a story has its pictures in that story.
    m_pictures = &story == &m_doc ? &m_resources : &story;
    auto known = m_storyFormats.find(&story);
    if (known == m_storyFormats.end()) {
        StoryFormats made;
        made.formats = story.allFormats();
        // One empty slot per format; propsAt fills a slot the first time it is asked for it.
        made.props = QList<std::optional<CharProps>>(made.formats.size());
        known = m_storyFormats.emplace(&story, std::move(made)).first;
    }
    m_formats = &known->second.formats;
    m_props = &known->second.props;
}

RtfWriter::CharProps RtfWriter::propsAt(int formatIndex)
{
    // An index out of range, such as -1, gives the properties of an empty format, that is the
    // document defaults, and is not cached.
    if (formatIndex < 0 || formatIndex >= m_formats->size())
        return propsFor(QTextCharFormat());
    std::optional<CharProps> &props = (*m_props)[formatIndex];
    if (!props)
        props = propsFor(m_formats->at(formatIndex).toCharFormat());
    return *props;
}

QByteArray RtfWriter::write()
{
    // Everything is rebuilt on each call, so write() can be called again.
    m_out.clear();
    m_pendingEnd.clear();
    // The font, colour and list tables in the header are written from what this pass gathers.
    collect();
    writeHeader();
    // The story's language: British English for a story never marked. Other
    // languages are marked on the text too, where word processors look for it
    // (\plain alone gives them their own default).
    const int language = DocumentCodec::storyLanguage(m_doc);
    // A story with no language (0 or less) gets DefaultLanguage. When the language equals
    // DefaultLanguage, m_textLanguage stays empty and only \deflang is written.
    const QByteArray number = QByteArray::number(language > 0 ? language : DefaultLanguage);
    m_out.append("\\deflang" + number);
    m_textLanguage = language > 0 && language != DefaultLanguage ? "\\lang" + number : QByteArray();
    if (m_mode == Mode::WholeStory) {
        writePage();
        writeParts();
    }
    useStory(m_doc);
    // A piece's last paragraph was cut short by the selection, its end left
    // out: pasted, it joins the paragraph it lands in, as in other programs.
    writeItems(m_doc.rootFrame()->begin(), Place(), m_mode == Mode::Piece ? QByteArray() : "\r\n\\par ");
    // Closes the group that writeHeader opens with \rtf1.
    m_out.append("}");
    return m_out;
}

int RtfWriter::fontIndex(const QString &family)
{
    // Names are compared after plainFontFamily, so families that it reduces to the same name share
    // one entry. An empty family uses the default. Index 0 is the first font met, which \deff0
    // makes the default.
    const QString name = plainFontFamily(family.isEmpty() ? m_defaultFamily : family);
    int i = m_fonts.indexOf(name);
    if (i < 0) {
        m_fonts.append(name);
        i = int(m_fonts.size()) - 1;
    }
    return i;
}

int RtfWriter::colourIndex(const QColor &colour)
{
    // Alpha is forced to opaque, so colours that differ only in transparency share one entry. The
    // index is one above the list position because the colour table starts with an empty entry:
    // the first colour is written as \cf1.
    const QRgb rgb = colour.rgb() | 0xFF000000u;
    int i = int(m_colours.indexOf(rgb));
    if (i < 0) {
        m_colours.append(rgb);
        i = int(m_colours.size()) - 1;
    }
    return i + 1;
}

RtfWriter::CharProps RtfWriter::propsFor(const QTextCharFormat &f)
{
    CharProps p;
    QString family;
    const QVariant families = f.property(QTextFormat::FontFamilies);
    if (families.isValid() && !families.toStringList().isEmpty())
        family = families.toStringList().constFirst();
    else if (f.hasProperty(QTextFormat::FontFamily))
        family = f.stringProperty(QTextFormat::FontFamily);
    p.font = fontIndex(family);
    const double size = f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0 ? f.fontPointSize() : m_defaultSize;
    // For example, 10.5 points gives 21 half-points; an unset or non-positive size uses the
    // document default.
    p.halfPoints = std::clamp(int(std::lround(size * 2)), 2, 3276);
    // A weight of DemiBold or heavier counts as bold.
    p.bold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : m_defaultBold;
    p.italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : m_defaultItalic;
    p.strike = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : m_defaultStrike;
    if (f.hasProperty(QTextFormat::TextUnderlineStyle))
        p.underline = f.underlineStyle();
    else
        p.underline = f.fontUnderline() ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline;
    if (p.underline == QTextCharFormat::SpellCheckUnderline)
        p.underline = QTextCharFormat::NoUnderline; // spelling marks are not part of the text
    // Without a foreground brush the colour is left at the CharProps default.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        p.colour = colourIndex(f.foreground().color());
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        p.valign = 1;
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        p.valign = 2;
    return p;
}

void RtfWriter::collect()
{
    m_fonts.clear();
    m_colours.clear();
    m_lists.clear();
    m_listOrder.clear();
    m_storyFormats.clear();
    // The main story is gathered first, so its fonts and colours get the lowest numbers.
    collectStory(m_doc);
    // Headers, footers and notes use the same tables of fonts and colours.
    if (const DocumentParts *parts = DocumentParts::find(m_resources)) {
        for (const QTextDocument *part : parts->documents())
            collectStory(*part);
    }
}

void RtfWriter::collectStory(const QTextDocument &story)
{
    useStory(story);
    // In document order, so that fonts and colours are numbered as they first appear.
    for (QTextBlock b = story.begin(); b.isValid(); b = b.next()) {
        // The block's own format is registered too, because writeBlock writes it for the paragraph
        // mark.
        propsAt(b.charFormatIndex());
        for (auto it = b.begin(); !it.atEnd(); ++it)
            propsAt(it.fragment().charFormatIndex());
        if (QTextList *list = b.textList(); list && !m_lists.contains(list)) {
            m_listOrder.append(list);
            // The stored number is the list's 1-based position; it is used as \listid and \ls in
            // the header and as \ls in each list paragraph.
            m_lists.insert(list, int(m_listOrder.size()));
        }
    }
    collectFrameColours(story.rootFrame());
}

void RtfWriter::writeHeader()
{
    // Font names go through writeText, so a backslash or brace in a family name is escaped.
    m_out.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720{\\fonttbl");
    for (int i = 0; i < m_fonts.size(); ++i) {
        m_out.append("{");
        appendNumber(m_out, "\\f", i);
        m_out.append(familyClass(m_fonts[i]));
        m_out.append(' ');
        writeText(m_fonts[i]);
        m_out.append(";}");
    }
    // The empty first entry is why colourIndex adds one.
    m_out.append("}\r\n{\\colortbl ;");
    for (QRgb c : m_colours) {
        appendNumber(m_out, "\\red", qRed(c));
        appendNumber(m_out, "\\green", qGreen(c));
        appendNumber(m_out, "\\blue", qBlue(c));
        m_out.append(';');
    }
    m_out.append("}\r\n");
    if (m_listOrder.isEmpty())
        return;
    // One list per QTextList so that numbering restarts where the document's does.
    m_out.append("{\\*\\listtable");
    for (int i = 0; i < m_listOrder.size(); ++i) {
        const int nfc = listNfc(m_listOrder[i]->format().style());
        m_out.append("\r\n{\\list");
        appendNumber(m_out, "\\listtemplateid", i + 1);
        m_out.append("\\listsimple{\\listlevel");
        appendNumber(m_out, "\\levelnfc", nfc);
        appendNumber(m_out, "\\levelnfcn", nfc);
        m_out.append("\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1\\levelspace0\\levelindent0");
        // Bullet and numbered lists get different level texts, chosen by the same test that
        // writeParagraphProps uses for \listtext.
        if (nfc == 23)
            m_out.append("{\\leveltext\\'01\\'95;}{\\levelnumbers;}");
        else
            m_out.append("{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}");
        m_out.append("}{\\listname ;}");
        appendNumber(m_out, "\\listid", i + 1);
        m_out.append('}');
    }
    m_out.append("}\r\n{\\*\\listoverridetable");
    // Each override's \ls repeats its list's id, so \ls N in a paragraph resolves to the list
    // numbered N.
    for (int i = 0; i < m_listOrder.size(); ++i) {
        m_out.append("{\\listoverride");
        appendNumber(m_out, "\\listid", i + 1);
        m_out.append("\\listoverridecount0");
        appendNumber(m_out, "\\ls", i + 1);
        m_out.append('}');
    }
    m_out.append("}\r\n");
}

// The paper, in the document's own words and again in its one section's,
// which is what most readers go by.
void RtfWriter::writePage()
{
    const DocumentParts *parts = DocumentParts::find(m_resources);
    if (parts && !parts->information.isEmpty()) {
        m_out.append("{\\info");
        // What was kept began after the word's number, if it had one: a
        // space keeps its first letters or digits from running into the word.
        const char first = parts->information.front();
        // For example, text starting with a letter, digit or '-' gets a leading space; text
        // starting with '{' gets none.
        if (std::isalnum(static_cast<unsigned char>(first)) || first == '-')
            m_out.append(' ');
        m_out.append(parts->information);
        m_out.append("}\r\n");
    }
    // Without parts or a page setting, a default-constructed Page is written.
    const DocumentParts::Page page = parts && parts->page() ? *parts->page() : DocumentParts::Page();
    appendNumber(m_out, "\\paperw", page.width);
    appendNumber(m_out, "\\paperh", page.height);
    appendNumber(m_out, "\\margl", page.left);
    appendNumber(m_out, "\\margr", page.right);
    appendNumber(m_out, "\\margt", page.top);
    appendNumber(m_out, "\\margb", page.bottom);
    if (page.landscape())
        m_out.append("\\landscape");
    if (parts && parts->facingPages)
        m_out.append("\\facingp");
    m_out.append("\\sectd");
    // The section repeats the paper size and margins written above for the document.
    appendNumber(m_out, "\\pgwsxn", page.width);
    appendNumber(m_out, "\\pghsxn", page.height);
    appendNumber(m_out, "\\marglsxn", page.left);
    appendNumber(m_out, "\\margrsxn", page.right);
    appendNumber(m_out, "\\margtsxn", page.top);
    appendNumber(m_out, "\\margbsxn", page.bottom);
    appendNumber(m_out, "\\headery", page.headerY);
    appendNumber(m_out, "\\footery", page.footerY);
    if (page.landscape())
        m_out.append("\\lndscpsxn");
    if (parts && parts->titlePage)
        m_out.append("\\titlepg");
    m_out.append("\r\n");
}

void RtfWriter::writeParts()
{
    const DocumentParts *parts = DocumentParts::find(m_resources);
    if (!parts)
        return;
    using Place = DocumentParts::Place;
    using Pages = DocumentParts::Pages;
    static const struct {
        Place place;
        Pages pages;
        const char *word;
    } kinds[] = {
        {Place::Header, Pages::All, "{\\header"}, {Place::Header, Pages::Left, "{\\headerl"},
        {Place::Header, Pages::First, "{\\headerf"}, {Place::Footer, Pages::All, "{\\footer"},
        {Place::Footer, Pages::Left, "{\\footerl"}, {Place::Footer, Pages::First, "{\\footerf"},
    };
    // The kinds are written in this fixed order, and a missing part is skipped. Each part becomes
    // the current story, so its formats and pictures come from its own document.
    for (const auto &kind : kinds) {
        const QTextDocument *part = parts->part(kind.place, kind.pages);
        if (!part)
            continue;
        m_out.append(kind.word);
        m_out.append(' ');
        useStory(*part);
        // Every header and footer ends its last paragraph with \par.
        writeItems(part->rootFrame()->begin(), RtfWriter::Place(), "\r\n\\par ");
        m_out.append("}\r\n");
    }
}

// ---- paragraphs -----------------------------------------------------------------

void RtfWriter::writeItems(QTextFrame::iterator it, const Place &place, const QByteArray &lastEnd, bool mustEnd)
{
    // An empty m_pendingEnd after the flow means no paragraph is open, for example when the flow
    // ended with a table. Then, if required, an empty paragraph with the table markers is written
    // to end the cell, note or story. Otherwise lastEnd takes the place of the pending end, so in
    // Piece mode, where lastEnd is empty, the last paragraph has no \par.
    writeFlow(it, place);
    // The last paragraph ends the cell, the note or the story.
    if (m_pendingEnd.isEmpty() && mustEnd) {
        m_out.append("\\pard");
        if (place.tableDepth > 0)
            m_out.append("\\intbl");
        if (place.tableDepth > 1)
            appendNumber(m_out, "\\itap", place.tableDepth);
        m_out.append("\\plain" + m_textLanguage + ' ');
        m_out.append(lastEnd);
    } else if (!m_pendingEnd.isEmpty()) {
        m_out.append(lastEnd);
    }
    // Cleared so that the enclosing flow, such as the rest of a table or story, starts with no
    // paragraph open.
    m_pendingEnd.clear();
}

// Paragraphs, tables and boxes one after another, the last paragraph's end
// left pending.
void RtfWriter::writeFlow(QTextFrame::iterator it, const Place &place)
{
    const auto isBox = [](const QTextFrame *frame) { return frame && !qobject_cast<const QTextTable *>(frame); };
    bool afterInlined = false;
    for (; !it.atEnd(); ++it) {
        // afterInlined only records whether the item just before was a box written as its text.
        const bool inlinedBefore = std::exchange(afterInlined, false);
        if (QTextFrame *frame = it.currentFrame()) {
            if (auto *table = qobject_cast<QTextTable *>(frame)) {
                // A table does not continue a paragraph, so the end of the one before it is
                // written first.
                m_out.append(m_pendingEnd);
                m_pendingEnd.clear();
                writeTable(*table, place);
            } else if (m_boxDepth > 0) {
                // Word has no box inside a text box, nor does this reader
                // read one: the inner box's text goes in its place.
                writeFlow(frame->begin(), place);
                afterInlined = true;
            } else {
                // A box goes in the paragraph before it, where it is anchored.
                if (m_pendingEnd.isEmpty()) {
                    // With no paragraph open, an empty one is opened to carry the box. Its end is
                    // left pending, so text that follows starts a new paragraph.
                    m_out.append("\\pard\\plain" + m_textLanguage + ' ');
                    m_pendingEnd = "\r\n\\par ";
                }
                writeBox(*frame);
            }
            continue;
        }
        const QTextBlock block = it.currentBlock();
        // The empty paragraph Qt keeps before a table or box is no paragraph
        // of the story's; beside a box written as its text it stays one.
        if (block.blockFormat().boolProperty(StoryFormat::AnchorBlock) && block.length() == 1) {
            QTextFrame::iterator next = it;
            ++next;
            // A box counts as inlined only inside another box and only when the next frame is not
            // a table.
            const bool inlinedAfter = m_boxDepth > 0 && !next.atEnd() && isBox(next.currentFrame());
            if (!inlinedBefore && !inlinedAfter)
                continue;
        }
        // The previous paragraph's end is written only now that another paragraph follows.
        m_out.append(m_pendingEnd);
        writeBlock(block, place);
        m_pendingEnd = "\r\n\\par ";
    }
}

void RtfWriter::writeParagraphProps(const QTextBlock &block, const Place &place)
{
    const QTextBlockFormat f = block.blockFormat();
    QTextList *list = block.textList();
    m_out.append("\\pard");
    if (place.tableDepth > 0)
        m_out.append("\\intbl");
    if (place.tableDepth > 1)
        appendNumber(m_out, "\\itap", place.tableDepth);
    if (f.layoutDirection() == Qt::RightToLeft)
        m_out.append("\\rtlpar");
    // Example for a list paragraph with zero margins, list indent 2 and bullet indent B: \li is 2B
    // and \fi is -B, so the bullet stands at B and the wrapped lines at 2B.
    int left = Units::pixelsToTwips(f.leftMargin());
    int first = Units::pixelsToTwips(f.textIndent());
    if (list) {
        // On screen a list's text stands its indent's worth of bullet indents
        // further in, and the bullet just before it. In the file the
        // paragraph's own indents say all that: the wrapped lines at \li,
        // the bullet a bullet indent before the first line's text (\fi), and
        // the text at the tab after it, as every word processor reads them.
        left += list->format().indent() * m_bulletIndent;
        first -= m_bulletIndent;
    }
    // List paragraphs always write \li and \fi, even when zero, so the list layout is stated
    // outright.
    if (left || list)
        appendNumber(m_out, "\\li", left);
    if (first || list)
        appendNumber(m_out, "\\fi", first);
    if (const int right = Units::pixelsToTwips(f.rightMargin()))
        appendNumber(m_out, "\\ri", right);
    if (const int before = Units::pixelsToTwips(f.topMargin()))
        appendNumber(m_out, "\\sb", before);
    if (const int after = Units::pixelsToTwips(f.bottomMargin()))
        appendNumber(m_out, "\\sa", after);
    // Left alignment writes nothing and keeps the RTF default.
    const Qt::Alignment align = f.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignJustify)
        m_out.append("\\qj");
    else if (align & Qt::AlignHCenter)
        m_out.append("\\qc");
    else if (align & Qt::AlignRight)
        m_out.append("\\qr");
    // A left tab, or any type not listed, writes only its \tx; the type word must come before the
    // position.
    for (const QTextOption::Tab &tab : TabStops::get(f)) {
        switch (tab.type) {
        case QTextOption::RightTab: m_out.append("\\tqr"); break;
        case QTextOption::CenterTab: m_out.append("\\tqc"); break;
        case QTextOption::DelimiterTab: m_out.append("\\tqdec"); break;
        default: break;
        }
        appendNumber(m_out, "\\tx", Units::pixelsToTwips(tab.position));
    }
    if (list) {
        // \listtext carries the bullet or the item's number as text, followed by the tab to the
        // paragraph text.
        appendNumber(m_out, "\\ls", m_lists.value(list));
        m_out.append("\\ilvl0{\\listtext ");
        if (listNfc(list->format().style()) == 23)
            m_out.append("\\'95");
        else
            writeText(list->itemText(block));
        m_out.append("\\tab}");
    }
}

void RtfWriter::writeCharProps(const CharProps &from, const CharProps &to)
{
    // The size is recorded so that a space is added only when a control word was written; without
    // it, \b followed by "old" would read as the word \bold.
    const qsizetype before = m_out.size();
    if (from.font != to.font)
        appendNumber(m_out, "\\f", to.font);
    if (from.halfPoints != to.halfPoints)
        appendNumber(m_out, "\\fs", to.halfPoints);
    if (from.bold != to.bold)
        m_out.append(to.bold ? "\\b" : "\\b0");
    if (from.italic != to.italic)
        m_out.append(to.italic ? "\\i" : "\\i0");
    if (from.underline != to.underline) {
        switch (to.underline) {
        case QTextCharFormat::NoUnderline: m_out.append("\\ulnone"); break;
        case QTextCharFormat::DashUnderline: m_out.append("\\uldash"); break;
        case QTextCharFormat::DotLine: m_out.append("\\uld"); break;
        case QTextCharFormat::DashDotLine: m_out.append("\\uldashd"); break;
        case QTextCharFormat::DashDotDotLine: m_out.append("\\uldashdd"); break;
        case QTextCharFormat::WaveUnderline: m_out.append("\\ulwave"); break;
        default: m_out.append("\\ul"); break;
        }
    }
    if (from.strike != to.strike)
        m_out.append(to.strike ? "\\strike" : "\\strike0");
    if (from.colour != to.colour)
        appendNumber(m_out, "\\cf", to.colour);
    if (from.valign != to.valign)
        m_out.append(to.valign == 1 ? "\\super" : to.valign == 2 ? "\\sub" : "\\nosupersub");
    if (m_out.size() != before)
        m_out.append(' ');
}

// The properties \plain leaves: the default font at 12 points, nothing else.
static RtfWriter::CharProps plainProps()
{
    RtfWriter::CharProps p;
    p.font = -1;     // so that the font and size are always written
    p.halfPoints = -1;
    return p;
}

void RtfWriter::writeRun(const QTextFragment &fragment, const CharProps &props)
{
    const QTextCharFormat format = fragment.charFormat();
    // Each run in a group of its own: its formatting starts and ends with it.
    m_out.append('{');
    writeCharProps(plainProps(), props);
    if (format.isImageFormat()) {
        const QString text = fragment.text();
        for (QChar c : text) {
            // One picture is written per replacement character; any other character in an image
            // fragment is dropped.
            if (c == QChar::ObjectReplacementCharacter)
                writePicture(format.toImageFormat());
        }
    } else {
        writeText(fragment.text());
    }
    m_out.append('}');
}

void RtfWriter::writeBlock(const QTextBlock &block, const Place &place)
{
    writeParagraphProps(block, place);
    // \plain resets the language, so the text language is added after each \plain.
    m_out.append("\\plain" + m_textLanguage);
    int field = 0;
    // Closes both the \fldrslt group and the \field group opened below.
    auto endField = [&] {
        if (field != 0)
            m_out.append("}}");
        field = 0;
    };
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        const CharProps props = propsAt(fragment.charFormatIndex());
        // Inside a note (m_footnoteDepth > 0) a note mark is written as an ordinary run. A note
        // also closes any field left open.
        if (const int note = format.intProperty(StoryFormat::FootnoteId); note > 0 && m_footnoteDepth == 0) {
            endField();
            writeFootnote(note);
            continue;
        }
        // A field's result, with its instruction before it.
        const int id = format.intProperty(StoryFormat::FieldId);
        // Consecutive fragments with the same field id share one field group. A fragment whose id
        // has no instruction leaves field at 0, so it is written as a plain run.
        if (id != field) {
            endField();
            const QString instruction = format.stringProperty(StoryFormat::FieldInstruction);
            if (id > 0 && !instruction.isEmpty()) {
                m_out.append("{\\field{\\*\\fldinst ");
                m_out.append(instruction.toLatin1());
                m_out.append("}{\\fldrslt ");
                field = id;
            }
        }
        writeRun(fragment, props);
    }
    // After the runs, the block's own character format is written with no text, so the paragraph
    // mark carries it.
    endField();
    // The paragraph mark's own format: what an empty line shows and what
    // typing at its end starts with.
    writeCharProps(plainProps(), propsAt(block.charFormatIndex()));
}

void RtfWriter::writeText(const QString &text)
{
    const QHash<char16_t, uchar> &upper = cp1252Upper();
    static const char hex[] = "0123456789abcdef";
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Printable ASCII is written as is, with backslash and braces escaped; for example "{x}"
        // becomes "\{x\}".
        if (c >= 0x20 && c < 0x7F) {
            if (c == '\\' || c == '{' || c == '}')
                m_out.append('\\');
            m_out.append(char(c));
            continue;
        }
        switch (c) {
        case '\t': m_out.append("\\tab "); continue;
        case 0x2028: case '\n': m_out.append("\\line "); continue;
        // These cases come before the code page lookup, so a no-break space becomes \~ rather than
        // a hex byte.
        case 0x00A0: m_out.append("\\~"); continue;
        case 0x00AD: m_out.append("\\-"); continue;
        case 0x2011: m_out.append("\\_"); continue;
        case QChar::ObjectReplacementCharacter: continue; // a picture whose format was lost
        default: break;
        }
        // For example, € (U+20AC) is in the table and is written as \'80.
        if (c >= 0x80) {
            const auto it = upper.constFind(c);
            if (it != upper.constEnd()) {
                m_out.append("\\'");
                m_out.append(hex[*it >> 4]);
                m_out.append(hex[*it & 15]);
                continue;
            }
        }
        char16_t unit = c;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            appendNumber(m_out, "\\u", qint16(c));
            m_out.append('?');
            unit = text[++i].unicode();
        } else if (QChar::isSurrogate(c)) {
            unit = QChar::ReplacementCharacter; // half a pair is no character
        }
        appendNumber(m_out, "\\u", qint16(unit)); // RTF takes a signed 16-bit number
        m_out.append('?');
    }
}

void RtfWriter::writePicture(const QTextImageFormat &format)
{
    const QUrl url(format.name());
    // Kept original bytes are preferred, so a picture read from RTF goes back out in its own
    // format and size.
    const std::optional<DocumentPictures::Original> original = DocumentPictures::original(*m_pictures, format.name());
    const QVariant resource = m_pictures->resource(QTextDocument::ImageResource, url);
    QImage image;
    // The resource may be an image, a pixmap or encoded bytes; anything else leaves the image
    // null.
    if (resource.typeId() == QMetaType::QImage)
        image = resource.value<QImage>();
    else if (resource.typeId() == QMetaType::QPixmap)
        image = resource.value<QPixmap>().toImage();
    else if (resource.typeId() == QMetaType::QByteArray)
        image = DocumentPictures::decodeBounded(resource.toByteArray());

    QByteArray kind, bytes;
    int sourceWidth = image.width(), sourceHeight = image.height(), mode = 8;
    if (original && !original->bytes.isEmpty()) {
        kind = original->kind;
        bytes = original->bytes;
        mode = original->metafileMode;
        // The stored source size is used only when both sides are positive; otherwise the decoded
        // image's pixel size stays.
        if (original->sourceWidth > 0 && original->sourceHeight > 0) {
            sourceWidth = original->sourceWidth;
            sourceHeight = original->sourceHeight;
        }
    } else if (!image.isNull()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        // If PNG encoding fails, no picture group is written at all.
        if (!writer.write(image))
            return;
        kind = "png";
    } else {
        return; // nothing we could write
    }
    // The display size comes from the format when it is set, or else from the image's pixel size.
    const double w = format.width() > 0 ? format.width() : image.width();
    const double h = format.height() > 0 ? format.height() : image.height();

    m_out.append("{\\pict");
    if (kind == "wmf")
        appendNumber(m_out, "\\wmetafile", mode);
    else if (kind == "emf")
        m_out.append("\\emfblip");
    else if (kind == "jpeg")
        m_out.append("\\jpegblip");
    else
        m_out.append("\\pngblip");
    appendNumber(m_out, "\\picw", sourceWidth);
    appendNumber(m_out, "\\pich", sourceHeight);
    appendNumber(m_out, "\\picwgoal", Units::pixelsToTwips(w));
    appendNumber(m_out, "\\pichgoal", Units::pixelsToTwips(h));
    static const char hex[] = "0123456789abcdef";
    QByteArray data;
    data.reserve(bytes.size() * 2 + bytes.size() / 64 * 2 + 4);
    // Each 64 bytes become a 128-digit hex line preceded by CRLF, so the data starts on a line of
    // its own; the reservation covers two digits per byte plus the line breaks.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i % 64 == 0)
            data.append("\r\n");
        const uchar b = uchar(bytes[i]);
        data.append(hex[b >> 4]);
        data.append(hex[b & 15]);
    }
    m_out.append(data);
    m_out.append('}');
}
