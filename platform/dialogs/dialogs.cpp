/*
 * Shows message and input boxes that speak the Windows style and answer numbers, and loads
 * pictures with a size cap. msgBox and inputBox first ask DialogScript::instance(). While the
 * script is enabled, they record the dialog, take the next queued answer and show nothing.
 * Otherwise they build a real Qt dialog parented to the active window. A message style number is
 * split into an icon (high nibble) and a button set (low nibble), and the clicked Qt button is
 * mapped back to its Msg::Answer number.
 */
#include "platform/dialogs/dialogs.h"

#include "platform/dialogs/dialogscript.h"

#include <QApplication>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

QString appTitle() { return QStringLiteral("Penwhirl"); }

namespace {

QMessageBox::Icon iconFor(int style)
{
    // Only the icon nibble counts: style 36 (YesNo + Question) gives 36 & 0xF0 = 32, Question; any
    // value not listed shows no icon.
    switch (style & 0xF0) {
    case Msg::Critical: return QMessageBox::Critical;
    case Msg::Question: return QMessageBox::Question;
    case Msg::Exclamation: return QMessageBox::Warning;
    case Msg::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QList<int> buttonsFor(int style)
{
    // Only the low nibble picks the buttons: 36 & 0x0F = 4 gives Yes and No; values 6 to 15 fall
    // back to a lone OK.
    switch (style & 0x0F) {
    case Msg::OKCancel: return {Msg::OK, Msg::Cancel};
    case Msg::AbortRetryIgnore: return {Msg::Abort, Msg::Retry, Msg::Ignore};
    case Msg::YesNoCancel: return {Msg::Yes, Msg::No, Msg::Cancel};
    case Msg::YesNo: return {Msg::Yes, Msg::No};
    case Msg::RetryCancel: return {Msg::Retry, Msg::Cancel};
    default: return {Msg::OK};
    }
}

QMessageBox::StandardButton standardButton(int answer)
{
    switch (answer) {
    case Msg::OK: return QMessageBox::Ok;
    case Msg::Cancel: return QMessageBox::Cancel;
    case Msg::Abort: return QMessageBox::Abort;
    case Msg::Retry: return QMessageBox::Retry;
    case Msg::Ignore: return QMessageBox::Ignore;
    case Msg::Yes: return QMessageBox::Yes;
    // Any answer not listed maps to No; buttonsFor only ever gives listed answers.
    default: return QMessageBox::No;
    }
}

// What a box answers when it is closed without a button: Cancel where there
// is one, else the only button.
int escapeAnswer(int style)
{
    const QList<int> buttons = buttonsFor(style);
    if (buttons.contains(Msg::Cancel))
        return Msg::Cancel;
    // Without Cancel the last button is used: YesNo gives No, AbortRetryIgnore gives Ignore.
    return buttons.size() == 1 ? buttons.first() : buttons.last();
}

} // namespace

int msgBox(const QString &text, int style, const QString &title)
{
    const QString shownTitle = title.isEmpty() ? appTitle() : title;
    DialogScript &script = DialogScript::instance();
    if (script.isEnabled()) {
        const auto answer = script.respond(
            {.kind = ShownDialog::Message, .text = text, .style = style, .title = shownTitle},
            DialogScript::Answer::Button);
        // Without a queued Button answer, the box answers as if it were closed. This includes a
        // queued cancel(), for which respond gives nothing here.
        return answer ? answer->button : escapeAnswer(style);
    }

    QMessageBox box(iconFor(style), shownTitle, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    const QList<int> buttons = buttonsFor(style);
    for (int b : buttons)
        box.addButton(standardButton(b));
    // The first button of the set is the default, so Enter on a YesNo box answers Yes.
    box.setDefaultButton(standardButton(buttons.first()));
    box.setEscapeButton(standardButton(escapeAnswer(style)));
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    for (int b : buttons)
        if (clicked == box.button(standardButton(b)))
            return b;
    // Reached when none of the box's buttons matches what was clicked.
    return escapeAnswer(style);
}

std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &defaultText,
                                std::optional<QPoint> topLeft)
{
    const QString shownTitle = title.isEmpty() ? appTitle() : title;
    DialogScript &script = DialogScript::instance();
    if (script.isEnabled()) {
        // The default text is recorded in the fileName field, where a test reads it back.
        if (const auto answer = script.respond({.kind = ShownDialog::Input, .text = prompt, .title = shownTitle,
                                                .fileName = defaultText, .topLeft = topLeft},
                                               DialogScript::Answer::Text))
            return answer->text;
        return std::nullopt;
    }

    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(shownTitle);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    if (topLeft)
        box.move(*topLeft);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

QImage loadPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // A picture claiming a huge size is refused before any pixel is decoded.
    reader.setAllocationLimit(256);
    const QSize size = reader.size();
    // The pixel count is taken in 64 bits, so width times height cannot overflow int. 8192 × 8192
    // is exactly 64 Mi pixels and still loads; one pixel more is refused. An invalid (unknown)
    // size skips this check and leaves the reader's 256 MB allocation limit to act.
    if (size.isValid() && qint64(size.width()) * size.height() > 64LL * 1024 * 1024)
        return QImage();
    return reader.read();
}
