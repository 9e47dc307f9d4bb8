// Top-1 and top-3 accuracy of our suggestions against Hunspell's own, and the
// time one word's suggestions take. Corpus files hold lines
// "right: wrong1 wrong2 ..." ('#' starts a comment); misspellings that the
// check lets through (words in their own right) are left out, while rare
// words that the check questions as a common word misspelt are counted.
#include "platform/spellengine/engine/checker.h"
#include "platform/spellengine/engine/engineoptions.h"
#include "platform/spellengine/engine/lexicon.h"
#include "platform/spellengine/engine/suggester.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace Ssce;

namespace {

// Processor time of this thread, in nanoseconds: steadier than the wall
// clock on a machine shared with other work.
qint64 threadCpuNs()
{
    // Seconds and nanoseconds are joined into one count: 2 s and 500 ns give 2000000500.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Tallies, over the misspellings of one corpus, how often the right word came first and how often
// it came within the first three suggestions.
struct Score
{
    int cases = 0, top1 = 0, top3 = 0;
    void add(const QStringList &suggestions, const QString &right)
    {
        ++cases;
        // indexOf gives -1 when the right word is missing, so neither counter moves; at 2 only
        // top3 grows.
        const qsizetype at = suggestions.indexOf(right);
        top1 += at == 0;
        top3 += at >= 0 && at < 3;
    }
    // The share of cases with one decimal, as "37.5%"; with no cases it prints "0.0%" rather than
    // dividing by zero.
    QString percent(int n) const { return QString::number(cases ? 100.0 * n / cases : 0, 'f', 1) + QLatin1Char('%'); }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_suggest CORPUS...\n");
        return 2;
    }
    Lexicon &lexicon = Lexicon::instance();
    if (!lexicon.ensureLoaded())
        return 1;
    // The same option bits go to the checker's filter and to our suggester, so both judge a word
    // alike.
    const uint32_t options = EngineOptions::defaultBits();
    Suggester suggester(lexicon);
    Checker checker(lexicon, options, false);
    checker.setSuggester(&suggester);
    // Kept across every corpus, so the closing summary covers all of them.
    QList<qint64> times, cpuTimes;
    const bool verbose = qEnvironmentVariableIsSet("BENCH_VERBOSE");
    std::printf("| corpus | misspellings | Hunspell top-1 | Hunspell top-3 | ours top-1 | ours top-3 |\n|---|---|---|---|---|---|\n");
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        Score hunspell, ours;
        int realWords = 0;
        for (const QByteArray &raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            // colon <= 0 drops lines with no colon (-1) and lines whose right word would be empty
            // (0); a '#' line is dropped even when it holds a colon.
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            if (colon <= 0 || line.startsWith(QLatin1Char('#')))
                continue;
            const QString right = line.left(colon).trimmed();
            for (const QString &wrong : line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                // A word the check skips or accepts is counted apart and scored for neither side,
                // so Hunspell and ours are always scored on the same cases.
                if (checker.skipsWord(wrong) || checker.isRight(wrong)) {
                    ++realWords;
                    continue;
                }
                // Hunspell's list is scored but not timed.
                hunspell.add(lexicon.hunspellSuggestions(wrong), right);
                QElapsedTimer t;
                t.start();
                // Both clocks wrap only our suggest call.
                const qint64 cpu = threadCpuNs();
                const QStringList s = suggester.suggest(wrong, options, SuggestionDepth::Thorough);
                cpuTimes << threadCpuNs() - cpu;
                times << t.nsecsElapsed();
                ours.add(s, right);
                // Only top-1 misses are shown, with our first four suggestions.
                if (verbose && s.indexOf(right) != 0)
                    std::fprintf(stderr, "%s -> %s: %s\n", qPrintable(wrong), qPrintable(right), qPrintable(s.mid(0, 4).join(',')));
            }
        }
        std::printf("| %s | %d (+%d real words left out) | %s | %s | %s | %s |\n",
                    qPrintable(QFileInfo(path).fileName()), ours.cases, realWords, qPrintable(hunspell.percent(hunspell.top1)),
                    qPrintable(hunspell.percent(hunspell.top3)), qPrintable(ours.percent(ours.top1)),
                    qPrintable(ours.percent(ours.top3)));
    }
    // Sorted, the median is at size/2 (the upper middle when the count is even) and the worst is
    // last: 5 times give the median at index 2.
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    // Empty when no file yielded a single scored misspelling.
    if (!times.isEmpty()) {
        std::printf("\nSuggestions for one word (ours, Hunspell's included): median %.1f ms, worst %.1f ms over %lld words\n",
                    times[times.size() / 2] / 1e6, times.last() / 1e6, qlonglong(times.size()));
        std::printf("Processor time of the same: median %.1f ms, worst %.1f ms\n", cpuTimes[cpuTimes.size() / 2] / 1e6,
                    cpuTimes.last() / 1e6);
    }
    return 0;
}
