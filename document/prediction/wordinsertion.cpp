/*
 * Swaps the letters typed before the caret (or the selection, when there is one) for the word and
 * a space, inside one edit block so a single Undo removes it.
 */
#include "document/prediction/wordinsertion.h"

#include "platform/richtext/richtextbox.h"

#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace WordInsertion {

void replaceTypedWord(RichTextBox &editor, int typedLength, const QString &word)
{
    QTextCursor cursor = editor.textCursor();
    // The format is read before the cursor moves, so the word gets the caret's formatting.
    const QTextCharFormat format = editor.currentCharFormat();
    const int end = cursor.hasSelection() ? cursor.selectionEnd() : cursor.position();
    // The start never goes back past the paragraph: typedLength 5 with the caret 3 letters in
    // starts at the paragraph's start.
    const int start = std::max(cursor.hasSelection() ? cursor.selectionStart() : end - typedLength,
                               cursor.block().position());
    cursor.beginEditBlock();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.insertText(word + QLatin1Char(' '), format);
    cursor.endEditBlock();
    editor.setTextCursor(cursor);
}

} // namespace WordInsertion
