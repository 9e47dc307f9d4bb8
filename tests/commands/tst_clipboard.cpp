// The clipboard between documents and other programs: RTF and plain text
// out, RTF, text and pictures in.
#include "../support/appfixture.h"
#include "commandhelpers.h"
#include "platform/richtext/format/documentcodec.h"
#include "platform/units.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>

class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test, so that one test's copy never feeds another test's paste.
    void init() { QApplication::clipboard()->clear(); }

    void copyOffersTextAndRtf()
    {
        AppFixture app;
        app.start();
        RichTextBox *ed = app.doc(0)->editor();
        QTest::keyClicks(ed, QStringLiteral("Hello world"));
        // Positions 6 to 10 of "Hello world": "world".
        select(ed, 6, 5);
        ed->setSelectionBold(true);
        menuItem(app.doc(0), Command::Copy)->trigger();
        const QMimeData *data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QStringLiteral("world"));
        // The same RTF bytes are offered under both text/rtf and application/rtf.
        QVERIFY(DocumentCodec::looksLikeRtf(data->data(QStringLiteral("text/rtf"))));
        QCOMPARE(data->data(QStringLiteral("application/rtf")), data->data(QStringLiteral("text/rtf")));
    }

    void rtfPastesIntoSecondDocumentWithFormatting()
    {
        AppFixture app;
        app.start();
        RichTextBox *from = app.doc(0)->editor();
        QTest::keyClicks(from, QStringLiteral("big red"));
        select(from, 0, 7);
        from->setSelectionBold(true);
        from->setSelectionItalic(true);
        from->setSelectionFontSize(20);
        from->setSelectionColor(QColor(200, 0, 0));
        button(app.doc(0), Command::Copy)->trigger();

        app.documents().create(DocumentKind::RichText);
        RichTextBox *to = app.doc(1)->editor();
        QTest::keyClicks(to, QStringLiteral("A "));
        // Only the RTF travels: a copy from another program brings no HTML.
        auto *onlyRtf = new QMimeData;
        for (const QString &format : {QStringLiteral("text/rtf"), QStringLiteral("text/plain")})
            onlyRtf->setData(format, QApplication::clipboard()->mimeData()->data(format));
        QApplication::clipboard()->setMimeData(onlyRtf);
        button(app.doc(1), Command::Paste)->trigger();

        QCOMPARE(to->text(), QStringLiteral("A big red"));
        // The pasted "big red" starts at position 2, after "A ".
        select(to, 2, 7);
        QCOMPARE(to->selectionBold(), std::optional<bool>(true));
        QCOMPARE(to->selectionItalic(), std::optional<bool>(true));
        QCOMPARE(to->selectionFontSize(), std::optional<double>(20));
        QCOMPARE(to->selectionColor(), std::optional<QColor>(QColor(200, 0, 0)));
        // The "A" that was already there stays plain, so the pasted formatting does not spread
        // onto it.
        select(to, 0, 1);
        QCOMPARE(to->selectionBold(), std::optional<bool>(false));
    }

    void foreignRtfKeepsFormatting_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("text/rtf") << "text/rtf";
        QTest::newRow("application/rtf") << "application/rtf";
        QTest::newRow("text/richtext") << "text/richtext";
    }
    void foreignRtfKeepsFormatting()
    {
        QFETCH(QString, format);
        AppFixture app;
        app.start();
        RichTextBox *ed = app.doc(0)->editor();
        auto *data = new QMimeData;
        // "Bold" is in a bold group and "italic" is in an italic group.
        data->setData(format, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                              "\\pard\\plain\\f0\\fs24 {\\b Bold} and {\\i italic}\\par}");
        // Plain text is offered as well, so the formatting checks show that the RTF was the form
        // that was pasted.
        data->setText(QStringLiteral("Bold and italic"));
        QApplication::clipboard()->setMimeData(data);
        QVERIFY(button(app.doc(0), Command::Paste)->isEnabled());
        button(app.doc(0), Command::Paste)->trigger();
        // Only the start is compared, because the RTF ends with \par.
        QVERIFY(ed->text().startsWith(QStringLiteral("Bold and italic")));
        select(ed, 0, 4);
        QCOMPARE(ed->selectionBold(), std::optional<bool>(true));
        // "Bold and " is 9 characters long, so "italic" covers positions 9 to 14.
        select(ed, 9, 6);
        QCOMPARE(ed->selectionItalic(), std::optional<bool>(true));
        QCOMPARE(ed->selectionBold(), std::optional<bool>(false));
        // The paste is one undo step.
        ed->undo();
        QCOMPARE(ed->text(), QString());
    }

    void picturePastesAsPicture_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("shrunk");
        QTest::newRow("small") << 40 << false;
        QTest::newRow("wider than the line") << 4000 << true;
    }
    void picturePastesAsPicture()
    {
        QFETCH(int, width);
        QFETCH(bool, shrunk);
        AppFixture app;
        app.start();
        RichTextBox *ed = app.doc(0)->editor();
        QTest::keyClicks(ed, QStringLiteral("a X b"));
        // "a X b" puts the X at position 2.
        select(ed, 2, 1); // the picture takes the selection's place
        QImage image(width, 30, QImage::Format_RGB32);
        image.fill(Qt::green);
        QApplication::clipboard()->setImage(image);
        QVERIFY(button(app.doc(0), Command::Paste)->isEnabled());
        button(app.doc(0), Command::Paste)->trigger();
        // The picture is one object-replacement character in the X's place.
        QCOMPARE(ed->text(), QStringLiteral("a ") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral(" b"));
        select(ed, 2, 1);
        const QTextImageFormat picture = ed->textCursor().charFormat().toImageFormat();
        QVERIFY(picture.isValid());
        // The picture is stored under its format's name, at the clipboard's full size, even when
        // it is drawn smaller.
        const QImage stored =
            ed->document()->resource(QTextDocument::ImageResource, QUrl(picture.name())).value<QImage>();
        QCOMPARE(stored.size(), image.size());
        const double line = Units::twipsToPixels(app.doc(0)->page().lineWidth);
        QVERIFY(picture.width() <= line);
        // Only the 4000-pixel picture is drawn narrower than it is.
        QCOMPARE(picture.width() < width, shrunk);
        // The shape is kept: 40/30 rounds to 1, and 4000/30 rounds to 133.
        QCOMPARE(qRound(picture.width() / picture.height()), qRound(double(width) / 30)); // shape kept
    }
};

// Creates the application object and runs each private slot as a test, with init before every one.
QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
