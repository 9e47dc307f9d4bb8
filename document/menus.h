#pragma once
// The menu bar of a document window: its six menus, filled with the window's
// shared actions as the command table lays them out.
#include <QList>
#include <QObject>

class DocumentActions;
class QMenu;
enum class Command;

class DocumentMenus : public QObject
{
    Q_OBJECT
public:
    // Separators are owned by parent, the window.
    DocumentMenus(const DocumentActions &actions, QObject *parent);
    ~DocumentMenus() override;

    // Top-level menus in order: File, Edit, Insert, Format, Tools, Help.
    const QList<QMenu *> &menus() const { return m_menus; }
    // The menu that holds the command's item; null for a command on no menu.
    QMenu *menuOf(Command command) const;

private:
    const DocumentActions &m_actions;
    QList<QMenu *> m_menus;
    QMenu *m_languageMenu = nullptr; // Tools > Language
};
