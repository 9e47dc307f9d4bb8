#include "frame/application.h"

#include "frame/frmmdi.h"
#include "platform/dialogs/dialogs.h"
#include "platform/shellopen/shellopen.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

HandOver HandOverFiles(const ShellOpen &shell, const QStringList &files)
{
    QStringList refused;
    for (const QString &file : files) {
        switch (shell.deliver(ShellOpen::openRequest(file))) {
        case ShellOpen::Delivery::NotDelivered: return HandOver::NobodyThere;
        case ShellOpen::Delivery::Refused: refused.append(QFileInfo(file).fileName()); break;
        case ShellOpen::Delivery::Accepted:
        case ShellOpen::Delivery::NoAnswer: break; // busy with a dialog: it opens the file after
        }
    }
    if (refused.isEmpty())
        return HandOver::Done;
    // The running copy could not take them: say so rather than end as if it had.
    MsgBox(QStringLiteral("Penwhirl is already open, but it could not open %1.\r\n"
                          "Use File > Open in the Penwhirl window to open it there.")
               .arg(QStringLiteral("'") + refused.join(QStringLiteral("', '")) + QStringLiteral("'")),
           Msg::Exclamation);
    return HandOver::Refused;
}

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
        switch (HandOverFiles(shell, files)) {
        case HandOver::Done: return 0;
        case HandOver::Refused: return 1;
        case HandOver::NobodyThere: break; // carry on as the only one
        }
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
