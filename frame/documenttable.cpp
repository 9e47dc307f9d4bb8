/*
 * Keeps the document slots for one frame. create takes the lowest vacant slot or appends one, and
 * refuses a ninth with a message. Otherwise it makes a DocumentWindow with the shared services,
 * records it and hands it to the placer. free makes a slot vacant again, and find, kind and
 * isVacant accept any index, in range or not.
 */
#include "frame/documenttable.h"

#include "document/documentwindow.h"
#include "platform/dialogs/dialogs.h"
#include "platform/runtimeerror.h"
#include "services/resstring.h"
#include "services/stringids.h"

#include <QCoreApplication>
#include <QApplication>

DocumentTable::DocumentTable(AppServices &services, Placer place)
    : m_services(services)
    , m_place(std::move(place))
{
}

int DocumentTable::create(DocumentKind kind)
{
    // The slot is taken before the modal check so that a refusal has an index to give back.
    const int index = take(kind);
    if (index < 0) {
        msgBox(QCoreApplication::translate("DocumentTable", "You cannot have more than eight documents open at once.\n"
                              "You need to close an open document first."),
               Msg::Exclamation);
        return -1;
    }

    // A window can't be shown while a modal one is up: give the slot back so
    // the failed request doesn't use up one of the eight.
    if (QApplication::activeModalWidget()) {
        free(index);
        throw RuntimeError(RuntimeError::ModalFormOpen,
                           QStringLiteral("Can't show non-modal form when modal form is displayed"));
    }

    auto *window = new DocumentWindow(m_services, index);
    // The window is recorded before place is called, so the table already holds it while the frame
    // shows it.
    m_slots[index].document = window;
    // Numbered from one: slot 0's window gets 1.
    window->setCaption(resString(StringId::UntitledCaption).arg(index + 1));
    m_place(window);
    return index;
}

int DocumentTable::take(DocumentKind kind)
{
    // Starting past the end means that with no vacant slot one is appended; with slots 0 and 2
    // taken and 1 vacant, slot 1 is reused.
    int index = int(m_slots.size());
    for (int i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].vacant) {
            index = i;
            break;
        }
    }
    if (index >= MaxDocuments)
        return -1;
    if (index == m_slots.size())
        m_slots.append(Slot{});
    m_slots[index].vacant = false;
    m_slots[index].kind = kind;
    return index;
}

void DocumentTable::free(int index)
{
    if (index < 0 || index >= m_slots.size())
        return;
    m_slots[index].vacant = true;
    m_slots[index].document.clear();
}

DocumentWindow *DocumentTable::find(int index) const
{
    return index >= 0 && index < m_slots.size() ? m_slots[index].document.data() : nullptr;
}

DocumentKind DocumentTable::kind(int index) const
{
    // An index out of range reports RichText, the same kind as a fresh slot.
    return index >= 0 && index < m_slots.size() ? m_slots[index].kind : DocumentKind::RichText;
}

bool DocumentTable::isVacant(int index) const
{
    return index < 0 || index >= m_slots.size() || m_slots[index].vacant;
}

int DocumentTable::count() const
{
    int n = 0;
    for (const Slot &s : m_slots)
        n += s.vacant ? 0 : 1;
    return n;
}

QList<DocumentWindow *> DocumentTable::documents() const
{
    QList<DocumentWindow *> open;
    for (const Slot &s : m_slots)
        if (!s.vacant && s.document)
            open.append(s.document.data());
    return open;
}
