#pragma once
// The password box of the gate and of the Password page: shows "*" for each
// character and holds at most MaxLength of the characters a password may have.
#include <QLineEdit>

// The key filter of a password box: the key code when it may reach the box
// (Backspace, Enter, Esc, "A" to "z"), else 0.
int txtPassword_KeyPress(int KeyAscii);

// True for the characters a password may hold: "A" to "Z", "a" to "z" and [ \ ] ^ _ `.
bool IsPasswordCharacter(QChar c);

class PasswordBox : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 12;

    explicit PasswordBox(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
