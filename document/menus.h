#pragma once
// The menu bar of a document window: its six menus, filled with the window's
// shared actions. Items are addressed as in the control arrays they stand
// for: item("mnuSubFile", 4) is "&Save".
#include <QHash>
#include <QList>
#include <QObject>

class DocumentActions;
class QAction;
class QMenu;

class DocumentMenus : public QObject
{
    Q_OBJECT
public:
    DocumentMenus(const DocumentActions &actions, QObject *parent);
    ~DocumentMenus() override;

    // Top-level menus in order: File, Edit, Insert, Format, Tools, Help.
    const QList<QMenu *> &menus() const { return m_menus; }
    QMenu *menu(const QString &name) const; // e.g. "mnuFormat"
    QAction *item(const QString &menu, int index) const;

private:
    const DocumentActions &m_actions;
    QList<QMenu *> m_menus;
    QHash<QString, QMenu *> m_menuByName;
};
