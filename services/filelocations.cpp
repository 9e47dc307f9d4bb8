#include "services/filelocations.h"

#include "platform/dialogs/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QStandardPaths>
#include <QWidget>

QString fileLocationCaption(FileLocationRow row)
{
    switch (row) {
    case OpenDocumentRow: return QStringLiteral("Open Document");
    case SaveDocumentRow: return QStringLiteral("Save Document");
    case OpenWordBankRow: return QStringLiteral("Open Word Bank");
    case DefaultWordBankRow: return QStringLiteral("Default Word Bank");
    case SaveWordBankRow: return QStringLiteral("Save Word Bank");
    case InsertPictureRow: return QStringLiteral("Insert Picture");
    }
    return QString();
}

QString fileLocationDefault(FileLocationRow row)
{
    switch (row) {
    case OpenDocumentRow:
    case SaveDocumentRow:
        return documentsFolder();
    case OpenWordBankRow:
    case SaveWordBankRow:
        return programFolder() + QStringLiteral("/Word Banks");
    case DefaultWordBankRow:
        return programFolder() + QStringLiteral("/Word Banks/Default.txt");
    case InsertPictureRow: {
        const QString clipArt = clipArtFolder();
        return clipArt.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                                 : clipArt;
    }
    }
    return QString();
}

QString titleFromPath(const QString &path)
{
    if (path.size() < 2)
        return QString();
    // Either slash ends the folder: paths typed or stored on other systems use backslashes.
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

QString documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        msgBox(QCoreApplication::translate("FileLocations", "An invalid folder ID was specified"));
        return QString();
    }
    if (!QDir().mkpath(folder)) {
        msgBox(QCoreApplication::translate("FileLocations", "The folder does not exist"));
        return QString();
    }
    return folder;
}

QString compactPath(const QWidget *window, const QString &path, int widthPixels)
{
    if (!window)
        return path;
    return QFontMetrics(window->font()).elidedText(path, Qt::ElideMiddle, widthPixels);
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString readmeFile()
{
    const QString besideProgram =
        QDir::cleanPath(programFolder() + QStringLiteral("/../../share/doc/penwhirl/README.md"));
    return QFileInfo::exists(besideProgram) ? besideProgram : QStringLiteral("/usr/share/doc/penwhirl/README.md");
}

QString clipArtFolder()
{
    // An installer may place (or link) a collection beside the program;
    // otherwise Debian's openclipart packages.
    const QStringList candidates = {
        programFolder() + QStringLiteral("/Clipart"),
        QStringLiteral("/usr/share/openclipart"),
    };
    for (const QString &folder : candidates) {
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return QString();
}
