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

class frmFind : public QDialog
{
    Q_OBJECT
public:
    // activeEditor gives the frame's active document editor (or null).
    frmFind(QWidget *frame, std::function<RichTextBox *()> activeEditor);

    bool FirstSearch() const { return m_firstSearch; }
    // One search step; the match position, -1 when there is none.
    int FindNextMatch();

private slots:
    void txtFind_Change();
    void cmdFindNext_Click();
    void cmdReplace_Click(int index);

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
