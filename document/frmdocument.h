#pragma once
// One document: a rich-text editor laid out as its page will print, with its
// toolbar, centimetre ruler and status bar, and the commands of its File menu.
#include "document/ruler.h"

#include <QWidget>

class QAction;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class QToolBar;
class RichTextBox;
class DocumentMenus;
class DocumentStatusBar;
class DocumentToolbar;

class frmDocument : public QWidget
{
    Q_OBJECT
public:
    explicit frmDocument(QWidget *parent = nullptr);
    ~frmDocument() override;

    // The slot index in DocSlots, as decimal text. Setting it the first time loads the window.
    QString Tag() const { return m_tag; }
    void setTag(const QString &tag);
    QString Caption() const;
    void setCaption(const QString &caption);
    // Puts the window into the frame and shows it.
    void Show();
    // Assigning a non-empty name loads that file.
    void set_fileName(const QString &name);

    bool UpdateToolbar = false;

    // Page geometry, twips.
    QString FilePath;
    int LeftMargin = 0;
    int RightMargin = 0;
    int TopMargin = 0;
    int BottomMargin = 0;
    int LineWidth = 0;
    int PageWidth = 0;
    int PageHeight = 0;
    double MarkerOffset = 0;
    int RulerHeight = 0;

    RichTextBox *txtRich = nullptr;
    QToolBar *Toolbar = nullptr;
    Ruler *picRuler = nullptr;
    QStatusBar *stbStatus = nullptr;

    DocumentMenus *menus() const { return m_menus; }
    // The toolbar's 24 buttons by key, and the six status panels.
    DocumentToolbar *toolbarButtons() const { return m_toolbar; }
    DocumentStatusBar *statusPanels() const { return m_status; }
    QMdiSubWindow *subWindow() const { return m_subWindow; }

    bool IsModified() const;
    int QuerySave();
    void SetFileName(const QString &path);
    void LoadDocument(const QString &path);
    void OpenIntoWindow();
    void SaveDocument();
    void SaveDocumentAs();
    void ExportText();
    void SetupPage();
    void ShowRuler(bool Visible);
    void UpdateRuler();
    void PositionEditor();
    void PrintDocument();

    // Closing: asks to save (false = the window stays). Unloading frees the slot.
    bool Form_QueryUnload();
    // Closes without asking again (the frame's shut-down has already asked).
    void UnloadWithoutPrompt();

    void mnuSubFile_Click(int Index);
    void mnuSubEdit_Click(int Index);
    void mnuSubInsert_Click(int Index);
    void mnuSubFormat_Click(int Index);
    void mnuSubTools_Click(int Index);
    void mnuSubHelp_Click(int Index);
    void mnuFormat_Click();
    void Toolbar_ButtonClick(QAction *Button);
    void ShowFontStyle();
    void ToggleBullet();
    void txtRich_SelChange();
    void txtRich_GotFocus();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Initialize();
    void Form_Load();
    void Form_Resize();
    // Toolbar on top, ruler under it, status bar at the bottom.
    void layoutBars();
    // The editor's place below the ruler, its width one text line.
    void placeEditor();
    void Form_Unload();
    int twipsToPx(double twips) const;
    int pxToTwips(int px) const;
    // Writes the document (format 0 RTF, 1 plain text) with the hourglass up;
    // a failure is told to the user and gives false.
    bool writeFile(const QString &path, int format);
    // Tells the user that the document could not be written, and why.
    void reportSaveFailure(const QString &path, const QString &why);

    QString m_tag;
    bool m_loaded = false;
    bool m_skipPrompt = false;
    bool m_unloaded = false;
    DocumentMenus *m_menus = nullptr;
    DocumentToolbar *m_toolbar = nullptr;
    DocumentStatusBar *m_status = nullptr;
    QMdiSubWindow *m_subWindow = nullptr;
};

// Shared helpers.
QString TitleFromPath(const QString &path);
double MinOf(double a, double b);
double MaxOf(double a, double b);
