// The real program, killed: it runs on a virtual X display (Xvfb) and is
// typed into with real key events (xdotool), as a child would type. It is
// killed with SIGKILL, started again, and the recovery is accepted with the
// keyboard. What it then holds is read back from the snapshots it keeps of
// the recovered documents, and from the story it saves where it belongs.
#include "platform/richtext/format/documentcodec.h"
#include "../support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <csignal>
#include <memory>
#include <optional>

namespace {

struct Kept
{
    QString caption;
    QString path;
    QByteArray rtf;
    QString run;
};

// The plain text of RTF, and the words written in bold.
struct Read
{
    QString text;
    QStringList bold;
};

Read readRtf(const QByteArray &rtf)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    DocumentCodec::insert(rtf, cursor);
    Read read{document.toPlainText(), {}};
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold && !it.fragment().text().trimmed().isEmpty())
                read.bold.append(it.fragment().text().trimmed());
    return read;
}

} // namespace

class TestRecoveryCrash : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_xdotool;
    QProcess m_xvfb;
    QString m_display;
    std::unique_ptr<QProcess> m_program;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString recoveryFolder() const { return path(QStringLiteral("state/penwhirl/recovery")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        Sandbox::under(m_dir.path()).applyTo(env);
        env.insert(QStringLiteral("XDG_STATE_HOME"), path(QStringLiteral("state")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        return env;
    }

    // Runs xdotool: its output, or nothing when it failed.
    std::optional<QString> xdo(const QStringList &arguments, int timeoutMs = 20000)
    {
        QProcess xdotool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        xdotool.setProcessEnvironment(env);
        xdotool.start(m_xdotool, arguments);
        if (!xdotool.waitForFinished(timeoutMs) || xdotool.exitCode() != 0) {
            xdotool.kill();
            xdotool.waitForFinished();
            return std::nullopt;
        }
        return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
    }

    // The first visible window whose name matches the pattern, waited for.
    QString window(const QString &pattern)
    {
        QString found;
        QTest::qWaitFor(
            [&] {
                found = xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
                            .value_or(QString())
                            .section(QLatin1Char('\n'), 0, 0);
                return !found.isEmpty();
            },
            30000);
        return found;
    }

    QString windowName(const QString &id) { return xdo({QStringLiteral("getwindowname"), id}).value_or(QString()); }

    bool focus(const QString &id)
    {
        return xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id})
            && xdo({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QStringLiteral("300"),
                    QStringLiteral("300")});
    }
    bool type(const QString &text)
    {
        return bool(xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text}));
    }
    bool key(const QString &keys)
    {
        return bool(xdo({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80"), keys}));
    }

    bool startProgram(const QStringList &arguments = {})
    {
        m_program = std::make_unique<QProcess>();
        m_program->setProcessEnvironment(environment());
        m_program->setProcessChannelMode(QProcess::ForwardedChannels);
        m_program->start(QStringLiteral(PENWHIRL_BINARY), arguments);
        return m_program->waitForStarted();
    }

    void killProgram()
    {
        if (!m_program)
            return;
        // Never kill(0, ...): that is the whole process group, the test runner too.
        if (const qint64 pid = m_program->processId(); pid > 0 && m_program->state() == QProcess::Running)
            ::kill(pid_t(pid), SIGKILL);
        m_program->waitForFinished(10000);
        m_program.reset();
    }

    // The snapshots in the folder (but those of an old run): caption, path
    // and content, by caption.
    QHash<QString, Kept> snapshots(const QString &oldRun = {}) const
    {
        QHash<QString, Kept> kept;
        const QDir folder(recoveryFolder());
        for (const QString &name : folder.entryList({QStringLiteral("*.record")}, QDir::Files)) {
            QFile record(folder.filePath(name));
            if (!record.open(QIODevice::ReadOnly))
                continue;
            const QJsonObject o = QJsonDocument::fromJson(record.readAll()).object();
            QFile content(folder.filePath(name.chopped(7) + QStringLiteral(".rtf")));
            if (!content.open(QIODevice::ReadOnly))
                continue;
            const QString caption = o.value(QStringLiteral("caption")).toString();
            const QString run = o.value(QStringLiteral("run")).toString();
            if (run != oldRun)
                kept.insert(caption, {caption, o.value(QStringLiteral("path")).toString(), content.readAll(), run});
        }
        return kept;
    }

private slots:
    void initTestCase()
    {
        m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (m_xdotool.isEmpty() || xvfb.isEmpty())
            QSKIP("needs Xvfb and xdotool (scripts/install-deps.sh --test installs them)");
        for (const char *dir : {"home/Documents", "state", "run", "registry"})
            QVERIFY(QDir().mkpath(path(QString::fromLatin1(dir))));
        QFile::setPermissions(path(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Xvfb picks a free display and tells us its number. Without -noreset
        // it resets each time its last client goes (the killed program, each
        // xdotool), and a program starting at that moment can't connect.
        m_xvfb.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                            QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x900x24"),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(m_xvfb.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), 20000);
        m_display = QLatin1Char(':') + QString::fromLatin1(m_xvfb.readLine()).trimmed();
    }

    void cleanupTestCase()
    {
        killProgram();
        if (m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.terminate();
            m_xvfb.waitForFinished(5000);
        }
    }

    void typedWorkSurvivesSigkill()
    {
        const QString story = path(QStringLiteral("home/Documents/Story.rtf"));
        {
            QFile f(story);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\\rtf1\\ansi Saved part.\\par}");
        }

        // The blank document: a sentence with a bold word.
        QVERIFY(startProgram());
        const QString frame = window(QStringLiteral("Untitled:1"));
        QVERIFY2(!frame.isEmpty(), "the program's window did not appear");
        QVERIFY(focus(frame));
        QVERIFY(type(QStringLiteral("Big ")));
        QVERIFY(key(QStringLiteral("ctrl+b")));
        QVERIFY(type(QStringLiteral("dog")));
        QVERIFY(key(QStringLiteral("ctrl+b")));
        QVERIFY(type(QStringLiteral(" ran.")));

        // The saved story, opened by a second launch, changed since.
        QProcess second;
        second.setProcessEnvironment(environment());
        second.start(QStringLiteral(PENWHIRL_BINARY), {story});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(windowName(frame).contains(QStringLiteral("Story")), 20000);
        QVERIFY(key(QStringLiteral("ctrl+End")));
        QVERIFY(type(QStringLiteral(" Then more.")));

        // The snapshots are taken a few seconds after the typing stops.
        QTRY_VERIFY_WITH_TIMEOUT(snapshots().value(QStringLiteral("Story")).rtf.contains("more.")
                                     && snapshots().value(QStringLiteral("Untitled:1")).rtf.contains("ran."),
                                 30000);
        const QString crashedRun = snapshots().value(QStringLiteral("Story")).run;
        killProgram();

        QVERIFY(startProgram());
        // The offer is a message box of its own, titled as the frame is
        // until its document shows; so the frame is waited for first.
        const QString frameAgain = window(QStringLiteral("Penwhirl - "));
        QVERIFY(!frameAgain.isEmpty());
        const QString offer = window(QStringLiteral("^Penwhirl$"));
        QVERIFY2(!offer.isEmpty() && offer != frameAgain, "no recovery offer");
        QVERIFY(focus(offer));
        QVERIFY(key(QStringLiteral("Return"))); // Yes, the default

        // The recovered documents are modified, so the new run keeps them at once.
        QHash<QString, Kept> kept;
        QTRY_VERIFY_WITH_TIMEOUT((kept = snapshots(crashedRun)).size() == 2, 30000);
        const Read untitled = readRtf(kept.value(QStringLiteral("Untitled:1")).rtf);
        QCOMPARE(untitled.text, QStringLiteral("Big dog ran."));
        QCOMPARE(untitled.bold, QStringList{QStringLiteral("dog")});
        QCOMPARE(kept.value(QStringLiteral("Untitled:1")).path, QString());
        QCOMPARE(readRtf(kept.value(QStringLiteral("Story")).rtf).text, QStringLiteral("Saved part. Then more."));
        QCOMPARE(kept.value(QStringLiteral("Story")).path, story);

        // Save puts the story back where it belongs.
        QVERIFY(focus(frameAgain));
        for (int i = 0; i < 3 && !windowName(frameAgain).contains(QStringLiteral("Story")); ++i)
            QVERIFY(key(QStringLiteral("ctrl+Tab")));
        QVERIFY(windowName(frameAgain).contains(QStringLiteral("Story")));
        QVERIFY(key(QStringLiteral("ctrl+s")));
        QTRY_COMPARE_WITH_TIMEOUT(readRtf([&] {
                                      QFile f(story);
                                      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                                  }())
                                      .text,
                                  QStringLiteral("Saved part. Then more."), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!snapshots().contains(QStringLiteral("Story")), 20000);
        QVERIFY(snapshots(crashedRun).contains(QStringLiteral("Untitled:1"))); // still unsaved, still kept
        killProgram();
    }
};

QTEST_MAIN(TestRecoveryCrash)
#include "tst_recoverycrash.moc"
