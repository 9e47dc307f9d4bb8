// What a teacher's worksheet holds besides its paragraphs, read and written:
// tables (merges, edges, borders, shading, padding, heights, heading rows,
// nested tables), the page, headers and footers, boxes, footnotes, fields,
// and what cannot be kept.
#include "formattest.h"
#include "platform/richtext/format/documentparts.h"
#include "platform/units.h"

#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>

namespace {

// Looks only at direct children of the root frame, so a table nested in a cell or placed inside a
// box is not found. Returns null when there is none.
QTextTable *firstTable(const QTextDocument &doc)
{
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    }
    return nullptr;
}

// Any top-level frame that is not a table counts as a box. Returns null when there is none.
QTextFrame *firstBox(const QTextDocument &doc)
{
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        if (!qobject_cast<QTextTable *>(frame))
            return frame;
    }
    return nullptr;
}

// A table as its shape: rows by /, cells by |, each cell's text with its
// span when it has one ("A(1x2)"); cells no row of the file has are "~".
QString shape(const QTextTable *table)
{
    // A null table gives a readable string, so QCOMPARE reports a mismatch instead of
    // dereferencing null.
    if (!table)
        return QStringLiteral("no table");
    QStringList rows;
    for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // cellAt returns the spanning cell for every grid position it covers, so only its
            // top-left position is printed: 'merged across' gives AB(1x2)|C, not
            // AB(1x2)|AB(1x2)|C.
            if (cell.row() != r || cell.column() != c)
                continue;
            // CellAbsent marks grid positions that the row in the file never defined, such as the
            // gap in a shorter row.
            if (cell.format().boolProperty(StoryFormat::CellAbsent)) {
                cells << QStringLiteral("~");
                continue;
            }
            QString text = storyText(cell.begin());
            if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
                text += QStringLiteral("(%1x%2)").arg(cell.rowSpan()).arg(cell.columnSpan());
            cells << text;
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char('/'));
}

// The columns' widths in twips.
QList<int> widths(const QTextTable *table)
{
    // Each constraint's raw value is treated as pixels and converted back to twips, so this
    // expects fixed-length constraints.
    QList<int> out;
    for (const QTextLength &l : table->format().columnWidthConstraints())
        out << Units::pixelsToTwips(l.rawValue());
    return out;
}

QTextTableCellFormat cellAt(const QTextTable *table, int row, int column)
{
    return table->cellAt(row, column).format().toTableCellFormat();
}

// A single solid 10-twip line on all four sides, appended to cell definitions in the tests below.
const QByteArray Borders = "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";

} // namespace

class TestRtfWorksheet : public QObject
{
    Q_OBJECT
private slots:
    void tableShapes_data();
    void tableShapes();
    void cellLooks();
    void tableFormatsWrittenBack();
    void paperAndMargins_data();
    void paperAndMargins();
    void headersAndFooters();
    void boxes_data();
    void boxes();
    void footnotesAndFields();
    void whatCannotBeKeptIsListed();
    void runsInGroups();
};

// Expected column widths come from consecutive \cellx edges: 2000 and 5000 give 2000 and 3000.
void TestRtfWorksheet::tableShapes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QList<int>>("columns"); // widths in twips

    QTest::newRow("two by two") << QByteArray("\\trowd\\cellx2000\\cellx5000\\intbl A\\cell B\\cell\\row"
                                              "\\trowd\\cellx2000\\cellx5000\\intbl C\\cell D\\cell\\row\\pard after\\par")
                                << QStringLiteral("A|B/C|D") << QList<int>{2000, 3000};
    // \clmgf starts a horizontal merge and \clmrg continues it, so AB spans the first two of three
    // 2000-twip columns.
    QTest::newRow("merged across") << QByteArray("\\trowd\\clmgf\\cellx2000\\clmrg\\cellx4000\\cellx6000\\intbl AB\\cell\\cell C\\cell\\row"
                                                 "\\trowd\\cellx2000\\cellx4000\\cellx6000\\intbl D\\cell E\\cell F\\cell\\row\\pard\\par")
                                   << QStringLiteral("AB(1x2)|C/D|E|F") << QList<int>{2000, 2000, 2000};
    // \clvmgf starts a vertical merge and each \clvmrg below extends it. A spans three rows, and
    // the merged cells' empty text is dropped.
    QTest::newRow("merged down") << QByteArray("\\trowd\\clvmgf\\cellx2000\\cellx4000\\intbl A\\cell B\\cell\\row"
                                               "\\trowd\\clvmrg\\cellx2000\\cellx4000\\intbl\\cell D\\cell\\row"
                                               "\\trowd\\clvmrg\\cellx2000\\cellx4000\\intbl\\cell F\\cell\\row\\pard\\par")
                                 << QStringLiteral("A(3x1)|B/D/F") << QList<int>{2000, 2000};
    // Rows with different edges share one grid; a wider cell spans columns.
    QTest::newRow("rows with their own edges") << QByteArray("\\trowd\\cellx3000\\cellx6000\\intbl A\\cell B\\cell\\row"
                                                             "\\trowd\\cellx2000\\cellx4000\\cellx6000\\intbl C\\cell D\\cell E\\cell\\row\\pard\\par")
                                               << QStringLiteral("A(1x2)|B(1x2)/C|D(1x2)|E") << QList<int>{2000, 1000, 1000, 2000};
    // The second row defines one cell; the grid keeps two columns, and the missing cell is marked
    // absent.
    QTest::newRow("a shorter row") << QByteArray("\\trowd\\cellx2000\\cellx4000\\intbl A\\cell B\\cell\\row"
                                                 "\\trowd\\cellx2000\\intbl C\\cell\\row\\pard\\par")
                                   << QStringLiteral("A|B/C|~") << QList<int>{2000, 2000};
    // Word writes each row's definition again just before \row.
    QTest::newRow("definition before and after the cells")
        << QByteArray("\\trowd\\cellx2000\\cellx4000\\pard\\intbl A\\cell B\\cell\\pard\\intbl{\\trowd\\cellx2000\\cellx4000\\row}"
                      "\\trowd\\cellx2000\\cellx4000\\pard\\intbl C\\cell D\\cell\\pard\\intbl{\\trowd\\cellx2000\\cellx4000\\row}"
                      "\\pard after\\par")
        << QStringLiteral("A|B/C|D") << QList<int>{2000, 2000};
    // The nested row, declared by \nesttableprops after its cells, lands in the outer second cell
    // before 'below'. The \nonesttables copy is skipped.
    QTest::newRow("nested table") << QByteArray("\\trowd\\cellx3000\\cellx6000\\pard\\intbl out\\cell"
                                                "\\pard\\intbl\\itap2 x\\nestcell y\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}"
                                                "{\\nonesttables\\par}\\pard\\intbl\\itap1 below\\cell\\row\\pard\\par")
                                  << QStringLiteral("out|[x|y]\nbelow") << QList<int>{3000, 3000};
    // Expected: A, written before any \intbl, does not reach the first cell, while B after the
    // first \cell does.
    QTest::newRow("cell ends without intbl") << QByteArray("\\trowd\\cellx2000\\cellx4000 A\\cell B\\cell\\row\\pard\\par")
                                             << QStringLiteral("|B") << QList<int>{2000, 2000};
    // The picture and the list paragraphs must stay inside their cells without ending the table.
    QTest::newRow("pictures and lists stay in their cells")
        << QByteArray("{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0}\\listid1}}"
                      "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
                      "\\trowd\\cellx3000\\cellx6000\\pard\\intbl{\\pict\\pngblip\\picwgoal300\\pichgoal300 89504e470d0a1a0a}\\cell"
                      "\\pard\\intbl\\ls1 one\\par two\\cell\\row\\pard\\par")
        << QStringLiteral("\ufffc|one\ntwo") << QList<int>{3000, 3000};
}

// Uses openRtf, and checks that after encoding and reading again the grid, the widths and the
// story text all match.
void TestRtfWorksheet::tableShapes()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QFETCH(QList<int>, columns);
    const auto doc = openRtf(rtfBody(body));
    const QTextTable *table = firstTable(*doc);
    QCOMPARE(shape(table), expected);
    QCOMPARE(widths(table), columns);
    // Written and read again, the table is the same.
    const auto again = openRtf(DocumentCodec::encode(*doc, DocumentCodec::Format::Rtf));
    QCOMPARE(shape(firstTable(*again)), expected);
    QCOMPARE(widths(firstTable(*again)), columns);
    QCOMPARE(storyText(*again), storyText(*doc));
}

void TestRtfWorksheet::cellLooks()
{
    // A heading row, shaded, with a thick red border under it; an answer row
    // two centimetres high; padding from the gap, the row and the cell.
    const auto doc = openRtf(rtfBody(
        "\\trowd\\trgaph100\\trleft-100\\trhdr\\trqc\\clcbpat1" + Borders + "\\clbrdrb\\brdrdb\\brdrw30\\brdrcf1\\cellx2000"
        "\\clcfpat2\\clcbpat3\\clshdng2500\\clvertalc\\clpadft3\\clpadt300\\cellx5000"
        "\\intbl Name\\cell Answer\\cell\\row"
        "\\trowd\\trgaph100\\trleft-100\\trrh1134\\trpaddl50\\trpaddfl3" + Borders + "\\cellx2000\\clvertalb\\cellx5000"
        "\\intbl\\cell\\cell\\row\\pard\\par",
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}"));
    const QTextTable *table = firstTable(*doc);
    QVERIFY(table);
    const QTextTableFormat tf = table->format();
    // \trhdr marks the first row as a heading row.
    QCOMPARE(tf.headerRowCount(), 1);
    QCOMPARE(tf.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // \trleft-100 is stored in twips unchanged.
    QCOMPARE(tf.intProperty(StoryFormat::TableLeftShift), -100);
    // Row heights are in twips per row: the first row has no \trrh, so 0, and the second has 1134.
    QCOMPARE(tf.property(StoryFormat::RowHeights).toList(), (QList<QVariant>{0, 1134}));

    const QTextTableCellFormat name = cellAt(table, 0, 0);
    QCOMPARE(name.background().color(), QColor(255, 0, 0));
    // Border widths are stored in pixels; 10 twips converts back to 10.
    QCOMPARE(Units::pixelsToTwips(name.topBorder()), 10);
    QCOMPARE(name.topBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    QCOMPARE(name.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Double);
    QCOMPARE(Units::pixelsToTwips(name.bottomBorder()), 90); // two lines and the space between
    // \brdrcf1 picks entry 1 of the colour table, red.
    QCOMPARE(name.bottomBorderBrush().color(), QColor(255, 0, 0));
    // With no padding words on this cell, the left padding equals \trgaph100.
    QCOMPARE(Units::pixelsToTwips(name.leftPadding()), 100);

    // A quarter of black laid over white.
    const QTextTableCellFormat answer = cellAt(table, 0, 1);
    // \clshdng2500 is 25% of the pattern colour (index 2, black) over the background (index 3,
    // white): 255 × 0.75 = 191.25, rounded to 191.
    QCOMPARE(answer.background().color().rgb(), qRgb(191, 191, 191));
    QCOMPARE(answer.verticalAlignment(), QTextCharFormat::AlignMiddle);
    QCOMPARE(Units::pixelsToTwips(answer.leftPadding()), 300); // \clpadt is the left padding
    // The second cell has no border words, so it has no left border even though the first cell
    // uses Borders.
    QCOMPARE(answer.leftBorderStyle(), QTextFrameFormat::BorderStyle_None);

    const QTextTableCellFormat tall = cellAt(table, 1, 0);
    // \trpaddl50 with \trpaddfl3 (twips) gives this row's cells a left padding of 50 instead of
    // the 100 from \trgaph.
    QCOMPARE(Units::pixelsToTwips(tall.leftPadding()), 50);
    // \clvertalb applies to the cell defined after it, the second one.
    QCOMPARE(cellAt(table, 1, 1).verticalAlignment(), QTextCharFormat::AlignBottom);
    // Qt has no row heights: the room goes below the cell's one line.
    QVERIFY(tall.doubleProperty(StoryFormat::RowRoom) > 0);
    // RowRoom is folded into the bottom padding so the row reaches its height.
    QVERIFY(tall.bottomPadding() >= tall.doubleProperty(StoryFormat::RowRoom));
}

// Everything read is written back: read again, the cells look the same.
void TestRtfWorksheet::tableFormatsWrittenBack()
{
    // \trrh-800 is a negative, exact row height, and \brdrdot is a dotted border; both must
    // survive the round trip.
    const auto doc = openRtf(rtfBody(
        "\\trowd\\trgaph100\\trleft-100\\trhdr\\trqr\\trrh-800\\clcbpat1" + Borders + "\\clbrdrb\\brdrdot\\brdrw20\\cellx2000"
        "\\clvertalc\\clvmgf\\cellx5000\\intbl Name\\cell Tall\\cell\\row"
        "\\trowd\\trgaph100\\trleft-100\\cellx2000\\clvmrg\\cellx5000\\intbl A\\cell\\cell\\row\\pard\\par",
        "{\\colortbl;\\red255\\green0\\blue0;}"));
    const auto again = openRtf(DocumentCodec::encode(*doc, DocumentCodec::Format::Rtf));
    const QTextTable *a = firstTable(*doc), *b = firstTable(*again);
    QVERIFY(a && b);
    QCOMPARE(shape(b), shape(a));
    QCOMPARE(b->format().headerRowCount(), 1);
    QCOMPARE(b->format().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(b->format().intProperty(StoryFormat::TableLeftShift), -100);
    QCOMPARE(b->format().property(StoryFormat::RowHeights), a->format().property(StoryFormat::RowHeights));
    for (int r = 0; r < a->rows(); ++r) {
        for (int c = 0; c < a->columns(); ++c) {
            const QTextTableCellFormat fa = cellAt(a, r, c), fb = cellAt(b, r, c);
            QCOMPARE(fb.background(), fa.background());
            QCOMPARE(fb.verticalAlignment(), fa.verticalAlignment());
            // Paddings and border widths are compared in twips after rounding, so small pixel
            // differences after the round trip are ignored.
            QCOMPARE(qRound(fb.leftPadding() * 15), qRound(fa.leftPadding() * 15));
            QCOMPARE(qRound(fb.bottomPadding() * 15), qRound(fa.bottomPadding() * 15));
            QCOMPARE(qRound(fb.bottomBorder() * 15), qRound(fa.bottomBorder() * 15));
            QCOMPARE(fb.bottomBorderStyle(), fa.bottomBorderStyle());
            QCOMPARE(fb.topBorderStyle(), fa.topBorderStyle());
        }
    }
}

// All values are in twips; width and height are the page size, and left and top its margins.
void TestRtfWorksheet::paperAndMargins_data()
{
    QTest::addColumn<QByteArray>("words");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("A4 in the document's words") << QByteArray("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134")
                                                << 11906 << 16838 << 1134 << 1417;
    // Section words override document words. \margl is not given, so the expected left margin is
    // the default 850.
    QTest::newRow("the section's words win") << QByteArray("\\paperw12240\\paperh15840\\margt709\\sectd\\pgwsxn11906\\pghsxn16838\\margtsxn1417")
                                             << 11906 << 16838 << 850 << 1417;
    // \landscape with upright sizes swaps the width and the height.
    QTest::newRow("landscape named, sizes upright") << QByteArray("\\paperw11906\\paperh16838\\landscape") << 16838 << 11906 << 850 << 850;
    // Out-of-range sizes are expected to end up at 1440 and 31680, and the negative margin at 0.
    QTest::newRow("absurd sizes") << QByteArray("\\paperw-5\\paperh99999999\\margl-40") << 1440 << 31680 << 0 << 850;
}

void TestRtfWorksheet::paperAndMargins()
{
    QFETCH(QByteArray, words);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, left);
    QFETCH(int, top);
    const auto doc = openRtf("{\\rtf1\\ansi" + words + "\\pard text\\par}");
    const DocumentParts *parts = DocumentParts::find(*doc);
    QVERIFY(parts && parts->page());
    QCOMPARE(parts->page()->width, width);
    QCOMPARE(parts->page()->height, height);
    QCOMPARE(parts->page()->left, left);
    QCOMPARE(parts->page()->top, top);
    // Saved with every story, and read back the same.
    const auto again = openRtf(DocumentCodec::encode(*doc, DocumentCodec::Format::Rtf));
    // The page compares equal as a whole after the round trip.
    QCOMPARE(*DocumentParts::find(*again)->page(), *parts->page());
    // A paste takes no page.
    QVERIFY(!DocumentParts::find(*readRtf("{\\rtf1\\ansi" + words + "\\pard text\\par}")));
}

void TestRtfWorksheet::headersAndFooters()
{
    // \titlepg makes \headerf the first page's header and \header the header of later pages. There
    // is no \footerf, so page 1 has no footer.
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838\\sectd\\titlepg\\headery500"
                           "{\\headerf\\pard\\plain Name: ____\\par}"
                           "{\\header\\pard\\plain\\qr Spellings\\par}"
                           "{\\footer\\pard\\plain\\qc Page {\\field{\\*\\fldinst { PAGE }}{\\fldrslt 1}} of "
                           "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 3}}\\par}"
                           "\\pard Story\\par}";
    const auto doc = openRtf(rtf);
    const DocumentParts *parts = DocumentParts::find(*doc);
    QVERIFY(parts);
    QVERIFY(parts->titlePage);
    QCOMPARE(parts->page()->headerY, 500);
    using Place = DocumentParts::Place;
    QCOMPARE(storyText(*parts->partForPage(Place::Header, 1)), QStringLiteral("Name: ____"));
    QCOMPARE(storyText(*parts->partForPage(Place::Header, 2)), QStringLiteral("Spellings"));
    QVERIFY(!parts->partForPage(Place::Footer, 1)); // the first page has none of its own
    const QTextDocument *footer = parts->partForPage(Place::Footer, 2);
    QCOMPARE(storyText(*footer), QStringLiteral("Page 1 of 3"));
    // Position 5 is inside the field result '1' ('Page ' has five characters). The instruction
    // keeps its own braces.
    QCOMPARE(formatAt(*footer, 5).stringProperty(StoryFormat::FieldInstruction), QStringLiteral("{ PAGE }"));
    QCOMPARE(storyText(*doc), QStringLiteral("Story"));

    // Typing in a header is a change to the story.
    doc->setModified(false);
    // A header is its own QTextDocument, yet editing it must mark the main document modified.
    QTextCursor(parts->partForPage(Place::Header, 1)).insertText(QStringLiteral("Sam "));
    QVERIFY(doc->isModified());

    const QByteArray saved = DocumentCodec::encode(*doc, DocumentCodec::Format::Rtf);
    QVERIFY(saved.contains("\\titlepg"));
    const auto again = openRtf(saved);
    const DocumentParts *back = DocumentParts::find(*again);
    QCOMPARE(storyText(*back->partForPage(Place::Header, 1)), QStringLiteral("Sam Name: ____"));
    // Page 3 uses the same header as page 2.
    QCOMPARE(storyText(*back->partForPage(Place::Header, 3)), QStringLiteral("Spellings"));
    QCOMPARE(back->partForPage(Place::Header, 3)->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignRight);
    QCOMPARE(formatAt(*back->partForPage(Place::Footer, 2), 5).stringProperty(StoryFormat::FieldInstruction),
             QStringLiteral("{ PAGE }"));
}

// border and fill are the expected colours, with an invalid QColor meaning none; position is the
// frame's float.
void TestRtfWorksheet::boxes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("position");
    // A shape: colours as Word writes them, red lowest.
    QTest::newRow("shape's text box")
        << QByteArray("Read this{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright3000\\shpbottom900{\\sp{\\sn shapeType}{\\sv 202}}"
                      "{\\sp{\\sn fillColor}{\\sv 13434879}}{\\sp{\\sn lineColor}{\\sv 255}}{\\sp{\\sn lineWidth}{\\sv 19050}}"
                      "{\\shptxt \\pard Box\\par}}}.\\par")
        << QStringLiteral("Read this.\n{Box}") << QColor(255, 0, 0) << QColor(255, 255, 204)
        << int(QTextFrameFormat::FloatLeft);
    // \shpleft7000 places the box to the right, which is expected to become FloatRight. fLine 0
    // removes the border, and the fill is white.
    QTest::newRow("shape at the right, no line")
        << QByteArray("{\\shp{\\*\\shpinst\\shpleft7000\\shptop0\\shpright9600\\shpbottom900{\\sp{\\sn shapeType}{\\sv 202}}"
                      "{\\sp{\\sn fLine}{\\sv 0}}{\\shptxt \\pard Tip\\par}}}\\par")
        << QStringLiteral("\n{Tip}") << QColor() << QColor(Qt::white) << int(QTextFrameFormat::FloatRight);
    // The old drawing object gives its colours as separate components; with \dpfillpat1 the
    // background colour becomes the fill.
    QTest::newRow("old drawing object")
        << QByteArray("a{\\*\\do\\dobxcolumn\\dobypara\\dptxbx{\\dptxbxtext\\pard Old\\par}\\dpx0\\dpy0\\dpxsize2000\\dpysize500"
                      "\\dplinew30\\dplinecor0\\dplinecog0\\dplinecob255\\dpfillbgcr200\\dpfillbgcg200\\dpfillbgcb200\\dpfillpat1}b\\par")
        << QStringLiteral("ab\n{Old}") << QColor(0, 0, 255) << QColor(200, 200, 200) << int(QTextFrameFormat::FloatLeft);
    // Consecutive paragraphs with the same frame words are gathered into one box; \cbpat2 is
    // expected as black.
    QTest::newRow("positioned paragraphs")
        << QByteArray("before\\par\\pard\\pvpara\\phmrg\\posx3000\\absw2000\\brdrt\\brdrs\\brdrw20\\brdrcf1\\cbpat2 framed\\par"
                      "\\pard\\pvpara\\phmrg\\posx3000\\absw2000\\cbpat2 again\\par\\pard after\\par")
        << QStringLiteral("before\n{framed\nagain}\nafter") << QColor(255, 0, 0) << QColor(0, 0, 0)
        << int(QTextFrameFormat::FloatLeft);
}

void TestRtfWorksheet::boxes()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QFETCH(QColor, border);
    QFETCH(QColor, fill);
    QFETCH(int, position);
    const auto doc = openRtf(rtfBody(body));
    QCOMPARE(storyText(*doc), text);
    auto check = [&](const QTextDocument &d) {
        const QTextFrame *box = firstBox(d);
        QVERIFY(box);
        const QTextFrameFormat f = box->frameFormat();
        QCOMPARE(int(f.position()), position);
        // A border colour counts only when the border width is positive.
        QCOMPARE(f.border() > 0 ? f.borderBrush().color() : QColor(), border);
        // NoBrush maps to an invalid QColor, matching rows that expect no fill.
        QCOMPARE(f.background().style() == Qt::NoBrush ? QColor() : f.background().color(), fill);
    };
    check(*doc);
    const auto again = openRtf(DocumentCodec::encode(*doc, DocumentCodec::Format::Rtf));
    QCOMPARE(storyText(*again), text);
    check(*again);
}

void TestRtfWorksheet::footnotesAndFields()
{
    const auto doc = openRtf(rtfBody("Plants{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Need {\\b air}.\\par Too.}"
                                     " see {\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}{\\fldrslt the site}}\\par"));
    // \chftn in the story becomes the number 1, and the footnote text leaves the story.
    QCOMPARE(storyText(*doc), QStringLiteral("Plants1 see the site"));
    // Position 6 is the footnote mark right after 'Plants'.
    const QTextCharFormat mark = formatAt(*doc, 6);
    QCOMPARE(mark.verticalAlignment(), QTextCharFormat::AlignSuperScript);
    // The mark carries an id that links it to its footnote story in DocumentParts.
    const int id = mark.intProperty(StoryFormat::FootnoteId);
    const QTextDocument *note = DocumentParts::find(*doc)->footnote(id);
    QVERIFY(note);
    // The note's own leading mark adds no text, leaving ' Need air.' and a second paragraph.
    QCOMPARE(storyText(*note), QStringLiteral(" Need air.\nToo."));
    // Position 12 is the t of 'the site', inside the field result.
    QCOMPARE(formatAt(*doc, 12).stringProperty(StoryFormat::FieldInstruction),
             QStringLiteral("HYPERLINK \"https://example.org/\""));

    const QByteArray saved = DocumentCodec::encode(*doc, DocumentCodec::Format::Rtf);
    QVERIFY(saved.contains("{\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}{\\fldrslt "));
    const auto again = openRtf(saved);
    QCOMPARE(storyText(*again), storyText(*doc));
    const QTextDocument *back = DocumentParts::find(*again)->footnote(formatAt(*again, 6).intProperty(StoryFormat::FootnoteId));
    QVERIFY(back);
    QCOMPARE(storyText(*back), storyText(*note));
    // Position 6 of the note is the a of 'air', bold from its group.
    QCOMPARE(formatAt(*back, 6).fontWeight(), int(QFont::Bold));
    QCOMPARE(formatAt(*again, 12).stringProperty(StoryFormat::FieldInstruction),
             formatAt(*doc, 12).stringProperty(StoryFormat::FieldInstruction));
}

// Annotations, embedded objects and drawn lines cannot be kept. DocumentParts lists one readable
// entry for each kind, in the order expected here.
void TestRtfWorksheet::whatCannotBeKeptIsListed()
{
    const auto doc = openRtf(rtfBody("a{\\*\\annotation{\\*\\atnid T}comment}"
                                     "{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}{\\result shown}}"
                                     "{\\*\\do\\dobxcolumn\\dobypara\\dpline\\dpx0\\dpy0\\dpxsize2000\\dpysize0}b\\par"));
    // The annotation text is not in the story, while the object leaves its result text.
    QCOMPARE(storyText(*doc), QStringLiteral("ashownb"));
    QCOMPARE(DocumentParts::find(*doc)->notKept(),
             (QStringList{QStringLiteral("comments"), QStringLiteral("objects made in other programs (their pictures stay)"),
                          QStringLiteral("drawn lines and shapes")}));
    // A story with nothing of the kind has nothing to tell.
    QVERIFY(DocumentParts::find(*openRtf(rtfBody("plain\\par")))->notKept().isEmpty());
}

// Each run of characters is a group of its own, so that a reader keeps a
// raised first word (LibreOffice drops \super at a paragraph's start when
// it stands bare).
void TestRtfWorksheet::runsInGroups()
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 12));
    QTextCursor c(&doc);
    QTextCharFormat raised;
    raised.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText(QStringLiteral("2"), raised);
    c.insertText(QStringLiteral(" apples"), QTextCharFormat());
    // Expected: \plain, then each run in its own group with its font and size (12 pt → \fs24), so
    // \super ends with its group.
    const QByteArray rtf = DocumentCodec::encode(doc, DocumentCodec::Format::Rtf);
    QVERIFY2(rtf.contains("\\plain{\\f0\\fs24\\super 2}{\\f0\\fs24  apples}"), rtf.constData());
}

QTEST_MAIN(TestRtfWorksheet)
#include "tst_rtfworksheet.moc"
