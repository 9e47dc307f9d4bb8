#include "document/frmdocument.h"

#include "document/keyboard.h"
#include "document/menus.h"
#include "document/selectionrefresh.h"
#include "document/statusbar.h"
#include "document/toolbar.h"
#include "document/pagesetup.h"
#include "document/printing.h"
#include "frame/docslots.h"
#include "services/filelocations.h"
#include "frame/frmmdi.h"
#include "services/resstring.h"
#include "services/settings.h"
#include "platform/commondialog/commondialog.h"
#include "platform/dialogs/dialogs.h"
#include "platform/richtext/richtextbox.h"
#include "platform/runtimeerror.h"
#include "platform/units.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <cmath>

namespace {
constexpr qint64 OpenFlags = 0x281806;
constexpr qint64 SaveFlags = 0x288806;
} // namespace

// ---- shared helpers -------------------------------------------------------------

double MinOf(double a, double b) { return a >= b ? b : a; }
double MaxOf(double a, double b) { return a <= b ? b : a; }

QString TitleFromPath(const QString &path)
{
    if (path.size() < 2)
        return QString();
    // The file's name without its folder and without its extension, whatever
    // the extension's length ("notes" stays "notes", "a.md" gives "a").
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = path.mid(slash + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// ---- creation -----------------------------------------------------------------------

frmDocument::frmDocument(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    Toolbar = new QToolBar(this);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setAccessibleName(QStringLiteral("Toolbar"));
    picRuler = new Ruler(this);
    picRuler->setObjectName(QStringLiteral("picRuler"));
    picRuler->setAccessibleName(QStringLiteral("Ruler"));
    txtRich = new RichTextBox(this);
    txtRich->setObjectName(QStringLiteral("txtRich"));
    txtRich->setAccessibleName(QStringLiteral("Document text"));
    stbStatus = new QStatusBar(this);
    stbStatus->setObjectName(QStringLiteral("stbStatus"));
    stbStatus->setSizeGripEnabled(false);
    stbStatus->setAccessibleName(QStringLiteral("Status bar"));

    m_menus = new DocumentMenus(this, [this](const QString &menu, int index) {
        if (menu == QLatin1String("mnuSubFile"))
            mnuSubFile_Click(index);
        else if (menu == QLatin1String("mnuSubEdit"))
            mnuSubEdit_Click(index);
        else if (menu == QLatin1String("mnuSubInsert"))
            mnuSubInsert_Click(index);
        else if (menu == QLatin1String("mnuSubFormat"))
            mnuSubFormat_Click(index);
        else if (menu == QLatin1String("mnuSubTools"))
            mnuSubTools_Click(index);
        else if (menu == QLatin1String("mnuSubHelp"))
            mnuSubHelp_Click(index);
    });

    m_toolbar = new DocumentToolbar(Toolbar, [this](QAction *button) { Toolbar_ButtonClick(button); }, this);
    m_status = new DocumentStatusBar(stbStatus, this);
    auto *keys = new DocumentKeys(txtRich, this);
    connect(keys, &DocumentKeys::overwriteChanged, m_status, &DocumentStatusBar::setOverwrite);
    connect(m_menus->menu(QStringLiteral("mnuFormat")), &QMenu::aboutToShow, this, &frmDocument::mnuFormat_Click);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (UpdateToolbar)
            SelectionRefresh::RefreshPaste(*this);
    });

    connect(txtRich, &RichTextBox::SelChange, this, &frmDocument::txtRich_SelChange);
    connect(txtRich, &RichTextBox::GotFocus, this, &frmDocument::txtRich_GotFocus);
    Form_Initialize();
}

frmDocument::~frmDocument()
{
    if (!m_unloaded)
        Form_Unload();
}

void frmDocument::Form_Initialize() { UpdateToolbar = true; }

void frmDocument::setTag(const QString &tag)
{
    m_tag = tag;
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
}

void frmDocument::Form_Load()
{
    SetupPage();
    txtRich->SetModify(false);
    m_toolbar->Setup(frmMDI::instance()->ToolbarImages);
    m_status->setPicture(5, QIcon(QStringLiteral(":/bitmaps/202.svg")));
    m_status->setPicture(6, QIcon(QStringLiteral(":/bitmaps/201.svg")));
    txtRich_SelChange();
    picRuler->setHeightTwips(390);
    ShowRuler(Settings::ViewRuler);
    MarkerOffset = picRuler->pixelsToTwips(4);
    txtRich_SelChange();
}

QString frmDocument::Caption() const { return windowTitle(); }

void frmDocument::setCaption(const QString &caption)
{
    setWindowTitle(caption);
    setAccessibleName(caption);
    if (m_subWindow)
        m_subWindow->setWindowTitle(caption);
}

void frmDocument::Show()
{
    frmMDI *frame = frmMDI::instance();
    m_subWindow = frame->mdiArea()->addSubWindow(this);
    m_subWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_subWindow->setWindowTitle(windowTitle());
    m_subWindow->setWindowIcon(QIcon(QStringLiteral(":/icons/penwhirl.svg")));
    // A comfortable first size: the page's width and most of the frame's height.
    m_subWindow->resize(qMin(twipsToPx(PageWidth) + 40, frame->mdiArea()->width()),
                        qMax(300, frame->mdiArea()->height() * 4 / 5));
    if (Settings::DocMaximised)
        m_subWindow->showMaximized();
    else
        m_subWindow->show();
    frame->mdiArea()->setActiveSubWindow(m_subWindow);
    txtRich->setFocus();
}

void frmDocument::set_fileName(const QString &name)
{
    if (!name.isEmpty())
        LoadDocument(name);
}

// ---- page and layout -------------------------------------------------------------

int frmDocument::twipsToPx(double twips) const { return int(std::lround(Units::twipsToPixels(twips))); }
int frmDocument::pxToTwips(int px) const { return Units::pixelsToTwips(px); }

void frmDocument::SetupPage()
{
    PageSetup::SetupPage(*this);
}

void frmDocument::ShowRuler(bool Visible)
{
    picRuler->setVisible(Visible);
    if (QAction *item = m_menus->item(QStringLiteral("mnuSubTools"), 5))
        item->setChecked(Visible);
    if (Visible) {
        UpdateRuler();
        RulerHeight = int(std::lround(picRuler->pixelsToTwips(picRuler->height())));
    } else {
        RulerHeight = 0;
    }
    PositionEditor();
}

void frmDocument::UpdateRuler() { picRuler->UpdateRuler(); }

void frmDocument::PositionEditor()
{
    layoutBars();
    placeEditor();
    // Let the new layout settle and the page frame follow the editor; input
    // waits, so no command can run halfway through.
    constexpr auto settle = QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;
    QCoreApplication::processEvents(settle);
    update();
    QCoreApplication::processEvents(settle);
}

void frmDocument::layoutBars()
{
    const int w = width();
    Toolbar->setGeometry(0, 0, w, Toolbar->sizeHint().height());
    picRuler->setGeometry(0, Toolbar->height(), w, picRuler->height());
    const int statusHeight = stbStatus->sizeHint().height();
    stbStatus->setGeometry(0, height() - statusHeight, w, statusHeight);
}

void frmDocument::placeEditor()
{
    const int top = picRuler->y() + twipsToPx(TopMargin + RulerHeight);
    const double height =
        MaxOf(pxToTwips(this->height()) - pxToTwips(top) - pxToTwips(stbStatus->height()) - 60, 120);
    txtRich->setGeometry(twipsToPx(LeftMargin - 15), top, twipsToPx(LineWidth), twipsToPx(height));
}

void frmDocument::Form_Resize()
{
    const int statusHeight = stbStatus->height();
    const double clientW = pxToTwips(width());
    const double clientH = pxToTwips(height());
    const double left = pxToTwips(txtRich->x());
    const double top = pxToTwips(txtRich->y());
    const double editorW = MinOf(MaxOf(clientW - left, 120), LineWidth + 300);
    const double editorH = MaxOf(clientH - top - pxToTwips(statusHeight) - 120, 120);
    txtRich->resize(twipsToPx(editorW), twipsToPx(editorH));
}

void frmDocument::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutBars();
    placeEditor();
    Form_Resize();
}

void frmDocument::paintEvent(QPaintEvent *)
{
    // The sheet of paper the editor lies on, with an etched border.
    QPainter p(this);
    const int t = Toolbar->height() + twipsToPx(RulerHeight);
    const int w = twipsToPx(PageWidth);
    const int h = twipsToPx(PageHeight);
    p.fillRect(QRect(0, t, w, h), palette().color(QPalette::Light));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(QRect(0, t, w - 2, h - 2));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(QRect(1, t + 1, w - 2, h - 2));
}

// ---- files --------------------------------------------------------------------------

bool frmDocument::IsModified() const { return txtRich->GetModify(); }

int frmDocument::QuerySave()
{
    int answer = Msg::No;
    if (IsModified()) {
        answer = MsgBox(QStringLiteral("'") + Caption()
                            + QStringLiteral("' has not been saved.\r\nDo you wish to save this document?"),
                        Msg::YesNoCancel | Msg::Question);
    }
    if (answer == Msg::Yes)
        SaveDocument();
    return answer;
}

void frmDocument::SetFileName(const QString &path)
{
    FilePath = path;
    setCaption(TitleFromPath(path));
}

void frmDocument::LoadDocument(const QString &path)
{
    txtRich->LoadFile(path);
    if (path.right(3).toLower() == QLatin1String("rtf"))
        SetFileName(path);
}

void frmDocument::OpenIntoWindow()
{
    try {
        const int answer = QuerySave();
        if (answer == Msg::Cancel)
            return;
        if (answer == Msg::Yes && IsModified())
            return;
        CommonDialog &cd = frmMDI::instance()->CommonDialog;
        cd.PrepareFile(FileLocations[OpenDocumentRow].caption, ResString(452), OpenFlags,
                       !FilePath.isEmpty() ? FilePath : FileLocations[OpenDocumentRow].path, QString(), this);
        if (!cd.ShowOpen())
            return;
        LoadDocument(cd.FileName);
    } catch (const RuntimeError &) {
        // The command ends quietly; the document keeps its state.
    }
}

void frmDocument::reportSaveFailure(const QString &path, const QString &why)
{
    MsgBox(QStringLiteral("'%1' could not be saved in %2.\r\n%3\r\n"
                          "Your work is still here. Try Save As to keep it somewhere else.")
               .arg(Caption(), QDir::toNativeSeparators(path), why),
           Msg::Exclamation);
}

bool frmDocument::writeFile(const QString &path, int format)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        txtRich->SaveFile(path, format);
    } catch (const RuntimeError &e) {
        QApplication::restoreOverrideCursor();
        reportSaveFailure(path, e.description());
        return false;
    }
    QApplication::restoreOverrideCursor();
    return true;
}

void frmDocument::SaveDocument()
{
    if (FilePath.isEmpty()) {
        SaveDocumentAs();
        return;
    }
    if (writeFile(FilePath, 0))
        txtRich->SetModify(false);
}

void frmDocument::SaveDocumentAs()
{
    try {
        CommonDialog &cd = frmMDI::instance()->CommonDialog;
        cd.PrepareFile(ResString(1007), ResString(584), SaveFlags,
                       !FilePath.isEmpty() ? FilePath : FileLocations[SaveDocumentRow].path,
                       QStringLiteral("RTF"), this);
        if (!cd.ShowSave())
            return;
        // Write first and take the new name only once the file is safely
        // there: a failed save keeps the document's old name.
        const QString chosen = cd.FileName;
        if (!writeFile(chosen, 0))
            return;
        SetFileName(chosen);
        txtRich->SetModify(false);
    } catch (const RuntimeError &) {
    }
}

void frmDocument::ExportText()
{
    try {
        CommonDialog &cd = frmMDI::instance()->CommonDialog;
        cd.PrepareFile(ResString(582), ResString(583), SaveFlags, FileLocations[SaveDocumentRow].path,
                       QStringLiteral("TXT"), this);
        if (!cd.ShowSave())
            return;
        // A failed export is told (by writeFile): silence would look like success.
        writeFile(cd.FileName, 1);
    } catch (const RuntimeError &) {
    }
}

void frmDocument::PrintDocument() { Printing::PrintDocument(*this); }

// ---- closing --------------------------------------------------------------------------

bool frmDocument::Form_QueryUnload()
{
    const int answer = QuerySave();
    if (answer == Msg::Cancel)
        return false;
    if (answer == Msg::Yes && IsModified())
        return false;
    return true;
}

void frmDocument::UnloadWithoutPrompt()
{
    m_skipPrompt = true;
    if (m_subWindow)
        m_subWindow->close();
    else
        close();
}

void frmDocument::closeEvent(QCloseEvent *event)
{
    if (!m_skipPrompt && !Form_QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    Form_Unload();
}

void frmDocument::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    FreeDocumentSlot(m_tag.toInt());
    if (frmMDI *frame = frmMDI::instance()) {
        frame->documentUnloaded(this);
        if (DocumentsInUse() == 0)
            frame->lastDocumentClosed();
    }
}

// ---- commands ---------------------------------------------------------------------------

void frmDocument::mnuSubFile_Click(int Index)
{
    switch (Index) {
    case 0: {
        try {
            NewDocument(RichTextDoc);
        } catch (const RuntimeError &) {
        }
        break;
    }
    case 1: OpenIntoWindow(); break;
    case 2:
        if (m_subWindow)
            m_subWindow->close();
        break;
    case 4: SaveDocument(); break;
    case 5: SaveDocumentAs(); break;
    case 6: ExportText(); break;
    case 8: PrintDocument(); break;
    case 10: frmMDI::instance()->close(); break;
    default: break;
    }
}

void frmDocument::mnuSubEdit_Click(int Index)
{
    switch (Index) {
    case 0: txtRich->Undo(); break;
    case 2: txtRich->Cut(); break;
    case 3: txtRich->Copy(); break;
    case 4: txtRich->Paste(); break;
    case 5: txtRich->Clear(); break;
    case 6:
        txtRich->setSelStart(0);
        txtRich->setSelLength(int(txtRich->text().size()));
        break;
    default: break;
    }
}

void frmDocument::mnuSubInsert_Click(int) {}
void frmDocument::mnuSubFormat_Click(int Index)
{
    if (Index == 0)
        ShowFontStyle();
    else if (Index == 1)
        ToggleBullet();
}

void frmDocument::mnuSubTools_Click(int Index)
{
    if (Index == 5)
        ShowRuler(!picRuler->isVisibleTo(this));
}

void frmDocument::mnuSubHelp_Click(int) { frmMDI::instance()->mnuSubHelp_Click(0); }

void frmDocument::txtRich_SelChange()
{
    if (!UpdateToolbar)
        return;
    SelectionRefresh::Run(*this);
    UpdateRuler();
}

void frmDocument::txtRich_GotFocus() { UpdateRuler(); }
