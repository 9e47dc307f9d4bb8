#include "document/prediction/predictionstrip.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace {
constexpr int Margin = 2;
constexpr int Spacing = 4;
// Pale yellow, apart from the white page and the grey window.
const QColor StripColour(0xff, 0xf8, 0xd0);

QString buttonText(int index, const QString &word) { return QStringLiteral("%1  %2").arg(index + 1).arg(word); }
} // namespace

PredictionStrip::PredictionStrip(QWidget *bar)
    : QFrame(bar)
{
    setObjectName(QStringLiteral("picPrediction"));
    setAccessibleName(tr("Word prediction"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, StripColour);
    pal.setColor(QPalette::Button, StripColour);
    // Its words dark on the pale yellow, in any colours of the windows.
    for (QPalette::ColorRole ink : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(ink, Qt::black);
    setPalette(pal);
    setBackgroundRole(QPalette::Window);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(Margin, Margin, Margin, Margin);
    m_layout->setSpacing(Spacing);
    for (int i = 0; i < MaxButtons; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("cmdPrediction%1").arg(i + 1));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, i] { emit chosen(i); });
        m_layout->addWidget(b);
        m_buttons << b;
    }
    m_layout->addStretch(1);
    hide();
}

void PredictionStrip::setWordFont(const QFont &font)
{
    for (QToolButton *b : std::as_const(m_buttons))
        b->setFont(font);
    fit();
}

void PredictionStrip::showWords(const QStringList &words)
{
    m_offered = words.mid(0, MaxButtons);
    if (m_offered.isEmpty()) {
        m_words.clear();
        hide();
        return;
    }
    // A word comes under a resting pointer only by surprise: it is said when
    // the pointer moves onto it, not because it appeared there.
    m_pointerAtShow = QCursor::pos();
    fit();
    show();
}

void PredictionStrip::fit()
{
    // As many words as fit whole, in order; at least the first.
    const int room = parentWidget() ? parentWidget()->width() - 2 * (Margin + frameWidth()) : width();
    int used = 0;
    m_words.clear();
    for (int i = 0; i < MaxButtons; ++i) {
        QToolButton *b = m_buttons[i];
        bool shown = false;
        if (i < m_offered.size()) {
            b->setText(buttonText(i, m_offered[i]));
            const int w = b->sizeHint().width() + (i > 0 ? Spacing : 0);
            shown = i == 0 || used + w <= room;
            if (shown) {
                used += w;
                m_words << m_offered[i];
                b->setAccessibleName(QStringLiteral("%1 %2").arg(i + 1).arg(m_offered[i]));
                b->setToolTip(tr("Alt+%1").arg(i + 1));
            }
        }
        b->setVisible(shown);
        if (!shown) {
            // Once a word does not fit, neither do the ones after it: the numbers stay in order.
            for (int j = i + 1; j < MaxButtons; ++j)
                m_buttons[j]->setVisible(false);
            break;
        }
    }
}

void PredictionStrip::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (isVisible() && !m_offered.isEmpty())
        fit();
}

bool PredictionStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && QCursor::pos() != m_pointerAtShow) {
        const int index = int(m_buttons.indexOf(static_cast<QToolButton *>(watched)));
        if (index >= 0 && index < m_words.size())
            emit pointedAt(index);
    }
    return QFrame::eventFilter(watched, event);
}

PredictionBar::PredictionBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picPredictionBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_strip = new PredictionStrip(this);
    layout->addWidget(m_strip);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    hide();
}

void PredictionBar::setWordFont(const QFont &font)
{
    m_strip->setWordFont(font);
    // The strip's height with its words, reserved whether they show or not.
    // Measured with a tall and a deep letter, then given back its own text:
    // the measure is never shown or read out as a word.
    QToolButton *first = m_strip->button(0);
    const QString shown = first->text();
    first->setText(QStringLiteral("1  Wg"));
    setFixedHeight(first->sizeHint().height() + 2 * (Margin + m_strip->frameWidth()));
    first->setText(shown);
}
