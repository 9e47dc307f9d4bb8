/*
 * Feeds broken and hostile RTF to the reader through data rows and checks that each one survives.
 * The reader must give no more plain text than there were input bytes, and must keep the row's
 * expected text if it has one. Writing the result as RTF and reading it again must give the same
 * text, and opening and saving must keep every word of the story and its parts. The process's peak
 * memory must also stay under a guard. A second test reads every prefix of one small well-formed
 * body. The helpers build the inputs: repeated pieces, and PNG pictures whose header claims a huge
 * size over little data.
 */
#include "formattest.h"

#include <QRandomGenerator>
#include <QTest>
#include <sys/resource.h>

// Broken and hostile files: the reader must return with what it could read,
// never crash, hang or run away with memory. A reader that never returns is
// stopped by CTest's time limit; how fast these files are read is measured
// in bench/format (bench/README.md), not here. The peak-size check below
// only guards against runaway growth (the fuzzer watches memory too).

namespace {

QByteArray repeat(const QByteArray &piece, int times)
{
    QByteArray out;
    // One reservation up front; rows such as 500000 copies of "\par" build a 2,000,000-byte array.
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out.append(piece);
    return out;
}

quint32 crc32(const QByteArray &data)
{
    // Bitwise CRC-32 as PNG chunks carry it. The mask 0u - (crc & 1u) is all ones when the low bit
    // is set and zero otherwise, so the polynomial is applied without a branch.
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) {
        crc ^= uchar(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray out;
    auto put32 = [&](quint32 v) {
        for (int i = 3; i >= 0; --i)
            out.append(char((v >> (8 * i)) & 0xFF));
    };
    // Chunk layout: a 4-byte big-endian length of the data alone, then type and data, then a CRC
    // over type and data (the length is not included).
    put32(quint32(data.size()));
    out.append(type + data);
    put32(crc32(type + data));
    return out;
}

// A PNG that claims a huge size and carries a little compressed data.
QByteArray hugePng(quint32 side)
{
    QByteArray ihdr;
    for (int i = 3; i >= 0; --i)
        ihdr.append(char((side >> (8 * i)) & 0xFF));
    // Appending the four bytes to themselves makes width and height both equal side.
    ihdr += ihdr;
    ihdr.append("\x08\x00\x00\x00\x00", 5); // 8-bit grey
    // The 1 MiB of zeros compresses to a small stream yet falls far short of a full image. At
    // 8-bit grey with one filter byte per row, side 16000 needs 16000 * 16001 = 256,016,000 bytes,
    // and side 100000 needs about 10 GB.
    QByteArray zeros = qCompress(QByteArray(1 << 20, '\0')).mid(4); // zlib stream without Qt's length prefix
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", zeros) + pngChunk("IEND", {});
}

// The words of a story and of each of its notes, headers and footers, in
// order (how they part into paragraphs and cells may change, the words not).
QStringList everyWord(const QTextDocument &document)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Splitting on whitespace runs and skipping empty pieces makes paragraph and cell boundaries
    // irrelevant; only the words and their order count.
    QStringList words = document.toPlainText().split(space, Qt::SkipEmptyParts);
    // When find gives nothing, only the story's words are collected.
    if (const DocumentParts *parts = DocumentParts::find(document))
        for (const QTextDocument *part : parts->documents())
            words << part->toPlainText().split(space, Qt::SkipEmptyParts);
    return words;
}

// Ceiling in megabytes for the process's peak resident size, checked after every hostile row.
constexpr long MemoryGuardMegabytes = 2048;

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux, ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes. It is the peak of
    // the whole run so far and never falls.
    return usage.ru_maxrss / 1024;
}

} // namespace

class TestRtfHostile : public QObject
{
    Q_OBJECT
private slots:
    void hostile_data();
    void hostile();
    void truncatedAtEveryPoint();
};

void TestRtfHostile::hostile_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected"); // text that must survive, if any

    // The shortest header the rows build on; the rows' own closing braces end the group.
    const QByteArray head = "{\\rtf1\\ansi ";
    QTest::newRow("zero bytes") << QByteArray() << QString();
    QTest::newRow("only the header") << QByteArray("{\\rtf1") << QString();
    // 100000 groups opened and then closed; both the text at the bottom and the text after the
    // last brace must come through.
    QTest::newRow("deep nesting") << head + repeat("{", 100000) + "deep" + repeat("}", 100000) + " after}" << QStringLiteral("deep after");
    QTest::newRow("deep nesting never closed") << head + repeat("{\\b ", 100000) + "open" << QStringLiteral("open");
    QTest::newRow("unbalanced braces") << head + "a}}}}{{{{b" << QStringLiteral("a");
    // A \bin count far beyond the bytes that follow; only the text before it is required.
    QTest::newRow("bin claims gigabytes") << head + "x{\\bin4000000000 abc}" << QStringLiteral("x");
    // A negative count: the expected "xabc" requires the bytes after it to be read as ordinary
    // text.
    QTest::newRow("bin negative") << head + "x\\bin-5 abc}" << QStringLiteral("xabc");
    QTest::newRow("bin with 20 digits") << head + "x\\bin99999999999999999999 abc}" << QStringLiteral("x");
    QTest::newRow("20-digit parameter") << head + "\\fs99999999999999999999 x\\li-99999999999999999999 y}" << QStringLiteral("xy");
    QTest::newRow("100000-digit parameter") << head + "\\fs" + QByteArray(100000, '9') + " x}" << QStringLiteral("x");
    // An empty expected value checks only that reading returns, through the size and round-trip
    // checks in hostile.
    QTest::newRow("u negative and out of range") << head + "\\u-70000?\\u99999999?\\u-2147483648?\\u0?z}" << QString();
    QTest::newRow("lone surrogates") << head + "\\u-9000?a\\u-8704?b\\u-10179?\\u-10179?c}" << QString();
    // After a skip count near the int maximum, only the text following \par is required.
    QTest::newRow("uc huge") << head + "\\uc2147483647\\u233 lost text\\par kept}" << QStringLiteral("kept");
    QTest::newRow("uc negative") << head + "\\uc-5\\u233 ok}" << QStringLiteral("ok");
    QTest::newRow("broken hex escapes") << head + "a\\'\\'g1\\'4b\\'}" << QStringLiteral("a");
    QTest::newRow("unknown ansicpg") << head + "\\ansicpg99999 \\'e9x\\ansicpg-1 \\'e9}" << QStringLiteral("x");
    // Charsets cycle through 0 to 255 across 40000 fonts.
    QByteArray fonts = head + "{\\fonttbl";
    for (int i = 0; i < 40000; ++i)
        fonts += "{\\f" + QByteArray::number(i) + "\\fcharset" + QByteArray::number(i % 256) + " Font" + QByteArray::number(i) + ";}";
    // The last defined font and two undefined numbers; "abc" must stay together, so unknown fonts
    // neither drop nor split the text.
    QTest::newRow("40000 fonts, far font") << fonts + "}\\f39999 a\\f2147483647 b\\f-7 c}" << QStringLiteral("abc");
    // Index 199999 is the last of the 200000 entries and -1 is below the first; both letters must
    // survive.
    QTest::newRow("200000 colours") << head + "{\\colortbl" + repeat("\\red1\\green2\\blue3;", 200000) + "}\\cf199999 a\\cf-1 b}"
                                    << QStringLiteral("ab");
    QTest::newRow("500000 control words") << head + repeat("\\b", 500000) + " x" + repeat("\\tab", 10000) + "}" << QStringLiteral("x");
    QTest::newRow("500000 paragraphs") << head + repeat("\\par", 500000) + " x}" << QStringLiteral("x");
    // Six bytes: a, NUL, b, backslash, NUL, c. The NUL between a and b must not cut the text.
    QTest::newRow("nul bytes") << head + QByteArray("a\0b\\\0c", 6) + "}" << QStringLiteral("ab");
    QByteArray garbage(200000, '\0');
    // A fixed seed keeps the garbage the same on every run, so a failure can be reproduced.
    QRandomGenerator rng(42);
    for (char &c : garbage)
        c = char(rng.bounded(256));
    QTest::newRow("binary garbage as rtf") << head + garbage << QString();
    QTest::newRow("binary garbage") << garbage << QString();
    // The expected U+FFFC between a and b requires the picture to stay in the text as a single
    // object, without its claimed size being honoured in memory.
    QTest::newRow("picture claims 100000 x 100000") << head + "a{\\pict\\pngblip " + hugePng(100000).toHex() + "}b}" << QStringLiteral("a\ufffcb");
    QTest::newRow("picture bomb 16000 x 16000") << head + "a{\\pict\\pngblip " + hugePng(16000).toHex() + "}b}" << QStringLiteral("a\ufffcb");
    QTest::newRow("picw and pich 2^31") << head + "{\\pict\\pngblip\\picw2147483648\\pich2147483648\\picwgoal2147483647"
                                                  "\\pichgoal-2147483648\\picscalex2147483647 89504e47}x}" << QStringLiteral("x");
    QTest::newRow("dib with lying header") << head + "{\\pict\\dibitmap0 28000000ffffff7fffffff7f010020000000000000000000}x}"
                                           << QStringLiteral("x");
    // Only the \result text is required to show.
    QTest::newRow("object data never extracted") << head + "{\\object\\objautlink{\\*\\objclass Package}{\\*\\objdata 0105000002000000}"
                                                           "{\\*\\objlink file:///etc/passwd}{\\result seen}}}" << QStringLiteral("seen");
    // The stored field result is required, not anything derived from the instruction.
    QTest::newRow("fields show their result") << head + "{\\field{\\*\\fldinst INCLUDETEXT \"/etc/passwd\"}{\\fldrslt stored}}}"
                                              << QStringLiteral("stored");
    QTest::newRow("list override far away") << head + "\\ls2147483647\\ilvl2147483647 item\\par}" << QStringLiteral("item");
    QTest::newRow("many tab stops") << head + repeat("\\tqr\\tx100", 100000) + " t\\par}" << QStringLiteral("t");

    // Tables: the cells of a million (beyond what a story's tables hold, the
    // rest read as paragraphs), edges out of order, below zero and absurd,
    // nesting deeper than any worksheet, rows that never end.
    QByteArray row = "\\trowd";
    // 1000 cell edges at 10, 20, ... 10000 twips; repeated 1000 times below, this gives a million
    // cells.
    for (int i = 1; i <= 1000; ++i)
        row += "\\cellx" + QByteArray::number(i * 10);
    row += repeat("\\intbl x\\cell", 1000) + "\\row\n";
    QTest::newRow("a million cells") << head + repeat(row, 1000) + "\\pard end\\par}" << QStringLiteral("end");
    QTest::newRow("cell edges out of order") << head + "\\trowd\\cellx3000\\cellx1000\\cellx2000\\cellx2000\\intbl a\\cell b\\cell c\\cell d\\cell\\row\\pard after}"
                                             << QStringLiteral("after");
    QTest::newRow("negative widths") << head + "\\trowd\\trleft-40000\\trgaph-50\\cellx-30000\\cellx-35000\\cellx-2147483648\\intbl a\\cell b\\cell c\\cell\\row\\pard after}"
                                     << QStringLiteral("after");
    QTest::newRow("absurd heights, paddings and borders")
        << head + "\\trowd\\trrh2147483647\\trpaddl-5\\clpadt99999999\\clbrdrt\\brdrdb\\brdrw99999999\\clshdng-7\\clcbpat99999\\cellx2000"
                  "\\intbl a\\cell\\row\\trowd\\trrh-2147483648\\cellx2000\\intbl b\\cell\\row\\pard after}"
        << QStringLiteral("after");
    // Each piece claims nesting depth 1000 and the piece repeats 2000 times.
    QTest::newRow("tables nested deep") << head + repeat("\\intbl\\itap1000 deep\\nestcell{\\*\\nesttableprops\\trowd\\cellx900\\nestrow}", 2000)
                                                      + "\\pard after}"
                                        << QStringLiteral("after");
    // Cells with no \trowd or \row at all.
    QTest::newRow("cells that never end their row") << head + repeat("\\intbl c\\cell", 100000) + "\\pard after}" << QStringLiteral("after");
    QTest::newRow("merges with nothing to merge") << head + "\\trowd\\clmrg\\cellx100\\clvmrg\\cellx200\\intbl a\\cell b\\cell\\row"
                                                            "\\trowd\\clvmrg\\clmrg\\cellx100\\intbl c\\cell\\row\\pard after}"
                                                  << QStringLiteral("after");
    // Ordinary worksheet pieces in unusual places.
    QTest::newRow("a box just after a table")
        << head + "\\trowd\\cellx2000\\intbl A\\cell\\row\\pard{\\shp{\\*\\shpinst{\\shptxt \\pard Box\\par}}}\\par}"
        << QStringLiteral("Box");
    QTest::newRow("a note in a table in a note")
        << head + "a{\\super\\chftn}{\\footnote b\\trowd\\cellx1000\\intbl c{\\super\\chftn}{\\footnote d}\\cell\\row}\\par}"
        << QStringLiteral("a");
    // The file stops inside open groups; the positioned paragraph's text must still be kept.
    QTest::newRow("the file ends in a positioned paragraph, in a skipped group")
        << head + "{\\pard\\posx3000\\absw2000 framed{\\*\\pnseclvl1{\\pntxta" << QStringLiteral("framed");
    QTest::newRow("a box in positioned paragraphs' last one")
        << head + "\\pard\\posx3000\\absw2000 framed{\\shp{\\*\\shpinst{\\shptxt \\pard inner\\par}}}\\pard after\\par}"
        << QStringLiteral("inner");
    QTest::newRow("a box in an unfinished cell")
        << head + "\\trowd\\cellx2000\\intbl A{\\shp{\\*\\shpinst{\\shptxt \\pard Box\\par}}}}" << QStringLiteral("Box");
    QTest::newRow("notes numbered as they are read on the page")
        << head + "a{\\shp{\\*\\shpinst{\\shptxt \\pard b{\\super\\chftn}{\\footnote B}\\par}}}{\\super\\chftn}{\\footnote A}\\par}"
        << QStringLiteral("a");
    QTest::newRow("cells past the widest page")
        << head + "\\cell x{\\footnote n\\cellx49452}\\cell y\\cell\\row}" << QStringLiteral("x1");
    QTest::newRow("positioned paragraphs in a note, in positioned paragraphs")
        << head + "\\pard\\posx3000\\absw2000 a{\\footnote\\pard\\posx3000\\absw2000 b}c\\par}" << QStringLiteral("c");
    // A destination word carrying a number; the text after its group must survive.
    QTest::newRow("information with a number") << head + "{\\info0e44 leak}text\\par}" << QStringLiteral("text");
    // 3000 boxes, each holding a note, nested and never closed except by the single brace before
    // \pard.
    QTest::newRow("boxes in boxes, notes in notes") << head + repeat("{\\shp{\\*\\shpinst{\\shptxt x{\\footnote y", 3000)
                                                              + "}\\pard after}" << QStringLiteral("x");
}

void TestRtfHostile::hostile()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    const auto doc = readRtf(input);
    const QString text = doc->toPlainText();
    // Text growing beyond the input would show output multiplying. Even 500000 \par words,
    // 2,000,000 bytes, give only 500000 line ends.
    QVERIFY(text.size() <= input.size()); // never more text than bytes
    // An empty expected value means only survival is checked; the message shows the first 200
    // characters of what was read.
    if (!expected.isEmpty())
        QVERIFY2(text.contains(expected), qPrintable(text.left(200)));
    // Writing back what was read is safe too.
    const QByteArray again = DocumentCodec::encode(*doc, DocumentCodec::Format::Rtf);
    // Whatever was read, however odd, must write out as RTF that reads back to the same plain
    // text.
    QCOMPARE(readRtf(again)->toPlainText(), text);
    // Opened as a file, with its notes, headers and footers, and saved:
    // reading the saved file gives every one of them back.
    const auto opened = openRtf(input);
    const auto reopened = openRtf(DocumentCodec::encode(*opened, DocumentCodec::Format::Rtf));
    QCOMPARE(everyWord(*reopened), everyWord(*opened));
    // Runaway growth only: the whole run peaks at about 800 MB under
    // AddressSanitizer, which keeps freed memory a while; a reader that
    // believed a picture's claimed size would want many gigabytes.
    QVERIFY2(peakMegabytes() < MemoryGuardMegabytes, qPrintable(QString::number(peakMegabytes())));
}

void TestRtfHostile::truncatedAtEveryPoint()
{
    const QByteArray rtf = rtfBody("{\\b bold}\\par{\\pict\\pngblip\\picwgoal90\\pichgoal60 89504e470d0a1a0a}"
                                   "\\u1046?\\'e9{\\field{\\*\\fldinst X}{\\fldrslt r}}\\ls1 end\\par");
    for (int cut = 0; cut < rtf.size(); ++cut) {
        const auto doc = readRtf(rtf.left(cut));
        // Each prefix must give no more characters than the bytes it kept.
        QVERIFY(doc->toPlainText().size() <= cut);
    }
}

QTEST_MAIN(TestRtfHostile)
#include "tst_rtfhostile.moc"
