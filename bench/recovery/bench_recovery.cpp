// The cost of one snapshot of unsaved work. Run: bench_recovery [pages] [runs]
// A story of `pages` pages (350 words a page, some bold and italic) is
// encoded as RTF and written to a recovery folder, as the frame does a few
// seconds after typing pauses. The encoding runs on the GUI thread (it reads
// the live document), the write on a thread of its own: the encoding is what
// typing can wait for. A keystroke into the same story is timed alongside.
#include "bench/recovery/story.h"
#include "platform/recovery/recoverystore.h"
#include "platform/richtext/format/documentcodec.h"
#include "platform/richtext/richtextbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 9;
    QTemporaryDir dir;
    RecoveryStore store(dir.filePath(QStringLiteral("recovery")));
    RichTextBox editor;
    editor.resize(800, 600);
    editor.show();
    fillStory(editor, pages * 350);
    QCoreApplication::processEvents();

    std::vector<double> encodeMs, totalMs, keyMs;
    qint64 bytes = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const QByteArray rtf = DocumentCodec::encode(*editor.document(), DocumentCodec::Format::Rtf);
        encodeMs.push_back(t.nsecsElapsed() / 1e6);
        store.save(0, QStringLiteral("Untitled:1"), QString(), rtf);
        totalMs.push_back(t.nsecsElapsed() / 1e6);
        bytes = rtf.size();

        t.restart();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(&editor, &press);
        QCoreApplication::processEvents();
        keyMs.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("pages %d, RTF %lld KB, runs %d (medians)\n", pages, bytes / 1024, runs);
    std::printf("encode (GUI thread) %.1f ms, encode + atomic write %.1f ms, one keystroke %.1f ms\n", median(encodeMs),
                median(totalMs), median(keyMs));
    return 0;
}
