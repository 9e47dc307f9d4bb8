#pragma once
// The gate in front of the options dialog: asks for the teacher's password.
// Accepted (QDialog::accepted) only with the right password.
#include <QDialog>

class QLabel;
class QPushButton;
class PasswordBox;

class frmPassword : public QDialog
{
    Q_OBJECT
public:
    explicit frmPassword(QWidget *parent = nullptr);

    static QString Caption() { return QStringLiteral("Enter Password"); }

    // True when the text, lower-cased, is the stored password.
    static bool IsStoredPassword(const QString &text);

    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void Form_Load();

    QLabel *m_message = nullptr; // lblPassword(1)
    PasswordBox *m_txtPassword = nullptr;
    QPushButton *m_cmdOK = nullptr;
    QPushButton *m_cmdCancel = nullptr;
};
