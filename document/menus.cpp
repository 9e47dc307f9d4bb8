#include "document/menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace {

struct MenuDef
{
    const char *menu;    // top-level menu control
    const char *caption; // its caption
    const char *items;   // control array of its items
};

struct ItemDef
{
    const char *items;
    int index;
    const char *caption; // "-" is a separator
    const char *shortcut;
    bool enabled;
    bool checkable;
    bool visible;
};

const MenuDef Menus[] = {
    {"mnuFile", "&File", "mnuSubFile"},
    {"mnuEdit", "&Edit", "mnuSubEdit"},
    {"mnuInsert", "&Insert", "mnuSubInsert"},
    {"mnuFormat", "F&ormat", "mnuSubFormat"},
    {"mnuTools", "&Tools", "mnuSubTools"},
    {"mnuHelp", "&Help", "mnuSubHelp"},
};

const ItemDef Items[] = {
    {"mnuSubFile", 0, "&New", "Ctrl+N", true, false, true},
    {"mnuSubFile", 1, "&Open...", "Ctrl+O", true, false, true},
    {"mnuSubFile", 2, "&Close", "", true, false, true},
    {"mnuSubFile", 3, "-", "", true, false, true},
    {"mnuSubFile", 4, "&Save", "Ctrl+S", true, false, true},
    {"mnuSubFile", 5, "Save &As...", "", true, false, true},
    {"mnuSubFile", 6, "&Export File...", "", true, false, true},
    {"mnuSubFile", 7, "-", "", true, false, true},
    {"mnuSubFile", 8, "&Print...", "Ctrl+P", false, false, true},
    {"mnuSubFile", 9, "-", "", true, false, true},
    {"mnuSubFile", 10, "E&xit", "", true, false, true},

    {"mnuSubEdit", 0, "&Undo", "", false, false, true},
    {"mnuSubEdit", 1, "-", "", true, false, true},
    {"mnuSubEdit", 2, "Cu&t", "", false, false, true},
    {"mnuSubEdit", 3, "&Copy", "", false, false, true},
    {"mnuSubEdit", 4, "&Paste", "", true, false, true},
    {"mnuSubEdit", 5, "C&lear", "", true, false, true},
    {"mnuSubEdit", 6, "Select &All", "Ctrl+A", true, false, true},
    {"mnuSubEdit", 7, "-", "", true, false, true},
    {"mnuSubEdit", 8, "&Find && Replace...", "Ctrl+F", true, false, true},

    {"mnuSubInsert", 0, "&Date && Time...", "", true, false, true},
    {"mnuSubInsert", 1, "&Picture...", "", true, false, true},
    {"mnuSubInsert", 2, "&Clipart...", "", true, false, true},

    {"mnuSubFormat", 0, "&Font Style...", "", true, false, true},
    {"mnuSubFormat", 1, "&Bullet Points", "", true, true, true},
    {"mnuSubFormat", 2, "&Paragraph...", "", true, false, false},

    {"mnuSubTools", 0, "Check &Spelling...", "", true, false, true},
    {"mnuSubTools", 1, "Word &Count...", "", true, false, true},
    {"mnuSubTools", 2, "-", "", true, false, true},
    {"mnuSubTools", 3, "Word &Bank", "", true, false, true},
    {"mnuSubTools", 4, "-", "", true, false, true},
    {"mnuSubTools", 5, "View &Ruler", "", true, true, true},

    {"mnuSubHelp", 0, "&About...", "", true, false, true},
};

QString key(const QString &menu, int index) { return menu + QLatin1Char('(') + QString::number(index) + QLatin1Char(')'); }

} // namespace

DocumentMenus::DocumentMenus(QWidget *owner, Dispatch dispatch)
    : QObject(owner)
{
    for (const MenuDef &m : Menus) {
        auto *menu = new QMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.menu));
        m_menus.append(menu);
        m_menuByName.insert(menu->objectName(), menu);
        for (const ItemDef &it : Items) {
            if (qstrcmp(it.items, m.items) != 0)
                continue;
            const QString items = QString::fromLatin1(it.items);
            QAction *action = nullptr;
            if (qstrcmp(it.caption, "-") == 0) {
                action = menu->addSeparator();
            } else {
                action = menu->addAction(QString::fromUtf8(it.caption));
                if (*it.shortcut)
                    action->setShortcut(QKeySequence(QString::fromLatin1(it.shortcut)));
                action->setEnabled(it.enabled);
                action->setCheckable(it.checkable);
                const int index = it.index;
                QObject::connect(action, &QAction::triggered, this,
                                 [dispatch, items, index] { dispatch(items, index); });
            }
            action->setVisible(it.visible);
            action->setObjectName(key(items, it.index));
            m_items.insert(key(items, it.index), action);
        }
    }
}

DocumentMenus::~DocumentMenus() { qDeleteAll(m_menus); }

QMenu *DocumentMenus::menu(const QString &name) const { return m_menuByName.value(name); }

QAction *DocumentMenus::item(const QString &menu, int index) const { return m_items.value(key(menu, index)); }
