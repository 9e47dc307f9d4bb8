#pragma once
// How the document window's commands follow the editor: run on every change
// of caret or selection. Menu items and buttons share their actions, so one
// change shows in both.
#include <optional>

class DocumentActions;
class DocumentToolbar;
class QAction;
class QMimeData;
class RichTextBox;

namespace SelectionRefresh {

// Text, rich text or a picture can be pasted; files (a list of addresses
// only) cannot.
bool isPasteable(const QMimeData *data);

// Paste, cut, copy, undo, then bold, italic, alignment and bullet.
void run(const DocumentActions &actions, DocumentToolbar &toolbar, const RichTextBox &editor);

// Only paste (the clipboard changed).
void refreshPaste(const DocumentActions &actions);

// A check button showing a Boolean that may be mixed: false releases it,
// true presses it, mixed gives the mixed look and leaves it pressed or not.
void showState(DocumentToolbar &toolbar, QAction *button, std::optional<bool> value);

} // namespace SelectionRefresh
