#include "document/formatting.h"

#include "platform/commondialog/commondialog.h"
#include "platform/richtext/richtextbox.h"
#include "platform/runtimeerror.h"

namespace Formatting {

UndoStep::UndoStep(RichTextBox &editor)
    : m_cursor(editor.document())
{
    // The editor's own setters open edit blocks of their own; nested in this
    // one they all become a single step.
    m_cursor.beginEditBlock();
}

UndoStep::~UndoStep() { m_cursor.endEditBlock(); }

bool ShowFontStyle(RichTextBox &editor, CommonDialog &dialog, QWidget *owner)
{
    try {
        if (const auto name = editor.SelFontName())
            dialog.FontName = *name;
        if (const auto size = editor.SelFontSize())
            dialog.FontSize = *size;
        if (const auto bold = editor.SelBold())
            dialog.FontBold = *bold;
        if (const auto italic = editor.SelItalic())
            dialog.FontItalic = *italic;
        if (const auto underline = editor.SelUnderline())
            dialog.FontUnderline = *underline;
        if (const auto strike = editor.SelStrikeThru())
            dialog.FontStrikethru = *strike;
        if (const auto color = editor.SelColor())
            dialog.Color = *color;
        dialog.Flags = FontFlags;
        dialog.Owner = owner;
        // Cancel leaves the text as it was (writing back the values just read
        // would give a mixed selection the dialog's old font).
        if (!dialog.ShowFont())
            return false;

        UndoStep step(editor);
        if (!dialog.FontName.isEmpty())
            editor.setSelFontName(dialog.FontName);
        editor.setSelFontSize(dialog.FontSize);
        editor.setSelBold(dialog.FontBold);
        editor.setSelItalic(dialog.FontItalic);
        editor.setSelUnderline(dialog.FontUnderline);
        editor.setSelStrikeThru(dialog.FontStrikethru);
        if (dialog.Color.isValid())
            editor.setSelColor(dialog.Color);
        return true;
    } catch (const RuntimeError &) {
        return false;
    }
}

void ToggleBullet(RichTextBox &editor)
{
    UndoStep step(editor);
    std::optional<bool> bullet = editor.SelBullet();
    if (!bullet) {
        editor.setSelBullet(false);
        bullet = false;
    }
    editor.setSelBullet(!*bullet);
}

bool ToggleBold(RichTextBox &editor)
{
    const bool on = !editor.SelBold().value_or(false);
    editor.setSelBold(on);
    return on;
}

bool ToggleItalic(RichTextBox &editor)
{
    const bool on = !editor.SelItalic().value_or(false);
    editor.setSelItalic(on);
    return on;
}

bool ToggleUnderline(RichTextBox &editor)
{
    const bool on = !editor.SelUnderline().value_or(false);
    editor.setSelUnderline(on);
    return on;
}

} // namespace Formatting
