/*
 * Keeps the global list of document slots that NewDocument, DocumentsInUse and FreeDocumentSlot
 * share. NewDocument reuses the lowest vacant slot or appends one and refuses a ninth. For plain
 * or rich text it makes a frmDocument and shows it in the frame. FreeDocumentSlot makes a slot
 * vacant again for the next request.
 */
#include "frame/docslots.h"

#include "document/frmdocument.h"
#include "frame/frmmdi.h"
#include "platform/dialogs/dialogs.h"
#include "platform/runtimeerror.h"
#include "services/resstring.h"
#include "services/stringids.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

QList<DocumentSlot> DocSlots;

int NewDocument(int DocType)
{
    frmMDI *frame = frmMDI::instance();
    // Starts past the end, so with no vacant slot the list grows by one; with slots 0 and 1 in use
    // and 2 vacant, index becomes 2.
    int index = int(DocSlots.size());
    for (int i = 0; i < DocSlots.size(); ++i) {
        if (DocSlots[i].Vacant) {
            index = i;
            break;
        }
    }
    // With all eight slots taken the loop leaves index at 8, which lands here.
    if (index >= MaxDocuments) {
        MsgBox(QStringLiteral("You cannot have more than eight documents open at once.\n"
                              "You need to close an open document first."),
               Msg::Exclamation);
        return -1;
    }
    if (index == DocSlots.size())
        DocSlots.append(DocumentSlot{});

    DocumentSlot &slot = DocSlots[index];
    slot.Vacant = false;
    slot.DocType = DocType;
    // Without a frame, or for any other type, the slot stays taken but no window is made.
    if (!frame || (DocType != PlainTextDoc && DocType != RichTextDoc))
        return index;

    // A window can't be shown while a modal one is up: give the slot back so
    // the failed request doesn't use up one of the eight.
    if (QApplication::activeModalWidget()) {
        FreeDocumentSlot(index);
        throw RuntimeError(RuntimeError::ModalFormOpen,
                           QStringLiteral("Can't show non-modal form when modal form is displayed"));
    }

    auto *window = new frmDocument(frame->services(), index);
    slot.Document = window;
    // Numbered from one: slot 2's window gets the prefix followed by 3.
    window->setCaption(ResString(StringId::UntitledPrefix) + QString::number(index + 1));
    frame->showDocument(window);
    return index;
}

int DocumentsInUse()
{
    int n = 0;
    for (const DocumentSlot &s : DocSlots)
        n += s.Vacant ? 0 : 1;
    return n;
}

void FreeDocumentSlot(int index)
{
    if (index < 0 || index >= DocSlots.size())
        return;
    DocSlots[index].Vacant = true;
    DocSlots[index].Document.clear();
}
