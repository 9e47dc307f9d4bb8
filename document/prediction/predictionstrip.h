#pragma once
// The strip of predicted words: up to six buttons numbered 1 to 6 (Alt and
// the number chooses one), on the editor's page just below the caret's line,
// or above it where there is no room below, so it never covers the word
// being typed. It never takes the keyboard focus from the story.
#include <QFrame>
#include <QList>
#include <QStringList>

class QHBoxLayout;
class QTextEdit;
class QToolButton;

class PredictionStrip : public QFrame
{
    Q_OBJECT
public:
    explicit PredictionStrip(QTextEdit &editor);

    // Shows the words beside the caret (hides with none).
    void showWords(const QStringList &words);
    const QStringList &words() const { return m_words; }
    QToolButton *button(int index) const { return m_buttons.value(index); }
    // Follows the caret after a scroll or a resize.
    void placeAtCaret();

signals:
    void chosen(int index);
    // The pointer rests on a word.
    void pointedAt(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextEdit &m_editor;
    QHBoxLayout *m_layout = nullptr;
    QList<QToolButton *> m_buttons;
    QStringList m_words;
};
