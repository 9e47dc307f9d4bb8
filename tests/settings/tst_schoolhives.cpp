// The settings store as the program a school installs has it: built without
// the test hooks, so nothing a child sets in her environment moves where the
// machine's password and the school's settings are read. Run as a normal
// account (as root the test runs itself again as "nobody"), since that is
// who tries.
#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

const QString Key = QStringLiteral("Software\\Barvosk Soft\\Penwhirl");
const QString Planted = QStringLiteral("planted");
constexpr int NobodyId = 65534;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestSchoolHives : public QObject
{
    Q_OBJECT

private slots:
    // What a child may try: the tests' variable, the XDG search path, both
    // pointing at a folder of her own with hives that say what she likes.
    void childsEnvironmentMovesNothing_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::newRow("the tests' variable") << QString::fromLatin1(Registry::DirectoryVariable);
        QTest::newRow("XDG_CONFIG_DIRS") << QStringLiteral("XDG_CONFIG_DIRS");
    }
    void childsEnvironmentMovesNothing()
    {
        QFETCH(QString, variable);
        if (geteuid() == 0) {
            runAsNobody(QStringLiteral("childsEnvironmentMovesNothing:") + QString::fromLatin1(QTest::currentDataTag()));
            return;
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString own = dir.filePath(QStringLiteral("own"));
        QVERIFY(QDir().mkpath(own + QStringLiteral("/penwhirl")));
        const QByteArray hive = "[Software\\Barvosk Soft\\Penwhirl]\nPassword=planted\nDefault Font=planted\n";
        for (const QString &name : {QStringLiteral("machine.ini"), QStringLiteral("default-user.ini"),
                                    QStringLiteral("penwhirl/machine.ini"), QStringLiteral("penwhirl/user.ini")})
            QVERIFY(writeFile(own + QLatin1Char('/') + name, hive));
        qputenv(variable.toLatin1().constData(), QFile::encodeName(own));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));

        QCOMPARE(regHiveFile(Registry::HKEY_LOCAL_MACHINE), QStringLiteral("/etc/xdg/penwhirl/machine.ini"));
        QCOMPARE(regHiveFile(Registry::HKEY_USERS), QStringLiteral("/etc/skel/.config/penwhirl/user.ini"));
        QCOMPARE(regHiveFile(Registry::HKEY_CURRENT_USER), dir.filePath(QStringLiteral("config/penwhirl/user.ini")));
        QVERIFY(regQueryString(QStringLiteral("Password"), Registry::HKEY_LOCAL_MACHINE, Key).text != Planted);
        QVERIFY(regReadString(QStringLiteral("Default Font"), Registry::HKEY_CURRENT_USER, Key, QString()) != Planted);

        // A password "set" from her session lands in none of her files.
        regWriteString(QStringLiteral("Password"), QStringLiteral("mine"), Registry::HKEY_LOCAL_MACHINE, Key);
        QFile machine(own + QStringLiteral("/machine.ini"));
        QVERIFY(machine.open(QIODevice::ReadOnly));
        QCOMPARE(machine.readAll(), hive);
    }

private:
    // Runs one test function (with its data tag) in a process of its own as
    // the unprivileged "nobody", and expects it to pass there.
    void runAsNobody(const QString &function)
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--reuid=%1").arg(NobodyId), QStringLiteral("--regid=%1").arg(NobodyId),
                     QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(), function});
        QVERIFY2(child.waitForFinished(60000), "the test as nobody did not finish");
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    }
};

QTEST_GUILESS_MAIN(TestSchoolHives)
#include "tst_schoolhives.moc"
