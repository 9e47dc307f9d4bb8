// The longest pause of the editor's event loop while a child types into a
// long story with snapshots of unsaved work on. Run:
//   bench_typingpause [pages] [seconds]
// The real frame and document window are used. Keys arrive ten a second in
// bursts of twenty with a one-second pause between bursts, so snapshots are
// taken both after pauses and during typing (the delays are shortened from
// the program's 3 s and 30 s to take many in one run; each costs the same).
// A 2 ms timer probes the event loop: the longest gap between its ticks,
// less the interval, is the longest time the child's typing could wait.
#include "bench/recovery/story.h"
#include "document/documentwindow.h"
#include "frame/documenttable.h"
#include "frame/mainframe.h"
#include "frame/recovery.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/registry/registry.h"
#include "platform/richtext/richtextbox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int ProbeMs = 2;
} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    qputenv(Registry::DirectoryVariable, QFile::encodeName(dir.filePath(QStringLiteral("registry"))));
    qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("home/.config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("state"))));
    QDir().mkpath(dir.filePath(QStringLiteral("home/Documents")));
    QApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    const int seconds = argc > 2 ? std::max(2, atoi(argv[2])) : 20;
    DialogScript::instance().enable();
    DocumentRecovery::IdleDelay = 500;
    DocumentRecovery::MaxDelay = 2000;

    auto frame = std::make_unique<MainFrame>();
    frame->show();
    frame->startUp();
    DocumentWindow *document = frame->documents().find(0);
    RichTextBox *editor = document->editor();
    fillStory(*editor, pages * 350);
    editor->moveCursor(QTextCursor::End);
    editor->setFocus();
    QCoreApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    std::vector<double> gaps;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last) {
            gaps.push_back((now - last) / 1e6 - ProbeMs);
            if (gaps.back() > 15)
                std::printf("  pause of %.1f ms at %.2f s\n", gaps.back(), now / 1e9);
        }
        last = now;
    });
    probe.start(ProbeMs);

    int keys = 0;
    std::vector<double> keyMs;
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        // Bursts of twenty keys, then a second's rest.
        if (keys % 20 == 19 && typist.interval() == 100) {
            typist.setInterval(1000);
        } else {
            typist.setInterval(100);
        }
        const QChar ch = keys % 6 == 5 ? QLatin1Char(' ') : QChar(QLatin1Char('a' + keys % 26));
        QElapsedTimer t;
        t.start();
        QKeyEvent press(QEvent::KeyPress, ch == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, ch);
        QCoreApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, ch);
        QCoreApplication::sendEvent(editor, &release);
        keyMs.push_back(t.nsecsElapsed() / 1e6);
        ++keys;
    });
    typist.start(100);
    // exit(), not quit(): quitting would first ask the frame to close.
    QTimer::singleShot(seconds * 1000, &app, [] { QCoreApplication::exit(0); });
    app.exec();
    probe.stop();
    typist.stop();
    DocumentRecovery *recovery = frame->recovery();
    recovery->waitForWrites();

    std::sort(gaps.begin(), gaps.end());
    std::sort(keyMs.begin(), keyMs.end());
    const auto at = [](const std::vector<double> &v, double q) { return v.empty() ? 0.0 : v[size_t(q * (v.size() - 1))]; };
    std::printf("pages %d, %d s, %d keys, %d snapshots written (%d failed)\n", pages, seconds, keys,
                recovery->writer().written(), recovery->writer().failed());
    std::printf("event-loop pause: longest %.1f ms, 99th percentile %.1f ms; keystroke median %.1f ms, longest %.1f ms\n",
                gaps.empty() ? 0.0 : gaps.back(), at(gaps, 0.99), at(keyMs, 0.5), keyMs.empty() ? 0.0 : keyMs.back());
    document->unloadWithoutPrompt();
    frame.reset();
    return 0;
}
