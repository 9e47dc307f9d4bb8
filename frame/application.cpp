#include "frame/application.h"

#include "frame/frmmdi.h"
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
    // Qt has taken its own options (-platform, -style ...) out by now.
    parser.process(app);
    const bool quitWhenIdle = options.quitWhenIdle || qEnvironmentVariableIsSet(QuitWhenIdleVariable);

    QStringList files;
    for (const QString &arg : parser.positionalArguments())
        files.append(QFileInfo(arg).absoluteFilePath());

    ShellOpen shell;
    if (!quitWhenIdle && !shell.becomePrimary()) {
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
    if (quitWhenIdle) {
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
