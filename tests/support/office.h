#pragma once
// LibreOffice as a second reader of what we write. A test may skip only when
// soffice is not installed (OFFICE_OR_SKIP); a conversion that fails is a
// failure of the test, with LibreOffice's own words.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace Office {

inline QString program() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

struct Run
{
    bool ok = false;
    QString said; // what soffice printed, for the failure message
};

// Runs soffice --headless with arguments (--convert-to, --outdir, files ...)
// in folder, which is also its home: a profile of its own, no user settings.
inline Run run(const QStringList &arguments, const QString &folder)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), folder);
    p.setProcessEnvironment(env);
    p.start(program(), QStringList{QStringLiteral("--headless")} + arguments);
    Run result;
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        result.said = QStringLiteral("soffice did not finish in five minutes");
        return result;
    }
    result.said = QString::fromLocal8Bit(p.readAll()).trimmed();
    result.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!result.ok)
        result.said = QStringLiteral("soffice ended with %1: %2").arg(p.exitCode()).arg(result.said);
    return result;
}

// Converts files into outDir in format ("rtf", "txt:Text (encoded):UTF8", ...).
inline Run convert(const QStringList &files, const QString &format, const QString &outDir)
{
    QDir().mkpath(outDir);
    return run(QStringList{QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), outDir} + files, outDir);
}

} // namespace Office

#define OFFICE_OR_SKIP()                                                                                           \
    do {                                                                                                           \
        if (Office::program().isEmpty())                                                                           \
            QSKIP("LibreOffice (soffice) is not installed");                                                       \
    } while (false)

// Fails the test with LibreOffice's words unless the run went well.
#define OFFICE_VERIFY(run)                                                                                         \
    do {                                                                                                           \
        const Office::Run office_ = (run);                                                                         \
        QVERIFY2(office_.ok, qPrintable(office_.said));                                                            \
    } while (false)
