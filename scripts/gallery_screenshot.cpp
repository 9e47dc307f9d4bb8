// penwhirl-gallery-screenshot OUTPUT-PREFIX CATEGORY...: opens the clip-art
// gallery on the installed collection and saves a picture of it for each
// category named ("Animals" gives OUTPUT-PREFIX-animals.png), with every
// thumbnail drawn. For the README.
#include "platform/clipart/clipartmodel.h"
#include "platform/clipart/clipartdialog.h"

#include <QApplication>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) {
        qWarning("usage: penwhirl-gallery-screenshot OUTPUT-PREFIX CATEGORY...");
        return 2;
    }
    QTemporaryDir cache; // thumbnails made afresh, none of the user's touched
    ClipArtDialog gallery(QStringLiteral("/usr/share/openclipart"), nullptr,
                       {.cacheFolder = cache.path(), .askTeacher = [](QWidget *) { return false; }});
    gallery.resize(900, 600);
    gallery.show();
    auto *groups = gallery.findChild<QListWidget *>(QStringLiteral("lstFolders"));
    int status = 0;
    for (const QString &category : args.mid(2)) {
        const QList<QListWidgetItem *> found = groups->findItems(category, Qt::MatchExactly);
        if (found.isEmpty()) {
            qWarning("no category %s", qPrintable(category));
            return 1;
        }
        groups->setCurrentItem(found.first());
        // Let the thumbnails in sight be made and painted.
        do {
            QTimer pause;
            pause.start(200);
            QEventLoop loop;
            QObject::connect(&pause, &QTimer::timeout, &loop, &QEventLoop::quit);
            loop.exec();
        } while (gallery.model()->busy());
        const QString file = args.at(1) + QLatin1Char('-') + category.toLower().replace(QLatin1Char(' '), QLatin1Char('-'))
            + QStringLiteral(".png");
        if (!gallery.grab().save(file))
            status = 1;
    }
    return status;
}
