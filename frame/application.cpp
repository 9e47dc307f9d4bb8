#include "frame/application.h"

#include "frame/frmmdi.h"
#include "frame/windowfit.h"
#include "platform/dialogs/dialogs.h"
#include "platform/shellopen/shellopen.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <cstdio>

namespace {
// Set (to anything) by the package test: start, open the files, print the
// open documents' captions and quit once idle, as the start-up benchmark does.
constexpr char QuitWhenIdleVariable[] = "PENWHIRL_QUIT_WHEN_IDLE";
} // namespace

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
    QCoreApplication::setApplicationName(QStringLiteral("Penwhirl"));
    QCoreApplication::setOrganizationName(QStringLiteral("Barvosk Soft"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PENWHIRL_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("An easy-to-use Word Processor"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Documents to open (.rtf or .txt)."),
                                 QStringLiteral("[FILE...]"));
    {
        // --help and --version answer without opening a display.
        QStringList args;
        for (int i = 0; i < argc; ++i)
            args.append(QString::fromLocal8Bit(argv[i]));
        parser.parse(args);
        if (parser.isSet(help) || parser.isSet(version)) {
            QCoreApplication console(argc, argv);
            parser.process(console); // prints and exits
        }
    }

    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("penwhirl"));
    // Every window, dialog and message keeps its frame inside the screen's work area.
    WindowFit windowFit;
    app.installEventFilter(&windowFit);
    // Qt has taken its own options (-platform, -style ...) out by now.
    parser.process(app);
    const bool quitWhenIdle = options.quitWhenIdle || qEnvironmentVariableIsSet(QuitWhenIdleVariable);

    QStringList files;
    for (const QString &arg : parser.positionalArguments())
        files.append(QFileInfo(arg).absoluteFilePath());

    ShellOpen shell;
    if (!quitWhenIdle && !shell.becomePrimary()) {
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
    // Only the one running copy offers what a crashed run left (a quick
    // probe run leaves it alone).
    if (!quitWhenIdle) {
        frame.OfferRecovery();
    } else {
        QTimer::singleShot(0, &app, [&frame] {
            if (qEnvironmentVariableIsSet(QuitWhenIdleVariable)) {
                for (const QMdiSubWindow *window : frame.mdiArea()->subWindowList())
                    std::printf("%s\n", qPrintable(window->windowTitle()));
                std::fflush(stdout);
            }
            QApplication::quit();
        });
    }
    return app.exec();
}
