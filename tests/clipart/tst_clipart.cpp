/*
 * These tests cover clip art from finding pictures in a folder to putting one into a document: the
 * probe that decides whether a collection is installed, the gallery window's folder groups,
 * thumbnails, search and near-word suggestions, choosing by double-click, insertClipArt scaling
 * the picture to the line and naming it, the message shown when a clip cannot be used, SVG files
 * whose outside references must not be fetched, and a folder of 100,000 files. initTestCase builds
 * one small collection that several tests share. init resets and enables DialogScript before each
 * test, so the dialogs those tests open take scripted answers instead of waiting for a user.
 */
#include "document/pictures/insertpicture.h"
#include "picturetest.h"
#include "platform/accessibility/announcer.h"
#include "platform/clipart/clipartcatalogue.h"
#include "platform/clipart/clipartmodel.h"
#include "platform/clipart/clipartdialog.h"
#include "platform/clipart/picturefile.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/richtext/richtextbox.h"
#include "../support/normalaccount.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace PictureTest;

namespace {
// A 400×200 solid green drawing; its 2:1 shape is what makes the inserted picture 160 by 80 below.
const QByteArray GreenSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='200'>"
                            "<rect width='400' height='200' fill='#00ff00'/></svg>";

// The image is converted to ARGB32 so that pixel() carries alpha; only visible pixels that are
// strongly red with little green count.
bool hasRed(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = QColor::fromRgba(rgb.pixel(x, y));
            if (c.alpha() > 0 && c.red() > 200 && c.green() < 60)
                return true;
        }
    return false;
}
} // namespace

// The clip-art probe, the gallery window and Insert > Clipart, on small
// collections made in temporary folders.
class TestClipArt : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // The collection sits in m_dir, which lives as long as the test object, so every test sees the
    // same files.
    QString m_collection;

    // Missing parent folders are made first. The path comes back empty if writing fails, and
    // initTestCase ignores the result.
    QString make(const QString &relative, const QByteArray &content) const
    {
        const QString path = m_collection + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        return writeFile(path, content) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        // Test mode sends Qt's standard locations to test folders, so the gallery's defaults stay
        // away from the user's own ones.
        QStandardPaths::setTestModeEnabled(true);
        m_collection = m_dir.filePath(QStringLiteral("Clipart"));
        // One top folder "svg" holds animals (an SVG, a PNG and a text file), plants (a good and a
        // broken SVG) and plants/flowers (a JPEG); the gallery is expected to list the folders
        // below "svg".
        make(QStringLiteral("svg/animals/big_cat.svg"), GreenSvg);
        make(QStringLiteral("svg/animals/dog.png"), encoded(filled(64, 48, Qt::yellow), "png"));
        make(QStringLiteral("svg/animals/read_me.txt"), "not a picture");
        make(QStringLiteral("svg/plants/tree.svg"), GreenSvg);
        make(QStringLiteral("svg/plants/broken.svg"), "<svg><g><rect");
        make(QStringLiteral("svg/plants/flowers/rose.jpg"), encoded(filled(30, 30, Qt::magenta), "jpeg"));
    }
    void init()
    {
        DialogScript::instance().reset();
        DialogScript::instance().enable();
    }

    void probe_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("installed");
        // The "-" entry is a marker: no folder is made at all.
        QTest::newRow("no folder") << QStringList{QStringLiteral("-")} << false;
        QTest::newRow("empty folder") << QStringList{} << false;
        QTest::newRow("no pictures") << QStringList{QStringLiteral("a.txt"), QStringLiteral("b/c.doc")} << false;
        // A picture with an upper-case extension three folders down still counts, and the text and
        // .doc files in the row before it do not.
        QTest::newRow("a picture deep down") << QStringList{QStringLiteral("a.txt"), QStringLiteral("x/y/z/pic.SVG")} << true;
    }
    void probe()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, installed);
        QTemporaryDir dir;
        QString folder = dir.filePath(QStringLiteral("c"));
        if (files == QStringList{QStringLiteral("-")})
            folder = dir.filePath(QStringLiteral("missing"));
        else
            QDir().mkpath(folder);
        for (const QString &f : files) {
            if (f == QLatin1String("-"))
                continue;
            QDir().mkpath(QFileInfo(folder + QLatin1Char('/') + f).path());
            QVERIFY(writeFile(folder + QLatin1Char('/') + f, "x"));
        }
        // The probe and clipArtInstalled must agree on each row, and the shared collection must
        // count as installed every time.
        QCOMPARE(clipArtProbe(folder), installed);
        QCOMPARE(clipArtInstalled(folder), installed);
        QVERIFY(clipArtInstalled(m_collection));
    }

    void galleryGroupsSearchesAndChooses()
    {
        QTemporaryDir cache;
        // Thumbnails go to a fresh temporary cache, so the files found in it afterwards come from
        // this test alone.
        ClipArtDialog gallery(m_collection, nullptr, {.cacheFolder = cache.path()});
        gallery.show();
        auto *folders = gallery.findChild<QListWidget *>(QStringLiteral("lstFolders"));
        auto *clips = gallery.findChild<QListView *>(QStringLiteral("lstClips"));
        auto *search = gallery.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        auto *insert = gallery.findChild<QPushButton *>(QStringLiteral("cmdInsert"));
        QVERIFY(folders && clips && search && insert);

        // Folders below the collection's one top folder; text files are not clips.
        QStringList groups;
        for (int i = 0; i < folders->count(); ++i)
            groups << folders->item(i)->text();
        QCOMPARE(groups, (QStringList{QStringLiteral("animals"), QStringLiteral("plants"), QStringLiteral("plants/flowers")}));
        // The first group, animals, shows two clips: the text file is left out, and "big_cat" is
        // shown with a space.
        QCOMPARE(clips->model()->rowCount(), 2);
        QCOMPARE(clips->model()->index(0, 0).data().toString(), QStringLiteral("big cat"));
        QVERIFY(!insert->isEnabled());

        // Thumbnails are made as they are shown and kept in the cache folder;
        // a clip that can't be drawn leaves the gallery.
        folders->setCurrentRow(1);
        QCOMPARE(clips->model()->rowCount(), 2);
        QTRY_COMPARE(clips->model()->rowCount(), 1);
        QTRY_VERIFY(!gallery.model()->busy());
        QCOMPARE(clips->model()->index(0, 0).data().toString(), QStringLiteral("tree"));
        QCOMPARE(clips->model()->index(0, 0).data(Qt::DecorationRole).value<QImage>().width(), ThumbnailCache::Side);
        QVERIFY(!QDir(cache.path()).entryList({QStringLiteral("*.png")}).isEmpty());
        QVERIFY(!QDir(cache.path()).entryList({QStringLiteral("*.bad")}).isEmpty());

        // The search looks through every folder.
        QTest::keyClicks(search, QStringLiteral("DO"));
        QCOMPARE(clips->model()->rowCount(), 1);
        QCOMPARE(clips->model()->index(0, 0).data().toString(), QStringLiteral("dog"));
        search->clear();
        QTest::keyClicks(search, QStringLiteral("nothing like it"));
        QCOMPARE(clips->model()->rowCount(), 0);
        auto *nothing = gallery.findChild<QLabel *>(QStringLiteral("lblNothingFound"));
        QVERIFY(nothing && nothing->isVisible());
        QCOMPARE(nothing->text(), QStringLiteral("There are no pictures of \"nothing like it\". Try another word."));
        // A word spelt as it sounds finds nothing, says so and offers the near word.
        search->clear();
        QVERIFY(!nothing->isVisible());
        // The label stops at "Did you mean:" because the suggested word appears on a button; the
        // announcement reads the word out after it. Clicking the button puts "cat" into the
        // search, which finds "big cat" and hides the label.
        QTest::keyClicks(search, QStringLiteral("kat"));
        QCOMPARE(clips->model()->rowCount(), 0);
        QVERIFY(nothing->isVisible());
        QCOMPARE(nothing->text(), QStringLiteral("There are no pictures of \"kat\". Did you mean:"));
        QCOMPARE(Accessibility::lastAnnouncement(&gallery),
                 QStringLiteral("There are no pictures of \"kat\". Did you mean: cat"));
        auto *near = gallery.findChild<QPushButton *>(QStringLiteral("cmdNearWord1"));
        QVERIFY(near && near->isVisible());
        QCOMPARE(near->text(), QStringLiteral("cat"));
        near->click();
        QCOMPARE(search->text(), QStringLiteral("cat"));
        QCOMPARE(clips->model()->index(0, 0).data().toString(), QStringLiteral("big cat"));
        QVERIFY(!nothing->isVisible());
        search->clear();

        // Double-click chooses.
        folders->setCurrentRow(2);
        const QModelIndex rose = clips->model()->index(0, 0);
        QTRY_VERIFY(clips->visualRect(rose).isValid());
        const QRect cell = clips->visualRect(rose);
        QTest::mouseClick(clips->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(insert->isEnabled());
        QTest::mouseDClick(clips->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(gallery.result(), int(QDialog::Accepted));
        QCOMPARE(gallery.selectedPath(), m_collection + QStringLiteral("/svg/plants/flowers/rose.jpg"));
    }

    void insertsChosenClipNoWiderThanTheLine()
    {
        RichTextBox editor;
        editor.setRightMargin(2400); // 160 pixels
        editor.show();
        QTest::keyClicks(&editor, QStringLiteral("ab"));
        // The caret goes between "a" and "b", so the picture appears there as one U+FFFC
        // character.
        editor.setSelectionStart(1);
        DialogScript::instance().chooseClip(m_collection + QStringLiteral("/svg/animals/big_cat.svg"));
        QVERIFY(insertClipArt(editor, &editor, m_collection));
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::ClipArt).value(0).initDir, m_collection);
        QCOMPARE(editor.text(), QStringLiteral("a\uFFFCb"));
        const QTextImageFormat f = images(*editor.document()).value(0);
        // 400×200 scaled down to the 160-pixel line keeps its shape: 400 × 0.4 = 160 wide and 200
        // × 0.4 = 80 high.
        QCOMPARE(f.width(), 160.0);
        QCOMPARE(f.height(), 80.0);
        // Named for screen readers, who hear it put in and meet it by name.
        QCOMPARE(f.property(QTextFormat::ImageAltText).toString(), QStringLiteral("big_cat"));
        QCOMPARE(Accessibility::lastAnnouncement(&editor), QStringLiteral("Picture of big_cat put in the story."));
        editor.setSelectionStart(1);
        // Position 1 is just before the picture, so the caret reports its name; at 0 it stands
        // before "a" and reports none.
        QCOMPARE(editor.pictureAtCaret(), std::optional<QString>(QStringLiteral("big_cat")));
        editor.setSelectionStart(0);
        QCOMPARE(editor.pictureAtCaret(), std::nullopt);
        QVERIFY(editor.canUndo());
        // One undo removes the whole insertion.
        editor.undo();
        QCOMPARE(editor.text(), QStringLiteral("ab"));

        // Cancel inserts nothing and says nothing.
        DialogScript::instance().cancel();
        QVERIFY(!insertClipArt(editor, &editor, m_collection));
        QCOMPARE(editor.text(), QStringLiteral("ab"));
        // A cancel shows no message box, and hadUnscripted stays false because no dialog went
        // without a scripted answer.
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Message).size(), 0);
        QVERIFY(!DialogScript::instance().hadUnscripted());
    }

    void failureSaysClipartNotInstalled_data()
    {
        QTest::addColumn<QString>("collection");
        QTest::addColumn<QString>("clip"); // chosen in the gallery; empty: gallery never opens
        QTemporaryDir empty;
        // With no collection the gallery never opens and the message comes at once; in the other
        // two rows a clip is chosen but cannot be drawn or no longer exists, and the same message
        // follows.
        QTest::newRow("no collection") << QStringLiteral("/nonexistent/clip art") << QString();
        QTest::newRow("undrawable clip") << QString() << QStringLiteral("svg/plants/broken.svg");
        QTest::newRow("clip gone") << QString() << QStringLiteral("svg/plants/gone.svg");
    }
    void failureSaysClipartNotInstalled()
    {
        QFETCH(QString, collection);
        QFETCH(QString, clip);
        if (collection.isEmpty())
            collection = m_collection;
        RichTextBox editor;
        QTest::keyClicks(&editor, QStringLiteral("ab"));
        if (!clip.isEmpty())
            DialogScript::instance().chooseClip(m_collection + QLatin1Char('/') + clip);
        // OK is queued as the answer to the one message box each row expects.
        DialogScript::instance().answer(Msg::OK);
        QVERIFY(!insertClipArt(editor, &editor, collection));
        QCOMPARE(editor.text(), QStringLiteral("ab"));
        const QList<ShownDialog> messages = DialogScript::instance().shownOf(ShownDialog::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, QStringLiteral("Clipart not installed"));
        QCOMPARE(messages[0].style, 48);
        QCOMPARE(messages[0].title, QStringLiteral("Penwhirl"));
        QVERIFY(!DialogScript::instance().hadUnscripted());
        // The gallery appears once only in the rows where a clip was chosen.
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::ClipArt).size(), clip.isEmpty() ? 0 : 1);
    }

    // A drawing pointing at a local file and at an address draws neither, and
    // nothing connects to the address.
    void externalReferencesAreNeverFetched()
    {
        // The server listens on a free local port that goes into the drawing; afterwards it must
        // have no connection pending, even after waiting 100 ms.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QTemporaryDir dir;
        const QString red = dir.filePath(QStringLiteral("red.png"));
        QVERIFY(writeFile(red, encoded(filled(50, 50, Qt::red), "png")));
        // The red PNG is referenced four ways: as a file URL, as a plain path through href, as a
        // name relative to the drawing, and over HTTP. A <use> of a rectangle defined in the
        // drawing is added as the one reference that must still be drawn.
        const QByteArray svg =
            "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='100' height='100'>"
            "<defs><rect id='box' width='10' height='10' fill='#0000ff'/></defs>"
            "<image x='0' y='0' width='50' height='50' xlink:href='file://" + red.toUtf8() + "'/>"
            "<image x='50' y='0' width='50' height='50' href=\"" + red.toUtf8() + "\"/>"
            "<image x='0' y='50' width='50' height='50' xlink:href='red.png'/>"
            "<image x='50' y='50' width='50' height='50' xlink:href='http://127.0.0.1:"
            + QByteArray::number(server.serverPort()) + "/red.png'/>"
            "<use xlink:href='#box'/></svg>";
        const QString file = dir.filePath(QStringLiteral("sneaky.svg"));
        QVERIFY(writeFile(file, svg));

        const QImage thumb = PictureFiles::thumbnail(file, 96);
        QVERIFY(!thumb.isNull());
        QVERIFY(!hasRed(thumb));
        // The 10×10 box in a 100-unit drawing covers about 0 to 9.6 pixels of a 96-pixel
        // thumbnail, so (2, 2) falls inside it.
        QCOMPARE(QColor(thumb.pixel(2, 2)), QColor(0, 0, 255)); // the inside reference still drawn
        const auto picture = PictureFiles::read(file);
        QVERIFY(picture);
        QVERIFY(!hasRed(picture->image));
        // Processing events first gives a connection that was already attempted a chance to show
        // up before the checks.
        QCoreApplication::processEvents();
        QVERIFY(!server.hasPendingConnections());
        QVERIFY(!server.waitForNewConnection(100));
    }

    // A folder of 100,000 files (none of them drawable) opens, its clips in
    // view drop out, and the window keeps answering; unreadable files are
    // never listed.
    void hugeAndUnreadableFolders()
    {
        RUN_AS_NORMAL_ACCOUNT(); // root reads any file
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("many"));
        QVERIFY(QDir().mkpath(folder));
        // The files are empty, so none can be drawn; the zero-padded index gives names from
        // clip000000.png to clip099999.png.
        for (int i = 0; i < 100000; ++i) {
            QFile f(folder + QStringLiteral("/clip%1.png").arg(i, 6, 10, QLatin1Char('0')));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString locked = dir.filePath(QStringLiteral("locked.svg"));
        QVERIFY(writeFile(locked, GreenSvg));
        QFile::setPermissions(locked, QFileDevice::Permissions());
        QVERIFY(!QFileInfo(locked).isReadable());

        const ClipArtCatalogue catalogue = ClipArtCatalogue::scan(dir.path());
        // Exactly 100,000 clips: the unreadable locked.svg is not among them. The probe still
        // succeeds with only empty files there, just as it did earlier with files holding a single
        // "x".
        QCOMPARE(catalogue.clips.size(), 100000);
        QVERIFY(clipArtProbe(dir.path()));

        QTemporaryDir cache;
        ClipArtDialog gallery(dir.path(), nullptr, {.cacheFolder = cache.path()});
        gallery.show();
        auto *clips = gallery.findChild<QListView *>(QStringLiteral("lstClips"));
        auto *folders = gallery.findChild<QListWidget *>(QStringLiteral("lstFolders"));
        folders->setCurrentRow(0);
        QCOMPARE(folders->currentItem()->text(), QStringLiteral("many"));
        QCOMPARE(clips->model()->rowCount(), 100000);
        // The count drops below 100,000 once clips in view fail to draw, long before every file
        // has been tried.
        QTRY_VERIFY(clips->model()->rowCount() < 100000);
        // The window answers while the rest are tried, a slice at a time.
        QTest::mouseClick(gallery.findChild<QPushButton *>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        QCOMPARE(gallery.result(), int(QDialog::Rejected));
        // The owner's read and write permissions are given back once the test is done.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
};

QTEST_MAIN(TestClipArt)
#include "tst_clipart.moc"
