#include "options/showoptions.h"

#include "options/frmoptions.h"
#include "options/frmpassword.h"

namespace {
QPointer<frmPassword> theGate;
QPointer<frmOptions> theOptions;

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

void ShowOptions(QWidget *frame, CommonDialog &dialog, Settings &settings)
{
    if (theOptions) {
        bringToFront(theOptions);
        return;
    }
    if (theGate) {
        bringToFront(theGate);
        return;
    }
    auto *gate = new frmPassword(frame);
    gate->setAttribute(Qt::WA_DeleteOnClose);
    gate->setWindowModality(Qt::ApplicationModal);
    theGate = gate;
    QObject::connect(gate, &QDialog::finished, gate, [] { theGate.clear(); });
    QObject::connect(gate, &QDialog::accepted, gate, [frame, &dialog, &settings] {
        auto *options = new frmOptions(frame, dialog, settings);
        options->setAttribute(Qt::WA_DeleteOnClose);
        theOptions = options;
        options->show();
    });
    gate->show();
}

bool AskTeacherPassword(QWidget *owner)
{
    frmPassword gate(owner);
    return gate.exec() == QDialog::Accepted;
}

frmPassword *OpenPasswordGate()
{
    return theGate;
}

frmOptions *OpenOptionsDialog()
{
    return theOptions;
}
