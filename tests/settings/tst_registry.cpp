// The settings store on real hive files in a temporary folder.
#include "platform/registry/hivelocation.h"
#include "platform/registry/registry.h"
#include "../support/sandbox.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Every test here reads and writes under this one key path; in a hive file it appears as the
// bracketed section header, as the hand-written and damaged hives below show.
const QString Key = QStringLiteral("Software\\Barvosk Soft\\Penwhirl");

// Helper mode: "--write-values PREFIX COUNT" writes PREFIX0.. PREFIX<COUNT-1>,
// one value at a time, so two copies of this program race on one hive.
// Writes count values named prefix0, prefix1, ...; halfway it waits until the
// other writer is halfway too, so that the two are sure to write at the same
// time. 1 when the other never gets there.
int writeValues(const QString &prefix, int count, const QString &other)
{
    // With the count of 60 used by twoProcessesWriteAtOnce, half is 30: each writer writes its own
    // value 30 and then waits until the other's value 30 can be read.
    const int half = count / 2;
    for (int i = 0; i < count; ++i) {
        // One call per value rather than a single batch, so the two processes' writes alternate
        // many times over the same hive instead of landing as two separate blocks.
        regWriteString(prefix + QString::number(i), QStringLiteral("v%1").arg(i), Registry::HKEY_CURRENT_USER, Key);
        if (i != half)
            continue;
        // Sixty seconds, the same time the parent waits for each child; a partner that never
        // starts or dies early makes this helper exit with 1 instead of hanging.
        QDeadlineTimer deadline(60000);
        // An empty default makes an empty result mean "not there yet"; the partner writes "v30",
        // never empty. Each side checks only after writing its own value 30, so both can pass even
        // though each waits on the other.
        while (regReadString(other + QString::number(half), Registry::HKEY_CURRENT_USER, Key, QString()).isEmpty()) {
            if (deadline.hasExpired())
                return 1;
            // Polling every millisecond keeps the two writers close together once both are past
            // halfway.
            QThread::msleep(1);
        }
    }
    // Exit code 0 is what the parent compares against; 1 comes only from the expired wait above.
    return 0;
}

} // namespace

// Each test gets a fresh temporary folder and points the store at it before any call, so every
// hive file starts absent and nothing written by one test is seen by the next.
class TestRegistry : public QObject
{
    Q_OBJECT

private:
    // Builds the path of a hive file inside the current test's folder, used to check which files
    // exist or to plant bytes directly.
    QString hive(const char *name) const { return m_dir->filePath(QString::fromLatin1(name)); }
    // The fixed "<default>" fallback lets a missing, too long or unreadable value be told apart
    // from an empty string; with no other arguments it reads the current user's hive under Key.
    QString read(const QString &name, Registry::Hive h = Registry::HKEY_CURRENT_USER,
                 const QString &path = Key) const
    {
        return regReadString(name, h, path, QStringLiteral("<default>"));
    }

    // Held by pointer so init can replace it per test; replacing it destroys the previous
    // QTemporaryDir, which removes its folder and the hives in it.
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The environment variable must be set before the first registry call in a test; the child
        // processes of twoProcessesWriteAtOnce inherit it and so write into the same folder.
        qputenv(Registry::DirectoryVariable, QFile::encodeName(m_dir->path()));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString d = QStringLiteral("<default>");
        QTest::newRow("12 characters") << "Comic Sans 1" << "Comic Sans 1";
        // Writing an empty string is expected to read back as the default, so an empty value
        // counts as missing for reads.
        QTest::newRow("empty is missing") << "" << d;
        QTest::newRow("surrounding spaces") << "  a b  " << "  a b  ";
        QTest::newRow("line breaks and tab") << "one\ntwo\r\nthree\tfour" << "one\ntwo\r\nthree\tfour";
        // Brackets, '=', ';', '#' and backslashes all mean something in an ini file; the row
        // expects them escaped on write and restored on read.
        QTest::newRow("ini syntax") << "[x]=;#\\s\\" << "[x]=;#\\s\\";
        QTest::newRow("control characters") << QString::fromUtf8("a\x01\x1f\x7f" "b")
                                            << QString::fromUtf8("a\x01\x1f\x7f" "b");
        QTest::newRow("non-Latin text") << QString::fromUtf8("Schrift \xe2\x80\x93 \xf0\x9f\x96\x8b")
                                        << QString::fromUtf8("Schrift \xe2\x80\x93 \xf0\x9f\x96\x8b");
        // 254 bytes and the terminating zero fit the 255-byte read; one more does not.
        QTest::newRow("254 bytes") << QString(254, 'a') << QString(254, 'a');
        // 255 single-byte characters plus the terminating zero need 256 bytes, one more than the
        // read takes, so the value reads as missing.
        QTest::newRow("255 bytes") << QString(255, 'a') << d;
        // U+00E9 takes two bytes in UTF-8: 127 of them are 254 bytes and fit, while the next row's
        // 128 are 256 bytes and read as the default.
        QTest::newRow("127 two-byte characters") << QString(127, QChar(0xe9)) << QString(127, QChar(0xe9));
        QTest::newRow("128 two-byte characters") << QString(128, QChar(0xe9)) << d;
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The value is written under a fixed name first, then the row's text is reused as a name
        // to test names with the same characters.
        regWriteString(QStringLiteral("Value"), text, Registry::HKEY_CURRENT_USER, Key);
        QCOMPARE(read(QStringLiteral("Value")), expected);
        // Names go through the same escaping as values.
        regWriteString(text, QStringLiteral("named"), Registry::HKEY_CURRENT_USER, Key);
        // regEnumValues lists values in the order they were first written, so the value just added
        // is the last one.
        QCOMPARE(regEnumValues(Registry::HKEY_CURRENT_USER, Key).last().name, text);
    }

    // A second write that differs only in case, in both the value name and the key path, must hit
    // the same value: the name keeps its first spelling and its place, and only the text changes.
    void overwriteKeepsOrderAndIgnoresCase()
    {
        regWriteString(QStringLiteral("Font Size"), QStringLiteral("12"), Registry::HKEY_CURRENT_USER, Key);
        regWriteString(QStringLiteral("View Ruler"), QStringLiteral("yes"), Registry::HKEY_CURRENT_USER, Key);
        regWriteString(QStringLiteral("FONT SIZE"), QStringLiteral("14"), Registry::HKEY_CURRENT_USER,
                       QStringLiteral("software\\barvosk soft\\PENWHIRL"));
        const QList<RegValue> expected = {{QStringLiteral("Font Size"), QStringLiteral("14")},
                                          {QStringLiteral("View Ruler"), QStringLiteral("yes")}};
        QCOMPARE(regEnumValues(Registry::HKEY_CURRENT_USER, Key), expected);
    }

    // One byte over Registry::MaxWriteBytes makes the whole write be dropped; the earlier text
    // stays rather than being cut short.
    void tooLongWriteIsDropped()
    {
        regWriteString(QStringLiteral("Value"), QStringLiteral("kept"), Registry::HKEY_CURRENT_USER, Key);
        regWriteString(QStringLiteral("Value"), QString(Registry::MaxWriteBytes + 1, 'x'),
                       Registry::HKEY_CURRENT_USER, Key);
        QCOMPARE(read(QStringLiteral("Value")), QStringLiteral("kept"));
    }

    void hivesAreKeptApart()
    {
        // The default-user profile is addressed under HKEY_USERS as DefaultUserPrefix followed by
        // the same key path.
        const QString profile = Registry::DefaultUserPrefix + Key;
        regWriteString(QStringLiteral("Password"), QStringLiteral("machine"), Registry::HKEY_LOCAL_MACHINE, Key);
        regWriteString(QStringLiteral("Font Size"), QStringLiteral("16"), Registry::HKEY_USERS, profile);
        regWriteString(QStringLiteral("Default Font"), QStringLiteral("Mine"), Registry::HKEY_CURRENT_USER, Key);

        // The machine hive's value does not show through a current-user read, and the next reads
        // check the other directions.
        QCOMPARE(read(QStringLiteral("Password")), QStringLiteral("<default>"));
        QCOMPARE(read(QStringLiteral("Password"), Registry::HKEY_LOCAL_MACHINE), QStringLiteral("machine"));
        QCOMPARE(read(QStringLiteral("Default Font"), Registry::HKEY_LOCAL_MACHINE), QStringLiteral("<default>"));
        QCOMPARE(read(QStringLiteral("Default Font"), Registry::HKEY_USERS, profile), QStringLiteral("<default>"));
        // A user without a value falls back to the default-user profile.
        QCOMPARE(read(QStringLiteral("Font Size")), QStringLiteral("16"));
        // The profile fallback only reads: the user's own key still holds just the one value
        // written to it.
        QVERIFY(regEnumValues(Registry::HKEY_CURRENT_USER, Key).size() == 1);
        // Only the default profile lives under HKEY_USERS.
        regWriteString(QStringLiteral("X"), QStringLiteral("y"), Registry::HKEY_USERS, QStringLiteral("S-1-5-21\\") + Key);
        // A path under HKEY_USERS that is not the default profile is dropped on write and reads as
        // the default.
        QCOMPARE(read(QStringLiteral("X"), Registry::HKEY_USERS, QStringLiteral("S-1-5-21\\") + Key),
                 QStringLiteral("<default>"));

        // Each hive is a separate file in the folder: user.ini, machine.ini and default-user.ini.
        QVERIFY(QFile::exists(hive("user.ini")));
        QVERIFY(QFile::exists(hive("machine.ini")));
        QVERIFY(QFile::exists(hive("default-user.ini")));
    }

    // An empty user value counts as missing for reads, so the profile's value shows;
    // addMissingValues below treats the same empty value as present.
    void emptyUserValueFallsBackToProfile()
    {
        regWriteString(QStringLiteral("Default Font"), QStringLiteral("Profile"), Registry::HKEY_USERS,
                       Registry::DefaultUserPrefix + Key);
        regWriteString(QStringLiteral("Default Font"), QString(), Registry::HKEY_CURRENT_USER, Key);
        QCOMPARE(read(QStringLiteral("Default Font")), QStringLiteral("Profile"));
    }

    // regAddMissingValues adds only names the key lacks, matching names without regard to case; an
    // existing value, even an empty one, is kept, and new ones go at the end in the order given.
    void addMissingValues()
    {
        regWriteString(QStringLiteral("Font Size"), QStringLiteral("14"), Registry::HKEY_CURRENT_USER, Key);
        regWriteString(QStringLiteral("View Ruler"), QString(), Registry::HKEY_CURRENT_USER, Key);
        QVERIFY(regAddMissingValues(Registry::HKEY_CURRENT_USER, Key,
                                    {{QStringLiteral("font size"), QStringLiteral("16")},
                                     {QStringLiteral("View Ruler"), QStringLiteral("no")},
                                     {QStringLiteral("Default Font"), QStringLiteral("Arial")}}));
        const QList<RegValue> expected = {{QStringLiteral("Font Size"), QStringLiteral("14")},
                                          {QStringLiteral("View Ruler"), QString()},
                                          {QStringLiteral("Default Font"), QStringLiteral("Arial")}};
        QCOMPARE(regEnumValues(Registry::HKEY_CURRENT_USER, Key), expected);
    }

    // Comment lines with '#' and ';', spaces around the header and around '=', trailing spaces and
    // CRLF line ends are all accepted in a hand-written hive.
    void handWrittenHive()
    {
        QVERIFY(writeFile(hive("machine.ini"),
                          "# set by the administrator\r\n"
                          "  [Software\\Barvosk Soft\\Penwhirl]  \r\n"
                          "Password = Rbg_OS]   \r\n"
                          "; comment\r\n"
                          "Path=C:\\Work\\Docs\r\n"));
        // Trailing spaces are cut, while a ']' inside the value is kept as part of the text.
        QCOMPARE(read(QStringLiteral("Password"), Registry::HKEY_LOCAL_MACHINE), QStringLiteral("Rbg_OS]"));
        // Unknown escapes keep their backslash.
        QCOMPARE(read(QStringLiteral("Path"), Registry::HKEY_LOCAL_MACHINE), QStringLiteral("C:\\Work\\Docs"));
    }

    // Each row is a hive that must be refused as a whole: no value is read from it, not even those
    // before the damage.
    void damagedHive_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not UTF-8") << QByteArray("[Software\\Barvosk Soft\\Penwhirl]\nFont Size=\xff\xfe\n");
        QTest::newRow("zero byte") << QByteArray("[Software\\Barvosk Soft\\Penwhirl]\nFont Size=1\0" "2\n", 42);
        QTest::newRow("line without =") << QByteArray("[Software\\Barvosk Soft\\Penwhirl]\nFont Size 12\n");
        QTest::newRow("value outside a key") << QByteArray("Font Size=12\n");
        QTest::newRow("cut header") << QByteArray("[Software\\Barvosk Soft\\Penw");
        QTest::newRow("random bytes") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
        // The file is well formed apart from its size, 4 MiB of ';' after the value, and is
        // expected to be refused like the broken rows.
        QTest::newRow("too large") << QByteArray("[Software\\Barvosk Soft\\Penwhirl]\nFont Size=12\n")
                                          + QByteArray(4 * 1024 * 1024, ';');
    }
    void damagedHive()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeFile(hive("user.ini"), bytes));
        QCOMPARE(read(QStringLiteral("Font Size")), QStringLiteral("<default>"));
        // Enumerating also gives nothing, so no partial content is salvaged from the damaged file.
        QVERIFY(regEnumValues(Registry::HKEY_CURRENT_USER, Key).isEmpty());

        // A write starts a fresh hive and keeps the damaged one beside it.
        regWriteString(QStringLiteral("Font Size"), QStringLiteral("14"), Registry::HKEY_CURRENT_USER, Key);
        QCOMPARE(read(QStringLiteral("Font Size")), QStringLiteral("14"));
        // The damaged bytes are kept exactly, beside the new hive under the name with ".damaged"
        // added.
        QCOMPARE(readFile(hive("user.ini.damaged")), bytes);
    }

    void unusableHive()
    {
        // A folder where the hive file should be: reads give defaults, writes are dropped.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("user.ini")));
        QCOMPARE(read(QStringLiteral("Font Size")), QStringLiteral("<default>"));
        regWriteString(QStringLiteral("Font Size"), QStringLiteral("14"), Registry::HKEY_CURRENT_USER, Key);
        // With the hive unusable, regAddMissingValues reports failure even with nothing to add.
        QVERIFY(!regAddMissingValues(Registry::HKEY_CURRENT_USER, Key, {}));
        // The folder in the way is left as it is, not removed or replaced by a file.
        QVERIFY(QFileInfo(hive("user.ini")).isDir());

        // A hive folder that cannot be created (a file is in the way).
        QVERIFY(writeFile(hive("blocked"), "x"));
        // A folder cannot be made below a regular file, so every hive path under it is unusable.
        qputenv(Registry::DirectoryVariable, QFile::encodeName(hive("blocked/sub")));
        regWriteString(QStringLiteral("Font Size"), QStringLiteral("14"), Registry::HKEY_CURRENT_USER, Key);
        QCOMPARE(read(QStringLiteral("Font Size")), QStringLiteral("<default>"));
    }

    // Where the hives are when nothing moves them, as README lists them: the
    // user's own is written there for real; the machine's and the
    // default-user profile's are only named (a test must not write to /etc).
    void hivesInTheirUsualPlaces()
    {
        // With the variable unset the store falls back to its usual places; XDG_CONFIG_HOME is
        // moved into the temporary folder so the user's real configuration is never written.
        qunsetenv(Registry::DirectoryVariable);
        const QString config = m_dir->filePath(QStringLiteral("config"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        regWriteString(QStringLiteral("Font Size"), QStringLiteral("14"), Registry::HKEY_CURRENT_USER, Key);
        QVERIFY(readFile(config + QStringLiteral("/penwhirl/user.ini")).contains("Font Size=14"));
        QCOMPARE(read(QStringLiteral("Font Size")), QStringLiteral("14"));
        // HiveLocation::resolve only names the file, so the machine and default-profile paths can
        // be checked without writing there.
        QCOMPARE(HiveLocation::resolve(Registry::HKEY_LOCAL_MACHINE, Key).file,
                 QStringLiteral("/etc/xdg/penwhirl/machine.ini"));
        QCOMPARE(HiveLocation::resolve(Registry::HKEY_USERS, Registry::DefaultUserPrefix + Key).file,
                 QStringLiteral("/etc/skel/.config/penwhirl/user.ini"));
    }

    // Runs two copies of this test program in helper mode, each writing 60 values to the same user
    // hive, one prefixed A and one B, each waiting on the other's halfway value.
    void twoProcessesWriteAtOnce()
    {
        const int count = 60;
        QProcess first, second;
        // The spies are attached before start so a child that finishes quickly is not missed.
        QSignalSpy firstDone(&first, &QProcess::finished), secondDone(&second, &QProcess::finished);
        const QString self = QCoreApplication::applicationFilePath();
        first.start(self, {QStringLiteral("--write-values"), QStringLiteral("A"), QString::number(count), QStringLiteral("B")});
        second.start(self, {QStringLiteral("--write-values"), QStringLiteral("B"), QString::number(count), QStringLiteral("A")});
        QVERIFY(firstDone.wait(60000));
        // The second child may already have finished while the first was awaited, in which case
        // its spy has already counted it and no wait is needed.
        QVERIFY(secondDone.count() == 1 || secondDone.wait(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);

        const QList<RegValue> values = regEnumValues(Registry::HKEY_CURRENT_USER, Key);
        // 2 * 60 = 120 values: every write of both processes survived, none overwritten by the
        // other's copy of the file.
        QCOMPARE(values.size(), 2 * count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(read(QStringLiteral("A%1").arg(i)), QStringLiteral("v%1").arg(i));
            QCOMPARE(read(QStringLiteral("B%1").arg(i)), QStringLiteral("v%1").arg(i));
        }
        // No lock file is left in the folder once both writers have exited.
        QVERIFY(!QFile::exists(hive("user.ini.lock")));
    }
};

// Helper mode is checked before QCoreApplication and QTest start, so a child only writes values
// and exits with writeValues' result.
int main(int argc, char *argv[])
{
    // argc of 5 is the program name plus the flag, prefix, count and partner prefix.
    if (argc == 5 && qstrcmp(argv[1], "--write-values") == 0)
        return writeValues(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]));
    QCoreApplication app(argc, argv);
    TestRegistry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_registry.moc"
