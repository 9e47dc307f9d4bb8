#include "platform/dialogs/dialogscript.h"

DialogScript &DialogScript::instance()
{
    static DialogScript script;
    return script;
}

void DialogScript::enable() { m_enabled = true; }
void DialogScript::disable() { m_enabled = false; }

void DialogScript::answer(int button)
{
    Answer a;
    a.kind = Answer::Button;
    a.button = button;
    m_queue.append(a);
}

void DialogScript::input(const QString &text)
{
    Answer a;
    a.kind = Answer::Text;
    a.text = text;
    m_queue.append(a);
}

void DialogScript::chooseFile(const QString &path)
{
    Answer a;
    a.kind = Answer::File;
    a.text = path;
    m_queue.append(a);
}

void DialogScript::acceptPrint(int copies)
{
    Answer a;
    a.kind = Answer::PrintOk;
    a.copies = copies;
    m_queue.append(a);
}

void DialogScript::chooseFont(const FontChoice &font)
{
    Answer a;
    a.kind = Answer::FontOk;
    a.font = font;
    m_queue.append(a);
}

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

void DialogScript::record(const ShownDialog &dialog) { m_shown.append(dialog); }

std::optional<DialogScript::Answer> DialogScript::take()
{
    if (m_queue.isEmpty())
        return std::nullopt;
    return m_queue.takeFirst();
}
