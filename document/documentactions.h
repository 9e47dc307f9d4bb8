#pragma once
// Every command of a document window is one QAction, made from one table
// and shared by the menu bar and the toolbar, so a menu item and its button
// can never disagree about being checked or enabled.
//
// Names kept from the window's design: a menu item's action is named after
// its control array and number ("mnuSubFile(4)" is Save); a toolbar button
// (the QToolButton) and a command found on no menu are named by the
// command's name ("save"), which every action carries in its "command"
// property.
#include "services/commandmenus.h"

#include <QList>
#include <QMap>
#include <QObject>

class QAction;
class QActionGroup;
class DocumentWindow;

// The commands of a document window.
enum class Command {
    New, Open, Close, Save, SaveAs, Export, Print, Exit, Recover,
    Undo, Redo, Cut, Copy, Paste, Clear, SelectAll, Find,
    DateTime, Picture, Clipart,
    TextStyle, Bullet, Paragraph,
    SpellCheck, WordCount, WordBank, ViewRuler, ReadAloud, SpeakAsYouType, WordPrediction, StoryLanguage, Options,
    About,
    Bold, Italic, Underline, FocusToolbar, FocusRuler,
    JustifyLeft, JustifyCentre, JustifyRight, JustifyFull,
};

class DocumentActions : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Plain, Check, Group };

    // A place on the toolbar: a command's button, or a separator.
    struct ToolbarSlot
    {
        bool separator;
        Command command;
    };
    // The property of an action holding its button's picture on the toolbar
    // strip (1 up; 0 for a command without a button).
    static constexpr char PictureProperty[] = "picture";

    explicit DocumentActions(DocumentWindow &document);

    QAction *action(Command command) const { return m_actions.value(command); }
    QList<QAction *> all() const { return m_actions.values(); }
    QActionGroup *alignmentGroup() const { return m_alignment; }
    // The items of the Language menu, one a language (Languages::all()'s
    // order), each checked while the story is in its language.
    const QList<QAction *> &languageActions() const { return m_languages; }

    // The menu bar: File, Edit, Insert, Format, Tools and Help.
    static const QList<CommandMenus::Menu<Command>> &menus();
    // The toolbar from left to right.
    static const QList<ToolbarSlot> &toolbar();
    // True for a command with an item on a menu.
    static bool onMenu(Command command);

    // Commands carried out by whoever listens to a request of the window
    // (the frame): enabled only while someone does.
    void enableRequests();

private:
    QMap<Command, QAction *> m_actions;
    QActionGroup *m_alignment = nullptr;
    QList<QAction *> m_languages;
    DocumentWindow &m_document;
};
