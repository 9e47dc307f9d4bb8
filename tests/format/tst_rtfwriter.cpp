/*
 * Tests the RTF writer of DocumentCodec by encoding QTextDocuments and reading the bytes back with
 * readRtf or DocumentCodec::insert. richDocument builds one document, through a QTextCursor, that
 * uses every block format, character format, list and picture the writer handles; several tests
 * share it. The checks compare exact bytes for an empty document, then round-trip text and formats
 * run by run, then require a second write of the read-back document to be identical to the first.
 * Other tests cover escapes for characters outside code page 1252, a copied fragment with a
 * picture, font family names and the story's language.
 */
#include "platform/richtext/format/tabstops.h"
#include "formattest.h"
#include "platform/richtext/format/documentpictures.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextList>

// A document with everything the writer must carry: built through the cursor,
// as the editor builds it.
static std::unique_ptr<QTextDocument> richDocument()
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setIndentWidth(BulletIndentPx);
    doc->setDefaultFont(QFont(QStringLiteral("Arial"), 12));
    QTextCursor c(doc.get());
    // Each run starts from Arial 12 and changes only what the lambda sets, so a lost property
    // shows up in exactly one run.
    auto chars = [](auto change) {
        QTextCharFormat f;
        f.setFontFamilies({QStringLiteral("Arial")});
        f.setFontPointSize(12);
        change(f);
        return f;
    };
    QTextBlockFormat para;
    para.setLeftMargin(48);
    para.setTextIndent(-24);
    // Chosen so that, at the writer's 15 units per pixel (the picture's 80 becoming 1200 below),
    // the margin is the whole number 283 and reads back exactly.
    para.setRightMargin(283 / 15.0);
    para.setTopMargin(8);
    para.setBottomMargin(4);
    para.setAlignment(Qt::AlignJustify);
    QTextOption::Tab right(320, QTextOption::RightTab), centre(200, QTextOption::CenterTab);
    // Left, centre and right stops, so every tab type must survive the round trip.
    TabStops::set(para, {QTextOption::Tab(96, QTextOption::LeftTab), centre, right});
    c.setBlockFormat(para);
    c.insertText(QStringLiteral("Plain "), chars([](QTextCharFormat &) {}));
    c.insertText(QStringLiteral("bold "), chars([](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); }));
    c.insertText(QStringLiteral("italic "), chars([](QTextCharFormat &f) { f.setFontItalic(true); }));
    c.insertText(QStringLiteral("dashed "), chars([](QTextCharFormat &f) { f.setUnderlineStyle(QTextCharFormat::DashUnderline); }));
    c.insertText(QStringLiteral("under "), chars([](QTextCharFormat &f) { f.setFontUnderline(true); }));
    c.insertText(QStringLiteral("struck "), chars([](QTextCharFormat &f) { f.setFontStrikeOut(true); }));
    c.insertText(QStringLiteral("Times 15.5 "), chars([](QTextCharFormat &f) {
        f.setFontFamilies({QStringLiteral("Times New Roman")});
        f.setFontPointSize(15.5);
    }));
    c.insertText(QStringLiteral("red "), chars([](QTextCharFormat &f) { f.setForeground(QColor(200, 10, 20)); }));
    c.insertText(QStringLiteral("black "), chars([](QTextCharFormat &f) { f.setForeground(QColor(Qt::black)); }));
    c.insertText(QStringLiteral("x2"), chars([](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); }));
    // Holds a tab, RTF's special characters (braces, backslash), code-page characters, Cyrillic
    // and CJK, an emoji outside the BMP and a non-breaking space, so each escape path is written
    // in one run.
    c.insertText(QStringLiteral("\t{braces} \\ \u00e9\u20ac \u0416\u65e5 \U0001F600\u00a0end"), chars([](QTextCharFormat &) {}));

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // The char format given here becomes the block's own format, which the test later checks is
    // written as a paragraph font size.
    c.insertBlock(centred, chars([](QTextCharFormat &f) { f.setFontPointSize(20); }));
    c.insertText(QStringLiteral("Centred"));
    QTextBlockFormat bullet;
    bullet.setLeftMargin(567 / 15.0);
    bullet.setTextIndent(-283 / 15.0);
    c.insertBlock(bullet, chars([](QTextCharFormat &) {}));
    QTextListFormat discs;
    discs.setStyle(QTextListFormat::ListDisc);
    discs.setIndent(1); // as the editor makes a list: text a bullet indent in
    QTextList *list = c.createList(discs);
    c.insertText(QStringLiteral("First bullet"));
    c.insertBlock(bullet);
    // The new block takes the plain bullet format, which names no list, so it is added to the list
    // to become the second item.
    list->add(c.block());
    c.insertText(QStringLiteral("Second bullet"));
    // A fresh block format leaves the disc list, so the next createList starts a separate decimal
    // list.
    c.insertBlock(QTextBlockFormat(), chars([](QTextCharFormat &) {}));
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    numbers.setIndent(1);
    c.createList(numbers);
    c.insertText(QStringLiteral("Numbered"));
    c.insertBlock(QTextBlockFormat(), chars([](QTextCharFormat &) {}));
    // An 8 by 5 solid blue image, stored in the document under the name DocumentPictures::add
    // returns.
    QImage image(8, 5, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    const QString name = DocumentPictures::add(doc.get(), image, std::nullopt);
    QTextImageFormat picture;
    picture.setName(name);
    // Shown at ten times its pixel size, so the written picture has different pixel and display
    // sizes.
    picture.setWidth(80);
    picture.setHeight(50);
    c.insertText(QStringLiteral("Picture: "));
    c.insertImage(picture);
    // A last empty block with a 9 point char format checks that a paragraph's own size is kept
    // when it has no text.
    c.insertBlock(QTextBlockFormat(), chars([](QTextCharFormat &f) { f.setFontPointSize(9); }));
    return doc;
}

// A QtTest suite; each private slot is one test, and the _data slots feed rows to the slot of the
// same name.
class TestRtfWriter : public QObject
{
    Q_OBJECT
private slots:
    void emptyDocumentForm();
    void roundTripKeepsTextAndFormats();
    void secondWriteIsIdentical();
    void escapesOutsideCodePage();
    void fragmentWithPicture();
    void fontFamilyWithoutFoundry();
    void storyLanguageComesBack_data();
    void storyLanguageComesBack();
    void storyLanguageRead_data();
    void storyLanguageRead();
};

void TestRtfWriter::emptyDocumentForm()
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 12));
    const QByteArray rtf = DocumentCodec::encode(doc, DocumentCodec::Format::Rtf);
    // The full expected output of an empty document: \fs24 is 12 points written in half-points,
    // and \deflang2057 appears even though no language was set.
    QCOMPARE(rtf, QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Arial;}}\r\n"
                             "{\\colortbl ;}\r\n\\deflang2057\\pard\\plain\\f0\\fs24 \r\n\\par }"));
    const auto back = readRtf(rtf);
    QCOMPARE(back->blockCount(), 1);
    QVERIFY(back->isEmpty());
}

void TestRtfWriter::roundTripKeepsTextAndFormats()
{
    const auto doc = richDocument();
    const QByteArray rtf = DocumentCodec::encode(*doc, DocumentCodec::Format::Rtf);
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    const auto back = readRtf(rtf);
    // toRawText keeps paragraph separators and the object character for the picture, so block
    // breaks and the picture position are compared too.
    QCOMPARE(back->toRawText(), doc->toRawText());
    QCOMPARE(back->blockCount(), doc->blockCount());
    for (QTextBlock a = doc->begin(), b = back->begin(); a.isValid(); a = a.next(), b = b.next()) {
        const QTextBlockFormat fa = a.blockFormat(), fb = b.blockFormat();
        QCOMPARE(fb.leftMargin(), fa.leftMargin());
        QCOMPARE(fb.textIndent(), fa.textIndent());
        QCOMPARE(fb.rightMargin(), fa.rightMargin());
        QCOMPARE(fb.topMargin(), fa.topMargin());
        QCOMPARE(fb.bottomMargin(), fa.bottomMargin());
        // An unset alignment reads 0 in the source but comes back as explicit left, so 0 is
        // compared as AlignLeft.
        QCOMPARE(fb.alignment() & Qt::AlignHorizontal_Mask, (fa.alignment() ? fa.alignment() : Qt::AlignLeft) & Qt::AlignHorizontal_Mask);
        const QList<QTextOption::Tab> ta = TabStops::get(fa), tb = TabStops::get(fb);
        QCOMPARE(tb.size(), ta.size());
        for (int i = 0; i < ta.size(); ++i) {
            QCOMPARE(tb[i].position, ta[i].position);
            QCOMPARE(tb[i].type, ta[i].type);
        }
        QCOMPARE(fb.tabPositions(), fa.tabPositions()); // and Qt's shifted copy alike
        QCOMPARE(bool(b.textList()), bool(a.textList()));
        if (a.textList()) {
            QCOMPARE(b.textList()->format().style(), a.textList()->format().style());
            QCOMPARE(b.textList()->format().indent(), a.textList()->format().indent());
        }
        // A block whose char format has no point size is expected to read back at 12, the
        // document's default font size.
        QCOMPARE(b.charFormat().fontPointSize(), a.charFormat().hasProperty(QTextFormat::FontPointSize) ? a.charFormat().fontPointSize() : 12.0);
        // Every run: same text with the same look.
        auto ia = a.begin(), ib = b.begin();
        for (; !ia.atEnd(); ++ia, ++ib) {
            // The read-back block must have at least as many fragments as the source; the check
            // after the loop rules out extra ones.
            QVERIFY(!ib.atEnd());
            const QTextCharFormat ca = ia.fragment().charFormat(), cb = ib.fragment().charFormat();
            QCOMPARE(ib.fragment().text(), ia.fragment().text());
            QCOMPARE(cb.isImageFormat(), ca.isImageFormat());
            if (!ca.isImageFormat()) { // pictures take the font of the text around them
                QCOMPARE(cb.fontFamilies(), ca.fontFamilies());
                QCOMPARE(cb.fontPointSize(), ca.fontPointSize());
            }
            // Weight is compared only as bold or not, split at DemiBold, because RTF carries bold
            // as on or off.
            QCOMPARE(cb.fontWeight() >= QFont::DemiBold, ca.fontWeight() >= QFont::DemiBold);
            QCOMPARE(cb.fontItalic(), ca.fontItalic());
            QCOMPARE(cb.underlineStyle(), ca.underlineStyle());
            QCOMPARE(cb.fontStrikeOut(), ca.fontStrikeOut());
            QCOMPARE(cb.hasProperty(QTextFormat::ForegroundBrush), ca.hasProperty(QTextFormat::ForegroundBrush));
            QCOMPARE(cb.foreground().color(), ca.foreground().color());
            QCOMPARE(cb.verticalAlignment(), ca.verticalAlignment());
            QCOMPARE(cb.isImageFormat(), ca.isImageFormat());
            if (ca.isImageFormat()) {
                QCOMPARE(cb.toImageFormat().width(), ca.toImageFormat().width());
                QCOMPARE(cb.toImageFormat().height(), ca.toImageFormat().height());
                // Looks the pictures up by their names in each document's resources.
                const QImage ima = doc->resource(QTextDocument::ImageResource, QUrl(ca.toImageFormat().name())).value<QImage>();
                const QImage imb = back->resource(QTextDocument::ImageResource, QUrl(cb.toImageFormat().name())).value<QImage>();
                // The source image is RGB32, so the read-back image is converted to that format
                // before the pixels are compared.
                QCOMPARE(imb.convertToFormat(QImage::Format_RGB32), ima);
            }
        }
        QVERIFY(ib.atEnd());
    }
}

void TestRtfWriter::secondWriteIsIdentical()
{
    const auto doc = richDocument();
    const QByteArray first = DocumentCodec::encode(*doc, DocumentCodec::Format::Rtf);
    const auto back = readRtf(first);
    // Whatever the reader fills in must write out as the same bytes, so a second save of a loaded
    // file does not change it.
    QCOMPARE(DocumentCodec::encode(*back, DocumentCodec::Format::Rtf), first);
}

void TestRtfWriter::escapesOutsideCodePage()
{
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("a\u00e9\u20ac\u0416\U0001F600{}\\\t\u00a0"));
    const QByteArray rtf = DocumentCodec::encode(doc, DocumentCodec::Format::Rtf);
    // Worked escapes: e-acute and the euro sign are in code page 1252 as bytes e9 and 80; Cyrillic
    // Zhe is 1046; the emoji is written as its two UTF-16 halves, 0xD83D and 0xDE00, as signed
    // 16-bit numbers -10179 and -8704, each followed by ? as the fallback.
    QVERIFY(rtf.contains("a\\'e9\\'80\\u1046?\\u-10179?\\u-8704?\\{\\}\\\\\\tab \\~"));
    for (char c : rtf)
        QVERIFY(uchar(c) < 0x80); // 7-bit clean
}

void TestRtfWriter::fragmentWithPicture()
{
    const auto doc = richDocument();
    QTextCursor c(doc.get());
    c.movePosition(QTextCursor::End);
    // From the last, empty block one block back is the picture block, which is selected from start
    // to end.
    c.movePosition(QTextCursor::PreviousBlock);
    c.movePosition(QTextCursor::StartOfBlock);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    const QByteArray rtf = DocumentCodec::encodeFragment(c.selection(), doc.get());
    // picw and pich are the image's 8 by 5 pixels; the goal sizes are the shown 80 by 50 at 15
    // units each.
    QVERIFY(rtf.contains("{\\pict\\pngblip\\picw8\\pich5\\picwgoal1200\\pichgoal750"));
    const auto back = readRtf(rtf);
    // The picture reads back as the object replacement character after its caption.
    QCOMPARE(back->toPlainText(), QStringLiteral("Picture: \ufffc"));
}

// The story's language is written where word processors look for it and
// read back as the story's.
void TestRtfWriter::storyLanguageComesBack_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("written");
    // A story with no language (0) is written as British English, 2057, with no \lang on the
    // paragraphs.
    QTest::newRow("never marked: British English") << 0 << QByteArray("\\deflang2057\\pard\\plain\\f0");
    QTest::newRow("British English") << 2057 << QByteArray("\\deflang2057\\pard\\plain\\f0");
    QTest::newRow("Welsh") << 1106 << QByteArray("\\deflang1106\\pard\\plain\\lang1106\\f0");
    QTest::newRow("Spanish") << 3082 << QByteArray("\\deflang3082\\pard\\plain\\lang3082\\f0");
    QTest::newRow("French") << 1036 << QByteArray("\\deflang1036\\pard\\plain\\lang1036\\f0");
}

void TestRtfWriter::storyLanguageComesBack()
{
    QFETCH(int, language);
    QFETCH(QByteArray, written);
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 12));
    QTextCursor(&doc).insertText(QStringLiteral("Mae'r gath yn cysgu.\nUn deux trois."));
    DocumentCodec::setStoryLanguage(doc, language);
    const QByteArray rtf = DocumentCodec::encode(doc, DocumentCodec::Format::Rtf);
    QVERIFY2(rtf.contains(written), rtf.constData());
    // Every paragraph carries it.
    QCOMPARE(rtf.count("\\plain\\lang"), language > 0 && language != 2057 ? 2 : 0);

    QTextDocument back;
    QTextCursor cursor(&back);
    // Starts at -1 so the comparison fails if insert never writes the language.
    int read = -1;
    DocumentCodec::insert(rtf, cursor, &read);
    // Reading back returns the language written, with 0 coming back as 2057.
    QCOMPARE(read, language > 0 ? language : 2057);
    // A copy to the clipboard keeps the story's language.
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    // The fragment is checked only up to \pard, e.g. "\deflang1106", because its paragraphs may be
    // written differently.
    QVERIFY(DocumentCodec::encodeFragment(all.selection(), &doc).contains(written.left(written.indexOf("\\pard"))));
}

void TestRtfWriter::storyLanguageRead_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("language");
    // With no language anywhere, 0 is read.
    QTest::newRow("none") << rtfBody("Hello\\par ") << 0;
    QTest::newRow("document's only") << QByteArray("{\\rtf1\\ansi\\deflang1036 Bonjour\\par}") << 1036;
    // Word processors mark the text and leave their own default in \deflang.
    QTest::newRow("the text's, over the default")
        << QByteArray("{\\rtf1\\ansi\\deflang1033\\pard\\plain\\lang1106 Mae hi\\par\\pard\\plain\\lang1106 yn "
                      "braf\\par\\pard\\plain\\lang2057 Hello\\par}")
        << 1106;
    // The \lang1031 inside the style sheet is ignored, so the document's \deflang1036 is read.
    QTest::newRow("a style sheet's language is not the text's")
        << QByteArray("{\\rtf1\\ansi\\deflang1036{\\stylesheet{\\lang1031 Normal;}}\\pard Salut\\par}") << 1036;
    // A story in Spanish among hundreds of stray marks (the count stays small).
    QByteArray many = "{\\rtf1\\ansi\\lang3082 a\\lang3082 b";
    // Languages 1 to 499 each appear once, while 3082 appears twice and is the one expected.
    for (int i = 1; i < 500; ++i)
        many += "\\lang" + QByteArray::number(i) + " x";
    many += "}";
    QTest::newRow("hundreds of languages") << many << 3082;
}

void TestRtfWriter::storyLanguageRead()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, language);
    QTextDocument doc;
    QTextCursor cursor(&doc);
    int read = -1;
    DocumentCodec::insert(rtf, cursor, &read);
    QCOMPARE(read, language);
}

QTEST_MAIN(TestRtfWriter)
// Qt's "Family [Foundry]" names reach the file as the family alone.
void TestRtfWriter::fontFamilyWithoutFoundry()
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 12));
    QTextCharFormat tagged;
    tagged.setFontFamilies({QStringLiteral("URW Gothic [UKWN]")});
    QTextCursor(&doc).insertText(QStringLiteral("Hello"), tagged);
    const QByteArray rtf = DocumentCodec::encode(doc, DocumentCodec::Format::Rtf);
    // The bracketed foundry tag is dropped, so the font table entry ends at the family name.
    QVERIFY2(rtf.contains(" URW Gothic;}"), rtf.constData());
    QVERIFY(!rtf.contains("UKWN"));
}

#include "tst_rtfwriter.moc"
