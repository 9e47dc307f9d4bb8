// libFuzzer harness: any bytes, read as a word-bank file the way Open reads
// them, sorted as the window sorts them, then written and read back.
// Crashes, hangs, runaway memory and a list that changes on its way through
// a save are findings.
#include "aids/wordbank/wordbankformat.h"
#include "aids/wordbank/wordcollation.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const WordBankFormat::ReadResult read = WordBankFormat::decode(bytes);
    if (!read.ok)
        return 0;
    static const WordCollation collation;
    const QStringList sorted = collation.sorted(read.entries);
    if (sorted.size() != read.entries.size())
        std::abort();

    const WordBankFormat::ReadResult again = WordBankFormat::decode(WordBankFormat::encode(sorted));
    if (!again.ok || again.entries != sorted)
        std::abort();
    return 0;
}
