#pragma once
// The file dialog, with two faults of Qt's own mended for a child naming a
// story: a name with a double quote is one name (Qt reads "a" "b" as a list
// of names, so My "story" would be saved as story), and a name too long for
// the file system says so (Qt only greys out Save).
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
    // Whether a name, in the folder shown, is longer than its file system allows.
    bool nameTooLong(const QString &name) const;

public slots:
    void accept() override;

private:
    void showNameLength();

    QString m_defaultExtension;
    QString m_typed;
    QLineEdit *m_name = nullptr;
    QLabel *m_tooLong = nullptr;
};
