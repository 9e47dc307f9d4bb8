// The settings files the program writes for one fixed set of choices, made
// through the options dialog and the Tools menu, compared byte for byte with
// the files an earlier version wrote for the same choices. Stored settings
// outlive upgrades: a school's settings must read the same in every version.
#include "../support/appfixture.h"
#include "options/optionsdialog.h"
#include "options/passworddialog.h"
#include "options/showoptions.h"
#include "services/filelocations.h"
#include "services/settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// Where the expected files live; the sandbox's own folder is written as this
// marker in them, so they hold no path of the machine that made them.
const QByteArray SandboxMarker = "@SANDBOX@";

QString expectedFolder() { return QStringLiteral(PENWHIRL_WRITTEN_SETTINGS); }

// Every file under the settings folder, by name, with the sandbox marked.
QMap<QString, QByteArray> settingsFiles(const QString &folder, const QString &sandbox)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files.insert(QDir(folder).relativeFilePath(file),
                     AppFixture::read(file).replace(QFile::encodeName(sandbox), SandboxMarker));
    }
    return files;
}

// The Tools menu's item with this text, wherever the window keeps its actions.
QAction *toolsItem(DocumentWindow *doc, const QString &text)
{
    for (QAction *action : doc->findChildren<QAction *>())
        if (action->text() == text && action->isCheckable())
            return action;
    return nullptr;
}

template <typename T>
T *control(QWidget *window, const QString &name)
{
    return window ? window->findChild<T *>(name) : nullptr;
}
} // namespace

class TestSettingsFiles : public QObject
{
    Q_OBJECT

private slots:
    void writtenFilesAreUnchanged_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("changeOptions");
        QTest::addColumn<bool>("toggleTools");
        // The spelling engine is loaded once a process and keeps its options
        // from one start of the frame to the next: one row sets them.
        QTest::addColumn<bool>("setSpelling");
        QTest::newRow("options dialog") << "options" << true << false << true;
        QTest::newRow("tools menu toggles") << "tools" << false << true << false;
        QTest::newRow("options dialog, then the Tools menu") << "both" << true << true << false;
    }
    void writtenFilesAreUnchanged()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, changeOptions);
        QFETCH(bool, toggleTools);
        QFETCH(bool, setSpelling);

        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        QVERIFY(doc);

        if (changeOptions) {
            app.frame->showOptions();
            PasswordDialog *gate = openPasswordGate();
            QVERIFY(gate);
            QTest::keyClicks(control<QLineEdit>(gate, QStringLiteral("txtPassword")), DefaultPassword);
            control<QPushButton>(gate, QStringLiteral("cmdOK"))->click();
            OptionsDialog *options = openOptionsDialog();
            QVERIFY(options);

            auto *fontName = control<QComboBox>(options, QStringLiteral("cmbFont(0)"));
            auto *fontSize = control<QComboBox>(options, QStringLiteral("cmbFont(1)"));
            QVERIFY(fontName && fontSize);
            fontName->setEditText(QString());
            QTest::keyClicks(fontName->lineEdit(), QStringLiteral("Comic Neue"));
            fontSize->setCurrentIndex(fontSize->findText(QStringLiteral("16pt")));
            control<QCheckBox>(options, QStringLiteral("chkRuler"))->setChecked(false);
            control<QCheckBox>(options, QStringLiteral("chkMaximised"))->setChecked(false);
            control<QCheckBox>(options, QStringLiteral("chkBigButtons"))->setChecked(true);
            // Every row set, so no default of this machine reaches the files.
            auto *list = control<QListWidget>(options, QStringLiteral("lstFileLocations"));
            QVERIFY(list);
            for (int row = 0; row < list->count(); ++row) {
                list->setCurrentRow(row);
                options->setDefaultPath(app.path(QStringLiteral("place %1").arg(row)));
            }
            for (int box = 0; setSpelling && box < OptionsDialog::SpellingBoxes; ++box) {
                auto *check = control<QCheckBox>(options, QStringLiteral("chkSpelling(%1)").arg(box));
                QVERIFY(check && check->isEnabled());
                check->setChecked(box % 2 == 0);
            }
            control<QPushButton>(options, QStringLiteral("cmdOK"))->click();
            QTRY_VERIFY(!openOptionsDialog());
        }

        if (toggleTools) {
            QAction *speak = toolsItem(doc, QStringLiteral("Speak as You &Type"));
            QAction *predict = toolsItem(doc, QStringLiteral("Word &Prediction"));
            QVERIFY(speak && predict);
            speak->trigger();
            predict->trigger();
            // Off and on again in another window leaves the same files.
            app.frame->newDocument();
            QTRY_VERIFY(app.doc(1));
            predict = toolsItem(app.doc(1), QStringLiteral("Word &Prediction"));
            predict->trigger();
            predict->trigger();
        }
        QVERIFY(!DialogScript::instance().hadUnscripted());

        const QMap<QString, QByteArray> written =
            settingsFiles(app.path(QStringLiteral("registry")), app.dir.path());
        const QString expected = expectedFolder() + QLatin1Char('/') + fixture;
        const QMap<QString, QByteArray> before = settingsFiles(expected, QStringLiteral("/nonexistent"));
        QVERIFY2(!before.isEmpty(), qPrintable(QStringLiteral("no expected files in ") + expected));
        QCOMPARE(written.keys(), before.keys());
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            QCOMPARE(it.value(), before.value(it.key()));
    }
};

QTEST_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
