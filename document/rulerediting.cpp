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
    return SnapStep * std::floor((x - m_ruler.pageGeometry().LeftMargin + SnapStep / 2) / SnapStep);
}

// ---- indents ---------------------------------------------------------------------------

void RulerEditing::imgIndent_MouseDown(int Index) { DragIndent = Index + 1; }

void RulerEditing::imgIndent_MouseMove(int Index, double X, double)
{
    if (DragIndent <= 0)
        return;
    DragIndentMarker(Index, X);
    // The box carries both triangles, the hanging triangle carries the box,
    // the first-line triangle moves alone.
    if (DragIndent == 2) {
        DragIndentMarker(2, X);
    } else if (DragIndent == 3) {
        DragIndentMarker(0, X);
        DragIndentMarker(1, X);
    }
}

void RulerEditing::DragIndentMarker(int marker, double X)
{
    const PageGeometry &d = m_ruler.pageGeometry();
    const RichTextBox &editor = m_ruler.editor();
    RulerMarker *image = m_ruler.imgIndent(marker);
    const double p = snap(image->left() + X);
    if (p < 0)
        return;
    if (marker <= 2) {
        // Left indents stop at the right indent; a mixed right indent sets no limit.
        const std::optional<int> right = editor.SelRightIndent();
        if (right && p > d.LineWidth - *right)
            return;
    } else {
        // The right indent stays right of both left indents (as far as they
        // are known) and within the line.
        const std::optional<int> first = editor.SelIndent();
        const std::optional<int> hanging = editor.SelHangingIndent();
        if (first && p < *first + 1)
            return;
        if (first && hanging && p < *first + *hanging + 1)
            return;
        if (p > d.LineWidth)
            return;
    }
    image->moveTo(d.LeftMargin + p - m_ruler.MarkerOffset(), image->top());
}

void RulerEditing::imgIndent_MouseUp()
{
    DragIndent = 0;
    const PageGeometry &d = m_ruler.pageGeometry();
    RichTextBox &editor = m_ruler.editor();
    EditBlock step(editor);
    editor.setSelIndent(toTwips(m_ruler.imgIndent(0)->left() - d.LeftMargin + m_ruler.MarkerOffset()));
    const int first = editor.SelIndent().value_or(0);
    editor.setSelHangingIndent(toTwips(m_ruler.imgIndent(1)->left() - d.LeftMargin + m_ruler.MarkerOffset()) - first);
    editor.setSelRightIndent(toTwips(double(d.LineWidth) + d.LeftMargin - m_ruler.imgIndent(3)->left() - m_ruler.MarkerOffset()));
}

// ---- tab stops ----------------------------------------------------------------------

void RulerEditing::imgTab_MouseDown() { DraggingTab = true; }

void RulerEditing::imgTab_MouseMove(int Index, double X, double Y)
{
    if (!DraggingTab)
        return;
    RulerMarker *image = m_ruler.imgTab(Index);
    if (!image)
        return;
    const PageGeometry &d = m_ruler.pageGeometry();
    const double p = snap(image->left() + X);
    // Dragged well above or below the ruler, or off either end of the line,
    // the tab stop disappears; dragged back, it returns.
    image->setShown(Y <= 200 && Y >= -150 && p >= 5 && p <= d.LineWidth);
    image->moveTo(d.LeftMargin + p, image->top());
}

void RulerEditing::imgTab_MouseUp()
{
    DraggingTab = false;
    ApplyTabStops();
}

void RulerEditing::picRuler_MouseDown(double X)
{
    const PageGeometry &d = m_ruler.pageGeometry();
    const double p = snap(X);
    const double x = d.LeftMargin + p;
    if (p <= 5 || p >= d.LineWidth)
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
    ApplyTabStops();
}

void RulerEditing::ApplyTabStops()
{
    const PageGeometry &d = m_ruler.pageGeometry();
    TabPositions.clear();
    for (int i = 1; i <= m_ruler.tabUBound(); ++i) {
        const RulerMarker *tab = m_ruler.imgTab(i);
        if (tab->isShown())
            TabPositions.append(tab->left() - d.LeftMargin);
    }
    // Ascending; equal positions stay, each a tab stop of its own.
    std::stable_sort(TabPositions.begin(), TabPositions.end());
    QList<int> stops;
    stops.reserve(TabPositions.size());
    for (double position : std::as_const(TabPositions))
        stops.append(toTwips(position));
    m_ruler.editor().setSelTabs(stops);
}

// ---- keys -----------------------------------------------------------------------------

bool RulerEditing::StepIndent(int Index, double dx)
{
    std::array<double, 4> before{};
    for (int i = 0; i < 4; ++i)
        before[i] = m_ruler.imgIndent(i)->left();
    // Held at its point, as the mouse holds it, and moved by dx.
    imgIndent_MouseDown(Index);
    imgIndent_MouseMove(Index, m_ruler.MarkerOffset() + dx, 0);
    bool moved = false;
    for (int i = 0; i < 4; ++i)
        moved = moved || m_ruler.imgIndent(i)->left() != before[i];
    if (!moved) {
        DragIndent = 0; // let go without writing: no empty undo step
        return false;
    }
    imgIndent_MouseUp();
    return true;
}

bool RulerEditing::StepTab(int Index, double dx)
{
    const RulerMarker *image = m_ruler.imgTab(Index);
    if (Index < 1 || !image)
        return false;
    // Keys stop at the ends of the line rather than pull the tab stop off.
    const double p = snap(image->left() + dx);
    if (p <= 5 || p >= m_ruler.pageGeometry().LineWidth || p == image->left() - m_ruler.pageGeometry().LeftMargin)
        return false;
    imgTab_MouseDown();
    imgTab_MouseMove(Index, dx, 0);
    imgTab_MouseUp();
    return true;
}

std::optional<double> RulerEditing::AddTabFrom(double x)
{
    const PageGeometry &d = m_ruler.pageGeometry();
    const int count = m_ruler.tabUBound();
    for (double at = d.LeftMargin + snap(x); at - d.LeftMargin < d.LineWidth; at += SnapStep) {
        picRuler_MouseDown(at);
        if (m_ruler.tabUBound() > count)
            return m_ruler.imgTab(m_ruler.tabUBound())->left() - d.LeftMargin;
    }
    return std::nullopt;
}

void RulerEditing::RemoveTab(int Index)
{
    RulerMarker *image = m_ruler.imgTab(Index);
    if (Index < 1 || !image)
        return;
    image->setShown(false);
    ApplyTabStops();
}
