// penwhirl-spell: reads words, one a line, from standard input and writes one
// line for each: the word, a tab, then "ok" when it is spelt right, or the
// suggestions best first, tab-separated (a blank line for a blank line).
// Uses the program's spelling options and the user's word lists.
#include "platform/spellengine/engine/checker.h"
#include "platform/spellengine/engine/engineoptions.h"
#include "platform/spellengine/engine/lexicon.h"
#include "platform/spellengine/engine/suggester.h"
#include "platform/spellengine/spellengine.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

const QString ProgramKey = QStringLiteral("Software\\Barvosk Soft\\Penwhirl");

// Tabs and line breaks in the echoed word would break the output's columns.
std::string printable(const QString &word)
{
    QString w = word;
    for (QChar &c : w) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return w.toStdString();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const char *usage = "usage: penwhirl-spell [--language CODE] < words\n"
                        "Reads words, one a line; writes each word, a tab, then \"ok\" or its suggestions.\n"
                        "CODE is en (British English, the default), cy (Welsh), es (Spanish) or fr (French).\n";
    if (args == QStringList{QStringLiteral("--version")} || args == QStringList{QStringLiteral("-v")}) {
        std::printf("penwhirl-spell %s\n", PENWHIRL_VERSION);
        return 0;
    }
    if (args == QStringList{QStringLiteral("--help")} || args == QStringList{QStringLiteral("-h")}) {
        std::fputs(usage, stdout);
        return 0;
    }
    // --language CODE or --language=CODE.
    QString language = QString::fromLatin1(Languages::english().code);
    if (!args.isEmpty() && args.constFirst().startsWith(QLatin1String("--language="))) {
        language = args.takeFirst().section(QLatin1Char('='), 1);
    } else if (args.size() >= 2 && args.constFirst() == QLatin1String("--language")) {
        args.removeFirst();
        language = args.takeFirst();
    }
    if (!args.isEmpty() || !Languages::byCode(language)) {
        std::fputs(usage, stderr);
        return 2;
    }
    using namespace Ssce;
    EngineOptions &options = EngineOptions::instance();
    options.setTreeName(ProgramKey);
    Lexicon &lexicon = Lexicon::instance();
    lexicon.setLanguage(language);
    if (!lexicon.ensureLoaded()) {
        std::fprintf(stderr, "penwhirl-spell: the dictionary %s.dic could not be read\n",
                     lexicon.dictionaryBase().toLocal8Bit().constData());
        return 1;
    }
    Suggester suggester(lexicon);
    Checker checker(lexicon, options.bits(), false);
    checker.setSuggester(&suggester);
    std::ios::sync_with_stdio(false);
    std::string line;
    std::string out;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const QString word = QString::fromUtf8(line.data(), qsizetype(line.size())).trimmed();
        // A blank line is answered with a blank line: the answers keep in step.
        if (word.isEmpty()) {
            std::cout << '\n';
            continue;
        }
        out = printable(word);
        out += '\t';
        // An address is skipped as Check Spelling skips it in a story.
        const bool skippedAddress = (options.bits() & SpellEngine::IgnoreDomainNames) && Checker::isAddress(word);
        if (skippedAddress
            || (word.size() <= Checker::MaxWordLength && (checker.skipsWord(word) || checker.isRight(word)))) {
            out += "ok";
        } else if (word.size() <= Checker::MaxWordLength) {
            const QStringList suggestions = suggester.suggest(word, options.bits(), options.depth());
            out += suggestions.join(QLatin1Char('\t')).toStdString();
        }
        out += '\n';
        std::cout << out;
    }
    std::cout.flush();
    return 0;
}
