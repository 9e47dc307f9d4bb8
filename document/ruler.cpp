/*
 * Shows the editor's selection on a ruler widget: four indent markers and a hidden tab template
 * are built once, and tab markers are added or dropped as the selection's stops change. Each
 * marker's mouse signals go to RulerEditing, which also takes clicks on the ruler itself, and
 * RulerKeys watches every marker. updateRuler reads the selection's indents and tabs from the
 * editor and moves the markers. Each paint lays out a fresh RulerFace from the page and scale and
 * keeps it for lastFace.
 */
#include "document/ruler.h"

#include "document/rulerediting.h"
#include "document/rulerkeys.h"
#include "document/rulermarkers.h"
#include "platform/richtext/richtextbox.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

// One indent marker's shape, untranslated tooltip and starting height on the ruler.
struct IndentDef
{
    RulerMarker::Shape shape;
    const char *tooltip;
    int top; // twips
};

// The order is the imgIndent index: first line, hanging, left box, right. The right indent reuses
// the hanging triangle's shape and height.
const IndentDef Indents[4] = {
    {RulerMarker::Shape::FirstLine, QT_TRANSLATE_NOOP("Ruler", "First Line Indent"), -90},
    {RulerMarker::Shape::Hanging, QT_TRANSLATE_NOOP("Ruler", "Hanging Indent"), 180},
    {RulerMarker::Shape::LeftBox, QT_TRANSLATE_NOOP("Ruler", "Left Indent"), 300},
    {RulerMarker::Shape::Hanging, QT_TRANSLATE_NOOP("Ruler", "Right Indent"), 180},
};

// The height of every tab marker, template and loaded alike.
constexpr int TabTop = 180;

} // namespace

Ruler::Ruler(RichTextBox &editor, QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_editing(std::make_unique<RulerEditing>(*this))
    , m_keys(new RulerKeys(*this))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    QFont small = font();
    small.setPointSizeF(7);
    setFont(small);

    for (int i = 0; i < 4; ++i) {
        auto *marker =
            new RulerMarker(Indents[i].shape, i, QCoreApplication::translate("Ruler", Indents[i].tooltip), this);
        marker->setObjectName(QStringLiteral("imgIndent%1").arg(i));
        marker->moveTo(0, Indents[i].top);
        // The signal's index is the marker's own i; beginIndentDrag stores it as i + 1, so 0 can
        // mean "nothing held".
        connect(marker, &RulerMarker::mouseDown, this, [this](int index, QPointF) {
            m_editing->beginIndentDrag(index);
        });
        connect(marker, &RulerMarker::mouseMove, this, [this](int index, QPointF at) {
            m_editing->dragIndentTo(index, at.x(), at.y());
        });
        connect(marker, &RulerMarker::mouseUp, this, [this](int, QPointF) { m_editing->endIndentDrag(); });
        m_keys->watch(marker);
        m_indent[i] = marker;
    }

    // The template tab image: never shown, never a tab stop.
    auto *tab = new RulerMarker(RulerMarker::Shape::Tab, 0, QString(), this);
    tab->setObjectName(QStringLiteral("imgTab0"));
    tab->moveTo(0, TabTop);
    tab->hide();
    m_tabs.append(tab);
}

Ruler::~Ruler() = default;

void Ruler::setHeightTwips(int twips) { setFixedHeight(scale().px(twips)); }

RulerPage Ruler::page() const { return RulerPage{m_page.leftMargin, m_page.rightMargin, m_page.pageWidth}; }

void Ruler::setPageGeometry(const PageGeometry &page)
{
    m_page = page;
    update();
}

// ---- markers ---------------------------------------------------------------------

RulerMarker *Ruler::loadTab(int index)
{
    // Tabs are loaded only at the end of the list, so indexes 1 to tabUBound() stay contiguous.
    Q_ASSERT(index == tabUBound() + 1);
    // A loaded image starts as a hidden copy of the template.
    const RulerMarker *model = m_tabs.constFirst();
    auto *tab = new RulerMarker(RulerMarker::Shape::Tab, index, model->toolTip(), this);
    tab->setObjectName(QStringLiteral("imgTab%1").arg(index));
    tab->moveTo(model->left(), model->top());
    tab->hide();
    connectTab(tab);
    m_keys->watch(tab);
    m_tabs.append(tab);
    return tab;
}

void Ruler::focusMarkers() { m_keys->toggleFocus(); }

void Ruler::unloadTab(int index)
{
    // The template at index 0 is never unloaded.
    Q_ASSERT(index > 0 && index == tabUBound());
    RulerMarker *tab = m_tabs.takeLast();
    // It may be the widget under the mouse while its own event is delivered.
    tab->hide();
    tab->deleteLater();
}

void Ruler::connectTab(RulerMarker *tab)
{
    connect(tab, &RulerMarker::mouseDown, this, [this](int, QPointF) { m_editing->beginTabDrag(); });
    connect(tab, &RulerMarker::mouseMove, this, [this](int index, QPointF at) {
        m_editing->dragTabTo(index, at.x(), at.y());
    });
    connect(tab, &RulerMarker::mouseUp, this, [this](int, QPointF) { m_editing->endTabDrag(); });
}

void Ruler::updateRuler()
{
    if (isHidden())
        return;
    const PageGeometry &doc = m_page;
    const RichTextBox &editor = m_editor;
    const double MarkerOffset = m_markerOffset;

    // A mixed first-line indent leaves all three left markers where they are; the hanging pair
    // needs it, since their position is first + hanging. With a left margin of 1440, first 360,
    // hanging -360 and offset 60, both sit at 1380.
    if (const std::optional<int> first = editor.selectionIndent()) {
        m_indent[0]->moveTo(doc.leftMargin + *first - MarkerOffset, -90);
        if (const std::optional<int> hanging = editor.selectionHangingIndent()) {
            const double left = doc.leftMargin + *first + *hanging - MarkerOffset;
            m_indent[1]->moveTo(left, 180);
            m_indent[2]->moveTo(left, 300);
        }
    }
    if (const std::optional<int> right = editor.selectionRightIndent())
        m_indent[3]->moveTo(double(doc.pageWidth - doc.rightMargin) - *right - MarkerOffset, 180);

    if (const std::optional<QList<int>> tabs = editor.selectionTabs()) {
        // A selection with 300 stops shows only 256; the loops then load or unload images until
        // indexes 1 to c exist.
        const int c = int(qMin(tabs->size(), qsizetype(MaxTabImages)));
        while (tabUBound() > c)
            unloadTab(tabUBound());
        while (tabUBound() < c)
            loadTab(tabUBound() + 1);
        for (int i = 1; i <= c; ++i) {
            // Tab positions count from the left margin; unlike indents, the marker offset is not
            // subtracted.
            m_tabs[i]->moveTo(double(doc.leftMargin) + tabs->at(i - 1), TabTop);
            m_tabs[i]->setShown(true);
        }
    }
    // The page may have changed with the printer.
    update();
}

// ---- drawing and clicks --------------------------------------------------------

void Ruler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintRuler(painter);
}

void Ruler::paintRuler(QPainter &painter)
{
    m_face = RulerFace::layout(page(), scale(), fontMetrics());
    m_face.paint(painter, palette());
}

void Ruler::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // RulerEditing receives a ruler x in twips, not pixels.
    m_editing->pressRuler(pixelsToTwips(event->position().x()));
}

void Ruler::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // On another screen the pixels per twip may differ: keep the markers on
    // their positions.
    if (event->type() == QEvent::ScreenChangeInternal) {
        for (RulerMarker *marker : m_indent)
            marker->relayout();
        for (RulerMarker *tab : std::as_const(m_tabs))
            tab->relayout();
        update();
    }
}
