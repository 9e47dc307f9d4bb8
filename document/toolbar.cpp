#include "document/toolbar.h"

#include "services/resstring.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionToolButton>
#include <QToolBar>
#include <QToolButton>

namespace {

struct ButtonDef
{
    const char *key; // empty for a separator
    DocumentToolbar::Kind kind;
    bool pressed;    // pressed from the start
};

const ButtonDef Buttons[DocumentToolbar::ButtonCount] = {
    {"new", DocumentToolbar::Plain, false},
    {"open", DocumentToolbar::Plain, false},
    {"save", DocumentToolbar::Plain, false},
    {"print", DocumentToolbar::Plain, false},
    {"", DocumentToolbar::Separator, false},
    {"cut", DocumentToolbar::Plain, false},
    {"copy", DocumentToolbar::Plain, false},
    {"paste", DocumentToolbar::Plain, false},
    {"", DocumentToolbar::Separator, false},
    {"undo", DocumentToolbar::Plain, false},
    {"", DocumentToolbar::Separator, false},
    {"textstyle", DocumentToolbar::Plain, false},
    {"bold", DocumentToolbar::Check, false},
    {"italic", DocumentToolbar::Check, false},
    {"", DocumentToolbar::Separator, false},
    {"justifyleft", DocumentToolbar::Group, true},
    {"justifycentre", DocumentToolbar::Group, false},
    {"justifyright", DocumentToolbar::Group, false},
    {"justifyfull", DocumentToolbar::Group, false},
    {"", DocumentToolbar::Separator, false},
    {"bullet", DocumentToolbar::Check, false},
    {"", DocumentToolbar::Separator, false},
    {"spellcheck", DocumentToolbar::Plain, false},
    {"wordbank", DocumentToolbar::Plain, false},
};

const char MixedProperty[] = "mixed";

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
    }
};

} // namespace

DocumentToolbar::DocumentToolbar(QToolBar *bar, std::function<void(QAction *)> click, QObject *parent)
    : QObject(parent)
    , m_bar(bar)
{
    bar->setIconSize(QSize(IconSize, IconSize));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setMovable(false);
    bar->setFloatable(false);

    auto *style = new MixedButtonStyle;
    style->setParent(this);
    m_group = new QActionGroup(this);
    m_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);

    for (const ButtonDef &def : Buttons) {
        QAction *action = nullptr;
        if (def.kind == Separator) {
            action = bar->addSeparator();
        } else {
            action = bar->addAction(QString());
            action->setObjectName(QString::fromLatin1(def.key));
            action->setCheckable(def.kind == Check || def.kind == Group);
            if (def.kind == Group)
                m_group->addAction(action);
            action->setChecked(def.pressed);
            action->setProperty(MixedProperty, false);
            if (QWidget *w = bar->widgetForAction(action))
                w->setStyle(style);
        }
        m_positions.append(action);
        m_kinds.append(def.kind);
    }
    // Print waits for the page set-up to find a printer.
    button(QStringLiteral("print"))->setEnabled(false);

    connect(bar, &QToolBar::actionTriggered, this, [this, click](QAction *action) {
        if (m_positions.contains(action))
            click(action);
    });
}

QAction *DocumentToolbar::button(const QString &key) const
{
    if (key.isEmpty())
        return nullptr;
    for (QAction *a : m_positions)
        if (a->objectName() == key)
            return a;
    return nullptr;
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
    return qobject_cast<QToolButton *>(m_bar->widgetForAction(const_cast<QAction *>(button)));
}

void DocumentToolbar::Setup(const QList<QIcon> &images)
{
    int k = 0;
    for (int position = 1; position <= m_positions.size(); ++position) {
        if (kindAt(position) == Separator)
            continue;
        ++k;
        QAction *action = buttonAt(position);
        if (k < images.size())
            action->setIcon(images.at(k));
        const QString tip = ResString(550 + k);
        action->setToolTip(tip);
        // The action's text is what screen readers and the overflow menu show.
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
        w->setAccessibleDescription(mixed ? QStringLiteral("mixed") : QString());
        w->update();
    }
}

bool DocumentToolbar::isMixed(const QAction *button)
{
    return button && button->property(MixedProperty).toBool();
}
