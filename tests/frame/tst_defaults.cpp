// New documents take the user's stored defaults, and the file dialogs start
// in the stored folders.
#include "../support/appfixture.h"
#include "document/documentactions.h"
#include "document/menus.h"
#include "services/settings.h"

#include <QAction>

// Checks that the first document window takes its font, size, ruler and maximised state from
// values stored under the current user's key, and falls back to built-in values when none are
// stored. It also checks that the Open dialogs start in the stored folder. The values are written
// before app.start(), as the window is made during start.
class TestDefaults : public QObject
{
    Q_OBJECT

private slots:
    void newDocumentFollowsTheSettings()
    {
        AppFixture app;
        const QString stories = app.path(QStringLiteral("stories"));
        QVERIFY(QDir().mkpath(stories));
        auto set = [](const char *name, const QString &value) {
            RegWriteString(QString::fromLatin1(name), value, Registry::HKEY_CURRENT_USER, PenwhirlKey);
        };
        set("Default Font", QStringLiteral("Comic Sans MS"));
        set("Font Size", QStringLiteral("16"));
        set("View Ruler", QStringLiteral("no"));
        set("Doc Maximised", QStringLiteral("no"));
        set("Open Document", stories);
        app.start();

        frmDocument *doc = app.doc(0);
        QCOMPARE(doc->editor()->FontName(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(doc->editor()->FontSize(), 16.0);
        // value_or turns a missing selection value into an empty name or 0, so the compare fails
        // rather than reading an empty optional.
        QCOMPARE(doc->editor()->SelFontName().value_or(QString()), QStringLiteral("Comic Sans MS"));
        QCOMPARE(doc->editor()->SelFontSize().value_or(0), 16.0);
        QVERIFY(!doc->ruler()->isVisible());
        // The hidden ruler also takes no height.
        QCOMPARE(doc->RulerHeight(), 0);
        QVERIFY(!doc->actions()->action(Command::ViewRuler)->isChecked());
        QVERIFY(!doc->subWindow()->isMaximized());
        // Typed text takes the default font.
        QTest::keyClicks(doc->editor(), QStringLiteral("Hi"));
        // Selecting the typed text shows the default size applies to new typing, not only to the
        // empty editor.
        doc->editor()->selectAll();
        QCOMPARE(doc->editor()->SelFontSize().value_or(0), 16.0);

        DialogScript::instance().cancel();
        app.frame->ShowOpenDialog();
        QCOMPARE(DialogScript::instance().shown().constLast().initDir, stories);
        // A document without a file opens from the same folder.
        DialogScript::instance().answer(Msg::No); // don't save "Hi"
        DialogScript::instance().cancel();
        doc->OpenIntoWindow();
        QCOMPARE(DialogScript::instance().shown().constLast().initDir, stories);
        QVERIFY(!DialogScript::instance().hadUnscripted());
    }

    void builtInDefaults()
    {
        AppFixture app;
        app.start();
        frmDocument *doc = app.doc(0);
        QCOMPARE(doc->editor()->FontName(), QStringLiteral("Arial"));
        QCOMPARE(doc->editor()->FontSize(), 12.0);
        QVERIFY(doc->ruler()->isVisible());
        QVERIFY(doc->RulerHeight() > 0);
        QVERIFY(doc->actions()->action(Command::ViewRuler)->isChecked());
        QVERIFY(doc->subWindow()->isMaximized());
    }
};

QTEST_MAIN(TestDefaults)
#include "tst_defaults.moc"
