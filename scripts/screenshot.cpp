// penwhirl-screenshot OUTPUT.png: opens the program with a short sample story
// and saves a picture of its window, for the README. Settings go to a
// throw-away folder, so the user's own are never touched. With --start-view
// the story is closed and the start view shows three recent stories; with
// --contrast=CHOICE the windows take a high-contrast choice ("yellow on black").
#include "document/documentwindow.h"
#include "frame/documenttable.h"
#include "frame/mainframe.h"
#include "platform/registry/registry.h"
#include "platform/richtext/richtextbox.h"
#include "services/recentstories.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>

namespace {

void writeSample(RichTextBox &ed)
{
    auto para = [&ed](const QString &text, int alignment, bool bullet) {
        ed.setSelectionAlignment(alignment);
        ed.setSelectionBullet(bullet);
        ed.replaceSelection(text);
    };
    ed.setSelectionFontSize(22);
    ed.setSelectionBold(true);
    ed.setSelectionColor(QColor(30, 90, 200));
    para(QStringLiteral("My Pet Snail"), RichTextBox::AlignCentre, false);
    ed.replaceSelection(QStringLiteral("\n"));
    ed.setSelectionFontSize(16);
    ed.setSelectionBold(false);
    ed.setSelectionColor(Qt::black);
    para(QStringLiteral("My snail is called Zoom. He lives in a box with leaves and a little stone.\n"),
         RichTextBox::AlignLeft, false);
    para(QStringLiteral("Zoom likes:\n"), RichTextBox::AlignLeft, false);
    para(QStringLiteral("lettuce\ncucumber\nrainy days"), RichTextBox::AlignLeft, true);
    ed.replaceSelection(QStringLiteral("\n"));
    ed.setSelectionBullet(false);
    const int start = ed.selectionStart();
    ed.replaceSelection(QStringLiteral("He is very slow but he always gets there!"));
    // The last sentence's first word in bold: the caret sits inside it.
    ed.setSelectionStart(start);
    ed.setSelectionLength(2);
    ed.setSelectionBold(true);
    ed.setSelectionStart(start + 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Penwhirl"));
    QStringList args = QApplication::arguments();
    // --big-buttons: as the youngest see it; --size=WxH: the window's size.
    const bool big = args.removeAll(QStringLiteral("--big-buttons")) > 0;
    const bool startView = args.removeAll(QStringLiteral("--start-view")) > 0;
    QString contrast;
    QSize size(1000, 720);
    for (const QString &arg : QStringList(args))
        if (arg.startsWith(QLatin1String("--contrast="))) {
            contrast = arg.mid(11);
            args.removeAll(arg);
        } else if (arg.startsWith(QLatin1String("--size="))) {
            const QStringList wh = arg.mid(7).split(QLatin1Char('x'));
            if (wh.size() == 2)
                size = QSize(wh[0].toInt(), wh[1].toInt());
            args.removeAll(arg);
        }
    if (args.size() != 2) {
        qWarning("usage: penwhirl-screenshot OUTPUT.png [--big-buttons] [--start-view] [--contrast=CHOICE] [--size=WxH]");
        return 2;
    }
    QTemporaryDir settings;
    qputenv(Registry::DirectoryVariable, QFile::encodeName(settings.path()));
    // (A build without the test hooks keeps the user's settings in her config folder.)
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    if (big)
        regWriteString(QStringLiteral("Big Buttons"), QStringLiteral("yes"), Registry::HKEY_CURRENT_USER,
                       QStringLiteral("Software\\Barvosk Soft\\Penwhirl"));
    if (!contrast.isEmpty())
        regWriteString(QStringLiteral("High Contrast"), contrast, Registry::HKEY_CURRENT_USER,
                       QStringLiteral("Software\\Barvosk Soft\\Penwhirl"));
    if (startView) {
        // A child's recent stories, the newest last added.
        const QDir stories(settings.path());
        for (const char *name : {"The big storm", "My pet snail", "Our trip to the sea"}) {
            QFile story(stories.filePath(QStringLiteral("%1.rtf").arg(QLatin1String(name))));
            if (!story.open(QIODevice::WriteOnly) || story.write("{\\rtf1 A story.\\par}") < 0)
                return 1;
            RecentStories::add(story.fileName());
        }
    }

    MainFrame frame;
    frame.resize(size);
    frame.show();
    frame.startUp();
    frame.resize(size);
    DocumentWindow *doc = frame.documents().find(0);
    if (!doc)
        return 1;
    doc->subWindow()->showMaximized();
    writeSample(*doc->editor());
    if (startView) {
        doc->editor()->setModified(false);
        doc->subWindow()->close();
    }

    int status = 1;
    // Let the window lay itself out and paint before taking the picture.
    QTimer::singleShot(500, &app, [&] {
        status = frame.grab().save(args.at(1)) ? 0 : 1;
        if (DocumentWindow *open = frame.documents().find(0))
            open->editor()->setModified(false);
        app.quit();
    });
    app.exec();
    return status;
}
