#include "document/documentpage.h"

#include "platform/units.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>

#include <cmath>

namespace {
// The editor's border reaches a pixel left of the text.
constexpr int EditorBorder = 15;
// Room the editor keeps clear of the window's bottom edge, and the least it shrinks to.
constexpr int BottomGap = 120;
constexpr int MinimumSize = 120;
// How much wider than a line the editor may grow (room for the caret at a line's end).
constexpr int LineSlack = 300;
} // namespace

double minOf(double a, double b) { return a >= b ? b : a; }
double maxOf(double a, double b) { return a <= b ? b : a; }

DocumentPage::DocumentPage(QTextEdit *editor, QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
{
    editor->setParent(this);
    setObjectName(QStringLiteral("picPage"));
    setMinimumSize(1, 1);
    // The whole sheet is for writing on.
    setCursor(Qt::IBeamCursor);
}

int DocumentPage::twipsToPx(double twips) const { return int(std::lround(Units::twipsToPixels(twips))); }
double DocumentPage::pxToTwips(int px) const { return Units::pixelsToTwips(px); }

void DocumentPage::setPageGeometry(const PageGeometry &page)
{
    m_page = page;
    placeEditor();
    update();
}

void DocumentPage::placeEditor()
{
    const double left = m_page.leftMargin - EditorBorder;
    const double top = m_page.topMargin;
    const double width = minOf(maxOf(pxToTwips(this->width()) - left, MinimumSize), m_page.lineWidth + LineSlack);
    const double height = maxOf(pxToTwips(this->height()) - top - BottomGap, MinimumSize);
    m_editor->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

void DocumentPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeEditor();
}

void DocumentPage::paintEvent(QPaintEvent *)
{
    // The sheet of paper the editor lies on, with an etched border.
    QPainter p(this);
    const int w = twipsToPx(m_page.pageWidth);
    const int h = twipsToPx(m_page.pageHeight);
    p.fillRect(QRect(0, 0, w, h), palette().color(QPalette::Light));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(QRect(0, 0, w - 2, h - 2));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(QRect(1, 1, w - 2, h - 2));
}

// ---- the mouse on the paper -------------------------------------------------------

void DocumentPage::forwardToText(QMouseEvent *event)
{
    QWidget *text = m_editor->viewport();
    const QPoint at = text->mapFrom(this, event->position().toPoint());
    const QRect area = text->rect();
    const QPoint nearest(qBound(area.left(), at.x(), area.right()), qBound(area.top(), at.y(), area.bottom()));
    QMouseEvent forwarded(event->type(), QPointF(nearest), text->mapToGlobal(QPointF(nearest)), event->button(),
                          event->buttons(), event->modifiers(), event->pointingDevice());
    QApplication::sendEvent(text, &forwarded);
    event->setAccepted(forwarded.isAccepted());
}

void DocumentPage::mousePressEvent(QMouseEvent *event)
{
    m_editor->setFocus(Qt::MouseFocusReason);
    forwardToText(event);
}

void DocumentPage::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton)
        forwardToText(event);
}

void DocumentPage::mouseReleaseEvent(QMouseEvent *event) { forwardToText(event); }

void DocumentPage::mouseDoubleClickEvent(QMouseEvent *event) { forwardToText(event); }
