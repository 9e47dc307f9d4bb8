// The main window on a small laptop screen, at 100% and at 150% scale (the
// test runs once for each): the frame fits the screen, so the document's
// status bar and the bottom of its page stay in sight; where the user left
// the window is kept for the next start.
#include "../support/appfixture.h"
#include "frame/framegeometry.h"
#include "frame/windowfit.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

class TestFrameScreen : public QObject
{
    Q_OBJECT

private slots:
    void statusBarStaysOnScreen()
    {
        AppFixture app;
        app.start();
        QScreen *screen = app.frame->screen();
        const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        QCOMPARE(screen->geometry().size(), (QSize(1366, 768) / scale));
        const QRect available = screen->availableGeometry();
        const QRect frame = app.frame->frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(frame.x()).arg(
            frame.y()).arg(frame.width()).arg(frame.height()).arg(available.width()).arg(available.height())));
        QStatusBar *status = app.doc(0)->statusBar();
        QTRY_VERIFY(status->isVisible());
        const QRect onScreen(status->mapToGlobal(QPoint()), status->size());
        QVERIFY2(available.contains(onScreen), qPrintable(QStringLiteral("status bar at %1,%2").arg(
                                                   onScreen.x()).arg(onScreen.y())));
    }

    void placementIsRemembered()
    {
        AppFixture app;
        app.start();
        app.frame->setGeometry(QRect(40, 30, 600, 400));
        QVERIFY(app.frame->close());
        const QString stored = regReadString(QStringLiteral("Window Placement"), Registry::HKEY_CURRENT_USER,
                                             QStringLiteral("Software\\Barvosk Soft\\Penwhirl"), QString());
        QCOMPARE(FrameGeometry::parse(stored).rect, QRect(40, 30, 600, 400));
        app.start();
        QCOMPARE(app.frame->geometry(), QRect(40, 30, 600, 400));
    }

    // Where a stored place is kept, moved or forgotten; a panel takes the screen's top.
    void fit_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QRect laptop(0, 32, 1366, 736);
        const QRect scaled(0, 21, 911, 491); // the same at 150%
        QTest::newRow("first start on a laptop") << "" << laptop << QRect(171, 32, 1024, 736);
        QTest::newRow("first start at 150%") << "" << scaled << QRect(0, 21, 911, 491);
        QTest::newRow("first start on a large screen") << "" << QRect(0, 0, 1920, 1080) << QRect(448, 156, 1024, 768);
        QTest::newRow("kept") << "100,100,800,500" << laptop << QRect(100, 100, 800, 500);
        QTest::newRow("too tall: shrunk") << "0,0,1366,1000" << laptop << QRect(0, 32, 1366, 736);
        QTest::newRow("half off the screen: moved in") << "1000,500,800,500" << laptop << QRect(566, 268, 800, 500);
        QTest::newRow("from a screen now gone") << "3000,0,800,600" << laptop << QRect(171, 32, 1024, 736);
        QTest::newRow("damaged") << "a,b,c,d" << laptop << QRect(171, 32, 1024, 736);
        QTest::newRow("tiny") << "0,0,5,5" << laptop << QRect(171, 32, 1024, 736);
    }
    void fit()
    {
        QFETCH(QString, stored);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(FrameGeometry::fit(FrameGeometry::parse(stored), available, QMargins()).rect, expected);
    }

    // A window and the window manager's frame round it, kept inside the free area.
    void keepInside_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("expected");
        // The free area of a 1366 x 768 screen over a 40-pixel panel; a title bar of 18 pixels.
        QTest::newRow("fits: kept") << QRect(171, 30, 1024, 600) << QSize() << QRect(171, 30, 1024, 600);
        QTest::newRow("title bar above the screen") << QRect(171, 0, 1024, 728) << QSize()
                                                     << QRect(171, 18, 1024, 705);
        QTest::newRow("below the panel's edge") << QRect(300, 500, 400, 300) << QSize() << QRect(300, 423, 400, 300);
        QTest::newRow("taller than the screen: shrunk about its middle") << QRect(400, 20, 500, 900) << QSize()
                                                                         << QRect(400, 18, 500, 705);
        QTest::newRow("cannot shrink: top left in sight") << QRect(100, 0, 500, 900) << QSize(500, 800)
                                                           << QRect(100, 18, 500, 800);
    }
    void keepInside()
    {
        QFETCH(QRect, rect);
        QFETCH(QSize, minimum);
        QFETCH(QRect, expected);
        QCOMPARE(FrameGeometry::keepInside(rect, QRect(0, 0, 1366, 728), QMargins(1, 18, 1, 5), minimum), expected);
    }

    // A dialog taller than the screen: it fits, its contents scroll, and its
    // buttons stay in sight below them, whether they sit in a button box or
    // in a row of their own.
    void tallDialogScrollsWithButtonsInSight_data()
    {
        QTest::addColumn<bool>("buttonBox");
        QTest::newRow("button box") << true;
        QTest::newRow("row of buttons") << false;
    }
    void tallDialogScrollsWithButtonsInSight()
    {
        QFETCH(bool, buttonBox);
        WindowFit fit;
        qApp->installEventFilter(&fit);
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        QList<QCheckBox *> boxes;
        for (int i = 0; i < 60; ++i)
            layout->addWidget(boxes.emplace_back(new QCheckBox(QStringLiteral("Option %1").arg(i), &dialog)));
        QPushButton *ok = nullptr;
        if (buttonBox) {
            auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
            ok = buttons->button(QDialogButtonBox::Ok);
            layout->addWidget(buttons);
        } else {
            auto *row = new QHBoxLayout;
            row->addStretch();
            row->addWidget(ok = new QPushButton(QStringLiteral("OK"), &dialog));
            row->addWidget(new QPushButton(QStringLiteral("Cancel"), &dialog));
            layout->addLayout(row);
        }
        QVERIFY(dialog.minimumSizeHint().height() > dialog.screen()->availableGeometry().height());

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect available = dialog.screen()->availableGeometry();
        QVERIFY2(available.contains(dialog.frameGeometry()), qPrintable(QStringLiteral("%1x%2").arg(
            dialog.frameGeometry().width()).arg(dialog.frameGeometry().height())));
        const QRect okOnScreen(ok->mapToGlobal(QPoint()), ok->size());
        QVERIFY(ok->isVisible());
        QVERIFY(available.contains(okOnScreen));
        QVERIFY(dialog.geometry().contains(okOnScreen));
        // Every option is still there, and scrolls into sight.
        auto *scroll = dialog.findChild<QScrollArea *>();
        QVERIFY(scroll);
        QVERIFY(!ok->isAncestorOf(scroll) && !scroll->isAncestorOf(ok));
        scroll->ensureWidgetVisible(boxes.last());
        const QRect last(boxes.last()->mapTo(scroll->viewport(), QPoint()), boxes.last()->size());
        QVERIFY(scroll->viewport()->rect().contains(last));
        qApp->removeEventFilter(&fit);
    }
};

QTEST_MAIN(TestFrameScreen)
#include "tst_framescreen.moc"
