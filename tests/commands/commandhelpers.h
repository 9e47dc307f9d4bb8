#pragma once
// Small helpers shared by the command tests.
#include "document/documentactions.h"
#include "document/documentwindow.h"
#include "document/ruler.h"
#include "document/menus.h"
#include "document/toolbar.h"
#include "platform/richtext/richtextbox.h"

#include <QAction>

// The command's toolbar button; null for a command with none.
inline QAction *button(DocumentWindow *doc, Command command)
{
    QAction *action = doc->actions()->action(command);
    return doc->toolbarButtons()->widgetFor(action) ? action : nullptr;
}

// The command's menu item; null for a command on no menu.
inline QAction *menuItem(DocumentWindow *doc, Command command)
{
    return doc->menus()->menuOf(command) ? doc->actions()->action(command) : nullptr;
}

// The window's action whose "command" property is name ("save"): for rows
// that are read off the window itself in one fixture and run in another.
inline QAction *commandNamed(DocumentWindow *doc, const QString &name)
{
    for (QAction *action : doc->actions()->all())
        if (action->property("command").toString() == name)
            return action;
    return nullptr;
}

inline void select(RichTextBox *ed, int start, int length)
{
    ed->setSelectionStart(start);
    ed->setSelectionLength(length);
}

// Three paragraphs: "one", "two", "three".
inline void typeThreeParagraphs(RichTextBox *ed)
{
    ed->selectAll();
    ed->replaceSelection(QStringLiteral("one\ntwo\nthree"));
}
