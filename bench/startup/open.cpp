// Opening a long story: the whole program started with a file, until the
// story's first page has been drawn and the event queue has run empty (the
// window answers the keyboard from then on); then it quits at once, without
// taking the window down. Timed from outside as a whole process.
//   bench_open FILE            quit at the first page shown and idle
//   bench_open --follow FILE   stay until the whole story is laid out, and
//                              report how long that took and the longest the
//                              event loop was kept from a key meanwhile
#include "frame/application.h"
#include "platform/richtext/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

QElapsedTimer g_clock;
bool g_follow = false;

bool laidOut(const QTextBlock &block) { return block.layout() && block.layout()->lineCount() > 0; }

// Watches for the story's first page being drawn.
class FirstPage : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_seen || event->type() != QEvent::Paint)
            return false;
        auto *editor = qobject_cast<RichTextBox *>(watched->parent());
        if (!editor || editor->viewport() != watched || editor->document()->isEmpty())
            return false;
        m_seen = true;
        m_editor = editor;
        // Drawn once this event is done; idle when the queue has run empty.
        QTimer::singleShot(0, this, [this] { idle(); });
        return false;
    }

private:
    void idle()
    {
        const double shown = g_clock.nsecsElapsed() / 1e6;
        if (!g_follow) {
            // Out at once: taking a long story's window down afterwards is no
            // part of opening it, and would be timed with it from outside.
            std::fflush(stdout);
            std::_Exit(0);
        }
        std::printf("first page shown and idle: %.0f ms after main()\n", shown);
        // A 1 ms probe: the longest gap between its ticks is the longest a
        // key would have waited while the rest is laid out.
        m_gap.start();
        auto *probe = new QTimer(this);
        probe->setInterval(1);
        connect(probe, &QTimer::timeout, this, [this, probe] {
            m_longest = std::max(m_longest, m_gap.nsecsElapsed() / 1e6);
            m_gap.start();
            if (!laidOut(m_editor->document()->lastBlock()))
                return;
            probe->stop();
            std::printf("whole story laid out: %.0f ms after main(); longest pause meanwhile %.1f ms\n",
                        g_clock.nsecsElapsed() / 1e6, m_longest);
            QApplication::quit();
        });
        probe->start();
    }

    bool m_seen = false;
    RichTextBox *m_editor = nullptr;
    QElapsedTimer m_gap;
    double m_longest = 0;
};

void watch() { qApp->installEventFilter(new FirstPage); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)

int main(int argc, char *argv[])
{
    g_clock.start();
    std::vector<char *> args(argv, argv + argc);
    for (auto it = args.begin(); it != args.end(); ++it) {
        if (std::strcmp(*it, "--follow") == 0) {
            g_follow = true;
            args.erase(it);
            break;
        }
    }
    int count = int(args.size());
    args.push_back(nullptr);
    return runPenwhirl(count, args.data());
}
