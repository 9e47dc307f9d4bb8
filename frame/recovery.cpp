#include "frame/recovery.h"

#include "aids/wordbank/wordbankwindow.h"
#include "aids/wordbank/wordbankformat.h"
#include "document/documentfile.h"
#include "document/documentwindow.h"
#include "frame/documenttable.h"
#include "platform/dialogs/dialogs.h"
#include "platform/richtext/format/documentcodec.h"
#include "platform/richtext/richtextbox.h"
#include "platform/runtimeerror.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace {
QString WordBankCaption()
{
    return QCoreApplication::translate("DocumentRecovery", "The word bank");
}

QString describe(const RecoveryStore::Snapshot &s)
{
    const QString when = QLocale().toString(s.time.toLocalTime(), QLocale::ShortFormat);
    QString line = QCoreApplication::translate("DocumentRecovery", "    %1 (last changed %2)").arg(s.caption, when);
    if (!s.filePath.isEmpty())
        line += QCoreApplication::translate("DocumentRecovery", "\n        from %1").arg(s.filePath);
    return line;
}
} // namespace

DocumentRecovery::DocumentRecovery(DocumentTable &documents, QObject *parent, const QString &folder)
    : QObject(parent)
    , m_documents(documents)
    , m_store(std::make_unique<RecoveryStore>(folder))
    , m_writer(std::make_unique<SnapshotWriter>(*m_store))
{
}

DocumentRecovery::~DocumentRecovery() = default;

DocumentWindow *DocumentRecovery::untouchedStartStory() const
{
    if (m_documents.count() != 1)
        return nullptr;
    for (DocumentWindow *document : m_documents.documents()) {
        if (!document->isModified() && document->filePath().isEmpty() && document->editor()->document()->isEmpty())
            return document;
    }
    return nullptr;
}

bool DocumentRecovery::captionInUse(const QString &caption, const DocumentWindow *except) const
{
    for (const DocumentWindow *document : m_documents.documents())
        if (document != except && document->caption() == caption)
            return true;
    return false;
}

std::function<void()> DocumentRecovery::scheduler(QObject *owner, std::function<void()> take)
{
    // Two timers: one that waits for a pause in the typing, one that makes
    // sure a long burst of typing is kept too.
    auto *idle = new QTimer(owner);
    idle->setSingleShot(true);
    auto *longest = new QTimer(owner);
    longest->setSingleShot(true);
    auto fire = [idle, longest, take] {
        idle->stop();
        longest->stop();
        take();
    };
    connect(idle, &QTimer::timeout, this, fire);
    connect(longest, &QTimer::timeout, this, fire);
    return [idle, longest] {
        idle->start(IdleDelay);
        if (!longest->isActive())
            longest->start(MaxDelay);
    };
}

void DocumentRecovery::watch(DocumentWindow *document)
{
    QPointer<DocumentWindow> doc(document);
    const auto changed = scheduler(document, [this, doc] {
        if (doc)
            snapshotNow(doc);
    });
    QTextDocument *text = document->editor()->document();
    connect(text, &QTextDocument::contentsChanged, this, changed);
    // Saved (or reverted to unmodified): the snapshot is no longer needed.
    const int slot = document->slot();
    connect(text, &QTextDocument::modificationChanged, this, [this, slot](bool modified) {
        if (!modified)
            m_writer->remove(slot);
    });
    connect(document, &DocumentWindow::unloaded, this, [this](DocumentWindow *gone) { m_writer->remove(gone->slot()); });
}

void DocumentRecovery::watchWordBank(WordBankWindow *wordBank)
{
    QPointer<WordBankWindow> bank(wordBank);
    const auto changed = scheduler(wordBank, [this, bank] {
        if (bank)
            snapshotWordBankNow(bank);
    });
    connect(wordBank, &WordBankWindow::wordsChanged, this, changed);
    connect(wordBank, &WordBankWindow::modificationChanged, this, [this](bool modified) {
        if (!modified)
            m_writer->remove(RecoveryStore::WordBankSlot);
    });
    // Gone after its question was answered: saved, or the changes thrown away.
    connect(wordBank, &QObject::destroyed, this, [this] { m_writer->remove(RecoveryStore::WordBankSlot); });
}

void DocumentRecovery::snapshotNow(DocumentWindow *document)
{
    if (!document->isModified()) {
        m_writer->remove(document->slot());
        return;
    }
    // Encoding reads the live document, so it is done here; the disk waits
    // on the writer's thread.
    m_writer->save(document->slot(), document->caption(), document->filePath(),
                   DocumentCodec::encode(*document->editor()->document(), DocumentCodec::Format::Rtf));
}

void DocumentRecovery::snapshotWordBankNow(WordBankWindow *wordBank)
{
    if (!wordBank->isModified()) {
        m_writer->remove(RecoveryStore::WordBankSlot);
        return;
    }
    m_writer->save(RecoveryStore::WordBankSlot, WordBankCaption(), wordBank->currentFile(),
                   WordBankFormat::encode(wordBank->words()));
}

void DocumentRecovery::endNormally()
{
    m_writer->removeAll();
    m_writer->wait();
}

bool DocumentRecovery::recoverWordBank(const RecoveryStore::Snapshot &snapshot)
{
    WordBankWindow *bank = m_openWordBank ? m_openWordBank() : nullptr;
    if (!bank)
        return false;
    const WordBankFormat::ReadResult list = WordBankFormat::decode(m_store->content(snapshot));
    if (!list.ok)
        return false;
    // Changes made in this run are asked about first; nothing is thrown away unasked.
    if (!bank->mayClose(WordBankWindow::UnloadMode::LastDocumentClosed))
        return false;
    bank->recoverWordBank(snapshot.filePath, list.entries);
    snapshotWordBankNow(bank);
    return true;
}

int DocumentRecovery::offer(bool fromMenu)
{
    QStringList unreadable;
    const QList<RecoveryStore::Snapshot> found = m_store->found(&unreadable);
    QString damaged;
    if (!unreadable.isEmpty())
        damaged = tr("\n\nSome kept work could not be read and can't be opened (%1).")
                      .arg(unreadable.join(QStringLiteral(", ")));
    if (found.isEmpty()) {
        if (fromMenu)
            msgBox(tr("There is no unsaved work to recover.") + damaged, Msg::Information);
        return 0;
    }
    QStringList lines;
    for (const RecoveryStore::Snapshot &s : found)
        lines.append(describe(s));
    const QString intro = fromMenu
        ? tr("Penwhirl has kept this work that was never saved:")
        : tr("Penwhirl was closed before some work was saved. It has kept a copy of:");
    const QString text = intro + QStringLiteral("\n\n") + lines.join(QStringLiteral("\n"))
        + tr("\n\nDo you want to open it again now?\n"
                         "If you choose No, it is kept for a week: use File > Recover Unsaved Work... "
                         "to open it later.")
        + damaged;
    if (msgBox(text, Msg::YesNo | Msg::Question) != Msg::Yes)
        return 0;
    // The empty story opened at the start gives way to kept stories, so that
    // the child finds them as she left them, each under its own name (not
    // beside a second, empty "Untitled:1").
    const bool storiesKept = std::any_of(found.cbegin(), found.cend(),
                                         [](const RecoveryStore::Snapshot &s) { return !s.isWordBank(); });
    if (storiesKept)
        if (DocumentWindow *blank = untouchedStartStory())
            blank->unloadWithoutPrompt();

    int recovered = 0;
    QStringList failed;
    bool wordBankDone = false;
    for (const RecoveryStore::Snapshot &s : found) {
        if (s.isWordBank()) {
            // Only the newest kept list is put back; older ones wait.
            if (wordBankDone)
                continue;
            wordBankDone = true;
            if (!recoverWordBank(s)) {
                failed.append(s.caption);
                continue;
            }
            m_writer->wait();
            m_store->discard(s);
            ++recovered;
            continue;
        }
        // The rest wait for the next start (or the menu) when no slot is free.
        if (m_documents.count() >= DocumentTable::MaxDocuments)
            continue;
        const QByteArray rtf = m_store->content(s);
        if (rtf.isEmpty()) {
            failed.append(s.caption);
            continue;
        }
        int slot = -1;
        try {
            slot = m_documents.create(DocumentKind::RichText);
        } catch (const RuntimeError &) {
            continue;
        }
        DocumentWindow *document = m_documents.find(slot);
        if (!document)
            continue;
        document->file()->recover(rtf, s.filePath);
        // A story never saved keeps its old name unless an open story has it.
        if (!s.filePath.isEmpty() || !captionInUse(s.caption, document))
            document->setCaption(s.caption);
        // Kept under this run before the old copy goes, so no moment is left without one.
        snapshotNow(document);
        m_writer->wait();
        m_store->discard(s);
        ++recovered;
    }
    if (!failed.isEmpty())
        msgBox(tr("Penwhirl could not read the kept copy of %1.").arg(failed.join(QStringLiteral(", "))),
               Msg::Exclamation);
    return recovered;
}
