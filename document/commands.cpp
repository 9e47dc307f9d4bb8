// The document window's toolbar dispatch and formatting commands.
#include "document/formatting.h"
#include "document/frmdocument.h"
#include "document/menus.h"
#include "document/selectionrefresh.h"
#include "document/toolbar.h"
#include "frame/frmmdi.h"
#include "platform/richtext/richtextbox.h"

#include <QAction>
#include <QMenu>

void frmDocument::Toolbar_ButtonClick(QAction *Button)
{
    if (!Button)
        return;
    const QString key = Button->objectName();
    // Buttons that stand for a menu item run that item.
    static const struct { const char *key; const char *menu; int index; } sameAsMenu[] = {
        {"new", "mnuSubFile", 0},   {"open", "mnuSubFile", 1},  {"save", "mnuSubFile", 4},
        {"print", "mnuSubFile", 8}, {"cut", "mnuSubEdit", 2},   {"copy", "mnuSubEdit", 3},
        {"paste", "mnuSubEdit", 4}, {"undo", "mnuSubEdit", 0},  {"spellcheck", "mnuSubTools", 0},
        {"wordbank", "mnuSubTools", 3},
    };
    for (const auto &m : sameAsMenu) {
        if (key != QLatin1String(m.key))
            continue;
        const QString menu = QString::fromLatin1(m.menu);
        if (menu == QLatin1String("mnuSubFile"))
            mnuSubFile_Click(m.index);
        else if (menu == QLatin1String("mnuSubEdit"))
            mnuSubEdit_Click(m.index);
        else
            mnuSubTools_Click(m.index);
        return;
    }

    if (key == QLatin1String("textstyle")) {
        ShowFontStyle();
    } else if (key == QLatin1String("bold") || key == QLatin1String("italic")) {
        m_toolbar->setMixed(Button, false);
        const bool on = key == QLatin1String("bold") ? Formatting::ToggleBold(*txtRich)
                                                     : Formatting::ToggleItalic(*txtRich);
        // Over a mixed selection the click may have released the button
        // while the text became bold: show what the text now is.
        Button->setChecked(on);
    } else if (key == QLatin1String("justifyleft")) {
        txtRich->setSelAlignment(RichTextBox::AlignLeft);
    } else if (key == QLatin1String("justifycentre")) {
        txtRich->setSelAlignment(RichTextBox::AlignCentre);
    } else if (key == QLatin1String("justifyright")) {
        txtRich->setSelAlignment(RichTextBox::AlignRight);
    } else if (key == QLatin1String("bullet")) {
        ToggleBullet();
    }
    // "justifyfull" presses within its group and writes nothing.
}

void frmDocument::mnuFormat_Click()
{
    if (QAction *bullets = m_menus->item(QStringLiteral("mnuSubFormat"), 1))
        bullets->setChecked(txtRich->SelBullet() != std::optional<bool>(false));
}

void frmDocument::ShowFontStyle()
{
    if (Formatting::ShowFontStyle(*txtRich, frmMDI::instance()->CommonDialog, this))
        txtRich_SelChange(); // bold and italic may have changed
}

void frmDocument::ToggleBullet()
{
    Formatting::ToggleBullet(*txtRich);
    txtRich_SelChange();
}
