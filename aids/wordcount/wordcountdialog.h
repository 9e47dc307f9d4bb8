#pragma once
// The "Word Count" window: modeless, owned by the frame, it counts the words
// of the active document afresh each time it becomes the active window.
#include <QDialog>
#include <functional>

class QLabel;
class RichTextBox;

class WordCountDialog : public QDialog
{
    Q_OBJECT
public:
    // activeEditor gives the frame's active document editor, or null when no
    // document is open (the count is then 0).
    WordCountDialog(QWidget *frame, std::function<RichTextBox *()> activeEditor);

    // Counts now and shows the result; returns the count.
    int count();

protected:
    bool event(QEvent *event) override; // Form_Activate

private:
    std::function<RichTextBox *()> m_activeEditor;
    QLabel *m_label = nullptr; // lblNoOfWords
    bool m_counting = false;
};
