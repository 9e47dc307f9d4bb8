// The About box with a reseller's files in a temporary program folder: what
// shows, how the logo and the address behave, and what is refused.
#include "about/aboutdialog.h"
#include "platform/animation/animationwidget.h"
#include "platform/urlopener/urlopener.h"
#include "services/resstring.h"
#include "tests/support/aviwriter.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// The reseller address used across the tests; every click test expects exactly this string back
// from the URL opener script, so it must be a form the dialog accepts: an https scheme with a
// host.
const QString Address = QStringLiteral("https://www.example.org/school");
// The title label's text when no details are added. The version comes from a build-time macro. The
// text ends in a newline, so detail text is compared as BaseTitle plus what the file adds.
const QString BaseTitle = QStringLiteral("Penwhirl - An easy-to-use Word Processor\nVersion: %1\n")
                              .arg(QStringLiteral(PENWHIRL_VERSION));
} // namespace

// Each test gets a fresh temporary folder from init, and the dialog is opened on it as its program
// folder, so reseller files written by one test never reach another.
class TestAbout : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    // Holds the most recent dialog so child() can search it. Calling open() again replaces it, and
    // cleanup destroys it before the folder it reads.
    std::unique_ptr<AboutDialog> m_box;

    // Writes the bytes exactly as given, with no line-ending or encoding change, so tests can feed
    // CRLF endings and non-UTF-8 bytes. A failing QVERIFY here returns only from this helper: the
    // failure is recorded, but the calling test carries on.
    void write(const QString &name, const QByteArray &content)
    {
        QFile file(m_folder->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    // A 120x30 solid picture, small enough to be shown at its own size, which logoWithAddress
    // checks.
    void writeLogo()
    {
        QImage logo(120, 30, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        // Saved as PNG under the .oem name: the picture is known by its content.
        QVERIFY(logo.save(m_folder->filePath(QStringLiteral("Logo.oem")), "PNG"));
    }
    // Builds the box with no parent over the temporary folder and shows it, so the tests'
    // visibility checks reflect what the dialog decided. A second call builds a new box that reads
    // the files again.
    AboutDialog &open()
    {
        m_box = std::make_unique<AboutDialog>(nullptr, m_folder->path());
        m_box->show();
        return *m_box;
    }
    // Finds a descendant of the current box by object name. It returns null when nothing of type T
    // has that name, and the tests dereference the result directly.
    template<typename T = QLabel>
    T *child(const char *name) const
    {
        return m_box->findChild<T *>(QLatin1String(name));
    }
    QString title() const { return child("lblTitle")->text(); }
    // A hand is recognised as a bitmap cursor with its hotspot at (5, 0) and a real pixmap, not as
    // a standard cursor shape.
    static bool isHand(const QWidget *w)
    {
        return w->cursor().shape() == Qt::BitmapCursor && w->cursor().hotSpot() == QPoint(5, 0)
               && !w->cursor().pixmap().isNull();
    }

private slots:
    // Clears and enables the URL opener script, so opened() lists only this test's clicks.
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        UrlOpenerScript::instance().reset();
        UrlOpenerScript::instance().enable();
    }
    // The box is destroyed first, then the folder it was reading.
    void cleanup()
    {
        m_box.reset();
        m_folder.reset();
    }

    // With an empty folder, the logo and link stay hidden, the animation is idle, and the
    // description is three resource strings joined by newlines.
    void noOemFiles()
    {
        AboutDialog &box = open();
        QCOMPARE(box.windowTitle(), QStringLiteral("About Penwhirl"));
        QCOMPARE(title(), BaseTitle);
        QCOMPARE(child("lblDescription")->text(),
                 resString(433) + '\n' + resString(434) + '\n' + resString(438));
        QVERIFY(!child("imgOEMLogo")->isVisible());
        QVERIFY(!child("lblOEM_URL")->isVisible());
        QVERIFY(!child<AnimationWidget>("Animation")->isPlaying());
        // The pen picture is present even though the folder is empty, so it does not come from the
        // folder.
        QVERIFY(!child("imgPen")->pixmap().isNull());
        // The credit lines are ours, not placeholders.
        for (int id : {433, 434, 438})
            QVERIFY(!resString(id).isEmpty() && resString(id) != QLatin1String("ERROR"));
    }

    // A URL.oem ending in CRLF is still accepted. The logo itself becomes the link, with tooltip
    // and hand cursor, and the separate address label stays hidden. Details.oem is ignored beside
    // a logo, so the title stays BaseTitle.
    void logoWithAddress()
    {
        writeLogo();
        write(QStringLiteral("URL.oem"), Address.toUtf8() + "\r\n");
        write(QStringLiteral("Details.oem"), "Not shown beside a logo\n");
        open();
        QLabel *logo = child("imgOEMLogo");
        QVERIFY(logo->isVisible());
        QCOMPARE(logo->pixmap().size(), QSize(120, 30));
        QCOMPARE(logo->toolTip(), Address);
        QVERIFY(isHand(logo));
        QVERIFY(!child("lblOEM_URL")->isVisible());
        QCOMPARE(title(), BaseTitle);
        // The click passes the bare address, without the line ending, to the opener, and passes it
        // once.
        QTest::mouseClick(logo, Qt::LeftButton);
        QCOMPARE(UrlOpenerScript::instance().opened(), QStringList{Address});
    }

    // Without a logo, the address shows as underlined text in pure blue (0, 0, 255) with the hand
    // cursor.
    void addressOnly()
    {
        write(QStringLiteral("URL.oem"), Address.toUtf8());
        open();
        QLabel *link = child("lblOEM_URL");
        QVERIFY(link->isVisible());
        QCOMPARE(link->text(), Address);
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(isHand(link));
        QVERIFY(!child("imgOEMLogo")->isVisible());
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(UrlOpenerScript::instance().opened(), QStringList{Address});
    }

    // With no URL.oem, the logo is only a picture: arrow cursor, no tooltip, and a click opens
    // nothing.
    void logoOnly()
    {
        writeLogo();
        open();
        QLabel *logo = child("imgOEMLogo");
        QVERIFY(logo->isVisible());
        QCOMPARE(logo->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(logo->toolTip().isEmpty());
        QTest::mouseClick(logo, Qt::LeftButton);
        QVERIFY(UrlOpenerScript::instance().opened().isEmpty());
    }

    // A 2000x100 picture saved as JPEG under the .oem name must fit within 288x96 and keep its
    // 20:1 shape. For example, shrunk to width 288 the height becomes about 14, and 288 / 14 gives
    // 20 by integer division.
    void oversizedLogoIsShrunk()
    {
        QImage logo(2000, 100, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QVERIFY(logo.save(m_folder->filePath(QStringLiteral("Logo.oem")), "JPG"));
        open();
        const QSize shown = child("imgOEMLogo")->pixmap().size();
        QVERIFY(shown.width() <= 288 && shown.height() <= 96);
        QCOMPARE(shown.width() / shown.height(), 20);
    }

    // A second line in URL.oem is ignored rather than making the whole file unusable.
    void onlyFirstAddressLine()
    {
        write(QStringLiteral("URL.oem"), Address.toUtf8() + "\nhttps://second.example.org/\n");
        open();
        QCOMPARE(child("lblOEM_URL")->text(), Address);
    }

    // Each row is URL.oem content the dialog must refuse: empty or blank first line, local paths,
    // file and smb addresses, script and unlisted schemes, http with no host, mailto with no
    // recipient, a bare host name, an inner space, and a 5000-letter tail.
    void unusableFilesCountAsAbsent_data()
    {
        QTest::addColumn<QByteArray>("url");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank line first") << QByteArray("\nhttps://www.example.org/\n");
        QTest::newRow("file address") << QByteArray("file:///etc/passwd");
        QTest::newRow("path") << QByteArray("/usr/bin/xterm");
        QTest::newRow("windows share") << QByteArray("smb://server/share/setup.exe");
        QTest::newRow("script") << QByteArray("javascript:alert(1)");
        QTest::newRow("desktop file") << QByteArray("/usr/share/applications/xterm.desktop");
        QTest::newRow("other scheme") << QByteArray("ftp://ftp.example.org/");
        QTest::newRow("no host") << QByteArray("http://");
        QTest::newRow("no recipient") << QByteArray("mailto:");
        QTest::newRow("no scheme") << QByteArray("www.example.org");
        QTest::newRow("space inside") << QByteArray("https://example.org/a b");
        QTest::newRow("far too long") << "https://example.org/" + QByteArray(5000, 'a');
    }
    // In every row Logo.oem is not a picture either, so both link and logo stay hidden. The
    // details then follow the title after an empty line, because BaseTitle already ends in a
    // newline and the added text starts with another.
    void unusableFilesCountAsAbsent()
    {
        QFETCH(QByteArray, url);
        write(QStringLiteral("URL.oem"), url);
        write(QStringLiteral("Logo.oem"), "this is not a picture\n");
        write(QStringLiteral("Details.oem"), "Sold by Example Ltd\n");
        open();
        QVERIFY(!child("lblOEM_URL")->isVisible());
        QVERIFY(!child("imgOEMLogo")->isVisible());
        // A logo that is not a picture counts as none: the details show.
        QCOMPARE(title(), BaseTitle + "\nSold by Example Ltd");
        // The hidden label is clicked anyway to show it opens nothing. UrlOpener::open refuses the
        // same text directly, so the refusal does not rest on the dialog alone.
        QTest::mouseClick(child("lblOEM_URL"), Qt::LeftButton);
        QVERIFY(UrlOpenerScript::instance().opened().isEmpty());
        QVERIFY(!UrlOpener::open(QString::fromUtf8(url)));
    }

    // A mailto with a recipient, an upper-case scheme, and a web address without a trailing slash
    // are all accepted as written.
    void addressesThatOpen_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("mail") << QStringLiteral("mailto:office@example.org");
        QTest::newRow("upper-case scheme") << QStringLiteral("HTTP://WWW.EXAMPLE.ORG/");
        QTest::newRow("plain web") << QStringLiteral("http://example.org");
    }
    void addressesThatOpen()
    {
        QFETCH(QString, url);
        // Surrounding spaces and the CRLF are trimmed, so both the label and the opener get the
        // bare address.
        write(QStringLiteral("URL.oem"), "  " + url.toUtf8() + "  \r\n");
        open();
        QCOMPARE(child("lblOEM_URL")->text(), url);
        QTest::mouseClick(child("lblOEM_URL"), Qt::LeftButton);
        QCOMPARE(UrlOpenerScript::instance().opened(), QStringList{url});
    }

    // 'added' is what follows BaseTitle: each line after its own newline, with CR and LF removed
    // and empty lines kept. A final line ending adds no extra line, so "\n" adds one newline and
    // an empty file adds nothing. Text with a UTF-8 byte-order mark is read as UTF-8, and the mark
    // is dropped.
    void detailLines_data()
    {
        QTest::addColumn<QByteArray>("details");
        QTest::addColumn<QString>("added");
        QTest::newRow("empty lines kept") << QByteArray("Example Ltd\r\n\r\nTel 01234\r\n")
                                          << QStringLiteral("\nExample Ltd\n\nTel 01234");
        QTest::newRow("last line unended") << QByteArray("one\ntwo") << QStringLiteral("\none\ntwo");
        QTest::newRow("only an empty line") << QByteArray("\n") << QStringLiteral("\n");
        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("Windows-1252") << QByteArray("Caf\xe9") << QStringLiteral("\nCaf\u00e9");
        // Where Windows-1252 and Latin-1 differ: curly quotes, dash, euro.
        QTest::newRow("Windows-1252 quotes and euro")
            << QByteArray("\x93" "Best\x94 \x96 \x80" "5") << QStringLiteral("\n\u201cBest\u201d \u2013 \u20ac5");
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xef\xbb\xbf\xe2\x80\x9c" "Best\xe2\x80\x9d") << QStringLiteral("\n\u201cBest\u201d");
        QTest::newRow("markup stays text") << QByteArray("<b>bold</b>") << QStringLiteral("\n<b>bold</b>");
    }
    void detailLines()
    {
        QFETCH(QByteArray, details);
        QFETCH(QString, added);
        write(QStringLiteral("Details.oem"), details);
        open();
        QCOMPARE(title(), BaseTitle + added);
        // Plain-text format is what keeps the markup row showing its tags literally.
        QCOMPARE(child("lblTitle")->textFormat(), Qt::PlainText);
    }

    // 400 lines of over 300 letters each: only the first 50 are kept, each cut to 200 characters.
    // BaseTitle splits into three parts (name, version, and the empty part after its final
    // newline), hence 3 + 50.
    void manyDetailsAreCappedAndReadable()
    {
        QByteArray details;
        for (int i = 0; i < 400; ++i)
            details += "Line " + QByteArray::number(i) + ' ' + QByteArray(300, 'x') + '\n';
        write(QStringLiteral("Details.oem"), details);
        open();
        const QStringList lines = title().split('\n');
        QCOMPARE(lines.size(), 3 + 50);
        QVERIFY(lines.last().startsWith(QLatin1String("Line 49 ")));
        QCOMPARE(lines.last().size(), 200);
        // Every line can be reached: the label is as tall as its text, and the
        // area around it scrolls when the box would be too tall.
        QLabel *label = child("lblTitle");
        // QTRY because the label's height settles only after layout; a height at least
        // heightForWidth means no line is clipped.
        QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
        auto *area = child<QScrollArea>("titleArea");
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        // The box stays under 800 pixels tall, and the excess scrolls inside titleArea.
        QVERIFY(m_box->height() < 800);
    }

    // Five short detail lines fit without scrolling, so the scroll bar's maximum is 0.
    void fewDetailsShowWithoutScrolling()
    {
        write(QStringLiteral("Details.oem"), "Example Ltd\nUnit 4, The Green\nExampleton\nEX1 2AB\nTel 01234 567890\n");
        open();
        QLabel *label = child("lblTitle");
        QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
        QCOMPARE(child<QScrollArea>("titleArea")->verticalScrollBar()->maximum(), 0);
    }

    // A two-frame AVI is built in memory under the name the dialog looks for. The animation starts
    // by itself when the box opens and reaches frame 1, the second frame, within QTRY's timeout.
    void clipPlays()
    {
        AviWriter::Spec s;
        s.frames = {AviWriter::solid(s, qRgb(255, 0, 0)), AviWriter::solid(s, qRgb(0, 0, 255))};
        write(QStringLiteral("Barvosk Logo.avi"), AviWriter::make(s));
        open();
        auto *animation = child<AnimationWidget>("Animation");
        QVERIFY(animation->isPlaying());
        QTRY_VERIFY(animation->currentFrame() == 1);
    }

    // A file that starts like an AVI but stops after a few bytes: the box still opens, and the
    // animation stays stopped.
    void brokenClipShowsNothing()
    {
        write(QStringLiteral("Barvosk Logo.avi"), "RIFF\x10\0\0\0AVI LIST");
        open();
        QVERIFY(m_box->isVisible());
        QVERIFY(!child<AnimationWidget>("Animation")->isPlaying());
    }

    // The first box finds no URL.oem. The file is then written and a second box opened, and that
    // one shows the link, so each box reads the folder when it is built.
    void filesAreReadAfresh()
    {
        open();
        QVERIFY(!child("lblOEM_URL")->isVisible());
        write(QStringLiteral("URL.oem"), Address.toUtf8());
        open();
        QVERIFY(child("lblOEM_URL")->isVisible());
    }

    // 0 means clicking OK; any other value is a key code sent to the box.
    void closes_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    // The box is modal and OK is its default button, so Return presses it. With the click, Return,
    // or Escape, finished is emitted once and the box hides.
    void closes()
    {
        QFETCH(int, how);
        AboutDialog &box = open();
        QVERIFY(box.isModal());
        auto *ok = child<QPushButton>("cmdOK");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        QSignalSpy finished(&box, &QDialog::finished);
        if (how == 0)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            QTest::keyClick(&box, Qt::Key(how));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!box.isVisible());
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
