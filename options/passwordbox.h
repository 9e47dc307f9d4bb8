#pragma once
// The password box of the gate and of the Password page: shows "*" for each
// character and holds at most MaxLength of the characters a password may have.
// Anything else that is typed, pasted or dropped is left out, and the box
// says so at once (refused), so that nobody is surprised by the password
// that was really stored.
#include "services/teacherpassword.h"

#include <QLineEdit>

class QLabel;

// The key filter of a password box: the key code when it may reach the box
// (Backspace, Enter, Esc, "A" to "z"), else 0.
int filterPasswordKey(int key);

// True for the characters a password may hold: "A" to "Z", "a" to "z" and [ \ ] ^ _ `.
bool isPasswordCharacter(QChar c);

class PasswordBox : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int MaxLength = TeacherPassword::MaximumLength;

    explicit PasswordBox(QWidget *parent = nullptr);

    // True when characters were left out since the box was last empty.
    bool hadRefused() const { return m_hadRefused; }
    // Empties the box and forgets what was left out.
    void reset();

    // Called by the box's validator with what it left out of an edit.
    void noteRefused(const QString &notAllowed, const QString &beyondLength);

    // The words the box's notice shows for what it left out.
    static QString refusedText(const QString &notAllowed, const QString &beyondLength);
    // Tells on label what is left out of any of the boxes, until a character
    // the box takes is typed.
    static void showNoticesOn(QLabel *label, std::initializer_list<PasswordBox *> boxes);

signals:
    void refused(const QString &text);
    // A character was typed that the box takes.
    void typedAllowed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_hadRefused = false;
    // The keys left out since the box last took one: told together, so that
    // "class2024" typed says "2024" went, not only its last digit.
    QString m_refusedKeys;
};
