/*
 * Builds the document window's status bar from six panels: each is a box holding a picture label,
 * hidden until given an image, and a text label. Panel 1 stretches across the bar, while the other
 * five sit at its right as permanent widgets. Callers address panels as 1 to 6 through panel,
 * panelText and panelPicture. A one-second timer runs refresh to reread the lock keys, the date
 * and the time. The two lock-key labels get their own accessible interface from a factory that is
 * installed once per process.
 */
#include "document/statusbar.h"

#include "platform/lockkeys/lockkeys.h"

#include <QAccessibleWidget>
#include <QDate>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

namespace {
constexpr int PictureSize = 20;

// The caption of a lock key: greyed on the screen while the key is off,
// and then neither named nor shown to screen readers, which would read
// "CAPS" whatever its colour.
class LockKeyLabel : public QLabel
{
public:
    using QLabel::QLabel;
};

// Gives a name only while the label is enabled, and reports it invisible while it is disabled;
// showKey disables the label whenever the key is off or unknown.
class LockKeyAccessible : public QAccessibleWidget
{
public:
    explicit LockKeyAccessible(QWidget *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->isEnabled())
            return QString();
        return static_cast<QLabel *>(widget())->text();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = state.invisible || !widget()->isEnabled();
        return state;
    }
};

// Qt asks installed factories for an interface per object; returning null for anything that is not
// a LockKeyLabel leaves Qt's default interfaces for every other widget.
QAccessibleInterface *lockKeyFactory(const QString &, QObject *object)
{
    if (auto *label = dynamic_cast<LockKeyLabel *>(object))
        return new LockKeyAccessible(label);
    return nullptr;
}

// Indexed by panel number minus one; the strings are only marked here and translated by tr in the
// constructor.
const char *const Names[DocumentStatusBar::PanelCount] = {
    QT_TRANSLATE_NOOP("DocumentStatusBar", "Message"),     QT_TRANSLATE_NOOP("DocumentStatusBar", "Caps Lock"),
    QT_TRANSLATE_NOOP("DocumentStatusBar", "Num Lock"),    QT_TRANSLATE_NOOP("DocumentStatusBar", "Typing mode"),
    QT_TRANSLATE_NOOP("DocumentStatusBar", "Date"),        QT_TRANSLATE_NOOP("DocumentStatusBar", "Time")};
} // namespace

DocumentStatusBar::DocumentStatusBar(QStatusBar *bar, QObject *parent)
    : QObject(parent)
    , m_clock(new QTimer(this))
{
    // A function-local static runs the lambda once, so a second status bar does not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(lockKeyFactory);
        return true;
    }();
    Q_UNUSED(installed);
    for (int i = 0; i < PanelCount; ++i) {
        auto *box = new QWidget(bar);
        box->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        box->setAccessibleName(tr(Names[i]));
        auto *layout = new QHBoxLayout(box);
        layout->setContentsMargins(6, 0, 6, 0);
        layout->setSpacing(4);
        auto *picture = new QLabel(box);
        picture->setFixedSize(PictureSize, PictureSize);
        picture->hide();
        // The loop index is zero-based, so 1 and 2 are panels 2 and 3, Caps Lock and Num Lock.
        auto *text = i == 1 || i == 2 ? new LockKeyLabel(box) : new QLabel(box);
        layout->addWidget(picture);
        layout->addWidget(text);
        if (i == 0) {
            // Stretch factor 1 lets the message panel take all width the permanent panels leave.
            bar->addWidget(box, 1);
        } else {
            // Room for the panel's widest text, so the bar does not jump about.
            text->setMinimumWidth(text->fontMetrics().horizontalAdvance(QStringLiteral("CAPS")));
            bar->addPermanentWidget(box);
        }
        m_panels.append({box, picture, text});
    }
    // Must follow the loop: setOverwrite and refresh use panelText without a null check.
    setOverwrite(false);
    refresh();
    // Each second: the clock's minute turns over on time and a lock key
    // pressed in another window shows here too.
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &DocumentStatusBar::refresh);
    m_clock->start();
}

QWidget *DocumentStatusBar::panel(int index) const
{
    // Index 1 to 6 maps to m_panels at index minus one, so 6 is the time; 0 or 7 gives null.
    return index >= 1 && index <= PanelCount ? m_panels.at(index - 1).box : nullptr;
}

QLabel *DocumentStatusBar::panelText(int index) const
{
    return index >= 1 && index <= PanelCount ? m_panels.at(index - 1).text : nullptr;
}

QLabel *DocumentStatusBar::panelPicture(int index) const
{
    return index >= 1 && index <= PanelCount ? m_panels.at(index - 1).picture : nullptr;
}

void DocumentStatusBar::setPicture(int index, const QIcon &icon)
{
    QLabel *picture = panelPicture(index);
    if (!picture)
        return;
    // Drawn at the screen's own pixel density so it stays sharp.
    const qreal dpr = picture->devicePixelRatioF();
    QPixmap pixmap = icon.pixmap(QSize(PictureSize, PictureSize), dpr);
    picture->setPixmap(pixmap);
    // A null pixmap, as from an empty icon, hides the label so it takes no room.
    picture->setVisible(!pixmap.isNull());
}

void DocumentStatusBar::showKey(QLabel *label, const QString &caption, std::optional<bool> on)
{
    // Unknown: empty. Known: the caption, greyed while the key is off.
    label->setText(on ? caption : QString());
    // Unknown gives empty and disabled; off gives "CAPS" greyed; on gives "CAPS" enabled.
    label->setEnabled(on.value_or(false));
}

void DocumentStatusBar::setOverwrite(bool overwrite)
{
    QLabel *label = panelText(4);
    label->setText(overwrite ? tr("OVR") : tr("INS"));
    label->setToolTip(overwrite ? tr("Typing replaces letters (press Insert to change)")
                                : tr("Typing adds letters (press Insert to change)"));
}

void DocumentStatusBar::setMessage(const QString &text, const QString &details)
{
    QLabel *label = panelText(1);
    label->setText(text);
    label->setToolTip(details);
    // Text and details are joined with one space; empty text clears the description even when
    // details are given.
    panel(1)->setAccessibleDescription(text.isEmpty() ? QString() : text + QLatin1Char(' ') + details);
}

void DocumentStatusBar::refresh()
{
    showKey(panelText(2), QStringLiteral("CAPS"), LockKeys::capsLock());
    showKey(panelText(3), QStringLiteral("NUM"), LockKeys::numLock());
    const QLocale locale;
    const QString date = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
    // Hours and minutes: a ticking seconds figure only distracts.
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    // Turns a format such as "HH:mm:ss" into "HH:mm"; a format without that exact piece is left
    // unchanged.
    timeFormat.remove(QStringLiteral(":ss"));
    const QString time = locale.toString(QTime::currentTime(), timeFormat);
    // Set only on change, so the labels are not reset every tick.
    if (panelText(5)->text() != date)
        panelText(5)->setText(date);
    if (panelText(6)->text() != time)
        panelText(6)->setText(time);
}
