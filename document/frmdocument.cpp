/*
 * Builds one document window and routes its commands. The constructor stacks the toolbar, ruler,
 * page view and status bar in a vertical layout. It also creates the helpers that do the file,
 * speech, prediction, menu and toolbar work, and wires their signals. Form_Load then fits the page
 * and brings the bars into line with the settings. Most commands pass straight to the editor,
 * DocumentFile or Formatting, and txtRich_SelChange keeps the toolbar and ruler in step with the
 * selection. Closing runs closeEvent, which asks DocumentFile unless m_skipPrompt is set, and then
 * Form_Unload, which stops speech and emits unloaded once.
 */
#include "document/frmdocument.h"

#include "document/documentactions.h"
#include "document/documentfile.h"
#include "document/datetime/frmdatetime.h"
#include "document/documentpage.h"
#include "document/formatting.h"
#include "document/keyboard.h"
#include "document/menus.h"
#include "document/pagesetup.h"
#include "document/pictures/insertpicture.h"
#include "document/prediction/wordprediction.h"
#include "document/printing.h"
#include "document/ruler.h"
#include "document/selectionrefresh.h"
#include "document/speech/readaloud.h"
#include "document/speech/typingspeech.h"
#include "document/statusbar.h"
#include "document/toolbar.h"
#include "platform/richtext/richtextbox.h"
#include "platform/speech/speechengine.h"
#include "services/appservices.h"
#include "services/filelocations.h"
#include "services/settings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The ruler's height, and how far a marker's picture reaches left of its position.
constexpr int RulerHeightTwips = 390;
constexpr int MarkerOffsetPixels = 4;
} // namespace

// ---- creation -----------------------------------------------------------------------

frmDocument::frmDocument(AppServices &services, int slot, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_slot(slot)
{
    m_editor = new RichTextBox;
    m_editor->setObjectName(QStringLiteral("txtRich"));
    m_editor->setAccessibleName(QStringLiteral("Document text"));
    m_toolbarWidget = new QToolBar(this);
    m_toolbarWidget->setObjectName(QStringLiteral("Toolbar"));
    m_toolbarWidget->setAccessibleName(QStringLiteral("Toolbar"));
    m_ruler = new Ruler(*m_editor, this);
    m_ruler->setObjectName(QStringLiteral("picRuler"));
    m_ruler->setAccessibleName(QStringLiteral("Ruler"));
    m_pageView = new DocumentPage(m_editor, this);
    m_statusWidget = new QStatusBar(this);
    m_statusWidget->setObjectName(QStringLiteral("stbStatus"));
    m_statusWidget->setSizeGripEnabled(false);
    m_statusWidget->setAccessibleName(QStringLiteral("Status bar"));

    // Zero margins and spacing butt the bars together. Only the page view has stretch 1, so it
    // takes all the height the bars leave, including the ruler's while the ruler is hidden.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbarWidget);
    layout->addWidget(m_ruler);
    layout->addWidget(m_pageView, 1);
    layout->addWidget(m_statusWidget);

    m_actions = new DocumentActions(*this);
    m_menus = new DocumentMenus(*m_actions, this);
    m_toolbar = new DocumentToolbar(m_toolbarWidget, *m_actions, this);
    m_status = new DocumentStatusBar(m_statusWidget, this);
    // The lambda reads the window title each time DocumentFile calls it, so DocumentFile sees the
    // caption as it is then, not as it was here.
    m_file = new DocumentFile(*m_editor, services.commonDialog(), services.settings(), this,
                              [this] { return Caption(); });
    connect(m_file, &DocumentFile::fileNameChanged, this, &frmDocument::showFileName);

    m_speech = new SpeechEngine(this);
    m_speech->setRate(services.settings().speechRate());
    m_typingSpeech = new TypingSpeech(*m_editor, *m_speech, services.settings(), this);
    m_readAloud = new ReadAloud(*m_editor, *m_speech, this);
    connect(m_readAloud, &ReadAloud::readingChanged, this, &frmDocument::showReading);
    connect(m_speech, &SpeechEngine::soundUnavailable, this, &frmDocument::tellNoSound);
    m_prediction = new WordPrediction(*m_editor, *m_speech, services.settings(), this);
    // Word prediction pauses while the text is read aloud. It resumes when reading stops, through
    // the same readingChanged signal that relabels the Read Aloud command.
    connect(m_readAloud, &ReadAloud::readingChanged, m_prediction, &WordPrediction::setPaused);
    // The options, or another window, may change the settings while this one is open.
    connect(&services.settings(), &Settings::changed, this, &frmDocument::followSettings);

    auto *keys = new DocumentKeys(m_editor, this);
    connect(keys, &DocumentKeys::overwriteChanged, m_status, &DocumentStatusBar::setOverwrite);
    // The Bullet item's check is set from the current selection each time the menu that holds it
    // opens.
    connect(m_menus->menuOf(Command::Bullet), &QMenu::aboutToShow, this, &frmDocument::mnuFormat_Click);
    // Until the end of the constructor sets m_updateToolbar, clipboard changes leave the Paste
    // command alone.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (m_updateToolbar)
            SelectionRefresh::RefreshPaste(*m_actions);
    });
    connect(m_editor, &RichTextBox::SelChange, this, &frmDocument::txtRich_SelChange);
    connect(m_editor, &RichTextBox::GotFocus, this, &frmDocument::UpdateRuler);
    // The Redo command is enabled exactly while the editor has something to redo.
    connect(m_editor, &QTextEdit::redoAvailable, m_actions->action(Command::Redo), &QAction::setEnabled);
    // Focus given to the window passes on to the editor.
    setFocusProxy(m_editor);
    // Set before Form_Load, so that its call to txtRich_SelChange is not skipped by the guard
    // there.
    m_updateToolbar = true;
    Form_Load();
}

frmDocument::~frmDocument()
{
    // Form_Unload runs at most once; a window already unloaded through closeEvent is not unloaded
    // again here.
    if (!m_unloaded)
        Form_Unload();
}

void frmDocument::Form_Load()
{
    bool printable = false;
    // SetupPage fills printable, and the Print command is enabled only when it comes back true.
    m_page = PageSetup::SetupPage(*m_editor, m_services.printerDC(), m_services.settings(), &printable);
    m_actions->action(Command::Print)->setEnabled(printable);
    m_ruler->setPageGeometry(m_page);
    m_pageView->setPageGeometry(m_page);
    // The page set-up above edits the document, so the modified flag is cleared after it and a new
    // window starts unchanged.
    m_editor->SetModify(false);
    m_toolbar->Setup(m_services.toolbarImages());
    m_toolbar->setBigButtons(m_services.settings().bigButtons());
    m_status->setPicture(5, QIcon(QStringLiteral(":/bitmaps/202.svg")));
    m_status->setPicture(6, QIcon(QStringLiteral(":/bitmaps/201.svg")));
    // The ruler's height is set before ShowRuler, which turns the ruler's pixel height into
    // m_rulerHeight.
    m_ruler->setHeightTwips(RulerHeightTwips);
    m_ruler->setMarkerOffsetPixels(MarkerOffsetPixels);
    ShowRuler(m_services.settings().viewRuler());
    followSettings();
    // Brings the toolbar buttons and the ruler into line with the starting selection.
    txtRich_SelChange();
    // Clip art is offered only where a collection is installed.
    m_actions->action(Command::Clipart)->setVisible(ClipArtInstalled());
}

void frmDocument::enableRequests() { m_actions->enableRequests(); }

void frmDocument::setBigButtons(bool on) { m_toolbar->setBigButtons(on); }

void frmDocument::followSettings()
{
    const Settings &settings = m_services.settings();
    // setBigButtons runs only when the toolbar's size differs from the settings; the two check
    // items are set from the settings every time.
    if (m_toolbar->bigButtons() != settings.bigButtons())
        setBigButtons(settings.bigButtons());
    m_actions->action(Command::SpeakAsYouType)->setChecked(settings.speakAsYouType());
    m_actions->action(Command::WordPrediction)->setChecked(settings.wordPrediction());
}

QString frmDocument::Caption() const { return windowTitle(); }

void frmDocument::setCaption(const QString &caption)
{
    // The caption is also the accessible name. Inside the frame, the sub-window's title is set as
    // well.
    setWindowTitle(caption);
    setAccessibleName(caption);
    if (QMdiSubWindow *sub = subWindow())
        sub->setWindowTitle(caption);
}

// Null when the parent is not a QMdiSubWindow, or when there is no parent, since qobject_cast
// gives null then.
QMdiSubWindow *frmDocument::subWindow() const { return qobject_cast<QMdiSubWindow *>(parentWidget()); }

void frmDocument::setPageGeometry(const PageGeometry &page)
{
    m_page = page;
    m_ruler->setPageGeometry(page);
    m_pageView->setPageGeometry(page);
}

double frmDocument::MarkerOffset() const { return m_ruler->MarkerOffset(); }

// ---- ruler ---------------------------------------------------------------------------

void frmDocument::ShowRuler(bool Visible)
{
    m_ruler->setVisible(Visible);
    m_actions->action(Command::ViewRuler)->setChecked(Visible);
    if (Visible) {
        UpdateRuler();
        // Kept in twips, rounded to the nearest whole twip; it is 0 while the ruler is hidden.
        m_rulerHeight = int(std::lround(m_ruler->pixelsToTwips(m_ruler->height())));
    } else {
        m_rulerHeight = 0;
    }
    // The page moves up or down at once, not at the next turn of the event loop.
    layout()->activate();
}

void frmDocument::FocusToolbar()
{
    // One command moves focus into the toolbar; used again while a toolbar control has focus, it
    // sends focus back to the editor.
    QWidget *focus = QApplication::focusWidget();
    if (m_toolbar->holds(focus)) {
        m_editor->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    m_toolbar->takeKeyboard();
}

void frmDocument::FocusRuler() { m_ruler->FocusMarkers(); }

// isVisibleTo(this) asks whether the ruler is shown within this window, whether or not the window
// itself is on screen.
void frmDocument::ToggleRuler() { ShowRuler(!m_ruler->isVisibleTo(this)); }

void frmDocument::UpdateRuler() { m_ruler->UpdateRuler(); }

// ---- speech ------------------------------------------------------------------------------

void frmDocument::ToggleReadAloud()
{
    // One command starts reading and also stops it, depending on ReadAloud's state.
    if (m_readAloud->isReading())
        m_readAloud->stop();
    else
        m_readAloud->start();
}

void frmDocument::ToggleSpeakAsYouType()
{
    Settings &settings = m_services.settings();
    // The action's check state is copied into the settings, which are saved at once.
    settings.setSpeakAsYouType(m_actions->action(Command::SpeakAsYouType)->isChecked());
    settings.save();
}

void frmDocument::ToggleWordPrediction()
{
    Settings &settings = m_services.settings();
    settings.setWordPrediction(m_actions->action(Command::WordPrediction)->isChecked());
    settings.save();
    // As for speak-as-you-type, and then the prediction updates at once for the new setting.
    m_prediction->update();
}

void frmDocument::setWordBankWords(const QStringList &entries) { m_prediction->setWordBank(entries); }

void frmDocument::showReading(bool reading)
{
    QAction *action = m_actions->action(Command::ReadAloud);
    // While reading, the action shows Stop labels, and Read labels otherwise. The menu text
    // carries an accelerator and the tooltip does not.
    const QString tip = reading ? QStringLiteral("Stop Reading") : QStringLiteral("Read Aloud");
    action->setText(reading ? QStringLiteral("Stop Re&ading") : QStringLiteral("Read &Aloud"));
    action->setToolTip(tip);
    action->setIconText(reading ? QStringLiteral("Stop") : QStringLiteral("Read")); // under a big button
    // When the action has a toolbar button, the button's accessible name follows the tooltip.
    if (QWidget *button = m_toolbar->widgetFor(action))
        button->setAccessibleName(tip);
}

void frmDocument::tellNoSound()
{
    // Told beside the page, not in a message box: the words go on lighting
    // up, and Stop, F5 and Esc must stay within reach.
    m_status->setMessage(QStringLiteral("No loudspeaker: the words light up without sound."),
                         QStringLiteral("Penwhirl cannot find a loudspeaker, so it lights up the words without "
                                        "saying them. Check that the sound is switched on and that the speakers "
                                        "or headphones are plugged in."));
}

// ---- files ------------------------------------------------------------------------------

QString frmDocument::FilePath() const { return m_file->FilePath(); }
// File work is passed to DocumentFile, and the caption follows it through fileNameChanged and
// showFileName.
bool frmDocument::IsModified() const { return m_file->IsModified(); }
DocumentFileIo::Result frmDocument::LoadDocument(const QString &path) { return m_file->LoadDocument(path); }
void frmDocument::OpenIntoWindow() { m_file->OpenIntoWindow(); }
void frmDocument::SaveDocument() { m_file->SaveDocument(); }
void frmDocument::SaveDocumentAs() { m_file->SaveDocumentAs(); }
void frmDocument::ExportText() { m_file->ExportText(); }

void frmDocument::showFileName(const QString &path)
{
    setCaption(titleFromPath(path));
}

void frmDocument::PrintDocument()
{
    // Prints with the page geometry fitted at load, and passes the caption along.
    Printing::PrintDocument(*m_editor, m_page, Caption(), m_services.commonDialog(), this);
}

// ---- closing ------------------------------------------------------------------------------

bool frmDocument::Form_QueryUnload() { return m_file->MayClose(); }

void frmDocument::CloseWindow()
{
    // Inside the frame the sub-window is closed; otherwise this widget is closed itself.
    if (QMdiSubWindow *sub = subWindow())
        sub->close();
    else
        close();
}

void frmDocument::UnloadWithoutPrompt()
{
    // Set before closing, so that closeEvent does not ask DocumentFile whether the window may
    // close.
    m_skipPrompt = true;
    CloseWindow();
}

void frmDocument::closeEvent(QCloseEvent *event)
{
    // A refused close is ignored, which leaves the window, its document and its speech as they
    // were.
    if (!m_skipPrompt && !Form_QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    Form_Unload();
}

void frmDocument::Form_Unload()
{
    // m_unloaded makes this run once, whether it is reached from closeEvent or from the
    // destructor. Reading and speech stop before unloaded is emitted.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_readAloud->stop();
    m_speech->stop();
    emit unloaded(this);
}

// ---- editing and formatting ------------------------------------------------------------

void frmDocument::Undo() { m_editor->Undo(); }
void frmDocument::Redo() { m_editor->redo(); }
void frmDocument::Cut() { m_editor->Cut(); }
void frmDocument::Copy() { m_editor->Copy(); }
void frmDocument::Paste() { m_editor->Paste(); }
void frmDocument::Clear() { m_editor->Clear(); }

void frmDocument::SelectAll()
{
    // Selects from position 0 over the whole length of the editor's text.
    m_editor->setSelStart(0);
    m_editor->setSelLength(int(m_editor->text().size()));
}

void frmDocument::InsertDateTime()
{
    frmDateTime dialog(this, *m_editor);
    // exec blocks until the date and time dialog closes; the dialog works on the editor it was
    // given.
    dialog.exec();
}

void frmDocument::InsertPicture() { InsertPictureFile(*m_editor, m_services.commonDialog(), m_services.settings(), this); }

void frmDocument::InsertClipart()
{
    ClipArtGalleryOptions options;
    // The gallery options come from the services: the teacher gate, and the big-buttons setting,
    // which also asks for big text.
    options.askTeacher = m_services.teacherGate();
    options.bigText = m_services.settings().bigButtons();
    InsertClipArt(*m_editor, this, QString(), options);
}

void frmDocument::ShowFontStyle()
{
    if (Formatting::ShowFontStyle(*m_editor, m_services.commonDialog(), this))
        txtRich_SelChange(); // bold and italic may have changed
}

void frmDocument::ToggleBullet()
{
    Formatting::ToggleBullet(*m_editor);
    txtRich_SelChange();
}

void frmDocument::ToggleBold()
{
    QAction *button = m_actions->action(Command::Bold);
    // The button first drops its mixed look and then takes the value ToggleBold returns, which is
    // the text's new state.
    m_toolbar->setMixed(button, false);
    // Over a mixed selection the click may have released the button while
    // the text became bold: show what the text now is.
    button->setChecked(Formatting::ToggleBold(*m_editor));
}

void frmDocument::ToggleItalic()
{
    QAction *button = m_actions->action(Command::Italic);
    m_toolbar->setMixed(button, false);
    button->setChecked(Formatting::ToggleItalic(*m_editor));
}

void frmDocument::ToggleUnderline() { Formatting::ToggleUnderline(*m_editor); }

void frmDocument::AlignLeft() { m_editor->setSelAlignment(RichTextBox::AlignLeft); }
void frmDocument::AlignCentre() { m_editor->setSelAlignment(RichTextBox::AlignCentre); }
void frmDocument::AlignRight() { m_editor->setSelAlignment(RichTextBox::AlignRight); }

// SelBullet gives an empty optional for a mixed selection, and that is not equal to false. So the
// item is left unchecked only when no paragraph in the selection has a bullet.
void frmDocument::mnuFormat_Click()
{
    // Mixed bullets show the item checked.
    m_actions->action(Command::Bullet)->setChecked(m_editor->SelBullet() != std::optional<bool>(false));
}

void frmDocument::txtRich_SelChange()
{
    // Skipped until the constructor sets m_updateToolbar. After that, each selection change
    // refreshes the actions, the toolbar and the ruler.
    if (!m_updateToolbar)
        return;
    SelectionRefresh::Run(*m_actions, *m_toolbar, *m_editor);
    UpdateRuler();
}
