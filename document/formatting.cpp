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
        // What the selection holds; a part it holds several of is shown blank.
        const std::optional<QString> name = editor.SelFontName();
        const std::optional<double> size = editor.SelFontSize();
        const std::optional<bool> bold = editor.SelBold();
        const std::optional<bool> italic = editor.SelItalic();
        const std::optional<bool> underline = editor.SelUnderline();
        const std::optional<bool> strike = editor.SelStrikeThru();
        const std::optional<QColor> color = editor.SelColor();
        int mixed = 0;
        auto show = [&mixed](const auto &value, auto &into, int part) {
            if (value)
                into = *value;
            else
                mixed |= part;
        };
        show(name, dialog.FontName, CommonDialog::FontPartName);
        show(size, dialog.FontSize, CommonDialog::FontPartSize);
        show(bold, dialog.FontBold, CommonDialog::FontPartBold);
        show(italic, dialog.FontItalic, CommonDialog::FontPartItalic);
        show(underline, dialog.FontUnderline, CommonDialog::FontPartUnderline);
        show(strike, dialog.FontStrikethru, CommonDialog::FontPartStrikethru);
        show(color, dialog.Color, CommonDialog::FontPartColor);
        dialog.FontMixed = mixed;
        dialog.Flags = FontFlags;
        dialog.Owner = owner;
        // Cancel leaves the text as it was.
        if (!dialog.ShowFont())
            return false;

        // Only what the child changed is written: a part left as it was
        // shown, or left blank, keeps the text's own.
        const int unset = dialog.FontMixed;
        auto changed = [unset](int part, const auto &before, const auto &after) {
            return !(unset & part) && before != std::optional(after);
        };
        UndoStep step(editor);
        if (changed(CommonDialog::FontPartName, name, dialog.FontName) && !dialog.FontName.isEmpty())
            editor.setSelFontName(dialog.FontName);
        if (changed(CommonDialog::FontPartSize, size, dialog.FontSize))
            editor.setSelFontSize(dialog.FontSize);
        if (changed(CommonDialog::FontPartBold, bold, dialog.FontBold))
            editor.setSelBold(dialog.FontBold);
        if (changed(CommonDialog::FontPartItalic, italic, dialog.FontItalic))
            editor.setSelItalic(dialog.FontItalic);
        if (changed(CommonDialog::FontPartUnderline, underline, dialog.FontUnderline))
            editor.setSelUnderline(dialog.FontUnderline);
        if (changed(CommonDialog::FontPartStrikethru, strike, dialog.FontStrikethru))
            editor.setSelStrikeThru(dialog.FontStrikethru);
        if (changed(CommonDialog::FontPartColor, color, dialog.Color) && dialog.Color.isValid())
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
