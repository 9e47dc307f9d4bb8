/*
 * Gives the start folders of the file dialogs and the path helpers the windows use. A folder is
 * chosen by FileLocationRow: the document rows come from the platform's documents folder, the
 * word-bank rows from the program folder and the language's place in the WordBanks table, and the
 * picture row from clip art or the pictures folder. Settings calls fileLocationDefault for each
 * row on every read, so documentsFolder's checks and messages run then too.
 */
#include "services/filelocations.h"

#include "platform/dialogs/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QStandardPaths>
#include <QWidget>
#include <iterator>

QString fileLocationCaption(FileLocationRow row)
{
    // In the order of FileLocationRow.
    static const char *const Captions[FileLocationCount] = {
        QT_TRANSLATE_NOOP("FileLocations", "Open Document"),
        QT_TRANSLATE_NOOP("FileLocations", "Save Document"),
        QT_TRANSLATE_NOOP("FileLocations", "Open Word Bank"),
        QT_TRANSLATE_NOOP("FileLocations", "Default Word Bank"),
        QT_TRANSLATE_NOOP("FileLocations", "Save Word Bank"),
        QT_TRANSLATE_NOOP("FileLocations", "Insert Picture"),
    };
    // A value outside the enum gives an empty text and never reads past the table.
    if (row < 0 || row >= FileLocationCount)
        return QString();
    return QCoreApplication::translate("FileLocations", Captions[row]);
}

namespace {
// The shipped word banks of each language (in Languages::all()'s order): the
// folder beside the program's "Word Banks" folder and the common words' list.
struct ShippedWordBanks
{
    const char *folder;
    const char *common;
};
// The order must match Languages::all(), because rows are found by the language's index. The first
// row's empty folder is never used, since wordBankFolder stops before reading it.
constexpr ShippedWordBanks WordBanks[] = {
    {"", "Default.txt"},
    {"Cymraeg", "Geiriau Cyffredin.txt"},
    {"Español", "Palabras frecuentes.txt"},
    {"Français", "Mots courants.txt"},
};
} // namespace

QString wordBankFolder(const Language &language)
{
    const QString banks = programFolder() + QStringLiteral("/Word Banks");
    const qsizetype index = Languages::indexOf(language);
    // Index 0 and any index outside the table give the plain "Word Banks" folder. For example,
    // index 1 gives ".../Word Banks/Cymraeg".
    if (index <= 0 || index >= qsizetype(std::size(WordBanks)))
        return banks;
    return banks + QLatin1Char('/') + QString::fromUtf8(WordBanks[index].folder);
}

QString defaultWordBank(const Language &language)
{
    qsizetype index = Languages::indexOf(language);
    // An unknown language falls back to row 0's "Default.txt". wordBankFolder also gives the plain
    // folder for that language, so the result is ".../Word Banks/Default.txt".
    if (index < 0 || index >= qsizetype(std::size(WordBanks)))
        index = 0;
    return wordBankFolder(language) + QLatin1Char('/') + QString::fromUtf8(WordBanks[index].common);
}

QString fileLocationDefault(FileLocationRow row, const Language &language)
{
    switch (row) {
    case OpenDocumentRow:
    case SaveDocumentRow:
        return documentsFolder();
    case OpenWordBankRow:
    case SaveWordBankRow:
        return wordBankFolder(language);
    case DefaultWordBankRow:
        return defaultWordBank(language);
    case InsertPictureRow: {
        const QString clipArt = clipArtFolder();
        // The result can still be empty if the platform names no pictures folder.
        return clipArt.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                                 : clipArt;
    }
    }
    // This is reached only for a value outside the enum.
    return QString();
}

QString titleFromPath(const QString &path)
{
    if (path.size() < 2)
        return QString();
    // Either slash ends the folder: paths typed or stored on other systems use backslashes.
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    // With no slash at all, lastIndexOf gives -1 and the whole path is the name. A path that ends
    // in a slash gives an empty name.
    const QString name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "C:\Stories\Snail.rtf" gives "Snail". For ".story", dot is 0, so the name is kept whole.
    return dot > 0 ? name.left(dot) : name;
}

QString documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        msgBox(QCoreApplication::translate("FileLocations", "An invalid folder ID was specified"));
        return QString();
    }
    // mkpath also succeeds when the folder already exists. Each failure shows its message on every
    // call.
    if (!QDir().mkpath(folder)) {
        msgBox(QCoreApplication::translate("FileLocations", "The folder does not exist"));
        return QString();
    }
    return folder;
}

QString compactPath(const QWidget *window, const QString &path, int widthPixels)
{
    // Without a window there is no font to measure with, so the path comes back unshortened.
    if (!window)
        return path;
    return QFontMetrics(window->font()).elidedText(path, Qt::ElideMiddle, widthPixels);
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString clipArtFolder()
{
    // An installer may place (or link) a collection beside the program;
    // otherwise Debian's openclipart packages.
    const QStringList candidates = {
        programFolder() + QStringLiteral("/Clipart"),
        QStringLiteral("/usr/share/openclipart"),
    };
    // The first existing folder wins, so the folder beside the program takes precedence over the
    // system one.
    for (const QString &folder : candidates) {
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return QString();
}
