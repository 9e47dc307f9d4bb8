/*
 * Builds one document window and carries out its commands. The constructor makes the editor,
 * toolbar, ruler, page view and status bar, stacks them in one column, then makes the helpers
 * (actions, menus, file, speech, prediction) and wires their signals back here. setUp takes the
 * page from the printer and settings; followStory lays out the page, ruler, header and footer
 * again each time a story is loaded. The Edit commands go through activeText, so they act on
 * whichever of story, header or footer has the focus. Closing runs through closeEvent and unload,
 * which stops speech and emits unloaded only once.
 */
#include "document/documentwindow.h"

#include "document/documentactions.h"
#include "document/documentfile.h"
#include "document/datetime/datetimedialog.h"
#include "document/documentpage.h"
#include "document/formatting.h"
#include "document/keyboard.h"
#include "document/menus.h"
#include "document/pagesetup.h"
#include "document/pictures/insertpicture.h"
#include "document/prediction/predictionstrip.h"
#include "document/prediction/wordprediction.h"
#include "document/printing.h"
#include "document/ruler.h"
#include "document/selectionrefresh.h"
#include "document/speech/readaloud.h"
#include "document/speech/typingspeech.h"
#include "document/statusbar.h"
#include "document/toolbar.h"
#include "platform/richtext/format/documentparts.h"
#include "platform/accessibility/announcer.h"
#include "platform/richtext/richtextbox.h"
#include "platform/speech/speechengine.h"
#include "services/appservices.h"
#include "services/filelocations.h"
#include "services/settings.h"
#include "services/windowcolours.h"
#include "platform/richtext/format/documentcodec.h"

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

DocumentWindow::DocumentWindow(AppServices &services, int slot, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_slot(slot)
    , m_language(&services.settings().windowLanguage())
{
    // Made first: the ruler, the page view, the file and the speech helpers all take this editor
    // when they are built.
    m_editor = new RichTextBox;
    m_editor->setObjectName(QStringLiteral("txtRich"));
    m_editor->setAccessibleName(tr("Document text"));
    m_toolbarWidget = new QToolBar(this);
    m_toolbarWidget->setObjectName(QStringLiteral("Toolbar"));
    m_toolbarWidget->setAccessibleName(tr("Toolbar"));
    m_ruler = new Ruler(*m_editor, this);
    m_ruler->setObjectName(QStringLiteral("picRuler"));
    m_ruler->setAccessibleName(tr("Ruler"));
    m_pageView = new DocumentPage(m_editor, this);
    m_statusWidget = new QStatusBar(this);
    m_statusWidget->setObjectName(QStringLiteral("stbStatus"));
    m_statusWidget->setSizeGripEnabled(false);
    m_statusWidget->setAccessibleName(tr("Status bar"));

    // Top to bottom: toolbar, ruler, page, status bar. Only the page has a stretch, so it takes
    // all the height the bars leave.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbarWidget);
    layout->addWidget(m_ruler);
    layout->addWidget(m_pageView, 1);
    layout->addWidget(m_statusWidget);

    // The helpers wrap widgets made above, so they must come after them.
    m_actions = new DocumentActions(*this);
    m_menus = new DocumentMenus(*m_actions, this);
    m_toolbar = new DocumentToolbar(m_toolbarWidget, *m_actions, this);
    m_status = new DocumentStatusBar(m_statusWidget, this);
    // The caption is handed over as a function, so the file reads the window's title as it is at
    // each call, not as it is now.
    m_file = new DocumentFile(*m_editor, services.commonDialog(), services.settings(), this,
                              [this] { return caption(); });
    connect(m_file, &DocumentFile::fileNameChanged, this, &DocumentWindow::showFileName);
    // Qt calls slots in the order they were connected, so the story's language is taken before its
    // page and parts are laid out.
    connect(m_file, &DocumentFile::storyLoaded, this, &DocumentWindow::followStoryLanguage);
    connect(m_file, &DocumentFile::storyLoaded, this, &DocumentWindow::followStory);
    // Typing in the page's header or footer is passed on as this window's partsChanged.
    connect(m_pageView, &DocumentPage::partChanged, this, &DocumentWindow::partsChanged);

    // The rate is read from the settings only here; followSettings does not set it again.
    m_speech = new SpeechEngine(this);
    m_speech->setRate(services.settings().speechRate());
    m_typingSpeech = new TypingSpeech(*m_editor, *m_speech, services.settings(), this);
    m_readAloud = new ReadAloud(*m_editor, *m_speech, this);
    connect(m_readAloud, &ReadAloud::readingChanged, this, &DocumentWindow::showReading);
    connect(m_speech, &SpeechEngine::soundUnavailable, this, &DocumentWindow::tellNoSound);
    m_prediction = new WordPrediction(*m_editor, *m_speech, services.settings(), this);
    // The words offered stand below the page, above the status bar.
    layout->insertWidget(layout->indexOf(m_statusWidget), m_prediction->bar());
    // Prediction is paused while the story is read aloud and starts again when reading stops.
    connect(m_readAloud, &ReadAloud::readingChanged, m_prediction, &WordPrediction::setPaused);
    // The options, or another window, may change the settings while this one is open.
    connect(&services.settings(), &Settings::changed, this, &DocumentWindow::followSettings);

    auto *keys = new DocumentKeys(m_editor, this);
    connect(keys, &DocumentKeys::overwriteChanged, m_status, &DocumentStatusBar::setOverwrite);
    // The Bullet item's check mark is worked out only as its menu opens.
    connect(m_menus->menuOf(Command::Bullet), &QMenu::aboutToShow, this, &DocumentWindow::refreshFormatMenu);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        // Before construction sets m_updateToolbar, a clipboard change leaves the Paste button
        // alone.
        if (m_updateToolbar)
            SelectionRefresh::refreshPaste(*m_actions);
    });
    // Each caret move refreshes the buttons and ruler, then may name a picture.
    connect(m_editor, &RichTextBox::selectionMoved, this, &DocumentWindow::refreshForSelection);
    connect(m_editor, &RichTextBox::selectionMoved, this, &DocumentWindow::tellPictureAtCaret);
    connect(m_editor, &RichTextBox::focusReceived, this, &DocumentWindow::updateRuler);
    connect(m_editor, &QTextEdit::redoAvailable, m_actions->action(Command::Redo), &QAction::setEnabled);
    // Focus given to the window goes to the story's text.
    setFocusProxy(m_editor);
    showPaper();
    // Set before setUp, so that the refreshForSelection call inside setUp does its work.
    m_updateToolbar = true;
    setUp();
    // A new story is marked with the windows' language, the one m_language was given above.
    DocumentCodec::setStoryLanguage(*m_editor->document(), m_language->rtfLanguage);
    showStoryLanguage();
}

void DocumentWindow::setStoryLanguage(const Language &language)
{
    // Languages are compared by address: passing the current one again does nothing and leaves the
    // story unmodified.
    if (&language == m_language)
        return;
    m_language = &language;
    // The language is kept in the story's file: the story needs saving.
    DocumentCodec::setStoryLanguage(*m_editor->document(), language.rtfLanguage);
    // Marking the story modified makes closing ask to save the new language.
    m_editor->document()->setModified(true);
    showStoryLanguage();
}

void DocumentWindow::followStoryLanguage()
{
    QTextDocument &story = *m_editor->document();
    // Null when the file carries no mark or one that no known language has; the story then takes
    // the windows' language.
    const Language *marked = Languages::byRtfLanguage(DocumentCodec::storyLanguage(story));
    m_language = marked ? marked : &m_services.settings().windowLanguage();
    // Written back, so the story carries a language mark from now on even when its file had none.
    DocumentCodec::setStoryLanguage(story, m_language->rtfLanguage);
    showStoryLanguage();
}

void DocumentWindow::showStoryLanguage()
{
    m_speech->setVoice(m_language->voice);
    m_prediction->setLanguage(*m_language);
    m_typingSpeech->setLanguage(m_language->code);
    const QList<QAction *> &items = m_actions->languageActions();
    const qsizetype index = Languages::indexOf(*m_language);
    // A language outside the list of menu items leaves the check marks as they are.
    if (index >= 0 && index < items.size())
        items.at(index)->setChecked(true);
    emit storyLanguageChanged(*m_language);
}

DocumentWindow::~DocumentWindow()
{
    // unload may already have run from closeEvent; this keeps speech from being stopped, and
    // unloaded emitted, a second time.
    if (!m_unloaded)
        unload();
}

void DocumentWindow::setUp()
{
    bool printable = false;
    // The printer is usable only when setupPage says so through printable; the page found is also
    // kept as the standard for stories that bring none.
    m_page = PageSetup::setupPage(*m_editor, m_services.printerDC(), m_services.settings(), &printable);
    m_standardPage = m_page;
    // Null when the printer is not usable; followStory lays pages out with this printer.
    m_printer = printable ? m_services.printerDC() : nullptr;
    m_actions->action(Command::Print)->setEnabled(printable);
    followStory();
    // Cleared after the page and parts are laid out, so the set-up itself does not count as an
    // edit.
    m_editor->setModified(false);
    m_toolbar->setUp(m_services.toolbarImages());
    m_toolbar->setBigButtons(m_services.settings().bigButtons());
    m_status->setPicture(5, QIcon(QStringLiteral(":/bitmaps/202.svg")));
    m_status->setPicture(6, QIcon(QStringLiteral(":/bitmaps/201.svg")));
    m_ruler->setHeightTwips(RulerHeightTwips);
    m_ruler->setMarkerOffsetPixels(MarkerOffsetPixels);
    showRuler(m_services.settings().viewRuler());
    // Runs after the buttons and ruler are set up; it sets the button size again only if the
    // setting differs.
    followSettings();
    refreshForSelection();
    // Clip art is offered only where a collection is installed.
    m_actions->action(Command::Clipart)->setVisible(clipArtInstalled());
}

void DocumentWindow::enableRequests() { m_actions->enableRequests(); }

void DocumentWindow::setBigButtons(bool on) { m_toolbar->setBigButtons(on); }

void DocumentWindow::showPaper()
{
    // Black on white paper, as it prints, whatever the windows' colours.
    const QPalette paper = WindowColours::paper(QApplication::palette());
    // Both get the paper palette, so the margins and the text show the same paper.
    m_editor->setPalette(paper);
    m_pageView->setPalette(paper);
}

void DocumentWindow::followSettings()
{
    const Settings &settings = m_services.settings();
    showPaper();
    // The toolbar is built again only when the setting has really changed.
    if (m_toolbar->bigButtons() != settings.bigButtons())
        setBigButtons(settings.bigButtons());
    m_actions->action(Command::SpeakAsYouType)->setChecked(settings.speakAsYouType());
    m_actions->action(Command::WordPrediction)->setChecked(settings.wordPrediction());
    m_prediction->followSettings();
    m_actions->showLocks(settings);
}

QString DocumentWindow::caption() const { return windowTitle(); }

void DocumentWindow::setCaption(const QString &caption)
{
    setWindowTitle(caption);
    setAccessibleName(caption);
    // Null until the frame places the window; after that the sub-window's title bar shows the
    // caption too.
    if (QMdiSubWindow *sub = subWindow())
        sub->setWindowTitle(caption);
}

// The cast gives null when the parent is not a sub-window or there is no parent.
QMdiSubWindow *DocumentWindow::subWindow() const { return qobject_cast<QMdiSubWindow *>(parentWidget()); }

void DocumentWindow::setPageGeometry(const PageGeometry &page)
{
    m_page = page;
    m_ruler->setPageGeometry(page);
    m_pageView->setPageGeometry(page);
}

double DocumentWindow::markerOffset() const { return m_ruler->markerOffset(); }

// ---- ruler ---------------------------------------------------------------------------

void DocumentWindow::showRuler(bool visible)
{
    m_ruler->setVisible(visible);
    m_actions->action(Command::ViewRuler)->setChecked(visible);
    if (visible) {
        updateRuler();
        // Kept in twips, rounded to a whole number, as other code reads it through rulerHeight().
        m_rulerHeight = int(std::lround(m_ruler->pixelsToTwips(m_ruler->height())));
    } else {
        m_rulerHeight = 0;
    }
    // The page moves up or down at once, not at the next turn of the event loop.
    layout()->activate();
}

void DocumentWindow::focusToolbar()
{
    QWidget *focus = QApplication::focusWidget();
    // F6 again while the toolbar holds the focus sends the keyboard back to the text.
    if (m_toolbar->holds(focus)) {
        m_editor->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    m_toolbar->takeKeyboard();
}

void DocumentWindow::focusRuler() { m_ruler->focusMarkers(); }

// isVisibleTo rather than isVisible, so the toggle reads the ruler's own state even while the
// window itself is hidden.
void DocumentWindow::toggleRuler() { showRuler(!m_ruler->isVisibleTo(this)); }

void DocumentWindow::updateRuler() { m_ruler->updateRuler(); }

// ---- speech ------------------------------------------------------------------------------

void DocumentWindow::toggleReadAloud()
{
    if (m_readAloud->isReading())
        m_readAloud->stop();
    else
        m_readAloud->start();
}

void DocumentWindow::toggleSpeakAsYouType()
{
    Settings &settings = m_services.settings();
    // By the time this runs, the action's check mark has already flipped; the setting follows it
    // and is saved at once.
    settings.setSpeakAsYouType(m_actions->action(Command::SpeakAsYouType)->isChecked());
    settings.save();
}

void DocumentWindow::toggleWordPrediction()
{
    Settings &settings = m_services.settings();
    settings.setWordPrediction(m_actions->action(Command::WordPrediction)->isChecked());
    settings.save();
    // The strip follows the new setting at once, not at the next keystroke.
    m_prediction->update();
}

void DocumentWindow::setWordBankWords(const QStringList &entries) { m_prediction->setWordBank(entries); }

void DocumentWindow::showReading(bool reading)
{
    QAction *action = m_actions->action(Command::ReadAloud);
    const QString tip = reading ? QCoreApplication::translate("ButtonTip", "Stop Reading")
                                : QCoreApplication::translate("ButtonTip", "Read Aloud");
    action->setText(reading ? QCoreApplication::translate("MenuCommand", "Stop Re&ading")
                            : QCoreApplication::translate("MenuCommand", "Read &Aloud"));
    action->setToolTip(tip);
    // Under a big button.
    action->setIconText(reading ? QCoreApplication::translate("BigButton", "Stop")
                                : QCoreApplication::translate("BigButton", "Read"));
    if (QWidget *button = m_toolbar->widgetFor(action))
        button->setAccessibleName(tip);
    // Heard wherever the keyboard is: the story, the button, a menu.
    Accessibility::announce(this, reading ? tr("Reading aloud. Press F5 to stop.") : tr("Stopped reading."));
}

void DocumentWindow::tellPictureAtCaret()
{
    // A screen reader reads a picture as an empty object: it is named as
    // the caret comes to it.
    const std::optional<QString> picture = m_editor->pictureAtCaret();
    // -1 when the caret is not at a picture. For example, the caret comes to a picture at 12: it
    // is named and 12 is kept; a selection stretched from 12 stays silent; a move to 13 with no
    // picture keeps -1; coming back to 12 names the picture again.
    const int at = picture ? m_editor->textCursor().position() : -1;
    if (at == m_toldPicture)
        return;
    m_toldPicture = at;
    if (picture)
        Accessibility::announce(this, picture->isEmpty() ? tr("A picture.") : tr("Picture of %1.").arg(*picture));
}

void DocumentWindow::tellNoSound()
{
    // Told beside the page, not in a message box: the words go on lighting
    // up, and Stop, F5 and Esc must stay within reach.
    m_status->setMessage(tr("No loudspeaker: the words light up without sound."),
                         tr("Penwhirl cannot find a loudspeaker, so it lights up the words without "
                                        "saying them. Check that the sound is switched on and that the speakers "
                                        "or headphones are plugged in."));
}

// ---- files ------------------------------------------------------------------------------

QString DocumentWindow::filePath() const { return m_file->filePath(); }
bool DocumentWindow::isModified() const { return m_file->isModified(); }
DocumentFileIo::Result DocumentWindow::loadDocument(const QString &path) { return m_file->loadDocument(path); }
void DocumentWindow::openIntoWindow() { m_file->openIntoWindow(); }
void DocumentWindow::saveDocument() { m_file->saveDocument(); }
void DocumentWindow::saveDocumentAs() { m_file->saveDocumentAs(); }
void DocumentWindow::exportText() { m_file->exportText(); }

void DocumentWindow::showFileName(const QString &path)
{
    // The caption follows each change of file name, so the sub-window's title changes too.
    setCaption(titleFromPath(path));
}

void DocumentWindow::followStory()
{
    // The story's own page if it brings one, else m_standardPage, laid out for m_printer.
    m_page = PageSetup::adoptStoryPage(*m_editor, m_printer, m_standardPage);
    m_ruler->setPageGeometry(m_page);
    m_pageView->setPageGeometry(m_page);
    const DocumentParts &parts = DocumentParts::of(*m_editor->document());
    // A story with no page settings gets a default Page, whose header and footer positions are
    // those of its defaults.
    const DocumentParts::Page page = parts.page().value_or(DocumentParts::Page());
    // Only page 1's header and footer are shown, at the page's positions for them.
    m_pageView->setHeaderFooter(parts.partForPage(DocumentParts::Place::Header, 1),
                                parts.partForPage(DocumentParts::Place::Footer, 1), page.headerY, page.footerY);
}

RichTextBox *DocumentWindow::activeText() const
{
    // Header first, then footer; with neither focused, the story.
    for (RichTextBox *part : {m_pageView->headerEditor(), m_pageView->footerEditor()}) {
        if (part->hasFocus())
            return part;
    }
    return m_editor;
}

void DocumentWindow::printDocument()
{
    // The story is printed with this window's page and caption as the title.
    Printing::printDocument(*m_editor, m_page, caption(), m_services.commonDialog(), this);
}

// ---- closing ------------------------------------------------------------------------------

bool DocumentWindow::mayClose() { return m_file->mayClose(); }

void DocumentWindow::closeWindow()
{
    // Inside the frame, the sub-window is closed so that its frame goes with this widget.
    if (QMdiSubWindow *sub = subWindow())
        sub->close();
    else
        close();
}

void DocumentWindow::unloadWithoutPrompt()
{
    // Must be set before closing, so that closeEvent accepts without asking to save.
    m_skipPrompt = true;
    closeWindow();
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open when saving is declined or cancelled.
    if (!m_skipPrompt && !mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    unload();
}

void DocumentWindow::unload()
{
    // Guards against a second run from the destructor or from a repeated close.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_readAloud->stop();
    m_speech->stop();
    // Emitted after speech has stopped, so the frame frees the slot of a window that is silent.
    emit unloaded(this);
}

// ---- editing and formatting ------------------------------------------------------------

void DocumentWindow::undo() { activeText()->undo(); }
void DocumentWindow::redo() { activeText()->redo(); }
void DocumentWindow::cut() { activeText()->cut(); }
void DocumentWindow::copy() { activeText()->copy(); }
void DocumentWindow::paste() { activeText()->paste(); }
void DocumentWindow::deleteSelection() { activeText()->deleteSelection(); }

void DocumentWindow::selectAll()
{
    // Always selects the whole story, even while the header or footer has the focus.
    m_editor->setSelectionStart(0);
    m_editor->setSelectionLength(int(m_editor->text().size()));
}

void DocumentWindow::insertDateTime()
{
    // Dates and times are offered in the format of the story's language, and inserted into the
    // story.
    DateTimeDialog dialog(this, *m_editor, {}, QLocale(QString::fromLatin1(m_language->localeName)));
    dialog.exec();
}

void DocumentWindow::insertPicture() { insertPictureFile(*m_editor, m_services.commonDialog(), m_services.settings(), this); }

void DocumentWindow::insertClipart()
{
    ClipArtGalleryOptions options;
    options.askTeacher = m_services.teacherGate();
    options.bigText = m_services.settings().bigButtons();
    insertClipArt(*m_editor, this, QString(), options);
}

void DocumentWindow::showFontStyle()
{
    // Buttons are refreshed only when the dialog reports that it changed something.
    if (Formatting::showFontStyle(*m_editor, m_services.commonDialog(), this))
        refreshForSelection(); // bold and italic may have changed
}

void DocumentWindow::toggleBullet()
{
    Formatting::toggleBullet(*m_editor);
    refreshForSelection();
}

void DocumentWindow::toggleBold()
{
    QAction *button = m_actions->action(Command::Bold);
    // The mixed look is cleared first, so the button shows plainly on or off after the toggle.
    m_toolbar->setMixed(button, false);
    // Over a mixed selection the click may have released the button while
    // the text became bold: show what the text now is.
    button->setChecked(Formatting::toggleBold(*m_editor));
}

void DocumentWindow::toggleItalic()
{
    QAction *button = m_actions->action(Command::Italic);
    m_toolbar->setMixed(button, false);
    button->setChecked(Formatting::toggleItalic(*m_editor));
}

void DocumentWindow::toggleUnderline() { Formatting::toggleUnderline(*m_editor); }

void DocumentWindow::alignLeft() { m_editor->setSelectionAlignment(RichTextBox::AlignLeft); }
void DocumentWindow::alignCentre() { m_editor->setSelectionAlignment(RichTextBox::AlignCentre); }
void DocumentWindow::alignRight() { m_editor->setSelectionAlignment(RichTextBox::AlignRight); }

void DocumentWindow::refreshFormatMenu()
{
    // Mixed bullets show the item checked.
    m_actions->action(Command::Bullet)->setChecked(m_editor->selectionBullet() != std::optional<bool>(false));
}

void DocumentWindow::refreshForSelection()
{
    // Skipped during construction, until the helpers are all in place.
    if (!m_updateToolbar)
        return;
    SelectionRefresh::run(*m_actions, *m_toolbar, *m_editor);
    updateRuler();
}
