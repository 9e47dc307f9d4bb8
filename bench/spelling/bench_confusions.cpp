// False flags of the check for real words in the wrong place (there/their,
// to/too/two...): every file holds young children's sentences written
// rightly, one a line ('#' starts a comment), so every flag on them is a
// false one. Prints the flags and how many come in 200 words.
//
//     bench_confusions TEXT...
#include "platform/lexicon/wordconfusions.h"
#include "platform/spellengine/engine/checker.h"
#include "platform/spellengine/engine/engineoptions.h"
#include "platform/spellengine/engine/lexicon.h"
#include "platform/text/wordrules.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

using namespace Ssce;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_confusions TEXT...\n");
        return 2;
    }
    Lexicon &lexicon = Lexicon::instance();
    if (!lexicon.ensureLoaded())
        return 1;
    int allWords = 0, allFlags = 0;
    std::printf("| text | words | false flags | per 200 words |\n|---|---|---|---|\n");
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        int words = 0, flags = 0;
        for (const QByteArray &raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            words += WordRules::countWords(line);
            Checker checker(lexicon, EngineOptions::defaultBits(), false);
            checker.setConfusions(&WordConfusions::forLanguage());
            checker.setText(&line);
            checker.setRange(0, line.size());
            while (const auto f = checker.next()) {
                if (f->kind != Finding::Confusion)
                    continue;
                ++flags;
                std::fprintf(stderr, "%s: \"%s\" flagged as \"%s\" in: %s\n", qPrintable(QFileInfo(path).fileName()),
                             qPrintable(f->word), qPrintable(f->replacement), qPrintable(line));
            }
        }
        std::printf("| %s | %d | %d | %.2f |\n", qPrintable(QFileInfo(path).fileName()), words, flags,
                    words ? 200.0 * flags / words : 0.0);
        allWords += words;
        allFlags += flags;
    }
    std::printf("| all | %d | %d | %.2f |\n", allWords, allFlags, allWords ? 200.0 * allFlags / allWords : 0.0);
    return 0;
}
