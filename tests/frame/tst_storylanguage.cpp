// The language a story is written in: a new story takes the windows'
// language, Tools > Language changes it (its voice with it), the story keeps
// it in its file, and a bilingual class's stories each keep their own.
#include "../support/appfixture.h"

#include "document/documentactions.h"
#include "platform/speech/speechengine.h"
#include "services/settings.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

namespace {
QAction *languageItem(DocumentWindow *doc, const char *code)
{
    for (QAction *item : doc->actions()->action(Command::StoryLanguage)->menu()->actions())
        if (item->objectName() == QStringLiteral("mnuLanguage(%1)").arg(QLatin1String(code)))
            return item;
    return nullptr;
}
} // namespace

class TstStoryLanguage : public QObject
{
    Q_OBJECT

private slots:
    // The teacher's choice (the computer's, with none: see tst_translations).
    void newStoryTakesTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("voice");
        QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("en") << QByteArray("en-gb");
        QTest::newRow("Welsh") << QStringLiteral("cy") << QStringLiteral("cy") << QByteArray("cy");
        QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("fr") << QByteArray("fr");
    }
    void newStoryTakesTheWindowsLanguage()
    {
        QFETCH(QString, setting);
        QFETCH(QString, language);
        QFETCH(QByteArray, voice);
        AppFixture app;
        regWriteString(QStringLiteral("Language"), setting, Registry::HKEY_CURRENT_USER, PenwhirlKey);
        app.start();
        DocumentWindow *doc = app.doc(0);
        QVERIFY(doc);
        QCOMPARE(QLatin1String(doc->storyLanguage().code), language);
        QCOMPARE(doc->speech()->voice(), voice);
        QVERIFY(languageItem(doc, doc->storyLanguage().code)->isChecked());
        QVERIFY(!doc->isModified());
    }

    // Chosen on the menu, the language is the story's: its voice, a change to
    // save, and the file carries it back into any window.
    void chosenLanguageIsSavedWithTheStory()
    {
        AppFixture app;
        regWriteString(QStringLiteral("Language"), QStringLiteral("en"), Registry::HKEY_CURRENT_USER, PenwhirlKey);
        app.start();
        DocumentWindow *doc = app.doc(0);
        doc->editor()->insertPlainText(QStringLiteral("Mae'r gath yn cysgu."));
        doc->editor()->document()->setModified(false);
        languageItem(doc, "cy")->trigger();
        QCOMPARE(QLatin1String(doc->storyLanguage().code), QLatin1String("cy"));
        QCOMPARE(doc->speech()->voice(), QByteArray("cy"));
        QVERIFY(doc->isModified());
        QVERIFY(languageItem(doc, "cy")->isChecked());
        QVERIFY(!languageItem(doc, "en")->isChecked());

        const QString story = app.path(QStringLiteral("Cath.rtf"));
        DialogScript::instance().chooseFile(story);
        doc->saveDocumentAs();
        QVERIFY(AppFixture::read(story).contains("\\deflang1106"));

        // A bilingual class: the next story is in the windows' language again.
        app.frame->newDocument();
        DocumentWindow *second = app.doc(1);
        QVERIFY(second);
        QCOMPARE(QLatin1String(second->storyLanguage().code), QLatin1String("en"));
        QVERIFY(second->loadDocument(story).ok());
        QCOMPARE(QLatin1String(second->storyLanguage().code), QLatin1String("cy"));
        QCOMPARE(second->speech()->voice(), QByteArray("cy"));
        QVERIFY(languageItem(second, "cy")->isChecked());
        QVERIFY(!second->isModified());
    }

    // Plain text carries no language: it is read in the windows' language.
    void plainTextTakesTheWindowsLanguage()
    {
        AppFixture app;
        regWriteString(QStringLiteral("Language"), QStringLiteral("es"), Registry::HKEY_CURRENT_USER, PenwhirlKey);
        app.start();
        DocumentWindow *doc = app.doc(0);
        languageItem(doc, "fr")->trigger();
        const QString notes = app.write(QStringLiteral("notas.txt"), "Tengo un gato.");
        QVERIFY(doc->loadDocument(notes).ok());
        QCOMPARE(QLatin1String(doc->storyLanguage().code), QLatin1String("es"));
    }
};

QTEST_MAIN(TstStoryLanguage)
#include "tst_storylanguage.moc"
