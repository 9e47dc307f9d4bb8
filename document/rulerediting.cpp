#include "document/rulerediting.h"

#include "document/ruler.h"
#include "document/rulermarkers.h"
#include "platform/richtext/richtextbox.h"

#include <QTextCursor>

#include <algorithm>
#include <array>

#include <cmath>
#include <optional>

namespace {

// Groups the editor writes of one mouse release into one undo step.
class EditBlock
{
public:
    explicit EditBlock(RichTextBox &editor)
        : m_cursor(editor.textCursor())
    {
        m_cursor.beginEditBlock();
    }
    ~EditBlock() { m_cursor.endEditBlock(); }
    EditBlock(const EditBlock &) = delete;
    EditBlock &operator=(const EditBlock &) = delete;

private:
    QTextCursor m_cursor;
};

int toTwips(double value) { return int(std::lround(value)); }

} // namespace

RulerEditing::RulerEditing(Ruler &ruler)
    : m_ruler(ruler)
{
}


double RulerEditing::snap(double x) const
{
    return SnapStep * std::floor((x - m_ruler.pageGeometry().leftMargin + SnapStep / 2) / SnapStep);
}

// ---- indents ---------------------------------------------------------------------------

void RulerEditing::beginIndentDrag(int index) { draggedIndent = index + 1; }

void RulerEditing::dragIndentTo(int index, double xTwips, double)
{
    if (draggedIndent <= 0)
        return;
    dragIndentMarker(index, xTwips);
    // The box carries both triangles, the hanging triangle carries the box,
    // the first-line triangle moves alone.
    if (draggedIndent == 2) {
        dragIndentMarker(2, xTwips);
    } else if (draggedIndent == 3) {
        dragIndentMarker(0, xTwips);
        dragIndentMarker(1, xTwips);
    }
}

void RulerEditing::dragIndentMarker(int marker, double xTwips)
{
    const PageGeometry &d = m_ruler.pageGeometry();
    const RichTextBox &editor = m_ruler.editor();
    RulerMarker *image = m_ruler.imgIndent(marker);
    const double p = snap(image->left() + xTwips);
    if (p < 0)
        return;
    if (marker <= 2) {
        // Left indents stop at the right indent; a mixed right indent sets no limit.
        const std::optional<int> right = editor.selectionRightIndent();
        if (right && p > d.lineWidth - *right)
            return;
    } else {
        // The right indent stays right of both left indents (as far as they
        // are known) and within the line.
        const std::optional<int> first = editor.selectionIndent();
        const std::optional<int> hanging = editor.selectionHangingIndent();
        if (first && p < *first + 1)
            return;
        if (first && hanging && p < *first + *hanging + 1)
            return;
        if (p > d.lineWidth)
            return;
    }
    image->moveTo(d.leftMargin + p - m_ruler.markerOffset(), image->top());
}

void RulerEditing::endIndentDrag()
{
    draggedIndent = 0;
    const PageGeometry &d = m_ruler.pageGeometry();
    RichTextBox &editor = m_ruler.editor();
    EditBlock step(editor);
    editor.setSelectionIndent(toTwips(m_ruler.imgIndent(0)->left() - d.leftMargin + m_ruler.markerOffset()));
    const int first = editor.selectionIndent().value_or(0);
    editor.setSelectionHangingIndent(toTwips(m_ruler.imgIndent(1)->left() - d.leftMargin + m_ruler.markerOffset()) - first);
    editor.setSelectionRightIndent(toTwips(double(d.lineWidth) + d.leftMargin - m_ruler.imgIndent(3)->left() - m_ruler.markerOffset()));
}

// ---- tab stops ----------------------------------------------------------------------

void RulerEditing::beginTabDrag() { draggingTab = true; }

void RulerEditing::dragTabTo(int index, double xTwips, double yTwips)
{
    if (!draggingTab)
        return;
    RulerMarker *image = m_ruler.imgTab(index);
    if (!image)
        return;
    const PageGeometry &d = m_ruler.pageGeometry();
    const double p = snap(image->left() + xTwips);
    // Dragged well above or below the ruler, or off either end of the line,
    // the tab stop disappears; dragged back, it returns.
    image->setShown(yTwips <= 200 && yTwips >= -150 && p >= 5 && p <= d.lineWidth);
    image->moveTo(d.leftMargin + p, image->top());
}

void RulerEditing::endTabDrag()
{
    draggingTab = false;
    applyTabStops();
}

void RulerEditing::pressRuler(double xTwips)
{
    const PageGeometry &d = m_ruler.pageGeometry();
    const double p = snap(xTwips);
    const double x = d.leftMargin + p;
    if (p <= 5 || p >= d.lineWidth)
        return;
    for (int i = 1; i <= m_ruler.tabUBound(); ++i) {
        const RulerMarker *tab = m_ruler.imgTab(i);
        // A tab dragged off the ruler is gone: it doesn't keep its place.
        if (!tab->isShown())
            continue;
        if (tab->left() - TabSpacing < x && x < tab->left() + TabSpacing)
            return;
    }
    RulerMarker *tab = m_ruler.loadTab(m_ruler.tabUBound() + 1);
    tab->moveTo(x, 180);
    tab->setShown(true);
    applyTabStops();
}

void RulerEditing::applyTabStops()
{
    const PageGeometry &d = m_ruler.pageGeometry();
    tabPositions.clear();
    for (int i = 1; i <= m_ruler.tabUBound(); ++i) {
        const RulerMarker *tab = m_ruler.imgTab(i);
        if (tab->isShown())
            tabPositions.append(tab->left() - d.leftMargin);
    }
    // Ascending; equal positions stay, each a tab stop of its own.
    std::stable_sort(tabPositions.begin(), tabPositions.end());
    QList<int> stops;
    stops.reserve(tabPositions.size());
    for (double position : std::as_const(tabPositions))
        stops.append(toTwips(position));
    m_ruler.editor().setSelectionTabs(stops);
}

// ---- keys -----------------------------------------------------------------------------

bool RulerEditing::stepIndent(int index, double dx)
{
    std::array<double, 4> before{};
    for (int i = 0; i < 4; ++i)
        before[i] = m_ruler.imgIndent(i)->left();
    // Held at its point, as the mouse holds it, and moved by dx.
    beginIndentDrag(index);
    dragIndentTo(index, m_ruler.markerOffset() + dx, 0);
    bool moved = false;
    for (int i = 0; i < 4; ++i)
        moved = moved || m_ruler.imgIndent(i)->left() != before[i];
    if (!moved) {
        draggedIndent = 0; // let go without writing: no empty undo step
        return false;
    }
    endIndentDrag();
    return true;
}

bool RulerEditing::stepTab(int index, double dx)
{
    const RulerMarker *image = m_ruler.imgTab(index);
    if (index < 1 || !image)
        return false;
    // Keys stop at the ends of the line rather than pull the tab stop off.
    const double p = snap(image->left() + dx);
    if (p <= 5 || p >= m_ruler.pageGeometry().lineWidth || p == image->left() - m_ruler.pageGeometry().leftMargin)
        return false;
    beginTabDrag();
    dragTabTo(index, dx, 0);
    endTabDrag();
    return true;
}

std::optional<double> RulerEditing::addTabFrom(double x)
{
    const PageGeometry &d = m_ruler.pageGeometry();
    const int count = m_ruler.tabUBound();
    for (double at = d.leftMargin + snap(x); at - d.leftMargin < d.lineWidth; at += SnapStep) {
        pressRuler(at);
        if (m_ruler.tabUBound() > count)
            return m_ruler.imgTab(m_ruler.tabUBound())->left() - d.leftMargin;
    }
    return std::nullopt;
}

void RulerEditing::removeTab(int index)
{
    RulerMarker *image = m_ruler.imgTab(index);
    if (index < 1 || !image)
        return;
    image->setShown(false);
    applyTabStops();
}
