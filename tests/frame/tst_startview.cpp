// With no story open the main window shows its start view: the keyboard is
// on "New story" (never nowhere), "Open a story" opens one, and the child's
// recent stories are offered newest first. A story named at start-up opens
// instead of a blank one.
#include "../support/appfixture.h"
#include "document/documentfile.h"
#include "frame/startview.h"
#include "services/recentstories.h"

#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

namespace {

bool startViewShown(const AppFixture &app)
{
    return app.frame->startView()->isVisible() && !app.frame->mdiArea()->isVisible();
}

QStringList recentTitles(const AppFixture &app)
{
    QStringList titles;
    QListWidget *list = app.frame->startView()->recentList();
    for (int i = 0; i < list->count(); ++i)
        titles << list->item(i)->text().section(QStringLiteral(", "), 0, 0);
    return titles;
}

} // namespace

class TestStartView : public QObject
{
    Q_OBJECT

private slots:
    void closingTheLastStoryLeavesTheKeyboardOnNewStory()
    {
        AppFixture app;
        QVERIFY(app.startActive());
        QVERIFY(!startViewShown(app));
        app.frame->newDocument();
        app.doc(1)->subWindow()->close();
        QVERIFY(!startViewShown(app)); // one story is still open
        app.doc(0)->subWindow()->close();
        QVERIFY(startViewShown(app));
        QPushButton *newStory = app.frame->startView()->newButton();
        QTRY_COMPARE(QApplication::focusWidget(), newStory);
        QCOMPARE(newStory->text(), QStringLiteral("New story"));

        // Space on it: a new story, with the keyboard in its text.
        QTest::keyClick(newStory, Qt::Key_Space);
        QTRY_VERIFY(app.doc(0));
        QVERIFY(!startViewShown(app));
        QTRY_COMPARE(QApplication::focusWidget(), app.doc(0)->editor());
    }

    void openAStoryShowsTheOpenDialog()
    {
        AppFixture app;
        app.start();
        app.doc(0)->subWindow()->close();
        const QString story = app.write(QStringLiteral("Dragons.rtf"), "{\\rtf1 Dragons fly.\\par}");
        DialogScript::instance().chooseFile(story);
        app.frame->startView()->openButton()->click();
        QCOMPARE(DialogScript::instance().shown().constLast().kind, ShownDialog::Open);
        QTRY_VERIFY(app.doc(0));
        QCOMPARE(app.doc(0)->caption(), QStringLiteral("Dragons"));
        QVERIFY(!startViewShown(app));
    }

    void recentStoriesNewestFirst()
    {
        AppFixture app;
        app.start();
        QStringList paths;
        for (const char *name : {"Ant", "Bee", "Cat", "Dog", "Eel", "Fox", "Gnu"})
            paths << app.write(QStringLiteral("%1.rtf").arg(QLatin1String(name)), "{\\rtf1 A story.\\par}");
        // Opened one after another; Bee opened again comes first once more.
        app.doc(0)->subWindow()->close(); // eight windows at most
        for (const QString &path : paths)
            QVERIFY(app.frame->openDocumentFile(path));
        QVERIFY(app.frame->openDocumentFile(paths.at(1)));
        QFile::remove(paths.at(4)); // Eel is gone from the disk
        while (DocumentWindow *doc = app.documents().documents().value(0)) {
            DialogScript::instance().answer(Msg::No);
            doc->subWindow()->close();
        }
        QVERIFY(startViewShown(app));
        // Six at most, the newest first, only those still there.
        QCOMPARE(recentTitles(app), (QStringList{"Bee", "Gnu", "Fox", "Dog", "Cat"}));

        // Enter on a story opens it.
        QListWidget *list = app.frame->startView()->recentList();
        list->setCurrentRow(2);
        emit list->itemActivated(list->currentItem());
        QTRY_VERIFY(app.doc(0));
        QCOMPARE(app.doc(0)->caption(), QStringLiteral("Fox"));
    }

    void storyGoneSinceItWasListed()
    {
        AppFixture app;
        app.start();
        const QString path = app.write(QStringLiteral("Moon.rtf"), "{\\rtf1 The moon.\\par}");
        QVERIFY(app.frame->openDocumentFile(path));
        app.doc(1)->subWindow()->close();
        app.doc(0)->subWindow()->close();
        QCOMPARE(recentTitles(app), QStringList{"Moon"});
        QFile::remove(path);
        QListWidget *list = app.frame->startView()->recentList();
        emit list->itemActivated(list->item(0));
        // Told why, and back at the start view without it.
        QCOMPARE(DialogScript::instance().shown().constLast().kind, ShownDialog::Message);
        QVERIFY(!app.doc(0));
        QVERIFY(startViewShown(app));
        QCOMPARE(recentTitles(app), QStringList{});
    }

    void storyNamedAtStartUpTakesThePlaceOfTheBlankOne_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("messages");
        QTest::newRow("one story") << QStringList{"Sea.rtf"} << QStringList{"Sea"} << 0;
        QTest::newRow("two stories") << QStringList{"Sea.rtf", "Sky.txt"} << QStringList{"Sea", "Untitled:2"} << 0;
        QTest::newRow("a story that is not there") << QStringList{"Lost.rtf"} << QStringList{"Untitled:1"} << 1;
        QTest::newRow("none") << QStringList{} << QStringList{"Untitled:1"} << 0;
    }
    void storyNamedAtStartUpTakesThePlaceOfTheBlankOne()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, captions);
        QFETCH(int, messages);
        AppFixture app;
        app.write(QStringLiteral("Sea.rtf"), "{\\rtf1 Waves.\\par}");
        app.write(QStringLiteral("Sky.txt"), "Clouds");
        QStringList paths;
        for (const QString &file : files)
            paths << app.path(file);
        app.frame = std::make_unique<MainFrame>();
        app.frame->show();
        app.frame->startUp(paths);
        QStringList shown;
        for (DocumentWindow *doc : app.documents().documents())
            shown << doc->caption();
        QCOMPARE(shown, captions);
        // A story that could not be opened is named in a message after start-up.
        QTRY_COMPARE(int(DialogScript::instance().shown().size()), messages);
    }
};

QTEST_MAIN(TestStartView)
#include "tst_startview.moc"
