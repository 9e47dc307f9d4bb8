#pragma once
// The gate in front of the options dialog: asks for the teacher's password.
// Accepted (QDialog::accepted) only with the right password.
#include <QDialog>

class QLabel;
class QPushButton;
class PasswordBox;

class PasswordDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PasswordDialog(QWidget *parent = nullptr);

    static QString caption() { return tr("Enter Password"); }

    void confirm();
    void cancel();

private:
    void setUp();

    QLabel *m_message = nullptr; // lblPassword(1)
    QLabel *m_notice = nullptr;  // what the box left out
    PasswordBox *m_txtPassword = nullptr;
    QPushButton *m_cmdOK = nullptr;
    QPushButton *m_cmdCancel = nullptr;
};

// The gate on its own, shown modally over parent until it is answered: true
// when the right password was given. For settings changed outside the
// options dialog (the spelling engine's own options and word lists).
bool askForTeacherPassword(QWidget *parent);
