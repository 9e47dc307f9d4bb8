#pragma once
// The spelling engine is a shared library of its own, loaded by name at the
// first call, so the program runs (without spelling) where it is missing.
// These are its calls, with the engine's own argument types and meanings;
// text is UTF-8.
#include <QString>
#include <cstdint>

class QWidget;

namespace SpellEngine {

// Option ids of SSCE_GetOption and SSCE_SetOption.
enum Option : uint32_t {
    IgnoreCapitalised = 0x1,
    IgnoreMixedCase = 0x2,
    IgnoreWithNumbers = 0x4,
    IgnoreAllCaps = 0x8,
    ReportDoubledWords = 0x100,
    CaseSensitive = 0x200,
    PhoneticSuggestions = 0x2000,
    TypographicalSuggestions = 0x4000,
    SplitWordSuggestions = 0x8000,
    IgnoreDomainNames = 0x40000,
};

// The library's file name (without folder) as it is installed beside the program.
inline constexpr char LibraryFileName[] = "libpenwhirl-ssce.so";

extern "C" {
// Fills buffer (size bytes, terminated) with the settings key the engine keeps its options under.
using GetRegTreeNameFn = int32_t (*)(char *buffer, int32_t size);
using SetRegTreeNameFn = int32_t (*)(const char *key);
// The session id that the option calls take.
using GetSidFn = int16_t (*)();
// The option's value; 1 means on.
using GetOptionFn = uint32_t (*)(int16_t sid, uint32_t option);
using SetOptionFn = uint32_t (*)(int16_t sid, uint32_t option, uint32_t value);
// Non-zero while auto-correction is on.
using GetAutoCorrectFn = int16_t (*)();
using SetAutoCorrectFn = int16_t (*)(int16_t on);
// Runs the whole interactive check, modal over parent, on the editor's text
// (a QTextEdit), changing it in place. selectedTextOnly 0 checks the whole
// text. templateRoot is the resource folder holding the dialog templates
// (e.g. ":/spelling"), the four names are the templates' names there.
using CheckCtrlDlgTmpltFn = int16_t (*)(QWidget *parent, QWidget *editor, int16_t selectedTextOnly,
                                       const char *templateRoot, const char *checkDialog,
                                       const char *dictionariesDialog, const char *optionsDialog,
                                       const char *newDictionaryDialog);

// Calls of our own engine beyond the classic set; a library without them
// still loads (the program then shows the engine's own plain dialogs).
struct HostCalls
{
    // Shows a message box with the dialog layer's style numbers; returns its answer.
    int32_t (*messageBox)(const char *text, int32_t style, const char *title);
    // Asks for a file to open (save 0) or to save to (save 1); filter is
    // "description|pattern|...". Writes the chosen path, terminated, into
    // buffer and returns its length; 0 when cancelled or it does not fit.
    int32_t (*chooseFile)(int32_t save, const char *title, const char *filter, char *buffer, int32_t size);
};
// The program's own message and file dialogs for the engine's dialogs to use
// (null: the engine's plain Qt ones). The table must outlive the engine's use.
using SetHostCallsFn = void (*)(const HostCalls *host);
// Asked, modal over parent, each time the check dialog's Options... or
// Dictionaries... is pressed, since both change settings a teacher guards;
// non-zero lets the dialog open. Without a gate both open freely.
using OptionsGateFn = int32_t (*)(QWidget *parent);
using SetOptionsGateFn = void (*)(OptionsGateFn gate);
// Words that count as spelt correctly from now on (the word bank's), one a
// line; each call replaces the words of the one before.
using SetExtraWordsFn = void (*)(const char *words);
// Says a text aloud (UTF-8) in the program's voice.
using SpeakFn = void (*)(const char *text);
// The program's voice for the engine's dialogs: the check dialog says a
// chosen suggestion, or the sentence it stands in (null: no speech).
using SetSpeakerFn = void (*)(SpeakFn speak);
// The language the next check is in, as a language code ("cy"): its main
// dictionary. An unknown code changes nothing.
using SetLanguageFn = void (*)(const char *code);
}

// What SSCE_CheckCtrlDlgTmplt returns.
enum CheckResult : int16_t {
    CheckDone = 0,
    CheckNoDictionary = -1, // the main dictionary could not be loaded
    CheckNoTemplates = -2,  // a dialog template is missing or unreadable
    CheckNoEditor = -3,     // the editor is not a text edit
};

struct Calls
{
    GetRegTreeNameFn SSCE_GetRegTreeName = nullptr;
    SetRegTreeNameFn SSCE_SetRegTreeName = nullptr;
    GetSidFn SSCE_GetSid = nullptr;
    GetOptionFn SSCE_GetOption = nullptr;
    SetOptionFn SSCE_SetOption = nullptr;
    GetAutoCorrectFn SSCE_GetAutoCorrect = nullptr;
    SetAutoCorrectFn SSCE_SetAutoCorrect = nullptr;
    CheckCtrlDlgTmpltFn SSCE_CheckCtrlDlgTmplt = nullptr;
    // Optional: null when the library lacks them.
    SetHostCallsFn PWSpell_SetHostCalls = nullptr;
    SetExtraWordsFn PWSpell_SetExtraWords = nullptr;
    SetOptionsGateFn PWSpell_SetOptionsGate = nullptr;
    SetSpeakerFn PWSpell_SetSpeaker = nullptr;
    SetLanguageFn PWSpell_SetLanguage = nullptr;
};

// The engine's calls, the library loaded at the first use: from the program's
// folder (its "spelling" folder, where it is installed, or the folder
// itself), else from where the build put it, else by the system's search.
// Null when the library is missing or lacks one of the calls.
const Calls *load();

// Why the last load() failed (empty after a success).
QString loadError();

// Tests: load from this file instead (an empty text restores the search);
// forgets a library loaded before.
void setLibraryPath(const QString &path);

} // namespace SpellEngine
