#pragma once
// Keeps snapshots of the frame's unsaved documents and offers them again
// after a run that did not end normally. A snapshot is taken a few seconds
// after typing pauses, and at least every MaxDelay while it goes on; it goes
// when the document is saved or closed, and all go at a normal end. Nothing
// here ever interrupts typing: a snapshot that can't be written is tried
// again at the next change. The word bank's unsaved list is kept the same
// way. Snapshots are encoded here and written to disk on a thread of their
// own, so the disk never holds up the typing.
#include "platform/recovery/recoverystore.h"
#include "platform/recovery/snapshotwriter.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class DocumentTable;
class QWidget;
class DocumentWindow;
class WordBankWindow;

class DocumentRecovery : public QObject
{
    Q_OBJECT
public:
    // Delays in milliseconds; tests shorten them.
    static inline int IdleDelay = 3000;
    static inline int MaxDelay = 30000;

    // documents: the frame's open documents, which recovered stories join.
    DocumentRecovery(DocumentTable &documents, QObject *parent,
                     const QString &folder = RecoveryStore::defaultFolder());
    ~DocumentRecovery() override;

    RecoveryStore &store() { return *m_store; }

    // Starts keeping snapshots of a new document window.
    void watch(DocumentWindow *document);
    // Starts keeping snapshots of the word bank's unsaved list.
    void watchWordBank(WordBankWindow *wordBank);
    // Shows the word bank (creating it if need be), for a recovered list.
    void setWordBankOpener(std::function<WordBankWindow *()> opener) { m_openWordBank = std::move(opener); }

    // Takes the document's snapshot now (if it is modified); it is written
    // in the background.
    void snapshotNow(DocumentWindow *document);
    void snapshotWordBankNow(WordBankWindow *wordBank);
    // Returns once every snapshot asked for is on disk (or has failed).
    void waitForWrites() { m_writer->wait(); }
    SnapshotWriter &writer() { return *m_writer; }
    // A normal end: no snapshot of this run is left.
    void endNormally();

    // Offers the snapshots of runs that ended abnormally. At start-up
    // (fromMenu false) nothing is said when there is nothing to offer; from
    // the File menu the user is told so. Returns the number recovered.
    int offer(bool fromMenu);

private:
    // What to call at each change of owner: take runs IdleDelay after the
    // last change, and at least every MaxDelay while changes go on.
    std::function<void()> scheduler(QObject *owner, std::function<void()> take);
    bool recoverWordBank(const RecoveryStore::Snapshot &snapshot);
    // The one story open, empty and never touched: the one the program opened by itself.
    DocumentWindow *untouchedStartStory() const;
    bool captionInUse(const QString &caption, const DocumentWindow *except) const;

    DocumentTable &m_documents;

    std::unique_ptr<RecoveryStore> m_store;
    std::unique_ptr<SnapshotWriter> m_writer;
    std::function<WordBankWindow *()> m_openWordBank;
};
