// The options dialog: what it shows, what OK stores and Cancel does not, the
// file locations, the spelling page, and values the settings cannot hold.
#include "optionsfixture.h"
#include "options/folderbrowserdialog.h"
#include "platform/foldertree/foldertree.h"
#include "platform/spellengine/spellengine.h"
#include "services/filelocations.h"
#include "../support/appfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {
// Every value stored under the program key in the current user's hive; the tests compare this list
// to prove what OK wrote or that Cancel wrote nothing.
QList<RegValue> userValues()
{
    return regEnumValues(Registry::HKEY_CURRENT_USER, PenwhirlKey);
}
// Stores a user value directly so a test can set up what the dialog must show; settings.read()
// must follow for the settings to take it in.
void writeUser(const QString &name, const QString &text)
{
    regWriteString(name, text, Registry::HKEY_CURRENT_USER, PenwhirlKey);
}
// Index 0 is the font name box and index 1 the font size box, as the tests use them; a control
// that is missing gives a warning and null.
QComboBox *font(QWidget *w, int i) { return control<QComboBox>(w, QStringLiteral("cmbFont(%1)").arg(i)); }
QListWidget *locations(QWidget *w) { return control<QListWidget>(w, QStringLiteral("lstFileLocations")); }
void clickOK(QWidget *w) { control<QPushButton>(w, QStringLiteral("cmdOK"))->click(); }
// The selected row is the one Modify, a double click and setDefaultPath act on.
void selectRow(QWidget *w, int row) { locations(w)->setCurrentRow(row); }
} // namespace

// Uses the same per-test fixture lifecycle as the folder browser tests, with cleanup() failing any
// test that showed an unscripted dialog.
class TestOptions : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OptionsFixture> f;

private slots:
    void init()
    {
        f = std::make_unique<OptionsFixture>();
        QVERIFY(f->dir.isValid());
    }
    void cleanup()
    {
        QVERIFY(!DialogScript::instance().hadUnscripted());
        f.reset();
    }

    // What the school locked shows as set and cannot be changed here: its
    // control is disabled and says why, the others are not. Locks that
    // cannot be read are told above the tabs, naming the file.
    void lockedValuesShowAsSet_data()
    {
        QTest::addColumn<QByteArray>("locks");
        QTest::addColumn<QString>("locked"); // the control, or none
        QTest::addColumn<bool>("told");
        // Each locks file begins with a section header naming the program key; the damaged row
        // drops the '=' in its only line, so no control is locked and the notice is shown.
        const QByteArray head = "[" + PenwhirlKey.toUtf8() + "]\n";
        QTest::newRow("font size") << head + "Font Size=16\n" << "cmbFont(1)" << false;
        QTest::newRow("ruler") << head + "View Ruler=no\n" << "chkRuler" << false;
        QTest::newRow("big buttons") << head + "Big Buttons=yes\n" << "chkBigButtons" << false;
        QTest::newRow("a damaged file") << head + "Font Size 16\n" << QString() << true;
    }
    void lockedValuesShowAsSet()
    {
        QFETCH(QByteArray, locks);
        QFETCH(QString, locked);
        QFETCH(bool, told);
        // The locked file's folder is made and the bytes written in full before settings.read(),
        // since the dialog shows what the settings read, not the file.
        QVERIFY(QDir().mkpath(QFileInfo(regLockedFile()).path()));
        QFile file(regLockedFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(locks), locks.size());
        file.close();
        f->settings.read();
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        // Five controls are walked; only the one named by the row may be disabled with the locked
        // tooltip, and every other must be enabled with no tooltip.
        for (const char *name : {"cmbFont(0)", "cmbFont(1)", "chkRuler", "chkMaximised", "chkBigButtons"}) {
            auto *shown = control<QWidget>(options, QString::fromLatin1(name));
            const bool isLocked = locked == QLatin1String(name);
            QCOMPARE(shown->isEnabled(), !isLocked);
            QCOMPARE(shown->toolTip(), isLocked ? Settings::lockedText() : QString());
        }
        auto *notice = control<QLabel>(options, QStringLiteral("lblLocksUnreadable"));
        QCOMPARE(!notice->isHidden(), told);
        // The notice names the file whether or not it is shown; told decides only whether it is
        // visible.
        QVERIFY(notice->text().contains(regLockedFile()));
        clickOK(options);
    }

    void showsStoredValues()
    {
        // A font that is not installed must still show as stored rather than being swapped for an
        // installed one.
        writeUser(QStringLiteral("Default Font"), QStringLiteral("Not An Installed Font"));
        writeUser(QStringLiteral("Font Size"), QStringLiteral("11"));
        writeUser(QStringLiteral("View Ruler"), QStringLiteral("no"));
        f->settings.read();
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        QCOMPARE(options->windowTitle(), QStringLiteral("Options"));
        auto *tabs = control<QTabWidget>(options, QStringLiteral("tabOptions"));
        QCOMPARE(tabs->currentIndex(), 0);
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        QCOMPARE(captions, (QStringList{"&Appearance", "&File Locations", "&Spelling", "&Password"}));

        QCOMPARE(font(options, 0)->currentText(), QStringLiteral("Not An Installed Font"));
        // The stored "11" shows as "11pt" though 11 is not one of the listed sizes checked below.
        QCOMPARE(font(options, 1)->currentText(), QStringLiteral("11pt"));
        QStringList sizes;
        for (int i = 0; i < font(options, 1)->count(); ++i)
            sizes << font(options, 1)->itemText(i);
        QCOMPARE(sizes, (QStringList{"8pt", "10pt", "12pt", "14pt", "16pt", "18pt", "20pt", "22pt", "24pt"}));
        // The installed fonts, sorted.
        QStringList fonts;
        for (int i = 0; i < font(options, 0)->count(); ++i)
            fonts << font(options, 0)->itemText(i);
        QVERIFY(fonts.contains(QStringLiteral("Liberation Sans")) || fonts.contains(QStringLiteral("DejaVu Sans")));
        // The school letterforms, installed with the program, for the teacher to choose.
        QVERIFY(fonts.contains(QStringLiteral("Andika")));
        QStringList sorted = fonts;
        // The fonts must already be in case-insensitive order, so sorting a copy that way must
        // leave it unchanged.
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(fonts, sorted);
        QVERIFY(!control<QCheckBox>(options, QStringLiteral("chkRuler"))->isChecked());
        // Nothing was stored for maximised windows, so the checked box is the default.
        QVERIFY(control<QCheckBox>(options, QStringLiteral("chkMaximised"))->isChecked());
        auto *dicts = control<QComboBox>(options, QStringLiteral("cmbDicts"));
        QCOMPARE(dicts->currentText(), QStringLiteral("English (British)"));
        QVERIFY(!dicts->isEnabled());

        // One row per location: caption, a tab, the path; none selected.
        auto *list = locations(options);
        // Six rows whose indexes match FileLocationRow; each text is the caption, a tab and the
        // path, while the tooltip holds the full stored path.
        QCOMPARE(list->count(), 6);
        for (int row = 0; row < 6; ++row) {
            QVERIFY(list->item(row)->text().startsWith(fileLocationCaption(FileLocationRow(row)) + QLatin1Char('\t')));
            QCOMPARE(list->item(row)->toolTip(), f->settings.location(FileLocationRow(row)));
        }
        QVERIFY(list->selectedItems().isEmpty());
        auto *modify = control<QPushButton>(options, QStringLiteral("cmdModify"));
        // Modify stays disabled until a row is selected, and selecting row 2 enables it.
        QVERIFY(!modify->isEnabled());
        selectRow(options, 2);
        QVERIFY(modify->isEnabled());
    }

    // OK writes the values the teacher changed, and only those.
    void okWritesChangedValues()
    {
        // The real frame from AppFixture is used instead of the fixture's QMainWindow, and the
        // gate and dialog are driven by hand with its services and common dialog.
        AppFixture app; // the real frame: a new document must take the new font
        app.start();
        const int before = app.frame->mdiArea()->subWindowList().size();
        Settings &settings = app.frame->services().settings();
        showOptions(app.frame.get(), app.frame->commonDialog(), settings);
        // The gate is looked up twice: once to type the password and once to press its OK button.
        QTest::keyClicks(control<QLineEdit>(openPasswordGate(), QStringLiteral("txtPassword")), DefaultPassword);
        clickOK(openPasswordGate());
        OptionsDialog *options = openOptionsDialog();
        QVERIFY(options);

        font(options, 0)->setEditText(QString());
        QTest::keyClicks(font(options, 0)->lineEdit(), QStringLiteral("DejaVu Serif"));
        font(options, 1)->setCurrentIndex(font(options, 1)->findText(QStringLiteral("18pt")));
        control<QCheckBox>(options, QStringLiteral("chkRuler"))->setChecked(false);
        // With no row selected this path must change nothing; it appears in none of the expected
        // values below.
        options->setDefaultPath(QStringLiteral("unchanged: no row selected"));
        selectRow(options, OpenWordBankRow);
        options->setDefaultPath(app.path(QStringLiteral("banks")));
        clickOK(options);
        // The dialog may close only once events are handled, so QTRY waits for it to go.
        QTRY_VERIFY(!openOptionsDialog());

        // Only the four changed values are stored; untouched controls write nothing, and the size
        // is stored as "18pt" while defaultFontSize reads back 18.
        const QList<RegValue> expected = {{"Default Font", "DejaVu Serif"},
                                          {"Font Size", "18pt"},
                                          {"View Ruler", "no"},
                                          {Settings::storedName(Settings::locationValue(OpenWordBankRow)),
                                           app.path("banks")}};
        QCOMPARE(userValues(), expected);
        QCOMPARE(settings.defaultFont(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(settings.defaultFontSize(), 18);
        QCOMPARE(settings.location(OpenWordBankRow), app.path("banks"));

        // The new document window may appear only after events are handled, hence QTRY_COMPARE on
        // the window count.
        app.frame->newDocument(); // File > New
        QTRY_COMPARE(app.frame->mdiArea()->subWindowList().size(), before + 1);
        DocumentWindow *doc = app.frame->activeDocument();
        QVERIFY(doc);
        // The new document's selection must already carry the font chosen a moment ago.
        QCOMPARE(doc->editor()->selectionFontName(), std::optional<QString>(QStringLiteral("DejaVu Serif")));
    }

    // Qt tags a family several foundries make ("URW Gothic [UKWN]"); the
    // list and the stored font carry the family alone, which documents and
    // other machines understand.
    // The teacher's choices for young writers: shown as stored, stored once
    // changed, and in force at once.
    void youngWritersChoices()
    {
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        auto *confusions = control<QCheckBox>(options, QStringLiteral("chkConfusions"));
        auto *slips = control<QComboBox>(options, QStringLiteral("cmbSlips"));
        QVERIFY(!confusions->isChecked()); // off at first
        QCOMPARE(slips->currentText(), QStringLiteral("letter by letter"));
        confusions->setChecked(true);
        slips->setCurrentIndex(slips->findText(QStringLiteral("after a short sound")));
        clickOK(options);
        QTRY_VERIFY(!openOptionsDialog());
        // The two choices are stored under different keys: the confusions under the program key,
        // the slips under SpeechKey.
        QCOMPARE(regReadString(QStringLiteral("Spelling Confusions"), Registry::HKEY_CURRENT_USER, PenwhirlKey, {}),
                 QStringLiteral("yes"));
        QCOMPARE(regReadString(QStringLiteral("Spoken Slips"), Registry::HKEY_CURRENT_USER, SpeechKey, {}),
                 QStringLiteral("sound"));
        QVERIFY(f->settings.wordConfusions());
        // The stored "sound" reads back as SlipSpeech::Sound, and the change is in the settings at
        // once, without a read().
        QCOMPARE(f->settings.slipSpeech(), Settings::SlipSpeech::Sound);
        // Reopening proves the dialog shows what was stored, not what the last dialog was left
        // holding.
        options = f->openOptions();
        QVERIFY(options);
        QVERIFY(control<QCheckBox>(options, QStringLiteral("chkConfusions"))->isChecked());
        QCOMPARE(control<QComboBox>(options, QStringLiteral("cmbSlips"))->currentText(),
                 QStringLiteral("after a short sound"));
        control<QPushButton>(options, QStringLiteral("cmdCancel"))->click();
    }

    void fontsByFamilyName()
    {
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        // No listed font may end in ']', so none carries a foundry tag.
        for (int i = 0; i < font(options, 0)->count(); ++i)
            QVERIFY2(!font(options, 0)->itemText(i).endsWith(QLatin1Char(']')), qPrintable(font(options, 0)->itemText(i)));
        // A tagged name typed in by hand must still be stored as the family alone, without the
        // bracketed tag.
        font(options, 0)->setEditText(QStringLiteral("URW Gothic [UKWN]"));
        clickOK(options);
        QTRY_VERIFY(!openOptionsDialog());
        QCOMPARE(regReadString(QStringLiteral("Default Font"), Registry::HKEY_CURRENT_USER, PenwhirlKey, QString()),
                 QStringLiteral("URW Gothic"));
    }

    // The teacher's language: listed in its own words beside the dictionary
    // it brings, stored once chosen, and told to apply from the next start.
    void languageChosenByTheTeacher()
    {
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        auto *language = control<QComboBox>(options, QStringLiteral("cmbLanguage"));
        auto *dictionary = control<QComboBox>(options, QStringLiteral("cmbDicts"));
        // Five languages are listed, and with none chosen yet the current one carries empty data.
        QCOMPARE(language->count(), 5);
        QCOMPARE(language->currentData().toString(), QString()); // the computer's, until chosen
        language->setCurrentIndex(language->findText(QStringLiteral("Cymraeg")));
        // Choosing a language moves the dictionary box to the dictionary that language brings.
        QCOMPARE(dictionary->currentText(), QStringLiteral("Welsh"));
        // Answers the single message OK raises about the language taking effect from the next
        // start.
        DialogScript::instance().answer(Msg::OK);
        clickOK(options);
        QTRY_VERIFY(!openOptionsDialog());
        QCOMPARE(regReadString(QStringLiteral("Language"), Registry::HKEY_CURRENT_USER, PenwhirlKey, QString()),
                 QStringLiteral("cy"));
        const QList<ShownDialog> told = OptionsFixture::messages();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().text.contains(QStringLiteral("Cymraeg")), qPrintable(told.first().text));
        // Compares addresses: the settings must hold the very entry Languages::byCode returns for
        // "cy".
        QCOMPARE(&f->settings.windowLanguage(), Languages::byCode(QStringLiteral("cy")));

        // Confirmed again unchanged: nothing more to tell.
        options = f->openOptions();
        QVERIFY(options);
        QCOMPARE(control<QComboBox>(options, QStringLiteral("cmbLanguage"))->currentText(), QStringLiteral("Cymraeg"));
        clickOK(options);
        QTRY_VERIFY(!openOptionsDialog());
        // Still one message in all: pressing OK with the language unchanged shows nothing further.
        QCOMPARE(OptionsFixture::messages().size(), 1);
    }

    void cancelWritesNothing()
    {
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        font(options, 0)->setEditText(QStringLiteral("Changed"));
        control<QCheckBox>(options, QStringLiteral("chkMaximised"))->setChecked(false);
        selectRow(options, InsertPictureRow);
        options->setDefaultPath(f->mkdir(QStringLiteral("pictures")));
        control<QPushButton>(options, QStringLiteral("cmdCancel"))->click();
        QTRY_VERIFY(!openOptionsDialog());
        // Neither the user hive nor the machine hive gains any value from a cancelled dialog.
        QVERIFY(userValues().isEmpty());
        QVERIFY(regEnumValues(Registry::HKEY_LOCAL_MACHINE, PenwhirlKey).isEmpty());
        // The counter only runs once Options... has been shown, so zero means Cancel never changed
        // the settings.
        QCOMPARE(f->settingsChanges, 0);
        QVERIFY(f->settings.docMaximised());
    }

    void onlyOneOptionsDialog()
    {
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        // Chosen again: the open dialog comes to the front, no gate is asked.
        showOptions(&f->frame, f->commonDialog, f->settings);
        QVERIFY(!openPasswordGate());
        QCOMPARE(openOptionsDialog(), options);
        QCOMPARE(f->frame.findChildren<OptionsDialog *>().size(), 1);
        QVERIFY(options->isVisible());
    }

    // Three of the four mixes are tried; a missing file with the Open dialog cancelled is not
    // among them.
    void defaultWordBankDialog_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("existing file, chosen") << true << false;
        QTest::newRow("existing file, cancelled") << true << true;
        QTest::newRow("missing file, chosen") << false << false;
    }
    void defaultWordBankDialog()
    {
        QFETCH(bool, exists);
        QFETCH(bool, cancel);
        const QString bank = f->path(QStringLiteral("Infants.txt"));
        if (exists) {
            QFile file(bank);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        writeUser(QStringLiteral("Default Word Bank"), bank);
        f->settings.read();
        // What the shared dialog kept from an earlier use must not leak in.
        f->commonDialog.fileName = QStringLiteral("/elsewhere/old.rtf");
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        const QString chosen = f->path(QStringLiteral("Juniors.txt"));
        // The answer is scripted before Modify is clicked because the Open dialog is shown during
        // that click.
        if (cancel)
            DialogScript::instance().cancel();
        else
            DialogScript::instance().chooseFile(chosen);
        selectRow(options, DefaultWordBankRow);
        control<QPushButton>(options, QStringLiteral("cmdModify"))->click();

        const QList<ShownDialog> shown = DialogScript::instance().shownOf(ShownDialog::Open);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral("Default Word Bank"));
        // An existing bank gives a .txt filter and its path as the start; a missing one gives all
        // files and no start, both with filter index 1.
        QCOMPARE(shown[0].filter, exists ? QStringLiteral("*.txt|*.txt") : QStringLiteral("*.*|*.*"));
        QCOMPARE(shown[0].filterIndex, 1);
        QCOMPARE(shown[0].flags, CommonDialog::OpenFileFlags);
        QCOMPARE(shown[0].initDir, exists ? bank : QString());
        QCOMPARE(shown[0].fileName, QString());
        // Cancel keeps the stored bank; choosing stores the chosen file and leaves no row
        // selected.
        QCOMPARE(options->locationPaths().at(DefaultWordBankRow), cancel ? bank : chosen);
        // A changed row leaves the list rebuilt with nothing selected.
        QCOMPARE(locations(options)->selectedItems().isEmpty(), !cancel);
    }

    // Folder rows open the browser at the row's folder, modal over the dialog.
    void folderRowsOpenTheBrowser()
    {
        const QString start = f->mkdir(QStringLiteral("start"));
        const QString other = f->mkdir(QStringLiteral("other"));
        // The row's folder is stored before the dialog opens, so the first browser must start
        // there.
        writeUser(QStringLiteral("Save Word Bank"), start);
        f->settings.read();
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);

        // First pass: Modify, move to other, OK; second pass: double click then Cancel, opening at
        // other because the first pass stored it.
        for (bool doubleClick : {false, true}) {
            selectRow(options, SaveWordBankRow);
            if (doubleClick)
                emit locations(options)->itemDoubleClicked(locations(options)->item(SaveWordBankRow));
            else
                control<QPushButton>(options, QStringLiteral("cmdModify"))->click();
            FolderBrowserDialog *browser = options->findChild<FolderBrowserDialog *>();
            QVERIFY(browser);
            QVERIFY(browser->isModal());
            QCOMPARE(browser->tree()->path(), doubleClick ? other : start);
            if (doubleClick) {
                control<QPushButton>(browser, QStringLiteral("cmdCancel"))->click();
                // The browser is gone after it closes, so QTRY waits for it to leave the dialog's
                // children.
                QTRY_VERIFY(!options->findChild<FolderBrowserDialog *>());
                QCOMPARE(options->locationPaths().at(SaveWordBankRow), other);
            } else {
                browser->tree()->setPath(other);
                clickOK(browser);
                QTRY_VERIFY(!options->findChild<FolderBrowserDialog *>());
                QCOMPARE(options->locationPaths().at(SaveWordBankRow), other);
                QVERIFY(locations(options)->item(SaveWordBankRow)->text().endsWith(other));
            }
        }
        // The browser is not one of the scripted dialogs, so nothing scripted was shown by either
        // pass.
        QVERIFY(DialogScript::instance().shown().isEmpty());
    }

    void longPathShortenedInTheMiddle()
    {
        // Eight 22-character segments make the path long enough that it must be shortened for
        // display.
        const QString deep = f->path(QStringLiteral("deep")) + QString(QStringLiteral("/very-long-folder-name")).repeated(8);
        QVERIFY(QDir().mkpath(deep));
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        selectRow(options, OpenDocumentRow);
        options->setDefaultPath(deep);
        // The text after the first tab is the displayed path.
        const QString shown = locations(options)->item(OpenDocumentRow)->text().section(QLatin1Char('\t'), 1);
        // Cut in the middle: the path's start and its end stay in sight,
        // however wide the machine's font draws them.
        const qsizetype cut = shown.indexOf(QChar(0x2026));
        QVERIFY2(cut > 0 && cut < shown.size() - 1, qPrintable(shown));
        QVERIFY(shown.size() < deep.size());
        QVERIFY(deep.startsWith(shown.left(cut)));
        QVERIFY(deep.endsWith(shown.mid(cut + 1)));
        QCOMPARE(options->locationPaths().at(OpenDocumentRow), deep); // only the display is shortened
    }

    // Skipped where the engine loads; otherwise every spelling box must be unchecked and disabled.
    void spellingWithoutEngine()
    {
        if (SpellEngine::load())
            QSKIP("the spelling engine is installed here");
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        for (int i = 0; i < OptionsDialog::SpellingBoxes; ++i) {
            auto *box = control<QCheckBox>(options, QStringLiteral("chkSpelling(%1)").arg(i));
            QVERIFY(!box->isChecked());
            QVERIFY(!box->isEnabled());
        }
        // Box 6 is the auto correct box, captioned as such even without the engine.
        QCOMPARE(control<QCheckBox>(options, QStringLiteral("chkSpelling(6)"))->text(), QStringLiteral("Auto correct"));
        clickOK(options);
        QTRY_VERIFY(!openOptionsDialog());
        // With no engine, OK leaves exactly ten user values stored.
        QCOMPARE(userValues().size(), 10);
    }

    void spellingWithEngine()
    {
        // load gives the engine's call table, or null when the library is not there.
        const SpellEngine::Calls *engine = SpellEngine::load();
        if (!engine)
            QSKIP("the spelling engine library is not built here");
        // The engine's options are set before the dialog opens, so the boxes must show the
        // engine's live state.
        const int16_t sid = engine->SSCE_GetSid();
        engine->SSCE_SetOption(sid, SpellEngine::IgnoreAllCaps, 1);
        engine->SSCE_SetOption(sid, SpellEngine::IgnoreCapitalised, 0);
        engine->SSCE_SetAutoCorrect(0);
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        auto *capitalised = control<QCheckBox>(options, QStringLiteral("chkSpelling(0)"));
        auto *allCaps = control<QCheckBox>(options, QStringLiteral("chkSpelling(1)"));
        auto *autoCorrect = control<QCheckBox>(options, QStringLiteral("chkSpelling(6)"));
        QVERIFY(!capitalised->isChecked());
        QVERIFY(allCaps->isChecked());
        QVERIFY(!autoCorrect->isChecked());
        // A zeroed buffer of 256 bytes for the engine to fill; the engine must use the program key
        // for its settings.
        char key[256] = {};
        engine->SSCE_GetRegTreeName(key, sizeof key);
        QCOMPARE(QString::fromUtf8(key), PenwhirlKey);

        capitalised->setChecked(true);
        allCaps->setChecked(false);
        autoCorrect->setChecked(true);
        clickOK(options);
        QTRY_VERIFY(!openOptionsDialog());
        // After OK the engine takes the boxes' states, and the four options with no box are all
        // set to 1.
        QCOMPARE(engine->SSCE_GetOption(sid, SpellEngine::IgnoreCapitalised), 1u);
        QCOMPARE(engine->SSCE_GetOption(sid, SpellEngine::IgnoreAllCaps), 0u);
        QVERIFY(engine->SSCE_GetAutoCorrect() != 0);
        for (auto option : {SpellEngine::ReportDoubledWords, SpellEngine::PhoneticSuggestions,
                            SpellEngine::TypographicalSuggestions, SpellEngine::SplitWordSuggestions})
            QCOMPARE(engine->SSCE_GetOption(sid, option), 1u);
    }

    // Values the settings could not hold are refused with a message; nothing
    // is stored and the dialog stays open where the value can be mended.
    void valuesTooBigForTheStore_data()
    {
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<QString>("fontSize");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("message");
        const QString tooLong = QStringLiteral("The font name is too long to be saved.\nPlease choose a font from the list.");
        const QString badSize = QStringLiteral("The font size must be a number of points from 1 to 1638, such as 12pt.");
        // Each row gives one bad value; page is the tab the dialog must move to after the refusal:
        // 0 for font values, 1 for the path.
        QTest::newRow("font name of 1000 characters") << QString(1000, QLatin1Char('F')) << "12pt" << "" << 0 << tooLong;
        QTest::newRow("size abc") << "Arial" << "abc" << "" << 0 << badSize;
        QTest::newRow("size 99999pt") << "Arial" << "99999pt" << "" << 0 << badSize;
        QTest::newRow("size 0pt") << "Arial" << "0pt" << "" << 0 << badSize;
        QTest::newRow("path of 4000 characters")
            << "Arial" << "12pt" << QString(4000, QLatin1Char('p')) << 1
            << "The location of \"Insert Picture\" is too long to be saved.\nPlease choose a folder with a shorter path.";
    }
    void valuesTooBigForTheStore()
    {
        QFETCH(QString, fontName);
        QFETCH(QString, fontSize);
        QFETCH(QString, path);
        QFETCH(int, page);
        QFETCH(QString, message);
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        font(options, 0)->setEditText(QString());
        QTest::keyClicks(font(options, 0)->lineEdit(), fontName);
        font(options, 1)->setEditText(QString());
        QTest::keyClicks(font(options, 1)->lineEdit(), fontSize);
        if (!path.isEmpty()) {
            selectRow(options, InsertPictureRow);
            // The leading slash makes the 4000-character path absolute.
            options->setDefaultPath(QLatin1Char('/') + path);
        }
        // The spelling page is shown first so the test proves OK moves the dialog to the page
        // holding the bad value.
        control<QTabWidget>(options, QStringLiteral("tabOptions"))->setCurrentIndex(OptionsDialog::SpellingPage);
        DialogScript::instance().answer(Msg::OK);
        clickOK(options);
        const QList<ShownDialog> shown = OptionsFixture::messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, message);
        QCOMPARE(shown[0].style, int(Msg::Exclamation));
        QCOMPARE(shown[0].title, QStringLiteral("Options"));
        QCOMPARE(openOptionsDialog(), options);
        QCOMPARE(control<QTabWidget>(options, QStringLiteral("tabOptions"))->currentIndex(), page);
        // Nothing is stored while any value is refused.
        QVERIFY(userValues().isEmpty());
    }

    // A folder whose name holds a line break is stored and read back whole.
    void pathWithNewlines()
    {
        // Besides a line break, the name holds a carriage return, a tab and the characters = ; # [
        // ], all of which must survive storing.
        const QString odd = f->mkdir(QStringLiteral("two\nlines\r\tand = ; # [x]"));
        QVERIFY(QFileInfo(odd).isDir());
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        selectRow(options, OpenDocumentRow);
        options->setDefaultPath(odd);
        // The line break in the path must not split the row: the list still has six.
        QCOMPARE(locations(options)->count(), 6);
        clickOK(options);
        QTRY_VERIFY(!openOptionsDialog());
        QCOMPARE(f->settings.location(OpenDocumentRow), odd);
        // Reading again proves the store itself kept the name whole, not only the settings in
        // memory.
        f->settings.read(); // and read back from the store as it was written
        QCOMPARE(f->settings.location(OpenDocumentRow), odd);
    }

    // The user's settings cannot be written: OK says so and keeps the dialog.
    void unusableUserHive_data()
    {
        // Two ways the user's settings fail: their folder cannot be written, or a folder sits
        // where the user.ini file should be.
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("folder not writable") << false;
        QTest::newRow("hive unreadable (a folder in its place)") << true;
    }
    void unusableUserHive()
    {
        QFETCH(bool, unreadable);
        // Only the unwritable case needs a normal account; a folder in place of the file fails for
        // any account.
        if (!unreadable)
            RUN_AS_NORMAL_ACCOUNT(); // root writes anywhere
        QVERIFY(QDir().mkpath(f->registryDir()));
        if (unreadable)
            QVERIFY(QDir().mkpath(f->registryDir() + QStringLiteral("/user.ini")));
        else
            QVERIFY(f->makeUnwritable(f->registryDir()));
        f->settings.read();
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        control<QCheckBox>(options, QStringLiteral("chkBigButtons"))->setChecked(true);
        font(options, 0)->setEditText(QStringLiteral("DejaVu Serif"));
        DialogScript::instance().answer(Msg::OK);
        clickOK(options);
        const QList<ShownDialog> shown = OptionsFixture::messages();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("Your options could not be saved")));
        // The dialog stays open after the failure so the teacher can try again.
        QCOMPARE(openOptionsDialog(), options);
        // The values saved before still apply in the program.
        QVERIFY(!f->settings.bigButtons());
        QCOMPARE(f->settings.defaultFont(), QStringLiteral("Arial"));
        QCOMPARE(f->settings.location(OpenDocumentRow), f->path(QStringLiteral("home/Documents")));
    }
};

// Builds the application and runs every private slot, each wrapped by init() and cleanup().
QTEST_MAIN(TestOptions)
#include "tst_options.moc"
