#pragma once
// The message boxes and file dialogs the engine's dialogs show: the
// program's own when it handed them over, else plain Qt ones.
#include "platform/spellengine/spellengine.h"

#include <QString>

class QWidget;

namespace Ssce::Host {

void set(const SpellEngine::HostCalls *calls);
void setOptionsGate(SpellEngine::OptionsGateFn gate);

// True when the program's gate lets the options or word lists be changed now
// (always, when the program handed over no gate).
bool mayChangeSettings(QWidget *parent);
void setSpeaker(SpellEngine::SpeakFn speak);

// Says the text in the program's voice; false where the program gave none.
bool speak(const QString &text);
bool canSpeak();

// Style and answer numbers as the program's message box (64 information, ...).
int message(const QString &text, int style, const QString &title);
// The chosen file, or an empty text when the user cancelled.
QString chooseFile(bool save, const QString &title, const QString &filter);

} // namespace Ssce::Host
