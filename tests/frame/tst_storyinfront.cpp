// The story in front: whichever way a child moves between stories (keys, the
// Window menu, closing one, a message or a file dialog in between), the
// keyboard is in the text of the story in front, so typing goes there. A
// question about a story is asked with that story in front.
#include "../support/appfixture.h"
#include "../support/modaldriver.h"
#include "frame/windowmenu.h"

#include <QMenu>
#include <QMessageBox>

namespace {

DocumentWindow *inFront(const AppFixture &app) { return app.frame->activeDocument(); }

// The keyboard is in the text of the story in front, and letters typed land there.
bool typingReachesStoryInFront(const AppFixture &app)
{
    DocumentWindow *front = inFront(app);
    if (!front || !QTest::qWaitFor([front] { return QApplication::focusWidget() == front->editor(); }, 5000)) {
        qWarning() << "focus on" << QApplication::focusWidget() << "story in front" << (front ? front->caption() : QString());
        return false;
    }
    const QString before = front->editor()->text();
    const int stories = app.documents().count();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("go "));
    return front->editor()->text() == before + QStringLiteral("go ") && app.documents().count() == stories;
}

// What a window manager does when a dialog goes: the frame is active again.
bool frameActiveAgain(const AppFixture &app)
{
    app.frame->activateWindow();
    return QTest::qWaitForWindowActive(app.frame.get());
}

} // namespace

class TestStoryInFront : public QObject
{
    Q_OBJECT

private slots:
    void typingAfterSwitching_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("maximised");
        for (bool maximised : {true, false}) {
            const char *state = maximised ? "maximised" : "side by side";
            for (const char *how : {"Ctrl+Tab", "Ctrl+Shift+Tab", "Window menu", "close with X"})
                QTest::addRow("%s, %s", how, state) << QString::fromLatin1(how) << maximised;
        }
    }
    void typingAfterSwitching()
    {
        QFETCH(QString, how);
        QFETCH(bool, maximised);
        AppFixture app;
        QVERIFY(app.startActive());
        app.frame->newDocument();
        app.frame->newDocument();
        QCOMPARE(app.documents().count(), 3);
        if (!maximised)
            app.frame->mdiArea()->tileSubWindows();
        QVERIFY(typingReachesStoryInFront(app));
        DocumentWindow *before = inFront(app);

        QWidget *focus = QApplication::focusWidget();
        if (how == QLatin1String("Ctrl+Tab")) {
            QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
        } else if (how == QLatin1String("Ctrl+Shift+Tab")) {
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (how == QLatin1String("Window menu")) {
            QMenu *menu = app.frame->windowMenu()->menu();
            emit menu->aboutToShow();
            menu->findChild<QAction *>(QStringLiteral("mnuWindowList(0)"))->trigger();
        } else {
            DialogScript::instance().answer(Msg::No); // don't save the words just typed
            before->subWindow()->close();
        }
        QTRY_VERIFY(inFront(app) && inFront(app) != before);
        QVERIFY(typingReachesStoryInFront(app));
        // And on to the next one, the same way back.
        if (how.startsWith(QLatin1String("Ctrl"))) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            QVERIFY(typingReachesStoryInFront(app));
        }
    }

    // On a small screen, stories side by side reach below it: the one the
    // Window menu brings to the front is moved up, and shrunk if need be, to
    // be seen whole.
    void windowMenuBringsAStoryWhollyInSight()
    {
        AppFixture app;
        QVERIFY(app.startActive());
        for (int i = 0; i < 3; ++i)
            app.frame->newDocument();
        app.frame->resize(800, 500);
        QMdiArea *area = app.frame->mdiArea();
        const QRect inside = area->viewport()->rect();
        QMdiSubWindow *last = app.doc(3)->subWindow();
        for (int i = 0; i < 4; ++i) {
            QMdiSubWindow *sub = app.doc(i)->subWindow();
            sub->showNormal();
            sub->setGeometry(QRect(QPoint(40 * i, 90 * i), QSize(600, 420)));
        }
        area->setActiveSubWindow(app.doc(0)->subWindow());
        QVERIFY(!inside.contains(last->geometry()));

        QMenu *menu = app.frame->windowMenu()->menu();
        emit menu->aboutToShow();
        menu->findChild<QAction *>(QStringLiteral("mnuWindowList(3)"))->trigger();
        QCOMPARE(area->activeSubWindow(), last);
        QVERIFY2(inside.contains(last->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(last->x()).arg(last->y())
                                                                    .arg(last->width()).arg(last->height())));
        QVERIFY(typingReachesStoryInFront(app));
    }

    // Real dialogs take the keyboard away from the frame and give it back.
    void typingAfterADialog_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("message about a handed-over file") << "message";
        QTest::newRow("Save As cancelled from the close prompt") << "save as";
    }
    void typingAfterADialog()
    {
        QFETCH(QString, dialog);
        AppFixture app;
        QVERIFY(app.startActive());
        app.frame->newDocument();
        QVERIFY(typingReachesStoryInFront(app));
        DocumentWindow *front = inFront(app);
        DialogScript::instance().disable();
        if (dialog == QLatin1String("message")) {
            ModalDriver driver({ModalDriver::click(QMessageBox::Ok)});
            app.frame->executeShellRequest(QStringLiteral("[open(%1)]").arg(app.path(QStringLiteral("gone.rtf"))));
            QTRY_COMPARE(driver.done(), 1); // told once the request is answered
        } else {
            // Yes, save it; then the child thinks better of it in the file dialog.
            ModalDriver driver({ModalDriver::click(QMessageBox::Yes), ModalDriver::reject()});
            front->closeWindow();
            QCOMPARE(driver.done(), 2);
            QCOMPARE(driver.extra(), 0);
        }
        QVERIFY(frameActiveAgain(app));
        QCOMPARE(inFront(app), front);
        QVERIFY(typingReachesStoryInFront(app));
    }

    void exitAsksWithTheStoryInFront()
    {
        AppFixture app;
        QVERIFY(app.startActive());
        app.frame->newDocument();
        app.frame->newDocument();
        QTest::keyClicks(app.doc(0)->editor(), QStringLiteral("first"));
        QTest::keyClicks(app.doc(1)->editor(), QStringLiteral("second"));
        QCOMPARE(inFront(app), app.doc(2));
        DialogScript::instance().disable();
        QStringList asked;
        auto note = [&](QMessageBox::StandardButton answer) -> ModalDriver::Step {
            return [&app, &asked, answer](QDialog *dialog) {
                asked << static_cast<QMessageBox *>(dialog)->text().section(QLatin1Char('\''), 1, 1)
                             + QStringLiteral(" / ") + inFront(app)->caption();
                ModalDriver::click(answer)(dialog);
            };
        };
        {
            ModalDriver driver({note(QMessageBox::No), note(QMessageBox::Cancel)});
            QVERIFY(!app.frame->close());
            QCOMPARE(driver.extra(), 0);
        }
        QCOMPARE(asked, (QStringList{"Untitled:1 / Untitled:1", "Untitled:2 / Untitled:2"}));
        // The shut-down stopped: the child is back at the story she was asked about.
        QVERIFY(frameActiveAgain(app));
        QCOMPARE(app.documents().count(), 3);
        QCOMPARE(inFront(app), app.doc(1));
        QVERIFY(typingReachesStoryInFront(app));
    }
};

QTEST_MAIN(TestStoryInFront)
#include "tst_storyinfront.moc"
