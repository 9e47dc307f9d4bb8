#pragma once
// The file dialog, with faults of Qt's own mended for a child naming a
// story: a name with a double quote is one name (Qt reads "a" "b" as a list
// of names, so My "story" would be saved as story), and a name that cannot
// be (too long for the file system, or with a / where no folder is) says
// why, where Qt only greys out Save.
#include <QFileDialog>
#include <QString>

class QLabel;
class QLineEdit;

class FileNameDialog : public QFileDialog
{
    Q_OBJECT
public:
    FileNameDialog(QWidget *owner, const QString &title, const QString &defaultExtension);
    // Once the dialog is set up, just before it is shown.
    void mendNameBox();

    // The file chosen: the typed name whole, where Qt would have split it.
    QString chosenFile() const;
    // Why a name typed in the folder shown cannot be saved; empty when it can.
    QString nameProblem(const QString &name) const;

public slots:
    void accept() override;

private:
    void showNameProblem();

    QString m_defaultExtension;
    QString m_typed;
    QLineEdit *m_name = nullptr;
    QLabel *m_problem = nullptr;
};
