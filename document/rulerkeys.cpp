#include "document/rulerkeys.h"

#include "document/ruler.h"
#include "document/rulerediting.h"
#include "document/rulermarkers.h"
#include "platform/accessibility/textboundaries.h"
#include "platform/richtext/richtextbox.h"
#include "platform/units.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Step = RulerEditing::SnapStep; // a quarter centimetre
constexpr double BigStep = 4 * RulerEditing::SnapStep;

Ruler *rulerOf(const RulerMarker &marker) { return qobject_cast<Ruler *>(marker.parentWidget()); }

// A marker as screen readers and switch access see it: a spin button whose
// value is its place in centimetres, settable through the same path as the
// keys, and whose text says it with its unit ("2.5 cm"): a screen reader
// reads a slider's bare number, rounded as it likes ("0.3"), where a spin
// button's text is read as it stands.
class MarkerAccessible : public QAccessibleWidget, public QAccessibleValueInterface, public QAccessibleTextInterface
{
public:
    explicit MarkerAccessible(RulerMarker *marker)
        : QAccessibleWidget(marker, QAccessible::SpinBox)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return centimetres(RulerKeys::valueOf(*marker())); }
    void setCurrentValue(const QVariant &value) override
    {
        Ruler *ruler = rulerOf(*marker());
        if (!ruler)
            return;
        const double dx = value.toDouble() * Units::TwipsPerCm - RulerKeys::valueOf(*marker());
        // The right indent is measured from the right: its marker moves the other way.
        const bool right = marker() == ruler->imgIndent(3);
        if (marker()->shape() == RulerMarker::Shape::Tab)
            ruler->editing().stepTab(marker()->index(), dx);
        else
            ruler->editing().stepIndent(marker()->index(), right ? -dx : dx);
        ruler->updateRuler();
    }
    QVariant maximumValue() const override
    {
        const Ruler *ruler = rulerOf(*marker());
        return ruler ? centimetres(ruler->pageGeometry().lineWidth) : QVariant(0.0);
    }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return centimetres(Step); }

    // The text: the place with its unit, read only.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shown();
        if (endOffset < 0 || endOffset > all.size())
            endOffset = int(all.size());
        startOffset = qBound(0, startOffset, endOffset);
        return all.mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return spanOf(TextBoundaries::before(shown(), resolve(offset), type), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return spanOf(TextBoundaries::after(shown(), resolve(offset), type), start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return spanOf(TextBoundaries::at(shown(), resolve(offset), type), start, end);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    RulerMarker *marker() const { return static_cast<RulerMarker *>(widget()); }
    static double centimetres(double twips) { return twips / Units::TwipsPerCm; }
    QString shown() const { return RulerKeys::valueText(RulerKeys::valueOf(*marker())); }
    int resolve(int offset) const { return offset < 0 ? characterCount() : offset; }
    QString spanOf(TextBoundaries::Span span, int *start, int *end) const
    {
        *start = span.start;
        *end = span.end;
        return span.start < 0 ? QString() : shown().mid(span.start, span.end - span.start);
    }
};

QAccessibleInterface *markerFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("RulerMarker") && object && object->isWidgetType())
        return new MarkerAccessible(static_cast<RulerMarker *>(object));
    return nullptr;
}

} // namespace

RulerKeys::RulerKeys(Ruler &ruler)
    : QObject(&ruler)
    , m_ruler(ruler)
{
    static const bool installed = [] {
        QAccessible::installFactory(markerFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void RulerKeys::watch(RulerMarker *marker)
{
    // Reached only by the keys (Shift+F6, then Tab among the markers, all
    // handled here): a click on a marker drags it and leaves the focus in
    // the text, and no focus that moves by itself lands on a marker.
    marker->setFocusPolicy(Qt::NoFocus);
    marker->installEventFilter(this);
}

QList<RulerMarker *> RulerKeys::reachable() const
{
    QList<RulerMarker *> markers;
    for (int i = 0; i < 3; ++i)
        markers.append(m_ruler.imgIndent(i));
    QList<RulerMarker *> tabs;
    for (int i = 1; i <= m_ruler.tabUBound(); ++i)
        if (m_ruler.imgTab(i)->isShown())
            tabs.append(m_ruler.imgTab(i));
    std::stable_sort(tabs.begin(), tabs.end(), [](auto *a, auto *b) { return a->left() < b->left(); });
    markers.append(tabs);
    markers.append(m_ruler.imgIndent(3));
    markers.removeIf([](RulerMarker *m) { return !m->isVisibleTo(m->parentWidget()); });
    return markers;
}

void RulerKeys::toggleFocus()
{
    QWidget *focus = m_ruler.focusWidget();
    if (focus && focus->hasFocus() && m_ruler.isAncestorOf(focus)) {
        m_ruler.editor().setFocus(Qt::ShortcutFocusReason);
        return;
    }
    const QList<RulerMarker *> markers = reachable();
    if (m_ruler.isVisible() && !markers.isEmpty())
        markers.first()->setFocus(Qt::ShortcutFocusReason);
}

double RulerKeys::valueOf(const RulerMarker &marker)
{
    const Ruler *ruler = rulerOf(marker);
    if (!ruler)
        return 0;
    const PageGeometry &page = ruler->pageGeometry();
    if (marker.shape() == RulerMarker::Shape::Tab)
        return marker.left() - page.leftMargin;
    const double point = marker.left() + ruler->markerOffset();
    if (&marker == ruler->imgIndent(3))
        return page.leftMargin + page.lineWidth - point;
    return point - page.leftMargin;
}

QString RulerKeys::valueText(double twips)
{
    // To the nearest twentieth, no trailing zeros: "2.5 cm", "1.25 cm", "0 cm".
    // The quarter-centimetre steps of the ruler are whole twips, a hair
    // longer than a quarter: they still read as quarters.
    const double cm = std::round(twips / Units::TwipsPerCm * 20) / 20;
    return QString::number(cm == 0 ? 0.0 : cm, 'g', 6) + QStringLiteral(" cm");
}

void RulerKeys::announce(RulerMarker *marker)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(marker, valueOf(*marker) / Units::TwipsPerCm);
    QAccessible::updateAccessibility(&event);
}

bool RulerKeys::eventFilter(QObject *watched, QEvent *event)
{
    auto *marker = qobject_cast<RulerMarker *>(watched);
    if (!marker || event->type() != QEvent::KeyPress)
        return false;
    return keyPress(marker, static_cast<const QKeyEvent &>(*event));
}

bool RulerKeys::keyPress(RulerMarker *marker, const QKeyEvent &key)
{
    const bool ctrl = key.modifiers() & Qt::ControlModifier;
    const bool isTab = marker->shape() == RulerMarker::Shape::Tab;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const double dx = (ctrl ? BigStep : Step) * (key.key() == Qt::Key_Left ? -1 : 1);
        step(marker, dx);
        return true;
    }
    case Qt::Key_Insert:
        addTab(marker);
        return true;
    case Qt::Key_Delete:
        if (isTab)
            removeTab(marker);
        return true;
    case Qt::Key_Escape:
        m_ruler.editor().setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const QList<RulerMarker *> markers = reachable();
        const int next = int(markers.indexOf(marker)) + (key.key() == Qt::Key_Tab ? 1 : -1);
        // Past either end the focus goes back to the text.
        if (next < 0 || next >= markers.size())
            m_ruler.editor().setFocus(Qt::TabFocusReason);
        else
            markers.at(next)->setFocus(Qt::TabFocusReason);
        return true;
    }
    default:
        return false;
    }
}

void RulerKeys::step(RulerMarker *marker, double dx)
{
    RulerEditing &editing = m_ruler.editing();
    if (marker->shape() != RulerMarker::Shape::Tab) {
        if (editing.stepIndent(marker->index(), dx))
            m_ruler.updateRuler();
        announce(marker);
        return;
    }
    const double to = editing.snap(marker->left() + dx);
    if (!editing.stepTab(marker->index(), dx))
        return;
    m_ruler.updateRuler();
    // The ruler hands its tab images out left to right: find the moved one.
    focusMarker(tabAt(to));
}

void RulerKeys::addTab(RulerMarker *marker)
{
    RulerEditing &editing = m_ruler.editing();
    // From one step right of the marker's point on.
    const double point = marker->left() + (marker->shape() == RulerMarker::Shape::Tab ? 0 : m_ruler.markerOffset());
    const std::optional<double> added = editing.addTabFrom(point + Step);
    if (!added)
        return;
    m_ruler.updateRuler();
    focusMarker(tabAt(*added));
}

void RulerKeys::removeTab(RulerMarker *marker)
{
    // The focus stays on the ruler, on the marker left of the one removed.
    // It moves first: hiding the focused marker would send the focus to the
    // text, which lays the ruler out afresh from the old tab stops.
    const QList<RulerMarker *> before = reachable();
    const int at = int(before.indexOf(marker));
    const double left = at > 0 ? valueOf(*before.at(at - 1)) : -1;
    const bool leftIsTab = at > 0 && before.at(at - 1)->shape() == RulerMarker::Shape::Tab;
    if (at > 0)
        before.at(at - 1)->setFocus(Qt::OtherFocusReason);
    m_ruler.editing().removeTab(marker->index());
    m_ruler.updateRuler();
    // Tab images are handed out again left to right: find the neighbour anew.
    if (RulerMarker *neighbour = leftIsTab ? tabAt(left) : (at > 0 ? before.at(at - 1) : nullptr))
        focusMarker(neighbour);
}

RulerMarker *RulerKeys::tabAt(double position) const
{
    for (int i = 1; i <= m_ruler.tabUBound(); ++i) {
        RulerMarker *tab = m_ruler.imgTab(i);
        if (tab->isShown() && std::abs(valueOf(*tab) - position) < 1)
            return tab;
    }
    return nullptr;
}

void RulerKeys::focusMarker(RulerMarker *marker)
{
    if (!marker)
        return;
    marker->setFocus(Qt::OtherFocusReason);
    announce(marker);
}
