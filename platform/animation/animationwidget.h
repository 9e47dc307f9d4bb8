#pragma once
// Plays a silent AVI clip in a loop at the clip's own frame rate, centred in
// the widget, like the animation control did. A clip that cannot be played
// shows nothing and says nothing.
#include "platform/animation/aviclip.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

class AnimationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AnimationWidget(QWidget *parent = nullptr);

    // Opens the clip and starts playing it; false when it cannot be played.
    bool open(const QString &path);
    bool open(const AviClip &clip);
    // Stops and clears the picture.
    void close();

    bool isPlaying() const { return m_frame >= 0; }
    int currentFrame() const { return m_frame; }
    QImage currentImage() const { return m_canvas; }
    QSize sizeHint() const override;

signals:
    void frameShown(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showNextFrame();
    void resumePlaying();

    AviClip m_clip;
    QImage m_canvas;
    int m_frame = -1;
    QTimer m_timer;
};
