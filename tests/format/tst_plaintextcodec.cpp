/*
 * Checks the plain-text codec both ways. The import rows feed raw bytes through
 * DocumentCodec::insert into an empty document and compare the text it ends up with. The export
 * cases encode a document with Format::PlainText and check the bytes, once directly and once
 * through a file written to disk and read back.
 */
#include "platform/richtext/format/documentcodec.h"
#include "platform/richtext/format/plaintextcodec.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using DocumentCodec::Format;

class TestPlainTextCodec : public QObject
{
    Q_OBJECT
private slots:
    void import_data();
    void import();
    void exportReadsBackIdentical();
    void pictureAndLineBreakExport();
};

void TestPlainTextCodec::import_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString word = QStringLiteral("caf\u00e9 \u20ac \u4e2d");
    QTest::newRow("utf8 no bom") << word.toUtf8() << word;
    QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF") + word.toUtf8() << word;
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (QChar c : word) {
        // For example, e-acute (U+00E9) gives E9 00 here and 00 E9 in the big-endian copy, each
        // after its own byte-order mark.
        le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    QTest::newRow("utf16 le bom") << le << word;
    QTest::newRow("utf16 be bom") << be << word;
    // Invalid as UTF-8, so Windows-1252: 0x80 is the euro sign, 0xE9 e-acute.
    QTest::newRow("utf16 lone surrogate") << QByteArray("\xFF\xFE" "a\0" "\x3D\xD9" "b\0", 8) << QStringLiteral("a\ufffdb");
    QTest::newRow("windows-1252") << QByteArray("caf\xE9 \x80 \x93q\x94") << QStringLiteral("caf\u00e9 \u20ac \u201cq\u201d");
    QTest::newRow("crlf, cr, lf") << QByteArray("a\r\nb\rc\nd") << QStringLiteral("a\nb\nc\nd");
    // Only the last newline is dropped: the first ends the line "a", the second ends an empty
    // line, so one newline remains in the text.
    QTest::newRow("final newline ends the line") << QByteArray("a\n\n") << QStringLiteral("a\n");
    // Braces and a backslash alone do not make RTF; this header is not the RTF one, so every byte
    // stays text.
    QTest::newRow("not rtf despite braces") << QByteArray("{\\rtx1 x}") << QStringLiteral("{\\rtx1 x}");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestPlainTextCodec::import()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTextDocument doc;
    QTextCursor cursor(&doc);
    DocumentCodec::insert(bytes, cursor);
    QCOMPARE(doc.toPlainText(), text);
}

void TestPlainTextCodec::exportReadsBackIdentical()
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    // The text mixes a character outside the Basic Multilingual Plane, an empty paragraph and a
    // tab, so the round trip below covers surrogate pairs and blank lines.
    cursor.insertText(QStringLiteral("First line \u00e9\u00e8\nSecond \U0001F600 line\n\n\tTabbed \u0416"));
    const QByteArray bytes = DocumentCodec::encode(doc, Format::PlainText);
    // Export writes no UTF-8 byte-order mark.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    // Export is the document's text as UTF-8 with one newline closing the last line.
    QCOMPARE(QString::fromUtf8(bytes), doc.toPlainText() + QLatin1Char('\n'));

    // Through a real file, as Export and Open do it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("story.txt"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes), bytes.size());
    out.close();
    QFile in(path);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QTextDocument back;
    QTextCursor c(&back);
    DocumentCodec::insert(in.readAll(), c);
    QCOMPARE(back.toPlainText(), doc.toPlainText());
    // Equal block counts show that the closing newline added on export is not read back as an
    // extra empty paragraph.
    QCOMPARE(back.blockCount(), doc.blockCount());
    QCOMPARE(DocumentCodec::encode(back, Format::PlainText), bytes);
}

void TestPlainTextCodec::pictureAndLineBreakExport()
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertText(QStringLiteral("a"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("x:1")), image);
    cursor.insertImage(QStringLiteral("x:1"));
    cursor.insertText(QString(QChar::LineSeparator) + QStringLiteral("b"));
    // The picture leaves no character behind, and the line separator is written as a newline, just
    // like a paragraph end.
    QCOMPARE(DocumentCodec::encode(doc, Format::PlainText), QByteArray("a\nb\n"));
}

QTEST_MAIN(TestPlainTextCodec)
#include "tst_plaintextcodec.moc"
