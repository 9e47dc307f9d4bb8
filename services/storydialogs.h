#pragma once
// The file dialogs that pick a story: File > Open of the main window and of
// every document window alike, Save As and Export. Each returns the chosen
// path, or an empty text when the dialog was cancelled.
#include <QString>

class CommonDialog;
class QWidget;

namespace StoryDialogs {

// The Open Document dialog, starting in startIn (a folder, or the story open
// now): only a file that is there may be chosen.
QString chooseStoryToOpen(CommonDialog &dialog, const QString &startIn, QWidget *owner);

// The Save As dialog for a story, with suggestedName filled in (may be empty).
QString chooseSaveName(CommonDialog &dialog, const QString &startIn, const QString &suggestedName, QWidget *owner);

// The Export Text dialog.
QString chooseExportName(CommonDialog &dialog, const QString &startIn, QWidget *owner);

} // namespace StoryDialogs
