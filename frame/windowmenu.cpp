#include "frame/windowmenu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

WindowMenu::WindowMenu(QMdiArea *area, QWidget *keyWindow)
    : QObject(keyWindow)
    , m_area(area)
{
    // Put into the menu bar and taken out again as documents come and go,
    // so it has no parent widget: this object deletes it.
    m_menu = new QMenu(tr("&Window"));
    m_menu->setObjectName(QStringLiteral("mnuWindow"));
    m_next = m_menu->addAction(tr("&Next Window"), area, &QMdiArea::activateNextSubWindow);
    m_next->setObjectName(QStringLiteral("mnuNextWindow"));
    m_next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    m_previous = m_menu->addAction(tr("&Previous Window"), area, &QMdiArea::activatePreviousSubWindow);
    m_previous->setObjectName(QStringLiteral("mnuPreviousWindow"));
    // Shift turns Tab into Backtab; both are given so either spelling
    // matches, the one printed on the keys first: the menu shows it.
    m_previous->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    for (QAction *a : {m_next, m_previous})
        a->setShortcutContext(Qt::WindowShortcut);
    keyWindow->addActions({m_next, m_previous});
    m_menu->addSeparator();

    connect(m_menu, &QMenu::aboutToShow, this, &WindowMenu::rebuild);
    connect(area, &QMdiArea::subWindowActivated, this, &WindowMenu::rebuild);
    rebuild();
}

WindowMenu::~WindowMenu() { delete m_menu; }

void WindowMenu::rebuild()
{
    // An item may be the one whose triggered signal is running (choosing it
    // activates its window, which asks for this list again): it goes later.
    for (QAction *old : std::as_const(m_documents)) {
        m_menu->removeAction(old);
        old->deleteLater();
    }
    m_documents.clear();
    const QList<QMdiSubWindow *> windows = m_area->subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < windows.size(); ++i) {
        QPointer<QMdiSubWindow> sub = windows.at(i);
        // The first nine get a digit as their access key.
        const QString number = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("%1 ").arg(i + 1);
        QString title = sub->windowTitle();
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *item = m_menu->addAction(number + title);
        item->setObjectName(QStringLiteral("mnuWindowList(%1)").arg(i));
        item->setCheckable(true);
        item->setChecked(sub == m_area->activeSubWindow());
        connect(item, &QAction::triggered, m_area, [this, sub] {
            if (!sub)
                return;
            m_area->setActiveSubWindow(sub);
            emit storyChosen(sub);
        });
        m_documents.append(item);
    }
    m_next->setEnabled(windows.size() > 1);
    m_previous->setEnabled(windows.size() > 1);
}
