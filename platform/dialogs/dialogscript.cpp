/*
 * Implements the one program-wide dialog script. Tests queue answers with answer, input,
 * chooseFile and the like. The dialog layer calls respond for each dialog it would show; respond
 * takes answers strictly from the front of the queue and appends every dialog to the shown record.
 * enable and disable only switch the flag, and reset empties the queue and the record but leaves
 * the flag as it is.
 */
#include "platform/dialogs/dialogscript.h"

DialogScript &DialogScript::instance()
{
    // A function-local static: built on the first call, one for the whole program.
    static DialogScript script;
    return script;
}

void DialogScript::enable() { m_enabled = true; }
void DialogScript::disable() { m_enabled = false; }

void DialogScript::answer(int button) { m_queue.append({.kind = Answer::Button, .button = button}); }
void DialogScript::input(const QString &text) { m_queue.append({.kind = Answer::Text, .text = text}); }
void DialogScript::chooseFile(const QString &path) { m_queue.append({.kind = Answer::File, .text = path}); }
void DialogScript::acceptPrint(int copies) { m_queue.append({.kind = Answer::PrintOk, .copies = copies}); }
void DialogScript::chooseFont(const FontChoice &font) { m_queue.append({.kind = Answer::FontOk, .font = font}); }
void DialogScript::chooseClip(const QString &path) { m_queue.append({.kind = Answer::ClipOk, .text = path}); }
// A default Answer has kind Cancel.
void DialogScript::cancel() { m_queue.append(Answer{}); }

QList<ShownDialog> DialogScript::shownOf(ShownDialog::Kind kind) const
{
    QList<ShownDialog> out;
    for (const ShownDialog &d : m_shown)
        if (d.kind == kind)
            out.append(d);
    return out;
}

bool DialogScript::hadUnscripted() const
{
    for (const ShownDialog &d : m_shown)
        if (!d.scripted)
            return true;
    return false;
}

void DialogScript::reset()
{
    m_queue.clear();
    m_shown.clear();
}

std::optional<DialogScript::Answer> DialogScript::respond(ShownDialog dialog, Answer::Kind okKind)
{
    // The front answer is taken whatever its kind. With a queue of one Text answer, a message box
    // uses up that answer, is recorded as unscripted and gets no value.
    const std::optional<Answer> answer = m_queue.isEmpty() ? std::nullopt : std::optional(m_queue.takeFirst());
    // Message boxes have no cancel of their own: they need a button.
    const bool cancelled = answer && answer->kind == Answer::Cancel && okKind != Answer::Button;
    dialog.scripted = answer && (answer->kind == okKind || cancelled);
    m_shown.append(dialog);
    if (answer && answer->kind == okKind)
        return answer;
    return std::nullopt;
}
