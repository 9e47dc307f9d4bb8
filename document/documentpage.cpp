#include "document/documentpage.h"

#include "platform/richtext/richtextbox.h"
#include "platform/units.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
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
// Between a header or footer and the text.
constexpr int PartGap = 120;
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
    m_header = makePartEditor(QStringLiteral("txtHeader"), tr("Header"));
    m_footer = makePartEditor(QStringLiteral("txtFooter"), tr("Footer"));

    // The story's scroll bar stands at the window's edge, beside the sheet,
    // not on the paper over the text's right margin; it moves the editor's own.
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setObjectName(QStringLiteral("vsbStory"));
    m_scrollBar->setAccessibleName(tr("Scroll the story"));
    m_scrollBar->setCursor(Qt::ArrowCursor);
    m_scrollBar->hide();
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar *inner = editor->verticalScrollBar();
    connect(inner, &QScrollBar::rangeChanged, this, [this, inner](int minimum, int maximum) {
        m_scrollBar->setRange(minimum, maximum);
        m_scrollBar->setPageStep(inner->pageStep());
        m_scrollBar->setSingleStep(inner->singleStep());
        m_scrollBar->setVisible(maximum > minimum);
    });
    connect(inner, &QScrollBar::valueChanged, m_scrollBar, &QScrollBar::setValue);
    connect(m_scrollBar, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
}

RichTextBox *DocumentPage::makePartEditor(const QString &name, const QString &accessibleName)
{
    auto *part = new RichTextBox(this);
    part->setObjectName(name);
    part->setAccessibleName(accessibleName);
    part->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    part->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    part->hide();
    // A header grows with what is typed in it; the text moves down to make room.
    connect(part->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &DocumentPage::placeEditor);
    return part;
}

void DocumentPage::setHeaderFooter(QTextDocument *header, QTextDocument *footer, int headerY, int footerY)
{
    m_headerY = headerY;
    m_footerY = footerY;
    showPart(m_header, header);
    showPart(m_footer, footer);
    m_headerPart = header;
    m_footerPart = footer;
    placeEditor();
}

void DocumentPage::showPart(RichTextBox *editor, QTextDocument *part)
{
    QTextDocument *shown = editor == m_header ? m_headerPart.data() : m_footerPart.data();
    if (shown)
        disconnect(shown, nullptr, this, nullptr);
    if (!part) {
        editor->setDocument(nullptr); // an empty one of its own
        editor->hide();
        return;
    }
    editor->setDocument(part);
    editor->setRightMargin(m_page.lineWidth);
    connect(part->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, &DocumentPage::placeEditor);
    connect(part, &QTextDocument::contentsChanged, this, &DocumentPage::partChanged);
    editor->show();
}

int DocumentPage::partHeight(const RichTextBox *editor) const
{
    if (!editor->isVisibleTo(this))
        return 0;
    return int(std::ceil(editor->document()->documentLayout()->documentSize().height()));
}

int DocumentPage::twipsToPx(double twips) const { return int(std::lround(Units::twipsToPixels(twips))); }
double DocumentPage::pxToTwips(int px) const { return Units::pixelsToTwips(px); }

void DocumentPage::setPageGeometry(const PageGeometry &page)
{
    m_page = page;
    for (RichTextBox *part : {m_header, m_footer}) {
        if (part->isVisibleTo(this))
            part->setRightMargin(page.lineWidth);
    }
    placeEditor();
    update();
}

void DocumentPage::placeEditor()
{
    // The scroll bar's room is kept whether it shows or not, so that showing
    // it never narrows the text, which could hide it again.
    const int bar = m_scrollBar->sizeHint().width();
    m_scrollBar->setGeometry(this->width() - bar, 0, bar, this->height());
    const double left = m_page.leftMargin - EditorBorder;
    const double width
        = minOf(maxOf(pxToTwips(this->width() - bar) - left, MinimumSize), m_page.lineWidth + LineSlack);
    // The header in the top margin, where it prints; a tall one moves the text down.
    double top = m_page.topMargin;
    if (const int header = partHeight(m_header)) {
        m_header->setGeometry(twipsToPx(left), twipsToPx(m_headerY), twipsToPx(width), header);
        top = maxOf(top, m_headerY + pxToTwips(header) + PartGap);
    }
    // The footer at the foot of the sheet, or of the part of it in view.
    double bottom = pxToTwips(this->height()) - BottomGap;
    if (const int footer = partHeight(m_footer)) {
        const double footerTop = minOf(m_page.pageHeight - m_footerY - pxToTwips(footer), bottom - pxToTwips(footer));
        m_footer->setGeometry(twipsToPx(left), twipsToPx(footerTop), twipsToPx(width), footer);
        bottom = footerTop - PartGap;
    }
    const double height = maxOf(bottom - top, MinimumSize);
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
