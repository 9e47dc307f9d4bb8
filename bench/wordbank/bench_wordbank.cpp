// Opening a large word bank and showing it, then adding words to it through
// the Add Word command. Run: bench_wordbank [entries] (default 20000)
#include "aids/wordbank/wordbankwindow.h"
#include "platform/commondialog/commondialog.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/richtext/richtextbox.h"
#include "services/settings.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A made-up word from a number: syllables, so that the list sorts like words.
QString wordFor(quint32 n)
{
    // Twenty syllables, so each base-20 digit of n picks one.
    static const char *const Syllables[] = {"ba", "ker", "lo", "mi", "nu", "ta", "pe", "ri", "so", "vel",
                                            "dra", "gon", "fly", "sun", "ster", "wen", "ch", "ip", "ou", "ze"};
    // Decided from n before it is divided away.
    const bool capital = n % 3 == 0;
    QString word;
    // A do-while, so n = 0 still gives "ba". For n = 21: 21 % 20 = 1 gives "ker", then n = 1 gives
    // "ker" again, so "kerker", capitalised to "Kerker" because 21 % 3 == 0.
    do {
        word += QLatin1String(Syllables[n % 20]);
        n /= 20;
    } while (n);
    return capital ? word.at(0).toUpper() + word.mid(1) : word;
}

} // namespace

int main(int argc, char **argv)
{
    // Runs without a visible display unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // toInt gives 0 for text that is no number, and then no entries are written.
    const int entries = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Big.txt"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        quint32 seed = 12345;
        for (int i = 0; i < entries; ++i) {
            // 32-bit arithmetic wraps; the fixed seed makes every run write the same file.
            seed = seed * 1103515245u + 12345u; // file order unsorted
            // Numbers 400 to 3200399 have three to six base-20 digits, so each word has three to
            // six syllables; lines end in CR LF.
            out.write(wordFor(seed % 3200000 + 400).toUtf8() + "\r\n");
        }
    }

    QWidget frame;
    frame.show();
    RichTextBox editor(&frame);
    CommonDialog dialog;
    Settings settings;
    WordBankWindow bank(&frame, dialog, settings, [&] { return &editor; });
    DialogScript::instance().enable();

    QElapsedTimer timer;
    timer.start();
    bank.loadWordBank(file);
    // Lets the list lay out and paint, so the open time includes showing it.
    QApplication::processEvents(); // shown and painted
    const double openMs = timer.nsecsElapsed() / 1e6;

    QAction *add = bank.action(WordBankCommand::AddWord);
    // 0 or unset gives 200 adds.
    const int adds = qEnvironmentVariableIntValue("WB_ADDS") ? qEnvironmentVariableIntValue("WB_ADDS") : 200;
    // Queued before the clock starts, one answer for each Add Word.
    for (int i = 0; i < adds; ++i)
        DialogScript::instance().input(QStringLiteral("zz new word %1").arg(i));
    // The command itself, then the list catching up (layout and painting).
    qint64 commandNs = 0;
    timer.restart();
    for (int i = 0; i < adds; ++i) {
        QElapsedTimer command;
        command.start();
        add->trigger();
        // Only the trigger is summed here; the event processing after it counts in addMs alone.
        commandNs += command.nsecsElapsed();
        QApplication::processEvents();
    }
    // Per add, event processing included: 200 adds in 400 ms give 2.00 ms.
    const double addMs = timer.nsecsElapsed() / 1e6 / adds;
    const double commandMs = commandNs / 1e6 / adds;

    std::printf("entries %d: open and show %.1f ms, Add Word %.2f ms each shown (command %.2f ms), %lld in the list\n",
                entries, openMs, addMs, commandMs, static_cast<long long>(bank.words().size()));
    return 0;
}
