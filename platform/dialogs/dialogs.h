#pragma once
// Message box, input box and picture loading with the Windows style numbers
// and answers the rest of the program is written against.
#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

namespace Msg {
// Button sets (low nibble) and icons.
enum Style : int {
    OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
    Critical = 16, Question = 32, Exclamation = 48, Information = 64,
};
enum Answer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
} // namespace Msg

// The application's title, used for every box that has no title of its own.
QString appTitle();

// Shows a modal message box; returns the button pressed (Msg::Answer).
int msgBox(const QString &text, int style = Msg::OKOnly, const QString &title = QString());

// Shows an input box; no value when the user cancels. With topLeft, the box's
// outer top-left corner goes there (global pixels); else the system places it.
std::optional<QString> inputBox(const QString &prompt, const QString &title = QString(),
                                const QString &defaultText = QString(),
                                std::optional<QPoint> topLeft = std::nullopt);

// Loads a picture file; a null image when it cannot be read. Pictures larger
// than the allocation limit are refused rather than decoded.
QImage loadPicture(const QString &path);
