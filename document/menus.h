#pragma once
// The menu bar of a document window, built from one table. Items are
// addressed as in the control arrays they stand for: menu name and index,
// e.g. item("mnuSubFile", 4) is "&Save".
#include <QHash>
#include <QList>
#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QWidget;

class DocumentMenus : public QObject
{
    Q_OBJECT
public:
    // dispatch(menuName, index) runs the item's command.
    using Dispatch = std::function<void(const QString &menu, int index)>;
    DocumentMenus(QWidget *owner, Dispatch dispatch);
    ~DocumentMenus() override;

    // Top-level menus in order: File, Edit, Insert, Format, Tools, Help.
    const QList<QMenu *> &menus() const { return m_menus; }
    QMenu *menu(const QString &name) const; // e.g. "mnuFormat"
    QAction *item(const QString &menu, int index) const;

private:
    QList<QMenu *> m_menus;
    QHash<QString, QMenu *> m_menuByName;
    QHash<QString, QAction *> m_items;
};
