// The folder browser: which folders it takes, which it refuses, and trees
// that are large or loop.
#include "optionsfixture.h"
#include "options/folderbrowserdialog.h"
#include "platform/foldertree/foldertree.h"
#include "services/filelocations.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeView>

// Registers the Use enum with Qt's metatype system so the data-driven rows can carry it in a QTest
// column and read it back with QFETCH.
Q_DECLARE_METATYPE(FolderBrowserDialog::Use)

namespace {
// The exact message text every refused choice must show; refused() compares it character for
// character, so any change to the wording has to be made here too.
const QString Refused = QStringLiteral("You cannot select this folder.");
}

// Each private slot gets a fresh OptionsFixture from init() and loses it in cleanup(), so folders,
// permissions and the dialog script never carry over from one test row to the next.
class TestFolderBrowser : public QObject
{
    Q_OBJECT

private:
    // Owned for one test only: made in init(), destroyed in cleanup(), whose destructor makes
    // every target passed to makeUnwritable writable again before the temporary folder goes.
    std::unique_ptr<OptionsFixture> f;

    // Opens a browser at start, moves to path and presses OK.
    static std::unique_ptr<FolderBrowserDialog> pressOK(const QString &start, const QString &path,
                                               FolderBrowserDialog::Use use = FolderBrowserDialog::Use::SaveTo)
    {
        // Made on the heap and handed back so callers can still read result() and chosenPath()
        // after OK has either closed the browser or left it open.
        auto browser = std::make_unique<FolderBrowserDialog>(start, use);
        browser->show();
        // When path equals start the tree is not moved, so the test presses OK on the folder the
        // browser chose for itself when it opened.
        if (path != start)
            browser->tree()->setPath(path);
        // No answer is scripted here; if the browser shows a message, the caller must have
        // scripted it beforehand, or cleanup() fails on the unscripted dialog.
        browser->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        return browser;
    }

private slots:
    // Runs before every test row; the validity check stops the row at once if the temporary folder
    // could not be made, since every path below is built inside it.
    void init()
    {
        f = std::make_unique<OptionsFixture>();
        QVERIFY(f->dir.isValid());
    }
    void cleanup()
    {
        // Checked before the fixture is destroyed so that a message nobody answered fails the test
        // that raised it, not a later one.
        QVERIFY(!DialogScript::instance().hadUnscripted());
        f.reset();
    }

    void looks()
    {
        const QString start = f->mkdir(QStringLiteral("a/b"));
        FolderBrowserDialog browser(start, FolderBrowserDialog::Use::OpenFrom);
        QCOMPARE(browser.windowTitle(), QStringLiteral("Browse"));
        QCOMPARE(control<QLabel>(&browser, QStringLiteral("lblInstruct"))->text(),
                 QStringLiteral("Navigate to the required directory folder\nthen click on the OK button."));
        // Opens at the row's folder, that folder selected in the tree.
        QCOMPARE(browser.tree()->path(), start);
        auto *view = control<QTreeView>(&browser, QStringLiteral("treTreeView"));
        // The view's current index is read through FilePathRole, so the tree and the view must
        // agree on the start folder, and the tree must report that item as a folder.
        QCOMPARE(view->currentIndex().data(QFileSystemModel::FilePathRole).toString(), start);
        QCOMPARE(browser.tree()->itemKind(), int(FolderTree::Folder));
    }

    // Three cases for each of the two uses, six rows in all, each name ending in a suffix such as
    // ", to save to".
    void accepted_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("isDocuments");
        QTest::addColumn<FolderBrowserDialog::Use>("use");
        for (const FolderBrowserDialog::Use use : {FolderBrowserDialog::Use::SaveTo, FolderBrowserDialog::Use::OpenFrom}) {
            const char *suffix = use == FolderBrowserDialog::Use::SaveTo ? ", to save to" : ", to open from";
            QTest::addRow("plain folder%s", suffix) << "plain" << false << use;
            // A name holding spaces and a line break must be taken just like a plain one.
            QTest::addRow("name with spaces and a line break%s", suffix) << "my\nwork folder" << false << use;
            QTest::addRow("documents folder%s", suffix) << "home/Documents" << true << use;
        }
    }
    void accepted()
    {
        QFETCH(QString, folder);
        QFETCH(bool, isDocuments);
        QFETCH(FolderBrowserDialog::Use, use);
        // The documents row makes no folder: the fixture's constructor already made
        // home/Documents, and the comparison below proves documentsFolder() returns that same
        // path.
        const QString path = isDocuments ? documentsFolder() : f->mkdir(folder);
        QCOMPARE(path, f->path(folder));
        // The browser starts at the temporary root, so every candidate is reached through setPath
        // rather than being the start folder.
        auto browser = pressOK(f->path(QStringLiteral(".")), path, use);
        QCOMPARE(browser->result(), int(QDialog::Accepted));
        QVERIFY(!browser->isVisible());
        // The documents folder is every document row's default: an empty path.
        QCOMPARE(browser->chosenPath(), isDocuments ? QString() : path);
        // A folder that is taken raises no message of any kind.
        QVERIFY(OptionsFixture::messages().isEmpty());
    }

    void documentsFolderEvenWhenReadOnly()
    {
        RUN_AS_NORMAL_ACCOUNT(); // root writes anywhere
        const QString documents = documentsFolder();
        // Goes through the fixture so the documents folder is made writable again when the test
        // ends; pressOK then uses its default SaveTo use.
        QVERIFY(f->makeUnwritable(documents));
        // Start and target are the same, so OK is pressed on the folder the browser opened at,
        // which is refused for saving elsewhere but taken here.
        auto browser = pressOK(documents, documents);
        QCOMPARE(browser->result(), int(QDialog::Accepted));
        QCOMPARE(browser->chosenPath(), QString());
    }

    // A school's shared folders are read-only for the children: fine to
    // open from, never to save into.
    void readOnlyFolder_data()
    {
        QTest::addColumn<FolderBrowserDialog::Use>("use");
        QTest::addColumn<bool>("taken");
        QTest::newRow("to open from") << FolderBrowserDialog::Use::OpenFrom << true;
        QTest::newRow("to save to") << FolderBrowserDialog::Use::SaveTo << false;
    }
    // Saving into the read-only folder is refused with one message, answered with OK in advance;
    // opening from it needs no answer, and any message would then be unscripted and fail
    // cleanup().
    void readOnlyFolder()
    {
        QFETCH(FolderBrowserDialog::Use, use);
        QFETCH(bool, taken);
        RUN_AS_NORMAL_ACCOUNT(); // root writes anywhere
        const QString shared = f->mkdir(QStringLiteral("School/Word Banks"));
        QVERIFY(f->makeUnwritable(shared));
        if (!taken)
            DialogScript::instance().answer(Msg::OK);
        auto browser = pressOK(f->path(QStringLiteral(".")), shared, use);
        // A refused browser never finishes, so its result stays 0 and its chosen path stays empty.
        QCOMPARE(browser->result(), taken ? int(QDialog::Accepted) : 0);
        QCOMPARE(browser->chosenPath(), taken ? shared : QString());
        QCOMPARE(OptionsFixture::messages().size(), taken ? 0 : 1);
    }

    // Through the options dialog: each row asks for the folder it needs.
    void rowsOpenTheBrowserForTheirUse_data()
    {
        // Open rows and Insert Picture take the read-only folder; the two save rows refuse it and
        // keep the path they had.
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("taken");
        QTest::newRow("Open Document") << int(OpenDocumentRow) << true;
        QTest::newRow("Save Document") << int(SaveDocumentRow) << false;
        QTest::newRow("Open Word Bank") << int(OpenWordBankRow) << true;
        QTest::newRow("Save Word Bank") << int(SaveWordBankRow) << false;
        QTest::newRow("Insert Picture") << int(InsertPictureRow) << true;
    }
    void rowsOpenTheBrowserForTheirUse()
    {
        QFETCH(int, row);
        QFETCH(bool, taken);
        RUN_AS_NORMAL_ACCOUNT(); // root writes anywhere
        const QString shared = f->mkdir(QStringLiteral("School/Shared"));
        QVERIFY(f->makeUnwritable(shared));
        // openOptions returns null if the password gate did not appear, which the next check turns
        // into a failure.
        OptionsDialog *options = f->openOptions();
        QVERIFY(options);
        // The row's path is read before any change so the refused case can prove it was left
        // untouched.
        const QString before = options->locationPaths().at(row);
        control<QListWidget>(options, QStringLiteral("lstFileLocations"))->setCurrentRow(row);
        control<QPushButton>(options, QStringLiteral("cmdModify"))->click();
        // The browser is looked up among the options dialog's children, so it must be created with
        // that dialog as its parent.
        auto *browser = options->findChild<FolderBrowserDialog *>();
        QVERIFY(browser);
        browser->tree()->setPath(shared);
        if (!taken)
            DialogScript::instance().answer(Msg::OK);
        control<QPushButton>(browser, QStringLiteral("cmdOK"))->click();
        QCOMPARE(options->locationPaths().at(row), taken ? shared : before);
        // A refused browser stays open, so it is cancelled here to leave no modal dialog over the
        // options when the fixture is torn down.
        if (!taken)
            control<QPushButton>(browser, QStringLiteral("cmdCancel"))->click();
    }

    // Each "what" value names a setup done in refused(); "nothing" does no setup, so the tree is
    // given a null QString as its path.
    void refused_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<FolderBrowserDialog::Use>("use");
        QTest::newRow("a file") << "file" << FolderBrowserDialog::Use::OpenFrom;
        QTest::newRow("a hidden folder") << "hidden" << FolderBrowserDialog::Use::OpenFrom;
        QTest::newRow("a hidden folder, to save to") << "hidden" << FolderBrowserDialog::Use::SaveTo;
        QTest::newRow("a folder removed meanwhile") << "removed" << FolderBrowserDialog::Use::OpenFrom;
        QTest::newRow("nothing selected") << "nothing" << FolderBrowserDialog::Use::SaveTo;
        QTest::newRow("a folder the user cannot write, to save to") << "unwritable" << FolderBrowserDialog::Use::SaveTo;
        QTest::newRow("a folder the user cannot read, to open from") << "unreadable" << FolderBrowserDialog::Use::OpenFrom;
        QTest::newRow("a dangling link") << "dangling" << FolderBrowserDialog::Use::OpenFrom;
    }
    void refused()
    {
        QFETCH(QString, what);
        QFETCH(FolderBrowserDialog::Use, use);
        // Only the permission cases need a normal account; the others run under whatever account
        // runs the tests.
        if (what == QLatin1String("unwritable") || what == QLatin1String("unreadable"))
            RUN_AS_NORMAL_ACCOUNT(); // root reads and writes anywhere
        QString path;
        if (what == QLatin1String("file")) {
            path = f->path(QStringLiteral("notes.txt"));
            QFile file(path);
            // Opening for writing creates an empty file, closed when the QFile goes out of scope;
            // a file is never a valid folder choice.
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (what == QLatin1String("hidden")) {
            // The leading dot makes the folder hidden on Unix-like systems, and hidden folders are
            // refused for both uses.
            path = f->mkdir(QStringLiteral(".secret"));
        } else if (what == QLatin1String("removed")) {
            // Made now and removed only after the tree has selected it, so OK is pressed on a path
            // that no longer exists.
            path = f->mkdir(QStringLiteral("gone"));
        } else if (what == QLatin1String("unwritable")) {
            path = f->mkdir(QStringLiteral("locked"));
            QVERIFY(f->makeUnwritable(path));
        } else if (what == QLatin1String("unreadable")) {
            path = f->mkdir(QStringLiteral("private"));
            // Leaving only WriteOwner drops read and execute for everyone; the check proves the
            // current account really cannot read it.
            QFile::setPermissions(path, QFileDevice::WriteOwner);
            QVERIFY(!QFileInfo(path).isReadable());
        } else if (what == QLatin1String("dangling")) {
            path = f->path(QStringLiteral("link"));
            // The link points at a path that is never created, so it dangles from the start.
            QVERIFY(QFile::link(f->path(QStringLiteral("nowhere")), path));
        }
        // The browser starts in a separate folder so that setPath has to move the selection onto
        // the candidate.
        FolderBrowserDialog browser(f->mkdir(QStringLiteral("start")), use);
        browser.show();
        browser.tree()->setPath(path);
        // Removal happens between selecting and pressing OK, so the browser must check the folder
        // again at OK rather than trust the earlier selection.
        if (what == QLatin1String("removed"))
            QVERIFY(QDir(path).removeRecursively());
        // Every refusal shows exactly one message, answered with OK before the click because the
        // message is shown during it.
        DialogScript::instance().answer(Msg::OK);
        control<QPushButton>(&browser, QStringLiteral("cmdOK"))->click();

        const QList<ShownDialog> shown = OptionsFixture::messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, Refused);
        // Every refusal must use the exclamation style and carry the program's own title.
        QCOMPARE(shown[0].style, int(Msg::Exclamation));
        QCOMPARE(shown[0].title, QStringLiteral("Penwhirl"));
        // The browser stays for another choice.
        QVERIFY(browser.isVisible());
        QCOMPARE(browser.result(), 0);
    }

    // Cancel after moving to another folder gives Rejected and an empty chosen path, so the row
    // keeps what it had.
    void cancelKeepsTheRow()
    {
        const QString start = f->mkdir(QStringLiteral("start"));
        auto browser = std::make_unique<FolderBrowserDialog>(start, FolderBrowserDialog::Use::SaveTo);
        browser->show();
        browser->tree()->setPath(f->mkdir(QStringLiteral("elsewhere")));
        control<QPushButton>(browser.get(), QStringLiteral("cmdCancel"))->click();
        QCOMPARE(browser->result(), int(QDialog::Rejected));
        QCOMPARE(browser->chosenPath(), QString());
    }

    // Folders that loop through a link, or hold very many entries, neither
    // hang the tree nor the choice.
    void loopingLinks()
    {
        // The "again" link points back at loop itself, so loop/again/again/... always resolves to
        // loop however many times it repeats.
        const QString loop = f->mkdir(QStringLiteral("loop"));
        QVERIFY(QFile::link(loop, loop + QStringLiteral("/again")));
        // Forty repeats of "/again" add 240 characters; the browser must take this path as given
        // and not shorten it to the resolved folder.
        const QString deep = loop + QString(QStringLiteral("/again")).repeated(40);
        auto browser = pressOK(loop, deep);
        QCOMPARE(browser->result(), int(QDialog::Accepted));
        QCOMPARE(browser->chosenPath(), deep);
        auto *view = control<QTreeView>(browser.get(), QStringLiteral("treTreeView"));
        // Expanding three levels below the looping folder and then handling events must return;
        // the test has no further check beyond not hanging.
        view->expandRecursively(view->currentIndex(), 3);
        QCoreApplication::processEvents();
    }

    void folderWithManyEntries()
    {
        const QString big = f->mkdir(QStringLiteral("big"));
        // 100000 empty files sit beside one folder; the tree lists folders only, so the folder
        // must turn up however long the listing takes.
        constexpr int Entries = 100000;
        for (int i = 0; i < Entries; ++i) {
            QFile file(QStringLiteral("%1/f%2").arg(big).arg(i));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString inside = f->mkdir(QStringLiteral("big/zz-folder"));
        auto browser = std::make_unique<FolderBrowserDialog>(big, FolderBrowserDialog::Use::OpenFrom);
        browser->show();
        auto *view = control<QTreeView>(browser.get(), QStringLiteral("treTreeView"));
        view->expand(view->currentIndex());
        // The folder inside shows up once the listing is read, files left out.
        auto *model = qobject_cast<QFileSystemModel *>(view->model());
        // Waits up to 60000 ms (one minute) for the model to read the listing; one row under big
        // means the files were left out and only the folder is listed.
        QTRY_VERIFY_WITH_TIMEOUT(model->index(inside).isValid() && model->rowCount(view->currentIndex()) == 1,
                                 60000);
        browser->tree()->setPath(inside);
        control<QPushButton>(browser.get(), QStringLiteral("cmdOK"))->click();
        QCOMPARE(browser->chosenPath(), inside);
    }
};

// QTEST_MAIN builds the application and runs every private slot in turn, each wrapped by init()
// and cleanup().
QTEST_MAIN(TestFolderBrowser)
#include "tst_folderbrowser.moc"
