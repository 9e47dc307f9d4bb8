#pragma once
// The Insert menu's picture and clip-art commands, acting on a document's editor.
#include "platform/clipart/clipartdialog.h"

#include <QString>

class CommonDialog;
class QWidget;
class RichTextBox;
class Settings;

// Asks for a picture file with the shared file dialog and puts the picture at
// the caret, shrunk to the line's width when wider; the picture is left on the
// clipboard; the dialog starts in the settings' Insert Picture folder. A cancel, or a file that can't be shown, ends the command without
// a word and without a change. Returns true when a picture was inserted.
bool insertPictureFile(RichTextBox &editor, CommonDialog &dialog, const Settings &settings, QWidget *owner);

// Whether the Insert menu offers clip art: a collection is installed in
// folder (by default the program's clip-art folder).
bool clipArtInstalled(const QString &folder = QString());

// Opens the clip-art gallery over folder (by default the program's clip-art
// folder) and puts the chosen clip at the caret, no wider than the line.
// Any failure shows "Clipart not installed". Returns true when a clip was inserted.
// Either way a picture is named (its gallery label or its file's name) and a
// screen reader hears it put in.
bool insertClipArt(RichTextBox &editor, QWidget *owner, const QString &folder = QString(),
                   ClipArtGalleryOptions options = {});

// What a screen reader hears as the picture named name is put in.
QString pictureInsertedText(const QString &name);
