#include "document/toolbar.h"

#include "document/documentactions.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionToolButton>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

const char MixedProperty[] = "mixed";
// The button's name, kept on its action: a button moved to the other row is
// a new widget that takes the same name.
const char KeyProperty[] = "toolbarKey";

// Draws a button whose action is mixed as a raised button under diagonal
// hatching with a dashed rim: neither the flat look of a released button nor
// the sunken look of a pressed one.
class MixedButtonStyle : public QProxyStyle
{
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *button = qobject_cast<const QToolButton *>(widget);
        const auto *toolOption = qstyleoption_cast<const QStyleOptionToolButton *>(option);
        if (control != CC_ToolButton || !button || !toolOption || !button->defaultAction()
            || !DocumentToolbar::isMixed(button->defaultAction())) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            drawFocusMark(option, painter);
            return;
        }
        QStyleOptionToolButton mixed(*toolOption);
        mixed.state &= ~(State_On | State_Sunken | State_AutoRaise);
        mixed.state |= State_Raised;
        QProxyStyle::drawComplexControl(control, &mixed, painter, widget);

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(option->rect).adjusted(2.5, 2.5, -2.5, -2.5);
        QColor hatch = option->palette.color(QPalette::Highlight);
        hatch.setAlpha(110);
        painter->fillRect(r, QBrush(hatch, Qt::BDiagPattern));
        QPen rim(option->palette.color(QPalette::Highlight), 2, Qt::DashLine);
        painter->setPen(rim);
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(r, 3, 3);
        painter->restore();
        drawFocusMark(option, painter);
    }

private:
    // A thick rim in the highlight colour round the button that has the
    // keyboard focus: easy to see, unlike the style's dotted line.
    static void drawFocusMark(const QStyleOption *option, QPainter *painter)
    {
        if (!(option->state & State_HasFocus))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), 3));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
        painter->restore();
    }
};

} // namespace

DocumentToolbar::DocumentToolbar(QToolBar *bar, const DocumentActions &actions, QObject *parent)
    : QObject(parent)
    , m_bar(bar)
    , m_actions(actions)
{
    auto *style = new MixedButtonStyle;
    style->setParent(this);
    m_style = style;
    m_group = actions.alignmentGroup();

    // The second row, for big buttons that do not fit in one, right under the first.
    m_row2 = new QToolBar(bar->parentWidget());
    m_row2->setObjectName(QStringLiteral("Toolbar2"));
    m_row2->setAccessibleName(tr("Toolbar, second row"));
    m_row2->hide();
    if (auto *box = bar->parentWidget() ? qobject_cast<QBoxLayout *>(bar->parentWidget()->layout()) : nullptr)
        box->insertWidget(box->indexOf(bar) + 1, m_row2);
    for (QToolBar *row : {bar, m_row2}) {
        row->setIconSize(QSize(IconSize, IconSize));
        row->setToolButtonStyle(Qt::ToolButtonIconOnly);
        row->setMovable(false);
        row->setFloatable(false);
    }

    for (const DocumentActions::ToolbarSlot &slot : DocumentActions::toolbar()) {
        QAction *action = nullptr;
        if (slot.separator) {
            action = bar->addSeparator();
            m_kinds.append(Separator);
        } else {
            action = actions.action(slot.command);
            Q_ASSERT(action);
            bar->addAction(action);
            m_kinds.append(action->actionGroup() ? Group : action->isCheckable() ? Check : Plain);
            action->setProperty(MixedProperty, false);
            action->setProperty(KeyProperty, action->property("command"));
            setUpButton(action, bar);
        }
        m_positions.append(action);
        m_slots.append(slot);
    }
    m_split = int(m_positions.size());
    // On a narrow window the last buttons go behind the bar's arrow, which
    // lists them in a menu; the arrow takes the focus too, so the keyboard
    // reaches them (Tab after the last button in sight, then Space).
    if (auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"))) {
        more->setFocusPolicy(Qt::NoFocus);
        more->setAccessibleName(tr("More Buttons"));
        more->installEventFilter(this);
        m_more = more;
    }
    // The second row's arrow, for big buttons at a large scale on a small screen.
    if (auto *more = m_row2->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"))) {
        more->setFocusPolicy(Qt::NoFocus);
        more->setAccessibleName(tr("More Buttons"));
    }
    if (bar->parentWidget())
        bar->parentWidget()->installEventFilter(this); // big buttons take a second row as it narrows
    // The keyboard left the bar (for anything but the arrow's menu).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (m_tabStops && now && !holds(now) && now->window()->windowType() != Qt::Popup)
            setTabStops(false);
    });
}

void DocumentToolbar::setUpButton(QAction *action, QToolBar *bar)
{
    auto *w = qobject_cast<QToolButton *>(bar->widgetForAction(action));
    if (!w)
        return;
    w->setObjectName(action->property(KeyProperty).toString());
    w->setStyle(m_style);
    w->setFocusPolicy(m_tabStops ? Qt::TabFocus : Qt::NoFocus);
    w->setAccessibleName(action->toolTip());
    w->installEventFilter(this);
    if (action->isCheckable())
        runCommandOnToggle(w, action);
}

void DocumentToolbar::setTabStops(bool on)
{
    m_tabStops = on;
    const Qt::FocusPolicy policy = on ? Qt::TabFocus : Qt::NoFocus;
    for (QAction *action : std::as_const(m_positions))
        if (QToolButton *w = widgetFor(action))
            w->setFocusPolicy(policy);
    if (m_more)
        m_more->setFocusPolicy(policy);
}

void DocumentToolbar::takeKeyboard()
{
    for (QAction *action : std::as_const(m_positions)) {
        QToolButton *w = widgetFor(action);
        if (!action->isSeparator() && action->isEnabled() && w && w->isVisible()) {
            setTabStops(true);
            w->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

void DocumentToolbar::runCommandOnToggle(QToolButton *button, QAction *action)
{
    // A click reaches the command through QToolButton::nextCheckState, which
    // triggers the action. The accessibility "Toggle" action (screen readers,
    // switch access) calls the button's toggle() instead: the button passes
    // its new state to the action (QToolButton::checkStateSet) and nothing
    // runs, so Bold would show pressed over plain text. That path is known by
    // its order: the action reports the change before the button does, while
    // a change made to the action (a click, the selection refresh) reaches
    // the button first. Such a toggle is turned back and made a real trigger.
    struct Order
    {
        bool buttonFirst = false;
        bool actionFirst = false;
    };
    auto order = std::make_shared<Order>();
    connect(action, &QAction::toggled, button, [order] {
        if (order->buttonFirst)
            order->buttonFirst = false;
        else
            order->actionFirst = true;
    });
    connect(button, &QToolButton::toggled, action, [order, action](bool checked) {
        if (!order->actionFirst) {
            order->buttonFirst = true;
            return;
        }
        order->actionFirst = false;
        action->setChecked(!checked);
        if (action->isEnabled())
            action->trigger();
    });
}

bool DocumentToolbar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == m_bar->parentWidget()) {
        if (m_big)
            arrangeRows();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // The buttons Tab goes through, in order: those in sight and
        // enabled, then the arrow to the hidden ones when it shows.
        QList<QWidget *> stops;
        QWidget *lastShown = nullptr;
        for (QAction *action : std::as_const(m_positions)) {
            if (QToolButton *w = widgetFor(action); w && w->isVisible()) {
                lastShown = w;
                if (w->isEnabled())
                    stops.append(w);
            }
        }
        const bool moreShown = m_more && m_more->isVisible();
        if (moreShown)
            stops.append(m_more);
        // Past either end the keyboard goes back to the text, never on to
        // the window's frame, and the Tab is not typed into the story.
        if (!stops.isEmpty() && watched == (key == Qt::Key_Tab ? stops.constLast() : stops.constFirst())) {
            leaveToText(Qt::TabFocusReason);
            return true;
        }
        if (moreShown && key == Qt::Key_Tab && watched == lastShown) {
            m_more->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (moreShown && key == Qt::Key_Backtab && watched == m_more && lastShown) {
            lastShown->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        return false;
    }
    if (key != Qt::Key_Escape || !watched->isWidgetType())
        return false;
    leaveToText(Qt::ShortcutFocusReason);
    return true;
}

void DocumentToolbar::leaveToText(Qt::FocusReason reason)
{
    // The bar's window hands its focus on to its text.
    if (QWidget *window = m_bar->parentWidget())
        window->setFocus(reason);
}

QAction *DocumentToolbar::buttonAt(int position) const
{
    return position >= 1 && position <= m_positions.size() ? m_positions.at(position - 1) : nullptr;
}

DocumentToolbar::Kind DocumentToolbar::kindAt(int position) const
{
    return position >= 1 && position <= m_kinds.size() ? m_kinds.at(position - 1) : Separator;
}

QToolButton *DocumentToolbar::widgetFor(const QAction *button) const
{
    auto *action = const_cast<QAction *>(button);
    if (auto *w = qobject_cast<QToolButton *>(m_bar->widgetForAction(action)))
        return w;
    return qobject_cast<QToolButton *>(m_row2->widgetForAction(action));
}

bool DocumentToolbar::holds(const QWidget *widget) const
{
    return widget && (m_bar->isAncestorOf(widget) || m_row2->isAncestorOf(widget));
}

void DocumentToolbar::setBigButtons(bool on)
{
    m_big = on;
    const int side = on ? BigIconSize : IconSize;
    for (QToolBar *row : {m_bar, m_row2}) {
        row->setIconSize(QSize(side, side));
        row->setToolButtonStyle(on ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    }
    arrangeRows();
}

int DocumentToolbar::widthOf(int position) const
{
    const QStyle *style = m_bar->style();
    if (kindAt(position) == Separator)
        return style->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, nullptr, m_bar);
    const QToolButton *w = widgetFor(buttonAt(position));
    return w ? w->sizeHint().width() : 0;
}

void DocumentToolbar::arrangeRows()
{
    const int count = int(m_positions.size());
    int split = count;
    if (m_big && m_bar->parentWidget()) {
        const QStyle *style = m_bar->style();
        const int spacing = style->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, m_bar);
        const int room = m_bar->parentWidget()->width()
            - 2 * (style->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, m_bar)
                   + style->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, m_bar))
            - style->pixelMetric(QStyle::PM_ToolBarExtensionExtent, nullptr, m_bar);
        int used = 0;
        int lastSeparator = -1;
        for (int i = 0; i < count; ++i) {
            used += widthOf(i + 1) + spacing;
            if (used > room) {
                // A group of buttons stays together where it can.
                split = lastSeparator > 0 ? lastSeparator : i;
                break;
            }
            if (kindAt(i + 1) == Separator)
                lastSeparator = i;
        }
    }
    if (split == m_split)
        return;
    m_split = split;
    const bool hadFocus = holds(QApplication::focusWidget());
    for (QToolBar *row : {m_bar, m_row2})
        for (QAction *action : row->actions())
            row->removeAction(action);
    for (int i = 0; i < count; ++i) {
        QToolBar *row = i < split ? m_bar : m_row2;
        // The separator where the rows part is left out.
        if (i == split && kindAt(i + 1) == Separator)
            continue;
        row->addAction(m_positions[i]);
        if (kindAt(i + 1) != Separator)
            setUpButton(m_positions[i], row);
    }
    m_row2->setVisible(split < count);
    if (hadFocus)
        if (QToolButton *first = widgetFor(buttonAt(1)))
            first->setFocus(Qt::TabFocusReason);
}

void DocumentToolbar::setUp(const QList<QIcon> &images)
{
    for (int position = 1; position <= m_positions.size(); ++position) {
        if (kindAt(position) == Separator)
            continue;
        QAction *action = buttonAt(position);
        const DocumentActions::ToolbarSlot &slot = m_slots.at(position - 1);
        const int picture = action->property(DocumentActions::PictureProperty).toInt();
        if (picture > 0 && picture < images.size())
            action->setIcon(images.at(picture));
        const QString tip = action->toolTip();
        // A button without a menu item is known by its tooltip: that is what
        // screen readers and the overflow menu show.
        if (!DocumentActions::onMenu(slot.command))
            action->setText(tip);
        if (QWidget *w = widgetFor(action))
            w->setAccessibleName(tip);
    }
}

void DocumentToolbar::setMixed(QAction *button, bool mixed)
{
    if (!button || isMixed(button) == mixed)
        return;
    button->setProperty(MixedProperty, mixed);
    if (QWidget *w = widgetFor(button)) {
        w->setAccessibleDescription(mixed ? tr("mixed") : QString());
        w->update();
    }
}

bool DocumentToolbar::isMixed(const QAction *button)
{
    return button && button->property(MixedProperty).toBool();
}
