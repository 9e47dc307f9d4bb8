#include "frame/mainframe.h"

#include "about/aboutdialog.h"
#include "aids/find/finddialog.h"
#include "aids/spelling/spellcheck.h"
#include "aids/wordbank/wordbankwindow.h"
#include "aids/wordcount/wordcountdialog.h"
#include "document/documentactions.h"
#include "document/documentfile.h"
#include "document/documentwindow.h"
#include "document/menus.h"
#include "document/toolbar.h"
#include "frame/documenttable.h"
#include "frame/framegeometry.h"
#include "frame/recovery.h"
#include "frame/startview.h"
#include "frame/windowmenu.h"
#include "options/passworddialog.h"
#include "options/showoptions.h"
#include "platform/accessibility/accessibility.h"
#include "platform/dialogs/dialogs.h"
#include "platform/registry/registry.h"
#include "platform/richtext/richtextbox.h"
#include "platform/runtimeerror.h"
#include "platform/shellopen/shellopen.h"
#include "platform/units.h"
#include "services/appearance.h"
#include "services/commandmenus.h"
#include "services/filelocations.h"
#include "services/windowcolours.h"
#include "services/recentstories.h"
#include "services/resstring.h"
#include "services/settings.h"
#include "services/storydialogs.h"
#include "services/stringids.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <utility>

namespace {
// Where the frame was last left, in the user's settings.
const QString PlacementValue = QStringLiteral("Window Placement");
} // namespace

MainFrame::MainFrame()
{
    // Before the first window: what screen readers need of every one.
    Accessibility::install();
    // The whole clip-art collection, like the options, is the teacher's.
    m_services.setTeacherGate(&askTeacherPassword);
    setWindowTitle(appTitle());
    setAccessibleName(appTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/penwhirl.svg")));
    m_stack = new QStackedWidget(this);
    m_mdiArea = new QMdiArea(m_stack);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setAccessibleName(tr("Documents"));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_start = new StartView(QIcon(QStringLiteral(":/icons/111.svg")), QIcon(QStringLiteral(":/icons/112.svg")),
                            m_stack);
    connect(m_start, &StartView::newStoryRequested, this, &MainFrame::newDocument);
    connect(m_start, &StartView::openStoryRequested, this, &MainFrame::showOpenDialog);
    connect(m_start, &StartView::recentStoryChosen, this, &MainFrame::openRecentStory);
    m_stack->addWidget(m_mdiArea);
    m_stack->addWidget(m_start);
    setCentralWidget(m_stack);
    m_documents = std::make_unique<DocumentTable>(m_services, [this](DocumentWindow *document) { showDocument(document); });
    m_windowMenu = new WindowMenu(m_mdiArea, this);
    // A story chosen from the Window menu is seen whole (a click on one already shows it).
    connect(m_windowMenu, &WindowMenu::storyChosen, this, &MainFrame::bringIntoView);
    buildFrameMenus();
    // The engine's own Options... and Dictionaries... change what the
    // options dialog guards: the same password opens them.
    setSpellingSettingsGate([](QWidget *parent) { return askForTeacherPassword(parent); });
    // Big buttons change the whole program's lettering at once; the windows
    // follow the rest of the settings themselves.
    connect(&m_services.settings(), &Settings::changed, this, [this] {
        Appearance::applyInterfaceFont(m_services.settings().bigButtons());
        followColours();
        setSpellingVoiceRate(m_services.settings().speechRate());
    });
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        DocumentWindow *document = sub ? qobject_cast<DocumentWindow *>(sub->widget()) : nullptr;
        showMenusFor(document);
        if (document && m_wordBank)
            m_wordBank->setVoice(document->storyLanguage().voice);
        // A story that comes to the front, however it came (keys, the Window
        // menu, another closing, the frame again after a dialog), takes the
        // keyboard in its text. Left to itself the sub-window would give it
        // to the first control that takes focus, the toolbar's New button.
        if (document)
            document->editor()->setFocus(Qt::ActiveWindowFocusReason);
    });
    placeOnScreen();
}

MainFrame::~MainFrame()
{
    // Windows still open when the frame goes are closed without further questions.
    delete m_wordBank;
    for (DocumentWindow *document : m_documents->documents())
        document->unloadWithoutPrompt();
    qDeleteAll(m_frameMenus);
    // Before the document area goes: it reports its windows to this menu.
    delete m_windowMenu;
}

namespace {

// The frame's own commands, offered while no document is open.
enum class FrameCommand { New, Open, Exit, Recover, Options, About };

const QList<CommandMenus::Item<FrameCommand>> FrameCommands = {
    {FrameCommand::New, QT_TRANSLATE_NOOP("MenuCommand", "&New"), "Ctrl+N"},
    {FrameCommand::Open, QT_TRANSLATE_NOOP("MenuCommand", "&Open..."), "Ctrl+O"},
    {FrameCommand::Exit, QT_TRANSLATE_NOOP("MenuCommand", "E&xit"), ""},
    {FrameCommand::Recover, QT_TRANSLATE_NOOP("MenuCommand", "&Recover Unsaved Work..."), ""},
    {FrameCommand::Options, QT_TRANSLATE_NOOP("MenuCommand", "&Options..."), ""},
    {FrameCommand::About, QT_TRANSLATE_NOOP("MenuCommand", "&About..."), ""},
};

const QList<CommandMenus::Menu<FrameCommand>> FrameMenus = {
    {"mnuFile", QT_TRANSLATE_NOOP("Menu", "&File"), "mnuSubFile",
     {FrameCommand::New, FrameCommand::Open, CommandMenus::Separator, FrameCommand::Exit, CommandMenus::Separator,
      FrameCommand::Recover}},
    {"mnuTools", QT_TRANSLATE_NOOP("Menu", "&Tools"), "mnuSubTools", {FrameCommand::Options}},
    {"mnuHelp", QT_TRANSLATE_NOOP("Menu", "&Help"), "mnuSubHelp", {FrameCommand::About}},
};

} // namespace

void MainFrame::buildFrameMenus()
{
    const QMap<FrameCommand, QAction *> actions = CommandMenus::makeActions(FrameCommands, this);
    m_frameMenus = CommandMenus::makeMenus(
        FrameMenus, [&actions](FrameCommand command) { return actions.value(command); }, this);
    const auto wire = [this, &actions](FrameCommand command, void (MainFrame::*slot)()) {
        connect(actions.value(command), &QAction::triggered, this, slot);
    };
    wire(FrameCommand::New, &MainFrame::newDocument);
    wire(FrameCommand::Open, &MainFrame::showOpenDialog);
    wire(FrameCommand::Exit, &MainFrame::exitProgram);
    wire(FrameCommand::Recover, &MainFrame::recoverUnsavedWork);
    wire(FrameCommand::Options, &MainFrame::showOptions);
    wire(FrameCommand::About, &MainFrame::showAbout);
    showMenusFor(nullptr);
}

void MainFrame::showMenusFor(DocumentWindow *document)
{
    // The frame's own menu while no document is active; the document's while one is.
    menuBar()->clear();
    const QList<QMenu *> &menus = document ? document->menus()->menus() : m_frameMenus;
    for (QMenu *m : menus) {
        menuBar()->addMenu(m);
        // The open documents, after Tools.
        if (document && m == document->menus()->menuOf(Command::Options))
            menuBar()->addMenu(m_windowMenu->menu());
    }
}

DocumentWindow *MainFrame::activeDocument() const
{
    // The story in front, even while another program's window, or none,
    // is active for a moment (then the area has no active window at all).
    QMdiSubWindow *sub = m_mdiArea->currentSubWindow();
    return sub ? qobject_cast<DocumentWindow *>(sub->widget()) : nullptr;
}

// ---- document windows ---------------------------------------------------------------

void MainFrame::showDocument(DocumentWindow *document)
{
    connect(document, &DocumentWindow::newDocumentRequested, this, &MainFrame::newDocument);
    connect(document, &DocumentWindow::exitRequested, this, &MainFrame::exitProgram);
    connect(document, &DocumentWindow::unloaded, this, &MainFrame::documentUnloaded);
    connect(document, &DocumentWindow::wordBankRequested, this, &MainFrame::showWordBank);
    connect(document, &DocumentWindow::findRequested, this, &MainFrame::showFind);
    connect(document, &DocumentWindow::checkSpellingRequested, this,
            [document] { checkSpelling(document, *document->editor(), document->storyLanguage()); });
    // The word bank says its words in the language of the story in front.
    connect(document, &DocumentWindow::storyLanguageChanged, this, [this, document](const Language &language) {
        if (m_wordBank && activeDocument() == document)
            m_wordBank->setVoice(language.voice);
    });
    connect(document, &DocumentWindow::wordCountRequested, this, &MainFrame::showWordCount);
    connect(document, &DocumentWindow::aboutRequested, this, &MainFrame::showAbout);
    connect(document, &DocumentWindow::optionsRequested, this, &MainFrame::showOptions);
    connect(document, &DocumentWindow::recoverRequested, this, &MainFrame::recoverUnsavedWork);
    if (m_recovery)
        m_recovery->watch(document);
    if (m_wordBank)
        document->setWordBankWords(m_wordBank->words());
    document->enableRequests();

    // The story she opens or saves comes first among her recent stories.
    connect(document->file(), &DocumentFile::fileNameChanged, this, [](const QString &path) {
        if (!path.isEmpty())
            RecentStories::add(path);
    });
    m_stack->setCurrentWidget(m_mdiArea);

    QMdiSubWindow *sub = m_mdiArea->addSubWindow(document);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(document->windowTitle());
    sub->setWindowIcon(QIcon(QStringLiteral(":/icons/penwhirl.svg")));
    // A comfortable first size: the page's width and most of the frame's height.
    const int pageWidth = int(std::lround(Units::twipsToPixels(document->page().pageWidth)));
    sub->resize(qMin(pageWidth + 40, m_mdiArea->width()), qMax(300, m_mdiArea->height() * 4 / 5));
    if (m_services.settings().docMaximised())
        sub->showMaximized();
    else
        sub->show();
    m_mdiArea->setActiveSubWindow(sub);
    document->editor()->setFocus();
}

void MainFrame::documentUnloaded(DocumentWindow *document)
{
    m_documents->free(document->slot());
    if (activeDocument() == document || !m_mdiArea->activeSubWindow())
        showMenusFor(nullptr);
    if (m_documents->count() == 0) {
        unloadWordBank();
        showStartView();
        emit allDocumentsClosed();
    }
}

void MainFrame::bringIntoView(QMdiSubWindow *sub)
{
    // A story that comes to the front is seen whole, its text too, however
    // far down or right the child left it (on a small screen the fourth of
    // four stories starts below it).
    if (sub->isMaximized() || sub->isMinimized())
        return;
    const QRect area = m_mdiArea->viewport()->rect();
    const QRect now = sub->geometry();
    if (area.contains(now))
        return;
    const QSize size = now.size().boundedTo(area.size());
    const int x = qBound(area.left(), now.x(), area.right() + 1 - size.width());
    const int y = qBound(area.top(), now.y(), area.bottom() + 1 - size.height());
    sub->setGeometry(QRect(QPoint(x, y), size));
}

void MainFrame::followColours()
{
    const bool wasDark = WindowColours::isDark(QApplication::palette());
    WindowColours::apply(m_services.settings().contrast());
    // The toolbar pictures are drawn again for windows that turned dark or light.
    if (WindowColours::isDark(QApplication::palette()) == wasDark || m_services.toolbarImages().isEmpty())
        return;
    m_services.loadToolbarImages();
    const QList<QIcon> &images = m_services.toolbarImages();
    m_start->setIcons(images.value(1), images.value(2));
    for (DocumentWindow *document : m_documents->documents())
        document->toolbarButtons()->setUp(images);
}

void MainFrame::showStartView()
{
    m_start->setRecentStories(RecentStories::read());
    m_stack->setCurrentWidget(m_start);
    m_start->takeFocus();
}

void MainFrame::openRecentStory(const QString &path)
{
    try {
        if (const DocumentFileIo::Result opened = openDocumentFile(path); !opened) {
            msgBox(DocumentFile::openFailureText(path, opened), Msg::Exclamation);
            showStartView();
        }
    } catch (const RuntimeError &) {
        // A modal window is up: nothing opens, as for File > Open.
    }
}

RichTextBox *MainFrame::activeEditor() const
{
    DocumentWindow *document = activeDocument();
    return document ? document->editor() : nullptr;
}

WordBankWindow *MainFrame::wordBank() const { return m_wordBank; }

void MainFrame::showWordBank()
{
    if (!m_wordBank) {
        m_wordBank = new WordBankWindow(this, commonDialog(), m_services.settings(), [this] { return activeEditor(); });
        // The word bank's words are spelt right, whatever the dictionary says.
        connect(m_wordBank, &WordBankWindow::wordsChanged, this, [this] { shareWordBankWords(m_wordBank->words()); });
        connect(m_wordBank, &QObject::destroyed, this, [this] { shareWordBankWords({}); });
        if (m_recovery)
            m_recovery->watchWordBank(m_wordBank);
    }
    if (DocumentWindow *document = activeDocument())
        m_wordBank->setVoice(document->storyLanguage().voice);
    m_wordBank->showWordBank();
    shareWordBankWords(m_wordBank->words());
}

void MainFrame::shareWordBankWords(const QStringList &words)
{
    setSpellingWordBank(words);
    for (DocumentWindow *document : m_documents->documents())
        document->setWordBankWords(words);
}

void MainFrame::showFind()
{
    FindDialog find(this, [this] { return activeEditor(); });
    find.exec();
}

void MainFrame::showWordCount()
{
    // One word count window, kept while the frame lives; it counts afresh
    // each time it comes to the front.
    if (!m_wordCount)
        m_wordCount = new WordCountDialog(this, [this] { return activeEditor(); });
    m_wordCount->show();
    m_wordCount->raise();
    m_wordCount->activateWindow();
}

void MainFrame::unloadWordBank()
{
    // The word bank goes with the last document, after asking about unsaved
    // changes; a cancelled or failed save keeps it, so no word is lost.
    if (m_wordBank && m_wordBank->mayClose(WordBankWindow::UnloadMode::LastDocumentClosed))
        delete m_wordBank;
}

void MainFrame::showOptions()
{
    ::showOptions(this, commonDialog(), m_services.settings());
}

void MainFrame::showAbout()
{
    AboutDialog about(this, QCoreApplication::applicationDirPath());
    about.exec();
}

void MainFrame::newDocument()
{
    try {
        m_documents->create(DocumentKind::RichText);
    } catch (const RuntimeError &) {
    }
}

void MainFrame::exitProgram() { close(); }

void MainFrame::recoverUnsavedWork()
{
    if (m_recovery)
        m_recovery->offer(true);
}

void MainFrame::offerRecovery()
{
    if (m_recovery)
        m_recovery->offer(false);
}

// ---- start-up and shut-down -------------------------------------------------------

void MainFrame::startUp(const QStringList &files)
{
    // Placed again now the window exists: its frame is known and counted.
    if (!isMaximized())
        placeOnScreen();
    commonDialog().initDir = QDir::currentPath();
    seedUserSettings();
    m_services.openPrinterDC();
    m_services.settings().read();
    WindowColours::apply(m_services.settings().contrast());
    m_services.loadToolbarImages();
    m_start->setIcons(m_services.toolbarImages().value(1), m_services.toolbarImages().value(2));
    if (!m_recovery) {
        m_recovery = new DocumentRecovery(*m_documents, this);
        m_recovery->setWordBankOpener([this] {
            showWordBank();
            return m_wordBank.data();
        });
    }
    // A story opened from the file manager takes the place of the blank one.
    for (const QString &file : files)
        openHandedOverFile(file);
    if (m_documents->count() == 0)
        m_documents->create(DocumentKind::RichText);
}

bool MainFrame::mayClose()
{
    // Every document is asked first; one Cancel keeps them all open. Then the
    // word bank's unsaved list.
    for (DocumentWindow *document : m_documents->documents()) {
        // A story that will be asked about comes to the front first, so the
        // child sees which one the question means.
        if (document->isModified() && document->subWindow())
            m_mdiArea->setActiveSubWindow(document->subWindow());
        if (!document->mayClose())
            return false;
    }
    return !m_wordBank || m_wordBank->mayClose(WordBankWindow::UnloadMode::ProgramExit);
}

void MainFrame::unload()
{
    savePlacement();
    delete m_wordBank;
    for (DocumentWindow *document : m_documents->documents())
        document->unloadWithoutPrompt();
    // A normal end: nothing is left to recover.
    if (m_recovery)
        m_recovery->endNormally();
    m_services.closePrinterDC();
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    unload();
    event->accept();
}

// ---- the frame on the screen ----------------------------------------------------------

void MainFrame::placeOnScreen()
{
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const FrameGeometry::Placement stored = FrameGeometry::parse(
        regReadString(PlacementValue, Registry::HKEY_CURRENT_USER, PenwhirlKey, QString()));
    // The window manager's frame, as far as it is known before the window is shown.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const FrameGeometry::Placement placement = FrameGeometry::fit(stored, available, frame);
    setGeometry(placement.rect);
    if (placement.maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainFrame::savePlacement()
{
    if (!isVisible())
        return;
    FrameGeometry::Placement placement;
    placement.rect = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    placement.maximised = isMaximized();
    if (placement.rect.isValid())
        regWriteString(PlacementValue, FrameGeometry::format(placement), Registry::HKEY_CURRENT_USER, PenwhirlKey);
}

// ---- opening files --------------------------------------------------------------------

DocumentFileIo::Result MainFrame::openDocumentFile(const QString &path)
{
    // The kind is the file's own, by its name or else by what it holds: the
    // window reads it, and the table is told what it turned out to be.
    const QPointer<QMdiSubWindow> front = mdiArea()->activeSubWindow();
    const int slot = m_documents->create(DocumentKind::RichText);
    DocumentWindow *window = m_documents->find(slot);
    if (!window)
        return {};
    const DocumentFileIo::Result loaded = window->loadDocument(path);
    if (!loaded) {
        // A file that can't be read leaves no empty window behind, and the
        // story that was in front is in front again.
        window->unloadWithoutPrompt();
        if (front)
            mdiArea()->setActiveSubWindow(front);
        return loaded;
    }
    m_documents->setKind(slot, loaded.format == DocumentCodec::Format::PlainText ? DocumentKind::PlainText
                                                                                  : DocumentKind::RichText);
    return loaded;
}

void MainFrame::showOpenDialog()
{
    try {
        const QString chosen =
            StoryDialogs::chooseStoryToOpen(commonDialog(), m_services.settings().location(OpenDocumentRow), this);
        if (chosen.isEmpty())
            return;
        // A file that can't be opened is named with what is wrong with it.
        const DocumentFileIo::Result opened = openDocumentFile(chosen);
        if (!opened)
            msgBox(DocumentFile::openFailureText(chosen, opened), Msg::Exclamation);
    } catch (const RuntimeError &) {
        // A modal window up, or a cancel raised by the dialog: the command ends quietly.
    }
}

bool MainFrame::executeShellRequest(const QString &request)
{
    // One command a request; a request of one character is no request.
    if (request.size() <= 1)
        return true;
    qsizetype end = 0;
    const std::optional<ShellOpen::Command> command = ShellOpen::parseCommand(request, 0, &end);
    if (!command)
        return false;
    if (command->verb.toLower() == QLatin1String("open"))
        openHandedOverFile(command->argument);
    // Whatever follows the command is not understood.
    return end >= request.size();
}

void MainFrame::openHandedOverFile(const QString &path)
{
    // Whatever its name, a folder or a missing file is told: the child
    // double-clicked something and expects to hear what became of it.
    const QFileInfo info(path);
    if (info.isDir()) {
        reportOpenError({path, false, {DocumentFileIo::Failure::Folder, QString()}});
        return;
    }
    if (!info.exists()) {
        reportOpenError({path, false, {DocumentFileIo::Failure::NotFound, QString()}});
        return;
    }
    try {
        if (const DocumentFileIo::Result opened = openDocumentFile(path); !opened)
            reportOpenError({path, false, opened});
    } catch (const RuntimeError &) {
        // The one error left: a modal window is up, and no window can be shown.
        reportOpenError({path, true, {}});
    }
}

void MainFrame::reportOpenError(const OpenFailure &failure)
{
    m_openFailures.append(failure);
    if (m_openFailures.size() == 1 && !m_tellingOpenFailures)
        QTimer::singleShot(0, this, &MainFrame::tellOpenFailures);
}

void MainFrame::tellOpenFailures()
{
    m_tellingOpenFailures = true;
    while (!m_openFailures.isEmpty()) {
        // Failures that come in while a message is up are told after it.
        const QList<OpenFailure> failures = std::exchange(m_openFailures, {});
        QStringList blocked;
        for (const OpenFailure &failure : failures) {
            if (failure.blockedByDialog)
                blocked.append(QStringLiteral("'%1'").arg(QFileInfo(failure.path).fileName()));
        }
        if (!blocked.isEmpty()) {
            msgBox(tr("%1.\n%2 was not opened. Close the dialog box, then open it again.", nullptr,
                      int(blocked.size()))
                       .arg(resString(StringId::CloseDialogsFirst), blocked.join(QStringLiteral(", "))),
                   Msg::Information);
        }
        for (const OpenFailure &failure : failures) {
            if (!failure.blockedByDialog)
                msgBox(DocumentFile::openFailureText(failure.path, failure.result), Msg::Exclamation);
        }
    }
    m_tellingOpenFailures = false;
}
