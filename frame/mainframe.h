#pragma once
// The main window: holds up to eight documents, owns start-up and shut-down
// and the services its windows share (the file, print and font dialog, the
// toolbar icons, the printer), carries out what the document windows ask of
// it, and takes the files that the desktop hands over.
#include "platform/richtext/format/documentfileio.h"
#include "services/appservices.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStackedWidget;
class StartView;
class WindowMenu;
class QPrinter;
class DocumentRecovery;
class DocumentTable;
class RichTextBox;
class RuntimeError;
class DocumentWindow;
class WordBankWindow;
class WordCountDialog;

class MainFrame : public QMainWindow
{
    Q_OBJECT
public:
    MainFrame();
    ~MainFrame() override;
    // The Window menu, shown after Tools while a document is active.
    WindowMenu *windowMenu() const { return m_windowMenu; }

    // The open documents.
    DocumentTable &documents() { return *m_documents; }

    AppServices &services() { return m_services; }
    ::CommonDialog &commonDialog() { return m_services.commonDialog(); }
    QMdiArea *mdiArea() const { return m_mdiArea; }

    // Runs the start-up sequence and opens the files named on the command
    // line; when none of them opens, a blank document takes their place.
    void startUp(const QStringList &files = {});
    // What the frame shows while no story is open.
    StartView *startView() const { return m_start; }
    // Opens an RTF or text file in a new document window (any other file is
    // left alone). A file that can't be read leaves no window behind, and the
    // result says what was wrong. Raises RuntimeError 402 while a modal
    // window is up.
    DocumentFileIo::Result openDocumentFile(const QString &path);
    void showOpenDialog();
    bool executeShellRequest(const QString &request);

    // Puts a new document window into the frame and shows it.
    void showDocument(DocumentWindow *document);

    // The document whose window is active, if any.
    DocumentWindow *activeDocument() const;

    // The frame's place on the screen: fits the screen's free area, as
    // last left by the user when that still fits.
    void placeOnScreen();

    // The floating word bank, while it exists.
    WordBankWindow *wordBank() const;

    // Snapshots of unsaved work (exists once startUp has run).
    DocumentRecovery *recovery() const { return m_recovery; }
    // At start-up, in the one running copy: offers the work a crashed run left.
    void offerRecovery();

public slots:
    void newDocument();
    void exitProgram();
    void showWordBank();
    void showFind();
    void showWordCount();
    void showOptions();
    void showAbout();
    void recoverUnsavedWork();

signals:
    // No document is open any more: the word bank closes with the last one.
    void allDocumentsClosed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // A file handed over from outside: the shell's request or the command line.
    void openHandedOverFile(const QString &path);
    // Told once the request has been answered, so that the launch that
    // handed the file over never waits for a message box to be closed.
    struct OpenFailure;
    void reportOpenError(const OpenFailure &failure);
    void tellOpenFailures();
    void buildFrameMenus();
    void showMenusFor(DocumentWindow *document);
    // Moves (and if need be shrinks) a story that is not maximised into the documents' area.
    void bringIntoView(QMdiSubWindow *sub);
    // The windows' colours as the settings have them, the toolbar pictures drawn for them.
    void followColours();
    // No story open: the start view, with the keyboard on "New story".
    void showStartView();
    void openRecentStory(const QString &path);
    void documentUnloaded(DocumentWindow *document);
    bool mayClose();
    void unload();
    void savePlacement();
    // The editor of the active document, for the windows that act on it.
    RichTextBox *activeEditor() const;
    void unloadWordBank();
    // The word bank's words to spelling and to every document's word prediction.
    void shareWordBankWords(const QStringList &words);

    AppServices m_services;
    QStackedWidget *m_stack = nullptr;
    QMdiArea *m_mdiArea = nullptr;
    StartView *m_start = nullptr;
    std::unique_ptr<DocumentTable> m_documents;
    QList<QMenu *> m_frameMenus;
    WindowMenu *m_windowMenu = nullptr;
    QPointer<WordBankWindow> m_wordBank;
    QPointer<WordCountDialog> m_wordCount;
    DocumentRecovery *m_recovery = nullptr;
    struct OpenFailure
    {
        QString path;
        bool blockedByDialog = false; // not tried: a modal window was up
        DocumentFileIo::Result result;
    };
    QList<OpenFailure> m_openFailures; // not told yet
    bool m_tellingOpenFailures = false;
};
