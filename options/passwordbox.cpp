/*
 * Keeps a password box to the characters and length a password may have. Typed characters are
 * checked by the key filter before QLineEdit sees them, while the validator checks every change of
 * the text, which is how pasted or dropped text gets cut. Both report what went through
 * noteRefused, which beeps and emits refused; showNoticesOn ties that signal to a label, and
 * typedAllowed hides it again.
 */
#include "options/passwordbox.h"

#include "services/teacherpassword.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QValidator>

namespace {

constexpr int KeyBackspace = 8;
constexpr int KeyEnter = 13;
constexpr int KeyEscape = 27;

// Pasting, dropping and middle-click insertion bypass the key filter, so every
// change of the text passes through here: refused characters are dropped and
// the text cut to the box's length, and the box is told what went.
class PasswordValidator : public QValidator
{
public:
    explicit PasswordValidator(PasswordBox *box) : QValidator(box), m_box(box) {}

    // Always returns Acceptable: instead of refusing the whole edit, it rewrites input to what may
    // stay, so a paste with one bad character still brings in the rest. For "ab1c" with pos 3,
    // kept is "abc" and notAllowed is "1", and only a and b lie before the cursor, so pos becomes
    // 2.
    State validate(QString &input, int &pos) const override
    {
        QString kept;
        QString notAllowed;
        QString beyondLength;
        int keptBeforeCursor = 0;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (!isPasswordCharacter(c)) {
                notAllowed += c;
                continue;
            }
            // Once kept is full, further allowed characters go to beyondLength rather than
            // notAllowed, so the notice can tell the two cases apart.
            if (kept.size() == PasswordBox::MaxLength) {
                beyondLength += c;
                continue;
            }
            kept += c;
            if (i < pos)
                ++keptBeforeCursor;
        }
        // An unchanged input reports nothing, so ordinary edits neither beep nor emit refused.
        if (kept != input) {
            input = kept;
            pos = keptBeforeCursor;
            m_box->noteRefused(notAllowed, beyondLength);
        }
        return Acceptable;
    }

private:
    PasswordBox *m_box;
};

} // namespace

bool isPasswordCharacter(QChar c)
{
    return TeacherPassword::isAllowedCharacter(c);
}

int filterPasswordKey(int key)
{
    if (key == KeyBackspace || key == KeyEnter || key == KeyEscape)
        return key;
    // QChar holds one UTF-16 unit, so keys outside 0 to 0xffff are refused without being tested.
    return key >= 0 && key <= 0xffff && TeacherPassword::isAllowedCharacter(QChar(char16_t(key))) ? key : 0;
}

PasswordBox::PasswordBox(QWidget *parent)
    : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }")); // "*"
    setValidator(new PasswordValidator(this));
    // Emptied by hand: whatever was left out before no longer matters.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text.isEmpty()) {
            m_hadRefused = false;
            m_refusedKeys.clear();
        }
    });
}

void PasswordBox::reset()
{
    clear();
    m_hadRefused = false;
    m_refusedKeys.clear();
}

QString PasswordBox::refusedText(const QString &notAllowedText, const QString &beyondLengthText)
{
    // A held key or a long paste is shown cut, so the notice keeps to the dialog's width.
    const auto shorten = [](const QString &text) {
        return text.size() > MaxLength ? text.left(MaxLength) + QChar(0x2026) : text;
    };
    const QString notAllowed = shorten(notAllowedText);
    const QString beyondLength = shorten(beyondLengthText);
    // Refused characters win over overflow: when both are given, the part beyond the length is not
    // mentioned.
    if (!notAllowed.isEmpty()) {
        // Spaces show as nothing between quotes: name them.
        if (notAllowed.trimmed().isEmpty()) {
            return notAllowed.size() == 1
                ? tr("A password can have only the letters A to Z, so a space was left out.")
                : tr("A password can have only the letters A to Z, so spaces were left out.");
        }
        return tr("A password can have only the letters A to Z, so \"%1\" was left out.").arg(notAllowed);
    }
    return tr("A password can have at most %1 letters, so \"%2\" was left out.")
        .arg(MaxLength)
        .arg(beyondLength);
}

void PasswordBox::noteRefused(const QString &notAllowed, const QString &beyondLength)
{
    // Both empty means nothing was left out, so there is no beep and no signal.
    if (notAllowed.isEmpty() && beyondLength.isEmpty())
        return;
    m_hadRefused = true;
    QApplication::beep();
    emit refused(refusedText(notAllowed, beyondLength));
}

void PasswordBox::showNoticesOn(QLabel *label, std::initializer_list<PasswordBox *> boxes)
{
    label->hide();
    for (PasswordBox *box : boxes) {
        // The label is the connection's context, so these connections end when the label is
        // destroyed.
        connect(box, &PasswordBox::refused, label, [label](const QString &text) {
            label->setText(text);
            label->show();
        });
        connect(box, &PasswordBox::typedAllowed, label, &QLabel::hide);
    }
}

void PasswordBox::keyPressEvent(QKeyEvent *event)
{
    // Only typed characters are filtered; shortcuts and editing keys pass.
    const QString text = event->text();
    const bool typedCharacter = text.size() == 1 && text.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Refused keys pile up in m_refusedKeys and are told together, and the event is accepted so
    // QLineEdit never inserts the character.
    if (typedCharacter && filterPasswordKey(text.at(0).unicode()) == 0) {
        m_refusedKeys += text;
        noteRefused(m_refusedKeys, QString());
        event->accept();
        return;
    }
    // At MaxLength the character is still passed on, and the validator cuts it and reports it as
    // beyond the length, so typedAllowed is not emitted here.
    if (typedCharacter && this->text().size() < MaxLength) {
        m_refusedKeys.clear();
        emit typedAllowed();
    }
    QLineEdit::keyPressEvent(event);
}
