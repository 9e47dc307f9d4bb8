#pragma once
// One document: a rich-text editor laid out as its page will print, with its
// toolbar, centimetre ruler and status bar. The window knows nothing of the
// frame that holds it: it is handed the shared services, and asks for what
// it can't do itself (a new window, the word bank, leaving the program) by
// signals.
#include "document/pagegeometry.h"
#include "platform/richtext/format/documentfileio.h"
#include "platform/text/languages.h"

#include <QWidget>

class AppServices;
class DocumentActions;
class DocumentFile;
class DocumentMenus;
class DocumentPage;
class DocumentStatusBar;
class DocumentToolbar;
class QMdiSubWindow;
class QPrinter;
class QStatusBar;
class QToolBar;
class ReadAloud;
class RichTextBox;
class Ruler;
class SpeechEngine;
class TypingSpeech;
class WordPrediction;

class DocumentWindow : public QWidget
{
    Q_OBJECT
public:
    // slot: the window's place in the frame's table of documents (0 to 7).
    // The window sets itself up at once: page, bars, ruler, default font.
    DocumentWindow(AppServices &services, int slot, QWidget *parent = nullptr);
    ~DocumentWindow() override;

    int slot() const { return m_slot; }
    QString caption() const;
    void setCaption(const QString &caption);
    // The frame's sub-window holding this one, once the frame has placed it.
    QMdiSubWindow *subWindow() const;

    RichTextBox *editor() const { return m_editor; }
    QToolBar *toolbar() const { return m_toolbarWidget; }
    // Big toolbar buttons with captions (the "Big Buttons" setting), or the usual ones.
    void setBigButtons(bool on);
    // Shows the settings as they are now (big buttons, the Tools menu's toggles).
    void followSettings();
    Ruler *ruler() const { return m_ruler; }
    QStatusBar *statusBar() const { return m_statusWidget; }
    DocumentActions *actions() const { return m_actions; }
    DocumentMenus *menus() const { return m_menus; }
    // The toolbar's 26 buttons by key, and the six status panels.
    DocumentToolbar *toolbarButtons() const { return m_toolbar; }
    DocumentStatusBar *statusPanels() const { return m_status; }
    DocumentFile *file() const { return m_file; }
    // Reading aloud and speaking as the child types, through one voice.
    SpeechEngine *speech() const { return m_speech; }
    ReadAloud *readAloud() const { return m_readAloud; }
    TypingSpeech *typingSpeech() const { return m_typingSpeech; }
    WordPrediction *wordPrediction() const { return m_prediction; }
    // The language the story is written in: its spelling and its voice. A
    // new story is in the language of the windows; an opened one in the
    // language its file is marked with. Tools > Language changes it, and
    // the story is saved with it.
    const Language &storyLanguage() const { return *m_language; }
    void setStoryLanguage(const Language &language);

    // The word bank's entries, which word prediction offers first.
    void setWordBankWords(const QStringList &entries);

    // Page geometry, twips. Setting it lays the page out again.
    const PageGeometry &page() const { return m_page; }
    void setPageGeometry(const PageGeometry &page);
    // Height of the ruler in twips, 0 while it is hidden.
    int rulerHeight() const { return m_rulerHeight; }
    double markerOffset() const;

    // The frame connects its handlers, then says so: commands carried out by
    // the frame are enabled only where it listens.
    void enableRequests();

    QString filePath() const;
    bool isModified() const;
    // A file that can't be read leaves the document as it was and says why.
    DocumentFileIo::Result loadDocument(const QString &path);

    // Closing: asks to save (false = the window stays).
    bool mayClose();
    // Closes without asking again (the frame's shut-down has already asked).
    void unloadWithoutPrompt();

public slots:
    void openIntoWindow();
    void saveDocument();
    void saveDocumentAs();
    void exportText();
    void printDocument();
    void closeWindow();
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void selectAll();
    void insertDateTime();
    void insertPicture();
    void insertClipart();
    void showFontStyle();
    void toggleBullet();
    void toggleBold();
    void toggleItalic();
    void toggleUnderline();
    void alignLeft();
    void alignCentre();
    void alignRight();
    void toggleRuler();
    // Reads aloud, or stops reading when it is.
    void toggleReadAloud();
    void toggleSpeakAsYouType();
    void toggleWordPrediction();
    // F6: from the text to the toolbar's first button that can be pressed, and back.
    void focusToolbar();
    // Shift+F6: from the text to the ruler's markers, and back.
    void focusRuler();
    void showRuler(bool visible);
    void updateRuler();

signals:
    // Requests for the frame.
    void newDocumentRequested();
    void exitRequested();
    void findRequested();
    void checkSpellingRequested();
    void wordCountRequested();
    void wordBankRequested();
    void aboutRequested();
    void optionsRequested();
    void recoverRequested();
    // The story's language changed (the word bank speaks it too).
    void storyLanguageChanged(const Language &language);
    // The window is going: its slot is free.
    void unloaded(DocumentWindow *document);
    // A header or footer was typed in (the story's text reports its own changes).
    void partsChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Enables the frame's commands by whether the frame listens.
    friend class DocumentActions;

    void setUp();
    void unload();
    void refreshFormatMenu();
    void refreshForSelection();
    void showFileName(const QString &path);
    // Shows the page, header and footer of the story now in the editor.
    void followStory();
    // The text the Edit commands act on: the header or footer while the
    // child types there, else the story.
    RichTextBox *activeText() const;
    void showReading(bool reading);
    void tellNoSound();
    void tellPictureAtCaret();
    void showPaper();
    // Takes the language of the story just read in (or the windows' own).
    void followStoryLanguage();
    void showStoryLanguage();

    AppServices &m_services;
    int m_slot;
    const Language *m_language; // the story's
    PageGeometry m_page;
    PageGeometry m_standardPage; // today's set-up, for a story that brings no page
    QPrinter *m_printer = nullptr; // usable for laying out, or null
    int m_rulerHeight = 0;
    bool m_updateToolbar = false;
    bool m_skipPrompt = false;
    bool m_unloaded = false;
    int m_toldPicture = -1; // where the caret last came to a picture

    RichTextBox *m_editor = nullptr;
    QToolBar *m_toolbarWidget = nullptr;
    Ruler *m_ruler = nullptr;
    DocumentPage *m_pageView = nullptr;
    QStatusBar *m_statusWidget = nullptr;
    DocumentActions *m_actions = nullptr;
    DocumentMenus *m_menus = nullptr;
    DocumentToolbar *m_toolbar = nullptr;
    DocumentStatusBar *m_status = nullptr;
    DocumentFile *m_file = nullptr;
    SpeechEngine *m_speech = nullptr;
    ReadAloud *m_readAloud = nullptr;
    TypingSpeech *m_typingSpeech = nullptr;
    WordPrediction *m_prediction = nullptr;
};
