// The longest pause of the editor's event loop, and the time of each key,
// while a child types into a long story, with word prediction off and then
// on. Run:
//   bench_predictiontyping [pages] [seconds]
// The real frame and document window are used. Keys arrive ten a second in
// bursts of twenty with a one-second rest between bursts, words of two to
// seven letters with spaces, so the strip is filled after every key (the
// words it offers and, after each space, the words that come next). A 2 ms
// timer probes the event loop: the longest gap between its ticks, less the
// interval, is the longest time the child's typing could wait.
#include "bench/recovery/story.h"
#include "document/documentwindow.h"
#include "document/prediction/predictionstrip.h"
#include "document/prediction/wordprediction.h"
#include "frame/documenttable.h"
#include "frame/mainframe.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/registry/registry.h"
#include "platform/richtext/richtextbox.h"
#include "services/settings.h"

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
const char *const Words[] = {"the", "because", "my", "friend", "went", "to", "school", "and", "said", "they"};

struct Figures
{
    double longestPause = 0, pause99 = 0, keyMedian = 0, keyLongest = 0;
    int keys = 0, shown = 0;
};

Figures typeFor(QApplication &app, RichTextBox *editor, DocumentWindow *document, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    std::vector<double> gaps;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last)
            gaps.push_back((now - last) / 1e6 - ProbeMs);
        last = now;
    });
    probe.start(ProbeMs);

    Figures f;
    std::vector<double> keyMs;
    QString queue;
    int word = 0;
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        typist.setInterval(f.keys % 20 == 19 && typist.interval() == 100 ? 1000 : 100);
        if (queue.isEmpty())
            queue = QString::fromLatin1(Words[word++ % 10]) + QLatin1Char(' ');
        const QChar ch = queue.at(0);
        queue.remove(0, 1);
        QElapsedTimer t;
        t.start();
        const int key = ch == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_A + (ch.unicode() - 'a');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, ch);
        QCoreApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, ch);
        QCoreApplication::sendEvent(editor, &release);
        keyMs.push_back(t.nsecsElapsed() / 1e6);
        ++f.keys;
        f.shown += document->wordPrediction()->strip()->isVisible() ? 1 : 0;
    });
    typist.start(100);
    QTimer::singleShot(seconds * 1000, &app, [] { QCoreApplication::exit(0); });
    app.exec();
    probe.stop();
    typist.stop();
    std::sort(gaps.begin(), gaps.end());
    std::sort(keyMs.begin(), keyMs.end());
    if (!gaps.empty()) {
        f.longestPause = gaps.back();
        f.pause99 = gaps[size_t(0.99 * (gaps.size() - 1))];
    }
    if (!keyMs.empty()) {
        f.keyMedian = keyMs[keyMs.size() / 2];
        f.keyLongest = keyMs.back();
    }
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    qputenv(Registry::DirectoryVariable, QFile::encodeName(dir.filePath(QStringLiteral("registry"))));
    qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("home/.config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("home/.local/share"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("state"))));
    qputenv("PENWHIRL_SPEECH_SILENT", "1");
    QDir().mkpath(dir.filePath(QStringLiteral("home/Documents")));
    QApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    const int seconds = argc > 2 ? std::max(2, atoi(argv[2])) : 20;
    DialogScript::instance().enable();

    auto frame = std::make_unique<MainFrame>();
    frame->show();
    frame->startUp();
    DocumentWindow *document = frame->documents().find(0);
    RichTextBox *editor = document->editor();
    fillStory(*editor, pages * 350);
    editor->moveCursor(QTextCursor::End);
    editor->setFocus();
    QCoreApplication::processEvents();

    std::printf("pages %d, %d s each way\n", pages, seconds);
    Settings &settings = frame->services().settings();
    for (const bool on : {false, true}) {
        settings.setWordPrediction(on);
        settings.save();
        if (on) {
            // What the story teaches is learnt while the child rests, as in the program.
            QTimer::singleShot(2500, &app, [] { QCoreApplication::exit(0); });
            app.exec();
        }
        const Figures f = typeFor(app, editor, document, seconds);
        std::printf("prediction %-3s: %d keys (strip shown after %d), event-loop pause longest %.1f ms, 99th "
                    "percentile %.1f ms; keystroke median %.2f ms, longest %.1f ms\n",
                    on ? "on" : "off", f.keys, f.shown, f.longestPause, f.pause99, f.keyMedian, f.keyLongest);
    }
    settings.setWordPrediction(false);
    settings.save();
    document->unloadWithoutPrompt();
    frame.reset();
    return 0;
}
