// The main window on a small laptop screen, at 100% and at 150% scale (the
// test runs once for each): the frame fits the screen, so the document's
// status bar and the bottom of its page stay in sight; where the user left
// the window is kept for the next start.
#include "../support/appfixture.h"
#include "frame/framegeometry.h"

#include <QScreen>
#include <QStatusBar>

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
        const QString stored = RegReadString(QStringLiteral("Window Placement"), Registry::HKEY_CURRENT_USER,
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
};

QTEST_MAIN(TestFrameScreen)
#include "tst_framescreen.moc"
