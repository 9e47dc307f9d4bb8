/*
 * Keeps the window's command actions in step with the editor and the clipboard. run enables paste,
 * cut, copy, undo and clear, then shows the bold, italic, alignment and bullet state of the
 * selection. refreshPaste redoes paste alone, judged by isPasteable.
 */
#include "document/selectionrefresh.h"

#include "document/documentactions.h"
#include "document/toolbar.h"
#include "platform/richtext/richtextbox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUrl>

namespace SelectionRefresh {

bool isPasteable(const QMimeData *data)
{
    if (!data)
        return false;
    // Rich formats and images are accepted before any text check, so HTML copied along with file
    // addresses still counts as pasteable.
    if (data->hasImage() || data->hasHtml() || data->hasFormat(QStringLiteral("text/rtf"))
        || data->hasFormat(QStringLiteral("application/rtf")) || data->hasFormat(QStringLiteral("text/richtext")))
        return true;
    if (!data->hasText())
        return false;
    // File managers put the files' paths beside the list of files: that is a
    // copy of files, not of text.
    if (data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        // An empty address list leaves onlyFiles false, so the text decides; one web address among
        // the files also lets the text through.
        const bool onlyFiles = !urls.isEmpty()
            && std::all_of(urls.begin(), urls.end(), [](const QUrl &u) { return u.isLocalFile(); });
        if (onlyFiles)
            return false;
    }
    // Text that is present but empty still leaves paste disabled.
    return !data->text().isEmpty();
}

void showState(DocumentToolbar &toolbar, QAction *button, std::optional<bool> value)
{
    if (!button)
        return;
    // No value means the selection is mixed: the button gets the mixed look and keeps whatever
    // checked state it had.
    toolbar.setMixed(button, !value.has_value());
    if (value)
        button->setChecked(*value);
}

void refreshPaste(const DocumentActions &actions)
{
    actions.action(Command::Paste)->setEnabled(isPasteable(QApplication::clipboard()->mimeData()));
}

void run(const DocumentActions &actions, DocumentToolbar &bar, const RichTextBox &ed)
{
    refreshPaste(actions);
    // Cut, copy and clear all need at least one selected character; a bare caret disables them.
    const bool selection = ed.selectionLength() > 0;
    actions.action(Command::Cut)->setEnabled(selection);
    actions.action(Command::Copy)->setEnabled(selection);
    actions.action(Command::Undo)->setEnabled(ed.canUndo());
    actions.action(Command::Clear)->setEnabled(selection);

    showState(bar, actions.action(Command::Bold), ed.selectionBold());
    showState(bar, actions.action(Command::Italic), ed.selectionItalic());

    // Full justification is left as it is: only another alignment releases it.
    const std::optional<int> alignment = ed.selectionAlignment();
    // With no single alignment across the selection, all three alignment buttons are released.
    if (!alignment) {
        for (Command command : {Command::JustifyLeft, Command::JustifyRight, Command::JustifyCentre})
            actions.action(command)->setChecked(false);
    } else if (*alignment == RichTextBox::AlignLeft) {
        actions.action(Command::JustifyLeft)->setChecked(true);
    } else if (*alignment == RichTextBox::AlignRight) {
        actions.action(Command::JustifyRight)->setChecked(true);
    } else if (*alignment == RichTextBox::AlignCentre) {
        actions.action(Command::JustifyCentre)->setChecked(true);
    }

    showState(bar, actions.action(Command::Bullet), ed.selectionBullet());
}

} // namespace SelectionRefresh
