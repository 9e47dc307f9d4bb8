#pragma once
// The frame's Tools > Options...: the password gate, then the options dialog.
#include <QPointer>
#include <functional>

class CommonDialog;
class QWidget;
class frmOptions;
class frmPassword;

// Asks for the password (modal over frame) and, when it is right, shows the
// modeless options dialog owned by frame. While an options dialog is open it
// is brought to the front instead. readSettings runs when OK has stored the
// options. Returns at once; the dialogs run on their own.
void ShowOptions(QWidget *frame, CommonDialog &dialog, std::function<void()> readSettings);

// Asks for the teacher's password, modal over owner; true when it was given
// (other windows the teacher unlocks, such as the whole clip-art collection).
bool AskTeacherPassword(QWidget *owner);

// The dialogs ShowOptions has open, if any (for tests and for closing them).
frmPassword *OpenPasswordGate();
frmOptions *OpenOptionsDialog();
