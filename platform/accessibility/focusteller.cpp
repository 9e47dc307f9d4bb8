#include "platform/accessibility/focusteller.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

QAbstractItemView *listOf(QObject *object)
{
    if (auto *view = qobject_cast<QAbstractItemView *>(object))
        return view;
    // Events of a list often go to its viewport.
    auto *widget = qobject_cast<QWidget *>(object);
    return widget ? qobject_cast<QAbstractItemView *>(widget->parentWidget()) : nullptr;
}

} // namespace

void FocusTeller::install()
{
    static FocusTeller *teller = nullptr;
    if (teller || !qApp)
        return;
    teller = new FocusTeller(qApp);
    qApp->installEventFilter(teller);
}

void FocusTeller::tell(QWidget *widget)
{
    if (!widget || !widget->hasFocus() || !QAccessible::isActive())
        return;
    if (QAbstractItemView *view = listOf(widget); view && view->currentIndex().isValid()) {
        // The view's own handler tells the item, numbered as its interface
        // numbers it; nothing else changes (the index stays current).
        const QModelIndex current = view->currentIndex();
        QMetaObject::invokeMethod(view, "currentChanged", Q_ARG(QModelIndex, current), Q_ARG(QModelIndex, current));
        return;
    }
    QAccessibleEvent focus(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

bool FocusTeller::eventFilter(QObject *watched, QEvent *event)
{
    // Asking QAccessible::isActive() here could deadlock: the first time,
    // it makes the accessibility bridge, whose bus sends events through here.
    // Every widget of a window hears of its activation; the window itself speaks for them.
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow()) {
        // After the screen reader has heard of the window.
        QPointer<QWidget> window = static_cast<QWidget *>(watched);
        QTimer::singleShot(0, this, [window] {
            if (window && window->isActiveWindow())
                tell(QApplication::focusWidget());
        });
    } else if (event->type() == QEvent::FocusIn) {
        if (QAbstractItemView *view = listOf(watched)) {
            // A list that gets its first current item as it is entered tells it itself.
            QPointer<QAbstractItemView> list = view;
            const QPersistentModelIndex before = view->currentIndex();
            QTimer::singleShot(0, this, [list, before] {
                if (list && list->currentIndex() == before)
                    tell(list);
            });
        }
    }
    return false;
}
