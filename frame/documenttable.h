#pragma once
// The table of open documents: at most eight, slots 0 to 7. A slot's index is
// its document's identity for the document's whole life; the table holds the
// reference that keeps the window alive. The frame owns the table and hands
// it to whoever needs the open documents.
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class AppServices;
class DocumentWindow;

enum class DocumentKind { PlainText = 1, RichText = 2 };

class DocumentTable
{
public:
    static constexpr int MaxDocuments = 8;
    // Puts a new document window into the frame and shows it.
    using Placer = std::function<void(DocumentWindow *)>;

    // New windows are made with the shared services and put into the frame by place.
    DocumentTable(AppServices &services, Placer place);
    DocumentTable(const DocumentTable &) = delete;
    DocumentTable &operator=(const DocumentTable &) = delete;

    // Creates and shows a new, empty document window; returns its slot index,
    // or -1 when all eight slots are taken. Raises RuntimeError 402 when a
    // modal window is open (the slot is given back).
    int create(DocumentKind kind);

    // Frees the slot of a window that is unloading.
    void free(int index);

    // The document in a slot; null for a vacant slot or an index out of range.
    DocumentWindow *find(int index) const;
    // What a slot was last taken for.
    DocumentKind kind(int index) const;
    // What the slot's document turned out to be once its file was read.
    void setKind(int index, DocumentKind kind);
    bool isVacant(int index) const;

    // Number of slots in use.
    int count() const;
    // Number of slots made so far: grows one at a time up to eight; never shrinks.
    int slotCount() const { return int(m_slots.size()); }
    // The open documents, in slot order.
    QList<DocumentWindow *> documents() const;

private:
    struct Slot
    {
        DocumentKind kind = DocumentKind::RichText;
        QPointer<DocumentWindow> document;
        bool vacant = true;
    };

    // The first vacant slot, made if need be and taken for kind; -1 when all eight are taken.
    int take(DocumentKind kind);

    AppServices &m_services;
    Placer m_place;
    QList<Slot> m_slots;
};
