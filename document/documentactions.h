#pragma once
// Every command of a document window is one QAction, made from one table
// and shared by the menu bar and the toolbar, so a menu item and its button
// can never disagree about being checked or enabled.
//
// Names kept from the window's design: a menu item's action is named after
// its control array and index ("mnuSubFile(4)" is Save); a toolbar button
// (the QToolButton) is named by its key ("save"), which the action also
// carries in its "key" property. Commands only on the toolbar are named by
// their key.
#include <QHash>
#include <QList>
#include <QObject>

class QAction;
class QActionGroup;
class frmDocument;

class DocumentActions : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Plain, Check, Group };

    explicit DocumentActions(frmDocument &document);

    // By stable name ("save", "bold", "selectall", ...).
    QAction *action(const QString &name) const { return m_byName.value(name); }
    // A menu item by its control array and index; separators included.
    QAction *menuItem(const QString &items, int index) const;
    // The toolbar button with this key; null for an unknown key.
    QAction *toolbarAction(const QString &key) const { return m_byKey.value(key); }
    QActionGroup *alignmentGroup() const { return m_alignment; }

    // Top-level menus in order: name, caption and control array of its items.
    struct MenuDef
    {
        const char *menu;
        const char *caption;
        const char *items;
    };
    static const QList<MenuDef> &menus();
    // The items of one control array in index order ("-" a separator).
    QList<QAction *> itemsOf(const QString &items) const { return m_items.value(items); }

    // Toolbar keys in order; an empty key is a separator.
    static const QList<const char *> &toolbarKeys();

    // Commands carried out by whoever listens to a request of the window
    // (the frame): enabled only while someone does.
    void enableRequests();

private:
    QHash<QString, QAction *> m_byName;
    QHash<QString, QAction *> m_byKey;
    QHash<QString, QList<QAction *>> m_items;
    QActionGroup *m_alignment = nullptr;
    frmDocument &m_document;
};
