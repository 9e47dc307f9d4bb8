#pragma once
// The folder browser: picks the folder of one file-location row. Opens at the
// row's folder; accepted only with a folder the user may choose: one to save
// into must be writable, one to open from readable (a school's shared,
// read-only folder will do). Hidden folders are never chosen. The user's
// documents folder is handed back as an empty path (the row's default).
#include <QDialog>

class FolderTree;
class QLabel;
class QPushButton;

class FolderBrowserDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Use { OpenFrom, SaveTo };

    FolderBrowserDialog(const QString &startPath, Use use, QWidget *parent = nullptr);

    // The chosen folder, valid after the dialog was accepted.
    QString chosenPath() const { return m_chosen; }
    FolderTree *tree() const { return m_treTreeView; }

    void confirm();
    void cancel();

private:
    void refuse();

    QLabel *m_lblInstruct = nullptr;
    FolderTree *m_treTreeView = nullptr;
    QPushButton *m_cmdOK = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QString m_chosen;
    Use m_use;
};
