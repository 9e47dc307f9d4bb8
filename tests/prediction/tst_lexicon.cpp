// The children's lexicon and what word prediction may offer from it: only
// words (letters, an apostrophe or hyphen inside), never a word kept out,
// whatever the word bank, the child's own list or her story holds, after any
// beginning; children's words before the everyday ones.
#include "platform/lexicon/childlexicon.h"
#include "platform/lexicon/wordpredictor.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The exclusion list's lines: exact words, and stems of "stem*" lines.
QStringList excludedEntries()
{
    QStringList out;
    for (const QByteArray &raw : resource(QStringLiteral(":/lexicon/en/excluded-words.txt")).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            out << line;
    }
    return out;
}

// Every word of the word banks that ship with the program.
QStringList shippedWordBanks()
{
    QStringList words;
    const QDir folder(QStringLiteral(PENWHIRL_WORD_BANKS));
    for (const QString &name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        if (name == QLatin1String("CMakeLists.txt"))
            continue;
        for (const QByteArray &line : resource(folder.filePath(name)).split('\n')) {
            const QString w = QString::fromUtf8(line).trimmed();
            if (!w.isEmpty())
                words << w;
        }
    }
    return words;
}

// All beginnings of one or two letters, in lower case and with a capital.
QStringList shortBeginnings()
{
    QStringList out;
    for (char a = 'a'; a <= 'z'; ++a) {
        out << QString(QLatin1Char(a)) << QString(QLatin1Char(a)).toUpper();
        for (char b = 'a'; b <= 'z'; ++b) {
            const QString two = QString(QLatin1Char(a)) + QLatin1Char(b);
            out << two << two.at(0).toUpper() + two.mid(1);
        }
    }
    return out;
}

} // namespace

class TestLexicon : public QObject
{
    Q_OBJECT

private slots:
    void listHoldsOnlyWordsAndNoneKeptOut()
    {
        const ChildLexicon &lexicon = ChildLexicon::instance();
        QVERIFY(lexicon.size() > 20000);
        QVERIFY(lexicon.offeredCount() > 10000 && lexicon.offeredCount() <= lexicon.size());
        for (int r = 1; r <= lexicon.size(); ++r) {
            const QString &w = lexicon.wordAt(r);
            QVERIFY2(ChildLexicon::isPlainWord(w), qPrintable(w));
            QVERIFY2(!lexicon.isBlocked(w), qPrintable(w));
        }
        // What the build once read from the word banks' folder, and words
        // of the adult side of the frequency list.
        for (const char *w : {"endforeach()", "VERBATIM)", "set(wordbank_copies)", "Vegas", "casino", "drunk", "cigarettes",
                              "wine", "mystique", "beer", "poker", "Coke", "Disney"})
            QVERIFY2(lexicon.rank(QString::fromLatin1(w)) == 0, w);
    }

    void childrensWordsComeFirst_data()
    {
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("adult");
        // An early reader's word before a more common word of grown-ups' talk.
        QTest::newRow("school, business") << "school" << "business";
        QTest::newRow("rabbit, police") << "rabbit" << "police";
        QTest::newRow("friend, murder") << "friend" << "murder";
        QTest::newRow("a word bank's word") << "dinosaur" << "lawyer";
    }
    void childrensWordsComeFirst()
    {
        QFETCH(QString, child);
        QFETCH(QString, adult);
        const ChildLexicon &lexicon = ChildLexicon::instance();
        QVERIFY2(lexicon.rank(child) > 0 && lexicon.rank(child) < lexicon.rank(adult),
                 qPrintable(QStringLiteral("%1 %2, %3 %4").arg(child).arg(lexicon.rank(child)).arg(adult).arg(lexicon.rank(adult))));
    }

    void plainWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("plain");
        QTest::newRow("letters") << "rabbit" << true;
        QTest::newRow("apostrophe inside") << "don't" << true;
        QTest::newRow("hyphen inside") << "ice-cream" << true;
        QTest::newRow("accent") << "café" << true;
        QTest::newRow("bracket") << "VERBATIM)" << false;
        QTest::newRow("call") << "endforeach()" << false;
        QTest::newRow("underscore") << "set(wordbank_copies)" << false;
        QTest::newRow("digits") << "3pm" << false;
        QTest::newRow("phrase") << "Christmas Day" << false;
        QTest::newRow("joiner at the end") << "dogs'" << false;
        QTest::newRow("two joiners") << "cat--dog" << false;
        QTest::newRow("empty") << "" << false;
    }
    void plainWords()
    {
        QFETCH(QString, word);
        QFETCH(bool, plain);
        QCOMPARE(ChildLexicon::isPlainWord(word), plain);
    }

    // After every beginning of one or two letters, at the start of a story or
    // after a word, with the shipped word banks: only words of the lexicon's
    // offered part or the word bank, each a plain word kept out by nothing.
    void shortBeginningsOfferOnlyWords()
    {
        const ChildLexicon &lexicon = ChildLexicon::instance();
        WordPredictor predictor;
        const QStringList bank = shippedWordBanks();
        QVERIFY(bank.size() > 200);
        predictor.setWordBank(bank);
        QSet<QString> bankWords;
        for (const QString &w : bank)
            bankWords.insert(w.toLower());
        for (const QString &context : {QString(), QStringLiteral("the big ")}) {
            for (const QString &typed : shortBeginnings()) {
                const QStringList offers = predictor.predict(context + typed).words;
                QVERIFY(offers.size() <= WordPredictor::MaxWords);
                for (const QString &w : offers) {
                    const QString where = QStringLiteral("%1 after \"%2\"").arg(w, context + typed);
                    QVERIFY2(ChildLexicon::isPlainWord(w) && !lexicon.isBlocked(w), qPrintable(where));
                    QVERIFY2(w.startsWith(typed, Qt::CaseInsensitive) || lexicon.rank(w) > 0, qPrintable(where));
                    const int r = lexicon.rank(w);
                    QVERIFY2((r > 0 && r <= lexicon.offeredCount()) || bankWords.contains(w.toLower()), qPrintable(where));
                }
            }
        }
    }

    // No word of the exclusion list is offered after any of its beginnings,
    // even when the word bank, the child's list and her story hold it.
    void keptOutWordsAreNeverOffered()
    {
        const ChildLexicon &lexicon = ChildLexicon::instance();
        QStringList words;
        for (const QString &entry : excludedEntries())
            words << (entry.endsWith(QLatin1Char('*')) ? entry.chopped(1) + QStringLiteral("s") : entry);
        QVERIFY(words.size() > 300);
        WordPredictor predictor;
        predictor.setWordBank(words);
        predictor.setOwnWords(words);
        predictor.learnDocument(words.join(QLatin1Char(' ')) + QLatin1Char(' ') + words.join(QLatin1Char(' ')));
        for (const QString &w : words) {
            QVERIFY2(lexicon.isBlocked(w), qPrintable(w));
            for (qsizetype n = 1; n <= w.size(); ++n) {
                for (const QString &typed : {w.left(n), w.left(1).toUpper() + w.mid(1, n - 1)}) {
                    for (const QString &offer : predictor.predict(QStringLiteral("my ") + typed).words)
                        QVERIFY2(!lexicon.isBlocked(offer), qPrintable(offer + QStringLiteral(" after ") + typed));
                }
            }
            // nor as the word that follows it
            for (const QString &offer : predictor.predict(w + QLatin1Char(' ')).words)
                QVERIFY2(!lexicon.isBlocked(offer), qPrintable(offer + QStringLiteral(" after ") + w));
        }
    }
};

QTEST_GUILESS_MAIN(TestLexicon)
#include "tst_lexicon.moc"
