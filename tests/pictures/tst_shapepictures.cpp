/*
 * Runs hand-built RTF through DocumentCodec::insert into a fresh QTextDocument. Each shape-wrapped
 * picture must become exactly one inline image: the object replacement character between "Before "
 * and " after". That image must have the expected size, and DocumentPictures must still hold the
 * original PNG bytes. The helpers build every input from one 40 x 20 red PNG: pict wraps its hex
 * in a \pict group, document places a body between fixed text, and read parses the result. The
 * last test goes through an installed office suite: it converts HTML to RTF, loads and re-saves
 * that RTF here, then exports our file to HTML to see the image survive.
 */
#include "picturetest.h"
#include "platform/richtext/format/documentcodec.h"
#include "platform/richtext/format/documentfileio.h"
#include "platform/richtext/format/documentpictures.h"
#include "platform/richtext/richtextbox.h"
#include "../support/office.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace PictureTest;

// Pictures that other word processors store as shapes (drawing objects) or
// positioned frames open as pictures in the line, once each, and are saved
// so that those programs show them again.
class TestShapePictures : public QObject
{
    Q_OBJECT

    static QByteArray pngHex() { return encoded(filled(40, 20, Qt::red), "png").toHex(); }
    static QByteArray jpegHex() { return encoded(filled(40, 20, Qt::blue), "jpeg").toHex(); }
    // The default goal of 600 x 300 twips is 40 x 20 pixels at 15 twips a pixel, so a picture with
    // no shape extents keeps the PNG's own size.
    static QByteArray pict(const QByteArray &extra = "\\picwgoal600\\pichgoal300")
    {
        return "{\\pict\\picscalex100\\picscaley100\\picw40\\pich20" + extra + "\\pngblip\n" + pngHex() + "}";
    }
    static QByteArray document(const QByteArray &body)
    {
        // Fixed text on both sides lets the tests check that the picture lands as one object
        // character and that no shape text leaks.
        return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\plain Before " + body + " after\\par}";
    }
    // The cursor sits at the start of an empty document, so the document holds only what the RTF
    // produced.
    static std::unique_ptr<QTextDocument> read(const QByteArray &rtf)
    {
        auto doc = std::make_unique<QTextDocument>();
        QTextCursor cursor(doc.get());
        DocumentCodec::insert(rtf, cursor);
        return doc;
    }


private slots:
    void shapeOpensAsOnePicture_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QSize>("size"); // on the page, pixels
        // The extents are 1500 twips wide (0 to 1500) and 750 twips high (276 to 1026), which is
        // 100 x 50 pixels; every row with these extents expects that size over the picture's 40 x
        // 20 goal.
        const QByteArray inst = "{\\*\\shpinst\\shpleft0\\shptop276\\shpright1500\\shpbottom1026\\shpbxcolumn"
                                "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn wzName}{\\sv Picture 1}}";
        QTest::newRow("floating shape") << "{\\shp" + inst + "{\\sp{\\sn pib}{\\sv " + pict() + "}}}}" << QSize(100, 50);
        // The picture appears twice, as the shape's pib and in its \shprslt; only one image may
        // come out.
        QTest::newRow("shape and its result")
            << "{\\shp" + inst + "{\\sp{\\sn pib}{\\sv " + pict() + "}}}{\\shprslt{\\*\\do\\dobxcolumn}" + pict() + "}}"
            << QSize(100, 50);
        QTest::newRow("inside a SHAPE field")
            << "{\\field{\\*\\fldinst {SHAPE  \\\\* MERGEFORMAT }}{\\fldrslt {\\shp" + inst + "{\\sp{\\sn pib}{\\sv "
                   + pict() + "}}}}}}"
            << QSize(100, 50);
        // The fill picture's goal is 30 x 30 twips, so a 2 x 2 image would show that the fill was
        // taken instead of the pib sized by the shape.
        QTest::newRow("fill and picture")
            << "{\\shp" + inst + "{\\sp{\\sn fillBlip}{\\sv " + pict("\\picwgoal30\\pichgoal30") + "}}{\\sp{\\sn pib}{\\sv "
                   + pict() + "}}}}"
            << QSize(100, 50);
        QTest::newRow("fill only") << "{\\shp" + inst + "{\\sp{\\sn fillBlip}{\\sv " + pict() + "}}}}" << QSize(100, 50);
        // The extents are 600 x 300 twips, so 40 x 20. The 75% picture scale would give 450 twips,
        // 30 pixels, so the shape's extents must win.
        QTest::newRow("frame of AbiWord")
            << "{\\shp{\\*\\shpinst\\shpz0\\shpbypara\\shpleft0\\shptop276\\shpbottom576\\shpright600"
               "{\\sp{\\sn pib}{\\sv {\\pict\\pngblip\\picw40\\pich20\\picwgoal600\\picscalex75\\pichgoal300\\picscaley75"
               "\\bliptag10000{\\*\\blipuid 00000000000000000000000000002710}\n" + pngHex() + "}}}"
               "{\\sp{\\sn dxTextLeft}{\\sv 0}}{\\abiframeprops frame-type:image; frame-width:0.416667in}}}"
            << QSize(40, 20);
        // The \nonshppict metafile is the plain copy for readers without shapes, and it must be
        // dropped.
        QTest::newRow("shape picture and plain copy")
            << "{\\*\\shppict" + pict() + "}{\\nonshppict{\\pict\\wmetafile8\\picw40\\pich20 0100090000}}" << QSize(40, 20);
        QTest::newRow("shape without extents keeps the picture's size")
            << "{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv " + pict() + "}}}}" << QSize(40, 20);
        // The inner shape's pib must be ignored; only the \shprslt picture is read, at its own
        // goal size.
        QTest::newRow("group of shapes: only its result")
            << "{\\shpgrp{\\*\\shpinst{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv " + pict() + "}}}}}}{\\shprslt " + pict() + "}"
            << QSize(40, 20);
    }
    void shapeOpensAsOnePicture()
    {
        QFETCH(QByteArray, body);
        QFETCH(QSize, size);
        const auto doc = read(document(body));
        const QList<QTextImageFormat> pictures = images(*doc);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(doc->toPlainText(), QStringLiteral("Before \uFFFC after"));
        // Image widths are floating point, so they are rounded before comparing with the
        // whole-pixel size.
        QCOMPARE(QSize(qRound(pictures[0].width()), qRound(pictures[0].height())), size);
        // The image name is the key under which the unconverted bytes are kept; matching the hex
        // shows the PNG was stored byte for byte.
        const auto original = DocumentPictures::original(*doc, pictures[0].name());
        QVERIFY(original);
        QCOMPARE(original->bytes.toHex(), pngHex());
    }

    // Shape properties that are not the picture stay out of the text, and
    // hostile numbers and nesting do no harm.
    void shapeTextAndBadNumbersStayOut()
    {
        // The extents sit at the 32-bit limits and beyond them, and the description text must not
        // reach the document. The input also has a 100-letter pibName, a pib with no value, an
        // empty \sp and a stray \sv.
        const auto doc = read(document(
            "{\\shp{\\*\\shpinst\\shpleft-2147483648\\shpright2147483647\\shptop5\\shpbottom-99999999999"
            "{\\sp{\\sn wzDescription}{\\sv A red box}}{\\sp{\\sn pib}{\\sv " + pict() + "}}"
            "{\\sp{\\sn pibName}{\\sv " + QByteArray(100, 'x') + "}}{\\sp{\\sn pib}}{\\sp}{\\sv}}}"));
        QCOMPARE(doc->toPlainText(), QStringLiteral("Before \uFFFC after"));
        // value(0) yields a default format with zero size when no image was read, which then fails
        // the bounds below.
        const QTextImageFormat f = images(*doc).value(0);
        // Whatever size the reader picks from the broken extents, it must be positive and capped
        // rather than negative or huge.
        QVERIFY(f.width() >= 1 && f.width() <= 8000);
        QVERIFY(f.height() >= 1 && f.height() <= 8000);
    }

    void libreOfficeShapeRoundTrip()
    {
        QTemporaryDir dir;
        // LibreOffice writes a floating picture as a shape.
        const QString png = dir.filePath(QStringLiteral("red.png"));
        // The same 40 x 20 red PNG that pict embeds.
        QVERIFY(writeFile(png, encoded(filled(40, 20, Qt::red), "png")));
        // align="left" makes the picture float, so the suite writes it as a shape rather than
        // inline.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("float.html")),
                          "<html><body><p>Before <img src=\"red.png\" width=\"40\" height=\"20\" align=\"left\"> after</p>"
                          "</body></html>"));
        // Skips the test when no office suite is available to run.
        OFFICE_OR_SKIP();
        OFFICE_VERIFY(Office::run({QStringLiteral("--infilter=HTML (StarWriter)"), QStringLiteral("--convert-to"),
                                   QStringLiteral("rtf:Rich Text Format"), QStringLiteral("--outdir"),
                                   dir.filePath(QStringLiteral("lo")), dir.filePath(QStringLiteral("float.html"))},
                                  dir.path()));
        // The converter names its output after the input file, in the lo folder given as --outdir.
        const QString written = dir.filePath(QStringLiteral("lo/float.rtf"));
        QFile f(written);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Guards the premise: without a pib shape property the file would not exercise the shape
        // reader at all.
        QVERIFY2(f.readAll().contains("{\\sn pib}"), "LibreOffice no longer writes a shape; the case needs another input");

        // RichTextBox supplies the document that DocumentFileIo loads into and saves from, as the
        // editor does.
        RichTextBox editor;
        QVERIFY(DocumentFileIo::load(written, *editor.document()));
        QCOMPARE(images(*editor.document()).size(), 1);
        const QString ours = dir.filePath(QStringLiteral("ours.rtf"));
        // Saving as RTF gives the file that the suite must read back.
        QVERIFY(DocumentFileIo::save(*editor.document(), ours, DocumentCodec::Format::Rtf));

        // LibreOffice shows the picture of our file: its HTML export has it.
        OFFICE_VERIFY(Office::convert({ours}, QStringLiteral("html"), dir.filePath(QStringLiteral("back"))));
        QFile html(dir.filePath(QStringLiteral("back/ours.html")));
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QByteArray page = html.readAll();
        // On failure the last 600 bytes of the exported page are printed to show what the suite
        // made of the file.
        QVERIFY2(page.contains("<img"), page.right(600).constData());
        QVERIFY(page.contains("Before") && page.contains("after"));
    }
};

// QTEST_MAIN rather than the GUI-less form, since RichTextBox is a widget.
QTEST_MAIN(TestShapePictures)
#include "tst_shapepictures.moc"
