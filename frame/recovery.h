#pragma once
// Keeps snapshots of the frame's unsaved documents and offers them again
// after a run that did not end normally. A snapshot is taken a few seconds
// after typing pauses, and at least every MaxDelay while it goes on; it goes
// when the document is saved or closed, and all go at a normal end. Nothing
// here ever interrupts typing: a snapshot that can't be written is tried
// again at the next change.
#include "platform/recovery/recoverystore.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;
class frmDocument;

class DocumentRecovery : public QObject
{
    Q_OBJECT
public:
    // Delays in milliseconds; tests shorten them.
    static inline int IdleDelay = 3000;
    static inline int MaxDelay = 30000;

    explicit DocumentRecovery(QObject *parent, const QString &folder = RecoveryStore::defaultFolder());
    ~DocumentRecovery() override;

    RecoveryStore &store() { return *m_store; }

    // Starts keeping snapshots of a new document window.
    void watch(frmDocument *document);
    // Writes the document's snapshot now (if it is modified).
    void snapshotNow(frmDocument *document);
    // A normal end: no snapshot of this run is left.
    void endNormally();

    // Offers the snapshots of runs that ended abnormally. At start-up
    // (fromMenu false) nothing is said when there is nothing to offer; from
    // the File menu the user is told so. Returns the number recovered.
    int offer(bool fromMenu);

private:
    std::unique_ptr<RecoveryStore> m_store;
};
