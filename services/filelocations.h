#pragma once
// The six folders (one a file) that the program's file dialogs start from.
#include "platform/text/languages.h"

#include <QString>

class QWidget;

enum FileLocationRow {
    OpenDocumentRow = 0,
    SaveDocumentRow,
    OpenWordBankRow,
    DefaultWordBankRow, // a file, not a folder
    SaveWordBankRow,
    InsertPictureRow
};

constexpr int FileLocationCount = 6;

// The row's caption, in the language of the windows: the options list it,
// and some dialogs take it as their title. (Settings stores the path under a
// name of its own.)
QString fileLocationCaption(FileLocationRow row);
// The row's path when none is stored; the document rows ask DocumentsFolder.
// The word-bank rows give the word banks shipped in the language (English
// ones straight in "Word Banks", the others in a folder named in their
// language, "Word Banks/Cymraeg").
QString fileLocationDefault(FileLocationRow row, const Language &language = Languages::english());
// The folder of the word banks shipped in the language, and its list of
// common words (the default word bank).
QString wordBankFolder(const Language &language);
QString defaultWordBank(const Language &language);

// The file's name without its folder and its extension, as windows show it
// ("Story" for "/home/ann/Story.rtf", "my.story" for "my.story.rtf"). A name
// whose only dot leads it has no extension (".story" stays ".story"); empty
// for a path shorter than two characters.
QString titleFromPath(const QString &path);

// The user's documents folder, created when missing; empty (after telling the
// user) when the platform cannot name or create it.
QString documentsFolder();
// The path shortened in the middle with an ellipsis to fit widthPixels in the
// window's font.
QString compactPath(const QWidget *window, const QString &path, int widthPixels);
// The folder of the program's executable; its "Word Banks" folder lives there.
QString programFolder();
// The installed clip-art collection, or an empty text when there is none.
QString clipArtFolder();
