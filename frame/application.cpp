#include "frame/application.h"

#include "frame/mainframe.h"
#include "frame/windowfit.h"
#include "platform/dialogs/dialogs.h"
#include "platform/shellopen/shellopen.h"
#include "services/settings.h"
#include "services/translations.h"

#include <QCoreApplication>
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

// The command line as the program's own parser sees it once QApplication
// has taken its options out, so that it can be checked before there is a
// display to open.
QStringList withoutToolkitOptions(int argc, char *argv[])
{
    static const QStringList withValue = {
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"), QStringLiteral("title"), QStringLiteral("qwindowicon"), QStringLiteral("icon"),
        QStringLiteral("session"), QStringLiteral("display"), QStringLiteral("name"), QStringLiteral("style"),
        QStringLiteral("stylesheet"), QStringLiteral("visual"), QStringLiteral("ncols"),
    };
    static const QStringList flags = {
        QStringLiteral("reverse"), QStringLiteral("testability"), QStringLiteral("nograb"), QStringLiteral("dograb"),
        QStringLiteral("cmap"), QStringLiteral("sync"), QStringLiteral("widgetcount"),
    };
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (i == 0 || !arg.startsWith(QLatin1Char('-'))) {
            args.append(arg);
            continue;
        }
        const QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        if (flags.contains(name) || name == QLatin1String("qmljsdebugger"))
            continue;
        if (withValue.contains(name)) {
            if (!arg.contains(QLatin1Char('=')))
                ++i; // its value
            continue;
        }
        args.append(arg);
    }
    return args;
}

// Whether a window can be shown at all: QApplication gives up the whole
// process where there is no display.
bool displayAvailable()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// Why the program cannot start: on the terminal, and in a message box where
// a display is there to show one.
int refuseToStart(int argc, char *argv[], const QString &why)
{
    const QString oneLine = QString(why).replace(QStringLiteral("\n"), QStringLiteral(" "));
    std::fprintf(stderr, "penwhirl: %s\n", qPrintable(oneLine));
    if (displayAvailable()) {
        QApplication app(argc, argv);
        msgBox(why, Msg::Exclamation);
    }
    return 1;
}

QString privateFolderText(const ShellOpen &shell, const QString &problem)
{
    QString text = QCoreApplication::translate("Application", "Penwhirl cannot start. %1\n").arg(problem);
    if (!shell.hasRuntimeFolder())
        text += QCoreApplication::translate("Application", "Penwhirl keeps private files there because this session has no runtime folder "
                               "(XDG_RUNTIME_DIR is not set). ");
    return text + QCoreApplication::translate("Application", "Please ask the administrator to remove that folder, or log out and log in again.");
}
} // namespace

HandOver handOverFiles(const ShellOpen &shell, const QStringList &files)
{
    QStringList refused;
    for (const QString &file : files) {
        switch (shell.deliver(ShellOpen::openRequest(file))) {
        case ShellOpen::Delivery::NotDelivered: return HandOver::NobodyThere;
        case ShellOpen::Delivery::Refused: refused.append(QFileInfo(file).fileName()); break;
        case ShellOpen::Delivery::Accepted:
        case ShellOpen::Delivery::NoAnswer: break; // slow to answer: it deals with the file when it can
        }
    }
    if (refused.isEmpty())
        return HandOver::Done;
    // The running copy could not take them: say so rather than end as if it had.
    msgBox(QCoreApplication::translate("Application", "Penwhirl is already open, but it could not open %1.\n"
                          "Use File > Open in the Penwhirl window to open it there.")
               .arg(QStringLiteral("'") + refused.join(QStringLiteral("', '")) + QStringLiteral("'")),
           Msg::Exclamation);
    return HandOver::Refused;
}

int runPenwhirl(int argc, char *argv[], const StartOptions &options)
{
    QCoreApplication::setApplicationName(QStringLiteral("Penwhirl"));
    QCoreApplication::setOrganizationName(QStringLiteral("Barvosk Soft"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PENWHIRL_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("Application", "An easy-to-use Word Processor"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QCoreApplication::translate("Application", "FILE"), QCoreApplication::translate("Application", "Documents to open (.rtf or .txt)."),
                                 QStringLiteral("[FILE...]"));
    {
        // --help, --version and a mistaken command line are answered
        // without opening a display, just as they are with one.
        const QStringList args = withoutToolkitOptions(argc, argv);
        if (!parser.parse(args) || parser.isSet(help) || parser.isSet(version)) {
            QCoreApplication console(argc, argv);
            parser.process(args); // prints and exits
        }
    }

    // Another user's folder where ours should be: say so, rather than
    // take it for a running copy and end without a word.
    ShellOpen shell;
    const bool quitWhenIdle = options.quitWhenIdle || qEnvironmentVariableIsSet(QuitWhenIdleVariable);
    if (!quitWhenIdle) {
        const QString problem = shell.folderProblem();
        if (!problem.isEmpty())
            return refuseToStart(argc, argv, privateFolderText(shell, problem));
    }

    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("penwhirl"));
    // Every window, dialog and message keeps its frame inside the screen's work area.
    WindowFit windowFit;
    app.installEventFilter(&windowFit);
    // Qt has taken its own options (-platform, -style ...) out by now.
    parser.process(app);
    // The windows take their language as they are made: a language a school
    // preset in the default profile counts from the first start.
    seedUserSettings();
    Translations translations;
    translations.install(Translations::chosen(Settings::storedLanguage()));

    QStringList files;
    for (const QString &arg : parser.positionalArguments())
        files.append(QFileInfo(arg).absoluteFilePath());

    if (!quitWhenIdle && !shell.becomePrimary()) {
        switch (handOverFiles(shell, files)) {
        case HandOver::Done: return 0;
        case HandOver::Refused: return 1;
        case HandOver::NobodyThere: break; // carry on as the only one
        }
    }

    MainFrame frame;
    shell.setHandler([&frame](const QString &request, bool *cancel) {
        *cancel = !frame.executeShellRequest(request);
    });
    frame.show();
    frame.startUp(files);
    // Only the one running copy offers what a crashed run left (a quick
    // probe run leaves it alone).
    if (!quitWhenIdle) {
        frame.offerRecovery();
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
