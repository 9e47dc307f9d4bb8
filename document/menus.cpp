#include "document/menus.h"

#include "document/documentactions.h"

#include <QAction>
#include <QMenu>

DocumentMenus::DocumentMenus(const DocumentActions &actions, QObject *parent)
    : QObject(parent)
    , m_actions(actions)
{
    // The menus belong to the frame's menu bar while their window is active,
    // so they have no parent widget; this object deletes them.
    m_menus = CommandMenus::makeMenus(
        DocumentActions::menus(), [&actions](Command command) { return actions.action(command); }, parent);
    m_languageMenu = new QMenu;
    m_languageMenu->setObjectName(QStringLiteral("mnuLanguage"));
    m_languageMenu->addActions(actions.languageActions());
    actions.action(Command::StoryLanguage)->setMenu(m_languageMenu);
}

DocumentMenus::~DocumentMenus()
{
    qDeleteAll(m_menus);
    delete m_languageMenu;
}

QMenu *DocumentMenus::menuOf(Command command) const
{
    QAction *action = m_actions.action(command);
    for (QMenu *menu : m_menus)
        if (menu->actions().contains(action))
            return menu;
    return nullptr;
}
