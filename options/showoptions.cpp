/*
 * showOptions opens at most one password gate and one options dialog at a time, through two
 * guarded pointers that empty themselves when their window is deleted on close.
 */
#include "options/showoptions.h"

#include "options/optionsdialog.h"
#include "options/passworddialog.h"

namespace {
QPointer<PasswordDialog> theGate;
QPointer<OptionsDialog> theOptions;

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

void showOptions(QWidget *frame, CommonDialog &dialog, Settings &settings)
{
    // With the options already open, the password is not asked for again; an open gate is only
    // brought forward, so a second gate never appears.
    if (theOptions) {
        bringToFront(theOptions);
        return;
    }
    if (theGate) {
        bringToFront(theGate);
        return;
    }
    auto *gate = new PasswordDialog(frame);
    gate->setAttribute(Qt::WA_DeleteOnClose);
    gate->setWindowModality(Qt::ApplicationModal);
    theGate = gate;
    QObject::connect(gate, &QDialog::finished, gate, [] { theGate.clear(); });
    // dialog and settings are captured by reference, so they must outlive the gate.
    QObject::connect(gate, &QDialog::accepted, gate, [frame, &dialog, &settings] {
        auto *options = new OptionsDialog(frame, dialog, settings);
        options->setAttribute(Qt::WA_DeleteOnClose);
        theOptions = options;
        options->show();
    });
    gate->show();
}

bool askTeacherPassword(QWidget *owner)
{
    PasswordDialog gate(owner);
    return gate.exec() == QDialog::Accepted;
}

PasswordDialog *openPasswordGate()
{
    return theGate;
}

OptionsDialog *openOptionsDialog()
{
    return theOptions;
}
