#include "options/passwordbox.h"

#include <QKeyEvent>
#include <QValidator>

namespace {

constexpr int KeyBackspace = 8;
constexpr int KeyEnter = 13;
constexpr int KeyEscape = 27;
constexpr int FirstAllowed = 65;  // "A"
constexpr int LastAllowed = 122;  // "z"

// Pasting, dropping and middle-click insertion bypass the key filter, so every
// change of the text passes through here: refused characters are dropped and
// the text cut to the box's length.
class PasswordValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        QString kept;
        int keptBeforeCursor = 0;
        for (int i = 0; i < input.size() && kept.size() < PasswordBox::MaxLength; ++i) {
            if (!IsPasswordCharacter(input.at(i)))
                continue;
            kept += input.at(i);
            if (i < pos)
                ++keptBeforeCursor;
        }
        if (kept != input) {
            input = kept;
            pos = keptBeforeCursor;
        }
        return Acceptable;
    }
};

} // namespace

bool IsPasswordCharacter(QChar c)
{
    return c.unicode() >= FirstAllowed && c.unicode() <= LastAllowed;
}

int txtPassword_KeyPress(int KeyAscii)
{
    if (KeyAscii == KeyBackspace || KeyAscii == KeyEnter || KeyAscii == KeyEscape)
        return KeyAscii;
    if (KeyAscii >= FirstAllowed && KeyAscii <= LastAllowed)
        return KeyAscii;
    return 0;
}

PasswordBox::PasswordBox(QWidget *parent)
    : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }")); // "*"
    setValidator(new PasswordValidator(this));
}

void PasswordBox::keyPressEvent(QKeyEvent *event)
{
    // Only typed characters are filtered; shortcuts and editing keys pass.
    const QString text = event->text();
    const bool typedCharacter = text.size() == 1 && text.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typedCharacter && txtPassword_KeyPress(text.at(0).unicode()) == 0) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
