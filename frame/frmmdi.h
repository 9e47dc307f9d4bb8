#pragma once
// The main window: holds up to eight documents, owns start-up and shut-down,
// the shared file/print/font dialog, the toolbar icons and the printer, and
// takes the files that the desktop hands over.
#include "platform/commondialog/commondialog.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <memory>

class QMdiArea;
class QMenu;
class QPrinter;
class frmDocument;

class frmMDI : public QMainWindow
{
    Q_OBJECT
public:
    frmMDI();
    ~frmMDI() override;

    // The one frame of the process (null before it exists and after it is gone).
    static frmMDI *instance();

    ::CommonDialog CommonDialog;
    // Icons 111 to 128 at indices 1 to 18 (index 0 is unused).
    QList<QIcon> ToolbarImages;
    // Information context of the default printer; null when none is installed.
    std::unique_ptr<QPrinter> PrinterDC;

    QMdiArea *mdiArea() const { return m_mdiArea; }

    // Runs the start-up sequence; the first blank document is open afterwards.
    void MDIForm_Load();
    void ReadSettings();
    void OpenDocumentFile(const QString &Path);
    void ShowOpenDialog();
    // A file named on the command line: opened like a handed-over one, with
    // its errors reported the same way, but without the request's brackets
    // (so any name will do).
    void OpenStartupFile(const QString &Path);
    void MDIForm_LinkExecute(const QString &CmdStr, bool &Cancel);

    void mnuSubFile_Click(int Index);
    void mnuSubTools_Click(int Index);
    void mnuSubHelp_Click(int Index);

    // The document whose window is active, if any.
    frmDocument *activeDocument() const;

    // Called by a document window as it unloads.
    void documentUnloaded(frmDocument *document);
    void lastDocumentClosed();

signals:
    // No document is open any more: the word bank closes with the last one.
    void allDocumentsClosed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void reportOpenError(const class RuntimeError &error);
    void buildFrameMenus();
    void showMenusFor(frmDocument *document);
    bool MDIForm_QueryUnload();
    void MDIForm_Unload();

    QMdiArea *m_mdiArea = nullptr;
    QList<QMenu *> m_frameMenus;
};
