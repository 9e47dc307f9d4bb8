/*
 * Shows a small modal password prompt and accepts it only when the typed text matches the stored
 * password. The constructor lays out the message, the prompt row with its box and the OK/Cancel
 * pair, then Form_Load sets the message and puts focus in the box. OK with an empty box does
 * nothing at all; a wrong entry shows a message, clears the box and puts focus back, so the user
 * tries again without reopening the dialog.
 */
#include "options/frmpassword.h"

#include "options/passwordbox.h"
#include "platform/dialogs/dialogs.h"
#include "services/settings.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmPassword::frmPassword(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(Caption());

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblPassword(1)"));
    m_message->setAlignment(Qt::AlignCenter);

    auto *prompt = new QLabel(QStringLiteral("Enter Password:"), this);
    prompt->setObjectName(QStringLiteral("lblPassword(0)"));
    prompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_txtPassword = new PasswordBox(this);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    prompt->setBuddy(m_txtPassword);

    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(m_cmdOK, &QPushButton::clicked, this, &frmPassword::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmPassword::cmdCancel_Click);

    auto *row = new QHBoxLayout;
    row->addWidget(prompt);
    row->addWidget(m_txtPassword, 1);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_cmdOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cmdCancel, QDialogButtonBox::RejectRole);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // SetFixedSize makes the dialog take its layout's size hint and keeps the user from resizing
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Form_Load();
}

void frmPassword::Form_Load()
{
    m_message->setText(QStringLiteral("Please enter your password."));
    m_txtPassword->setFocus();
}

bool frmPassword::IsStoredPassword(const QString &text)
{
    // The text is lower-cased before it is encoded, so "Secret" and "secret" give the same encoded
    // form; only encoded forms are compared.
    return EncodePassword(text.toLower()) == Settings::StoredPassword;
}

void frmPassword::cmdOK_Click()
{
    const QString entered = m_txtPassword->text();
    // An empty box is ignored rather than refused: no message is shown and the dialog stays open.
    if (entered.isEmpty())
        return;
    if (IsStoredPassword(entered)) {
        accept();
        return;
    }
    MsgBox(QStringLiteral("Incorrect password"), Msg::Exclamation, Caption());
    m_txtPassword->clear();
    m_txtPassword->setFocus();
}

void frmPassword::cmdCancel_Click()
{
    reject();
}
