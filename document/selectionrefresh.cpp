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

bool IsPasteable(const QMimeData *data)
{
    if (!data)
        return false;
    if (data->hasImage() || data->hasHtml() || data->hasFormat(QStringLiteral("text/rtf"))
        || data->hasFormat(QStringLiteral("application/rtf")) || data->hasFormat(QStringLiteral("text/richtext")))
        return true;
    if (!data->hasText())
        return false;
    // File managers put the files' paths beside the list of files: that is a
    // copy of files, not of text.
    if (data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        const bool onlyFiles = !urls.isEmpty()
            && std::all_of(urls.begin(), urls.end(), [](const QUrl &u) { return u.isLocalFile(); });
        if (onlyFiles)
            return false;
    }
    return !data->text().isEmpty();
}

void ShowState(DocumentToolbar &toolbar, QAction *button, std::optional<bool> value)
{
    if (!button)
        return;
    toolbar.setMixed(button, !value.has_value());
    if (value)
        button->setChecked(*value);
}

void RefreshPaste(const DocumentActions &actions)
{
    actions.action(QStringLiteral("paste"))->setEnabled(IsPasteable(QApplication::clipboard()->mimeData()));
}

void Run(const DocumentActions &actions, DocumentToolbar &bar, const RichTextBox &ed)
{
    auto action = [&actions](const char *name) { return actions.action(QString::fromLatin1(name)); };

    RefreshPaste(actions);
    const bool selection = ed.SelLength() > 0;
    action("cut")->setEnabled(selection);
    action("copy")->setEnabled(selection);
    action("undo")->setEnabled(ed.CanUndo());
    action("clear")->setEnabled(selection);

    ShowState(bar, action("bold"), ed.SelBold());
    ShowState(bar, action("italic"), ed.SelItalic());

    // "justifyfull" is left as it is: only another alignment releases it.
    const std::optional<int> alignment = ed.SelAlignment();
    if (!alignment) {
        for (const char *name : {"justifyleft", "justifyright", "justifycentre"})
            action(name)->setChecked(false);
    } else if (*alignment == RichTextBox::AlignLeft) {
        action("justifyleft")->setChecked(true);
    } else if (*alignment == RichTextBox::AlignRight) {
        action("justifyright")->setChecked(true);
    } else if (*alignment == RichTextBox::AlignCentre) {
        action("justifycentre")->setChecked(true);
    }

    ShowState(bar, action("bullet"), ed.SelBullet());
}

} // namespace SelectionRefresh
