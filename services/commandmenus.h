#pragma once
// Menus described as tables. Each menu is a list of rows in the order they
// are shown, a separator being a row; a window keeps its commands in an enum
// and gives the action of each, and wires the actions to what they do apart
// from the table.
//
// Items are named after their control array and a number ("mnuSubFile(4)"),
// names that screen readers and tests know. A row's number counts the rows
// of its menu before it, unless the row keeps a number of its own: an item
// added later and shown among older ones keeps the others' numbers.
#include <QCoreApplication>
#include <QAction>
#include <QList>
#include <QMap>
#include <QMenu>
#include <QString>

namespace CommandMenus {

struct SeparatorRow
{
};
inline constexpr SeparatorRow Separator{};

template <typename Command>
struct Row
{
    constexpr Row(Command command, int number = -1)
        : command(command)
        , number(number)
    {
    }
    constexpr Row(SeparatorRow, int number = -1)
        : separator(true)
        , number(number)
    {
    }
    Command command{};
    bool separator = false;
    int number = -1;
};

template <typename Command>
struct Menu
{
    const char *name;    // the menu's objectName, "mnuFile"
    const char *caption; // "&File", marked QT_TRANSLATE_NOOP("Menu", ...)
    const char *items;   // the control array of its items, "mnuSubFile"
    QList<Row<Command>> rows;
};

// A command that needs no more than a caption and its keys.
template <typename Command>
struct Item
{
    Command command;
    const char *caption;  // marked QT_TRANSLATE_NOOP("MenuCommand", ...)
    const char *shortcut; // "" for none; "; " between several
};

// "mnuSubFile(4)".
QString itemName(const char *items, int number);

// A separator item, owned by owner.
QAction *makeSeparator(QObject *owner);

// The actions of a table of simple commands, owned by owner.
template <typename Command>
QMap<Command, QAction *> makeActions(const QList<Item<Command>> &items, QObject *owner)
{
    QMap<Command, QAction *> actions;
    for (const Item<Command> &item : items) {
        auto *action = new QAction(QCoreApplication::translate("MenuCommand", item.caption), owner);
        if (*item.shortcut)
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(item.shortcut)));
        actions.insert(item.command, action);
    }
    return actions;
}

// Makes the menus of a table, filled with the actions actionFor gives for
// their commands (and naming them); separators are owned by owner. The
// menus get parent as their parent widget; with none, the caller deletes them.
template <typename Command, typename ActionFor>
QList<QMenu *> makeMenus(const QList<Menu<Command>> &menus, ActionFor actionFor, QObject *owner,
                         QWidget *parent = nullptr)
{
    QList<QMenu *> made;
    for (const Menu<Command> &m : menus) {
        auto *menu = new QMenu(QCoreApplication::translate("Menu", m.caption), parent);
        menu->setObjectName(QString::fromLatin1(m.name));
        int next = 0;
        for (const Row<Command> &row : m.rows) {
            const int number = row.number >= 0 ? row.number : next++;
            QAction *action = row.separator ? makeSeparator(owner) : actionFor(row.command);
            action->setObjectName(itemName(m.items, number));
            menu->addAction(action);
        }
        made.append(menu);
    }
    return made;
}

} // namespace CommandMenus
