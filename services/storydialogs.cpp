/*
 * Each function prepares the caller's CommonDialog with a title, a DocumentFileIo filter, flags
 * and the starting place. For saving it also gives a default extension. It then shows the dialog
 * and returns its fileName, or an empty text when showOpen or showSave reports no choice.
 */
#include "services/storydialogs.h"

#include "platform/commondialog/commondialog.h"
#include "platform/richtext/format/documentfileio.h"
#include "services/filelocations.h"
#include "services/resstring.h"
#include "services/stringids.h"

namespace StoryDialogs {

QString chooseStoryToOpen(CommonDialog &dialog, const QString &startIn, QWidget *owner)
{
    // The title is the Open Document row's caption, and no default extension is given because this
    // dialog picks a file that is already there.
    dialog.prepareFile(fileLocationCaption(OpenDocumentRow), DocumentFileIo::filter(DocumentFileIo::Dialog::Open),
                       CommonDialog::OpenFileFlags, startIn, QString(), owner);
    return dialog.showOpen() ? dialog.fileName : QString();
}

QString chooseSaveName(CommonDialog &dialog, const QString &startIn, const QString &suggestedName, QWidget *owner)
{
    dialog.prepareFile(resString(StringId::SaveAsTitle), DocumentFileIo::filter(DocumentFileIo::Dialog::Save),
                       CommonDialog::SaveFileFlags, startIn, DocumentFileIo::defaultExtension(DocumentFileIo::Dialog::Save),
                       owner);
    // This is set between prepareFile and showSave, so the dialog opens with the suggested name.
    dialog.fileName = suggestedName;
    return dialog.showSave() ? dialog.fileName : QString();
}

QString chooseExportName(CommonDialog &dialog, const QString &startIn, QWidget *owner)
{
    dialog.prepareFile(resString(StringId::ExportTitle), DocumentFileIo::filter(DocumentFileIo::Dialog::Export),
                       CommonDialog::SaveFileFlags, startIn, DocumentFileIo::defaultExtension(DocumentFileIo::Dialog::Export),
                       owner);
    return dialog.showSave() ? dialog.fileName : QString();
}

} // namespace StoryDialogs
