// Snapshots of unsaved work and their recovery. The frame runs in-process;
// a crash is the snapshots left on disk with their run's lock given up, as
// a killed process leaves them. The last test kills the real program.
#include "../support/appfixture.h"
#include "../support/smalldisk.h"
#include "document/documentactions.h"
#include "aids/wordbank/wordbankwindow.h"
#include "document/documentfile.h"
#include "frame/recovery.h"
#include "platform/recovery/recoverystore.h"
#include "platform/richtext/format/documentcodec.h"

#include "platform/atomicfile.h"

#include <QAction>
#include <QListWidget>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTextDocument>

#include <csignal>
#include <unistd.h>

namespace {

QString recoveryFolder(const AppFixture &app) { return app.path(QStringLiteral("state/penwhirl/recovery")); }

QStringList snapshotFiles(const AppFixture &app)
{
    return QDir(recoveryFolder(app)).entryList(
        {QStringLiteral("*.record"), QStringLiteral("*.rtf"), QStringLiteral("*.words")}, QDir::Files, QDir::Name);
}

QByteArray rtfOf(DocumentWindow *document)
{
    return DocumentCodec::encode(*document->editor()->document(), DocumentCodec::Format::Rtf);
}

struct Typed
{
    QString caption;
    QString path;
    QByteArray rtf;
    QString text;
};

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> app;

    void startApp()
    {
        app = std::make_unique<AppFixture>();
        qputenv("XDG_STATE_HOME", QFile::encodeName(app->path(QStringLiteral("state"))));
        app->start();
    }

    // Types into two documents: a saved story changed since, and the blank
    // Untitled:1 with bold words; waits for both snapshots; then the run
    // "crashes": its windows go, its snapshots stay, its lock is free.
    QList<Typed> typeAndCrash()
    {
        const QString story = app->write(QStringLiteral("Story.rtf"), "{\\rtf1\\ansi Saved part.\\par}");
        DocumentWindow *untitled = app->doc(0);
        app->frame->openDocumentFile(story);
        DocumentWindow *saved = app->doc(1);
        if (!untitled || !saved)
            return {};
        QTest::keyClicks(saved->editor(), QStringLiteral("Then more. "));
        untitled->toggleBold();
        QTest::keyClicks(untitled->editor(), QStringLiteral("Big dog"));
        untitled->toggleBold();
        QTest::keyClicks(untitled->editor(), QStringLiteral(" ran."));
        QList<Typed> typed;
        for (DocumentWindow *d : {untitled, saved})
            typed.append({d->caption(), d->filePath(), rtfOf(d), d->editor()->toPlainText()});
        if (!QTest::qWaitFor([&] { return snapshotFiles(*app).size() == 4; }, 5000))
            return {};
        crash();
        return typed;
    }

    // The run "crashes": its windows go, its snapshot files stay as they
    // were (nothing of the frame's orderly end), its lock is free. Returns
    // the number of files kept.
    qsizetype crash()
    {
        QHash<QString, QByteArray> kept;
        for (const QString &name : snapshotFiles(*app))
            kept.insert(name, AppFixture::read(recoveryFolder(*app) + QLatin1Char('/') + name));
        app->frame.reset();
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            AtomicFile::write(recoveryFolder(*app) + QLatin1Char('/') + it.key(), it.value());
        DialogScript::instance().reset();
        return kept.size();
    }

    void checkRecovered(const QList<Typed> &typed)
    {
        for (const Typed &t : typed) {
            DocumentWindow *found = nullptr;
            for (int slot = 0; slot < DocumentTable::MaxDocuments; ++slot)
                // The new run's own blank Untitled:1 is the unmodified one.
                if (app->doc(slot) && app->doc(slot)->caption() == t.caption && app->doc(slot)->isModified())
                    found = app->doc(slot);
            QVERIFY2(found, qPrintable(t.caption));
            QCOMPARE(found->editor()->toPlainText(), t.text);
            QCOMPARE(rtfOf(found), t.rtf);
            QCOMPARE(found->filePath(), t.path);
            QVERIFY(found->isModified());
        }
    }

private slots:
    void init()
    {
        DocumentRecovery::IdleDelay = 50;
        DocumentRecovery::MaxDelay = 200;
        startApp();
    }
    void cleanup()
    {
        app.reset();
        qunsetenv("XDG_STATE_HOME");
    }

    void folderIsPrivate()
    {
        const QFileInfo info(recoveryFolder(*app));
        QVERIFY(info.isDir());
        // Owner may read, write and enter; group and others nothing.
        QCOMPARE(int(info.permissions()) & 0x7077, 0x7000);
    }

    void crashThenAcceptRecovery()
    {
        const QList<Typed> typed = typeAndCrash();
        QCOMPARE(typed.size(), 2);
        app->start();
        DialogScript::instance().answer(Msg::Yes);
        app->frame->offerRecovery();
        const QList<ShownDialog> shown = DialogScript::instance().shown();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("Penwhirl was closed before some work was saved.")));
        QVERIFY(shown[0].text.contains(QStringLiteral("Untitled:1")));
        QVERIFY(shown[0].text.contains(QStringLiteral("Story")));
        QCOMPARE(shown[0].style, Msg::YesNo | Msg::Question);
        // The two recovered, in place of the new run's empty one: no two
        // stories named Untitled:1.
        QCOMPARE(app->documents().count(), 2);
        checkRecovered(typed);
        // Save puts the story back where it belongs.
        for (int slot = 0; slot < DocumentTable::MaxDocuments; ++slot)
            if (app->doc(slot) && !app->doc(slot)->filePath().isEmpty())
                app->doc(slot)->saveDocument();
        QCOMPARE(AppFixture::read(typed[1].path), typed[1].rtf);
        // The old run's snapshots are gone; a second offer finds nothing.
        DialogScript::instance().reset();
        app->frame->offerRecovery();
        QVERIFY(DialogScript::instance().shown().isEmpty());
    }

    void declineThenRecoverFromFileMenu_data()
    {
        QTest::addColumn<bool>("fromDocument");
        QTest::newRow("document's File menu") << true;
        QTest::newRow("frame's File menu") << false;
    }
    void declineThenRecoverFromFileMenu()
    {
        QFETCH(bool, fromDocument);
        const QList<Typed> typed = typeAndCrash();
        QCOMPARE(typed.size(), 2);
        app->start();
        DialogScript::instance().answer(Msg::No);
        app->frame->offerRecovery();
        QCOMPARE(app->documents().count(), 1);
        QCOMPARE(snapshotFiles(*app).size(), 4); // kept for later

        QAction *item = nullptr;
        if (fromDocument) {
            item = app->doc(0)->actions()->action(Command::Recover);
        } else {
            app->doc(0)->unloadWithoutPrompt();
            for (QAction *a : app->frame->menuBar()->actions())
                if (a->menu())
                    for (QAction *sub : a->menu()->actions())
                        if (sub->objectName() == QStringLiteral("mnuSubFile(5)"))
                            item = sub;
        }
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("&Recover Unsaved Work..."));
        QVERIFY(item->isEnabled());
        DialogScript::instance().reset();
        DialogScript::instance().answer(Msg::Yes);
        item->trigger();
        QVERIFY(DialogScript::instance().shown().value(0).text.startsWith(
            QStringLiteral("Penwhirl has kept this work that was never saved:")));
        QCOMPARE(app->documents().count(), 2); // the empty story of the start gave way
        checkRecovered(typed);
        // Only the new run's own snapshots of the recovered documents remain.
        const QString run = app->frame->recovery()->store().run();
        for (const QString &name : snapshotFiles(*app))
            QVERIFY2(name.startsWith(run), qPrintable(name));
    }

    void saveCloseAndCleanExitLeaveNothing()
    {
        DocumentWindow *first = app->doc(0);
        QTest::keyClicks(first->editor(), QStringLiteral("Kept"));
        QTRY_COMPARE(snapshotFiles(*app).size(), 2);
        DialogScript::instance().chooseFile(app->path(QStringLiteral("Kept.rtf")));
        first->saveDocument();
        QTRY_COMPARE(snapshotFiles(*app).size(), 0);

        app->frame->newDocument();
        DocumentWindow *second = app->doc(1);
        QTest::keyClicks(second->editor(), QStringLiteral("Thrown away"));
        QTRY_COMPARE(snapshotFiles(*app).size(), 2);
        DialogScript::instance().answer(Msg::No);
        second->closeWindow();
        QTRY_COMPARE(snapshotFiles(*app).size(), 0);

        QTest::keyClicks(first->editor(), QStringLiteral(" more"));
        QTRY_COMPARE(snapshotFiles(*app).size(), 2);
        DialogScript::instance().answer(Msg::No);
        app->frame->exitProgram();
        QVERIFY(snapshotFiles(*app).isEmpty());
        app->frame.reset();
        QVERIFY(QDir(recoveryFolder(*app)).entryList(QDir::Files).isEmpty()); // the lock too
    }

    void damagedRecordsAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("not JSON") << QByteArray("\x01\x02garbage{");
        QTest::newRow("other format") << QByteArray(R"({"format":"x","caption":"A","path":"","slot":0,"time":"2026-01-01T00:00:00.000Z","run":"1-a"})");
        QTest::newRow("run escapes the folder")
            << QByteArray(R"({"format":"penwhirl-recovery-1","caption":"A","path":"","slot":0,"time":"2026-12-01T00:00:00.000Z","run":"../x"})");
        QTest::newRow("too big") << QByteArray(RecoveryStore::MaxRecordBytes + 10, ' ');
    }
    void damagedRecordsAreIgnored()
    {
        QFETCH(QByteArray, record);
        const QString folder = recoveryFolder(*app);
        AtomicFile::write(folder + QStringLiteral("/1-a-0.record"), record);
        AtomicFile::write(folder + QStringLiteral("/1-a-0.rtf"), "{\\rtf1 Hello}");
        DialogScript::instance().answer(Msg::Yes);
        app->frame->recoverUnsavedWork();
        const QList<ShownDialog> shown = DialogScript::instance().shown();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("There is no unsaved work to recover.")));
        QVERIFY(shown[0].text.contains(QStringLiteral("could not be read")));
        QCOMPARE(app->documents().count(), 1);
        // At start-up a damaged record alone is not worth a message.
        DialogScript::instance().reset();
        app->frame->offerRecovery();
        QVERIFY(DialogScript::instance().shown().isEmpty());
    }

    // The word bank's unsaved list survives a crash and comes back unsaved,
    // tied to its file; thrown away, its snapshot goes too.
    void wordBankListIsKept()
    {
        app->frame->showWordBank();
        WordBankWindow *bank = app->frame->wordBank();
        QVERIFY(bank);
        const QString file = bank->currentFile();
        DialogScript::instance().input(QStringLiteral("zebra crossing"));
        bank->addWord();
        QVERIFY(bank->isModified());
        auto keptList = [&] {
            return QDir(recoveryFolder(*app)).entryList({QStringLiteral("*-999.words")}, QDir::Files);
        };
        QTRY_COMPARE(keptList().size(), 1);
        // The list and its record, each written in its turn.
        QTRY_COMPARE(snapshotFiles(*app).size(), 2);
        const QStringList words = bank->words();

        DialogScript::instance().answer(Msg::No); // the exit's question about the list
        QCOMPARE(crash(), 2); // the list and its record
        app->start();
        DialogScript::instance().answer(Msg::Yes);
        app->frame->offerRecovery();
        QVERIFY(DialogScript::instance().shown().value(0).text.contains(QStringLiteral("The word bank")));
        bank = app->frame->wordBank();
        QVERIFY(bank);
        QVERIFY(bank->isVisible());
        QCOMPARE(bank->words(), words);
        QCOMPARE(bank->currentFile(), file);
        QVERIFY(bank->isModified());
        QCOMPARE(app->documents().count(), 1); // no document window for the list

        // Closing the last document and throwing the changes away leaves nothing.
        DialogScript::instance().reset();
        DialogScript::instance().answer(Msg::No);
        app->doc(0)->unloadWithoutPrompt();
        QVERIFY(!app->frame->wordBank());
        QTRY_VERIFY(keptList().isEmpty());
    }

    // Only this user's private folder is trusted: a folder or record that
    // belongs to someone else is neither read nor written.
    void anotherUsersFilesAreIgnored()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to give files to another user");
        const uid_t nobody = 65534;
        const QString theirs = app->path(QStringLiteral("theirs/recovery"));
        {
            RecoveryStore crashed(theirs);
            QVERIFY(crashed.save(0, QStringLiteral("Their story"), QString(), "{\\rtf1 Theirs}"));
        }
        for (const QString &name : QDir(theirs).entryList(QDir::Files))
            QVERIFY(::chown(QFile::encodeName(theirs + QLatin1Char('/') + name).constData(), nobody, nobody) == 0);
        QVERIFY(::chown(QFile::encodeName(theirs).constData(), nobody, nobody) == 0);
        RecoveryStore store(theirs);
        QVERIFY(!store.ok());
        QVERIFY(store.found().isEmpty());
        QVERIFY(!store.save(1, QStringLiteral("Mine"), QString(), "{\\rtf1 Mine}"));

        // A record of someone else's slipped into our own folder.
        {
            RecoveryStore crashed(recoveryFolder(*app));
            QVERIFY(crashed.save(3, QStringLiteral("Planted"), QString(), "{\\rtf1 Planted}"));
        }
        for (const QString &name : QDir(recoveryFolder(*app)).entryList({QStringLiteral("*-3.*")}, QDir::Files))
            QVERIFY(::chown(QFile::encodeName(recoveryFolder(*app) + QLatin1Char('/') + name).constData(), nobody,
                            nobody) == 0);
        QVERIFY(app->frame->recovery()->store().found().isEmpty());
        // Not even named as damaged work.
        QCOMPARE(app->frame->recovery()->offer(true), 0);
        QCOMPARE(DialogScript::instance().shown().value(0).text, QStringLiteral("There is no unsaved work to recover."));
    }

    void moreThanFreeSlotsWaitForLater()
    {
        {
            // A run that crashed with nine snapshots (it can't have had nine
            // windows, but the records may come from more than one run).
            RecoveryStore crashed(recoveryFolder(*app));
            QVERIFY(crashed.ok());
            for (int slot = 0; slot < 9; ++slot)
                QVERIFY(crashed.save(slot, QStringLiteral("Story %1").arg(slot), QString(),
                                     "{\\rtf1 Page " + QByteArray::number(slot) + "}"));
        }
        DialogScript::instance().answer(Msg::Yes);
        // The empty story of the start gives its place to kept work.
        QCOMPARE(app->frame->recovery()->offer(false), 8);
        QCOMPARE(app->documents().count(), DocumentTable::MaxDocuments);
        QVERIFY(!DialogScript::instance().hadUnscripted()); // no "more than eight" message
        QCOMPARE(app->frame->recovery()->store().found().size(), 1);
    }

    // A full disk: the failed snapshot says nothing, leaves the last good
    // one whole and leaves the document as it was.
    void fullDiskLosesNothing()
    {
        const QString small = app->path(QStringLiteral("small"));
        SmallDisk disk(small, 64 * 1024);
        SMALL_DISK_OR_SKIP(disk);
        {
            DocumentRecovery recovery(app->documents(), nullptr, small + QStringLiteral("/recovery"));
            QVERIFY(recovery.store().ok());
            DocumentWindow *document = app->doc(0);
            QTest::keyClicks(document->editor(), QStringLiteral("Short story."));
            recovery.snapshotNow(document);
            recovery.waitForWrites();
            const QStringList kept = QDir(small + QStringLiteral("/recovery")).entryList({QStringLiteral("*.rtf")});
            QCOMPARE(kept.size(), 1);
            const QString keptPath = small + QStringLiteral("/recovery/") + kept[0];
            const QByteArray before = AppFixture::read(keptPath);
            QVERIFY(before.contains("Short story."));

            const QString big = QStringLiteral("more words ").repeated(20000);
            QTest::keyClicks(document->editor(), QStringLiteral(" "));
            document->editor()->textCursor().insertText(big);
            recovery.snapshotNow(document);
            recovery.waitForWrites();
            QCOMPARE(recovery.writer().failed(), 1);
            QCOMPARE(AppFixture::read(keptPath), before);
            QVERIFY(document->editor()->toPlainText().endsWith(big));
            QVERIFY(DialogScript::instance().shown().isEmpty());
        }
    }

    // The real program holds its run while it goes: what it leaves is not
    // offered until it has been killed.
    void killedProgramsSnapshotsAreOffered()
    {
        const QString folder = recoveryFolder(*app);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), app->path(QStringLiteral("run")));
        QDir().mkpath(app->path(QStringLiteral("run")));
        QFile::setPermissions(app->path(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        Sandbox::under(app->dir.path()).applyTo(env);
        env.insert(QStringLiteral("XDG_STATE_HOME"), app->path(QStringLiteral("state")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QStringList before = QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files);
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(PENWHIRL_BINARY));
        QVERIFY(program.waitForStarted());
        QString run;
        auto programsLock = [&] {
            for (const QString &lock : QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files))
                if (!before.contains(lock))
                    run = lock.chopped(5);
            return !run.isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(programsLock(), 20000);
        // A snapshot as the program writes it, in the slot of a window the
        // program has not opened: its own first story's slot it clears of
        // snapshots whenever that story is unmodified, which may be at any
        // moment of its start-up.
        constexpr int Slot = 5;
        QJsonObject record{{QStringLiteral("format"), QStringLiteral("penwhirl-recovery-1")},
                           {QStringLiteral("caption"), QStringLiteral("Untitled:1")},
                           {QStringLiteral("path"), QString()},
                           {QStringLiteral("slot"), Slot},
                           {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                           {QStringLiteral("run"), run}};
        QVERIFY(AtomicFile::write(folder + QLatin1Char('/') + run + QStringLiteral("-%1.rtf").arg(Slot),
                                  "{\\rtf1\\ansi Lost {\\b story}.\\par}"));
        QVERIFY(AtomicFile::write(folder + QLatin1Char('/') + run + QStringLiteral("-%1.record").arg(Slot),
                                  QJsonDocument(record).toJson()));
        RecoveryStore &store = app->frame->recovery()->store();
        QVERIFY(store.found().isEmpty()); // still going

        const qint64 pid = program.processId();
        QVERIFY(pid > 0 && program.state() == QProcess::Running); // never kill(0, ...): the test runner's group
        ::kill(pid_t(pid), SIGKILL);
        QVERIFY(program.waitForFinished(10000));
        const QList<RecoveryStore::Snapshot> found = store.found();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].run, run);
        DialogScript::instance().answer(Msg::Yes);
        QCOMPARE(app->frame->recovery()->offer(false), 1);
        // In place of the empty story of the start, under its own name.
        QCOMPARE(app->documents().count(), 1);
        DocumentWindow *back = app->frame->activeDocument();
        QVERIFY(back);
        QCOMPARE(back->editor()->toPlainText(), QStringLiteral("Lost story."));
        QCOMPARE(back->caption(), QStringLiteral("Untitled:1"));
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
