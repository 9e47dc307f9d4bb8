#pragma once
// Keeps each of the program's windows where it can be used: the window with
// the window manager's frame (title bar, borders, close button) inside the
// screen's work area. As a window is shown it is shrunk to fit and moved in,
// counting the frame the window manager drew round the windows before it;
// once the window manager has framed it, and the frame's real size is known,
// it is checked once more. A window whose contents cannot shrink that far
// (a large dialog on a small screen at a large scale) gets them in a
// scrolling area, its row of buttons kept in sight below.
#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QSize>

class QWidget;

class WindowFit : public QObject
{
    Q_OBJECT
public:
    explicit WindowFit(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Fits the window now; framed tells whether to wait for its own frame.
    void fit(QWidget *window, bool framed);

private:
    static bool isFitted(const QWidget *widget);
    // The frame round the window: its own once known, else the last one seen.
    QMargins frameOf(const QWidget *window, bool *own) const;
    // Puts the window's contents into a scrolling area; the size that shows
    // them whole, or an invalid size when there is no layout to move.
    static QSize scrollContents(QWidget *window);

    QMargins m_lastFrame;
    QElapsedTimer m_clock;
};
