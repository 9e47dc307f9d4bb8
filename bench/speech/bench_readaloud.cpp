// Press-to-first-word of Read Aloud on a 10-page story. Run: bench_readaloud [runs]
// A document window holds a story of 3,000 words (ten pages of 300 words, in
// paragraphs of 60, accented words and curly quotes among them) with the
// caret at its start. Each run presses Read Aloud (the window's action, as
// the button and F5 do) and times the wall clock until the first word is
// lit, then presses it again to stop. The first run includes starting the
// synthesiser (and looking for the sound device); the rest are warm.
// PENWHIRL_SPEECH_SILENT chooses the output as in the program.
#include "document/documentactions.h"
#include "document/documentwindow.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/richtext/richtextbox.h"
#include "platform/speech/speechengine.h"
#include "services/appservices.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char *const Words[] = {"the", "dragon", "flew", "over", "a", "tall", "green", "hill", "and", "sang",
                             "happily", "to", "children", "who", "were", "painting", "pictures", "of", "her",
                             "wings", "near", "river", "bridge", "extraordinary", "café", "“naïve”", "don’t"};

void fill(RichTextBox &editor, int words)
{
    QTextCursor c(editor.document());
    c.beginEditBlock();
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            c.insertText(i % 60 == 0 ? QStringLiteral(".\n") : QStringLiteral(" "));
        c.insertText(QString::fromUtf8(Words[(i * 13 + i / 60) % int(std::size(Words))]));
    }
    c.insertText(QStringLiteral("."));
    c.endEditBlock();
    editor.document()->clearUndoRedoStacks();
    editor.moveCursor(QTextCursor::Start);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(2, atoi(argv[1])) : 21;
    DialogScript::instance().enable(); // the no-sound notice must not wait for a click

    AppServices services;
    services.loadToolbarImages();
    DocumentWindow doc(services, 0);
    doc.show();
    fill(*doc.editor(), 3000);
    QAction *read = doc.actions()->action(Command::ReadAloud);

    bool lit = false;
    QObject::connect(doc.speech(), &SpeechEngine::wordStarted, &doc, [&] { lit = true; });
    std::vector<double> warm;
    double cold = 0;
    for (int run = 0; run < runs; ++run) {
        lit = false;
        QElapsedTimer clock;
        clock.start();
        read->trigger();
        while (!lit && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        const double ms = clock.nsecsElapsed() / 1e6;
        if (!lit)
            std::printf("run %d: no word within 5 s\n", run);
        read->trigger(); // Stop Reading
        if (run == 0)
            cold = ms;
        else
            warm.push_back(ms);
    }
    std::sort(warm.begin(), warm.end());
    std::printf("first press (synthesiser starting): %.1f ms\n", cold);
    std::printf("later presses: median %.1f ms, min %.1f ms, max %.1f ms (%zu runs)\n", warm[warm.size() / 2],
                warm.front(), warm.back(), warm.size());
    return 0;
}
