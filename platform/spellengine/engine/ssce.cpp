// The engine's calls, with C linkage, as the program loads them by name.
#include "platform/spellengine/engine/checksession.h"
#include "platform/spellengine/engine/engineoptions.h"
#include "platform/spellengine/engine/host.h"
#include "platform/spellengine/engine/lexicon.h"
#include "platform/spellengine/spellengine.h"

#include <QTextEdit>
#include <cstring>

// Gives each call C linkage and default visibility, so its name stays unmangled and exported even
// when the build hides symbols by default; the program finds every call below by that plain name.
#define SSCE_EXPORT extern "C" __attribute__((visibility("default")))

using namespace Ssce;

namespace {
// The engine has one session; its id only has to be stable.
constexpr int16_t SessionId = 1;

// Maps a null pointer to a null QString, so every call below treats a missing argument as empty
// text instead of reading through null.
QString text(const char *s) { return s ? QString::fromUtf8(s) : QString(); }
} // namespace

SSCE_EXPORT int32_t SSCE_GetRegTreeName(char *buffer, int32_t size)
{
    // A null buffer or a non-positive size gets -1, and nothing is written.
    if (!buffer || size <= 0)
        return -1;
    const QByteArray key = EngineOptions::instance().treeName().toUtf8();
    // Copies at most size - 1 bytes and always terminates, so a name that is too long comes back
    // cut short. For example, a 10-byte name with size 4 copies 3 bytes, sets buffer[3] to zero
    // and returns 3.
    const int32_t n = std::min<int32_t>(int32_t(key.size()), size - 1);
    std::memcpy(buffer, key.constData(), size_t(n));
    buffer[n] = '\0';
    return n;
}

SSCE_EXPORT int32_t SSCE_SetRegTreeName(const char *key)
{
    const QString k = text(key);
    // A null, empty or whitespace-only name, or one longer than 255 UTF-16 units, gets -1 and
    // leaves the current name in place.
    if (k.trimmed().isEmpty() || k.size() > 255)
        return -1;
    EngineOptions::instance().setTreeName(k);
    return 0;
}

SSCE_EXPORT int16_t SSCE_GetSid() { return SessionId; }

SSCE_EXPORT uint32_t SSCE_GetOption(int16_t, uint32_t option)
{
    // The session id is ignored. The result is 1 only when the option is on and the mask has no
    // bit outside knownBits, so a mask that mixes a known bit with an unknown one gives 0.
    return EngineOptions::instance().has(option) && (option & ~EngineOptions::knownBits()) == 0 ? 1 : 0;
}

SSCE_EXPORT uint32_t SSCE_SetOption(int16_t, uint32_t option, uint32_t value)
{
    // Any non-zero value means on. Returns 0 when set accepts the option and all bits set (-1 as
    // unsigned) when it refuses.
    return EngineOptions::instance().set(option, value != 0) ? 0 : uint32_t(-1);
}

SSCE_EXPORT int16_t SSCE_GetAutoCorrect() { return EngineOptions::instance().autoCorrect() ? 1 : 0; }

SSCE_EXPORT int16_t SSCE_SetAutoCorrect(int16_t on)
{
    EngineOptions::instance().setAutoCorrect(on != 0);
    return 0;
}

SSCE_EXPORT int16_t SSCE_CheckCtrlDlgTmplt(QWidget *parent, QWidget *editor, int16_t selectedTextOnly,
                                           const char *templateRoot, const char *checkDialog,
                                           const char *dictionariesDialog, const char *optionsDialog,
                                           const char *newDictionaryDialog)
{
    // A non-QTextEdit editor fails with CheckNoEditor before the dictionary is touched. The
    // dictionary must load before a session exists, and the session lives only for this call.
    auto *edit = qobject_cast<QTextEdit *>(editor);
    if (!edit)
        return SpellEngine::CheckNoEditor;
    if (!Lexicon::instance().ensureLoaded())
        return SpellEngine::CheckNoDictionary;
    const TemplateNames names{text(templateRoot), text(checkDialog), text(dictionariesDialog), text(optionsDialog),
                              text(newDictionaryDialog)};
    CheckSession session(edit, names, selectedTextOnly != 0);
    return int16_t(session.run(parent));
}

SSCE_EXPORT void PWSpell_SetHostCalls(const SpellEngine::HostCalls *host) { Host::set(host); }

SSCE_EXPORT void PWSpell_SetOptionsGate(SpellEngine::OptionsGateFn gate) { Host::setOptionsGate(gate); }

SSCE_EXPORT void PWSpell_SetExtraWords(const char *words)
{
    // Takes one word per line; blank lines are dropped, so a trailing newline adds no empty word.
    Lexicon::instance().setExtraWords(text(words).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
}

SSCE_EXPORT void PWSpell_SetSpeaker(SpellEngine::SpeakFn speak) { Host::setSpeaker(speak); }

SSCE_EXPORT void PWSpell_SetLanguage(const char *code) { Lexicon::instance().setLanguage(text(code)); }
