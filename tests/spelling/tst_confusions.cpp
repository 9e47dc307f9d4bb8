// Real words in the wrong place: each of the common confusions of early
// writers is flagged in the sentence that shows it, with the word meant, and
// the same words used rightly are left alone.
#include "platform/lexicon/wordconfusions.h"
#include "platform/spellengine/engine/checker.h"
#include "platform/spellengine/engine/engineoptions.h"
#include "platform/spellengine/engine/lexicon.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Ssce;

namespace {

// The confusions the check finds in text: "written>meant" each.
QStringList flags(const QString &text, bool on = true)
{
    // A new checker is built for each call, so nothing found in one row carries into the next.
    // Confusions are only looked for once a rule set is given, which is why the off case returns
    // an empty list.
    Checker checker(Lexicon::instance(), EngineOptions::defaultBits(), false);
    if (on)
        checker.setConfusions(&WordConfusions::forLanguage());
    // The checker is given the text by address, with a range over the whole of it.
    checker.setText(&text);
    checker.setRange(0, text.size());
    QStringList out;
    // next() is called until it returns nothing. Findings of other kinds, such as plain
    // misspellings, are passed over, so only confusions reach the list.
    while (const auto f = checker.next()) {
        if (f->kind == Finding::Confusion) {
            out << f->word + QLatin1Char('>') + f->replacement;
            if (f->hint.isEmpty())
                out << QStringLiteral("(no hint)");
        }
    }
    return out;
}

} // namespace

// Checks the built-in confusion rules against whole sentences, and the rule parser against damaged
// lines.
class TestConfusions : public QObject
{
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // These are set before the lexicon first loads, so any per-user data or cache it uses lies
        // in the temporary folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("cache"))));
        QVERIFY(Lexicon::instance().ensureLoaded());
        // More than twenty rules shows that the built-in list was read, and is not empty.
        QVERIFY(WordConfusions::forLanguage().ruleCount() > 20);
    }

    void flagsTheSlip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        using L = QStringList;
        // Each row expects exactly one finding, with the written word kept as it appears, capital
        // and all (see "Were>Where").
        QTest::newRow("their is") << "I think their is a dog." << L{"their>there"};
        QTest::newRow("there mum") << "They went home to there mum." << L{"there>their"};
        QTest::newRow("their going") << "The boys said their going out." << L{"their>they're"};
        QTest::newRow("too the park") << "We went too the park." << L{"too>to"};
        QTest::newRow("two school") << "I walk two school." << L{"two>to"};
        // "to" is flagged when the sentence ends right after it, so the rule can look past the
        // word to a sentence edge.
        QTest::newRow("me to") << "Can I come? Me to." << L{"to>too"};
        QTest::newRow("to much") << "I ate to much cake." << L{"to>too"};
        QTest::newRow("Were is") << "Were is my hat?" << L{"Were>Where"};
        QTest::newRow("we where") << "We where going home." << L{"where>were"};
        QTest::newRow("I where") << "I where my coat." << L{"where>wear"};
        QTest::newRow("fell of") << "He fell of the wall." << L{"of>off"};
        QTest::newRow("a lot off") << "We had a lot off fun." << L{"off>of"};
        QTest::newRow("I no") << "I no what to do." << L{"no>know"};
        QTest::newRow("there is know") << "There is know way." << L{"know>no"};
        QTest::newRow("a knew") << "I got a knew bike." << L{"knew>new"};
        QTest::newRow("I new") << "I new it was you." << L{"new>knew"};
        QTest::newRow("your my") << "Your my best friend." << L{"Your>You're"};
        QTest::newRow("you're turn") << "It is you're turn." << L{"you're>your"};
        QTest::newRow("won day") << "Won day I saw a fox." << L{"Won>One"};
        QTest::newRow("we one") << "We one the game." << L{"one>won"};
        QTest::newRow("can sea") << "I can sea you." << L{"sea>see"};
        QTest::newRow("the see") << "We swam in the see." << L{"see>sea"};
        QTest::newRow("come hear") << "Come hear now." << L{"hear>here"};
        QTest::newRow("can here") << "I can here the birds." << L{"here>hear"};
        QTest::newRow("four you") << "This is four you." << L{"four>for"};
        QTest::newRow("for legs") << "A cat has for legs." << L{"for>four"};
        QTest::newRow("can right") << "I can right my name." << L{"right>write"};
        QTest::newRow("write hand") << "Put up your write hand." << L{"write>right"};
        // A curly apostrophe matches the same rule as a straight one, and the word is reported as
        // written, curly apostrophe included.
        QTest::newRow("curly apostrophe") << QStringLiteral("It is you\u2019re turn.") << L{QStringLiteral("you\u2019re>your")};
    }
    void flagsTheSlip()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QCOMPARE(flags(text), found);
        QCOMPARE(flags(text, false), QStringList()); // off, as a new user has it
    }

    // The same words used rightly, and places where a rule's neighbours are
    // not what they look like (a comma between, a hyphenated word).
    void leavesRightWritingAlone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("their and there") << "They put their coats over there.";
        QTest::newRow("is there") << "Is there a dog in there?";
        QTest::newRow("to, too and two") << "I want to go too, and my two friends.";
        QTest::newRow("where and were") << "Where were you? We were there.";
        QTest::newRow("show you where") << "I will show you where the toys are.";
        QTest::newRow("go to where") << "We went to where my mum was.";
        QTest::newRow("of and off") << "One of the boys took his hat off.";
        // "fell of" is a rule, but the comma means "fell" is not taken as the word next to "of".
        QTest::newRow("a comma between") << "I fell, of course.";
        QTest::newRow("no and know") << "No, I know. They no longer come.";
        QTest::newRow("new and knew") << "She knew the new girl.";
        QTest::newRow("your and you're") << "You're kind and your dog is kind. Your very own bed.";
        QTest::newRow("one and won") << "We won more games. I want that one.";
        QTest::newRow("see and sea") << "I can see the sea. We will go to sea.";
        // The hyphen keeps "see" in "see-saw" from being taken as a word on its own.
        QTest::newRow("a see-saw") << "I played on the see-saw.";
        QTest::newRow("here and hear") << "Come here. I can hear you.";
        QTest::newRow("for and four") << "Four of us went for a walk.";
        QTest::newRow("right and write") << "I will write now. Turn right. Go write your name.";
        // "to big" and "to many" are left alone, though "to much" is flagged above.
        QTest::newRow("from small to big") << "From small to big. I waved to many people.";
    }
    void leavesRightWritingAlone()
    {
        QFETCH(QString, text);
        QCOMPARE(flags(text), QStringList());
    }

    void damagedRulesAreSkipped()
    {
        // Fields are split on "|" and trimmed. The second line has too few fields and the third
        // has an empty word, so both are dropped, leaving 2 rules. A "*" field matches any
        // neighbour, and "." stands for a sentence edge.
        const WordConfusions rules("their | there | * | is | hint\n"
                                   "only two fields | here\n"
                                   " | x | * | * | empty word\n"
                                   "of | off | fell | . | Off.\n");
        // check() takes the word, then the word before it, then the word after it.
        QCOMPARE(rules.ruleCount(), 2);
        // Case is ignored on both the word and its neighbour: "Their" before "IS" matches the rule
        // written in lower case.
        QVERIFY(rules.check(QStringLiteral("Their"), QStringLiteral("."), QStringLiteral("IS")));
        QCOMPARE(rules.check(QStringLiteral("of"), QStringLiteral("fell"), WordConfusions::sentenceEdge())->meant,
                 QStringLiteral("off"));
        // The "." in the rule matches only a sentence edge, so a real word after "of" does not
        // match.
        QVERIFY(!rules.check(QStringLiteral("of"), QStringLiteral("fell"), QStringLiteral("the")));
        // The word "here" appears only in the dropped two-field line, so no rule covers it.
        QVERIFY(!rules.check(QStringLiteral("here"), QString(), QString()));
    }
};

QTEST_GUILESS_MAIN(TestConfusions)
#include "tst_confusions.moc"
