// The children's clip-art gallery: the index that ships with the program,
// read against the installed openclipart collection, and the gallery's
// categories, labels, search and the teacher's "More pictures".
#include "picturetest.h"
#include "platform/clipart/clipartindex.h"
#include "platform/clipart/clipartmodel.h"
#include "platform/clipart/cliplabeldelegate.h"
#include "platform/clipart/thumbnailcache.h"
#include "platform/clipart/clipartdialog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace PictureTest;

namespace {

// Installed by scripts/install-deps.sh (openclipart-svg).
const QString Openclipart = QStringLiteral("/usr/share/openclipart");

// A 40 by 40 SVG filled with one green rectangle, written into temporary folders so that the
// gallery has real picture files to list, load and draw.
const QByteArray GreenSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
                            "<rect width='40' height='40' fill='#00ff00'/></svg>";

// The words no picture of the gallery may be labelled or found by.
struct Excluded
{
    // Whole words are compared exactly, and stems are compared as prefixes. readExcluded
    // lowercases both lists.
    QStringList words, stems;
    // Returns the lowercased word when it equals an excluded word or begins with an excluded stem,
    // and an empty string when the word is allowed, so callers test isEmpty(). Example: with the
    // stem "shoot", "Shooting" becomes "shooting", starts with the stem and is returned.
    QString match(const QString &word) const
    {
        const QString w = word.toLower();
        if (words.contains(w))
            return w;
        for (const QString &stem : stems)
            if (w.startsWith(stem))
                return w;
        return {};
    }
};

// Reads the excluded list one entry per line. If the file cannot be opened, both lists stay empty
// and match() lets every word through, so the check for "gun" below is what shows that the list
// was really read.
Excluded readExcluded()
{
    Excluded excluded;
    QFile file(QStringLiteral(PENWHIRL_CLIPART_LISTS "/excluded-words.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return excluded;
    while (!file.atEnd()) {
        // trimmed() drops the newline that readLine() keeps, along with any surrounding spaces.
        // Lowercasing here is what lets match() ignore case.
        const QString line = QString::fromUtf8(file.readLine()).trimmed().toLower();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A trailing star marks a stem, which is stored without the star: "ball*" becomes the stem
        // "ball" and matches "balls" and "balloon".
        if (line.endsWith(QLatin1Char('*')))
            excluded.stems << line.chopped(1);
        else
            excluded.words << line;
    }
    return excluded;
}

// The display text of column 0 for every row, in row order, so a comparison checks both which
// pictures are shown and the order they are ranked in.
QStringList shown(const QAbstractItemModel *model)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 0).data().toString();
    return out;
}

} // namespace

class TestGallery : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points the standard locations at test folders, so settings and caches written by
    // the dialogs stay out of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every picture the shipped index names is installed, every label is a
    // plain word or two a child can read, and no label or search word is one
    // the gallery keeps out.
    void shippedIndexFitsTheCollection()
    {
        const ClipArtIndex &index = ClipArtIndex::builtIn();
        // The shipped index must hold at least 400 pictures.
        QVERIFY(index.size() >= 400);
        QStringList names;
        for (const ClipCategory &category : index.categories)
            names << category.name;
        // The comparison includes the order, so adding, renaming or moving a category means
        // changing this list and the count of 16 checked in installedGalleryFindsTheCat.
        QCOMPARE(names, (QStringList{"Animals", "People", "Family and home", "Food", "School", "Toys", "Transport",
                                     "Weather", "Nature", "Sea", "Space", "Buildings", "Celebrations",
                                     "Shapes and colours", "Sports", "Music"}));

        const Excluded excluded = readExcluded();
        // Without this check, an unreadable list would leave Excluded empty, and every exclusion
        // check below would pass without testing anything.
        QVERIFY(excluded.words.contains(QStringLiteral("gun")));
        // A letter followed by letters, apostrophes or hyphens: "ice-cream" and "dog's" pass,
        // while "t-rex2" and an empty word fail.
        const QRegularExpression plainWord(QStringLiteral("^[A-Za-z][A-Za-z'-]*$"));
        QSet<QString> paths;
        for (const ClipCategory &category : index.categories) {
            // Each category needs at least ten pictures; its name is the failure message.
            QVERIFY2(category.clips.size() >= 10, qPrintable(category.name));
            for (const IndexedClip &clip : category.clips) {
                // Paths in the index are relative to the collection's root.
                QVERIFY2(QFileInfo(Openclipart + QLatin1Char('/') + clip.path).isFile(), qPrintable(clip.path));
                // The set spans all categories, so a picture listed under two categories also
                // fails here.
                QVERIFY2(!paths.contains(clip.path), qPrintable(clip.path + QStringLiteral(" twice")));
                paths.insert(clip.path);
                // The split is on single spaces, so a double space yields an empty word, which
                // plainWord rejects.
                const QStringList words = clip.label.split(QLatin1Char(' '));
                QVERIFY2(words.size() <= 2, qPrintable(clip.label));
                for (const QString &word : words) {
                    QVERIFY2(plainWord.match(word).hasMatch(), qPrintable(clip.label));
                    QVERIFY2(excluded.match(word).isEmpty(), qPrintable(clip.label));
                }
                // Search words are checked as well, so a child cannot find a picture by an
                // excluded word either.
                for (const QString &keyword : clip.keywords)
                    QVERIFY2(excluded.match(keyword).isEmpty(), qPrintable(clip.path + QLatin1Char(' ') + keyword));
            }
        }
    }

    // The teacher's view names every picture of the collection by a title,
    // never by its file name.
    void shippedTitlesAreNotFileNames()
    {
        // Maps a picture's path, relative to the collection, to the title shown in the teacher's
        // view.
        const QHash<QString, QString> &titles = ClipTitles::builtIn();
        QVERIFY(titles.size() > 5000);
        for (auto it = titles.cbegin(); it != titles.cend(); ++it) {
            // An underscore or ".svg" in a title marks a file name shown as-is; the message names
            // the path and its title.
            QVERIFY2(!it.value().contains(QLatin1Char('_')) && !it.value().contains(QLatin1String(".svg")),
                     qPrintable(it.key() + QStringLiteral(": ") + it.value()));
        }
        // Spot-checks one known entry, showing that keys are relative paths and that values are
        // the cleaned-up titles.
        QCOMPARE(titles.value(QStringLiteral("svg/animals/bat_orlando_karam_.svg")), QStringLiteral("Bat"));
    }

    void indexIsReadWarily_data()
    {
        // Each row's text is tab-separated: category, path, label, then the search words separated
        // by spaces.
        QTest::addColumn<QByteArray>("tsv");
        QTest::addColumn<int>("pictures");
        // The comment line is skipped. The second line has no search words and still counts, so
        // search words are optional.
        QTest::newRow("whole lines") << QByteArray("# comment\nAnimals\ta.svg\tcat\tkitten\nSea\tb.svg\tfish\n") << 2;
        // A line with an empty label is dropped.
        QTest::newRow("no label") << QByteArray("Animals\ta.svg\t\n") << 0;
        // Both a path that climbs out with ".." and an absolute path are dropped, so no entry can
        // point outside the collection.
        QTest::newRow("out of the collection") << QByteArray("Animals\t../../etc/x.svg\tcat\nA\t/etc/y.svg\tdog\n")
                                               << 0;
        // The explicit length of 9 keeps the leading NUL byte and everything after it; building
        // the array from the bare literal would stop at the NUL.
        QTest::newRow("binary junk") << QByteArray("\x00\xff\t\x01\n\t\t\t", 9) << 0;
        // The 5000-letter label is one plain word, so it is dropped for its length alone.
        QTest::newRow("overlong label") << ("A\ta.svg\t" + QByteArray(5000, 'x') + "\n") << 0;
    }
    void indexIsReadWarily()
    {
        QFETCH(QByteArray, tsv);
        QFETCH(int, pictures);
        // size() counts the pictures the parser kept.
        QCOMPARE(ClipArtIndex::parse(tsv).size(), pictures);
    }

    // The search finds a picture by the start of its label's words, its
    // plural and its other words; pictures named by the words come first.
    void searchFindsByLabelAndSimpleWords_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("found");
        // Tiger comes before cat in the index, yet cat is listed first: a match on the label ranks
        // above a match on the search words ("big cat").
        QTest::newRow("label") << "cat" << QStringList{"cat", "tiger"};
        // "ca" is the start of the label "cat" and of tiger's word "cat", so it finds the same two
        // pictures as "cat".
        QTest::newRow("start of a word") << "ca" << QStringList{"cat", "tiger"};
        QTest::newRow("plural") << "cats" << QStringList{"cat", "tiger"};
        QTest::newRow("another word") << "kitten" << QStringList{"cat"};
        // Both words must match, so "fire engine" finds only the one picture.
        QTest::newRow("two words") << "fire engine" << QStringList{"fire engine"};
        QTest::newRow("any case") << "ENGINE" << QStringList{"fire engine"};
        QTest::newRow("nothing") << "zebra" << QStringList{};
    }
    void searchFindsByLabelAndSimpleWords()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, found);
        // Every file named in the index is written, so the rows of each search are decided by the
        // index alone.
        QTemporaryDir dir;
        for (const char *name : {"a.svg", "b.svg", "c.svg"})
            QVERIFY(writeFile(dir.filePath(QString::fromLatin1(name)), GreenSvg));
        const ClipArtIndex index = ClipArtIndex::parse("Animals\tb.svg\ttiger\tbig cat\n"
                                                       "Animals\ta.svg\tcat\tkitten kitty\n"
                                                       "Transport\tc.svg\tfire engine\tlorry\n");
        QTemporaryDir cache;
        // The index is only pointed to, and it is declared before the gallery, so it outlives the
        // gallery. The cache goes into a temporary folder so that thumbnails from other runs play
        // no part.
        ClipArtDialog gallery(dir.path(), nullptr, {.cacheFolder = cache.path(), .index = &index});
        // The rows are read right after setText, so the filter must apply as soon as the text
        // changes.
        gallery.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->setText(search);
        QCOMPARE(shown(gallery.model()), found);
    }

    // On the installed collection a child sees the categories and labels of
    // the index, and finds the cat by its label and by "kitten".
    void installedGalleryFindsTheCat()
    {
        QTemporaryDir cache;
        // No index is given here, yet the test expects the children's categories rather than the
        // whole collection.
        ClipArtDialog gallery(Openclipart, nullptr, {.cacheFolder = cache.path()});
        QVERIFY(!gallery.showsWholeCollection());
        auto *folders = gallery.findChild<QListWidget *>(QStringLiteral("lstFolders"));
        QCOMPARE(folders->item(0)->text(), QStringLiteral("Animals"));
        // The 16 categories of the shipped index, listed in shippedIndexFitsTheCollection.
        QCOMPARE(folders->count(), 16);
        // The first category, Animals, is the one shown at the start, and "dog" is among its
        // labels.
        QVERIFY(shown(gallery.model()).contains(QStringLiteral("dog")));

        auto *search = gallery.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        // keyClicks types one letter at a time, so the filter runs again after each key, as it
        // does when a child types.
        QTest::keyClicks(search, QStringLiteral("cat"));
        QCOMPARE(shown(gallery.model()).value(0), QStringLiteral("cat"));
        // Clearing first matters: otherwise the text would become "catkitten".
        search->clear();
        QTest::keyClicks(search, QStringLiteral("kitten"));
        const QStringList kittens = shown(gallery.model());
        QVERIFY2(kittens.contains(QStringLiteral("cat")), qPrintable(kittens.join(QLatin1Char(','))));
        // PathRole holds the picture's file path, which must be non-empty for the first hit.
        QVERIFY(!gallery.model()->index(0, 0).data(ClipArtModel::PathRole).toString().isEmpty());
    }

    // Every label of the installed gallery is shown whole: no word is wider
    // than its cell, and none needs more lines than the cell has.
    void labelsAreShownWhole_data()
    {
        QTest::addColumn<bool>("bigText");
        QTest::newRow("normal") << false;
        QTest::newRow("big buttons") << true;
    }
    void labelsAreShownWhole()
    {
        QFETCH(bool, bigText);
        QTemporaryDir cache;
        // Big text changes the font and the cell size, so each row runs the check again.
        ClipArtDialog gallery(Openclipart, nullptr, {.cacheFolder = cache.path(), .bigText = bigText});
        auto *clips = gallery.findChild<QListView *>(QStringLiteral("lstClips"));
        const auto *delegate = static_cast<ClipLabelDelegate *>(clips->itemDelegate());
        // Text may use the cell's width less the padding on both sides. Example: if the cell were
        // 120 pixels wide with a padding of 4, a word could be up to 112 pixels wide.
        const int width = delegate->cell().width() - 2 * ClipLabelDelegate::Padding;
        const QFontMetrics metrics(clips->font());
        // Every clip of the catalogue is checked, not only the rows of the category on show.
        for (const ClipEntry &clip : gallery.model()->catalogue().clips) {
            // fitted() can break only between words, so each word must fit on a line by itself.
            for (const QString &word : clip.name.split(QLatin1Char(' ')))
                QVERIFY2(metrics.horizontalAdvance(word) <= width, qPrintable(clip.name));
            // fitted() returns the label with '\n' where it breaks lines, using at most
            // labelLines() lines.
            const QString drawn = ClipLabelDelegate::fitted(clip.name, clips->font(), width, gallery.labelLines());
            // If any text were cut or elided, joining the lines with spaces again would not give
            // the name: "fire\nengine" must become "fire engine".
            QCOMPARE(QString(drawn).replace(QLatin1Char('\n'), QLatin1Char(' ')), clip.name);
        }
        // The labels' font must be at least 13 points in both modes.
        QVERIFY(clips->font().pointSize() >= 13);
    }

    // The chosen picture's label stays readable on its highlight, with or
    // without the keyboard in the list, in any colours of the windows.
    void chosenLabelStaysReadable_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("highlighted");
        QTest::addColumn<bool>("focused");
        // A default palette has the application's usual colours.
        const QPalette usual;
        QTest::newRow("usual, in the list") << usual.color(QPalette::Base) << usual.color(QPalette::Text)
                                            << usual.color(QPalette::Highlight)
                                            << usual.color(QPalette::HighlightedText) << true;
        QTest::newRow("usual, list left") << usual.color(QPalette::Base) << usual.color(QPalette::Text)
                                          << usual.color(QPalette::Highlight)
                                          << usual.color(QPalette::HighlightedText) << false;
        // Ink and highlight are both yellow here, so a chosen label drawn in the Text colour would
        // vanish on its highlight; only the HighlightedText colour (black) keeps it readable.
        QTest::newRow("yellow on black") << QColor(Qt::black) << QColor(Qt::yellow) << QColor(Qt::yellow)
                                         << QColor(Qt::black) << false;
    }
    void chosenLabelStaysReadable()
    {
        QFETCH(QColor, ground);
        QFETCH(QColor, ink);
        QFETCH(QColor, highlight);
        QFETCH(QColor, highlighted);
        QFETCH(bool, focused);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("svg/animals"))));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("svg/animals/cat_by_someone_01.svg")), GreenSvg));
        // The single picture is always row 0.
        const ClipArtIndex index = ClipArtIndex::parse("Animals\tsvg/animals/cat_by_someone_01.svg\tcat\n");
        QTemporaryDir cache;
        ClipArtDialog gallery(dir.path(), nullptr, {.cacheFolder = cache.path(), .index = &index});
        QPalette palette;
        // Both groups are set because a list without focus may be drawn with the Inactive group,
        // which the "list left" rows rely on.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Base, ground);
            palette.setColor(group, QPalette::Text, ink);
            palette.setColor(group, QPalette::Highlight, highlight);
            palette.setColor(group, QPalette::HighlightedText, highlighted);
        }
        gallery.setPalette(palette);
        gallery.show();
        // The grab further down only shows real drawing once the window has been exposed and
        // painted.
        QVERIFY(QTest::qWaitForWindowExposed(&gallery));
        auto *clips = gallery.findChild<QListView *>(QStringLiteral("lstClips"));
        // Making row 0 current draws it highlighted.
        clips->setCurrentIndex(clips->model()->index(0, 0));
        if (focused)
            clips->setFocus();
        else
            gallery.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->setFocus();
        // Focus moves through events, so the check waits until it has arrived.
        QTRY_COMPARE(clips->hasFocus(), focused);
        const QRect cell = clips->visualRect(clips->model()->index(0, 0));
        // The list's delegate is a ClipLabelDelegate; its cell() gives the size an item is drawn
        // in.
        const auto *delegate = static_cast<ClipLabelDelegate *>(clips->itemDelegate());
        // The label's place: under the picture.
        const QRect label = cell.adjusted(0, ThumbnailCache::Side + ClipLabelDelegate::Padding, 0, 0)
                                .intersected(QRect(QPoint(), delegate->cell()).translated(cell.topLeft()));
        // Only the label area computed above is grabbed: below the thumbnail and its padding,
        // clipped to the delegate's cell at the item's corner.
        const QImage image = clips->viewport()->grab(label).toImage();
        int lettering = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                lettering += image.pixelColor(x, y) == highlighted;
        // More than 15 such pixels must be found. A label drawn in any other colour adds none.
        QVERIFY2(lettering > 15, qPrintable(QString::number(lettering)));
    }

    // "More pictures" asks for the teacher's password; given, the whole
    // collection shows, by folder and title; pressed again, the children's.
    void morePicturesNeedsTheTeacher()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("svg/animals"))));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("svg/animals/cat_by_someone_01.svg")), GreenSvg));
        // A second drawing whose file name holds an excluded word and that is not in the index, so
        // only the whole collection shows it.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("svg/animals/gun_of_someone_01.svg")), GreenSvg));
        const ClipArtIndex index = ClipArtIndex::parse("Animals\tsvg/animals/cat_by_someone_01.svg\tcat\n");
        // asked counts the password prompts; answer is what the next prompt returns, and it is
        // changed between clicks.
        int asked = 0;
        bool answer = false;
        QTemporaryDir cache;
        // The lambda captures asked and answer by reference, and both are declared before the
        // gallery, so they outlive it.
        ClipArtDialog gallery(dir.path(), nullptr,
                           {.cacheFolder = cache.path(), .askTeacher = [&](QWidget *) { ++asked; return answer; },
                            .index = &index});
        auto *more = gallery.findChild<QPushButton *>(QStringLiteral("cmdMorePictures"));
        // The button shows only because askTeacher was given.
        QVERIFY(!more->isHidden());
        QCOMPARE(shown(gallery.model()), QStringList{"cat"});

        QTest::mouseClick(more, Qt::LeftButton); // a wrong password
        QCOMPARE(asked, 1);
        QVERIFY(!gallery.showsWholeCollection());
        QCOMPARE(shown(gallery.model()), QStringList{"cat"});

        answer = true;
        // With the right answer, both files in the folder are shown.
        QTest::mouseClick(more, Qt::LeftButton);
        QVERIFY(gallery.showsWholeCollection());
        QCOMPARE(shown(gallery.model()).size(), 2);
        // In the whole collection, folders are listed by their names on disk ("animals"), not by
        // the index's categories.
        QCOMPARE(gallery.findChild<QListWidget *>(QStringLiteral("lstFolders"))->item(0)->text(),
                 QStringLiteral("animals"));

        // Going back to the children's pictures does not ask again, so asked stays at 2.
        QTest::mouseClick(more, Qt::LeftButton); // back, without asking
        QCOMPARE(asked, 2);
        QVERIFY(!gallery.showsWholeCollection());
        QCOMPARE(shown(gallery.model()), QStringList{"cat"});
    }

    // Without a way to ask the teacher there is no "More pictures"; a folder
    // with none of the gallery's pictures shows all it holds.
    void noTeacherNoMorePictures()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("our pictures"))));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("our pictures/Class trip.svg")), GreenSvg));
        QTemporaryDir cache;
        // No index is given, and no askTeacher either.
        ClipArtDialog gallery(dir.path(), nullptr, {.cacheFolder = cache.path()});
        QVERIFY(gallery.findChild<QPushButton *>(QStringLiteral("cmdMorePictures"))->isHidden());
        // The folder holds none of the shipped index's pictures, so the gallery shows everything
        // in it.
        QVERIFY(gallery.showsWholeCollection());
        // The label is the file name without ".svg", with its spaces and case kept.
        QCOMPARE(shown(gallery.model()), QStringList{"Class trip"});
    }

    // The teacher's view names a drawing by its own title when the shipped
    // titles do not know it.
    void drawingsOwnTitle_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("title");
        // Only the title inside cc:Work counts; the later dc:title inside the creator's entry is
        // ignored. Underscores become spaces.
        QTest::newRow("work title first") << QByteArray("<cc:Work><dc:title>Happy_dog</dc:title><dc:creator><cc:Agent>"
                                                        "<dc:title>Ann</dc:title>")
                                          << "Happy dog";
        // XML entities are decoded: "&amp;" becomes "&", and "&#39;" becomes an apostrophe.
        QTest::newRow("entities") << QByteArray("<cc:Work><dc:title>Tom &amp; Jerry&#39;s</dc:title>")
                                  << "Tom & Jerry's";
        QTest::newRow("none") << QByteArray("<svg/>") << "";
        // An unclosed title gives no title at all, rather than the text up to the end.
        QTest::newRow("unclosed") << QByteArray("<cc:Work><dc:title>never ends") << "";
    }
    void drawingsOwnTitle()
    {
        QFETCH(QByteArray, head);
        QFETCH(QString, title);
        QCOMPARE(ClipTitles::fromSvg(head), title);
    }
};

// Creates the application object the dialogs need and runs every private slot as a test, with
// initTestCase first.
QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
