// The clip-art gallery on a small laptop's screen, 1024 x 600, at 100% and
// at 150% scale (the test runs once for each): the window, its buttons and
// at least a row of pictures lie inside the screen, with big buttons too.
#include "platform/clipart/cliplabeldelegate.h"
#include "platform/clipart/clipartdialog.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestGalleryScreen : public QObject
{
    Q_OBJECT

    static QRect onScreen(const QWidget *w) { return QRect(w->mapToGlobal(QPoint()), w->size()); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void fitsTheScreen_data()
    {
        QTest::addColumn<bool>("bigText");
        QTest::addColumn<bool>("teacher");
        QTest::newRow("children's pictures") << false << false;
        QTest::newRow("big buttons") << true << false;
        // Only this row shows "More pictures"; in the other rows the button is hidden.
        QTest::newRow("with More pictures") << true << true;
    }
    void fitsTheScreen()
    {
        QFETCH(bool, bigText);
        QFETCH(bool, teacher);
        QTemporaryDir cache;
        ClipArtGalleryOptions options{.cacheFolder = cache.path(), .bigText = bigText};
        // The answer is never asked for, because the button is not pressed; only the presence of
        // askTeacher matters, since that shows the button.
        if (teacher)
            options.askTeacher = [](QWidget *) { return true; };
        ClipArtDialog gallery(QStringLiteral("/usr/share/openclipart"), nullptr, options);
        gallery.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gallery));
        // The scale comes from QT_SCALE_FACTOR, and it is 1 when the variable is unset.
        const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        // The screen's size is in scaled pixels. At 1.5, QSize(1024, 600) / 1.5 rounds to 683 x
        // 400.
        QCOMPARE(gallery.screen()->geometry().size(), (QSize(1024, 600) / scale));
        // The available area leaves out the desktop's panels.
        const QRect available = gallery.screen()->availableGeometry();

        // The window manager may still move or resize the window after it is exposed, so the check
        // waits. On failure the message gives the frame's size and position.
        QTRY_VERIFY2(available.contains(gallery.frameGeometry()),
                     qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                    .arg(gallery.frameGeometry().width())
                                    .arg(gallery.frameGeometry().height())
                                    .arg(gallery.frameGeometry().x())
                                    .arg(gallery.frameGeometry().y())));
        for (const char *name : {"cmdInsert", "cmdCancel", "txtSearch", "cmdMorePictures"}) {
            auto *w = gallery.findChild<QWidget *>(QString::fromLatin1(name));
            // Hidden widgets are skipped, such as "More pictures" in the first two rows.
            if (w->isHidden())
                continue;
            QVERIFY2(available.contains(onScreen(w)), name);
        }
        // At least one whole row of pictures with their labels.
        auto *clips = gallery.findChild<QListView *>(QStringLiteral("lstClips"));
        const QSize cell = static_cast<ClipLabelDelegate *>(clips->itemDelegate())->cell();
        // The viewport must hold at least one whole cell, picture and label, in each direction.
        QVERIFY2(clips->viewport()->height() >= cell.height() && clips->viewport()->width() >= cell.width(),
                 qPrintable(QStringLiteral("%1x%2").arg(clips->viewport()->width()).arg(clips->viewport()->height())));
        QVERIFY(available.contains(onScreen(clips->viewport())));
    }
};

// Creates the application object and runs each private slot as a test.
QTEST_MAIN(TestGalleryScreen)
#include "tst_galleryscreen.moc"
