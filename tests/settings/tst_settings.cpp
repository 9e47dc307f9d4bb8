// Seeding and reading the program's settings, the file locations, and new
// documents taking the stored defaults.
#include "../support/appfixture.h"
#include "services/filelocations.h"
#include "services/settings.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/registry/registry.h"
#include "../support/sandbox.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

// Lets RegValue, and lists of it, be used as QTest data columns.
Q_DECLARE_METATYPE(RegValue)

namespace {
// The default-user profile's copy of the program's key, where presets for new users are written.
const QString Profile = Registry::DefaultUserPrefix + PenwhirlKey;

// Writes to the current user's hive under the program's key, the most common write in these tests.
void writeUser(const QString &name, const QString &text)
{
    regWriteString(name, text, Registry::HKEY_CURRENT_USER, PenwhirlKey);
}
} // namespace

// Each test runs in a fresh sandbox under a temporary folder and with scripted dialogs, so any
// message box a test does not expect fails it in cleanup.
class TestSettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // The sandbox's home folder; documentsFolderCannotBeMade puts a file where its Documents
    // folder would go.
    QString m_home;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_home = m_dir->filePath(QStringLiteral("home"));
        // The tests below expect the hives in the "registry" folder and the home folder in "home"
        // under the temporary folder.
        QVERIFY(Sandbox::under(m_dir->path()).apply());
        // Reset first so no answer or record from the previous test is left, then enable so
        // dialogs are answered from the script instead of shown.
        DialogScript::instance().reset();
        DialogScript::instance().enable();
    }
    void cleanup()
    {
        // Fails the test if any dialog appeared that no queued answer covered.
        QVERIFY(!DialogScript::instance().hadUnscripted());
        DialogScript::instance().reset();
    }

    void seedUserSettings_data()
    {
        QTest::addColumn<QList<RegValue>>("user");
        QTest::addColumn<QList<RegValue>>("profile");
        QTest::addColumn<QList<RegValue>>("expected");
        const QList<RegValue> profile = {{"Font Size", "16"}, {"Default Font", "Comic"}, {"Spell Option", "1"}};
        QTest::newRow("fresh user gets every profile value") << QList<RegValue>() << profile << profile;
        // An empty value of the user's own counts as present and is not overwritten by the
        // profile's, unlike a read, which falls back past it.
        QTest::newRow("user keeps own values, even empty ones")
            << QList<RegValue>{{"Font Size", "14"}, {"Default Font", ""}} << profile
            << QList<RegValue>{{"Font Size", "14"}, {"Default Font", ""}, {"Spell Option", "1"}};
        QTest::newRow("no profile") << QList<RegValue>() << QList<RegValue>() << QList<RegValue>();
    }
    void seedUserSettings()
    {
        QFETCH(QList<RegValue>, user);
        QFETCH(QList<RegValue>, profile);
        QFETCH(QList<RegValue>, expected);
        for (const RegValue &value : user)
            writeUser(value.name, value.text);
        for (const RegValue &value : profile)
            regWriteString(value.name, value.text, Registry::HKEY_USERS, Profile);

        ::seedUserSettings();
        // The values now live in the user's own key, profile or not.
        QFile::remove(m_dir->filePath(QStringLiteral("registry/default-user.ini")));
        // With the profile file removed, only the user's own key can supply these values, so they
        // must have been copied there.
        QCOMPARE(regEnumValues(Registry::HKEY_CURRENT_USER, PenwhirlKey), expected);
        QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("registry/user.ini"))));

        Settings settings;
        settings.read();
        // In both non-empty rows the first expected value is the font size ("16" or "14"); with
        // nothing stored the size is the built-in 12.
        QCOMPARE(settings.defaultFontSize(), expected.isEmpty() ? 12 : expected.first().text.toInt());
    }

    // What a school presets in the default-user profile reaches a user who
    // has never started the program, and stays the user's own afterwards.
    void profilePresetsReachNewUsers()
    {
        const QString speechProfile = Registry::DefaultUserPrefix + SpeechKey;
        regWriteString(QStringLiteral("Rate"), QStringLiteral("100"), Registry::HKEY_USERS, speechProfile);
        regWriteString(QStringLiteral("Speak As You Type"), QStringLiteral("yes"), Registry::HKEY_USERS, speechProfile);
        regWriteString(QStringLiteral("Open Word Bank"), QStringLiteral("/srv/school/Word Banks"),
                       Registry::HKEY_USERS, Profile);
        // The bracketed foundry after the family is cut off when read, as the check below shows.
        regWriteString(QStringLiteral("Default Font"), QStringLiteral("URW Gothic [UKWN]"), Registry::HKEY_USERS, Profile);

        ::seedUserSettings();
        Settings settings;
        settings.read();
        QCOMPARE(settings.speechRate(), 100);
        QVERIFY(settings.speakAsYouType());
        QCOMPARE(settings.location(OpenWordBankRow), QStringLiteral("/srv/school/Word Banks"));
        QCOMPARE(settings.defaultFont(), QStringLiteral("URW Gothic")); // the family, without the foundry

        // Copied into the user's own settings: a later change of the profile
        // does not reach this user.
        QCOMPARE(regEnumValues(Registry::HKEY_CURRENT_USER, SpeechKey),
                 (QList<RegValue>{{"Rate", "100"}, {"Speak As You Type", "yes"}}));
        // The profile changes after seeding; a second seeding leaves existing values alone, so the
        // user keeps 100.
        regWriteString(QStringLiteral("Rate"), QStringLiteral("200"), Registry::HKEY_USERS, speechProfile);
        ::seedUserSettings();
        settings.read();
        QCOMPARE(settings.speechRate(), 100);
    }

    // What is stored (or nothing) is what the settings read and what a new
    // document, the ruler, the window and the file dialogs show.
    void storedValuesReachANewDocument_data()
    {
        QTest::addColumn<QList<RegValue>>("stored"); // "@" stands for the sandbox
        QTest::addColumn<QString>("password");       // stored for the machine; empty: none
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("ruler");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QList<RegValue>>("locations"); // rows not listed keep their defaults

        // With nothing stored: the built-in default font at 12 points, the ruler shown and
        // documents maximised.
        QTest::newRow("nothing stored: the built-in defaults")
            << QList<RegValue>() << QString() << "Arial" << 12 << true << true << QList<RegValue>();
        QTest::newRow("the user's own values")
            << QList<RegValue>{{"Default Font", "Comic Sans MS"}, {"Font Size", "16"}, {"View Ruler", "no"},
                               {"Doc Maximised", "no"}, {"Open Document", "@/stories"}}
            << QString() << "Comic Sans MS" << 16 << false << false
            << QList<RegValue>{{"Open Document", "@/stories"}};
        // "12pt" reads as 12; the stored password is taken as already encoded and is returned
        // unchanged.
        QTest::newRow("a size with its unit, an encoded password, both document rows")
            << QList<RegValue>{{"Default Font", "Comic Neue"}, {"Font Size", "12pt"}, {"Doc Maximised", "no"},
                               {"Insert Picture", "/srv/pictures"}, {"Open Document", "/srv/work"},
                               {"Save Document", "/srv/work"}}
            << "Xyz" << "Comic Neue" << 12 << true << false
            << QList<RegValue>{{"Open Document", "/srv/work"}, {"Save Document", "/srv/work"},
                               {"Insert Picture", "/srv/pictures"}};
    }
    void storedValuesReachANewDocument()
    {
        QFETCH(QList<RegValue>, stored);
        QFETCH(QString, password);
        QFETCH(QString, font);
        QFETCH(int, size);
        QFETCH(bool, ruler);
        QFETCH(bool, maximised);
        QFETCH(QList<RegValue>, locations);

        AppFixture app;
        // Replaces "@" in a stored text with the fixture's folder, so rows can name folders inside
        // the sandbox.
        const auto inSandbox = [&](QString text) { return text.replace(QLatin1Char('@'), app.dir.path()); };
        QVERIFY(QDir().mkpath(app.path(QStringLiteral("stories"))));
        for (const RegValue &value : stored)
            regWriteString(value.name, inSandbox(value.text), Registry::HKEY_CURRENT_USER, PenwhirlKey);
        if (!password.isEmpty())
            regWriteString(QStringLiteral("Password"), password, Registry::HKEY_LOCAL_MACHINE, PenwhirlKey);
        // The documents folder is made on the way, even when both rows are stored.
        const QString documents = app.path(QStringLiteral("home/Documents"));
        // rmdir succeeds only on an existing empty folder, so this also checks the fixture made
        // Documents; removing it makes start-up have to make it again.
        QVERIFY(QDir().rmdir(documents));
        app.start();
        QVERIFY(QFileInfo(documents).isDir());

        const Settings &settings = app.frame->services().settings();
        // With no password stored, the encoded form of DefaultPassword is what the settings hold.
        QCOMPARE(settings.storedPassword(), password.isEmpty() ? ::encodePassword(DefaultPassword) : password);
        // The default password is not written anywhere.
        QCOMPARE(QFileInfo::exists(app.path(QStringLiteral("registry/machine.ini"))), !password.isEmpty());
        QCOMPARE(settings.defaultFont(), font);
        QCOMPARE(settings.defaultFontSize(), size);
        QCOMPARE(settings.viewRuler(), ruler);
        QCOMPARE(settings.docMaximised(), maximised);

        // The word bank rows default to a "Word Banks" folder beside the test program.
        const QString banks = QCoreApplication::applicationDirPath() + QStringLiteral("/Word Banks");
        // Pictures start in Debian's clip art (openclipart-svg, which scripts/install-deps.sh installs).
        const QString pictures = QStringLiteral("/usr/share/openclipart");
        QVERIFY2(QFileInfo(pictures).isDir(), "openclipart-svg is not installed");
        // Defaults in row order: both document rows use Documents, the word bank rows use the
        // banks folder or its Default.txt, and the last row uses the pictures folder.
        const QStringList defaults = {documents, documents, banks, banks + QStringLiteral("/Default.txt"), banks,
                                      pictures};
        const QStringList captions = {"Open Document", "Save Document", "Open Word Bank", "Default Word Bank",
                                      "Save Word Bank", "Insert Picture"};
        for (int row = 0; row < FileLocationCount; ++row) {
            // The file location values sit one after another in Settings::Value from OpenDocument,
            // in the same order as FileLocationRow, and each stored name equals its dialog
            // caption.
            QCOMPARE(Settings::storedName(Settings::Value(int(Settings::Value::OpenDocument) + row)), captions.at(row));
            QString expected = defaults.at(row);
            // A row listed in the data overrides the default; rows not listed keep it.
            for (const RegValue &value : locations)
                if (value.name == captions.at(row))
                    expected = inSandbox(value.text);
            QCOMPARE(settings.location(FileLocationRow(row)), expected);
        }

        DocumentWindow *doc = app.doc(0);
        QVERIFY(doc);
        QCOMPARE(doc->editor()->FontName(), font);
        QCOMPARE(doc->editor()->FontSize(), double(size));
        QCOMPARE(doc->editor()->selectionFontName().value_or(QString()), font);
        QCOMPARE(doc->editor()->selectionFontSize().value_or(0), double(size));
        QCOMPARE(doc->ruler()->isVisible(), ruler);
        // A hidden ruler must also take no height, not only be invisible.
        QCOMPARE(doc->rulerHeight() > 0, ruler);
        // The View Ruler menu action is found by its text and its being checkable; its check mark
        // must match the setting.
        QAction *viewRuler = nullptr;
        for (QAction *action : doc->findChildren<QAction *>())
            if (action->text() == QStringLiteral("View &Ruler") && action->isCheckable())
                viewRuler = action;
        QVERIFY(viewRuler);
        QCOMPARE(viewRuler->isChecked(), ruler);
        QCOMPARE(doc->subWindow()->isMaximized(), maximised);
        // Typed text takes the default font.
        QTest::keyClicks(doc->editor(), QStringLiteral("Hi"));
        doc->editor()->selectAll();
        QCOMPARE(doc->editor()->selectionFontSize().value_or(0), double(size));

        // The file dialogs start in the stored folder, from the frame and from
        // a document without a file alike.
        const QString openFolder = settings.location(OpenDocumentRow);
        // The cancel is queued before the dialog opens, since the dialog reads the next scripted
        // answer when shown.
        DialogScript::instance().cancel();
        app.frame->showOpenDialog();
        QCOMPARE(DialogScript::instance().shown().constLast().initDir, openFolder);
        // The document now holds the typed "Hi", so opening into it first asks whether to save;
        // "No" answers that, then the open dialog is cancelled.
        DialogScript::instance().answer(Msg::No); // don't save "Hi"
        DialogScript::instance().cancel();
        doc->openIntoWindow();
        QCOMPARE(DialogScript::instance().shown().constLast().initDir, openFolder);
        QVERIFY(!DialogScript::instance().hadUnscripted());
    }

    // A file named Documents in the home folder means the documents folder cannot be made.
    void documentsFolderCannotBeMade()
    {
        QFile blocker(m_home + QStringLiteral("/Documents"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        writeUser(QStringLiteral("Open Document"), QStringLiteral("/srv/work"));
        // Two OK answers are queued, one for each message the settings are expected to show.
        DialogScript::instance().answer(Msg::OK);
        DialogScript::instance().answer(Msg::OK);

        Settings settings;
        settings.read();
        // Asked once per document row, stored or not; start-up goes on.
        const QList<ShownDialog> shown = DialogScript::instance().shownOf(ShownDialog::Message);
        // Two messages, one per document row: the Open Document row asks even though a folder is
        // stored for it.
        QCOMPARE(shown.size(), 2);
        for (const ShownDialog &box : shown) {
            QCOMPARE(box.text, QStringLiteral("The folder does not exist"));
            QCOMPARE(box.style, int(Msg::OKOnly));
        }
        QCOMPARE(settings.location(OpenDocumentRow), QStringLiteral("/srv/work"));
        // The row with nothing stored gets an empty folder rather than the missing Documents.
        QCOMPARE(settings.location(SaveDocumentRow), QString());
        // Start-up goes on after the messages: the other settings are still read, here the default
        // font.
        QCOMPARE(settings.defaultFont(), QStringLiteral("Arial"));
    }

    // Only "yes" in any case, or empty for the default, reads as true; everything else, "true",
    // "1" and a trailing space included, reads as false.
    void viewRuler_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        QTest::newRow("YES") << "YES" << true;
        QTest::newRow("empty means the default") << "" << true;
        QTest::newRow("off") << "off" << false;
        QTest::newRow("no") << "no" << false;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("yes with a space") << "yes " << false;
    }
    void viewRuler()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        writeUser(QStringLiteral("View Ruler"), stored);
        // Doc Maximised is written with the same text, so both yes/no settings are checked against
        // the same rules.
        writeUser(QStringLiteral("Doc Maximised"), stored);
        Settings settings;
        settings.read();
        QCOMPARE(settings.viewRuler(), shown);
        QCOMPARE(settings.docMaximised(), shown);
        // boolToYesNo produces text that yesNoToBool reads back to the same value.
        QCOMPARE(yesNoToBool(boolToYesNo(shown)), shown);
    }

    void fontSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        // Exact halves round to the even whole number: 10.5 to 10, 11.5 to 12, 12.5 to 12 and 13.5
        // to 14; anything above a half rounds up.
        QTest::newRow("10.5") << "10.5" << 10;
        QTest::newRow("11.5") << "11.5" << 12;
        QTest::newRow("12.5") << "12.5" << 12;
        QTest::newRow("13.5") << "13.5" << 14;
        QTest::newRow("12.5 and a bit") << "12.5000001" << 13;
        QTest::newRow("12.49") << "12.49" << 12;
        // A trailing unit is ignored and a leading blank is skipped; text with no leading digits
        // gives 0.
        QTest::newRow("12pt") << "12pt" << 12;
        QTest::newRow("leading blank") << " 14" << 14;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow(".5") << ".5" << 0;
        QTest::newRow("largest int") << "2147483647" << 2147483647;
        // A number one past the largest int gives 0 instead of wrapping or being clamped.
        QTest::newRow("too large") << "2147483648" << 0;
        // 2147483647.9 rounds to 2147483648, which does not fit in an int, so the result is 0.
        QTest::newRow("rounds past the largest int") << "2147483647.9" << 0;
        QTest::newRow("very long") << QString(10000, '9') << 0;
    }
    void fontSize()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QCOMPARE(fontSizeFromText(text), size);
    }

    void longPath_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("kept");
        QTest::newRow("254 characters") << 254 << true;
        // 255 characters are too long for a stored folder, so the row falls back to its default.
        QTest::newRow("255 characters") << 255 << false;
        QTest::newRow("1000 characters") << 1000 << false;
    }
    void longPath()
    {
        QFETCH(int, length);
        QFETCH(bool, kept);
        // "/" plus length - 1 letters gives a path of exactly length characters.
        const QString path = QStringLiteral("/") + QString(length - 1, 'p');
        writeUser(QStringLiteral("Open Word Bank"), path);
        Settings settings;
        settings.read();
        // A path that is too long is not kept; the default "Word Banks" folder beside the program
        // is used instead.
        QCOMPARE(settings.location(OpenWordBankRow),
                 kept ? path : QCoreApplication::applicationDirPath() + QStringLiteral("/Word Banks"));
    }

    void encodePassword_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("encoded");
        // Worked by hand: Previous starts at 31; T = Code + Previous - 65;
        // out = 65 + T mod 58; Previous = Code.
        //   m 109: T = 109+31-65  = 75  -> 75-58   = 17 -> 82 R
        //   i 105: T = 105+109-65 = 149 -> 149-116 = 33 -> 98 b
        //   r 114: T = 114+105-65 = 154 -> 154-116 = 38 -> 103 g
        //   a 97:  T = 97+114-65  = 146 -> 146-116 = 30 -> 95 _
        //   b 98:  T = 98+97-65   = 130 -> 130-116 = 14 -> 79 O
        //   e 101: T = 101+98-65  = 134 -> 134-116 = 18 -> 83 S
        //   l 108: T = 108+101-65 = 144 -> 144-116 = 28 -> 93 ]
        QTest::newRow("mirabel") << "mirabel" << "Rbg_OS]";
        // An empty password encodes to an empty string.
        QTest::newRow("empty") << "" << "";
        QTest::newRow("a") << "a" << "F";           // 97+31-65 = 63 -> 5
        QTest::newRow("zz") << "zz" << "_F";        // 88 -> 30; 179 -> 5
        QTest::newRow("edges") << "AZ[`" << "`aAG"; // 31; 90 -> 32; 116 -> 0; 122 -> 6
        // T = 1+31-65 = -33: the remainder keeps the sign, 65-33 = 32.
        QTest::newRow("negative T") << QStringLiteral("\x01") << " ";
        // Outside Latin-1 counts as "?" (63): 63+31-65 = 29 -> 94 ^
        QTest::newRow("euro sign") << QString(QChar(0x20ac)) << "^";
    }
    void encodePassword()
    {
        QFETCH(QString, plain);
        QFETCH(QString, encoded);
        QCOMPARE(::encodePassword(plain), encoded);
    }

    void compactPath()
    {
        QLabel window;
        const QString path = QStringLiteral("/home/ann/Documents/Stories/Autumn/The Big Red Leaf.rtf");
        const int full = QFontMetrics(window.font()).horizontalAdvance(path);
        // Five pixels wider than the whole path: it fits, so it is returned unchanged.
        QCOMPARE(::compactPath(&window, path, full + 5), path);

        // At half the width the middle is replaced by the ellipsis U+2026, keeping the start and
        // the end of the path, and the result fits the width.
        const QString shortened = ::compactPath(&window, path, full / 2);
        QVERIFY(shortened.contains(QChar(0x2026)));
        QVERIFY(shortened.startsWith(QStringLiteral("/ho")));
        QVERIFY(shortened.endsWith(QStringLiteral("f.rtf")));
        QVERIFY(QFontMetrics(window.font()).horizontalAdvance(shortened) <= full / 2);
        // With no widget to measure against, the path is returned unchanged.
        QCOMPARE(::compactPath(nullptr, path, 10), path);
    }

    // The school locks values in locked.ini, written as a user's file is: a
    // locked value wins over the child's own and her profile, cannot be set,
    // and holds at the next start. Any row of the settings table can be locked.
    void lockedValueWins_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("locked");
        QTest::newRow("word prediction") << PenwhirlKey << "Word Prediction" << "no" << "yes";
        // The name is in lower case and the locked value in upper case, so both the name match and
        // the yes/no reading must ignore case.
        QTest::newRow("speak as you type (speech key)") << SpeechKey << "speak as you type" << "no" << "YES";
        QTest::newRow("font size") << PenwhirlKey << "Font Size" << "24" << "16";
        QTest::newRow("a file location") << PenwhirlKey << "Save Document" << "/home/child/Stories"
                                         << "/srv/school/Stories";
    }
    void lockedValueWins()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, own);
        QFETCH(QString, locked);
        regWriteString(name, own, Registry::HKEY_CURRENT_USER, key);
        // The same text goes into the user's own key and the profile, so the locked value must win
        // over both.
        regWriteString(name, own, Registry::HKEY_USERS, Registry::DefaultUserPrefix + key);
        // locked.ini is written like a hive: the key as a bracketed header, then name=value.
        QVERIFY(writeFile(regLockedFile(), QStringLiteral("[%1]\n%2=%3\n").arg(key, name, locked).toUtf8()));
        // A snapshot of the user's hive, to show later that save did write the values that are not
        // locked.
        const QByteArray ownFile = readFile(regHiveFile(Registry::HKEY_CURRENT_USER));

        // Shows the four settings the rows lock as text; the locked one must appear among them,
        // compared without case since "YES" is read as yes.
        const auto shown = [](const Settings &settings) {
            return QStringList{boolToYesNo(settings.wordPrediction()), boolToYesNo(settings.speakAsYouType()),
                               QString::number(settings.defaultFontSize()), settings.location(SaveDocumentRow)};
        };
        Settings settings;
        settings.read();
        const QStringList before = shown(settings);
        QVERIFY2(before.contains(locked, Qt::CaseInsensitive), qPrintable(before.join(u'|')));
        int lockedCount = 0;
        for (int i = 0; i < Settings::ValueCount; ++i)
            lockedCount += settings.isLocked(Settings::Value(i));
        // Exactly one value is locked, the one the row names.
        QCOMPARE(lockedCount, 1);

        // Every setter is tried; none moves the locked value or writes it.
        settings.setWordPrediction(!settings.wordPrediction());
        settings.setSpeakAsYouType(!settings.speakAsYouType());
        settings.setDefaultFontSize(QStringLiteral("9"));
        settings.setLocation(SaveDocumentRow, QStringLiteral("/tmp/elsewhere"));
        settings.save();
        const QStringList after = shown(settings);
        QVERIFY2(after.contains(locked, Qt::CaseInsensitive), qPrintable(after.join(u'|')));
        // The user's stored text for the locked name is still the original one: save did not write
        // the locked value.
        QVERIFY(regEnumValues(Registry::HKEY_CURRENT_USER, key).contains(RegValue{name, own}));

        Settings restarted;
        restarted.read();
        QVERIFY2(shown(restarted).contains(locked, Qt::CaseInsensitive), qPrintable(shown(restarted).join(u'|')));
        // The hive changed, so the other values' setters did write; only the locked one was held
        // back.
        QVERIFY(ownFile != readFile(regHiveFile(Registry::HKEY_CURRENT_USER))); // the other values were written
    }

    // Every row of the table, however many rows it holds, can be locked.
    void everyValueCanBeLocked()
    {
        // Builds a locked file with every value under the key it is stored in, as reported by
        // storeKey, each set to 1.
        QByteArray locked;
        for (const QString &key : {PenwhirlKey, SpeechKey}) {
            locked += "[" + key.toUtf8() + "]\n";
            for (int i = 0; i < Settings::ValueCount; ++i) {
                if (Settings::storeKey(Settings::Value(i)) == key)
                    locked += Settings::storedName(Settings::Value(i)).toUtf8() + "=1\n";
            }
        }
        QVERIFY(QDir().mkpath(QFileInfo(regLockedFile()).path()));
        QVERIFY(writeFile(regLockedFile(), locked));
        Settings settings;
        settings.read();
        for (int i = 0; i < Settings::ValueCount; ++i)
            QVERIFY2(settings.isLocked(Settings::Value(i)), qPrintable(Settings::storedName(Settings::Value(i))));
        // An empty value, or a file that cannot be read, locks nothing.
        QVERIFY(writeFile(regLockedFile(), "[" + PenwhirlKey.toUtf8() + "]\nWord Prediction=\n"));
        settings.read();
        QVERIFY(!settings.isLocked(Settings::Value::WordPrediction));
    }

    // A file of locks that is there but cannot be read, or is damaged, locks
    // nothing (no lock is made up) and says so, naming the file; one that
    // is missing or sound says nothing.
    void unreadableLocksAreTold_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("told");
        const QByteArray head = "[" + PenwhirlKey.toUtf8() + "]\n";
        // The kind column chooses what sits at the locked file's path: nothing, a file with these
        // contents, or a folder.
        QTest::newRow("missing") << "none" << QByteArray() << false;
        QTest::newRow("sound") << "file" << head + "Word Prediction=yes\n" << false;
        QTest::newRow("a folder in its place") << "folder" << QByteArray() << true;
        QTest::newRow("a line without =") << "file" << head + "Word Prediction yes\n" << true;
        // 0xE9 on its own is not valid UTF-8, so the whole file counts as unreadable.
        QTest::newRow("written in Latin-1") << "file" << head + "Save Document=/srv/\xe9" "cole\n" << true;
    }
    void unreadableLocksAreTold()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, contents);
        QFETCH(bool, told);
        QVERIFY(QDir().mkpath(QFileInfo(regLockedFile()).path()));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(regLockedFile()));
        else if (kind == QLatin1String("file"))
            QVERIFY(writeFile(regLockedFile(), contents));
        Settings settings;
        settings.read();
        QCOMPARE(settings.locksUnreadable(), told);
        // A value is locked only when the file was read soundly; an unreadable file invents no
        // lock.
        QCOMPARE(settings.isLocked(Settings::Value::WordPrediction), kind == QLatin1String("file") && !told);
        // The message text names the locked file's path in every case.
        QVERIFY(Settings::locksUnreadableText().contains(regLockedFile()));
    }

    // Setting a value to what it already is writes nothing: a value the user
    // never changed keeps coming from the school's profile.
    void unchangedValuesAreNotWritten()
    {
        // The profile presets the size; the user's own key starts empty.
        regWriteString(QStringLiteral("Font Size"), QStringLiteral("16"), Registry::HKEY_USERS, Profile);
        Settings settings;
        settings.read();
        // "16pt" is read as 16, equal to the size already in effect, so nothing is written.
        settings.setDefaultFontSize(QStringLiteral("16pt")); // as Options shows it
        settings.setViewRuler(settings.viewRuler());
        settings.setWordPrediction(settings.wordPrediction());
        for (int row = 0; row < FileLocationCount; ++row)
            settings.setLocation(FileLocationRow(row), settings.location(FileLocationRow(row)));
        QVERIFY(settings.save());
        // Both keys stay empty after save, so each value still comes from the profile.
        QVERIFY(regEnumValues(Registry::HKEY_CURRENT_USER, PenwhirlKey).isEmpty());
        QVERIFY(regEnumValues(Registry::HKEY_CURRENT_USER, SpeechKey).isEmpty());

        regWriteString(QStringLiteral("Font Size"), QStringLiteral("20"), Registry::HKEY_USERS, Profile);
        settings.read();
        // The changed profile reaches the user, since nothing of its was copied into the user's
        // key.
        QCOMPARE(settings.defaultFontSize(), 20);
        settings.setDefaultFontSize(QStringLiteral("18pt"));
        QVERIFY(settings.save());
        // Once changed, the size is stored as the text given, unit and all, not as the number.
        QCOMPARE(regEnumValues(Registry::HKEY_CURRENT_USER, PenwhirlKey),
                 (QList<RegValue>{{"Font Size", "18pt"}}));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
