// Every text a child or teacher meets is in the translation catalogue, and
// every catalogued text has a Welsh, Spanish and French translation.
#include "catalogue.h"

#include "../support/appfixture.h"

#include "about/aboutdialog.h"
#include "aids/find/finddialog.h"
#include "aids/wordbank/wordbankwindow.h"
#include "aids/wordcount/wordcountdialog.h"
#include "document/datetime/datetimedialog.h"
#include "options/folderbrowserdialog.h"
#include "options/optionsdialog.h"
#include "options/passworddialog.h"
#include "platform/clipart/clipartdialog.h"
#include "platform/commondialog/fontdialog.h"
#include "document/documentactions.h"
#include "services/translations.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QUiLoader>
#include <QtTest>
#include <memory>

namespace {

// Both values come from compile-time macros: the root of the source tree, and a comma-separated
// list of folders under it, split here into a list of folder names.
const QString SourceDir = QStringLiteral(PENWHIRL_SOURCE_DIR);
const QStringList TranslatedFolders = QString::fromLatin1(PENWHIRL_TRANSLATED_FOLDERS).split(QLatin1Char(','));

// One text found on screen, with a label of where it was found, so a failure message can name the
// window, control and property that showed it.
struct SeenText
{
    QString where; // "OptionsDialog > chkBigButtons: text"
    QString text;
};

// Texts that are data, not the program's words: what is left of a text once
// its catalogued parts are taken out must hold no letters but these.
QString withoutData(QString text)
{
    // Font families by their plain names ("C059", not "C059 [UKWN]"), longest
    // first ("DejaVu Sans Condensed" before "DejaVu Sans").
    static const QStringList families = [] {
        // Built once, on the first call, because the list is static. Each family loses any
        // trailing bracketed suffix, then the list is sorted longest first, so that removing
        // "DejaVu Sans" first cannot leave a stray "Condensed" behind.
        QStringList names;
        for (QString family : QFontDatabase::families())
            names.append(family.remove(QRegularExpression(QStringLiteral("\\s*\\[.*\\]$"))));
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
        return names;
    }();
    // Removes each span between the pair of bracket characters, which are the marked, catalogued
    // parts of the text.
    text.remove(QRegularExpression(QStringLiteral("\u27e6[^\u27e7]*\u27e7")));
    text.remove(QLatin1Char('&')); // access keys
    // Paths (to the end of their line or column: folder names hold spaces).
    text.remove(QRegularExpression(QStringLiteral("[/\\\\][^\t\n]*")));
    // Dates and times are in the words of the locale's own data.
    for (const QLocale &locale : {QLocale(), QLocale::c()}) {
        // Month names, long and short, are removed for both the default locale and the C locale,
        // so dates in either wording leave no letters.
        for (int i = 1; i <= 12; ++i) {
            text.remove(locale.monthName(i, QLocale::LongFormat));
            text.remove(locale.monthName(i, QLocale::ShortFormat));
        }
        // Only the long day names are removed.
        for (int i = 1; i <= 7; ++i)
            text.remove(locale.dayName(i, QLocale::LongFormat));
        text.remove(locale.amText());
        text.remove(locale.pmText());
    }
    // Single-character family names are skipped, because removing one would strip that letter from
    // every word in the text.
    for (const QString &family : families)
        if (family.size() > 1)
            text.remove(family);
    // The program's and the publisher's names, key names, and the languages
    // each listed in its own words.
    for (const char *name : {"Penwhirl", "Barvosk Soft", "Ctrl", "Shift", "Alt", "F5", "F6", "Del", "INS", "OVR"})
        text.remove(QLatin1String(name));
    // Each language's name in its own words is removed, since the language lists show those names
    // untranslated.
    for (const Language &language : Languages::all())
        text.remove(QString::fromUtf8(language.nativeName));
    return text;
}

// True if any character is a letter in any script; digits, punctuation and spaces alone count as
// no words.
bool hasWords(const QString &text)
{
    for (QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// Empty texts are not recorded, so controls without a tooltip or caption add nothing.
void seeText(QList<SeenText> &seen, const QString &where, const QString &text)
{
    if (!text.isEmpty())
        seen.append({where, text});
}

// Walks an action tree. Separators are skipped. An action that opens a submenu records only the
// menu's title, then recurses with the path extended by the action's object name. Any other action
// records its text, tooltip and icon text.
void seeActions(QList<SeenText> &seen, const QString &where, const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        const QString name = where + QStringLiteral(" > ") + action->objectName();
        if (QMenu *menu = action->menu()) {
            seeText(seen, name + QStringLiteral(": title"), menu->title());
            seeActions(seen, name, menu->actions());
            continue;
        }
        seeText(seen, name + QStringLiteral(": text"), action->text());
        seeText(seen, name + QStringLiteral(": tooltip"), action->toolTip());
        seeText(seen, name + QStringLiteral(": big caption"), action->iconText());
    }
}

// What a window shows: its title, and the words of each of its controls.
void seeWindow(QList<SeenText> &seen, QWidget *window)
{
    // The window's class name starts every label, so entries read as "OptionsDialog >
    // chkBigButtons: text".
    const QString where = QString::fromLatin1(window->metaObject()->className());
    seeText(seen, where + QStringLiteral(": title"), window->windowTitle());
    // The window itself is put first among its descendant widgets, so its own tooltip, spoken name
    // and actions are checked as well.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : std::as_const(widgets)) {
        // Widgets without an object name are labelled by their class name instead.
        const QString name = where + QStringLiteral(" > ")
            + (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
        // Qt's own parts (scroll bars, the toolbar's arrow) speak Qt's words.
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Tooltip and both accessibility strings are read from every widget, whatever its type.
        seeText(seen, name + QStringLiteral(": tooltip"), w->toolTip());
        seeText(seen, name + QStringLiteral(": spoken name"), w->accessibleName());
        seeText(seen, name + QStringLiteral(": spoken description"), w->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(w))
            seeText(seen, name + QStringLiteral(": text"), label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            seeText(seen, name + QStringLiteral(": text"), button->text());
        if (auto *box = qobject_cast<QGroupBox *>(w))
            seeText(seen, name + QStringLiteral(": title"), box->title());
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            seeText(seen, name + QStringLiteral(": placeholder"), edit->placeholderText());
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                seeText(seen, name + QStringLiteral(": tab"), tabs->tabText(i));
        // Only non-editable combo boxes have their items read.
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->isEditable())
            for (int i = 0; i < combo->count(); ++i)
                seeText(seen, name + QStringLiteral(": item"), combo->itemText(i));
        // The word bank's words are the teacher's, not the program's.
        if (auto *list = qobject_cast<QListWidget *>(w); list && list->objectName() != QLatin1String("lstWords"))
            for (int i = 0; i < list->count(); ++i)
                seeText(seen, name + QStringLiteral(": item"), list->item(i)->text());
        // A menu bar's actions are walked through seeActions, which reaches every submenu through
        // the action that owns it. QMenu widgets are not walked here.
        if (auto *bar = qobject_cast<QMenuBar *>(w))
            seeActions(seen, name, bar->actions());
        else if (!qobject_cast<QMenu *>(w))
            seeActions(seen, name, w->actions());
    }
}

// Where a text is written, for the failure message: the file and line of
// its first words as a literal in the sources.
QString whereWritten(const QString &text)
{
    // The probe is the text with its data removed, cut at the first line break and then to at most
    // 40 characters. For example, "Save the list\nnow" gives the probe "Save the list".
    QString probe = withoutData(text).trimmed();
    probe = probe.left(probe.indexOf(QLatin1Char('\n')) > 0 ? probe.indexOf(QLatin1Char('\n')) : probe.size()).left(40);
    // A text that is all data gives an empty probe, and the failure message then names no place.
    if (probe.isEmpty())
        return QString();
    // Each .cpp, .h and .ui file under every translated folder is read line by line. The first
    // line containing the probe is returned as a path relative to the source root, with a line
    // number counted from 1.
    for (const QString &folder : TranslatedFolders) {
        QDirIterator it(SourceDir + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            int number = 0;
            while (!file.atEnd()) {
                ++number;
                if (QString::fromUtf8(file.readLine()).contains(probe))
                    return QString(path).remove(SourceDir + QLatin1Char('/')) + QLatin1Char(':') + QString::number(number);
            }
        }
    }
    // Reached when no single source line holds the probe.
    return QStringLiteral("(no literal holds it whole: is it glued from pieces?)");
}

} // namespace

// The catalogue is built once in initTestCase, and the later tests read it.
class TstTranslations : public QObject
{
    Q_OBJECT

private:
    // Filled by initTestCase and only read afterwards. The scratch folder lives as long as the
    // test object, so the catalogue file written into it stays available.
    LupdateRun m_catalogue;
    QTemporaryDir m_scratch;

private slots:
    void initTestCase()
    {
        // lupdate writes its catalogue into the scratch folder, and the result carries the
        // messages, any warnings and whether the run happened.
        m_catalogue = runLupdate(SourceDir, TranslatedFolders, m_scratch.filePath(QStringLiteral("catalogue.ts")));
        QVERIFY2(m_catalogue.ran, "lupdate did not run");
        // A run that found only a handful of messages would make the later checks pass trivially,
        // so at least 101 are required.
        QVERIFY(m_catalogue.messages.size() > 100);
    }

    // A text given to tr() in a way lupdate cannot read (a variable, a
    // class without Q_OBJECT) is never translated.
    void lupdateReadsEveryCall()
    {
        // The warnings themselves become the failure message, one per line.
        QVERIFY2(m_catalogue.warnings.isEmpty(), qPrintable(m_catalogue.warnings.join(QLatin1Char('\n'))));
    }

    // With every catalogued text marked, the windows show no words without the mark.
    void everyVisibleTextIsInTheCatalogue()
    {
        // Every catalogued context and source pair is registered with the marker, and so are the
        // pairs from Qt's Welsh catalogue. Texts that pass through the marker come back marked,
        // and withoutData strips the marks.
        MarkingTranslator marker;
        for (const CatalogueMessage &m : std::as_const(m_catalogue.messages))
            marker.add(m.context, m.source);
        // Qt's own texts (OK, Cancel, the file dialog) come with Qt's translations.
        for (const CatalogueMessage &m : readTs(SourceDir + QStringLiteral("/resources/translations/qtbase_cy.ts")))
            marker.add(m.context, m.source);
        // Installed before any window is built, so every tr() call made while the windows are
        // built goes through the marker. It is removed again before the texts are judged.
        QCoreApplication::installTranslator(&marker);

        // The word bank is shown first so that its window exists, and both it and the main frame
        // are walked.
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        QVERIFY(doc);
        app.frame->showWordBank();
        QList<SeenText> seen;
        seeWindow(seen, app.frame.get());
        if (QWidget *bank = app.frame->wordBank())
            seeWindow(seen, bank);

        Settings &settings = app.frame->services().settings();
        CommonDialog &common = app.frame->commonDialog();
        const auto editor = [doc] { return doc->editor(); };
        // Each dialog is built with the frame as its parent, walked, and then deleted at once.
        const QList<QWidget *> dialogs = {
            new FindDialog(app.frame.get(), editor),
            new WordCountDialog(app.frame.get(), editor),
            new DateTimeDialog(app.frame.get(), *doc->editor()),
            new OptionsDialog(app.frame.get(), common, settings),
            new PasswordDialog(app.frame.get()),
            new AboutDialog(app.frame.get(), app.path(QStringLiteral("program"))),
            new FolderBrowserDialog(app.path(QStringLiteral("home")), FolderBrowserDialog::Use::SaveTo, app.frame.get()),
            new FontDialog(app.frame.get()),
            new ClipArtDialog(app.path(QStringLiteral("no clip art")), app.frame.get()),
        };
        for (QWidget *dialog : dialogs) {
            seeWindow(seen, dialog);
            delete dialog;
        }
        // The spelling engine builds its dialogs from these templates.
        for (const char *name : {"CHECKSPELLINGDLG", "EDITLEXDLG", "NEWLEXDLG", "OPTIONSDLG"}) {
            QFile file(QStringLiteral(":/spelling/%1.ui").arg(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QUiLoader loader;
            std::unique_ptr<QWidget> dialog(loader.load(&file));
            QVERIFY(dialog);
            seeWindow(seen, dialog.get());
        }
        // Message boxes shown through the dialog script during the run are checked by their text
        // and title.
        for (const ShownDialog &shown : DialogScript::instance().shown()) {
            seeText(seen, QStringLiteral("message: text"), shown.text);
            seeText(seen, QStringLiteral("message: title"), shown.title);
        }
        QCoreApplication::removeTranslator(&marker);

        QStringList missing;
        // A text counts as missing when letters are left after its data is removed. For example,
        // "&Open /tmp/Word Banks" without a mark loses "&" and the path, and "Open " still holds
        // letters.
        for (const SeenText &s : std::as_const(seen)) {
            if (hasWords(withoutData(s.text)))
                missing.append(QStringLiteral("%1: \"%2\", written at %3").arg(s.where, s.text, whereWritten(s.text)));
        }
        // The same control can be reached more than once, and each unique line is reported only
        // once.
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("Texts outside the translation catalogue:\n")
                                               + missing.join(QLatin1Char('\n'))));
    }

    // Each language's file holds a finished translation of every catalogued
    // text, keeping its arguments.
    void everyTextIsTranslated_data()
    {
        // One row for each translated language code.
        QTest::addColumn<QString>("language");
        for (const char *code : {"cy", "es", "fr"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        const QString path = SourceDir + QStringLiteral("/resources/translations/penwhirl_%1.ts").arg(language);
        // Messages are keyed by context and source, joined by a control character, so the same
        // source in two contexts stays separate.
        QHash<QString, CatalogueMessage> kept;
        for (const CatalogueMessage &m : readTs(path))
            kept.insert(m.context + QChar(4) + m.source, m);
        // Finds %1 to %9 and %n. The sorted list allows a translation to reorder its arguments:
        // "%1 of %2" and "%2 – %1" both give ["%1", "%2"].
        static const QRegularExpression argument(QStringLiteral("%(\\d|n)"));
        const auto arguments = [](const QString &text) {
            QStringList found;
            for (auto it = argument.globalMatch(text); it.hasNext();)
                found.append(it.next().captured());
            found.sort();
            return found;
        };
        QStringList problems;
        for (const CatalogueMessage &m : std::as_const(m_catalogue.messages)) {
            const QString where = QStringLiteral("\"%1\" (%2, %3)").arg(m.source, m.context, m.location);
            const auto found = kept.constFind(m.context + QChar(4) + m.source);
            // A message that is missing from the language's file, is not marked finished, or has
            // no translation is reported as untranslated, and its arguments are not checked.
            if (found == kept.cend() || !found->finished || found->translations.isEmpty()) {
                problems.append(QStringLiteral("not translated: ") + where);
                continue;
            }
            // Every form of a translation is checked, including each plural form, against the
            // source's sorted arguments.
            for (const QString &translation : found->translations) {
                QStringList wanted = arguments(m.source);
                // A plural form may leave the number out ("un ffeil").
                if (m.numerus && !translation.contains(QLatin1String("%n")))
                    wanted.removeAll(QStringLiteral("%n"));
                // A blank form is reported under the same message as one whose arguments differ.
                if (translation.trimmed().isEmpty() || arguments(translation) != wanted)
                    problems.append(QStringLiteral("translated without its arguments: ") + where);
            }
        }
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("%1 (update it with the build's update_translations target):\n%2")
                                .arg(path, problems.join(QLatin1Char('\n')))));
    }

    // The language of the windows: the teacher's choice, else the computer's.
    void languageChosen_data()
    {
        // Each row gives the teacher's setting (empty if none), the computer's locale, and the
        // language code expected.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        const auto row = [](const char *name, const char *setting, const char *locale, const char *language) {
            QTest::newRow(name) << QString::fromLatin1(setting) << QString::fromLatin1(locale)
                                << QString::fromLatin1(language);
        };
        row("Welsh computer", "", "cy_GB", "cy");
        row("Spanish computer", "", "es_ES", "es");
        row("French in Canada", "", "fr_CA", "fr");
        row("German computer", "", "de_DE", "en");
        row("teacher's Welsh on an English computer", "cy", "en_GB", "cy");
        row("teacher's English on a French computer", "en", "fr_FR", "en");
        // A setting that names no known language falls back to the locale. A locale with no
        // translation, such as de_DE, falls back to English.
        row("unknown setting", "xx", "es_MX", "es");
    }
    void languageChosen()
    {
        QFETCH(QString, setting);
        QFETCH(QString, locale);
        QFETCH(QString, language);
        // Compares only the code of the chosen language.
        QCOMPARE(QLatin1String(Translations::chosen(setting, QLocale(locale)).code), language);
    }

    // The translations are compiled in: installed, the menus and Qt's
    // buttons speak the language.
    void windowsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("cancel");
        // Each row gives the expected File menu text from the program's catalogue and the Cancel
        // text from Qt's catalogue.
        QTest::newRow("cy") << QStringLiteral("cy") << QStringLiteral("&Ffeil") << QStringLiteral("Canslo");
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("&Archivo") << QStringLiteral("Cancelar");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("&Fichier") << QStringLiteral("Annuler");
    }
    void windowsSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, fileMenu);
        QFETCH(QString, cancel);
        // A successful install makes QCoreApplication::translate return the language's texts for
        // both catalogues.
        Translations translations;
        QVERIFY(translations.install(*Languages::byCode(language)));
        QCOMPARE(QCoreApplication::translate("Menu", "&File"), fileMenu);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);

        // Every menu keeps one access key an item, in this language too.
        {
            AppFixture app;
            app.start();
            DocumentWindow *doc = app.doc(0);
            QVERIFY(doc);
            // The menus checked are the document's menus and the story-language submenu, plus any
            // menu-bar menu not already among them.
            QList<QMenu *> menus = doc->menus()->menus();
            menus.append(doc->actions()->action(Command::StoryLanguage)->menu());
            for (QAction *action : app.frame->menuBar()->actions())
                if (action->menu() && !menus.contains(action->menu()))
                    menus.append(action->menu());
            // The menu bar's own items form a row too, because its titles share one set of Alt
            // keys.
            QList<QPair<QString, QList<QAction *>>> rows = {{QStringLiteral("the menu bar"), app.frame->menuBar()->actions()}};
            for (QMenu *menu : std::as_const(menus))
                rows.append({menu->title(), menu->actions()});
            for (const auto &[title, items] : std::as_const(rows)) {
                QMap<QChar, QString> keys;
                for (QAction *item : items) {
                    const QString text = item->text();
                    // Position of the first "&" followed by a character other than "&". For
                    // "&Ffeil" this is 0, so the key is "f". Items without such a match, like
                    // separators, are skipped.
                    const qsizetype amp = QRegularExpression(QStringLiteral("&[^&]")).match(text).capturedStart();
                    if (item->isSeparator() || amp < 0)
                        continue;
                    const QChar key = text.at(amp + 1).toLower();
                    // Keys are compared in lower case, so "&File" and "&fonts" in one menu clash
                    // on Alt+F. The message names both items and the menu.
                    QVERIFY2(!keys.contains(key), qPrintable(QStringLiteral("%1 and %2 share Alt+%3 in %4")
                                                                  .arg(keys.value(key), text, QString(key), title)));
                    keys.insert(key, text);
                }
            }
        }

        // Installing English afterwards brings back the untranslated text, as the last comparison
        // checks.
        QVERIFY(translations.install(Languages::english()));
        QCOMPARE(QCoreApplication::translate("Menu", "&File"), QStringLiteral("&File"));
    }
};

// Creates the application and runs each private slot as a test, with the data functions feeding
// their rows.
QTEST_MAIN(TstTranslations)
#include "tst_translations.moc"
