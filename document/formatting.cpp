/*
 * Implements the formatting commands on a RichTextBox selection. showFontStyle reads each font
 * part of the selection into a CommonDialog and shows it. It then writes back only the parts whose
 * values differ from what was read, all inside one UndoStep so they undo together. toggleBullet
 * also runs inside an UndoStep. The bold, italic and underline toggles count a mixed selection as
 * off and set the opposite.
 */
#include "document/formatting.h"

#include "platform/commondialog/commondialog.h"
#include "platform/richtext/richtextbox.h"
#include "platform/runtimeerror.h"

namespace Formatting {

// The destructor closes the edit block opened here, so the block is also closed when an exception
// unwinds the stack.
UndoStep::UndoStep(RichTextBox &editor)
    : m_cursor(editor.document())
{
    // The editor's own setters open edit blocks of their own; nested in this
    // one they all become a single step.
    m_cursor.beginEditBlock();
}

UndoStep::~UndoStep() { m_cursor.endEditBlock(); }

bool showFontStyle(RichTextBox &editor, CommonDialog &dialog, QWidget *owner)
{
    try {
        // What the selection holds; a part it holds several of is shown blank.
        const std::optional<QString> name = editor.selectionFontName();
        const std::optional<double> size = editor.selectionFontSize();
        const std::optional<bool> bold = editor.selectionBold();
        const std::optional<bool> italic = editor.selectionItalic();
        const std::optional<bool> underline = editor.selectionUnderline();
        const std::optional<bool> strike = editor.selectionStrikeOut();
        const std::optional<QColor> color = editor.selectionColor();
        int mixed = 0;
        // Copies a known value into the dialog's field. An empty optional leaves the field at its
        // last value and sets that part's bit in mixed; for example, a selection in two sizes sets
        // FontPartSize.
        auto show = [&mixed](const auto &value, auto &into, int part) {
            if (value)
                into = *value;
            else
                mixed |= part;
        };
        show(name, dialog.fontName, CommonDialog::FontPartName);
        show(size, dialog.fontSize, CommonDialog::FontPartSize);
        show(bold, dialog.fontBold, CommonDialog::FontPartBold);
        show(italic, dialog.fontItalic, CommonDialog::FontPartItalic);
        show(underline, dialog.fontUnderline, CommonDialog::FontPartUnderline);
        show(strike, dialog.fontStrikeOut, CommonDialog::FontPartStrikethru);
        show(color, dialog.color, CommonDialog::FontPartColor);
        dialog.fontMixed = mixed;
        dialog.flags = FontFlags;
        dialog.owner = owner;
        // Cancel leaves the text as it was.
        if (!dialog.showFont())
            return false;

        // Only what the child changed is written: a part left as it was
        // shown, or left blank, keeps the text's own.
        const int unset = dialog.fontMixed;
        // A part is written when its bit came back clear and its value differs from what was read.
        // Example: bold was read as true and comes back true, so nothing is written. If the size
        // was mixed (empty) and its bit comes back clear with 12, the empty optional differs from
        // 12, so 12 is written.
        auto changed = [unset](int part, const auto &before, const auto &after) {
            return !(unset & part) && before != std::optional(after);
        };
        UndoStep step(editor);
        // An empty name, like an invalid colour below, is never written, even when it differs.
        if (changed(CommonDialog::FontPartName, name, dialog.fontName) && !dialog.fontName.isEmpty())
            editor.setSelectionFontName(dialog.fontName);
        if (changed(CommonDialog::FontPartSize, size, dialog.fontSize))
            editor.setSelectionFontSize(dialog.fontSize);
        if (changed(CommonDialog::FontPartBold, bold, dialog.fontBold))
            editor.setSelectionBold(dialog.fontBold);
        if (changed(CommonDialog::FontPartItalic, italic, dialog.fontItalic))
            editor.setSelectionItalic(dialog.fontItalic);
        if (changed(CommonDialog::FontPartUnderline, underline, dialog.fontUnderline))
            editor.setSelectionUnderline(dialog.fontUnderline);
        if (changed(CommonDialog::FontPartStrikethru, strike, dialog.fontStrikeOut))
            editor.setSelectionStrikeOut(dialog.fontStrikeOut);
        if (changed(CommonDialog::FontPartColor, color, dialog.color) && dialog.color.isValid())
            editor.setSelectionColor(dialog.color);
        return true;
    } catch (const RuntimeError &) {
        // A RuntimeError from any step gives false; if it is thrown after the UndoStep was made,
        // its destructor still closes the edit block.
        return false;
    }
}

void toggleBullet(RichTextBox &editor)
{
    UndoStep step(editor);
    std::optional<bool> bullet = editor.selectionBullet();
    // A mixed selection, read as an empty optional, is first set to no bullets and then set to
    // bullets by the last line, so it ends fully bulleted.
    if (!bullet) {
        editor.setSelectionBullet(false);
        bullet = false;
    }
    editor.setSelectionBullet(!*bullet);
}

bool toggleBold(RichTextBox &editor)
{
    // value_or(false) counts a mixed selection as not bold, so the toggle turns bold on
    // throughout.
    const bool on = !editor.selectionBold().value_or(false);
    editor.setSelectionBold(on);
    return on;
}

bool toggleItalic(RichTextBox &editor)
{
    const bool on = !editor.selectionItalic().value_or(false);
    editor.setSelectionItalic(on);
    return on;
}

bool toggleUnderline(RichTextBox &editor)
{
    const bool on = !editor.selectionUnderline().value_or(false);
    editor.setSelectionUnderline(on);
    return on;
}

} // namespace Formatting
