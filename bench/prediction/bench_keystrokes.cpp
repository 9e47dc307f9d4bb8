// Keystrokes that word prediction saves a child who takes each word as soon
// as it is offered: one key for the choice (Alt and its number), which puts
// the word in with its space; a full stop or comma typed next takes that
// space's place, as in the program. The sentences are written one after
// another into one story, and the story is learnt after each sentence (the
// child resting), as the strip learns it.
//
//     bench_keystrokes SENTENCES.txt [WORD-BANK.txt]
//
// Prints each sentence's keys with and without prediction, then the totals.
#include "platform/lexicon/wordpredictor.h"
#include "platform/text/wordrules.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

QStringList lines(const QString &path)
{
    QFile file(path);
    QStringList out;
    if (!file.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            out << line;
    }
    return out;
}

struct Typing
{
    const WordPredictor &predictor;
    QString story;       // what has been written so far
    bool autoSpace = false; // the last word was chosen and brought its space
    int keys = 0;
    int chosen = 0;

    void type(QChar c)
    {
        ++keys;
        story += c;
    }
    // Separators after a word: the chosen word's space stands for a typed
    // space, and a mark typed next takes its place.
    void separators(const QString &sep)
    {
        for (QChar c : sep) {
            if (autoSpace && c == QLatin1Char(' ')) {
                autoSpace = false;
                continue;
            }
            if (autoSpace && QStringLiteral(".,!?;:").contains(c)) {
                story.chop(1);
                autoSpace = false;
            }
            type(c);
        }
    }
    void word(const QString &word)
    {
        for (qsizetype n = 0; n <= word.size(); ++n) {
            if (predictor.predict(story).words.contains(word)) {
                // The offer replaces the letters typed and brings a space.
                story.chop(n);
                story += word + QLatin1Char(' ');
                ++keys;
                ++chosen;
                autoSpace = true;
                return;
            }
            if (n < word.size())
                type(word.at(n));
        }
        autoSpace = false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: bench_keystrokes SENTENCES.txt [WORD-BANK.txt]\n");
        return 2;
    }
    const QStringList sentences = lines(args.first());
    WordPredictor predictor;
    if (args.size() > 1)
        predictor.setWordBank(lines(args.at(1)));
    Typing typing{predictor};
    int plainKeys = 0, words = 0;
    for (const QString &sentence : sentences) {
        const int keysBefore = typing.keys;
        const QString text = (typing.story.isEmpty() ? QString() : QStringLiteral(" ")) + sentence;
        plainKeys += int(text.size());
        qsizetype i = 0;
        while (i < text.size()) {
            if (!WordRules::startsWord(text, i)) {
                qsizetype j = i;
                while (j < text.size() && !WordRules::startsWord(text, j))
                    ++j;
                typing.separators(text.mid(i, j - i));
                i = j;
                continue;
            }
            const qsizetype end = WordRules::wordEnd(text, i);
            typing.word(text.mid(i, end - i));
            ++words;
            i = end;
        }
        std::printf("%3d of %3d keys  %s\n", typing.keys - keysBefore, int(text.size()), qPrintable(sentence));
        // The child rests: the story is learnt.
        predictor.learnDocument(typing.story);
    }
    std::printf("\n%d sentences, %d words: %d keys with prediction, %d without; %.1f%% of keystrokes saved; "
                "%d words taken from the strip\n",
                int(sentences.size()), words, typing.keys, plainKeys, 100.0 * (plainKeys - typing.keys) / plainKeys,
                typing.chosen);
    return 0;
}
