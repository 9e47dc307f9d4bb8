// What a launch of the real program from the shell tells, and how it ends:
// files handed to a running copy that it cannot open, or while a dialog is
// open there; a private folder that belongs to another user; a mistaken
// command line, with and without a display.
#include "../support/appfixture.h"
#include "../support/normalaccount.h"
#include "platform/richtext/format/documentfileio.h"
#include "platform/shellopen/shellopen.h"

#include <QDialog>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>

#include <unistd.h>

namespace {

struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out;
    QString err;
};

// The environment of a launch: private folders under dir; no display unless
// a platform is named.
QProcessEnvironment launchEnvironment(const QTemporaryDir &dir, const QString &platform = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    Sandbox::under(dir.path()).applyTo(env);
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp")));
    return env;
}

// Runs the program to its end (it must end by itself).
Run runPenwhirl(const QStringList &args, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PENWHIRL_BINARY), args);
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.status = process.exitStatus();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QStringList messageTexts()
{
    QStringList out;
    for (const ShownDialog &d : DialogScript::instance().shownOf(ShownDialog::Message))
        out << d.text;
    return out;
}

} // namespace

class TestLaunchErrors : public QObject
{
    Q_OBJECT

private:
    // A running frame in this process that takes hand-overs, as the first
    // launch does; launches of the real program hand their files to it.
    struct RunningCopy
    {
        AppFixture app;
        std::unique_ptr<ShellOpen> shell;
        QProcessEnvironment env;

        bool start()
        {
            app.start();
            const QString run = app.path(QStringLiteral("run"));
            if (!QDir().mkpath(run) || !QDir().mkpath(app.path(QStringLiteral("tmp"))))
                return false;
            QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            shell = std::make_unique<ShellOpen>(run + QStringLiteral("/penwhirl"));
            if (!shell->becomePrimary())
                return false;
            MainFrame *frame = app.frame.get();
            shell->setHandler([frame](const QString &request, bool *cancel) {
                *cancel = !frame->executeShellRequest(request);
            });
            env = launchEnvironment(app.dir, QStringLiteral("offscreen"));
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
            return true;
        }

        // Launches the program with files and lets this copy's event loop
        // turn until the launch has ended.
        Run launch(const QStringList &files)
        {
            QProcess process;
            process.setProcessEnvironment(env);
            process.setWorkingDirectory(app.dir.path());
            process.start(QStringLiteral(PENWHIRL_BINARY), files);
            Run run;
            if (!process.waitForStarted())
                return run;
            QDeadlineTimer deadline(60000);
            while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
                QTest::qWait(20);
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished();
                return run;
            }
            run.exitCode = process.exitCode();
            run.status = process.exitStatus();
            run.err = QString::fromLocal8Bit(process.readAllStandardError());
            return run;
        }
    };

private slots:
    // A file the running copy cannot open is named, with what is wrong with
    // it; the launch that handed it over ends at once and well.
    void handedOverFileThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "Lost.rtf"
                                 << "Penwhirl cannot find 'Lost.rtf' in %1.\nIt may have been moved, renamed or deleted.";
        QTest::newRow("missing, any name") << "Lost story"
                                           << "Penwhirl cannot find 'Lost story' in %1.\nIt may have been moved, renamed or deleted.";
        QTest::newRow("a folder") << "Stories"
                                  << "'Stories' is a folder, not a document.\n"
                                     "To open a story from it, choose File > Open and pick the story there.";
        QTest::newRow("a folder named like a story") << "Old.rtf"
                                                     << "'Old.rtf' is a folder, not a document.\n"
                                                        "To open a story from it, choose File > Open and pick the story there.";
        QTest::newRow("not readable") << "Secret.rtf"
                                      << "Penwhirl may not read 'Secret.rtf' in %1.\nAsk your teacher to let you open it.";

        QTest::newRow("too large") << "Huge.txt" << "'Huge.txt' is too large for Penwhirl to open: it is larger than 100 MB, the most a story can be.";
        QTest::newRow("not a document") << "Game.rtf"
                                        << "'Game.rtf' is not a document that Penwhirl can open.\n"
                                           "Penwhirl opens stories saved as RTF or plain text files.";
        // Any other name is judged by what the file holds, and is never
        // dropped without a word.
        QTest::newRow("a program, no extension") << "Game"
                                                 << "'Game' is not a document that Penwhirl can open.\n"
                                                    "Penwhirl opens stories saved as RTF or plain text files.";
        QTest::newRow("a picture") << "Drawing.png"
                                   << "'Drawing.png' is not a document that Penwhirl can open.\n"
                                      "Penwhirl opens stories saved as RTF or plain text files.";
    }
    void handedOverFileThatCannotBeOpened()
    {
        QFETCH(QString, what);
        QFETCH(QString, message);
        if (what == QLatin1String("Secret.rtf"))
            RUN_AS_NORMAL_ACCOUNT(); // root reads any file
        RunningCopy copy;
        QVERIFY(copy.start());
        if (what == QLatin1String("Stories") || what == QLatin1String("Old.rtf")) {
            QVERIFY(QDir().mkpath(copy.app.path(what)));
        } else if (what == QLatin1String("Secret.rtf")) {
            copy.app.write(what, "{\\rtf1 secret}");
            QFile::setPermissions(copy.app.path(what), QFileDevice::WriteOwner);
            QVERIFY(!QFile(copy.app.path(what)).open(QIODevice::ReadOnly));
        } else if (what == QLatin1String("Huge.txt")) {
            QFile huge(copy.app.path(what));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.resize(DocumentFileIo::MaxFileBytes + 1)); // sparse: no disk is used
        } else if (what == QLatin1String("Game.rtf") || what == QLatin1String("Game")) {
            copy.app.write(what, QByteArray("\x7f" "ELF\x02\x01\x01") + QByteArray(64, '\0'));
        } else if (what == QLatin1String("Drawing.png")) {
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QVERIFY(picture.save(copy.app.path(what), "PNG"));
        }
        const Run run = copy.launch({what});
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QTRY_COMPARE(messageTexts(), QStringList{message.arg(copy.app.dir.path())});
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Message).constFirst().style, int(Msg::Exclamation));
        QCOMPARE(copy.app.documents().count(), 1);
    }

    // A file whose name is no story's is opened for what it holds: a
    // worksheet saved as RTF under another name as the story it is (Save
    // puts it back there), a text under any name as text.
    void handedOverFileOpenedByWhatItHolds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("ownFile");
        QTest::newRow("rtf named .doc") << "Worksheet.doc" << QByteArray("{\\rtf1\\ansi Fill in the gaps\\par}")
                                        << "Worksheet" << true;
        QTest::newRow("rtf without extension") << "Worksheet" << QByteArray("{\\rtf1\\ansi Fill in the gaps\\par}")
                                               << "Worksheet" << true;
        QTest::newRow("text without extension") << "READ ME" << QByteArray("Fill in the gaps\n") << "Untitled:2"
                                                << false;
    }
    void handedOverFileOpenedByWhatItHolds()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, caption);
        QFETCH(bool, ownFile);
        RunningCopy copy;
        QVERIFY(copy.start());
        copy.app.write(name, content);
        const Run run = copy.launch({name});
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QTRY_COMPARE(copy.app.documents().count(), 2);
        DocumentWindow *opened = copy.app.doc(1);
        QCOMPARE(opened->caption(), caption);
        QCOMPARE(opened->editor()->text(), QStringLiteral("Fill in the gaps"));
        QCOMPARE(opened->filePath(), ownFile ? copy.app.path(name) : QString());
        QCOMPARE(messageTexts(), QStringList());
    }

    // While a dialog is open the running copy cannot open a window: each
    // file is named, and the launch is answered before anything is shown,
    // so it never waits for the dialog or the message to be closed.
    void handedOverWhileADialogIsOpen()
    {
        RunningCopy copy;
        QVERIFY(copy.start());
        const QStringList files = {QStringLiteral("One.rtf"), QStringLiteral("Two.rtf"), QStringLiteral("Three.rtf")};
        for (const QString &file : files)
            copy.app.write(file, "{\\rtf1 story}");
        QDialog modal(copy.app.frame.get());
        modal.setModal(true);
        modal.show();
        QTRY_VERIFY(QApplication::activeModalWidget() == &modal);

        QList<int> shownWhenAnswered;
        connect(copy.shell.get(), &ShellOpen::requestHandled, this,
                [&shownWhenAnswered] { shownWhenAnswered << int(messageTexts().size()); });
        const Run run = copy.launch(files);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(shownWhenAnswered, (QList<int>{0, 1, 2}));
        QStringList expected;
        for (const QString &file : files)
            expected << QStringLiteral("You must close any dialog boxes before opening another file.\n"
                                       "'%1' was not opened. Close the dialog box, then open it again.")
                            .arg(file);
        QTRY_COMPARE(messageTexts(), expected);
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Message).constFirst().style, int(Msg::Information));
        QCOMPARE(copy.app.documents().count(), 1);
    }

    // Another user's folder in the session's runtime folder, where the
    // program keeps its private one: it says why it cannot start and ends
    // with a failure, rather than take the folder for a running copy and end
    // without a word. (Without a runtime folder it passes such a folder by.)
    void privateFolderOfAnotherUser()
    {
        if (geteuid() != 0)
            QSKIP("needs root to give a folder to another user");
        QTemporaryDir dir;
        QProcessEnvironment env = launchEnvironment(dir);
        const QString run = dir.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(run));
        QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
        const QString taken = run + QStringLiteral("/penwhirl");
        QVERIFY(QDir().mkpath(taken));
        QCOMPARE(::chown(QFile::encodeName(taken).constData(), 65534, 65534), 0);

        const Run launched = runPenwhirl({}, env);
        QCOMPARE(launched.status, QProcess::NormalExit);
        QCOMPARE(launched.exitCode, 1);
        const QString expected = QStringLiteral("penwhirl: Penwhirl cannot start. The folder %1 belongs to another user. "
                                                "Please ask the administrator to remove that folder, or log out and log in again.")
                                     .arg(taken);
        QVERIFY2(launched.err.split(QLatin1Char('\n')).contains(expected), qPrintable(launched.err));
    }

    // A mistaken command line is answered the same with a display and
    // without one (where the program used to abort).
    void commandLineWithAndWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("unknown option") << QStringList{"--unknown-option"} << 1 << ""
                                        << "Penwhirl: Unknown option 'unknown-option'.\n";
        QTest::newRow("unknown short option") << QStringList{"-x"} << 1 << "" << "Penwhirl: Unknown option 'x'.\n";
        QTest::newRow("after a toolkit option") << QStringList{"-style", "Fusion", "--unknown-option"} << 1 << ""
                                                << "Penwhirl: Unknown option 'unknown-option'.\n";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "Penwhirl " PENWHIRL_VERSION "\n" << "";
    }
    void commandLineWithAndWithoutDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir dir;
        for (const QString &platform : {QString(), QStringLiteral("offscreen")}) {
            const Run run = runPenwhirl(args, launchEnvironment(dir, platform));
            QCOMPARE(run.status, QProcess::NormalExit);
            QCOMPARE(run.exitCode, exitCode);
            QCOMPARE(run.out, out);
            QCOMPARE(run.err, err);
        }
    }
};

QTEST_MAIN(TestLaunchErrors)
#include "tst_launcherrors.moc"
