// Replace All and word count on a long story. Run: bench_find [words] [runs]
// Replace All turns 50,000 "kitten" (one word in 20) into "puppy" through
// the real dialog; the story has bold and italic runs so that formatting must
// be kept. For comparison, the same replacements done one by one, each as
// its own edit with the layout after it, on a fiftieth of the story.
#include "aids/find/finddialog.h"
#include "aids/find/textsearch.h"
#include "aids/wordcount/wordcounter.h"
#include "platform/richtext/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

const char *const Words[] = {"the", "dragon", "flew", "over", "a", "tall", "green", "hill", "and", "sang",
                             "happily", "to", "children", "who", "were", "painting", "pictures", "of", "her",
                             "wings", "near", "river", "bridge", "extraordinary", "café", "naïve", "don't"};

// A story of `words` words in 60-word paragraphs, every 20th word "kitten",
// every 7th paragraph's middle in bold and every 11th word in italic.
void fill(RichTextBox &editor, int words)
{
    QTextCursor c(editor.document());
    c.beginEditBlock();
    QTextCharFormat plain, bold, italic;
    bold.setFontWeight(QFont::Bold);
    italic.setFontItalic(true);
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            c.insertText(i % 60 == 0 ? QStringLiteral("\n") : QStringLiteral(" "), plain);
        const QString word = i % 20 == 7 ? QStringLiteral("kitten")
                                         : QString::fromUtf8(Words[(i * 13 + i / 60) % int(std::size(Words))]);
        const bool inBold = (i / 60) % 7 == 3 && i % 60 > 20 && i % 60 < 40;
        c.insertText(word, inBold ? bold : i % 11 == 0 ? italic : plain);
    }
    c.endEditBlock();
    editor.document()->clearUndoRedoStacks();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Processor time of this thread, in milliseconds: steadier than the wall
// clock on a machine shared with other work.
class CpuTimer
{
public:
    CpuTimer() { restart(); }
    double restart()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        const double ms = now.tv_sec * 1e3 + now.tv_nsec / 1e6;
        const double elapsed = ms - m_start;
        m_start = ms;
        return elapsed;
    }

private:
    double m_start = 0;
};

void settle()
{
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int words = argc > 1 ? std::max(100, atoi(argv[1])) : 1000000;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

    RichTextBox editor;
    editor.resize(760, 600);
    editor.show();
    fill(editor, words);
    settle();
    // A long change is laid out in the background: finish it, as a child's
    // story would be by the time she asks for Replace All.
    editor.document()->documentLayout()->documentSize();
    settle();
    const QString original = editor.text();
    std::printf("story: %d words, %d paragraphs, %lld characters\n", words, editor.document()->blockCount(),
                qlonglong(original.size()));

    // Word count: the text taken from the editor, then counted.
    std::vector<double> textMs, countMs, countCpuMs;
    int counted = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const QString text = editor.document()->toPlainText();
        textMs.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        CpuTimer cpu;
        counted = countWords(text);
        countCpuMs.push_back(cpu.restart());
        countMs.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("word count: %d words; count %.1f ms (processor %.1f ms), taking the text %.1f ms "
                "(medians of %d)\n", counted, median(countMs), median(countCpuMs), median(textMs), runs);

    // Replace All through the dialog, then its undo.
    std::vector<double> replaceMs, undoMs, replaceCpuMs, laidOutMs, undoCpuMs, undoLaidOutMs;
    for (int r = 0; r < runs; ++r) {
        FindDialog find(nullptr, [&editor] { return &editor; });
        find.findChild<QLineEdit *>(QStringLiteral("txtFind(0)"))->setText(QStringLiteral("kitten"));
        find.findChild<QLineEdit *>(QStringLiteral("txtFind(1)"))->setText(QStringLiteral("puppy"));
        QElapsedTimer t;
        t.start();
        CpuTimer cpu;
        find.findChild<QPushButton *>(QStringLiteral("cmdReplace(1)"))->click();
        settle(); // the layout the change asks for
        replaceCpuMs.push_back(cpu.restart());
        replaceMs.push_back(t.nsecsElapsed() / 1e6);
        // The rest of the story, laid out in the idle time that follows.
        editor.document()->documentLayout()->blockBoundingRect(editor.document()->lastBlock());
        laidOutMs.push_back(t.nsecsElapsed() / 1e6);
        if (editor.text().count(QStringLiteral("puppy")) != words / 20 || editor.text().contains(QStringLiteral("kitten"))) {
            std::fprintf(stderr, "Replace All replaced the wrong text\n");
            return 1;
        }
        t.start();
        cpu.restart();
        editor.undo();
        settle();
        undoCpuMs.push_back(cpu.restart());
        undoMs.push_back(t.nsecsElapsed() / 1e6);
        editor.document()->documentLayout()->blockBoundingRect(editor.document()->lastBlock());
        undoLaidOutMs.push_back(t.nsecsElapsed() / 1e6);
        if (editor.text() != original || editor.canUndo()) {
            std::fprintf(stderr, "Replace All did not undo in one step\n");
            return 1;
        }
    }
    std::printf("replace all: %d replacements in %.0f ms (processor %.0f ms), the whole story laid out after "
                "%.0f ms; undo in %.0f ms (processor %.0f ms), the whole story laid out after %.0f ms "
                "(medians of %d)\n",
                words / 20, median(replaceMs), median(replaceCpuMs), median(laidOutMs), median(undoMs),
                median(undoCpuMs), median(undoLaidOutMs), runs);

    // With the child reading the end of the story: keeping her view there
    // needs the whole story laid out before it.
    {
        editor.moveCursor(QTextCursor::End);
        editor.ensureCursorVisible();
        settle();
        FindDialog find(nullptr, [&editor] { return &editor; });
        find.findChild<QLineEdit *>(QStringLiteral("txtFind(0)"))->setText(QStringLiteral("kitten"));
        find.findChild<QLineEdit *>(QStringLiteral("txtFind(1)"))->setText(QStringLiteral("puppy"));
        QElapsedTimer t;
        t.start();
        CpuTimer cpu;
        find.findChild<QPushButton *>(QStringLiteral("cmdReplace(1)"))->click();
        settle();
        std::printf("replace all with the view at the end: %.0f ms (processor %.0f ms)\n", t.nsecsElapsed() / 1e6,
                    cpu.restart());
        editor.undo();
        editor.moveCursor(QTextCursor::Start);
        settle();
    }

    // Its parts: finding, the edits, and the layout of the changed
    // paragraphs that ends the edit block (processor time of this thread).
    {
        CpuTimer t;
        const TextSearch search(QStringLiteral("kitten"), false);
        const QList<int> matches = search.findAll(*editor.document(), 0);
        const double findMs = t.restart();
        QTextCursor cursor(editor.document());
        cursor.beginEditBlock();
        for (auto it = matches.crbegin(); it != matches.crend(); ++it) {
            cursor.setPosition(*it);
            cursor.setPosition(*it + search.length(), QTextCursor::KeepAnchor);
            cursor.insertText(QStringLiteral("puppy"));
        }
        const double editMs = t.restart();
        cursor.endEditBlock();
        const double layoutMs = t.restart();
        settle();
        std::printf("  of which (processor time): finding %.0f ms, edits %.0f ms, relayout %.0f ms, "
                    "events after %.0f ms\n", findMs, editMs, layoutMs, t.restart());
        editor.undo();
        settle();
        // For comparison: laying out the whole unchanged story again.
        t.restart();
        editor.document()->markContentsDirty(0, editor.document()->characterCount());
        std::printf("  a relayout of the whole story: %.0f ms\n", t.restart());
        settle();
    }

    // One by one, each its own edit laid out before the next, on a fiftieth.
    RichTextBox small;
    small.resize(760, 600);
    small.show();
    fill(small, words / 50);
    settle();
    QElapsedTimer t;
    t.start();
    int replaced = 0;
    for (int at = 0; (at = small.findText(QStringLiteral("kitten"), at)) >= 0; ++replaced) {
        small.replaceSelection(QStringLiteral("puppy"));
        small.document()->documentLayout()->documentSize(); // a relayout per replacement
        settle();
        at = small.selectionStart();
    }
    std::printf("one by one, a fiftieth of the story: %d replacements in %.0f ms\n", replaced, t.nsecsElapsed() / 1e6);

    // A find text that nearly matches everywhere: a word of 200,000 letters
    // "a", searched for "b" and 99,999 "a" (found nowhere) with Replace All,
    // then for 1,000 "a" with Find Next. A search that compared the find text
    // in full at each place would take minutes.
    for (const bool wholeWord : {false, true}) {
        RichTextBox word;
        word.resize(760, 600);
        word.show();
        word.setPlainText(QString(200000, QLatin1Char('a')));
        word.document()->documentLayout()->documentSize();
        settle();
        FindDialog find(nullptr, [&word] { return &word; });
        find.findChild<QLineEdit *>(QStringLiteral("txtFind(0)"))->setText(QLatin1Char('b') + QString(99999, QLatin1Char('a')));
        find.findChild<QLineEdit *>(QStringLiteral("txtFind(1)"))->setText(QString(100000, QLatin1Char('y')));
        find.findChild<QCheckBox *>(QStringLiteral("chkMatchWholeWord"))->setChecked(wholeWord);
        CpuTimer cpu;
        const int replacedNone = TextSearch(find.findChild<QLineEdit *>(QStringLiteral("txtFind(0)"))->text(), wholeWord)
                                     .findAll(*word.document(), 0)
                                     .size();
        const double allMs = cpu.restart();
        find.findChild<QLineEdit *>(QStringLiteral("txtFind(0)"))->setText(QString(1000, QLatin1Char('a')));
        find.findNextMatch();
        const double nextMs = cpu.restart();
        std::printf("a 100,000-letter find text in a 200,000-letter word%s: %d found by Replace All's search in "
                    "%.1f ms, Find Next of 1,000 letters %.1f ms (processor)\n",
                    wholeWord ? " (whole words)" : "", replacedNone, allMs, nextMs);
    }
    return 0;
}
