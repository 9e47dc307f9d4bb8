#pragma once
// The "Find & Replace" dialog: searches the active document forward from its
// start (later searches from just after the selection), selects each match
// in turn and replaces one match or all the rest. Shown modally over the
// frame, so the document it works on cannot change while it is open.
#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class RichTextBox;

class FindDialog : public QDialog
{
    Q_OBJECT
public:
    // activeEditor gives the frame's active document editor (or null).
    FindDialog(QWidget *frame, std::function<RichTextBox *()> activeEditor);

    bool firstSearch() const { return m_firstSearch; }
    // One search step; the match position, -1 when there is none.
    int findNextMatch();

private slots:
    void updateFindButtons();
    void findNext();
    void replaceOne();
    void replaceAll();

private:
    void foundOrNot(bool found);

    std::function<RichTextBox *()> m_activeEditor;
    bool m_firstSearch = true;
    QLineEdit *m_findText = nullptr;    // txtFind(0)
    QLineEdit *m_replaceText = nullptr; // txtFind(1)
    QCheckBox *m_wholeWord = nullptr;
    QPushButton *m_findNext = nullptr;
    QPushButton *m_replace = nullptr;    // cmdReplace(0)
    QPushButton *m_replaceAll = nullptr; // cmdReplace(1)
};
