/*
 * Runs our RTF against LibreOffice and AbiWord. A sample corpus is read and, when LibreOffice is
 * present, its plain text is compared with our plain-text export. A document built in code goes
 * out as our RTF, through the other program and back, and its text, character and paragraph
 * formatting, tabs and list are checked. A file of text boxes is read, saved, and read again
 * through LibreOffice. normalised puts both sides' text into one comparable form, and formatOf and
 * blockOf find a run or paragraph by its text.
 */
#include "platform/richtext/format/tabstops.h"
#include "formattest.h"
#include "../support/office.h"
#include "../support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextList>

// Our files in other word processors and theirs in ours, through the real
// programs: LibreOffice (Debian: libreoffice-writer-nogui) and AbiWord
// (Debian: abiword). Each case is skipped when its program is missing.

namespace {

bool run(const QString &program, const QStringList &args, const QString &dir)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    QStringList env = QProcess::systemEnvironment();
    env << QStringLiteral("HOME=") + dir; // a profile of its own, no user settings
    p.setEnvironment(env);
    p.start(program, args);
    // Waits up to 300000 ms (five minutes); true only when the program finishes in time, without
    // crashing, and with exit code 0.
    return p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Plain text compared as a reader sees it: white space runs and empty lines
// do not count, nor list labels, which LibreOffice writes as text and we keep
// as list formatting.
QStringList normalised(const QString &text)
{
    // No-break space is listed explicitly beside \s, so it also collapses into a single space.
    static const QRegularExpression space(QStringLiteral("[\\s\\x{00a0}]+"), QRegularExpression::UseUnicodePropertiesOption);
    // A label is one of the listed bullet characters, or one to four letters or digits followed by
    // "." or ")", always followed by whitespace.
    static const QRegularExpression label(QStringLiteral("^(\\x{2022}|\\x{f0b7}|\\x{f0a7}|o|\\x{a7}|[0-9a-zA-Z]{1,4}[.)])\\s+"));
    QStringList out;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Spaces are collapsed and trimmed before the label is removed, so a line such as "  12)
        // Item" becomes "12) Item" and then "Item".
        line = line.replace(space, QStringLiteral(" ")).trimmed();
        line.remove(label);
        if (!line.isEmpty())
            out << line;
    }
    return out;
}

std::unique_ptr<QTextDocument> sampleDocument()
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(QFont(QStringLiteral("Arial"), 12));
    QTextCursor c(doc.get());
    // Each run starts from Arial 12 and the lambda changes one thing, so every run differs from
    // plain text in a single property that the checks can look for. The change is a generic
    // parameter so any lambda fits.
    auto run = [&](const QString &text, auto change) {
        QTextCharFormat f;
        f.setFontFamilies({QStringLiteral("Arial")});
        f.setFontPointSize(12);
        change(f);
        c.insertText(text, f);
    };
    QTextBlockFormat first;
    first.setLeftMargin(96);
    first.setTextIndent(-48);
    first.setRightMargin(32);
    // The margins, indent and tab positions here (96, -48, 32, 192, 384) are the numbers
    // ourFileThroughOtherPrograms expects back after the round trip.
    first.setTabPositions({QTextOption::Tab(192, QTextOption::LeftTab), QTextOption::Tab(384, QTextOption::RightTab)});
    c.setBlockFormat(first);
    run(QStringLiteral("plain "), [](QTextCharFormat &) {});
    run(QStringLiteral("BOLD"), [](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); });
    run(QStringLiteral(" "), [](QTextCharFormat &) {});
    run(QStringLiteral("ITALIC"), [](QTextCharFormat &f) { f.setFontItalic(true); });
    run(QStringLiteral(" "), [](QTextCharFormat &) {});
    run(QStringLiteral("UNDER"), [](QTextCharFormat &f) { f.setFontUnderline(true); });
    run(QStringLiteral(" "), [](QTextCharFormat &) {});
    run(QStringLiteral("STRUCK"), [](QTextCharFormat &f) { f.setFontStrikeOut(true); });
    run(QStringLiteral("\t"), [](QTextCharFormat &) {});
    run(QStringLiteral("TIMES"), [](QTextCharFormat &f) {
        f.setFontFamilies({QStringLiteral("Times New Roman")});
        f.setFontPointSize(18);
    });
    run(QStringLiteral(" "), [](QTextCharFormat &) {});
    run(QStringLiteral("RED"), [](QTextCharFormat &f) { f.setForeground(QColor(255, 0, 0)); });
    run(QStringLiteral(" caf\u00e9 \u0416\u0443\u043a \u65e5\u672c"), [](QTextCharFormat &) {});
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centred);
    run(QStringLiteral("CENTRED"), [](QTextCharFormat &) {});
    // A list as the Bullet Points button makes it: the text one bullet
    // indent (a centimetre) in, the bullet at the margin.
    doc->setIndentWidth(BulletIndentPx);
    QTextBlockFormat bullet;
    c.insertBlock(bullet);
    QTextListFormat discs;
    discs.setStyle(QTextListFormat::ListDisc);
    // One indent width in from the margin; the round trip checks it comes back as indent 1 with no
    // block margin.
    discs.setIndent(1);
    QTextList *list = c.createList(discs);
    run(QStringLiteral("BULLET ONE"), [](QTextCharFormat &) {});
    // The new block takes the plain format given, which names no list, so it is added to the list
    // by hand.
    c.insertBlock(bullet);
    list->add(c.block());
    run(QStringLiteral("BULLET TWO"), [](QTextCharFormat &) {});
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    // Also a plain format, so this paragraph is outside the list, which the bullet checks require.
    c.insertBlock(right);
    run(QStringLiteral("RIGHT"), [](QTextCharFormat &) {});
    return doc;
}

QTextCharFormat formatOf(const QTextDocument &doc, const QString &text)
{
    const QTextCursor found = doc.find(text);
    // A missing text gives an empty format, so the checks fail on the property instead of
    // crashing.
    if (found.isNull())
        return {};
    QTextCursor c(found);
    // charFormat reports the character before the position, so stepping one past the start of the
    // match reads the match's first character rather than the one before it.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

QTextBlock blockOf(const QTextDocument &doc, const QString &text)
{
    return doc.find(text).block();
}

} // namespace

class TestRtfInterop : public QObject
{
    Q_OBJECT
private slots:
    void corpusMatchesLibreOfficeText();
    void ourFileThroughOtherPrograms_data();
    void ourFileThroughOtherPrograms();
    void textBoxesThroughLibreOffice();
};

void TestRtfInterop::corpusMatchesLibreOfficeText()
{
    const QDir corpus(QStringLiteral(PENWHIRL_RTF_CORPUS));
    const QStringList names = corpus.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    // Files are listed by name, so comparisons run in a fixed order.
    if (names.isEmpty())
        QSKIP("the sample corpus is not beside the checkout");
    QTemporaryDir out;
    QStringList paths;
    for (const QString &n : names)
        paths << corpus.filePath(n);
    const bool haveOffice = !Office::program().isEmpty();
    // One conversion for all files; each one comes out in out as its base name plus ".txt", which
    // is where the loop looks.
    if (haveOffice)
        OFFICE_VERIFY(Office::convert(paths, QStringLiteral("txt:Text (encoded):UTF8"), out.path()));
    // LibreOffice computes some fields afresh (file names, case switches,
    // SYMBOL) and numbers endnotes its own way; we show what the file stored.
    const QStringList recomputed = {QStringLiteral("wordmac_fields_switches.rtf"), QStringLiteral("wordold_wmf_objects_lists.rtf"),
                                    QStringLiteral("phprtflite_footnotes.rtf")};
    int compared = 0;
    for (const QString &n : names) {
        // Every corpus file must read to some text, whether or not LibreOffice is present.
        const auto doc = readRtf(readFile(corpus.filePath(n)));
        QVERIFY2(!doc->toPlainText().trimmed().isEmpty(), qPrintable(n));
        if (!haveOffice || recomputed.contains(n))
            continue;
        const QByteArray theirs = readFile(out.filePath(QFileInfo(n).completeBaseName() + QStringLiteral(".txt")));
        QVERIFY2(!theirs.isEmpty(), qPrintable(n));
        // LibreOffice's text may start with a byte-order mark, which is removed before comparing.
        const QStringList a = normalised(QString::fromUtf8(theirs).remove(QChar(0xFEFF)));
        // Our side is the plain-text export, not toPlainText, so the comparison covers what Export
        // writes.
        const QStringList b = normalised(QString::fromUtf8(DocumentCodec::encode(*doc, DocumentCodec::Format::PlainText)));
        QVERIFY2(a == b, qPrintable(n));
        ++compared;
    }
    // The skip comes after the loop, so without LibreOffice every file is still read and checked
    // as non-empty.
    if (!haveOffice)
        QSKIP("LibreOffice (soffice) is not installed: corpus read, text not compared");
    // More than 30 files compared ensures the comparison did not pass by skipping almost
    // everything.
    QVERIFY(compared > 30);
}

void TestRtfInterop::ourFileThroughOtherPrograms_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("LibreOffice") << QStringLiteral("soffice");
    QTest::newRow("AbiWord") << QStringLiteral("abiword");
}

// Our RTF goes into the other program, which writes it out again as its own
// RTF; reading that back must give our text and formatting. This checks both
// that they understand our files and that we understand theirs.
void TestRtfInterop::ourFileThroughOtherPrograms()
{
    QFETCH(QString, program);
    const QString exe = QStandardPaths::findExecutable(program);
    if (program == QLatin1String("soffice"))
        OFFICE_OR_SKIP();
    // A missing AbiWord fails the case with an install hint; LibreOffice is handled by the skip
    // above.
    QVERIFY2(!exe.isEmpty(), qPrintable(program + QStringLiteral(" is not installed (scripts/install-deps.sh --test installs it)")));
    QTemporaryDir dir;
    const auto doc = sampleDocument();
    const QString ours = dir.filePath(QStringLiteral("ours.rtf"));
    QFile f(ours);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(DocumentCodec::encode(*doc, DocumentCodec::Format::Rtf));
    f.close();
    QString theirs;
    if (program == QLatin1String("soffice")) {
        // LibreOffice names its output after the input, ours.rtf, so it writes into its own folder
        // instead of over our file.
        QDir(dir.path()).mkdir(QStringLiteral("out"));
        OFFICE_VERIFY(Office::convert({ours}, QStringLiteral("rtf"), dir.filePath(QStringLiteral("out"))));
        theirs = dir.filePath(QStringLiteral("out/ours.rtf"));
    } else {
        theirs = dir.filePath(QStringLiteral("theirs.rtf"));
        QVERIFY(run(exe, {QStringLiteral("--to=rtf"), QStringLiteral("--to-name=") + theirs, ours}, dir.path()));
    }
    const QByteArray bytes = readFile(theirs);
    // The other program's output must be RTF before it is read as RTF.
    QVERIFY(DocumentCodec::looksLikeRtf(bytes));
    const auto back = readRtf(bytes);

    QCOMPARE(normalised(back->toPlainText()), normalised(doc->toPlainText()));
    // Checking that plain text is not bold as well rules out a file that came back bold
    // throughout.
    QCOMPARE(formatOf(*back, QStringLiteral("BOLD")).fontWeight(), int(QFont::Bold));
    QCOMPARE(formatOf(*back, QStringLiteral("plain")).fontWeight(), int(QFont::Normal));
    QVERIFY(formatOf(*back, QStringLiteral("ITALIC")).fontItalic());
    QVERIFY(formatOf(*back, QStringLiteral("UNDER")).fontUnderline());
    QVERIFY(formatOf(*back, QStringLiteral("STRUCK")).fontStrikeOut());
    QCOMPARE(formatOf(*back, QStringLiteral("TIMES")).fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
    QCOMPARE(formatOf(*back, QStringLiteral("TIMES")).fontPointSize(), 18.0);
    QCOMPARE(formatOf(*back, QStringLiteral("plain")).fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
    QCOMPARE(formatOf(*back, QStringLiteral("RED")).foreground().color(), QColor(255, 0, 0));
    // Only the horizontal bits are compared, since the alignment may carry vertical flags too.
    QCOMPARE(blockOf(*back, QStringLiteral("CENTRED")).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(blockOf(*back, QStringLiteral("RIGHT")).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    const QTextBlockFormat first = back->begin().blockFormat();
    // Rounding absorbs the small loss from converting pixels to the file's units and back.
    QCOMPARE(qRound(first.leftMargin()), 96);
    QCOMPARE(qRound(first.textIndent()), -48);
    QCOMPARE(qRound(first.rightMargin()), 32);
    QList<int> tabs;
    for (const QTextOption::Tab &t : TabStops::get(first))
        tabs << qRound(t.position);
    // Both stops must be present; extra stops added by the other program are allowed.
    QVERIFY2(tabs.contains(192) && tabs.contains(384), qPrintable(QString::number(tabs.size())));

    // AbiWord's command-line converter drops lists from every file it reads
    // (WordPad's and Word's too), so bullets are checked through LibreOffice.
    if (program == QLatin1String("abiword"))
        return;
    const QTextBlock one = blockOf(*back, QStringLiteral("BULLET ONE"));
    QVERIFY(one.textList());
    QCOMPARE(one.textList()->format().style(), QTextListFormat::ListDisc);
    // Both bullets must share one list, not come back as two separate lists.
    QCOMPARE(blockOf(*back, QStringLiteral("BULLET TWO")).textList(), one.textList());
    QVERIFY(!blockOf(*back, QStringLiteral("RIGHT")).textList());
    // Bullet and text where they were: not moved off the page, not lost.
    QCOMPARE(one.textList()->format().indent(), 1);
    // Multiplying by 15 before rounding makes the check strict: a margin of 0.05 px gives 0.75,
    // which rounds to 1 and fails.
    QCOMPARE(qRound(one.blockFormat().leftMargin() * 15), 0);
    QCOMPARE(qRound(one.blockFormat().textIndent() * 15), 0);
}

// Text boxes of both kinds (old drawing objects with and without a border,
// shapes with text, one right to left in Hebrew) are read into the story
// where they are anchored; saved again, LibreOffice reads every word back.
void TestRtfInterop::textBoxesThroughLibreOffice()
{
    // Two old drawing-object boxes (one with a line, one marked hollow), a shape with text and a
    // result group repeating it, and a right-to-left shape using a font with charset 177.
    const QByteArray boxes =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset177 David;}}\n"
        "\\pard Name:{\\*\\do\\dobxcolumn\\dobypara\\dodhgt8192\\dptxbx{\\dptxbxtext\\pard\\plain Old box\\par}"
        "\\dpx0\\dpy0\\dpxsize2880\\dpysize720\\dplinew15\\dplinecor0\\dplinecog0\\dplinecob0}\\par\n"
        "\\pard Date:{\\*\\do\\dobxcolumn\\dobypara\\dodhgt8193\\dptxbx{\\dptxbxtext\\pard No border\\par}"
        "\\dpx0\\dpy800\\dpxsize2880\\dpysize720\\dplinehollow}\\par\n"
        "\\pard Story{\\shp{\\*\\shpinst\\shpleft0\\shptop1600\\shpright3000\\shpbottom2400\\shpbxcolumn\\shpbypara"
        "\\shpwr2\\shpz0\\shplid1025{\\sp{\\sn shapeType}{\\sv 202}}{\\shptxt \\pard\\plain Shape first\\par Shape second\\par}}"
        "{\\shprslt{\\*\\do\\dobxcolumn\\dobypara\\dptxbx{\\dptxbxtext\\pard Shape first\\par Shape second\\par}}}} goes on\\par\n"
        "\\pard{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright3000\\shpbottom800\\shpbxcolumn\\shpbypara\\shpz1\\shplid1026"
        "{\\sp{\\sn shapeType}{\\sv 202}}{\\shptxt \\pard\\plain\\rtlpar{\\rtlch\\f1 \\'f9\\'ec\\'e5\\'ed}\\par}}}The end\\par}";
    const auto doc = readRtf(boxes);
    const QStringList expected = {QStringLiteral("Name:"), QStringLiteral("Old box"), QStringLiteral("Date:"),
                                  QStringLiteral("No border"), QStringLiteral("Story"), QStringLiteral("Shape first"),
                                  QStringLiteral("Shape second"), QStringLiteral("goes on"),
                                  QStringLiteral("\u05e9\u05dc\u05d5\u05dd"), QStringLiteral("The end")};
    // The exact order puts each box's text where it is anchored. "Shape first" and "Shape second"
    // appear only once, so the repeated result group adds no second copy.
    QCOMPARE(normalised(doc->toPlainText()), expected);

    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("boxes.rtf"));
    QFile f(ours);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(DocumentCodec::encode(*doc, DocumentCodec::Format::Rtf));
    f.close();
    QDir(dir.path()).mkdir(QStringLiteral("out"));
    // The skip comes after the local read, so reading the boxes is checked even without
    // LibreOffice.
    OFFICE_OR_SKIP();
    OFFICE_VERIFY(Office::convert({ours}, QStringLiteral("rtf"), dir.filePath(QStringLiteral("out"))));
    const auto back = readRtf(readFile(dir.filePath(QStringLiteral("out/boxes.rtf"))));
    QCOMPARE(normalised(back->toPlainText()), expected);
    // expected[8] is the Hebrew entry; its paragraph must still be right to left after passing
    // through LibreOffice.
    const QTextBlock hebrew = blockOf(*back, expected[8]);
    QCOMPARE(hebrew.blockFormat().layoutDirection(), Qt::RightToLeft);
}

QTEST_MAIN(TestRtfInterop)
#include "tst_rtfinterop.moc"
