// Seeding and reading the program's settings, and the file locations.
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

Q_DECLARE_METATYPE(RegValue)

namespace {
const QString Profile = Registry::DefaultUserPrefix + PenwhirlKey;

void writeUser(const QString &name, const QString &text)
{
    RegWriteString(name, text, Registry::HKEY_CURRENT_USER, PenwhirlKey);
}
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_home;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_home = m_dir->filePath(QStringLiteral("home"));
        QVERIFY(Sandbox::under(m_dir->path()).apply());
        DialogScript::instance().reset();
        DialogScript::instance().enable();
    }
    void cleanup()
    {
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
            RegWriteString(value.name, value.text, Registry::HKEY_USERS, Profile);

        SeedUserSettings();
        // The values now live in the user's own key, profile or not.
        QFile::remove(m_dir->filePath(QStringLiteral("registry/default-user.ini")));
        QCOMPARE(RegEnumValues(Registry::HKEY_CURRENT_USER, PenwhirlKey), expected);
        QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("registry/user.ini"))));

        ReadSettings();
        QCOMPARE(Settings::DefaultFontSize, expected.isEmpty() ? 12 : expected.first().text.toInt());
    }

    // What a school presets in the default-user profile reaches a user who
    // has never started the program, and stays the user's own afterwards.
    void profilePresetsReachNewUsers()
    {
        const QString speechProfile = Registry::DefaultUserPrefix + SpeechKey;
        RegWriteString(QStringLiteral("Rate"), QStringLiteral("100"), Registry::HKEY_USERS, speechProfile);
        RegWriteString(QStringLiteral("Speak As You Type"), QStringLiteral("yes"), Registry::HKEY_USERS, speechProfile);
        RegWriteString(QStringLiteral("Open Word Bank"), QStringLiteral("/srv/school/Word Banks"),
                       Registry::HKEY_USERS, Profile);
        RegWriteString(QStringLiteral("Default Font"), QStringLiteral("URW Gothic [UKWN]"), Registry::HKEY_USERS, Profile);

        SeedUserSettings();
        ReadSettings();
        QCOMPARE(Settings::SpeechRate, 100);
        QVERIFY(Settings::SpeakAsYouType);
        QCOMPARE(FileLocations[OpenWordBankRow].path, QStringLiteral("/srv/school/Word Banks"));
        QCOMPARE(Settings::DefaultFont, QStringLiteral("URW Gothic")); // the family, without the foundry

        // Copied into the user's own settings: a later change of the profile
        // does not reach this user.
        QCOMPARE(RegEnumValues(Registry::HKEY_CURRENT_USER, SpeechKey),
                 (QList<RegValue>{{"Rate", "100"}, {"Speak As You Type", "yes"}}));
        RegWriteString(QStringLiteral("Rate"), QStringLiteral("200"), Registry::HKEY_USERS, speechProfile);
        SeedUserSettings();
        ReadSettings();
        QCOMPARE(Settings::SpeechRate, 100);
    }

    void defaults()
    {
        ReadSettings();
        QCOMPARE(Settings::StoredPassword, EncodePassword(DefaultPassword));
        QCOMPARE(Settings::DefaultFont, QStringLiteral("Arial"));
        QCOMPARE(Settings::DefaultFontSize, 12);
        QVERIFY(Settings::ViewRuler);
        QVERIFY(Settings::DocMaximised);
        // The default password is not written anywhere.
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("registry/machine.ini"))));

        // The documents folder is made on the way.
        const QString documents = m_home + QStringLiteral("/Documents");
        QVERIFY(QFileInfo(documents).isDir());
        const QString banks = QCoreApplication::applicationDirPath() + QStringLiteral("/Word Banks");
        const QString pictures = QFileInfo(QStringLiteral("/usr/share/openclipart")).isDir()
                                     ? QStringLiteral("/usr/share/openclipart")
                                     : m_home + QStringLiteral("/Pictures");
        const std::array<FileLocation, 6> expected = {{
            {"Open Document", documents},
            {"Save Document", documents},
            {"Open Word Bank", banks},
            {"Default Word Bank", banks + QStringLiteral("/Default.txt")},
            {"Save Word Bank", banks},
            {"Insert Picture", pictures},
        }};
        for (size_t row = 0; row < expected.size(); ++row) {
            QCOMPARE(FileLocations[row].caption, expected[row].caption);
            QCOMPARE(FileLocations[row].path, expected[row].path);
        }
    }

    void storedValues()
    {
        RegWriteString(QStringLiteral("Password"), QStringLiteral("Xyz"), Registry::HKEY_LOCAL_MACHINE, PenwhirlKey);
        writeUser(QStringLiteral("Default Font"), QStringLiteral("Comic Neue"));
        writeUser(QStringLiteral("Font Size"), QStringLiteral("12pt"));
        writeUser(QStringLiteral("Doc Maximised"), QStringLiteral("no"));
        writeUser(QStringLiteral("Insert Picture"), QStringLiteral("/srv/pictures"));
        QDir(m_home).rmdir(QStringLiteral("Documents"));
        writeUser(QStringLiteral("Open Document"), QStringLiteral("/srv/work"));
        writeUser(QStringLiteral("Save Document"), QStringLiteral("/srv/work"));

        ReadSettings();
        QCOMPARE(Settings::StoredPassword, QStringLiteral("Xyz")); // stored already encoded
        QCOMPARE(Settings::DefaultFont, QStringLiteral("Comic Neue"));
        QCOMPARE(Settings::DefaultFontSize, 12);
        QVERIFY(!Settings::DocMaximised);
        QCOMPARE(FileLocations[InsertPictureRow].path, QStringLiteral("/srv/pictures"));
        QCOMPARE(FileLocations[SaveDocumentRow].path, QStringLiteral("/srv/work"));
        // The documents folder is still made even though both rows are stored.
        QVERIFY(QFileInfo(m_home + QStringLiteral("/Documents")).isDir());
    }

    void documentsFolderCannotBeMade()
    {
        QFile blocker(m_home + QStringLiteral("/Documents"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        writeUser(QStringLiteral("Open Document"), QStringLiteral("/srv/work"));
        DialogScript::instance().answer(Msg::OK);
        DialogScript::instance().answer(Msg::OK);

        ReadSettings();
        // Asked once per document row, stored or not; start-up goes on.
        const QList<ShownDialog> shown = DialogScript::instance().shownOf(ShownDialog::Message);
        QCOMPARE(shown.size(), 2);
        for (const ShownDialog &box : shown) {
            QCOMPARE(box.text, QStringLiteral("The folder does not exist"));
            QCOMPARE(box.style, int(Msg::OKOnly));
        }
        QCOMPARE(FileLocations[OpenDocumentRow].path, QStringLiteral("/srv/work"));
        QCOMPARE(FileLocations[SaveDocumentRow].path, QString());
        QCOMPARE(Settings::DefaultFont, QStringLiteral("Arial"));
    }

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
        writeUser(QStringLiteral("Doc Maximised"), stored);
        ReadSettings();
        QCOMPARE(Settings::ViewRuler, shown);
        QCOMPARE(Settings::DocMaximised, shown);
        QCOMPARE(YesNoToBool(BoolToYesNo(shown)), shown);
    }

    void fontSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::newRow("10.5") << "10.5" << 10;
        QTest::newRow("11.5") << "11.5" << 12;
        QTest::newRow("12.5") << "12.5" << 12;
        QTest::newRow("13.5") << "13.5" << 14;
        QTest::newRow("12.5 and a bit") << "12.5000001" << 13;
        QTest::newRow("12.49") << "12.49" << 12;
        QTest::newRow("12pt") << "12pt" << 12;
        QTest::newRow("leading blank") << " 14" << 14;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow(".5") << ".5" << 0;
        QTest::newRow("largest int") << "2147483647" << 2147483647;
        QTest::newRow("too large") << "2147483648" << 0;
        QTest::newRow("rounds past the largest int") << "2147483647.9" << 0;
        QTest::newRow("very long") << QString(10000, '9') << 0;
    }
    void fontSize()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QCOMPARE(FontSizeFromText(text), size);
    }

    void longPath_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("kept");
        QTest::newRow("254 characters") << 254 << true;
        QTest::newRow("255 characters") << 255 << false;
        QTest::newRow("1000 characters") << 1000 << false;
    }
    void longPath()
    {
        QFETCH(int, length);
        QFETCH(bool, kept);
        const QString path = QStringLiteral("/") + QString(length - 1, 'p');
        writeUser(QStringLiteral("Open Word Bank"), path);
        ReadSettings();
        QCOMPARE(FileLocations[OpenWordBankRow].path,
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
        QCOMPARE(EncodePassword(plain), encoded);
    }

    void compactPath()
    {
        QLabel window;
        const QString path = QStringLiteral("/home/ann/Documents/Stories/Autumn/The Big Red Leaf.rtf");
        const int full = QFontMetrics(window.font()).horizontalAdvance(path);
        QCOMPARE(CompactPath(&window, path, full + 5), path);

        const QString shortened = CompactPath(&window, path, full / 2);
        QVERIFY(shortened.contains(QChar(0x2026)));
        QVERIFY(shortened.startsWith(QStringLiteral("/ho")));
        QVERIFY(shortened.endsWith(QStringLiteral("f.rtf")));
        QVERIFY(QFontMetrics(window.font()).horizontalAdvance(shortened) <= full / 2);
        QCOMPARE(CompactPath(nullptr, path, 10), path);
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
