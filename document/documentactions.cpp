#include "document/documentactions.h"

#include "document/documentwindow.h"

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMetaMethod>

namespace {

using Kind = DocumentActions::Kind;
using Slot = void (DocumentWindow::*)();
using CommandMenus::Separator;

enum class Availability {
    Always,  // carried out by the window itself
    Request, // a signal of the window; enabled while something listens
    Unbuilt, // not there yet: shown, but disabled
};

struct CommandDef
{
    Command command;
    const char *name;  // the "command" property; the objectName of a button or of a command on no menu
    const char *caption;
    const char *shortcut;
    Kind kind;
    bool enabled;      // at the start
    bool visible;
    Availability availability;
    Slot slot;         // a slot, or the signal of a request
};

constexpr Kind P = Kind::Plain;
constexpr Kind C = Kind::Check;
constexpr Kind G = Kind::Group;
constexpr auto Own = Availability::Always;
constexpr auto Req = Availability::Request;
constexpr auto Unbuilt = Availability::Unbuilt;
using enum Command;

const CommandDef Commands[] = {
    {New, "new", "&New", "Ctrl+N", P, true, true, Req, &DocumentWindow::newDocumentRequested},
    {Open, "open", "&Open...", "Ctrl+O", P, true, true, Own, &DocumentWindow::openIntoWindow},
    {Close, "close", "&Close", "", P, true, true, Own, &DocumentWindow::closeWindow},
    {Save, "save", "&Save", "Ctrl+S", P, true, true, Own, &DocumentWindow::saveDocument},
    {SaveAs, "saveas", "Save &As...", "", P, true, true, Own, &DocumentWindow::saveDocumentAs},
    {Export, "export", "&Export File...", "", P, true, true, Own, &DocumentWindow::exportText},
    // Enabled by the page set-up once it has found a printer.
    {Print, "print", "&Print...", "Ctrl+P", P, false, true, Own, &DocumentWindow::printDocument},
    {Exit, "exit", "E&xit", "", P, true, true, Req, &DocumentWindow::exitRequested},
    {Recover, "recover", "&Recover Unsaved Work...", "", P, true, true, Req, &DocumentWindow::recoverRequested},

    {Undo, "undo", "&Undo", "", P, false, true, Own, &DocumentWindow::undo},
    {Redo, "redo", "&Redo", "Ctrl+Y; Ctrl+Shift+Z", P, false, true, Own, &DocumentWindow::redo},
    {Cut, "cut", "Cu&t", "", P, false, true, Own, &DocumentWindow::cut},
    // No Ctrl+C: that key is switched off in the text.
    {Copy, "copy", "&Copy", "", P, false, true, Own, &DocumentWindow::copy},
    {Paste, "paste", "&Paste", "", P, true, true, Own, &DocumentWindow::paste},
    {Clear, "clear", "C&lear", "", P, true, true, Own, &DocumentWindow::deleteSelection},
    {SelectAll, "selectall", "Select &All", "Ctrl+A", P, true, true, Own, &DocumentWindow::selectAll},
    {Find, "find", "&Find && Replace...", "Ctrl+F", P, true, true, Req, &DocumentWindow::findRequested},

    {DateTime, "datetime", "&Date && Time...", "", P, true, true, Own, &DocumentWindow::insertDateTime},
    {Picture, "picture", "&Picture...", "", P, true, true, Own, &DocumentWindow::insertPicture},
    // Shown only where a clip-art collection is installed (the window's set-up looks).
    {Clipart, "clipart", "&Clipart...", "", P, true, true, Own, &DocumentWindow::insertClipart},

    {TextStyle, "textstyle", "&Font Style...", "", P, true, true, Own, &DocumentWindow::showFontStyle},
    {Bullet, "bullet", "&Bullet Points", "", C, true, true, Own, &DocumentWindow::toggleBullet},
    {Paragraph, "paragraph", "&Paragraph...", "", P, true, false, Unbuilt, nullptr},

    {SpellCheck, "spellcheck", "Check &Spelling...", "", P, true, true, Req, &DocumentWindow::checkSpellingRequested},
    {WordCount, "wordcount", "Word &Count...", "", P, true, true, Req, &DocumentWindow::wordCountRequested},
    {WordBank, "wordbank", "Word &Bank", "", P, true, true, Req, &DocumentWindow::wordBankRequested},
    {ViewRuler, "viewruler", "View &Ruler", "", C, true, true, Own, &DocumentWindow::toggleRuler},
    // Turns into Stop Reading while it reads.
    {Command::ReadAloud, "readaloud", "Read &Aloud", "F5", P, true, true, Own, &DocumentWindow::toggleReadAloud},
    {SpeakAsYouType, "speakastype", "Speak as You &Type", "", C, true, true, Own, &DocumentWindow::toggleSpeakAsYouType},
    {Command::WordPrediction, "wordprediction", "Word &Prediction", "", C, true, true, Own, &DocumentWindow::toggleWordPrediction},
    // The teacher's options, behind the password, from any story too.
    {Options, "options", "&Options...", "", P, true, true, Req, &DocumentWindow::optionsRequested},

    {About, "about", "&About...", "", P, true, true, Req, &DocumentWindow::aboutRequested},

    {Bold, "bold", "Bold", "Ctrl+B", C, true, true, Own, &DocumentWindow::toggleBold},
    {Italic, "italic", "Italic", "Ctrl+I", C, true, true, Own, &DocumentWindow::toggleItalic},
    // Keyboard only: no button, no menu item.
    {Underline, "underline", "Underline", "Ctrl+U", P, true, true, Own, &DocumentWindow::toggleUnderline},
    // Moves the focus into the toolbar, and back to the text.
    {FocusToolbar, "focustoolbar", "Toolbar", "F6", P, true, true, Own, &DocumentWindow::focusToolbar},
    // Moves the focus onto the ruler's markers, and back to the text.
    {FocusRuler, "focusruler", "Ruler", "Shift+F6", P, true, true, Own, &DocumentWindow::focusRuler},
    {JustifyLeft, "justifyleft", "Left Justify", "Ctrl+L", G, true, true, Own, &DocumentWindow::alignLeft},
    {JustifyCentre, "justifycentre", "Centre", "Ctrl+E", G, true, true, Own, &DocumentWindow::alignCentre},
    {JustifyRight, "justifyright", "Right Justify", "Ctrl+R", G, true, true, Own, &DocumentWindow::alignRight},
    // Presses within its group and writes nothing: the editor has no full justification.
    {JustifyFull, "justifyfull", "Full Justification", "Ctrl+J", G, true, true, Own, nullptr},
};

} // namespace

const QList<CommandMenus::Menu<Command>> &DocumentActions::menus()
{
    static const QList<CommandMenus::Menu<Command>> m = {
        {"mnuFile", "&File", "mnuSubFile",
         {New, Open, Close, Separator, Save, SaveAs, Export, Separator, Print, Separator, Exit, Separator, Recover}},
        // Redo came after the other items: it keeps the number it was given then.
        {"mnuEdit", "&Edit", "mnuSubEdit",
         {Undo, {Redo, 9}, Separator, Cut, Copy, Paste, Clear, SelectAll, Separator, Find}},
        {"mnuInsert", "&Insert", "mnuSubInsert", {DateTime, Picture, Clipart}},
        {"mnuFormat", "F&ormat", "mnuSubFormat", {TextStyle, Bullet, Paragraph}},
        {"mnuTools", "&Tools", "mnuSubTools",
         {SpellCheck, WordCount, Separator, WordBank, Separator, ViewRuler, Separator, Command::ReadAloud, SpeakAsYouType,
          Command::WordPrediction, Separator, Options}},
        {"mnuHelp", "&Help", "mnuSubHelp", {About}},
    };
    return m;
}

const QList<DocumentActions::ToolbarSlot> &DocumentActions::toolbar()
{
    constexpr ToolbarSlot Gap{true, Command{}, 0};
    static const QList<ToolbarSlot> buttons = {
        {false, New, 1}, {false, Open, 2}, {false, Save, 3}, {false, Print, 4}, Gap,
        {false, Cut, 5}, {false, Copy, 6}, {false, Paste, 7}, Gap,
        {false, Undo, 8}, Gap,
        {false, TextStyle, 9}, {false, Bold, 10}, {false, Italic, 11}, Gap,
        {false, JustifyLeft, 12}, {false, JustifyCentre, 13}, {false, JustifyRight, 14}, {false, JustifyFull, 15}, Gap,
        {false, Bullet, 16}, Gap,
        {false, SpellCheck, 17}, {false, WordBank, 18}, Gap,
        {false, Command::ReadAloud, 19},
    };
    return buttons;
}

bool DocumentActions::onMenu(Command command)
{
    for (const CommandMenus::Menu<Command> &menu : menus())
        for (const CommandMenus::Row<Command> &row : menu.rows)
            if (!row.separator && row.command == command)
                return true;
    return false;
}

DocumentActions::DocumentActions(DocumentWindow &document)
    : QObject(&document)
    , m_document(document)
{
    m_alignment = new QActionGroup(this);
    m_alignment->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);

    for (const CommandDef &def : Commands) {
        auto *action = new QAction(QCoreApplication::translate("DocumentActions", def.caption), &document);
        const QString name = QString::fromLatin1(def.name);
        // The menus give their items the names of their control arrays.
        action->setObjectName(name);
        action->setProperty("command", name);
        if (*def.shortcut) {
            // "; " between the keys of a command that has more than one.
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(def.shortcut)));
            // Every window has the same shortcuts: each answers only while it is active.
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        action->setCheckable(def.kind != Kind::Plain);
        // A request waits for the frame to say it listens (enableRequests).
        action->setEnabled(def.enabled && def.availability == Availability::Always);
        action->setVisible(def.visible);
        action->setIconVisibleInMenu(false);
        action->setProperty("availability", int(def.availability));
        if (def.kind == Kind::Group)
            m_alignment->addAction(action);
        if (def.slot) {
            const Slot slot = def.slot;
            connect(action, &QAction::triggered, &document, [&document, slot] { (document.*slot)(); });
        }
        if (def.availability == Availability::Request) {
            // Checked against the window's signal each time the frame has connected.
            action->setProperty("request", QVariant::fromValue(QMetaMethod::fromSignal(def.slot).methodIndex()));
        }
        m_actions.insert(def.command, action);
    }
    // The page starts left-aligned.
    m_actions.value(Command::JustifyLeft)->setChecked(true);
    // Only the window that has the focus answers its shortcuts.
    document.addActions(m_actions.values());
}

void DocumentActions::enableRequests()
{
    for (QAction *action : std::as_const(m_actions)) {
        const QVariant request = action->property("request");
        if (!request.isValid())
            continue;
        const QMetaMethod signal = m_document.metaObject()->method(request.toInt());
        action->setEnabled(m_document.isSignalConnected(signal));
    }
}
