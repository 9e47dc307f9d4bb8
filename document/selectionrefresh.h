#pragma once
// How the document window's toolbar and Edit menu follow the editor: run on
// every change of caret or selection.
#include <optional>

class DocumentToolbar;
class QAction;
class QMimeData;
class frmDocument;

namespace SelectionRefresh {

// Text, rich text or a picture can be pasted; files (a list of addresses
// only) cannot.
bool IsPasteable(const QMimeData *data);

// Paste, cut, copy, undo, then bold, italic, alignment and bullet.
void Run(frmDocument &doc);

// Only the paste button and menu item (the clipboard changed).
void RefreshPaste(frmDocument &doc);

// A check button showing a Boolean that may be mixed: false releases it,
// true presses it, mixed gives the mixed look and leaves it pressed or not.
void ShowState(DocumentToolbar &toolbar, QAction *button, std::optional<bool> value);

} // namespace SelectionRefresh
