#include "frame/windowfit.h"

#include "frame/framegeometry.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLoggingCategory>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace {
Q_LOGGING_CATEGORY(lcFit, "penwhirl.windowfit", QtWarningMsg)

// Set on a window while its frame is still to be checked, after it shows.
constexpr char PendingProperty[] = "penwhirlFitPending";
// How often a shown window that is not yet framed has been looked at again.
constexpr char TriesProperty[] = "penwhirlFitTries";
constexpr int MaximumTries = 20;
constexpr int RetryMs = 100;
// The widest border or title bar a window manager is believed to draw.
constexpr int MaximumFrameSide = 64;
// After it is framed, a window is kept in while it settles: the toolkit or
// the window manager may still move it.
constexpr char SettleUntilProperty[] = "penwhirlFitSettleUntil";
constexpr qint64 SettleMs = 1500;
// Set once a window's contents scroll.
constexpr char ScrollsProperty[] = "penwhirlScrolls";

// Whether a layout item is a row of buttons: a button box, or a layout of
// buttons and spaces only.
bool isButtonRow(QLayoutItem *item)
{
    if (QWidget *w = item->widget())
        return qobject_cast<QDialogButtonBox *>(w) != nullptr;
    QLayout *layout = item->layout();
    if (!layout)
        return false;
    bool anyButton = false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *child = layout->itemAt(i);
        if (child->spacerItem())
            continue;
        if (!child->widget() || !qobject_cast<QAbstractButton *>(child->widget()))
            return false;
        anyButton = true;
    }
    return anyButton;
}
} // namespace

WindowFit::WindowFit(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
}

bool WindowFit::isFitted(const QWidget *widget)
{
    if (!widget->isWindow())
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default: // menus, tooltips, the splash: the toolkit places them itself
        return false;
    }
}

QMargins WindowFit::frameOf(const QWidget *window, bool *own) const
{
    const QWindow *handle = window->windowHandle();
    QMargins frame = handle ? handle->frameMargins() : QMargins();
    // Before the window manager has framed a window, the toolkit may report
    // nothing, or sizes worked out from where the window is (negative ones,
    // or hundreds of pixels): no window manager draws borders like those.
    const auto plausible = [](int side) { return side >= 0 && side <= MaximumFrameSide; };
    *own = !frame.isNull() && plausible(frame.left()) && plausible(frame.top()) && plausible(frame.right())
        && plausible(frame.bottom());
    if (!*own)
        frame = m_lastFrame;
    // At a fractional scale the frame and the screen are rounded to whole
    // pixels of the scaled size: a pixel more on each side absorbs that.
    const qreal ratio = window->devicePixelRatioF();
    if (ratio != std::floor(ratio))
        frame += QMargins(1, 1, 1, 1);
    return frame;
}

QSize WindowFit::scrollContents(QWidget *window)
{
    auto *layout = qobject_cast<QBoxLayout *>(window->layout());
    if (!layout || window->property(ScrollsProperty).toBool())
        return {};
    window->setProperty(ScrollsProperty, true);
    QLayoutItem *buttons = nullptr;
    if (layout->count() > 1 && isButtonRow(layout->itemAt(layout->count() - 1)))
        buttons = layout->takeAt(layout->count() - 1);
    const QMargins margins = layout->contentsMargins();

    // The layout moves, with every widget in it, onto the scrolled page.
    auto *page = new QWidget;
    page->setLayout(layout);
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("fitScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);

    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(scroll, 1);
    const bool hasButtons = buttons != nullptr;
    if (hasButtons) {
        auto *row = new QVBoxLayout;
        row->setContentsMargins(margins.left(), margins.top() / 2, margins.right(), margins.bottom());
        if (QWidget *w = buttons->widget())
            row->addWidget(w);
        else if (QLayout *l = buttons->layout())
            row->addLayout(l);
        if (!buttons->layout())
            delete buttons; // the widget item only; the widget lives on in the row
        outer->addLayout(row);
    }
    // A size fixed for the old layout would keep the window as large as ever.
    window->setMinimumSize(outer->minimumSize());
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    outer->activate();
    // The whole page in sight, with room for the scroll bar beside it.
    const int bar = scroll->verticalScrollBar()->sizeHint().width();
    QSize whole = page->sizeHint() + QSize(bar, 0);
    if (hasButtons)
        whole += QSize(0, outer->itemAt(1)->sizeHint().height());
    return whole.expandedTo(outer->minimumSize());
}

void WindowFit::fit(QWidget *window, bool framed)
{
    if (window->isMaximized() || window->isFullScreen() || window->isMinimized())
        return;
    QScreen *screen = window->screen();
    if (!screen)
        return;
    bool own = false;
    const QMargins frame = frameOf(window, &own);
    if (framed && !own) {
        // Not framed yet: asked again at its next move or activation, or
        // shortly, for a while (a window manager may frame it without either).
        // After that, the frame seen last stands for its own.
        const int tries = window->property(TriesProperty).toInt();
        if (tries < MaximumTries) {
            window->setProperty(TriesProperty, tries + 1);
            QTimer::singleShot(RetryMs, window, [this, window] {
                if (window->isVisible() && window->property(PendingProperty).toBool())
                    fit(window, true);
            });
            return;
        }
    }
    if (framed && window->property(PendingProperty).toBool()) {
        window->setProperty(PendingProperty, false);
        window->setProperty(SettleUntilProperty, m_clock.elapsed() + SettleMs);
    }
    if (own)
        m_lastFrame = window->windowHandle()->frameMargins();
    const QRect available = screen->availableGeometry();
    const QSize room = available.marginsRemoved(frame).size();
    QRect now = window->geometry();
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    if (least.width() > room.width() || least.height() > room.height()) {
        // As large as the contents want, but no larger than the room.
        if (const QSize whole = scrollContents(window); whole.isValid())
            now.setSize(whole.expandedTo(now.size()).boundedTo(room));
    }
    qCDebug(lcFit) << window->windowTitle() << (framed ? "framed" : "showing") << "own frame" << own << frame
                   << "at" << window->geometry() << "moved" << window->testAttribute(Qt::WA_Moved) << "in" << available;
    if (framed || window->testAttribute(Qt::WA_Moved)) {
        const QRect wanted = FrameGeometry::keepInside(now, available, frame, window->minimumSize());
        if (wanted != window->geometry())
            window->setGeometry(wanted);
        return;
    }
    // Not yet shown and not placed by the program: the toolkit or the window
    // manager places it (centred on its owner, say); only its size is seen to.
    const QSize size = now.size().boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
}

bool WindowFit::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        break;
    default:
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    if (!isFitted(window))
        return false;
    if (event->type() == QEvent::Show) {
        // Before the window manager maps it: fitted with the frame seen last.
        window->setProperty(PendingProperty, true);
        window->setProperty(TriesProperty, 0);
        window->setProperty(SettleUntilProperty, 0);
        fit(window, false);
    } else if (window->isVisible()
               && (window->property(PendingProperty).toBool()
                   || m_clock.elapsed() < window->property(SettleUntilProperty).toLongLong())) {
        fit(window, true);
    }
    return false;
}
