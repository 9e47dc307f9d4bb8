#include "document/selectionrefresh.h"

#include "document/frmdocument.h"
#include "document/menus.h"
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

void RefreshPaste(frmDocument &doc)
{
    DocumentToolbar &bar = *doc.toolbarButtons();
    QAction *paste = bar.button(QStringLiteral("paste"));
    paste->setEnabled(IsPasteable(QApplication::clipboard()->mimeData()));
    doc.menus()->item(QStringLiteral("mnuSubEdit"), 4)->setEnabled(paste->isEnabled());
}

void Run(frmDocument &doc)
{
    DocumentToolbar &bar = *doc.toolbarButtons();
    RichTextBox &ed = *doc.txtRich;
    DocumentMenus &menus = *doc.menus();
    auto button = [&bar](const char *key) { return bar.button(QString::fromLatin1(key)); };
    auto editItem = [&menus](int index) { return menus.item(QStringLiteral("mnuSubEdit"), index); };

    RefreshPaste(doc);
    QAction *cut = button("cut");
    cut->setEnabled(ed.SelLength() > 0);
    button("copy")->setEnabled(cut->isEnabled());
    button("undo")->setEnabled(ed.CanUndo());

    editItem(0)->setEnabled(button("undo")->isEnabled());
    editItem(2)->setEnabled(cut->isEnabled());
    editItem(3)->setEnabled(button("copy")->isEnabled());
    editItem(5)->setEnabled(cut->isEnabled());

    ShowState(bar, button("bold"), ed.SelBold());
    ShowState(bar, button("italic"), ed.SelItalic());

    // "justifyfull" is left as it is: only another alignment releases it.
    const std::optional<int> alignment = ed.SelAlignment();
    if (!alignment) {
        for (const char *key : {"justifyleft", "justifyright", "justifycentre"})
            button(key)->setChecked(false);
    } else if (*alignment == RichTextBox::AlignLeft) {
        button("justifyleft")->setChecked(true);
    } else if (*alignment == RichTextBox::AlignRight) {
        button("justifyright")->setChecked(true);
    } else if (*alignment == RichTextBox::AlignCentre) {
        button("justifycentre")->setChecked(true);
    }

    ShowState(bar, button("bullet"), ed.SelBullet());
}

} // namespace SelectionRefresh
