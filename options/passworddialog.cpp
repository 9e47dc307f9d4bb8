/*
 * Builds the password gate and checks the entry against the stored password when OK is pressed.
 * The notice label under the box shows what the box left out, and confirm either accepts the
 * dialog or empties the box for another try. askForTeacherPassword runs the same dialog
 * application-modal and waits for its answer.
 */
#include "options/passworddialog.h"

#include "options/passwordbox.h"
#include "platform/dialogs/dialogs.h"
#include "services/teacherpassword.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PasswordDialog::PasswordDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(caption());

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblPassword(1)"));
    m_message->setAlignment(Qt::AlignCenter);

    auto *prompt = new QLabel(tr("Enter Password:"), this);
    prompt->setObjectName(QStringLiteral("lblPassword(0)"));
    prompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_txtPassword = new PasswordBox(this);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    prompt->setBuddy(m_txtPassword);

    m_cmdOK = new QPushButton(tr("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(m_cmdOK, &QPushButton::clicked, this, &PasswordDialog::confirm);
    connect(m_cmdCancel, &QPushButton::clicked, this, &PasswordDialog::cancel);

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("lblRefused"));
    m_notice->setWordWrap(true);
    PasswordBox::showNoticesOn(m_notice, {m_txtPassword});

    auto *row = new QHBoxLayout;
    row->addWidget(prompt);
    row->addWidget(m_txtPassword, 1);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_cmdOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cmdCancel, QDialogButtonBox::RejectRole);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addLayout(row);
    layout->addWidget(m_notice);
    layout->addWidget(buttons);
    // A fixed-size layout makes the dialog grow and shrink as the notice is shown and hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setUp();
}

void PasswordDialog::setUp()
{
    m_message->setText(tr("Please enter your password."));
    m_txtPassword->setFocus();
}

void PasswordDialog::confirm()
{
    const QString entered = m_txtPassword->text();
    // An empty box does nothing: there is no message and the stored password is not read.
    if (entered.isEmpty())
        return;
    // Read now, not at start-up: the teacher may have changed it from
    // another session since.
    const TeacherPassword::Stored stored = TeacherPassword::read();
    // An unreadable store gets its own message rather than "Incorrect password", and the entry is
    // then cleared just as for a wrong one.
    if (stored.state == TeacherPassword::Stored::Unreadable) {
        msgBox(TeacherPassword::unreadableText(), Msg::Exclamation, caption());
    } else if (TeacherPassword::matches(entered, stored)) {
        // A password kept in the older, reversible form is hashed now, where
        // the hive may be written; elsewhere it stays as it is.
        if (stored.state == TeacherPassword::Stored::Set && !TeacherPassword::isHashed(stored.form))
            TeacherPassword::store(entered);
        accept();
        return;
    } else {
        msgBox(tr("Incorrect password"), Msg::Exclamation, caption());
    }
    // reset rather than clear, so the box also forgets what it left out of the failed entry.
    m_txtPassword->reset();
    m_txtPassword->setFocus();
}

bool askForTeacherPassword(QWidget *parent)
{
    PasswordDialog gate(parent);
    gate.setWindowModality(Qt::ApplicationModal);
    // exec blocks until the gate is closed, so the result is known on return; Cancel or closing
    // the window gives false.
    return gate.exec() == QDialog::Accepted;
}

void PasswordDialog::cancel()
{
    reject();
}
