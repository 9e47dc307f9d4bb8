/*
 * Builds the main frame: an MDI area holding the document windows, and a menu bar showing the
 * frame's File, Tools and Help menus while no document is active and the active document's menus
 * otherwise. The frame registers itself as the instance NewDocument places windows in, and drives
 * the global DocSlots table. MDIForm_Load resets the table and opens one rich text document.
 * Closing asks every document before unloading them all. Files from the Open dialog, from start-up
 * and from shell requests are all opened by their ending.
 */
#include "frame/frmmdi.h"

#include "document/frmdocument.h"
#include "document/menus.h"
#include "frame/docslots.h"
#include "services/filelocations.h"
#include "services/resstring.h"
#include "services/settings.h"
#include "platform/dialogs/dialogs.h"
#include "platform/runtimeerror.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
frmMDI *theFrame = nullptr;
constexpr qint64 OpenFlags = 0x281806;
} // namespace

// Returns the frame last constructed, or null once that frame is destroyed; NewDocument hands back
// a slot without a window while this is null.
frmMDI *frmMDI::instance() { return theFrame; }

frmMDI::frmMDI()
{
    theFrame = this;
    setWindowTitle(AppTitle());
    setAccessibleName(AppTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/penwhirl.svg")));
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setAccessibleName(QStringLiteral("Documents"));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    buildFrameMenus();
    // A subwindow whose widget is not a frmDocument, or no active subwindow at all, gets the
    // frame's menus.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        showMenusFor(sub ? qobject_cast<frmDocument *>(sub->widget()) : nullptr);
    });
    resize(1024, 768);
}

frmMDI::~frmMDI()
{
    // Windows still open when the frame goes are closed without further events.
    for (DocumentSlot &slot : DocSlots)
        if (slot.Document)
            slot.Document->UnloadWithoutPrompt();
    DocSlots.clear();
    // The frame's menus were made without a parent widget, so they are deleted here rather than
    // with the menu bar.
    qDeleteAll(m_frameMenus);
    if (theFrame == this)
        theFrame = nullptr;
}

void frmMDI::buildFrameMenus()
{
    struct Item { const char *menu; int index; const char *caption; const char *shortcut; };
    // Each item's index is the value passed to its menu's click handler, so File's New, Open and
    // Exit arrive as 0, 1 and 3.
    static const Item items[] = {
        {"mnuSubFile", 0, "&New", "Ctrl+N"},
        {"mnuSubFile", 1, "&Open...", "Ctrl+O"},
        {"mnuSubFile", 2, "-", ""},
        {"mnuSubFile", 3, "E&xit", ""},
        {"mnuSubTools", 0, "&Options...", ""},
        {"mnuSubHelp", 0, "&About...", ""},
    };
    static const struct { const char *name; const char *caption; const char *items; } menus[] = {
        {"mnuFile", "&File", "mnuSubFile"},
        {"mnuTools", "&Tools", "mnuSubTools"},
        {"mnuHelp", "&Help", "mnuSubHelp"},
    };
    for (const auto &m : menus) {
        auto *menu = new QMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        for (const Item &it : items) {
            if (qstrcmp(it.menu, m.items) != 0)
                continue;
            QAction *a = qstrcmp(it.caption, "-") == 0 ? menu->addSeparator()
                                                        : menu->addAction(QString::fromUtf8(it.caption));
            a->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(it.menu)).arg(it.index));
            if (*it.shortcut)
                a->setShortcut(QKeySequence(QString::fromLatin1(it.shortcut)));
            const QString which = QString::fromLatin1(it.menu);
            const int index = it.index;
            // Any menu other than File and Tools goes to the Help handler.
            connect(a, &QAction::triggered, this, [this, which, index] {
                if (which == QLatin1String("mnuSubFile"))
                    mnuSubFile_Click(index);
                else if (which == QLatin1String("mnuSubTools"))
                    mnuSubTools_Click(index);
                else
                    mnuSubHelp_Click(index);
            });
        }
        m_frameMenus.append(menu);
    }
    showMenusFor(nullptr);
}

void frmMDI::showMenusFor(frmDocument *document)
{
    // The frame's own menu while no document is active; the document's while one is.
    menuBar()->clear();
    // The bar is cleared and refilled on each call; the frame's menus are reused rather than
    // rebuilt.
    const QList<QMenu *> &menus = document ? document->menus()->menus() : m_frameMenus;
    for (QMenu *m : menus)
        menuBar()->addMenu(m);
}

frmDocument *frmMDI::activeDocument() const
{
    QMdiSubWindow *sub = m_mdiArea->activeSubWindow();
    return sub ? qobject_cast<frmDocument *>(sub->widget()) : nullptr;
}

void frmMDI::documentUnloaded(frmDocument *document)
{
    // The frame's menus come back when the unloading document was the active one, or when no
    // subwindow is active any more.
    if (activeDocument() == document || !m_mdiArea->activeSubWindow())
        showMenusFor(nullptr);
}

void frmMDI::lastDocumentClosed()
{
    showMenusFor(nullptr);
    emit allDocumentsClosed();
}

// ---- start-up and shut-down -------------------------------------------------------

void frmMDI::MDIForm_Load()
{
    // The dialog starts in the current folder, and DocSlots starts again with a single vacant
    // slot.
    CommonDialog.InitDir = QDir::currentPath();
    SeedUserSettings();
    DocSlots.clear();
    DocSlots.append(DocumentSlot{});
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull())
        PrinterDC = std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
    ReadSettings();
    ToolbarImages.clear();
    // An empty icon fills index 0, so the pictures loaded next sit at index 1 and up.
    ToolbarImages.append(QIcon());
    for (int id = 111; id <= 128; ++id)
        ToolbarImages.append(QIcon(QStringLiteral(":/icons/%1.svg").arg(id)));
    NewDocument(RichTextDoc);
}

void frmMDI::ReadSettings() { ::ReadSettings(); }

bool frmMDI::MDIForm_QueryUnload()
{
    // Every document is asked first; one Cancel keeps them all open.
    for (DocumentSlot &slot : DocSlots)
        if (!slot.Vacant && slot.Document && !slot.Document->Form_QueryUnload())
            return false;
    return true;
}

void frmMDI::MDIForm_Unload()
{
    // This runs only after every document has agreed to close, so no document prompts here; the
    // printer is released after the documents.
    for (DocumentSlot &slot : DocSlots)
        if (!slot.Vacant && slot.Document)
            slot.Document->UnloadWithoutPrompt();
    PrinterDC.reset();
}

void frmMDI::closeEvent(QCloseEvent *event)
{
    // A refusal ignores the event, so the frame and every document stay open.
    if (!MDIForm_QueryUnload()) {
        event->ignore();
        return;
    }
    MDIForm_Unload();
    event->accept();
}

// ---- opening files --------------------------------------------------------------------

void frmMDI::OpenDocumentFile(const QString &Path)
{
    // Goes by the last three characters, case ignored and without the dot: a.TXT opens as plain
    // text, b.rtf as rich text, and any other ending is ignored without a message.
    const QString ending = Path.right(3).toLower();
    if (Path.size() < 3)
        return;
    if (ending == QLatin1String("txt"))
        NewDocument(PlainTextDoc, Path);
    else if (ending == QLatin1String("rtf"))
        NewDocument(RichTextDoc, Path);
}

void frmMDI::ShowOpenDialog()
{
    // Any RuntimeError while preparing or showing the dialog, or while opening the chosen file,
    // ends the command without a message.
    try {
        CommonDialog.PrepareFile(FileLocations[OpenDocumentRow].caption, ResString(452), OpenFlags,
                                 FileLocations[OpenDocumentRow].path, QString(), this);
        if (!CommonDialog.ShowOpen())
            return;
        OpenDocumentFile(CommonDialog.FileName);
    } catch (const RuntimeError &) {
    }
}

void frmMDI::MDIForm_LinkExecute(const QString &CmdStr, bool &Cancel)
{
    try {
        // Positions are 1-based as in the request grammar: "[open(path)]" ...
        qsizetype p = 1;
        // Trace for [open(a.rtf)]: p starts at 1, the bracket at index 0 matches, close is 12,
        // command is open(a.rtf), and p becomes 13, which ends the loop.
        while (p < CmdStr.size()) {
            if (CmdStr.at(p - 1) != QLatin1Char('[')) {
                Cancel = true;
                return;
            }
            const qsizetype close = CmdStr.indexOf(QLatin1Char(']'), p - 1);
            if (close < 0) {
                // A "[" that is never closed can't be a request.
                Cancel = true;
                return;
            }
            const QString command = CmdStr.mid(p, close - p);
            p = close + 1;
            const qsizetype paren = command.indexOf(QLatin1Char('('));
            // A command without a parenthesis, or with a name other than open in any letter case,
            // is skipped.
            if (paren < 0)
                continue;
            if (command.left(paren).toLower() != QLatin1String("open"))
                continue;
            // Drops the name, the opening parenthesis and the last character, so open(a.rtf) gives
            // a.rtf.
            const QString argument = command.mid(paren + 1, command.size() - paren - 2);
            OpenDocumentFile(argument);
        }
    } catch (const RuntimeError &e) {
        reportOpenError(e);
    }
}

void frmMDI::OpenStartupFile(const QString &Path)
{
    try {
        OpenDocumentFile(Path);
    } catch (const RuntimeError &e) {
        reportOpenError(e);
    }
}

void frmMDI::reportOpenError(const RuntimeError &e)
{
    // An open modal window gets an information message; any other error is shown with its number
    // appended.
    if (e.number() == RuntimeError::ModalFormOpen)
        MsgBox(ResString(450), Msg::Information);
    else
        MsgBox(ResString(451) + QString::number(e.number()), Msg::OKOnly);
}

// ---- menu ----------------------------------------------------------------------------------

void frmMDI::mnuSubFile_Click(int Index)
{
    switch (Index) {
    case 0:
        try {
            // A refused new document ends silently here: NewDocument shows the full-table message
            // itself, and the RuntimeError for an open modal window is dropped.
            NewDocument(RichTextDoc);
        } catch (const RuntimeError &) {
        }
        break;
    case 1: ShowOpenDialog(); break;
    // Exit goes through close, so closeEvent still asks every document first.
    case 3: close(); break;
    default: break;
    }
}

void frmMDI::mnuSubTools_Click(int) {}

void frmMDI::mnuSubHelp_Click(int) {}
