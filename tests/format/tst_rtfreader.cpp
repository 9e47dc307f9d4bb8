/*
 * Exercises the RTF reader with Qt Test data-driven cases. Each *_data slot lists RTF fragments
 * with the text, format property or measurement expected. The matching slot fetches a row, parses
 * it with readRtf (mostly after rtfBody wraps it in a document header) and checks the resulting
 * QTextDocument. Some cases write the document back with DocumentCodec::encode and read it again,
 * so the reader and the writer are checked together. Lengths come back in pixels at 15 twips per
 * pixel, which is why RTF values such as 720 twips appear as 48.
 */
#include "platform/richtext/format/tabstops.h"
#include "formattest.h"
#include "platform/richtext/format/documentpictures.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextList>

// Each X_data/X slot pair follows Qt Test's rule: the _data slot runs first and defines named
// columns and rows, which QFETCH in the test slot reads by the same name and the exact same type.
class TestRtfReader : public QObject
{
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void characterFormats_data();
    void characterFormats();
    void paragraphFormats();
    void bullets_data();
    void bullets();
    void pictures_data();
    void pictures();
    void metafileKeptForSaving();
    void rightToLeftTextBox();
    void pictureFrameKeepsItsParagraph();
    void pasteIntoMiddleUndoesInOneStep();
    void emptyDocumentForm();
};

// Rows pair an RTF body with the expected story text. As the expected strings show, storyText
// writes tables as [cells by bar/rows by slash] and text boxes as {…}, so one string checks both
// content and structure.
void TestRtfReader::text_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    // \par ends a paragraph, so a trailing \par adds no empty last block, while \par\par gives one
    // empty line.
    QTest::newRow("paragraphs") << QByteArray("one\\par two\\par\\par three\\par") << QStringLiteral("one\ntwo\n\nthree");
    QTest::newRow("last paragraph without par") << QByteArray("a\\par b") << QStringLiteral("a\nb");
    QTest::newRow("line, tab, escapes") << QByteArray("a\\line b\\tab c \\{\\}\\\\ d\\~e") << QStringLiteral("a\u2028b\tc {}\\ d\u00a0e");
    // Raw CR and LF bytes in RTF are not content; the space before e is ordinary text and stays.
    QTest::newRow("line breaks are not text") << QByteArray("ab\r\ncd\n e") << QStringLiteral("abcd e");
    // Without \ansicpg, \'hh bytes decode as code page 1252, so 0x80 and 0x93/0x94 give the euro
    // sign and curly quotes.
    QTest::newRow("hex in 1252") << QByteArray("caf\\'e9 \\'80 \\'93x\\'94") << QStringLiteral("caf\u00e9 \u20ac \u201cx\u201d");
    // The font's \fcharset chooses the code page for \'hh bytes inside \f2, so this row depends on
    // the font table rtfBody supplies. Text after the group goes back to the default code page.
    QTest::newRow("font charset 1251") << QByteArray("{\\f2 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2} ok") << QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442 ok");
    // A double-byte code page needs two \'hh bytes per character, so these four bytes give two
    // characters. The reader must join each lead byte with the byte after it.
    QTest::newRow("double-byte cp932") << QByteArray("{\\f3 \\'93\\'fa\\'96\\'7b}") << QStringLiteral("\u65e5\u672c");
    // \ansicpg replaces the default code page used for hex escapes in text whose font sets no
    // charset.
    QTest::newRow("ansicpg sets the default") << QByteArray("\\ansicpg1253 \\'e1") << QStringLiteral("\u03b1");
    QTest::newRow("unicode with fallback") << QByteArray("\\u1078?\\u-3913? x") << QStringLiteral("\u0436\uf0b7 x");
    QTest::newRow("uc2 skips two") << QByteArray("\\uc2\\u26085\\'93\\'fa!") << QStringLiteral("\u65e5!");
    QTest::newRow("uc0") << QByteArray("\\uc0\\u233 x") << QStringLiteral("\u00e9x");
    QTest::newRow("uc scoped by group") << QByteArray("{\\uc2 a}\\u233?b") << QStringLiteral("a\u00e9b");
    // -257 + 65536 = 65279 = U+FEFF, which is kept as a character.
    QTest::newRow("zero-width no-break space") << QByteArray("a\\u-257?b") << QStringLiteral("a\ufeffb");
    // -4 + 65536 gives U+FFFC, the character the document uses for pictures. When it is read from
    // text, it comes out as U+FFFD instead.
    QTest::newRow("picture marker is not text") << QByteArray("a\\u-4?b") << QStringLiteral("a\ufffdb");
    // -10179 and -8704 become U+D83D and U+DE00, a high and a low surrogate, which are joined into
    // one code point.
    QTest::newRow("surrogate pair") << QByteArray("\\u-10179?\\u-8704?") << QStringLiteral("\U0001F600");
    // A high surrogate with no low surrogate after it becomes U+FFFD, and the following x is kept.
    QTest::newRow("lone surrogate") << QByteArray("\\u-10179?x") << QStringLiteral("\ufffdx");
    QTest::newRow("special words") << QByteArray("\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet")
                                   << QStringLiteral("\u2014\u2013\u2018\u2019\u201c\u201d\u2022");
    // A {\* …} group whose word the reader does not know is dropped whole, including the groups
    // nested inside it.
    QTest::newRow("ignorable destination") << QByteArray("a{\\*\\unknownthing secret{\\x more}}b") << QStringLiteral("ab");
    // An unknown control word, with its numeric parameter and delimiting space, vanishes without
    // affecting the text around it.
    QTest::newRow("unknown word ignored") << QByteArray("a\\madeupword12 b") << QStringLiteral("ab");
    // These known non-text destinations are skipped even though none of them is marked with \*.
    QTest::newRow("info, stylesheet, header")
        << QByteArray("{\\info{\\title T}}{\\stylesheet{\\s1 Heading;}}{\\header h\\par}body") << QStringLiteral("body");
    // Only \fldrslt reaches the story; the field's instruction is not shown as text.
    QTest::newRow("field keeps its result only")
        << QByteArray("see {\\field{\\*\\fldinst HYPERLINK \"http://x.invalid/\"}{\\fldrslt link}} now")
        << QStringLiteral("see link now");
    // The story shows the field's result text, [pic], and nothing for the named path.
    QTest::newRow("includepicture shows its result")
        << QByteArray("{\\field{\\*\\fldinst INCLUDEPICTURE \"/etc/passwd\"}{\\fldrslt [pic]}}") << QStringLiteral("[pic]");
    // For \object, only \result is shown; \objclass and \objdata add no text.
    QTest::newRow("object shows its result")
        << QByteArray("{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}{\\result shown}}") << QStringLiteral("shown");
    // Two \row after one \trowd: the second row reuses the definition. The \pard after the last
    // row ends the table.
    QTest::newRow("table cells in order")
        << QByteArray("\\trowd\\cellx1000\\cellx2000 \\intbl A\\cell B\\cell\\row \\intbl C\\cell D\\cell\\row\\pard after\\par")
        << QStringLiteral("[A|B/C|D]\nafter");
    // Text that follows \row without a \pard still has the table paragraph state, so it makes a
    // new row: 'after' fills the first cell and the second cell stays empty.
    QTest::newRow("table paragraphs after the last row: a row of their own")
        << QByteArray("\\trowd\\cellx1000\\cellx2000 \\intbl A\\cell B\\cell\\row after\\par")
        << QStringLiteral("[A|B/after|]");
    // \listtext holds a label already rendered for the list, so it is skipped.
    QTest::newRow("listtext is a label, not text")
        << QByteArray("{\\listtext\\'b7\\tab}item\\par") << QStringLiteral("item");
    // Here \par sits inside the \listtext group. The reader must still end the paragraph and keep
    // 'one' and 'two', even though it otherwise drops that group.
    QTest::newRow("paragraph written inside its listtext") // as AbiWord writes lists
        << QByteArray("{\\listtext\\pard{\\f0\\tab }{\\f0 one}{\\par}\n}{\\listtext\\pard{\\tab }{two}{\\par}}")
        << QStringLiteral("one\ntwo");
    // \chftn outside the footnote gives the number 1; the \footnote destination goes to its own
    // story, not into the main text.
    QTest::newRow("footnote number kept, note not shown")
        << QByteArray("word{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} note}.") << QStringLiteral("word1.");
    // \page after \par starts no extra paragraph.
    QTest::newRow("page break between paragraphs") << QByteArray("a\\par\\page b") << QStringLiteral("a\nb");
    // Text hidden with \v is still kept in the story text.
    QTest::newRow("hidden text is kept") << QByteArray("a{\\v b}c") << QStringLiteral("abc");
    // \bin3 takes the three bytes after its delimiting space as data, so those three braces close
    // no group; only the fourth closes {\*\blob.
    QTest::newRow("bin in text skipped") << QByteArray("a{\\*\\blob\\bin3 }}}}b") << QStringLiteral("ab");

    // Odd files, read as the word processors that wrote them show them.
    QTest::newRow("\\* inside a group marks only its word")
        << QByteArray("a {\\b\\*\\madeupdest kept} b") << QStringLiteral("a kept b");
    // The backslash is missing before *, yet the themedata and xmlnstbl groups are still skipped
    // because their destination words are known.
    QTest::newRow("known destination after a damaged \\*")
        << QByteArray("a{*\\themedata 504b030414000600}b{*\\xmlnstbl {\\xmlns1 http://schemas.invalid/wordml}}c")
        << QStringLiteral("abc");
    // Here the destination name after \* lacks its backslash; the whole group is still dropped as
    // ignorable.
    QTest::newRow("destination word without its backslash") << QByteArray("a{\\*datastore 0105000002}b") << QStringLiteral("ab");
    // When * is not followed by a destination word, it is read as text and \b then applies to x.
    QTest::newRow("a star that is text") << QByteArray("a{*\\b x}") << QStringLiteral("a*x");
    // \itap2 puts 'inner' into a table nested in the outer cell. The \nonesttables copy must be
    // skipped, or 'inner' would appear a second time.
    QTest::newRow("nested table's fallback skipped")
        << QByteArray("\\intbl\\itap2 inner\\nestcell{\\*\\nesttableprops\\trowd\\cellx900\\nestrow}{\\nonesttables inner\\par}"
                      "\\pard\\intbl outer\\cell\\row\\pard after\\par")
        << QStringLiteral("[[inner]\nouter]\nafter");
    // Text between \htmlrtf and \htmlrtf0 is dropped, but a \par inside that span still ends the
    // paragraph. The \htmltag groups are ignorable.
    QTest::newRow("htmlrtf text skipped, breaks kept")
        << QByteArray("{\\*\\htmltag64 <p>}\\htmlrtf {\\htmlrtf0 Hello \\htmlrtf rtf only\\htmlrtf0 world{\\*\\htmltag72 </p>}"
                      "\\htmlrtf\\par}\\htmlrtf0 {\\htmlrtf dup}line\\par")
        << QStringLiteral("Hello world\nline");

    // Text boxes: a box after the paragraph it is anchored in.
    QTest::newRow("old drawing object's text box")
        << QByteArray("a{\\*\\do\\dobxcolumn\\dobypara\\dodhgt8192\\dptxbx{\\dptxbxtext\\pard Box\\par}"
                      "\\dpx0\\dpy0\\dpxsize2000\\dpysize500\\dplinew15}b\\par")
        << QStringLiteral("ab\n{Box}");
    // A hollow box with only a width still becomes a box. Anchored at the end of 'Anchor', it
    // follows that paragraph.
    QTest::newRow("old text box without a border, at a paragraph's end")
        << QByteArray("Anchor{\\*\\do\\dobxcolumn\\dobypara\\dptxbx{\\dptxbxtext\\pard Hollow\\par}\\dpxsize2000\\dplinehollow}"
                      "\\par after\\par")
        << QStringLiteral("Anchor\n{Hollow}\nafter");
    // \shprslt repeats the shape as an old drawing object; it has to be skipped so the box text
    // appears only once.
    QTest::newRow("shape's text box, its result not again")
        << QByteArray("{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright3000\\shpbottom800{\\sp{\\sn shapeType}{\\sv 202}}"
                      "{\\shptxt \\pard one\\par two\\par}}{\\shprslt{\\*\\do\\dobxcolumn\\dobypara\\dptxbx"
                      "{\\dptxbxtext\\pard one\\par two\\par}}}}Story\\par")
        << QStringLiteral("Story\n{one\ntwo}");
}

// Compares storyText rather than toPlainText, so the table and box markers in the expected strings
// are checked too.
void TestRtfReader::text()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    const auto doc = readRtf(rtfBody(body));
    QCOMPARE(storyText(*doc), text);
}

// Each row names one QTextFormat property, read at the last character. That character is the x
// every body ends with.
void TestRtfReader::characterFormats_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("property");
    QTest::addColumn<QVariant>("value");
    const int weight = QTextFormat::FontWeight;
    QTest::newRow("bold") << QByteArray("\\b x") << weight << QVariant(int(QFont::Bold));
    // A parameter of 0 turns a toggle word off, so the weight goes back to normal.
    QTest::newRow("bold off") << QByteArray("\\b\\b0 x") << weight << QVariant(int(QFont::Normal));
    // Character state is restored when a group closes, so the bold inside {…} does not reach x.
    QTest::newRow("bold ends with group") << QByteArray("{\\b y}x") << weight << QVariant(int(QFont::Normal));
    // \plain resets the character format. Italic is expected as an explicit false, not an absent
    // property.
    QTest::newRow("plain resets") << QByteArray("\\b\\i\\plain x") << int(QTextFormat::FontItalic) << QVariant(false);
    QTest::newRow("italic") << QByteArray("\\i x") << int(QTextFormat::FontItalic) << QVariant(true);
    QTest::newRow("strike") << QByteArray("\\strike x") << int(QTextFormat::FontStrikeOut) << QVariant(true);
    const int ul = QTextFormat::TextUnderlineStyle;
    QTest::newRow("ul") << QByteArray("\\ul x") << ul << QVariant(int(QTextCharFormat::SingleUnderline));
    // Word-only underline is expected as a plain single underline.
    QTest::newRow("ul words") << QByteArray("\\ulw x") << ul << QVariant(int(QTextCharFormat::SingleUnderline));
    QTest::newRow("ul dotted") << QByteArray("\\uld x") << ul << QVariant(int(QTextCharFormat::DotLine));
    QTest::newRow("ul dash") << QByteArray("\\uldash x") << ul << QVariant(int(QTextCharFormat::DashUnderline));
    QTest::newRow("ul wave") << QByteArray("\\ulwave x") << ul << QVariant(int(QTextCharFormat::WaveUnderline));
    QTest::newRow("ulnone") << QByteArray("\\ul\\ulnone x") << ul << QVariant(int(QTextCharFormat::NoUnderline));
    QTest::newRow("ul0") << QByteArray("\\ul\\ul0 x") << ul << QVariant(int(QTextCharFormat::NoUnderline));
    // \f1 and the default family come from the font table that rtfBody supplies.
    QTest::newRow("font") << QByteArray("\\f1 x") << int(QTextFormat::FontFamilies) << QVariant(QStringList{"Times New Roman"});
    QTest::newRow("default font") << QByteArray("x") << int(QTextFormat::FontFamilies) << QVariant(QStringList{"Arial"});
    // A font index missing from the font table falls back to the default font instead of an empty
    // family.
    QTest::newRow("font out of range uses default") << QByteArray("\\f99999 x") << int(QTextFormat::FontFamilies) << QVariant(QStringList{"Arial"});
    // \fs counts half-points: 21 / 2 = 10.5 pt.
    QTest::newRow("size") << QByteArray("\\fs21 x") << int(QTextFormat::FontPointSize) << QVariant(10.5);
    // \cf indexes the colour table. The 'explicit black' row shows that a set colour is stored
    // even when it is black.
    QTest::newRow("colour") << QByteArray("\\cf1 x") << int(QTextFormat::ForegroundBrush) << QVariant(QBrush(QColor(255, 0, 0)));
    QTest::newRow("explicit black") << QByteArray("\\cf2 x") << int(QTextFormat::ForegroundBrush) << QVariant(QBrush(QColor(0, 0, 0)));
    // \cf0 means automatic colour, so the property is removed and an invalid QVariant is expected.
    QTest::newRow("auto colour") << QByteArray("\\cf1\\cf0 x") << int(QTextFormat::ForegroundBrush) << QVariant();
    // An index past the end of the colour table leaves the colour unset rather than failing.
    QTest::newRow("colour out of range") << QByteArray("\\cf77 x") << int(QTextFormat::ForegroundBrush) << QVariant();
    const int va = QTextFormat::TextVerticalAlignment;
    QTest::newRow("super") << QByteArray("\\super x") << va << QVariant(int(QTextCharFormat::AlignSuperScript));
    QTest::newRow("sub") << QByteArray("\\sub x") << va << QVariant(int(QTextCharFormat::AlignSubScript));
    // \nosupersub clears the vertical alignment property, so it reads back as an invalid QVariant.
    QTest::newRow("nosupersub") << QByteArray("\\sub\\nosupersub x") << va << QVariant();
}

// The QVERIFY makes sure the last index really is the x before formatAt reads the character format
// there.
void TestRtfReader::characterFormats()
{
    QFETCH(QByteArray, body);
    QFETCH(int, property);
    QFETCH(QVariant, value);
    const auto doc = readRtf(rtfBody(body));
    const QString text = doc->toPlainText();
    QVERIFY(text.endsWith(QLatin1Char('x')));
    QCOMPARE(formatAt(*doc, int(text.size()) - 1).property(property), value);
}

void TestRtfReader::paragraphFormats()
{
    // Twips convert to pixels at 15 per pixel: \li720 → 48, \fi-360 → -24, \ri300 → 20, \sb120 →
    // 8, \sa240 → 16.
    const auto doc = readRtf(rtfBody("\\li720\\fi-360\\ri300\\sb120\\sa240\\qj\\tx1440\\tqr\\tx4320\\tqc\\tx5000\\tqdec\\tx6000 one\\par"
                                     "\\qc two\\par\\pard\\qr three\\par\\pard four\\par"));
    QCOMPARE(doc->blockCount(), 4);
    const QTextBlockFormat f = doc->begin().blockFormat();
    QCOMPARE(f.leftMargin(), 48.0);
    QCOMPARE(f.textIndent(), -24.0);
    QCOMPARE(f.rightMargin(), 20.0);
    QCOMPARE(f.topMargin(), 8.0);
    QCOMPARE(f.bottomMargin(), 16.0);
    QCOMPARE(f.alignment(), Qt::AlignJustify);
    // Each tab-kind word (\tqr, \tqc, \tqdec) comes before the \tx it modifies. Positions convert
    // the same way: 1440 → 96 and 4320 → 288.
    const QList<QTextOption::Tab> tabs = TabStops::get(f);
    QCOMPARE(tabs.size(), 4);
    QCOMPARE(tabs[0].position, 96.0);
    QCOMPARE(tabs[0].type, QTextOption::LeftTab);
    QCOMPARE(tabs[1].position, 288.0);
    QCOMPARE(tabs[1].type, QTextOption::RightTab);
    QCOMPARE(tabs[2].type, QTextOption::CenterTab);
    QCOMPARE(tabs[3].type, QTextOption::DelimiterTab);
    const QTextBlock two = doc->begin().next();
    QCOMPARE(two.blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(two.blockFormat().leftMargin(), 48.0); // no \pard: the paragraph keeps the earlier properties
    QCOMPARE(two.next().blockFormat().alignment(), Qt::AlignRight);
    // \pard resets paragraph properties to their defaults before \qr applies, so the left margin
    // is 0 again.
    QCOMPARE(two.next().blockFormat().leftMargin(), 0.0);
    // After another \pard with no alignment word, the alignment is left.
    QCOMPARE(two.next().next().blockFormat().alignment(), Qt::AlignLeft);
}

// The same two-item list is written three ways and checked for style, grouping and indents; the
// indent numbers are in twips.
void TestRtfReader::bullets_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("style");
    // Twips from the page's left margin: the bullet's column (the first-line
    // indent), and the text of the lines after the first.
    QTest::addColumn<int>("bulletColumn");
    QTest::addColumn<int>("wrappedText");
    // Old-style \pn numbering: \pnlvlblt asks for a bullet list, and the \pntext label is skipped
    // as text.
    const QByteArray pn = "{\\pntext\\f4\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf4\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li720 ";
    QTest::newRow("pn bullets") << rtfBody("plain\\par " + pn + "one\\par " + pn + "two\\par\\pard after\\par")
                                << int(QTextListFormat::ListDisc) << 360 << 720;
    // The list table: \ls1 resolves through the override table to list 77 (first level levelnfc23,
    // expected as ListDisc). \ls2 resolves to list 78 (levelnfc0, expected as ListDecimal).
    const QByteArray tables = "{\\*\\listtable{\\list\\listtemplateid5{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}{\\levelnumbers;}}"
                              "{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid77}"
                              "{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid78}}"
                              "{\\*\\listoverridetable{\\listoverride\\listid77\\listoverridecount0\\ls1}"
                              "{\\listoverride\\listid78\\listoverridecount0\\ls2}}";
    const QByteArray item = "{\\listtext\\f4\\'b7\\tab}\\pard\\fi-360\\li720\\ls1 ";
    QTest::newRow("list table bullets") << rtfBody("plain\\par " + item + "one\\par " + item + "two\\par\\pard after\\par", tables)
                                        << int(QTextListFormat::ListDisc) << 360 << 720;
    const QByteArray num = "{\\listtext 1.\\tab}\\pard\\fi-360\\li720\\ls2 ";
    QTest::newRow("list table numbers") << rtfBody("plain\\par " + num + "one\\par " + num + "two\\par\\pard after\\par", tables)
                                        << int(QTextListFormat::ListDecimal) << 360 << 720;
    // Our earlier files wrote a list's indents without its bullet indent: the
    // bullet at the margin and the text one bullet indent further in.
    const QByteArray earlier = "\\pard\\li0\\fi0\\ls1\\ilvl0{\\listtext \\'95\\tab}";
    // With \li0\fi0 the bullet column is 0, and the wrapped text is expected one indentWidth
    // further in, at 567 twips.
    QTest::newRow("our earlier files") << rtfBody("plain\\par " + earlier + "one\\par " + earlier + "two\\par\\pard after\\par", tables)
                                       << int(QTextListFormat::ListDisc) << 0 << 567;
}

void TestRtfReader::bullets()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, style);
    QFETCH(int, bulletColumn);
    QFETCH(int, wrappedText);
    const auto doc = readRtf(rtf);
    QCOMPARE(doc->toPlainText(), QStringLiteral("plain\none\ntwo\nafter"));
    const QTextBlock plain = doc->begin(), one = plain.next(), two = one.next(), after = two.next();
    QVERIFY(!plain.textList());
    QVERIFY(one.textList());
    // Both items must share one QTextList, so they form one list rather than two lists of one item
    // each.
    QCOMPARE(one.textList(), two.textList());
    QVERIFY(!after.textList());
    QCOMPARE(int(one.textList()->format().style()), style);
    // Drawn one bullet indent in from the paragraph's indents, the bullet just before the text.
    QCOMPARE(one.textList()->format().indent(), 1);
    const QTextBlockFormat f = one.blockFormat();
    // Pixels back to twips: for the \li720\fi-360 rows, leftMargin + textIndent must give 720 -
    // 360 = 360.
    QCOMPARE(qRound((f.leftMargin() + f.textIndent()) * 15), bulletColumn);
    // The list's indent level 1 adds doc->indentWidth() when drawn. So leftMargin plus that width
    // must come back to the RTF \li, which is 720 in the first three rows.
    QCOMPARE(qRound((f.leftMargin() + doc->indentWidth()) * 15), wrappedText);
    // The second item must carry an identical paragraph format, list indents included.
    QCOMPARE(two.blockFormat(), f);
    QCOMPARE(after.blockFormat().leftMargin(), 0.0);
}

static QByteArray hex(const QByteArray &bytes) { return bytes.toHex(); }

// Encodes a solid 6×4 image (green channel 200) in the given Qt image format, so pictures() can
// check that the pixels survive decoding. The QBuffer writes into bytes, which are returned after
// save.
static QByteArray encodedImage(const char *format, QSize size = QSize(6, 4))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Goal sizes are in twips: 900 × 600 → 60 × 40 px, and \picscalex50/\picscaley200 make that 30 ×
// 80. keptKind names the format DocumentPictures keeps for saving; an empty value means nothing is
// kept.
void TestRtfReader::pictures_data()
{
    QTest::addColumn<QByteArray>("pict");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QByteArray>("keptKind");
    const QByteArray png = encodedImage("PNG");
    QTest::newRow("png, goal size") << "{\\pict\\pngblip\\picw6\\pich4\\picwgoal900\\pichgoal600 " + hex(png) + "}"
                                    << QSizeF(60, 40) << QByteArray("png");
    QTest::newRow("png, scaled") << "{\\pict\\pngblip\\picw6\\pich4\\picwgoal900\\pichgoal600\\picscalex50\\picscaley200 " + hex(png) + "}"
                                 << QSizeF(30, 80) << QByteArray("png");
    // Without goal sizes, the image's own pixel size of 6 × 4 is used.
    QTest::newRow("png, no goal") << "{\\pict\\pngblip " + hex(png) + "}" << QSizeF(6, 4) << QByteArray("png");
    // \binN is followed by the raw bytes rather than hex; the goal 90 × 60 twips is 6 × 4 px.
    QTest::newRow("png as binary") << "{\\pict\\pngblip\\picwgoal90\\pichgoal60\\bin" + QByteArray::number(png.size()) + " " + png + "}"
                                   << QSizeF(6, 4) << QByteArray("png");
    // The picture in \shppict is the one read; the metafile in \nonshppict adds no second picture,
    // and the JPEG bytes are kept as jpeg.
    QTest::newRow("jpeg in shppict") << "{\\*\\shppict{\\pict\\jpegblip\\picwgoal90\\pichgoal60 " + hex(encodedImage("JPEG")) + "}}"
                                           "{\\nonshppict{\\pict\\wmetafile8 0102}}"
                                     << QSizeF(6, 4) << QByteArray("jpeg");
    // A DIB is a BMP file without its 14-byte file header; it is re-encoded on saving.
    QTest::newRow("dib") << "{\\pict\\dibitmap0\\picwgoal90\\pichgoal60 " + hex(encodedImage("BMP").mid(14)) + "}"
                         << QSizeF(6, 4) << QByteArray();
}

void TestRtfReader::pictures()
{
    QFETCH(QByteArray, pict);
    QFETCH(QSizeF, size);
    QFETCH(QByteArray, keptKind);
    const auto doc = readRtf(rtfBody("a" + pict + "b\\par"));
    // Each picture is one U+FFFC character between a and b.
    QCOMPARE(doc->toPlainText(), QStringLiteral("a\ufffcb"));
    const QTextCharFormat f = formatAt(*doc, 1);
    QVERIFY(f.isImageFormat());
    const QTextImageFormat image = f.toImageFormat();
    QCOMPARE(QSizeF(image.width(), image.height()), size);
    // The decoded image is registered as a document resource under the image format's name.
    const QImage drawn = doc->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
    QCOMPARE(drawn.size(), QSize(6, 4));
    // Only the green channel is compared, and loosely, which JPEG's lossy encoding also passes.
    QCOMPARE(QColor(drawn.pixel(2, 2)).green() > 150, true);
    const auto original = DocumentPictures::original(*doc, image.name());
    // original() may return null; that case is mapped to an empty kind, as the dib row expects.
    QCOMPARE(original ? original->kind : QByteArray(), keptKind);
}

// Metafile bytes are kept with mode 8 from \wmetafile8. The goal size 1440 × 720 twips becomes 96
// × 48 px, and \picw/\pich are written back unchanged.
void TestRtfReader::metafileKeptForSaving()
{
    const QByteArray wmf = QByteArray::fromHex("010009000003a10000000000");
    const auto doc = readRtf(rtfBody("{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720 " + wmf.toHex() + "}"));
    const QTextImageFormat image = formatAt(*doc, 0).toImageFormat();
    QCOMPARE(QSizeF(image.width(), image.height()), QSizeF(96, 48));
    const auto original = DocumentPictures::original(*doc, image.name());
    QVERIFY(original);
    QCOMPARE(original->kind, QByteArray("wmf"));
    QCOMPARE(original->bytes, wmf);
    QCOMPARE(original->metafileMode, 8);
    // Even for a metafile, a non-null image is registered under the name for drawing.
    QVERIFY(!doc->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>().isNull());
    const QByteArray written = DocumentCodec::encode(*doc, DocumentCodec::Format::Rtf);
    // The writer puts CRLF between the picture words and the hex data.
    QVERIFY(written.contains("{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720\r\n" + wmf.toHex() + "}"));
}

// A shape's text box in Hebrew (Windows-1255 by the font's character set),
// right to left: kept in the order it was written, and so when saved again.
void TestRtfReader::rightToLeftTextBox()
{
    // f1's \fcharset177 sets how its \'hh bytes decode; \rtlpar makes the box's paragraph
    // right-to-left.
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset177 David;}}"
                           "\\pard Title\\par\\pard{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright3000\\shpbottom800\\shpbypara"
                           "{\\sp{\\sn shapeType}{\\sv 202}}{\\shptxt \\pard\\rtlpar{\\rtlch\\f1 \\'f9\\'ec\\'e5\\'ed} 1\\par}}}\\par}";
    const QString hebrew = QStringLiteral("\u05e9\u05dc\u05d5\u05dd 1");
    const auto doc = readRtf(rtf);
    // Title, then the empty paragraph that anchors the shape, then the box text in braces.
    QCOMPARE(storyText(*doc), QStringLiteral("Title\n\n{") + hebrew + QStringLiteral("}"));
    // Reads the layout direction of the first paragraph in the root frame's first child frame,
    // which here is the text box.
    auto boxDirection = [](const QTextDocument &d) {
        return d.rootFrame()->childFrames().value(0)->firstCursorPosition().blockFormat().layoutDirection();
    };
    QCOMPARE(boxDirection(*doc), Qt::RightToLeft);
    // The main story's last paragraph keeps automatic direction, so \rtlpar does not leak out of
    // the shape.
    QCOMPARE(doc->lastBlock().blockFormat().layoutDirection(), Qt::LayoutDirectionAuto);

    const auto again = readRtf(DocumentCodec::encode(*doc, DocumentCodec::Format::Rtf));
    QCOMPARE(storyText(*again), storyText(*doc));
    QCOMPARE(boxDirection(*again), Qt::RightToLeft);
}

// A picture frame as AbiWord writes it: the frame's shape alone in the
// centred paragraph it is anchored in, with no \par after it, and then an
// empty paragraph.
void TestRtfReader::pictureFrameKeepsItsParagraph()
{
    const QByteArray png = encodedImage("PNG").toHex();
    // The shape group is followed by \pard with no \par. The picture's paragraph is expected to
    // close there without taking \ql; the \par after it then gives an empty paragraph.
    const auto doc = readRtf(rtfBody("\\qc{\\shp{\\*\\shpinst\\shpz0\\shpwr3\\shpleft0\\shptop0\\shpbottom600\\shpright900"
                                     "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pib}{\\sv {\\pict\\pngblip\\picw6\\pich4 " + png + "}}}"
                                     "{\\*\\abiframeprops frame-type:image; position-to:column-above-text}}}\n"
                                     "\\pard\\plain\\ql{\\f0\\fs24{\\*\\listtag0}\\par}\n\\pard\\plain\\ql{After}{\\par}"));
    QCOMPARE(doc->toPlainText(), QStringLiteral("\ufffc\n\nAfter"));
    const QTextBlock picture = doc->begin();
    QCOMPARE(picture.blockFormat().alignment(), Qt::AlignHCenter);
    QVERIFY(formatAt(*doc, 0).isImageFormat());
    QCOMPARE(picture.next().blockFormat().alignment(), Qt::AlignLeft);
}

// DocumentCodec::insert at position 6 splits 'Hello world', and all of its edits must form one
// undo step so a single undo() restores the text.
void TestRtfReader::pasteIntoMiddleUndoesInOneStep()
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertText(QStringLiteral("Hello world"));
    cursor.setPosition(6);
    DocumentCodec::insert(rtfBody("{\\b big}\\par new "), cursor);
    QCOMPARE(doc.toPlainText(), QStringLiteral("Hello big\nnew world"));
    // Position 6 is the b of 'big', bold from the group. Position 11 is the e of 'new', normal
    // again after the group closed.
    QCOMPARE(formatAt(doc, 6).fontWeight(), int(QFont::Bold));
    QCOMPARE(formatAt(doc, 11).fontWeight(), int(QFont::Normal));
    doc.undo();
    QCOMPARE(doc.toPlainText(), QStringLiteral("Hello world"));
}

// A file whose only content is one \par must give exactly one block, and that empty block still
// carries the character format in force.
void TestRtfReader::emptyDocumentForm()
{
    const QByteArray empty = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}"
                             "{\\f2\\fswiss Arial;}{\\f3\\fswiss Arial;}}\r\n{\\colortbl\\red0\\green0\\blue0;}\r\n"
                             "\\deflang2057\\pard\\plain\\f3\\fs24 \r\n\\par }\r\n";
    const auto doc = readRtf(empty);
    QCOMPARE(doc->blockCount(), 1);
    QVERIFY(doc->isEmpty());
    const QTextCharFormat f = doc->begin().charFormat();
    // \f3 resolves to Arial through the font table; \fs24 is 24 half-points = 12 pt.
    QCOMPARE(f.fontFamilies().toStringList(), QStringList{"Arial"});
    QCOMPARE(f.fontPointSize(), 12.0);
    // The colour table is never referenced by \cf, so no foreground is set.
    QVERIFY(!f.hasProperty(QTextFormat::ForegroundBrush));
}

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
