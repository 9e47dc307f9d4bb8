#include "document/documentactions.h"

#include "document/documentwindow.h"
#include "platform/text/languages.h"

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

// Everything about one command: how it is shown on the menu, on its button
// (big or small) and to the keyboard, and what it does. Texts are marked for
// translation where they are written; each kind of text has a context of its
// own, so a translator can make a big button's caption shorter than the menu's.
struct CommandRecord
{
    Command command;
    const char *name;               // the "command" property; the objectName of a button or of a command on no menu
    const char *caption = nullptr;  // on the menu ("&New"), in context "MenuCommand"
    const char *bigCaption = nullptr; // under a big button, in context "BigButton"
    const char *toolTip = nullptr;  // the button's tooltip and spoken name, in context "ButtonTip"
    int picture = 0;                // the button's picture on the toolbar strip (1 up); 0: no button
    const char *shortcut = "";      // "; " between several
    Kind kind = Kind::Plain;
    bool enabled = true;            // at the start
    bool visible = true;
    Availability availability = Availability::Always;
    Slot slot = nullptr;            // a slot, or the signal of a request
};

constexpr Kind Check = Kind::Check;
constexpr Kind Group = Kind::Group;
constexpr auto Req = Availability::Request;
constexpr auto Unbuilt = Availability::Unbuilt;
using enum Command;
using W = DocumentWindow;

const CommandRecord Commands[] = {
    {.command = New, .name = "new", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&New"),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "New"), .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "New Document"),
     .picture = 1, .shortcut = "Ctrl+N", .availability = Req, .slot = &W::newDocumentRequested},
    {.command = Open, .name = "open", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Open..."),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Open"), .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Open Document"),
     .picture = 2, .shortcut = "Ctrl+O", .slot = &W::openIntoWindow},
    {.command = Close, .name = "close", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Close"),
     .slot = &W::closeWindow},
    {.command = Save, .name = "save", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Save"),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Save"), .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Save Document"),
     .picture = 3, .shortcut = "Ctrl+S", .slot = &W::saveDocument},
    {.command = SaveAs, .name = "saveas", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Save &As..."),
     .slot = &W::saveDocumentAs},
    {.command = Export, .name = "export", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Export File..."),
     .slot = &W::exportText},
    // Enabled by the page set-up once it has found a printer.
    {.command = Print, .name = "print", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Print..."),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Print"),
     .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Print Document"), .picture = 4, .shortcut = "Ctrl+P", .enabled = false,
     .slot = &W::printDocument},
    {.command = Exit, .name = "exit", .caption = QT_TRANSLATE_NOOP("MenuCommand", "E&xit"), .availability = Req,
     .slot = &W::exitRequested},
    {.command = Recover, .name = "recover", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Recover Unsaved Work..."),
     .availability = Req, .slot = &W::recoverRequested},

    {.command = Undo, .name = "undo", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Undo"),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Undo"), .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Undo"),
     .picture = 8, .enabled = false, .slot = &W::undo},
    {.command = Redo, .name = "redo", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Redo"),
     .shortcut = "Ctrl+Y; Ctrl+Shift+Z", .enabled = false, .slot = &W::redo},
    {.command = Cut, .name = "cut", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Cu&t"),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Cut"), .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Cut"),
     .picture = 5, .enabled = false, .slot = &W::cut},
    // No Ctrl+C: that key is switched off in the text.
    {.command = Copy, .name = "copy", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Copy"),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Copy"), .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Copy"),
     .picture = 6, .enabled = false, .slot = &W::copy},
    {.command = Paste, .name = "paste", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Paste"),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Paste"), .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Paste"),
     .picture = 7, .slot = &W::paste},
    {.command = Clear, .name = "clear", .caption = QT_TRANSLATE_NOOP("MenuCommand", "C&lear"),
     .slot = &W::deleteSelection},
    {.command = SelectAll, .name = "selectall", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Select &All"),
     .shortcut = "Ctrl+A", .slot = &W::selectAll},
    {.command = Find, .name = "find", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Find && Replace..."),
     .shortcut = "Ctrl+F", .availability = Req, .slot = &W::findRequested},

    {.command = DateTime, .name = "datetime", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Date && Time..."),
     .slot = &W::insertDateTime},
    {.command = Picture, .name = "picture", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Picture..."),
     .slot = &W::insertPicture},
    // Shown only where a clip-art collection is installed (the window's set-up looks).
    {.command = Clipart, .name = "clipart", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Clipart..."),
     .slot = &W::insertClipart},

    {.command = TextStyle, .name = "textstyle", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Font Style..."),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Font"), .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Font Style"),
     .picture = 9, .slot = &W::showFontStyle},
    {.command = Bullet, .name = "bullet", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Bullet Points"),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Bullets"),
     .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Bullet Points"), .picture = 16, .kind = Check,
     .slot = &W::toggleBullet},
    {.command = Paragraph, .name = "paragraph", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Paragraph..."),
     .visible = false, .availability = Unbuilt},

    {.command = SpellCheck, .name = "spellcheck", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Check &Spelling..."),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Spelling"),
     .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Check Spelling"), .picture = 17, .availability = Req,
     .slot = &W::checkSpellingRequested},
    {.command = WordCount, .name = "wordcount", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Word &Count..."),
     .availability = Req, .slot = &W::wordCountRequested},
    {.command = WordBank, .name = "wordbank", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Word &Bank"),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Words"), .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Word Bank"),
     .picture = 18, .availability = Req, .slot = &W::wordBankRequested},
    {.command = ViewRuler, .name = "viewruler", .caption = QT_TRANSLATE_NOOP("MenuCommand", "View &Ruler"),
     .kind = Check, .slot = &W::toggleRuler},
    // Turns into Stop Reading while it reads (DocumentWindow::showReading).
    {.command = Command::ReadAloud, .name = "readaloud", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Read &Aloud"),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Read"), .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Read Aloud"),
     .picture = 19, .shortcut = "F5", .slot = &W::toggleReadAloud},
    {.command = SpeakAsYouType, .name = "speakastype",
     .caption = QT_TRANSLATE_NOOP("MenuCommand", "Speak as You &Type"), .kind = Check,
     .slot = &W::toggleSpeakAsYouType},
    {.command = Command::WordPrediction, .name = "wordprediction",
     .caption = QT_TRANSLATE_NOOP("MenuCommand", "Word &Prediction"), .kind = Check, .slot = &W::toggleWordPrediction},
    // A menu of its own: the languages the story can be written in.
    {.command = StoryLanguage, .name = "storylanguage", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Language")},
    // The teacher's options, behind the password, from any story too.
    {.command = Options, .name = "options", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&Options..."),
     .availability = Req, .slot = &W::optionsRequested},

    {.command = About, .name = "about", .caption = QT_TRANSLATE_NOOP("MenuCommand", "&About..."), .availability = Req,
     .slot = &W::aboutRequested},

    // On no menu: a button, or keys alone. The caption is what screen
    // readers and the toolbar's overflow menu call it.
    {.command = Bold, .name = "bold", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Bold"),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Bold"), .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Bold"),
     .picture = 10, .shortcut = "Ctrl+B", .kind = Check, .slot = &W::toggleBold},
    {.command = Italic, .name = "italic", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Italic"),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Italic"), .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Italic"),
     .picture = 11, .shortcut = "Ctrl+I", .kind = Check, .slot = &W::toggleItalic},
    {.command = Underline, .name = "underline", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Underline"),
     .shortcut = "Ctrl+U", .slot = &W::toggleUnderline},
    // Moves the focus into the toolbar, and back to the text.
    {.command = FocusToolbar, .name = "focustoolbar", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Toolbar"),
     .shortcut = "F6", .slot = &W::focusToolbar},
    // Moves the focus onto the ruler's markers, and back to the text.
    {.command = FocusRuler, .name = "focusruler", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Ruler"),
     .shortcut = "Shift+F6", .slot = &W::focusRuler},
    {.command = JustifyLeft, .name = "justifyleft", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Left Justify"),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Left"), .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Left Justify"),
     .picture = 12, .shortcut = "Ctrl+L", .kind = Group, .slot = &W::alignLeft},
    {.command = JustifyCentre, .name = "justifycentre", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Centre"),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Centre"), .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Centre"),
     .picture = 13, .shortcut = "Ctrl+E", .kind = Group, .slot = &W::alignCentre},
    {.command = JustifyRight, .name = "justifyright", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Right Justify"),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Right"), .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Right Justify"),
     .picture = 14, .shortcut = "Ctrl+R", .kind = Group, .slot = &W::alignRight},
    // Presses within its group and writes nothing: the editor has no full justification.
    {.command = JustifyFull, .name = "justifyfull", .caption = QT_TRANSLATE_NOOP("MenuCommand", "Full Justification"),
     .bigCaption = QT_TRANSLATE_NOOP("BigButton", "Justify"),
     .toolTip = QT_TRANSLATE_NOOP("ButtonTip", "Full Justification"), .picture = 15, .shortcut = "Ctrl+J",
     .kind = Group},
};


} // namespace

const QList<CommandMenus::Menu<Command>> &DocumentActions::menus()
{
    static const QList<CommandMenus::Menu<Command>> m = {
        {"mnuFile", QT_TRANSLATE_NOOP("Menu", "&File"), "mnuSubFile",
         {New, Open, Close, Separator, Save, SaveAs, Export, Separator, Print, Separator, Exit, Separator, Recover}},
        // Redo came after the other items: it keeps the number it was given then.
        {"mnuEdit", QT_TRANSLATE_NOOP("Menu", "&Edit"), "mnuSubEdit",
         {Undo, {Redo, 9}, Separator, Cut, Copy, Paste, Clear, SelectAll, Separator, Find}},
        {"mnuInsert", QT_TRANSLATE_NOOP("Menu", "&Insert"), "mnuSubInsert", {DateTime, Picture, Clipart}},
        {"mnuFormat", QT_TRANSLATE_NOOP("Menu", "F&ormat"), "mnuSubFormat", {TextStyle, Bullet, Paragraph}},
        {"mnuTools", QT_TRANSLATE_NOOP("Menu", "&Tools"), "mnuSubTools",
         {SpellCheck, WordCount, Separator, WordBank, Separator, ViewRuler, Separator, Command::ReadAloud, SpeakAsYouType,
          Command::WordPrediction, {StoryLanguage, 12}, Separator, Options}},
        {"mnuHelp", QT_TRANSLATE_NOOP("Menu", "&Help"), "mnuSubHelp", {About}},
    };
    return m;
}

const QList<DocumentActions::ToolbarSlot> &DocumentActions::toolbar()
{
    constexpr ToolbarSlot Gap{true, Command{}};
    static const QList<ToolbarSlot> buttons = {
        {false, New}, {false, Open}, {false, Save}, {false, Print}, Gap,
        {false, Cut}, {false, Copy}, {false, Paste}, Gap,
        {false, Undo}, Gap,
        {false, TextStyle}, {false, Bold}, {false, Italic}, Gap,
        {false, JustifyLeft}, {false, JustifyCentre}, {false, JustifyRight}, {false, JustifyFull}, Gap,
        {false, Bullet}, Gap,
        {false, SpellCheck}, {false, WordBank}, Gap,
        {false, Command::ReadAloud},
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

    for (const CommandRecord &def : Commands) {
        auto *action = new QAction(QCoreApplication::translate("MenuCommand", def.caption), &document);
        if (def.toolTip)
            action->setToolTip(QCoreApplication::translate("ButtonTip", def.toolTip));
        if (def.bigCaption)
            action->setIconText(QCoreApplication::translate("BigButton", def.bigCaption));
        action->setProperty(PictureProperty, def.picture);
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

    // Each language by its own name (a child finds hers whatever the menus
    // speak), with the first letter no other has taken as its key.
    auto *languages = new QActionGroup(this);
    QString keys;
    for (const Language &language : Languages::all()) {
        QString name = QString::fromUtf8(language.nativeName);
        for (qsizetype i = 0; i < name.size(); ++i) {
            if (name.at(i).isLetter() && !keys.contains(name.at(i).toLower())) {
                keys += name.at(i).toLower();
                name.insert(i, QLatin1Char('&'));
                break;
            }
        }
        auto *action = new QAction(name, &document);
        action->setObjectName(QStringLiteral("mnuLanguage(%1)").arg(QLatin1String(language.code)));
        action->setCheckable(true);
        languages->addAction(action);
        connect(action, &QAction::triggered, &document,
                [&document, &language] { document.setStoryLanguage(language); });
        m_languages.append(action);
    }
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
