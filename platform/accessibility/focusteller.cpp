#include "platform/accessibility/focusteller.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

// The window of the program that has the keyboard focus, by its QWindow.
QWidget *widgetOf(QWindow *window)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window && top->isVisible())
            return top;
    }
    return nullptr;
}

// Qt 6.4 drops a window's activation while a pop-up list is open (a file
// name box's suggestions): choosing a suggestion with Enter closes the
// dialog from the pop-up, the main window gets the keyboard focus, yet no
// widget is active and none has the focus, so no key reaches the story and
// no shortcut works. The window that has the focus is made active again.
void reclaimActivation()
{
    QWindow *focused = QGuiApplication::focusWindow();
    if (!focused || QApplication::activeWindow() || QApplication::activePopupWidget())
        return;
    if (QWidget *window = widgetOf(focused))
        QApplication::setActiveWindow(window);
}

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
        // It would also scroll the list to the current item: a child who
        // scrolled down to a word and clicks it would see the list jump
        // and the click land on another word.
        const QModelIndex current = view->currentIndex();
        const bool autoScroll = view->hasAutoScroll();
        view->setAutoScroll(false);
        QMetaObject::invokeMethod(view, "currentChanged", Q_ARG(QModelIndex, current), Q_ARG(QModelIndex, current));
        view->setAutoScroll(autoScroll);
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
        QPointer<QWidget> window = static_cast<QWidget *>(watched);
        // Qt tells screen readers of a window's activation only when the
        // window manager made it: the main window coming back by itself as
        // a dialog closes goes untold, and the screen reader, believing no
        // window active, ignores all that happens in it from then on.
        const bool untold = !event->spontaneous();
        QTimer::singleShot(0, this, [window, untold] {
            if (!window || !window->isActiveWindow() || !QAccessible::isActive())
                return;
            if (untold) {
                QAccessible::State active;
                active.active = true;
                QAccessibleStateChangeEvent activated(window, active);
                QAccessible::updateAccessibility(&activated);
            }
            // After the screen reader has heard of the window.
            tell(QApplication::focusWidget());
        });
    } else if ((event->type() == QEvent::FocusIn && qobject_cast<QWindow *>(watched))
               || (event->type() == QEvent::Hide && watched->isWidgetType()
                   && static_cast<QWidget *>(watched)->windowType() == Qt::Popup)) {
        QTimer::singleShot(0, this, &reclaimActivation);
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
