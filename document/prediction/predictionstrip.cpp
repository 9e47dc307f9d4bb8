#include "document/prediction/predictionstrip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace {
constexpr int MaxButtons = 6;
constexpr int GapPixels = 3;
} // namespace

PredictionStrip::PredictionStrip(QTextEdit &editor)
    : QFrame(editor.viewport())
    , m_editor(editor)
{
    setObjectName(QStringLiteral("picPrediction"));
    setAccessibleName(tr("Word prediction"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xf8, 0xd0)); // pale yellow, apart from the white page
    pal.setColor(QPalette::Button, QColor(0xff, 0xf8, 0xd0));
    // Its words dark on the pale yellow, in any colours of the windows.
    for (QPalette::ColorRole ink : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(ink, Qt::black);
    setPalette(pal);
    // A child takes its parent's background role unless told: on the page
    // that is the white Base, and the yellow would never be painted.
    setBackgroundRole(QPalette::Window);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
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
    connect(editor.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (isVisible())
            placeAtCaret();
    });
    hide();
}

void PredictionStrip::showWords(const QStringList &words)
{
    m_words = words.mid(0, MaxButtons);
    if (m_words.isEmpty()) {
        hide();
        return;
    }
    for (int i = 0; i < MaxButtons; ++i) {
        QToolButton *b = m_buttons[i];
        const bool used = i < m_words.size();
        b->setVisible(used);
        if (used) {
            // "1  because": the number is the key to press with Alt.
            b->setText(QStringLiteral("%1  %2").arg(i + 1).arg(m_words[i]));
            b->setAccessibleName(QStringLiteral("%1 %2").arg(i + 1).arg(m_words[i]));
            b->setToolTip(tr("Alt+%1").arg(i + 1));
        }
    }
    setFont(m_editor.currentFont());
    adjustSize();
    placeAtCaret();
    show();
    raise();
}

void PredictionStrip::placeAtCaret()
{
    const QRect caret = m_editor.cursorRect();
    const QRect area = m_editor.viewport()->rect();
    QSize size = sizeHint();
    size.setWidth(std::min(size.width(), area.width()));
    int x = std::clamp(caret.left(), 0, std::max(0, area.width() - size.width()));
    int y = caret.bottom() + 1 + GapPixels;
    if (y + size.height() > area.height() && caret.top() - GapPixels - size.height() >= 0)
        y = caret.top() - GapPixels - size.height();
    setGeometry(QRect(QPoint(x, y), size));
}

bool PredictionStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        const int index = int(m_buttons.indexOf(static_cast<QToolButton *>(watched)));
        if (index >= 0 && index < m_words.size())
            emit pointedAt(index);
    }
    return QFrame::eventFilter(watched, event);
}
