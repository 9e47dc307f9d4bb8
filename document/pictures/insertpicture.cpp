/*
 * Two Insert commands that read a picture through PictureFiles, put it at the editor's caret and
 * announce it for a screen reader. The file command goes through the shared CommonDialog, which
 * starts in the settings' Insert Picture folder, and also leaves the picture on the clipboard. The
 * clip-art command checks the collection with clipArtProbe, lets ClipArtDialog pick a clip, and
 * reads it no larger than ClipDisplaySide. clipArtInstalled and insertClipArt pick the folder the
 * same way: an empty one means clipArtFolder().
 */
#include "document/pictures/insertpicture.h"

#include "platform/accessibility/announcer.h"
#include "platform/clipart/clipartcatalogue.h"
#include "platform/clipart/clipartdialog.h"
#include "platform/clipart/picturefile.h"
#include "platform/commondialog/commondialog.h"
#include "platform/dialogs/dialogs.h"
#include "platform/richtext/richtextbox.h"
#include "platform/runtimeerror.h"
#include "services/filelocations.h"
#include "services/settings.h"
#include "services/resstring.h"
#include "services/stringids.h"

#include <QCoreApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The picture kinds Qt reads here, and those Linux users mostly have.
const char PicturePatterns[] = "|*.bmp;*.dib;*.gif;*.jpg;*.wmf;*.emf;*.ico;*.png;*.jpeg;*.svg";
// Clip art comes in at most this size on the page (pixels at 96 dpi: 2.5 inches).
constexpr int ClipDisplaySide = 240;

// The picture on the clipboard, as pasting it elsewhere would want it.
void putOnClipboard(const PictureFiles::Picture &picture)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // setMimeData hands this object to the clipboard, which owns it from then on.
    auto *data = new QMimeData;
    data->setImageData(picture.image);
    // A JPEG also carries its file's own bytes, so a paste elsewhere can take the original
    // encoding rather than the decoded image.
    if (picture.kind == "jpeg")
        data->setData(QStringLiteral("image/jpeg"), picture.bytes);
    clipboard->setMimeData(data);
}

} // namespace

bool insertPictureFile(RichTextBox &editor, CommonDialog &dialog, const Settings &settings, QWidget *owner)
{
    try {
        const QString title = fileLocationCaption(InsertPictureRow);
        // The filter is the translated label followed by the pattern list, joined by the leading
        // '|' of PicturePatterns.
        dialog.prepareFile(title, resString(StringId::PictureFiles) + QLatin1String(PicturePatterns),
                           CommonDialog::OpenFileFlags,
                           settings.locationOrDefault(InsertPictureRow), QString(), owner);
        // False here is a cancel: nothing is read or changed.
        if (!dialog.showOpen())
            return false;
        // An empty result is a file that can't be shown; the command ends without a message.
        const std::optional<PictureFiles::Picture> picture = PictureFiles::read(dialog.fileName);
        if (!picture)
            return false;
        // The clipboard gets the picture before the editor does.
        putOnClipboard(*picture);
        // Only the last suffix goes: "holiday.photo.png" names the picture "holiday.photo".
        const QString name = QFileInfo(dialog.fileName).completeBaseName();
        editor.insertPicture(picture->image, picture->displaySize, picture->kind, picture->bytes, name);
        Accessibility::announce(&editor, pictureInsertedText(name));
        return true;
    } catch (const RuntimeError &) {
        return false; // a cancel raised as an error, or any other: the command just ends
    }
}

bool clipArtInstalled(const QString &folder)
{
    return clipArtProbe(folder.isEmpty() ? clipArtFolder() : folder);
}

bool insertClipArt(RichTextBox &editor, QWidget *owner, const QString &folder, ClipArtGalleryOptions options)
{
    const QString collection = folder.isEmpty() ? clipArtFolder() : folder;
    // The message comes before the gallery opens, so an empty or missing collection never shows an
    // empty gallery.
    if (!clipArtProbe(collection)) {
        msgBox(QCoreApplication::translate("InsertPicture", "Clipart not installed"), Msg::Exclamation);
        return false;
    }
    const std::optional<ClipArtDialog::Choice> chosen = ClipArtDialog::chooseClip(collection, owner, std::move(options));
    if (!chosen)
        return false;
    // Clips are read at most ClipDisplaySide pixels, 240, which is 2.5 inches at 96 dpi.
    const std::optional<PictureFiles::Picture> clip = PictureFiles::read(chosen->path, ClipDisplaySide);
    if (!clip) {
        // A clip that won't read gets the same message as a missing collection.
        msgBox(QCoreApplication::translate("InsertPicture", "Clipart not installed"), Msg::Exclamation);
        return false;
    }
    editor.insertPicture(clip->image, clip->displaySize, clip->kind, clip->bytes, chosen->name);
    Accessibility::announce(&editor, pictureInsertedText(chosen->name));
    return true;
}

QString pictureInsertedText(const QString &name)
{
    // For name "cat" this gives "Picture of cat put in the story.", or its translation.
    return QCoreApplication::translate("InsertPicture", "Picture of %1 put in the story.").arg(name);
}
