// One word rule for the whole program: counting words, reading aloud (which
// word is lit) and speaking as the child types must see the same words.
#include "aids/wordcount/wordcounter.h"
#include "document/speech/typingspeech.h"
#include "platform/speech/spokentext.h"
#include "platform/text/wordrules.h"

#include <QtTest>

// Each row's text must give the same words, in the same order, to five rules: countWords,
// SpokenText::wordsBetween, WordRules::wordStart and wordEnd, and TypingSpeech::finishedBy.
class TestWordRules : public QObject
{
    Q_OBJECT

private slots:
    // A joiner joins only when exactly one of them stands between two letters or digits. The
    // joiners are the straight or curly apostrophe, the hyphen-minus, U+2010 and U+2011.
    void oneRuleEverywhere_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("sentence") << "The cat sat." << QStringList{"The", "cat", "sat"};
        QTest::newRow("apostrophes") << QStringLiteral("don't they’re") << QStringList{"don't", QStringLiteral("they’re")};
        QTest::newRow("hyphen-minus") << "ice-cream" << QStringList{"ice-cream"};
        QTest::newRow("hyphen U+2010") << QStringLiteral("e\u2010mail") << QStringList{QStringLiteral("e\u2010mail")};
        QTest::newRow("non-breaking hyphen U+2011")
            << QStringLiteral("an e\u2011mail") << QStringList{"an", QStringLiteral("e\u2011mail")};
        QTest::newRow("joiners of each kind") << QStringLiteral("rock'n’roll jack-in\u2011the\u2010box")
                                              << QStringList{QStringLiteral("rock'n’roll"),
                                                             QStringLiteral("jack-in\u2011the\u2010box")};
        // Two joiners in a row break the word. "cat--dog" gives "cat" and "dog", and U+2011
        // followed by U+2010 splits "e" from "mail" the same way.
        QTest::newRow("two joiners split") << QStringLiteral("cat--dog e\u2011\u2010mail")
                                           << QStringList{"cat", "dog", "e", "mail"};
        // A joiner at a word's edge is dropped, and one standing alone between spaces is no word.
        QTest::newRow("joiners outside a word") << "'hello' -there- cat - dog"
                                                << QStringList{"hello", "there", "cat", "dog"};
        // Digits are word characters, but a comma is no joiner, so "1,000" gives two words.
        QTest::newRow("digits") << "Year2 3rd 1,000" << QStringList{"Year2", "3rd", "1", "000"};
        QTest::newRow("combining marks") << QStringLiteral("nai\u0308ve cafe\u0301-owner")
                                         << QStringList{QStringLiteral("nai\u0308ve"), QStringLiteral("cafe\u0301-owner")};
        // Once a joiner is followed by a combining mark rather than a letter, it no longer joins.
        // A mark alone, as the "no words" row shows, makes no word.
        QTest::newRow("a mark after a joiner splits") << QStringLiteral("a-\u0301b") << QStringList{"a", "b"};
        QTest::newRow("ideographs, a word each") << QStringLiteral("I like 猫が cats")
                                                 << QStringList{"I", "like", QStringLiteral("猫"), QStringLiteral("が"), "cats"};
        QTest::newRow("outside the BMP") << QStringLiteral("\U00010400\U00010401 \U0001D400")
                                         << QStringList{QStringLiteral("\U00010400\U00010401"), QStringLiteral("\U0001D400")};
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral(" cat") << QStringList{"cat"};
        // U+FFFC, which Qt puts in place of an inline object such as a picture, separates words
        // like a space.
        QTest::newRow("picture between words") << QStringLiteral("cat\uFFFCdog") << QStringList{"cat", "dog"};
        QTest::newRow("no words") << QStringLiteral(" - ' \u2011 \u0301 ...") << QStringList{};
    }
    void oneRuleEverywhere()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);

        QCOMPARE(countWords(text), words.size());

        const SpokenText spoken(text);
        QStringList read;
        // Each Word holds a position and length into text, so mid() cuts out exactly the word that
        // is lit.
        for (const SpokenText::Word &w : spoken.wordsBetween(0, int(text.size())))
            read << text.mid(w.position, w.length);
        QCOMPARE(read, words);

        // Each word is spoken whole when the child types a space after it,
        // and the rule finds it backwards from there as forwards.
        qsizetype from = 0;
        // Searching from the end of the previous word finds each word at its own place, not at an
        // earlier copy of it.
        for (const QString &word : words) {
            const qsizetype start = text.indexOf(word, from);
            QVERIFY(start >= 0);
            from = start + word.size();
            // With "The cat sat." and the word "cat", start is 4 and from is 7. So wordStart(text,
            // 7) must give 4 and wordEnd(text, 4) must give 7.
            QCOMPARE(WordRules::wordStart(text, from), start);
            QCOMPARE(WordRules::wordEnd(text, start), from);
            // The text cut at the word's end, with a space typed, must finish exactly that word.
            QCOMPARE(TypingSpeech::finishedBy(text.left(from), QLatin1Char(' ')), word);
        }
    }

    // A joiner the child typed but no letter after it: the word before it is
    // what she finished.
    void typingAfterAJoiner_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("said");
        QTest::newRow("hyphen") << "ice-" << "ice";
        QTest::newRow("non-breaking hyphen") << QStringLiteral("e\u2011") << "e";
        QTest::newRow("closing quote") << "'hello'" << "hello";
        // The space already typed ended "cat", and the hyphen after it starts nothing, so the new
        // space finishes no word.
        QTest::newRow("joiner alone") << "cat -" << "";
    }
    void typingAfterAJoiner()
    {
        QFETCH(QString, before);
        QFETCH(QString, said);
        QCOMPARE(TypingSpeech::finishedBy(before, QLatin1Char(' ')), said);
        // The joiner itself finishes nothing: the word may go on.
        QCOMPARE(TypingSpeech::finishedBy(before.chopped(1), before.back()), QString());
    }
};

QTEST_MAIN(TestWordRules)
#include "tst_wordrules.moc"
