#pragma once
// A running frame for tests: private settings, home and runtime folders, the
// dialog layer scripted, and the start-up sequence run.
#include "document/documentwindow.h"
#include "document/documentpage.h"
#include "document/menus.h"
#include "document/ruler.h"
#include "frame/documenttable.h"
#include "frame/mainframe.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/registry/registry.h"
#include "platform/richtext/richtextbox.h"
#include "sandbox.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class AppFixture
{
public:
    AppFixture()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("home/Documents")));
        Sandbox::under(dir.path()).apply();
        DialogScript::instance().reset();
        DialogScript::instance().enable();
    }
    ~AppFixture()
    {
        // Anything still modified is thrown away without a prompt.
        frame.reset();
        DialogScript::instance().reset();
    }

    void start()
    {
        frame = std::make_unique<MainFrame>();
        frame->show();
        frame->startUp();
    }

    // Starts, makes the frame the active window and puts the focus in the
    // first document's text (what keyboard tests need); null if the frame
    // never became active.
    DocumentWindow *startActive()
    {
        start();
        frame->activateWindow();
        if (!QTest::qWaitForWindowActive(frame.get()))
            return nullptr;
        DocumentWindow *d = doc(0);
        d->editor()->setFocus();
        return d;
    }

    DocumentWindow *doc(int slot) const { return frame->documents().find(slot); }
    DocumentTable &documents() const { return frame->documents(); }

    QString path(const QString &name) const { return dir.filePath(name); }

    QString write(const QString &name, const QByteArray &content) const
    {
        return writeFile(path(name), content) ? path(name) : QString();
    }

    static QByteArray read(const QString &file) { return readFile(file); }

    QTemporaryDir dir;
    std::unique_ptr<MainFrame> frame;
};
