#pragma once
// Check Spelling: the spelling engine library is loaded at the first use and
// checks the whole text of a document's editor with its own dialogs, built
// from the templates in the program's resources (":/spelling").
#include "platform/text/languages.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class RichTextBox;

// The engine's template names, as the program hands them over.
inline const QString SpellingTemplateRoot = QStringLiteral(":/spelling");

// Makes sure the engine keeps its settings under the program's key. Also
// called by the options dialog when it opens and when it is confirmed.
// Returns false when the engine library cannot be loaded.
bool initSpellEngine();

// The words of the word bank, which count as spelt right in every check from
// now on (the word bank calls this whenever its words change).
void setSpellingWordBank(const QStringList &words);

// How fast the check dialog's voice speaks, in words per minute (the frame
// hands in the user's setting, and again whenever the settings change).
void setSpellingVoiceRate(int wordsPerMinute);

// Asked before the check dialog's Options... or Dictionaries... opens, each
// time (the frame hands in the teacher's password gate): true lets it open.
// Until a gate is handed in they open freely.
void setSpellingSettingsGate(std::function<bool(QWidget *parent)> gate);

// The Check Spelling command of a document window: checks the editor's whole
// text (also when part of it is selected), modal over parent, in the story's
// language: its dictionary, and its voice for the words said. Tells the user
// when the engine or the language's dictionary is missing.
void checkSpelling(QWidget *parent, RichTextBox &editor, const Language &language = Languages::english());
