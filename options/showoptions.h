#pragma once
// The frame's Tools > Options...: the password gate, then the options dialog.
#include <QPointer>

class CommonDialog;
class QWidget;
class Settings;
class OptionsDialog;
class PasswordDialog;

// Asks for the password (modal over frame) and, when it is right, shows the
// modeless options dialog owned by frame. While an options dialog is open it
// is brought to the front instead. OK stores the options through settings.
// Returns at once; the dialogs run on their own.
void showOptions(QWidget *frame, CommonDialog &dialog, Settings &settings);

// Asks for the teacher's password, modal over owner; true when it was given
// (other windows the teacher unlocks, such as the whole clip-art collection).
bool askTeacherPassword(QWidget *owner);

// The dialogs ShowOptions has open, if any (for tests and for closing them).
PasswordDialog *openPasswordGate();
OptionsDialog *openOptionsDialog();
