#include "frame/application.h"

#include "frame/frmmdi.h"
#include "platform/shellopen/shellopen.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

int RunPenwhirl(int argc, char *argv[], const StartOptions &options)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Penwhirl"));
    QApplication::setOrganizationName(QStringLiteral("Barvosk Soft"));
    QApplication::setApplicationVersion(QStringLiteral(PENWHIRL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("penwhirl"));

    QStringList files;
    for (const QString &arg : QApplication::arguments().mid(1))
        files.append(QFileInfo(arg).absoluteFilePath());

    ShellOpen shell;
    if (!options.quitWhenIdle && !shell.becomePrimary()) {
        bool delivered = true;
        for (const QString &file : files)
            delivered = shell.send(ShellOpen::openRequest(file)) && delivered;
        if (delivered)
            return 0;
        // No instance answered: carry on as the only one.
    }

    frmMDI frame;
    shell.setHandler([&frame](const QString &request, bool *cancel) {
        bool refused = false;
        frame.MDIForm_LinkExecute(request, refused);
        *cancel = refused;
    });
    frame.show();
    frame.MDIForm_Load();
    for (const QString &file : files)
        frame.OpenStartupFile(file);
    if (options.quitWhenIdle)
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
