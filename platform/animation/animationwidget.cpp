/*
 * Shows an AviClip on a widget: open decodes frame 0 onto a blank canvas, and a timer then draws
 * each next frame over the one before it, restarting from a blank canvas after the last. m_frame
 * is -1 while nothing is open.
 */
#include "platform/animation/animationwidget.h"

#include <QPainter>

AnimationWidget::AnimationWidget(QWidget *parent)
    : QWidget(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnimationWidget::showNextFrame);
}

bool AnimationWidget::open(const QString &path)
{
    return open(AviClip::fromFile(path));
}

bool AnimationWidget::open(const AviClip &clip)
{
    // Any earlier clip is cleared first, so a failed open leaves the widget empty rather than
    // still on the old clip.
    close();
    QImage canvas = clip.blankCanvas();
    if (canvas.isNull() || !clip.decodeFrame(0, canvas))
        return false;
    m_clip = clip;
    m_canvas = canvas;
    m_frame = 0;
    updateGeometry();
    update();
    emit frameShown(0);
    resumePlaying();
    return true;
}

void AnimationWidget::close()
{
    m_timer.stop();
    m_clip = AviClip();
    m_canvas = QImage();
    m_frame = -1;
    update();
}

void AnimationWidget::resumePlaying()
{
    // A one-frame clip needs no timer; a hidden widget gets its timer started again from
    // showEvent.
    if (m_frame >= 0 && m_clip.frameCount() > 1 && isVisible()) {
        m_timer.setInterval(m_clip.frameIntervalMs());
        m_timer.start();
    }
}

void AnimationWidget::showNextFrame()
{
    if (m_frame < 0)
        return;
    int next = m_frame + 1;
    if (next >= m_clip.frameCount()) {
        next = 0;
        // Frames after the first may paint only part of the picture, so the loop starts again from
        // black, as open did.
        m_canvas = m_clip.blankCanvas();
    }
    // A damaged frame leaves the picture as it was.
    m_clip.decodeFrame(next, m_canvas);
    m_frame = next;
    update();
    emit frameShown(next);
}

QSize AnimationWidget::sizeHint() const
{
    return m_clip.isNull() ? QWidget::sizeHint() : m_clip.size();
}

void AnimationWidget::paintEvent(QPaintEvent *)
{
    if (m_canvas.isNull())
        return;
    QPainter painter(this);
    // Scales down to fit, keeping the aspect ratio, but never above the clip's own size: a 200x100
    // canvas in a 100x100 widget is drawn at 100x50.
    const QSize size = m_canvas.size().scaled(this->size(), Qt::KeepAspectRatio).boundedTo(m_canvas.size());
    QRect target(QPoint(), size);
    target.moveCenter(rect().center());
    painter.drawImage(target, m_canvas);
}

void AnimationWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    resumePlaying();
}

void AnimationWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}
