#include "frame/recovery.h"

#include "document/documentfile.h"
#include "document/frmdocument.h"
#include "frame/docslots.h"
#include "platform/dialogs/dialogs.h"
#include "platform/richtext/format/documentcodec.h"
#include "platform/richtext/richtextbox.h"
#include "platform/runtimeerror.h"

#include <QLocale>
#include <QTextDocument>
#include <QTimer>

namespace {
QString describe(const RecoveryStore::Snapshot &s)
{
    const QString when = QLocale().toString(s.time.toLocalTime(), QLocale::ShortFormat);
    QString line = QStringLiteral("    %1 (last changed %2)").arg(s.caption, when);
    if (!s.filePath.isEmpty())
        line += QStringLiteral("\r\n        from %1").arg(s.filePath);
    return line;
}
} // namespace

DocumentRecovery::DocumentRecovery(QObject *parent, const QString &folder)
    : QObject(parent)
    , m_store(std::make_unique<RecoveryStore>(folder))
{
}

DocumentRecovery::~DocumentRecovery() = default;

void DocumentRecovery::watch(frmDocument *document)
{
    // Two timers: one that waits for a pause in the typing, one that makes
    // sure a long burst of typing is kept too.
    auto *idle = new QTimer(document);
    idle->setSingleShot(true);
    auto *longest = new QTimer(document);
    longest->setSingleShot(true);
    QPointer<frmDocument> doc(document);
    auto take = [this, doc, idle, longest] {
        idle->stop();
        longest->stop();
        if (doc)
            snapshotNow(doc);
    };
    connect(idle, &QTimer::timeout, this, take);
    connect(longest, &QTimer::timeout, this, take);
    QTextDocument *text = document->editor()->document();
    connect(text, &QTextDocument::contentsChanged, idle, [idle, longest] {
        idle->start(IdleDelay);
        if (!longest->isActive())
            longest->start(MaxDelay);
    });
    // Saved (or reverted to unmodified): the snapshot is no longer needed.
    const int slot = document->slot();
    connect(text, &QTextDocument::modificationChanged, this, [this, slot, idle, longest](bool modified) {
        if (modified)
            return;
        idle->stop();
        longest->stop();
        m_store->remove(slot);
    });
    connect(document, &frmDocument::unloaded, this, [this](frmDocument *gone) { m_store->remove(gone->slot()); });
}

void DocumentRecovery::snapshotNow(frmDocument *document)
{
    if (!document->IsModified()) {
        m_store->remove(document->slot());
        return;
    }
    const QByteArray rtf = DocumentCodec::encode(*document->editor()->document(), DocumentCodec::Format::Rtf);
    m_store->save(document->slot(), document->Caption(), document->FilePath(), rtf);
}

void DocumentRecovery::endNormally() { m_store->removeAll(); }

int DocumentRecovery::offer(bool fromMenu)
{
    QStringList unreadable;
    const QList<RecoveryStore::Snapshot> found = m_store->found(&unreadable);
    QString damaged;
    if (!unreadable.isEmpty())
        damaged = QStringLiteral("\r\n\r\nSome kept work could not be read and can't be opened (%1).")
                      .arg(unreadable.join(QStringLiteral(", ")));
    if (found.isEmpty()) {
        if (fromMenu)
            MsgBox(QStringLiteral("There is no unsaved work to recover.") + damaged, Msg::Information);
        return 0;
    }
    QStringList lines;
    for (const RecoveryStore::Snapshot &s : found)
        lines.append(describe(s));
    const QString intro = fromMenu
        ? QStringLiteral("Penwhirl has kept this work that was never saved:")
        : QStringLiteral("Penwhirl was closed before some work was saved. It has kept a copy of:");
    const QString text = intro + QStringLiteral("\r\n\r\n") + lines.join(QStringLiteral("\r\n"))
        + QStringLiteral("\r\n\r\nDo you want to open it again now?\r\n"
                         "If you choose No, it is kept for a week: use File > Recover Unsaved Work... "
                         "to open it later.")
        + damaged;
    if (MsgBox(text, Msg::YesNo | Msg::Question) != Msg::Yes)
        return 0;

    int recovered = 0;
    QStringList failed;
    for (const RecoveryStore::Snapshot &s : found) {
        // The rest wait for the next start (or the menu) when no slot is free.
        if (DocumentsInUse() >= MaxDocuments)
            break;
        const QByteArray rtf = m_store->content(s);
        if (rtf.isEmpty()) {
            failed.append(s.caption);
            continue;
        }
        int slot = -1;
        try {
            slot = NewDocument(RichTextDoc);
        } catch (const RuntimeError &) {
            break;
        }
        frmDocument *document = slot >= 0 ? DocSlots[slot].Document.data() : nullptr;
        if (!document)
            break;
        document->file()->Recover(rtf, s.filePath);
        document->setCaption(s.caption);
        // Kept under this run before the old copy goes, so no moment is left without one.
        snapshotNow(document);
        m_store->discard(s);
        ++recovered;
    }
    if (!failed.isEmpty())
        MsgBox(QStringLiteral("Penwhirl could not read the kept copy of %1.").arg(failed.join(QStringLiteral(", "))),
               Msg::Exclamation);
    return recovered;
}
