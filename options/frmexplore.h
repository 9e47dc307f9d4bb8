#pragma once
// The folder browser: picks the folder of one file-location row. Opens at the
// row's folder; accepted only with a folder the user may choose. The user's
// documents folder is handed back as an empty path (the row's default).
#include <QDialog>

class FolderTree;
class QLabel;
class QPushButton;

class frmExplore : public QDialog
{
    Q_OBJECT
public:
    frmExplore(const QString &startPath, QWidget *parent = nullptr);

    // The chosen folder, valid after the dialog was accepted.
    QString chosenPath() const { return m_chosen; }
    FolderTree *tree() const { return m_treTreeView; }

    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void refuse();

    QLabel *m_lblInstruct = nullptr;
    FolderTree *m_treTreeView = nullptr;
    QPushButton *m_cmdOK = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QString m_chosen;
};
