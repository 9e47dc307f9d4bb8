// Clip-art gallery benchmark: how long the gallery takes to open (until it
// is shown and its first events have run), how long the first screen of
// thumbnails takes to fill, with an empty thumbnail cache and with a full
// one, and the longest pause while scrolling through the largest group; for
// the children's gallery and for the whole collection (the teacher's view).
//   bench_clipart [COLLECTION] [RUNS]
#include "platform/clipart/clipartindex.h"
#include "platform/clipart/clipartmodel.h"
#include "platform/clipart/clipartdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

struct Run { double open, fill, worstScrollStep; };

Run once(const QString &collection, const QString &cache, bool whole)
{
    // Without an index of children's pictures the gallery shows the whole collection.
    static const ClipArtIndex none;
    Run r{};
    QElapsedTimer clock;
    clock.start();
    ClipArtDialog gallery(collection, nullptr, {.cacheFolder = cache, .index = whole ? &none : nullptr});
    gallery.show();
    QCoreApplication::processEvents();
    r.open = clock.nsecsElapsed() / 1e6;
    while (gallery.model()->busy() || clock.elapsed() < 50)
        QCoreApplication::processEvents();
    r.fill = clock.nsecsElapsed() / 1e6;

    // The largest folder, scrolled a page at a time.
    auto *folders = gallery.findChild<QListWidget *>(QStringLiteral("lstFolders"));
    auto *clips = gallery.findChild<QListView *>(QStringLiteral("lstClips"));
    QList<int> sizes(folders->count());
    for (const ClipEntry &e : gallery.model()->catalogue().clips)
        ++sizes[e.group];
    folders->setCurrentRow(int(std::max_element(sizes.begin(), sizes.end()) - sizes.begin()));
    QCoreApplication::processEvents();
    QScrollBar *bar = clips->verticalScrollBar();
    while (bar->value() < bar->maximum()) {
        QElapsedTimer step;
        step.start();
        bar->setValue(bar->value() + bar->pageStep());
        QCoreApplication::processEvents(); // one frame: paint plus one slice of thumbnails
        r.worstScrollStep = std::max(r.worstScrollStep, step.nsecsElapsed() / 1e6);
    }
    return r;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString collection = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/share/openclipart");
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    QElapsedTimer scanClock;
    scanClock.start();
    const ClipArtCatalogue catalogue = ClipArtCatalogue::scan(collection, ClipArtCatalogue::MaxClips, ClipTitles::builtIn());
    std::printf("collection: %lld clips in %lld folders, listed in %.0f ms\n", qlonglong(catalogue.clips.size()),
                qlonglong(catalogue.groups.size()), scanClock.nsecsElapsed() / 1e6);

    for (const bool whole : {false, true}) {
        for (const bool warm : {false, true}) {
            QList<double> open, fill, scroll;
            QTemporaryDir shared;
            for (int i = 0; i < runs; ++i) {
                QTemporaryDir fresh;
                const Run r = once(collection, warm ? shared.path() : fresh.path(), whole);
                open << r.open;
                fill << r.fill;
                scroll << r.worstScrollStep;
            }
            std::printf("%s, %s cache: open %.0f ms, first screen of thumbnails %.0f ms, worst scroll step %.0f ms "
                        "(medians of %d)\n",
                        whole ? "whole collection" : "children's gallery", warm ? "full " : "empty", median(open),
                        median(fill), median(scroll), runs);
        }
    }
    return 0;
}
