#include "document/documentactions.h"

#include "document/frmdocument.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMetaMethod>

namespace {

using Kind = DocumentActions::Kind;
using Command = void (frmDocument::*)();

enum class Availability {
    Always,  // carried out by the window itself
    Request, // a signal of the window; enabled while something listens
    Unbuilt, // not there yet: shown, but disabled
};

struct CommandDef
{
    const char *name;
    const char *items; // menu control array, or null for a toolbar-only command
    int index;
    const char *key;   // toolbar key, or null
    const char *caption;
    const char *shortcut;
    Kind kind;
    bool enabled;      // at the start
    bool visible;
    Availability availability;
    Command command;   // a slot, or the signal of a request
};

constexpr Kind P = Kind::Plain;
constexpr Kind C = Kind::Check;
constexpr Kind G = Kind::Group;
constexpr auto Own = Availability::Always;
constexpr auto Req = Availability::Request;
constexpr auto Unbuilt = Availability::Unbuilt;

const CommandDef Commands[] = {
    {"new", "mnuSubFile", 0, "new", "&New", "Ctrl+N", P, true, true, Req, &frmDocument::newDocumentRequested},
    {"open", "mnuSubFile", 1, "open", "&Open...", "Ctrl+O", P, true, true, Own, &frmDocument::OpenIntoWindow},
    {"close", "mnuSubFile", 2, nullptr, "&Close", "", P, true, true, Own, &frmDocument::CloseWindow},
    {"save", "mnuSubFile", 4, "save", "&Save", "Ctrl+S", P, true, true, Own, &frmDocument::SaveDocument},
    {"saveas", "mnuSubFile", 5, nullptr, "Save &As...", "", P, true, true, Own, &frmDocument::SaveDocumentAs},
    {"export", "mnuSubFile", 6, nullptr, "&Export File...", "", P, true, true, Own, &frmDocument::ExportText},
    // Enabled by the page set-up once it has found a printer.
    {"print", "mnuSubFile", 8, "print", "&Print...", "Ctrl+P", P, false, true, Own, &frmDocument::PrintDocument},
    {"exit", "mnuSubFile", 10, nullptr, "E&xit", "", P, true, true, Req, &frmDocument::exitRequested},
    {"recover", "mnuSubFile", 12, nullptr, "&Recover Unsaved Work...", "", P, true, true, Req, &frmDocument::recoverRequested},

    {"undo", "mnuSubEdit", 0, "undo", "&Undo", "", P, false, true, Own, &frmDocument::Undo},
    // Shown straight after Undo; numbered last so that the other items keep their numbers.
    {"redo", "mnuSubEdit", 9, nullptr, "&Redo", "Ctrl+Y; Ctrl+Shift+Z", P, false, true, Own, &frmDocument::Redo},
    {"cut", "mnuSubEdit", 2, "cut", "Cu&t", "", P, false, true, Own, &frmDocument::Cut},
    // No Ctrl+C: that key is switched off in the text.
    {"copy", "mnuSubEdit", 3, "copy", "&Copy", "", P, false, true, Own, &frmDocument::Copy},
    {"paste", "mnuSubEdit", 4, "paste", "&Paste", "", P, true, true, Own, &frmDocument::Paste},
    {"clear", "mnuSubEdit", 5, nullptr, "C&lear", "", P, true, true, Own, &frmDocument::Clear},
    {"selectall", "mnuSubEdit", 6, nullptr, "Select &All", "Ctrl+A", P, true, true, Own, &frmDocument::SelectAll},
    {"find", "mnuSubEdit", 8, nullptr, "&Find && Replace...", "Ctrl+F", P, true, true, Req, &frmDocument::findRequested},

    {"datetime", "mnuSubInsert", 0, nullptr, "&Date && Time...", "", P, true, true, Own, &frmDocument::InsertDateTime},
    {"picture", "mnuSubInsert", 1, nullptr, "&Picture...", "", P, true, true, Own, &frmDocument::InsertPicture},
    // Shown only where a clip-art collection is installed (the window's set-up looks).
    {"clipart", "mnuSubInsert", 2, nullptr, "&Clipart...", "", P, true, true, Own, &frmDocument::InsertClipart},

    {"textstyle", "mnuSubFormat", 0, "textstyle", "&Font Style...", "", P, true, true, Own, &frmDocument::ShowFontStyle},
    {"bullet", "mnuSubFormat", 1, "bullet", "&Bullet Points", "", C, true, true, Own, &frmDocument::ToggleBullet},
    {"paragraph", "mnuSubFormat", 2, nullptr, "&Paragraph...", "", P, true, false, Unbuilt, nullptr},

    {"spellcheck", "mnuSubTools", 0, "spellcheck", "Check &Spelling...", "", P, true, true, Req, &frmDocument::checkSpellingRequested},
    {"wordcount", "mnuSubTools", 1, nullptr, "Word &Count...", "", P, true, true, Req, &frmDocument::wordCountRequested},
    {"wordbank", "mnuSubTools", 3, "wordbank", "Word &Bank", "", P, true, true, Req, &frmDocument::wordBankRequested},
    {"viewruler", "mnuSubTools", 5, nullptr, "View &Ruler", "", C, true, true, Own, &frmDocument::ToggleRuler},
    // Turns into Stop Reading while it reads.
    {"readaloud", "mnuSubTools", 7, "readaloud", "Read &Aloud", "F5", P, true, true, Own, &frmDocument::ToggleReadAloud},
    {"speakastype", "mnuSubTools", 8, nullptr, "Speak as You &Type", "", C, true, true, Own, &frmDocument::ToggleSpeakAsYouType},
    {"wordprediction", "mnuSubTools", 9, nullptr, "Word &Prediction", "", C, true, true, Own, &frmDocument::ToggleWordPrediction},
    // The teacher's options, behind the password, from any story too.
    {"options", "mnuSubTools", 11, nullptr, "&Options...", "", P, true, true, Req, &frmDocument::optionsRequested},

    {"about", "mnuSubHelp", 0, nullptr, "&About...", "", P, true, true, Req, &frmDocument::aboutRequested},

    {"bold", nullptr, 0, "bold", "Bold", "Ctrl+B", C, true, true, Own, &frmDocument::ToggleBold},
    {"italic", nullptr, 0, "italic", "Italic", "Ctrl+I", C, true, true, Own, &frmDocument::ToggleItalic},
    // Keyboard only: no button, no menu item.
    {"underline", nullptr, 0, nullptr, "Underline", "Ctrl+U", P, true, true, Own, &frmDocument::ToggleUnderline},
    // Moves the focus into the toolbar, and back to the text.
    {"focustoolbar", nullptr, 0, nullptr, "Toolbar", "F6", P, true, true, Own, &frmDocument::FocusToolbar},
    // Moves the focus onto the ruler's markers, and back to the text.
    {"focusruler", nullptr, 0, nullptr, "Ruler", "Shift+F6", P, true, true, Own, &frmDocument::FocusRuler},
    {"justifyleft", nullptr, 0, "justifyleft", "Left Justify", "Ctrl+L", G, true, true, Own, &frmDocument::AlignLeft},
    {"justifycentre", nullptr, 0, "justifycentre", "Centre", "Ctrl+E", G, true, true, Own, &frmDocument::AlignCentre},
    {"justifyright", nullptr, 0, "justifyright", "Right Justify", "Ctrl+R", G, true, true, Own, &frmDocument::AlignRight},
    // Presses within its group and writes nothing: the editor has no full justification.
    {"justifyfull", nullptr, 0, "justifyfull", "Full Justification", "Ctrl+J", G, true, true, Own, nullptr},
};

// Items shown out of their numbered order: the item, and the one it follows.
const struct { const char *items; int index; int after; } Placed[] = {
    {"mnuSubEdit", 9, 0}, // Redo beside Undo
};

// Separators: control array and index.
const struct { const char *items; int index; } Separators[] = {
    {"mnuSubFile", 3}, {"mnuSubFile", 7}, {"mnuSubFile", 9}, {"mnuSubFile", 11}, {"mnuSubEdit", 1},
    {"mnuSubEdit", 7}, {"mnuSubTools", 2}, {"mnuSubTools", 4},
    {"mnuSubTools", 6}, {"mnuSubTools", 10},
};

QString itemName(const QString &items, int index)
{
    return items + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

} // namespace

const QList<DocumentActions::MenuDef> &DocumentActions::menus()
{
    static const QList<MenuDef> m = {
        {"mnuFile", "&File", "mnuSubFile"},     {"mnuEdit", "&Edit", "mnuSubEdit"},
        {"mnuInsert", "&Insert", "mnuSubInsert"}, {"mnuFormat", "F&ormat", "mnuSubFormat"},
        {"mnuTools", "&Tools", "mnuSubTools"},   {"mnuHelp", "&Help", "mnuSubHelp"},
    };
    return m;
}

const QList<const char *> &DocumentActions::toolbarKeys()
{
    static const QList<const char *> keys = {
        "new", "open", "save", "print", "", "cut", "copy", "paste", "", "undo", "", "textstyle", "bold", "italic",
        "", "justifyleft", "justifycentre", "justifyright", "justifyfull", "", "bullet", "", "spellcheck", "wordbank",
        "", "readaloud",
    };
    return keys;
}

DocumentActions::DocumentActions(frmDocument &document)
    : QObject(&document)
    , m_document(document)
{
    m_alignment = new QActionGroup(this);
    m_alignment->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);

    QHash<QString, QMap<int, QAction *>> byItems;
    for (const CommandDef &def : Commands) {
        auto *action = new QAction(QString::fromUtf8(def.caption), &document);
        const QString name = QString::fromLatin1(def.name);
        action->setObjectName(def.items ? itemName(QString::fromLatin1(def.items), def.index) : name);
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
        if (def.command) {
            const Command command = def.command;
            connect(action, &QAction::triggered, &document, [&document, command] { (document.*command)(); });
        }
        if (def.availability == Availability::Request) {
            // Checked against the window's signal each time the frame has connected.
            const Command signal = def.command;
            action->setProperty("request", QVariant::fromValue(QMetaMethod::fromSignal(signal).methodIndex()));
        }
        if (def.key) {
            action->setProperty("key", QString::fromLatin1(def.key));
            m_byKey.insert(QString::fromLatin1(def.key), action);
        }
        m_byName.insert(name, action);
        if (def.items)
            byItems[QString::fromLatin1(def.items)].insert(def.index, action);
    }
    for (const auto &sep : Separators) {
        auto *action = new QAction(&document);
        action->setSeparator(true);
        action->setObjectName(itemName(QString::fromLatin1(sep.items), sep.index));
        byItems[QString::fromLatin1(sep.items)].insert(sep.index, action);
    }
    for (auto it = byItems.cbegin(); it != byItems.cend(); ++it)
        m_items.insert(it.key(), it.value().values());
    for (const auto &p : Placed) {
        QList<QAction *> &list = m_items[QString::fromLatin1(p.items)];
        QAction *moved = byItems.value(QString::fromLatin1(p.items)).value(p.index);
        QAction *anchor = byItems.value(QString::fromLatin1(p.items)).value(p.after);
        list.removeOne(moved);
        list.insert(list.indexOf(anchor) + 1, moved);
    }
    // The page starts left-aligned.
    m_byKey.value(QStringLiteral("justifyleft"))->setChecked(true);
    // Only the window that has the focus answers its shortcuts.
    document.addActions(m_byName.values());
}

QAction *DocumentActions::menuItem(const QString &items, int index) const
{
    const QList<QAction *> list = m_items.value(items);
    for (QAction *a : list)
        if (a->objectName() == itemName(items, index))
            return a;
    return nullptr;
}

void DocumentActions::enableRequests()
{
    for (QAction *action : std::as_const(m_byName)) {
        const QVariant request = action->property("request");
        if (!request.isValid())
            continue;
        const QMetaMethod signal = m_document.metaObject()->method(request.toInt());
        action->setEnabled(m_document.isSignalConnected(signal));
    }
}
