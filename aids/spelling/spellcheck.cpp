/*
 * Joins the program to a spelling engine loaded at run time. The setters store process-wide
 * settings in function-local statics: the extra words, voice rate, settings gate and voice name.
 * checkSpelling hands the engine the host callbacks, the language and the extra words, then runs
 * its check dialog on the editor. The engine calls back into this code for messages, file choice,
 * permission to open its settings, and speech. A check that finds no dictionary ends with a
 * message naming the missing language.
 */
#include "aids/spelling/spellcheck.h"

#include "platform/commondialog/commondialog.h"
#include "platform/dialogs/dialogs.h"
#include "platform/richtext/richtextbox.h"
#include "platform/spellengine/engineoptions.h"
#include "platform/speech/speechengine.h"
#include "platform/spellengine/spellengine.h"
#include "services/settings.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <cstring>

namespace {

QString NotInstalledText()
{
    return QCoreApplication::translate("SpellCheck", "The spelling checker is not installed.");
}

QStringList &wordBank()
{
    static QStringList words;
    return words;
}

// The engine's messages and file dialogs go through the program's dialog layer.
int32_t hostMessage(const char *text, int32_t style, const char *title)
{
    return msgBox(QString::fromUtf8(text), style, QString::fromUtf8(title));
}

// Returns the path's byte length, or 0 when cancelled, empty or too long. The terminator needs a
// byte, so a buffer of 260 takes at most 259 bytes.
int32_t hostChooseFile(int32_t save, const char *title, const char *filter, char *buffer, int32_t size)
{
    CommonDialog dialog;
    const qint64 flags = CommonDialog::OFN_HIDEREADONLY | CommonDialog::OFN_PATHMUSTEXIST | CommonDialog::OFN_EXPLORER
        | CommonDialog::OFN_LONGNAMES | (save ? CommonDialog::OFN_OVERWRITEPROMPT : CommonDialog::OFN_FILEMUSTEXIST);
    dialog.prepareFile(QString::fromUtf8(title), QString::fromUtf8(filter), flags, QDir::homePath(),
                       QStringLiteral("txt"), QApplication::activeModalWidget());
    if (!(save ? dialog.showSave() : dialog.showOpen()))
        return 0;
    const QByteArray path = dialog.fileName.toUtf8();
    if (path.isEmpty() || path.size() >= size)
        return 0;
    std::memcpy(buffer, path.constData(), size_t(path.size()));
    buffer[path.size()] = '\0';
    return int32_t(path.size());
}

// A namespace-scope table, so its address stays valid for the life of the program.
const SpellEngine::HostCalls HostTable{hostMessage, hostChooseFile};

std::function<bool(QWidget *)> &settingsGate()
{
    static std::function<bool(QWidget *)> gate;
    return gate;
}

// With no gate set, the settings are always allowed (1). Otherwise the gate's answer decides.
int32_t hostSettingsGate(QWidget *parent)
{
    return !settingsGate() || settingsGate()(parent) ? 1 : 0;
}

int &voiceRate()
{
    static int wordsPerMinute = SpeechEngine::DefaultRate;
    return wordsPerMinute;
}

// A QPointer becomes null if the engine is destroyed, and hostSpeak then makes a new one.
QPointer<SpeechEngine> &voice()
{
    static QPointer<SpeechEngine> engine;
    return engine;
}

// The voice of the language being checked.
QByteArray &voiceName()
{
    static QByteArray name = Languages::english().voice;
    return name;
}

// The check dialog's voice: one for the program, made at the first word said.
void hostSpeak(const char *text)
{
    // The rate is applied only here at creation. Later changes come through setSpellingVoiceRate.
    if (!voice()) {
        voice() = new SpeechEngine(qApp);
        voice()->setRate(voiceRate());
    }
    // Set before each word, because checkSpelling may have changed the language since the last
    // one.
    voice()->setVoice(voiceName());
    voice()->say(QString::fromUtf8(text));
}

} // namespace

bool initSpellEngine()
{
    // Returns false when the engine cannot be loaded; otherwise it points the engine at the
    // program's settings key.
    const SpellEngine::Calls *engine = SpellEngine::load();
    if (!engine)
        return false;
    SpellEngine::useSettingsKey(*engine, PenwhirlKey);
    return true;
}

void setSpellingWordBank(const QStringList &words) { wordBank() = words; }

void setSpellingVoiceRate(int wordsPerMinute)
{
    voiceRate() = wordsPerMinute;
    // Before the first word is spoken the rate is only stored, and hostSpeak applies it.
    if (voice())
        voice()->setRate(wordsPerMinute);
}

void setSpellingSettingsGate(std::function<bool(QWidget *parent)> gate) { settingsGate() = std::move(gate); }

void checkSpelling(QWidget *parent, RichTextBox &editor, const Language &language)
{
    // A silent button would look like a story with no mistakes: say so.
    if (!initSpellEngine()) {
        msgBox(NotInstalledText(), Msg::Exclamation);
        return;
    }
    const SpellEngine::Calls *engine = SpellEngine::load();
    // Each optional entry point is checked for null, so an engine without one still runs the
    // check.
    if (engine->PWSpell_SetHostCalls)
        engine->PWSpell_SetHostCalls(&HostTable);
    if (engine->PWSpell_SetOptionsGate)
        engine->PWSpell_SetOptionsGate(hostSettingsGate);
    if (engine->PWSpell_SetSpeaker)
        engine->PWSpell_SetSpeaker(hostSpeak);
    if (engine->PWSpell_SetLanguage)
        engine->PWSpell_SetLanguage(language.code);
    // Set before the check runs, so words spoken during it use this language's voice.
    voiceName() = language.voice;
    if (engine->PWSpell_SetExtraWords)
        engine->PWSpell_SetExtraWords(wordBank().join(QLatin1Char('\n')).toUtf8().constData());
    const QByteArray root = SpellingTemplateRoot.toUtf8();
    const int16_t result = engine->SSCE_CheckCtrlDlgTmplt(parent, &editor, 0, root.constData(), "CHECKSPELLINGDLG",
                                                          "EDITLEXDLG", "OPTIONSDLG", "NEWLEXDLG");
    // Only the no-dictionary result leads to a message; every other result ends silently.
    if (result != SpellEngine::CheckNoDictionary)
        return;
    // Compared by address with the shared English entry: missing English means no engine data at
    // all.
    if (&language == &Languages::english()) {
        msgBox(NotInstalledText(), Msg::Exclamation);
        return;
    }
    // Each language by its name in the language of the windows.
    static const char *const Names[] = {
        QT_TRANSLATE_NOOP("SpellCheck", "English"), QT_TRANSLATE_NOOP("SpellCheck", "Welsh"),
        QT_TRANSLATE_NOOP("SpellCheck", "Spanish"), QT_TRANSLATE_NOOP("SpellCheck", "French")};
    // An index outside 0–3 falls back to the first name.
    const qsizetype index = Languages::indexOf(language);
    msgBox(QCoreApplication::translate("SpellCheck", "There is no %1 dictionary on this computer, so the spelling "
                                                     "cannot be checked.\nPlease ask the administrator to install it.")
               .arg(QCoreApplication::translate("SpellCheck", Names[index >= 0 && index < 4 ? index : 0])),
           Msg::Exclamation);
}
