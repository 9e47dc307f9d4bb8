#pragma once
// The strip of predicted words, in a bar of its own at the bottom of the story
// window, below the page: never over the text, in the same place every time.
// The bar keeps its height while prediction is on, so the page does not jump
// when words come and go. Each word is a button numbered 1 to 6 (Alt and the
// number chooses it), in a font a child can read whatever the story's size;
// only the words that fit the window's width whole are shown, never squeezed.
// It never takes the keyboard focus from the story.
#include <QFont>
#include <QFrame>
#include <QList>
#include <QPoint>
#include <QStringList>

class QHBoxLayout;
class QToolButton;

class PredictionStrip : public QFrame
{
    Q_OBJECT
public:
    static constexpr int MaxButtons = 6;

    explicit PredictionStrip(QWidget *bar);

    // Shows the words that fit (hides with none).
    void showWords(const QStringList &words);
    // The words shown, in order: what Alt+1.. choose.
    const QStringList &words() const { return m_words; }
    QToolButton *button(int index) const { return m_buttons.value(index); }
    void setWordFont(const QFont &font);

signals:
    void chosen(int index);
    // The pointer was moved onto a word.
    void pointedAt(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QHBoxLayout *m_layout = nullptr;
    QList<QToolButton *> m_buttons;
    QStringList m_offered; // all the words offered
    QStringList m_words;   // those that fit
    QPoint m_pointerAtShow;
};

// The bar that holds the strip: shown while word prediction is on.
class PredictionBar : public QWidget
{
    Q_OBJECT
public:
    explicit PredictionBar(QWidget *parent = nullptr);
    PredictionStrip *strip() const { return m_strip; }
    // Its height follows the words' font.
    void setWordFont(const QFont &font);

private:
    PredictionStrip *m_strip = nullptr;
};
