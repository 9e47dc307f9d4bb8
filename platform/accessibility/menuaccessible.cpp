/*
 * Gives every QMenu an accessible interface whose children are its actions. Each action is wrapped
 * in a MenuItemAccessible that is registered with Qt, so later queries return the same object. A
 * menu names as its parent the item that opens it, and an item whose action has a submenu has that
 * menu as its one child, so a screen reader can walk from bar to item to menu to item in both
 * directions. Items take their role and state from the action and the menu's active action, and
 * offer press, toggle and show-menu actions.
 */
#include "platform/accessibility/menuaccessible.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

// "View &Ruler" as it is read: "View Ruler" ("&&" stands for "&").
QString withoutAccessKey(const QString &caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Same rule as for the line edit's labels: "&&" gives "&", and "View &Ruler" gives "View
        // Ruler".
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out.append(caption.at(i));
    }
    return out;
}

// The item of owner (a menu bar or a menu) that stands for action.
QAccessibleInterface *itemOf(QWidget *owner, QAction *action)
{
    // Asks the owner's interface for its children and returns the one whose object is the action;
    // null when there is none.
    QAccessibleInterface *face = owner ? QAccessible::queryAccessibleInterface(owner) : nullptr;
    for (int i = 0; face && i < face->childCount(); ++i) {
        if (QAccessibleInterface *item = face->child(i); item && item->object() == action)
            return item;
    }
    return nullptr;
}

} // namespace

// ---- the menu -----------------------------------------------------------------------

MenuAccessible::MenuAccessible(QMenu *menu)
    : QAccessibleWidget(menu, QAccessible::PopupMenu)
{
}

QMenu *MenuAccessible::menu() const { return static_cast<QMenu *>(widget()); }

QAccessibleInterface *MenuAccessible::parent() const
{
    // A menu hangs from the item that opens it, in a menu bar or another menu.
    if (QAction *opener = menu()->menuAction()) {
        // The menu's parent widget is tried first, then each widget the opener is attached to; the
        // menu itself is skipped so it never becomes its own parent.
        QList<QObject *> owners{menu()->parentWidget()};
        owners += opener->associatedObjects();
        for (QObject *owner : std::as_const(owners)) {
            if (owner && owner->isWidgetType() && owner != menu()) {
                if (QAccessibleInterface *item = itemOf(static_cast<QWidget *>(owner), opener))
                    return item;
            }
        }
    }
    // A menu that no item opens falls back to Qt's widget parent.
    return QAccessibleWidget::parent();
}

// Each action counts, separators included, so child indices match menu()->actions().
int MenuAccessible::childCount() const { return int(menu()->actions().size()); }

QAccessibleInterface *MenuAccessible::child(int index) const
{
    const QList<QAction *> actions = menu()->actions();
    if (index < 0 || index >= actions.size())
        return nullptr;
    QAction *action = actions.at(index);
    // An interface already known for the action is reused; otherwise a new item is registered, and
    // Qt then returns that one for the action on later queries.
    if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(action))
        return known;
    auto *item = new MenuItemAccessible(menu(), action);
    QAccessible::registerAccessibleInterface(item);
    return item;
}

int MenuAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // -1 when the child is null or is not one of the menu's actions.
    return child ? int(menu()->actions().indexOf(qobject_cast<QAction *>(child->object()))) : -1;
}

QAccessibleInterface *MenuAccessible::childAt(int x, int y) const
{
    // The point arrives in screen coordinates and is mapped into the menu before looking for the
    // action under it.
    QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return action ? child(int(menu()->actions().indexOf(action))) : nullptr;
}

QString MenuAccessible::text(QAccessible::Text t) const
{
    const QString text = QAccessibleWidget::text(t);
    // The menu's title, stripped of its access key, names the menu when no accessible name is set.
    if (text.isEmpty() && t == QAccessible::Name)
        return withoutAccessKey(menu()->title());
    return text;
}

// ---- its items ----------------------------------------------------------------------

MenuItemAccessible::MenuItemAccessible(QMenu *menu, QAction *action)
    : m_menu(menu)
    , m_action(action)
{
}

// Valid only while both the menu and the action pointers are set.
bool MenuItemAccessible::isValid() const { return m_menu && m_action; }
QObject *MenuItemAccessible::object() const { return m_action; }
QWindow *MenuItemAccessible::window() const { return m_menu ? m_menu->windowHandle() : nullptr; }

QAccessibleInterface *MenuItemAccessible::parent() const
{
    return m_menu ? QAccessible::queryAccessibleInterface(m_menu.data()) : nullptr;
}

// One child, the submenu, when the action opens one; none otherwise.
int MenuItemAccessible::childCount() const { return m_action && m_action->menu() ? 1 : 0; }

QAccessibleInterface *MenuItemAccessible::child(int index) const
{
    if (index != 0 || !m_action || !m_action->menu())
        return nullptr;
    return QAccessible::queryAccessibleInterface(m_action->menu());
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && m_action && child->object() == m_action->menu() ? 0 : -1;
}

// An item has nothing at a point of its own; a submenu is reached through child(0).
QAccessibleInterface *MenuItemAccessible::childAt(int, int) const { return nullptr; }

QString MenuItemAccessible::text(QAccessible::Text t) const
{
    if (!m_action)
        return QString();
    switch (t) {
    case QAccessible::Name:
        return withoutAccessKey(m_action->text());
    case QAccessible::Accelerator:
        // The shortcut in the platform's own notation.
        return m_action->shortcut().toString(QKeySequence::NativeText);
    case QAccessible::Description:
        return m_action->statusTip();
    case QAccessible::Help:
        return m_action->whatsThis();
    default:
        return QString();
    }
}

// Item texts come from the action and cannot be changed through the reader.
void MenuItemAccessible::setText(QAccessible::Text, const QString &) {}

QRect MenuItemAccessible::rect() const
{
    if (!m_menu || !m_action)
        return QRect();
    // actionGeometry is in menu coordinates, so it is mapped to the screen as the other rectangles
    // are.
    const QRect local = m_menu->actionGeometry(m_action);
    return QRect(m_menu->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role MenuItemAccessible::role() const
{
    if (!m_action)
        return QAccessible::MenuItem;
    if (m_action->isSeparator())
        return QAccessible::Separator;
    if (!m_action->isCheckable())
        return QAccessible::MenuItem;
    const QActionGroup *group = m_action->actionGroup();
    // A checkable action is a radio button only inside an exclusive group, and a check box
    // otherwise.
    return group && group->isExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
}

QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State state;
    if (!m_menu || !m_action)
        return state;
    // Hidden when either the menu or the action is hidden.
    state.invisible = !m_menu->isVisible() || !m_action->isVisible();
    state.focusable = !m_action->isSeparator();
    state.focused = m_menu->activeAction() == m_action;
    // Separators are reported as disabled and unfocusable, so readers pass over them.
    state.disabled = m_action->isSeparator() || !m_action->isEnabled();
    state.checkable = m_action->isCheckable();
    state.checked = m_action->isChecked();
    state.hasPopup = m_action->menu() != nullptr;
    return state;
}

void *MenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered; any other type gets null.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList MenuItemAccessible::actionNames() const
{
    // A separator or a disabled item offers no actions, which matches doAction's refusal of
    // disabled items.
    if (!m_action || m_action->isSeparator() || !m_action->isEnabled())
        return {};
    if (m_action->menu())
        return {showMenuAction()};
    if (m_action->isCheckable())
        return {pressAction(), toggleAction()};
    return {pressAction()};
}

void MenuItemAccessible::doAction(const QString &actionName)
{
    if (!m_menu || !m_action || !m_action->isEnabled())
        return;
    // Opening a submenu, whether by show-menu or by press, only makes the item the menu's active
    // one; the menu stays up.
    if (actionName == showMenuAction() || (m_action->menu() && actionName == pressAction())) {
        m_menu->setActiveAction(m_action);
        return;
    }
    // Pressing or toggling an item is choosing it, as a click is.
    if (actionName == pressAction() || actionName == toggleAction()) {
        // The menu is hidden before the trigger, so the command runs with the menu already gone,
        // as it would after a click.
        m_menu->hide();
        m_action->trigger();
    }
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString &) const
{
    // Empty when the action has no shortcut.
    if (!m_action || m_action->shortcut().isEmpty())
        return {};
    return {m_action->shortcut().toString(QKeySequence::NativeText)};
}

namespace {

QAccessibleInterface *menuFactory(const QString &, QObject *object)
{
    // Every QMenu gets this interface, whatever its subclass.
    if (auto *menu = qobject_cast<QMenu *>(object))
        return new MenuAccessible(menu);
    return nullptr;
}

} // namespace

void Accessibility::installMenuFix()
{
    // The factory goes in once, through a function-local static.
    static const bool installed = [] {
        QAccessible::installFactory(menuFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
