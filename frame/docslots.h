#pragma once
// The table of open documents: at most eight, slots 0 to 7. A slot's index is
// its document's identity for the document's whole life; the table holds the
// reference that keeps the window alive.
#include <QList>
#include <QPointer>
#include <QString>

class frmDocument;

enum DocKind : int { PlainTextDoc = 1, RichTextDoc = 2 };

struct DocumentSlot
{
    int DocType = 0;
    QPointer<frmDocument> Document;
    bool Vacant = true;
};

// Grows one slot at a time up to eight; never shrinks.
extern QList<DocumentSlot> DocSlots;
constexpr int MaxDocuments = 8;

// Creates and shows a new, empty document window in the frame; returns its
// slot index, or -1 when all eight slots are taken. Raises RuntimeError 402
// when a modal window is open (the slot is given back).
int NewDocument(int DocType);

// Number of slots in use.
int DocumentsInUse();

// Frees the slot of a window that is unloading.
void FreeDocumentSlot(int index);
