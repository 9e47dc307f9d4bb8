// The speech engine over the real espeak-ng, without sound: the words it
// reports, where they lie in the text, and stopping.
#include "platform/speech/speechengine.h"
#include "platform/speech/spokentext.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QStringList wordsOf(const QString &text, const QSignalSpy &words)
{
    QStringList out;
    for (const QList<QVariant> &w : words)
        out << text.mid(w.at(0).toInt(), w.at(1).toInt());
    return out;
}

} // namespace

class TestSpeechEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("PENWHIRL_SPEECH_SILENT", "1"); }

    void everyWordInOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("sentence") << "The cat sat on the mat." << QStringList{"The", "cat", "sat", "on", "the", "mat"};
        // Positions count characters, not bytes; quotes come with no length.
        QTest::newRow("accents and curly quotes")
            << QStringLiteral("The café said “hello”, and they’re off.")
            << QStringList{"The", QStringLiteral("café"), "said", "hello", "and", QStringLiteral("they’re"), "off"};
        QTest::newRow("paragraphs") << "One two\n\n  Three.\nFour" << QStringList{"One", "two", "Three", "Four"};
        // A character outside the 16-bit plane counts once for the synthesiser, twice for QString;
        // the letter is a word as Word Count sees it, and is lit whole.
        QTest::newRow("beyond 16 bits") << QStringLiteral("I like \U0001D49C ducks")
                                        << QStringList{"I", "like", QStringLiteral("\U0001D49C"), "ducks"};
        QTest::newRow("nothing to say") << "  \n ... \n" << QStringList{};
        // The synthesiser stops at a zero character: the words after it still come, in order.
        QTest::newRow("zero character") << QStringLiteral("One") + QChar(0) + QStringLiteral("two three")
                                        << QStringList{"One", "two", "three"};
    }
    void everyWordInOrder()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        SpeechEngine engine;
        QSignalSpy said(&engine, &SpeechEngine::wordStarted);
        QSignalSpy finished(&engine, &SpeechEngine::finished);
        engine.say(text);
        QVERIFY(engine.isSpeaking());
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!engine.isSpeaking());
        QCOMPARE(wordsOf(text, said), words);
    }

    void stopEndsAtOnce()
    {
        qputenv("PENWHIRL_SPEECH_SILENT", "paced");
        SpeechEngine engine;
        QSignalSpy said(&engine, &SpeechEngine::wordStarted);
        QSignalSpy finished(&engine, &SpeechEngine::finished);
        engine.say(QStringLiteral("One two three four five six seven eight nine ten. ").repeated(20));
        QTRY_VERIFY(said.count() >= 1);
        engine.stop();
        QVERIFY(!engine.isSpeaking());
        const int count = said.count();
        QCoreApplication::processEvents();
        QCOMPARE(said.count(), count);
        QCOMPARE(finished.count(), 0);
        qputenv("PENWHIRL_SPEECH_SILENT", "1");
    }

    // One voice at a time: a second engine's text stops the first at once;
    // the first says no more words, never finishes, and tells that it was
    // cut off.
    void newTextReplacesTheOld()
    {
        qputenv("PENWHIRL_SPEECH_SILENT", "paced");
        SpeechEngine first;
        SpeechEngine second;
        QSignalSpy firstWords(&first, &SpeechEngine::wordStarted);
        QSignalSpy firstDone(&first, &SpeechEngine::finished);
        QSignalSpy firstCutOff(&first, &SpeechEngine::interrupted);
        QSignalSpy secondWords(&second, &SpeechEngine::wordStarted);
        QSignalSpy secondDone(&second, &SpeechEngine::finished);
        first.say(QStringLiteral("A long story. ").repeated(50));
        QTRY_VERIFY(firstWords.count() >= 1);
        second.say(QStringLiteral("Hello"));
        QVERIFY(!first.isSpeaking());
        const int heard = firstWords.count();
        QTRY_COMPARE(secondDone.count(), 1);
        QCOMPARE(secondWords.count(), 1);
        QCOMPARE(firstWords.count(), heard);
        QCOMPARE(firstDone.count(), 0);
        QCOMPARE(firstCutOff.count(), 1);
        QVERIFY(!first.isSpeaking());
        QVERIFY(!second.isSpeaking());
        qputenv("PENWHIRL_SPEECH_SILENT", "1");
    }

    // Words a minute, as README gives them: 140 at first, kept between 80 and 300.
    void rateLimits_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        QTest::newRow("too slow") << 5 << 80;
        QTest::newRow("slowest") << 80 << 80;
        QTest::newRow("just below") << 79 << 80;
        QTest::newRow("between") << 200 << 200;
        QTest::newRow("fastest") << 300 << 300;
        QTest::newRow("just above") << 301 << 300;
        QTest::newRow("too fast") << 1000 << 300;
    }
    void rateLimits()
    {
        QFETCH(int, asked);
        QFETCH(int, kept);
        SpeechEngine engine;
        QCOMPARE(engine.rate(), 140);
        engine.setRate(asked);
        QCOMPARE(engine.rate(), kept);
    }
};

QTEST_MAIN(TestSpeechEngine)
#include "tst_speechengine.moc"
