#include "document/pagesetup.h"

#include "document/frmdocument.h"
#include "document/menus.h"
#include "frame/frmmdi.h"
#include "frame/settings.h"
#include "platform/richtext/richtextbox.h"

#include <QAction>
#include <QPrinter>
#include <QToolBar>

namespace PageSetup {

void SetupPage(frmDocument &doc)
{
    // A4 portrait with 1.5 cm margins.
    doc.PageWidth = 11906;
    doc.PageHeight = 16838;
    doc.LeftMargin = doc.RightMargin = doc.TopMargin = doc.BottomMargin = 850;
    doc.LineWidth = doc.PageWidth - 1700;

    const bool printer = SetupWysiwyg(*doc.txtRich, frmMDI::instance()->PrinterDC.get(), doc.LeftMargin,
                                      doc.RightMargin, doc.TopMargin, doc.BottomMargin, doc.PageWidth,
                                      doc.PageHeight, doc.LineWidth);
    if (printer) {
        if (QAction *item = doc.menus()->item(QStringLiteral("mnuSubFile"), 8))
            item->setEnabled(true);
        for (QAction *a : doc.Toolbar->actions())
            if (a->objectName() == QLatin1String("print"))
                a->setEnabled(true);
    }

    RichTextBox &ed = *doc.txtRich;
    ed.setSelIndent(0);
    ed.setSelHangingIndent(0);
    ed.setSelRightIndent(283);
    ed.setBulletIndent(567);
    ed.setFontName(Settings::DefaultFont);
    ed.setFontSize(Settings::DefaultFontSize);
    ed.setSelFontName(Settings::DefaultFont);
    ed.setSelFontSize(Settings::DefaultFontSize);
    // The set-up is the blank page itself, not an edit the child can undo.
    ed.document()->clearUndoRedoStacks();
}

bool SetupWysiwyg(RichTextBox &editor, QPrinter *printer, int &LeftMargin, int &RightMargin, int &TopMargin,
                  int &BottomMargin, int &PageWidth, int &PageHeight, int &LineWidth)
{
    Q_UNUSED(TopMargin);
    Q_UNUSED(BottomMargin);
    Q_UNUSED(PageWidth);
    Q_UNUSED(PageHeight);
    Q_UNUSED(LeftMargin);
    Q_UNUSED(RightMargin);
    if (!printer) {
        editor.setRightMargin(LineWidth);
        return false;
    }
    // The printer's own geometry is applied by the printing code.
    editor.setRightMargin(LineWidth);
    return true;
}

} // namespace PageSetup
