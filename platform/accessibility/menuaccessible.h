#pragma once
// Menus as screen readers hear them. Qt 6.4 reports an item that can be
// ticked (View Ruler, Speak as You Type, a story of the Window menu) as a
// plain menu item, so only a ticked one says anything of its state, and its
// menu will not own an item of another role. A menu and its items here are
// our own: an item that can be ticked is a check box (a radio button in an
// exclusive group), "checked" or "not checked"; the others are as before.
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>

class QAction;
class QMenu;

class MenuAccessible : public QAccessibleWidget
{
public:
    explicit MenuAccessible(QMenu *menu);

    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

private:
    QMenu *menu() const;
};

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuItemAccessible(QMenu *menu, QAction *action);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

namespace Accessibility {
// Installs the interfaces above for every menu and its items.
void installMenuFix();
} // namespace Accessibility
