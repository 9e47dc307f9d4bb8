#pragma once
// Formatting commands on the editor's selection: the font style dialog,
// bullets, bold, italic and alignment. Each command is one undo step.
#include <QTextCursor>

class CommonDialog;
class QWidget;
class RichTextBox;

namespace Formatting {

// Screen and printer fonts, effects, WYSIWYG, scalable and TrueType only.
constexpr qint64 FontFlags = 0x68103;

// Groups every change made while it lives into one undo step.
class UndoStep
{
public:
    explicit UndoStep(RichTextBox &editor);
    ~UndoStep();
    UndoStep(const UndoStep &) = delete;
    UndoStep &operator=(const UndoStep &) = delete;

private:
    QTextCursor m_cursor;
};

// Shows the font dialog with the selection's font (mixed values keep the
// dialog's last ones) and gives the whole selection the font chosen. A
// cancelled dialog changes nothing. Returns true when the font was applied.
bool showFontStyle(RichTextBox &editor, CommonDialog &dialog, QWidget *owner);

// Bullets on, or off when every paragraph has one; a mixed selection ends
// fully bulleted.
void toggleBullet(RichTextBox &editor);

// Bold (italic) off when the whole selection is bold (italic), otherwise on,
// so a mixed selection becomes bold (italic) throughout. Returns the new value.
bool toggleBold(RichTextBox &editor);
bool toggleItalic(RichTextBox &editor);
bool toggleUnderline(RichTextBox &editor);

} // namespace Formatting
