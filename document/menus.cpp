#include "document/menus.h"

#include "document/documentactions.h"

#include <QAction>
#include <QMenu>

DocumentMenus::DocumentMenus(const DocumentActions &actions, QObject *parent)
    : QObject(parent)
    , m_actions(actions)
{
    for (const DocumentActions::MenuDef &m : DocumentActions::menus()) {
        // The menus belong to the frame's menu bar while their window is active,
        // so they have no parent widget; this object deletes them.
        auto *menu = new QMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.menu));
        menu->addActions(actions.itemsOf(QString::fromLatin1(m.items)));
        m_menus.append(menu);
        m_menuByName.insert(menu->objectName(), menu);
    }
}

DocumentMenus::~DocumentMenus() { qDeleteAll(m_menus); }

QMenu *DocumentMenus::menu(const QString &name) const { return m_menuByName.value(name); }

QAction *DocumentMenus::item(const QString &menu, int index) const { return m_actions.menuItem(menu, index); }
