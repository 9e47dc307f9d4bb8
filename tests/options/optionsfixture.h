#pragma once
// Private settings and home folders, the dialog layer scripted, and a frame
// stand-in owning the options dialogs.
#include "options/optionsdialog.h"
#include "options/passworddialog.h"
#include "options/showoptions.h"
#include "platform/commondialog/commondialog.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/registry/registry.h"
#include "services/settings.h"
#include "../support/normalaccount.h"
#include "../support/sandbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class OptionsFixture
{
public:
    OptionsFixture()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("home/Documents")));
        Sandbox::under(dir.path()).apply();
        DialogScript::instance().reset();
        DialogScript::instance().enable();
        settings.read();
        // Counts the times the settings took new values after Options... ran.
        QObject::connect(&settings, &Settings::changed, [this] {
            if (optionsShown)
                ++settingsChanges;
        });
        frame.show();
    }
    ~OptionsFixture()
    {
        for (const QString &path : unwritable)
            ::makeWritable(path);
        delete openOptionsDialog();
        delete openPasswordGate();
        DialogScript::instance().reset();
    }

    QString registryDir() const { return dir.filePath(QStringLiteral("registry")); }
    QString path(const QString &name) const { return dir.filePath(name); }
    QString mkdir(const QString &name) const
    {
        QDir().mkpath(path(name));
        return path(name);
    }

    // Runs Tools > Options... and answers the gate with the password.
    OptionsDialog *openOptions(const QString &password = DefaultPassword)
    {
        optionsShown = true;
        showOptions(&frame, commonDialog, settings);
        PasswordDialog *gate = openPasswordGate();
        if (!gate)
            return nullptr;
        QTest::keyClicks(gate->findChild<QLineEdit *>(QStringLiteral("txtPassword")), password);
        gate->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        return openOptionsDialog();
    }

    // Closes target to writing until the fixture ends (see makeUnwritable;
    // the check runs RUN_AS_NORMAL_ACCOUNT() first).
    bool makeUnwritable(const QString &target)
    {
        unwritable.append(target);
        return ::makeUnwritable(target);
    }

    static QList<ShownDialog> messages() { return DialogScript::instance().shownOf(ShownDialog::Message); }

    QTemporaryDir dir;
    QMainWindow frame;
    CommonDialog commonDialog;
    Settings settings;
    bool optionsShown = false;
    int settingsChanges = 0;
    QStringList unwritable;
};

// Shorthands for the dialogs' controls by object name.
template <typename T = QWidget>
T *control(QWidget *window, const QString &name)
{
    T *found = window ? window->findChild<T *>(name) : nullptr;
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}
