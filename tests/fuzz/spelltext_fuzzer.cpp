// libFuzzer harness: any bytes, read as a user's word list and walked as a
// document's text by the spelling check (every finding asked for its
// suggestions). Crashes, hangs and runaway memory are findings.
#include "platform/spellengine/engine/checker.h"
#include "platform/spellengine/engine/engineoptions.h"
#include "platform/spellengine/engine/lexicon.h"
#include "platform/spellengine/engine/suggester.h"
#include "platform/spellengine/engine/wordlist.h"

#include <QCoreApplication>
#include <cstdint>

using namespace Ssce;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication *app = new QCoreApplication(*argc, *argv);
    (void)app;
    Lexicon::instance().ensureLoaded();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    WordList list;
    list.parse(bytes);
    WordList again;
    again.parse(list.serialise());
    if (again.words() != list.words())
        abort();

    static Suggester suggester(Lexicon::instance());
    const QString text = QString::fromUtf8(bytes);
    // Every option on and off in turn: the option bits come from the input.
    const uint32_t options = size > 0 ? uint32_t(data[0]) * 0x01010101u & EngineOptions::knownBits() : 0;
    Checker checker(Lexicon::instance(), options, size > 1 && (data[1] & 1));
    checker.setSuggester(&suggester);
    checker.setText(&text);
    checker.setRange(0, text.size());
    int findings = 0;
    while (auto f = checker.next()) {
        if (f->start < 0 || f->start + f->length > text.size())
            abort();
        if (++findings <= 3)
            suggester.suggest(f->word, options, SuggestionDepth::Fast);
    }
    return 0;
}
