// Check Spelling on real documents with the real dialogs: the time from the
// command to the first dialog on a 5,000-word story (the first check of the
// process, which loads the dictionary, and a later one), and a whole check of
// a 100,000-word document answering Ignore All at every word.
#include "aids/spelling/spellcheck.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/richtext/richtextbox.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// A story with a misspelling about every 40 words.
QString story(int words)
{
    static const QStringList good = QStringLiteral(
        "the dog ran to the park and saw a big red ball in the long grass then it ran home "
        "to tell its friend about the day they had at school with the teacher").split(QLatin1Char(' '));
    static const QStringList bad = {QStringLiteral("becos"), QStringLiteral("frend"), QStringLiteral("skool"),
                                    QStringLiteral("pepul"), QStringLiteral("wos"), QStringLiteral("sed")};
    QString out;
    for (int i = 0; i < words; ++i) {
        out += (i % 40 == 39 ? bad[(i / 40) % bad.size()] : good[i % good.size()]);
        out += (i % 12 == 11) ? QStringLiteral(".\n") : QStringLiteral(" ");
    }
    return out;
}

// Runs one check; returns ms to the first dialog and ms in all. With
// ignoreAll the dialog answers Ignore All each time, else Cancel at once.
std::pair<double, double> check(QWidget &window, RichTextBox &editor, bool ignoreAll)
{
    QElapsedTimer clock;
    double first = -1;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        if (first < 0)
            first = clock.nsecsElapsed() / 1e6;
        d->findChild<QPushButton *>(ignoreAll ? QStringLiteral("id1001") : QStringLiteral("id2"))->click();
    });
    poll.start();
    clock.start();
    checkSpelling(&window, editor);
    return {first, clock.nsecsElapsed() / 1e6};
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    qputenv("PENWHIRL_REGISTRY_DIR", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path())); // builds without the test hooks
    QApplication app(argc, argv);
    DialogScript::instance().enable(); // the closing message answers itself
    QWidget window;
    window.resize(800, 600);
    auto *editor = new RichTextBox(&window);
    editor->resize(780, 580);
    window.show();

    editor->setPlainText(story(5000));
    const auto cold = check(window, *editor, false);
    const auto warm = check(window, *editor, false);
    std::printf("5,000-word story, Check Spelling to the first dialog: first check %.0f ms, later check %.0f ms\n",
                cold.first, warm.first);

    editor->setPlainText(story(100000));
    const auto whole = check(window, *editor, true);
    std::printf("100,000-word document, Ignore All at every word: %.2f s\n", whole.second / 1000);
    return 0;
}
