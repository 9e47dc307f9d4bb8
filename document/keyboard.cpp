/*
 * Filters the editor's key events before the editor gets them. Ctrl+C with no other modifier is
 * accepted as a shortcut override, so no Ctrl+C shortcut fires, and it is then swallowed as a key
 * press. A bare Insert press flips the editor's overwrite mode and reports the new mode through
 * overwriteChanged.
 */
#include "document/keyboard.h"

#include "platform/richtext/richtextbox.h"

#include <QKeyEvent>

namespace {
// Only these modifiers count when deciding whether a key came with Ctrl alone or with no modifier.
constexpr Qt::KeyboardModifiers Held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
} // namespace

DocumentKeys::DocumentKeys(RichTextBox *editor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
{
    editor->installEventFilter(this);
}

bool DocumentKeys::discards(const QKeyEvent &event)
{
    // Masking with Held ignores flags such as the keypad one, so Ctrl+C is discarded but
    // Ctrl+Shift+C is not.
    return event.key() == Qt::Key_C && (event.modifiers() & Held) == Qt::ControlModifier;
}

bool DocumentKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor)
        return false;
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (discards(*key)) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Insert
            && (key->modifiers() & Held) == Qt::NoModifier) {
            m_editor->setOverwriteMode(!m_editor->overwriteMode());
            emit overwriteChanged(m_editor->overwriteMode());
            return true;
        }
    }
    return false;
}
