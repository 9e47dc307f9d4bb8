// The dialog layer: filters, default extensions, and scripted answers.
#include "platform/commondialog/commondialog.h"
#include "platform/commondialog/filefilter.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/runtimeerror.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The real Save As dialog, offering "My dragon story.rtf" in folder.
static void offerSaveAs(CommonDialog &cd, const QString &folder)
{
    DialogScript::instance().disable();
    cd.prepareFile(QStringLiteral("Save As"), QStringLiteral("Rich Text Documents (*.rtf)|*.rtf"),
                   CommonDialog::SaveFileFlags,
                   folder, QStringLiteral("RTF"));
    cd.fileName = QStringLiteral("My dragon story.rtf");
}

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DialogScript::instance().reset();
        DialogScript::instance().enable();
    }

    void nameFilters_data()
    {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QStringList>("qt");
        QTest::newRow("three") << "All Text Files|*.txt;*.rtf|Rich Text Files|*.rtf|Text Files|*.txt"
                               << QStringList{"All Text Files (*.txt *.rtf)", "Rich Text Files (*.rtf)",
                                              "Text Files (*.txt)"};
        QTest::newRow("pattern already named") << "Rich Text Documents (*.rtf)|*.rtf"
                                               << QStringList{"Rich Text Documents (*.rtf)"};
        QTest::newRow("empty") << "" << QStringList();
    }
    void nameFilters()
    {
        QFETCH(QString, windows);
        QFETCH(QStringList, qt);
        QCOMPARE(FileFilter::toNameFilters(windows), qt);
    }

    void defaultExtension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("added") << "/a/Story" << "/a/Story.rtf";
        QTest::newRow("kept") << "/a/Story.RTF" << "/a/Story.RTF";
        QTest::newRow("other kept") << "/a/notes.txt" << "/a/notes.txt";
        QTest::newRow("dotted folder") << "/a.b/Story" << "/a.b/Story.rtf";
    }
    void defaultExtension()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        CommonDialog cd;
        cd.defaultExt = QStringLiteral("RTF");
        DialogScript::instance().chooseFile(chosen);
        QVERIFY(cd.showSave());
        QCOMPARE(cd.fileName, saved);
    }

    // The real Save dialog shows an offered name with its words selected, so
    // that what the child types replaces them and the extension stays.
    void offeredNameIsSelected()
    {
        QTemporaryDir dir;
        CommonDialog cd;
        offerSaveAs(cd, dir.path());
        QString shown, selected;
        QTimer::singleShot(0, [&] {
            // Waits for the dialog's own turn to select the name, then types.
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            shown = name->text();
            QTRY_COMPARE(name->selectedText(), QStringLiteral("My dragon story"));
            selected = name->selectedText();
            QTest::keyClicks(name, QStringLiteral("Dragons"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        QVERIFY(cd.showSave());
        QCOMPARE(shown, QStringLiteral("My dragon story.rtf"));
        QCOMPARE(selected, QStringLiteral("My dragon story"));
        QCOMPARE(cd.fileName, QDir(dir.path()).filePath(QStringLiteral("Dragons.rtf")));
    }

    // Once the child types, the dialog's reading of a folder (the one typed,
    // here "/") no longer selects what she typed for the next key to replace.
    void typedPathIsKeptWhole()
    {
        QTemporaryDir dir;
        CommonDialog cd;
        offerSaveAs(cd, dir.path());
        const QString typed = QDir(dir.path()).filePath(QStringLiteral("Dragons"));
        QString shown;
        bool read = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            auto *files = dialog->findChild<QFileSystemModel *>();
            if (!name || !files) {
                dialog->reject();
                return;
            }
            QTRY_COMPARE_WITH_TIMEOUT(name->selectedText(), QStringLiteral("My dragon story"), 5000);
            QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, typed.left(1));
            read = loaded.wait(5000);
            QTest::keyClicks(name, typed.mid(1));
            shown = name->text();
            dialog->reject();
        });
        QVERIFY(!cd.showSave());
        QVERIFY(read);
        QCOMPARE(shown, typed);
    }

    // A name is saved as the child typed it where Linux allows it: Qt's
    // dialog reads double quotes as a list of names and would save
    // My "story" as story. A name too long for the file system (with the
    // extension Save adds), or with a / where no folder is, is not taken,
    // and the dialog says why.
    void typedNameIsTheNameSaved_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved"); // empty: not saved
        QTest::newRow("quoted word") << R"(My "story")" << R"(My "story".rtf)";
        QTest::newRow("quotes round two words") << R"("a" "b")" << R"("a" "b".rtf)";
        QTest::newRow("plain name") << "Dragons" << "Dragons.rtf";
        QTest::newRow("300 letters") << QString(300, QLatin1Char('a')) << QString();
        QTest::newRow("too long once .rtf is added") << QString(252, QLatin1Char('a')) << QString();
        QTest::newRow("a slash, no such folder") << "My 1/2 story" << QString();
        QTest::newRow("just fits with .rtf") << QString(251, QLatin1Char('a')) << QString(251, QLatin1Char('a')) + ".rtf";
    }
    void typedNameIsTheNameSaved()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        // Where the old reading of quotes would have saved, asking to replace it.
        QFile other(QDir(dir.path()).filePath(QStringLiteral("story.rtf")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        CommonDialog cd;
        offerSaveAs(cd, dir.path());
        bool warned = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            auto *problem = dialog->findChild<QWidget *>(QStringLiteral("lblNameProblem"));
            if (!name || !problem) {
                dialog->reject();
                return;
            }
            // Typed as a child types, in the name box she is in (Qt puts
            // a name picked in the list into the box only when she is not).
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            name->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            // Keys go where the keyboard's would: to the name box, or to the
            // list of names it offers while that is open.
            const auto typeKey = [name](char key, Qt::Key code = Qt::Key_unknown) {
                QWidget *popup = QApplication::activePopupWidget();
                if (code == Qt::Key_unknown)
                    QTest::keyClick(popup ? popup : name, key);
                else
                    QTest::keyClick(popup ? popup : name, code);
            };
            for (const QChar c : typed)
                typeKey(c.toLatin1());
            typeKey(0, Qt::Key_Return);
            if (dialog->isVisible()) {
                // Not taken: no question in its place, and the reason shown.
                warned = problem->isVisible();
                QVERIFY(QApplication::activeModalWidget() == dialog);
                dialog->reject();
            }
        });
        QCOMPARE(cd.showSave(), !saved.isEmpty());
        if (saved.isEmpty())
            QVERIFY(warned);
        else
            QCOMPARE(cd.fileName, QDir(dir.path()).filePath(saved));
    }

    // What the script records of a file dialog is what the real one does:
    // Open takes only a file that is there, Save asks before replacing one.
    void fileDialogsDoWhatIsRecorded_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<qint64>("flags");
        QTest::addColumn<bool>("existingFileOnly");
        QTest::addColumn<bool>("asksBeforeReplacing");
        QTest::newRow("open") << false << CommonDialog::OpenFileFlags << true << false;
        QTest::newRow("save") << true << CommonDialog::SaveFileFlags << false << true;
        QTest::newRow("open, any name") << false << qint64(CommonDialog::OFN_PATHMUSTEXIST) << false << false;
        QTest::newRow("save, no question") << true << qint64(CommonDialog::OFN_PATHMUSTEXIST) << false << false;
    }
    void fileDialogsDoWhatIsRecorded()
    {
        QFETCH(bool, save);
        QFETCH(qint64, flags);
        QFETCH(bool, existingFileOnly);
        QFETCH(bool, asksBeforeReplacing);
        QTemporaryDir dir;
        CommonDialog cd;
        cd.prepareFile(QStringLiteral("Files"), QStringLiteral("Rich Text Files|*.rtf"), flags, dir.path());

        DialogScript::instance().cancel();
        QVERIFY(!(save ? cd.showSave() : cd.showOpen()));
        const ShownDialog recorded = DialogScript::instance().shown().constLast();
        QCOMPARE(recorded.existingFileOnly, existingFileOnly);
        QCOMPARE(recorded.asksBeforeReplacing, asksBeforeReplacing);

        DialogScript::instance().disable();
        bool picksOnlyExisting = false, asks = false, seen = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            seen = true;
            picksOnlyExisting = dialog->fileMode() == QFileDialog::ExistingFile;
            asks = dialog->acceptMode() == QFileDialog::AcceptSave
                && !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            dialog->reject();
        });
        QVERIFY(!(save ? cd.showSave() : cd.showOpen()));
        QVERIFY(seen);
        QCOMPARE(picksOnlyExisting, existingFileOnly);
        QCOMPARE(asks, asksBeforeReplacing);
    }

    void cancelReportsAsTheControlDoes()
    {
        CommonDialog cd;
        DialogScript::instance().cancel();
        QVERIFY(!cd.showOpen());
        cd.cancelError = true;
        DialogScript::instance().cancel();
        try {
            cd.showOpen();
            QFAIL("no error raised");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), 32755);
        }
    }

    void messageBoxesRecordAndAnswer()
    {
        DialogScript::instance().answer(Msg::No);
        QCOMPARE(msgBox(QStringLiteral("Save?"), Msg::YesNoCancel | Msg::Question), int(Msg::No));
        // Unanswered: the box counts as closed, which is Cancel where there is one.
        QCOMPARE(msgBox(QStringLiteral("Really?"), Msg::YesNoCancel), int(Msg::Cancel));
        QCOMPARE(msgBox(QStringLiteral("Note"), Msg::Information, QStringLiteral("Own title")), int(Msg::OK));
        const QList<ShownDialog> shown = DialogScript::instance().shown();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0].style, 35);
        QCOMPARE(shown[0].title, QStringLiteral("Penwhirl"));
        QVERIFY(shown[0].scripted);
        QVERIFY(!shown[1].scripted);
        QCOMPARE(shown[2].title, QStringLiteral("Own title"));
        QVERIFY(DialogScript::instance().hadUnscripted());
    }

    void inputBox()
    {
        DialogScript::instance().input(QStringLiteral("Ann"));
        DialogScript::instance().cancel();
        QCOMPARE(::inputBox(QStringLiteral("Name?")), std::optional<QString>(QStringLiteral("Ann")));
        QCOMPARE(::inputBox(QStringLiteral("Name?")), std::optional<QString>());
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Input).size(), 2);
    }

    void loadPictureRefusesHugeClaims()
    {
        QTemporaryDir dir;
        // A PNG header claiming 100000 x 100000 pixels, with no pixel data.
        QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000186a0000186a00806000000");
        png += QByteArray(4, 0);
        QFile f(dir.filePath(QStringLiteral("big.png")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(png);
        f.close();
        QVERIFY(loadPicture(f.fileName()).isNull());
        QVERIFY(loadPicture(dir.filePath(QStringLiteral("none.png"))).isNull());
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
