// The word-bank file format: how fields are read, how entries are written so
// that they read back the same, and the encodings older lists come in.
#include "aids/wordbank/wordbankformat.h"
#include "aids/wordbank/wordcollation.h"

#include <QtTest>

using namespace WordBankFormat;

class TestWordBankFormat : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs raw file bytes with the entries decode should return. Entries are split at
    // line ends and at commas, blank fields are dropped, duplicates are kept, and the encoding is
    // found from the bytes.
    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("lines, blank and duplicate") << QByteArray("pear\r\napple\r\npear\r\n\r\n")
                                                    << QStringList{"pear", "apple", "pear"};
        QTest::newRow("comma-separated") << QByteArray("red, green, blue\n") << QStringList{"red", "green", "blue"};
        QTest::newRow("quoted comma") << QByteArray("\"fish, chips\"\n") << QStringList{"fish, chips"};
        QTest::newRow("doubled quote") << QByteArray("\"say \"\"hi\"\"\"\n") << QStringList{"say \"hi\""};
        // Empty fields, a field of only spaces and a quoted empty field all leave nothing, so only
        // "cat" and "dog" come back.
        QTest::newRow("empty fields") << QByteArray(",,cat,, ,\"\",dog") << QStringList{"cat", "dog"};
        QTest::newRow("phrase keeps inner spaces") << QByteArray("  once upon a time  \n")
                                                   << QStringList{"once upon a time"};
        // An unclosed quote ends at the line end instead of running on, so "shut" is still read as
        // its own entry.
        QTest::newRow("stray quote ends at line end") << QByteArray("\"open\nshut\n") << QStringList{"open", "shut"};
        QTest::newRow("CR only") << QByteArray("one\rtwo\r") << QStringList{"one", "two"};
        QTest::newRow("no line end") << QByteArray("last") << QStringList{"last"};
        // The tab becomes the single space in "a b", and the trailing control bytes leave nothing
        // behind.
        QTest::newRow("control characters") << QByteArray("a\tb\x01\x7f") << QStringList{"a b"};
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9\n") << QStringList{QString::fromUtf8("caf\xc3\xa9")};
        QTest::newRow("UTF-8 with mark") << QByteArray("\xef\xbb\xbf" "caf\xc3\xa9\n")
                                         << QStringList{QString::fromUtf8("caf\xc3\xa9")};
        // A lone 0xe9 is not valid UTF-8, so the bytes are read as Windows-1252, where 0x93 and
        // 0x94 are the curly quotes.
        QTest::newRow("Windows-1252") << QByteArray("caf\xe9, \x93quote\x94\n")
                                      << QStringList{QString::fromUtf8("caf\xc3\xa9"),
                                                     QString::fromUtf8("\xe2\x80\x9cquote\xe2\x80\x9d")};
        // The length of 10 is passed because the literal holds NUL bytes, and without it the array
        // would stop at the first one.
        QTest::newRow("UTF-16 with mark") << QByteArray("\xff\xfe" "c\0a\0t\0\n\0", 10) << QStringList{"cat"};
    }
    // The decode error is printed if a row is rejected, so a failure shows why.
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, entries);
        const ReadResult result = decode(bytes);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.entries, entries);
    }

    // Each row pairs an entry with the exact line encode writes for it. Quotes are added only for
    // a comma, a quote, a leading space or a field of only spaces, and every line ends in CRLF.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << "elephant" << QByteArray("elephant\r\n");
        QTest::newRow("phrase") << "once upon a time" << QByteArray("once upon a time\r\n");
        QTest::newRow("comma") << "fish, chips" << QByteArray("\"fish, chips\"\r\n");
        QTest::newRow("quote") << "say \"hi\"" << QByteArray("\"say \"\"hi\"\"\"\r\n");
        QTest::newRow("leading space") << " tiger" << QByteArray("\" tiger\"\r\n");
        QTest::newRow("spaces only") << "   " << QByteArray("\"   \"\r\n");
        QTest::newRow("accents as UTF-8") << QString::fromUtf8("na\xc3\xafve") << QByteArray("na\xc3\xafve\r\n");
    }
    void roundTrip()
    {
        QFETCH(QString, entry);
        QFETCH(QByteArray, line);
        // A second entry, "zoo", checks that a quoted field closes before the next line and that
        // each entry gets its own line.
        const QByteArray written = encode({entry, QStringLiteral("zoo")});
        QCOMPARE(written, line + "zoo\r\n");
        const ReadResult back = decode(written);
        QVERIFY(back.ok);
        QCOMPARE(back.entries, (QStringList{entry, QStringLiteral("zoo")}));
    }

    // The expected errors are the exact messages decode returns, so any change to their wording
    // must be made here too.
    void limits_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        // A NUL byte with no UTF-16 byte-order mark marks the bytes as not text.
        QTest::newRow("NUL byte") << QByteArray("cat\0dog", 7) << "It is not a text file.";
        QTest::newRow("too big") << QByteArray(MaxFileBytes + 1, 'a') << "It is larger than 4 MB, the most a word bank can be.";
        QTest::newRow("entry too long") << QByteArray("ok\n") + QByteArray(MaxEntryLength + 1, 'x')
                                        << "Line 2 holds an entry longer than 200 characters.";
        QTest::newRow("quoted entry too long") << QByteArray("\"") + QByteArray(100000, 'x') + "\""
                                               << "Line 1 holds an entry longer than 200 characters.";
        // The trailing comma leaves an empty field that is dropped, so this is exactly MaxEntries
        // + 1 entries.
        QTest::newRow("too many entries") << QByteArray("w,").repeated(MaxEntries + 1)
                                          << "It holds more than 50,000 entries.";
    }
    void limits()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const ReadResult result = decode(bytes);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, error);
        // Exactly MaxEntries entries is accepted, so the limit is inclusive.
        QVERIFY(decode(QByteArray("w,").repeated(MaxEntries)).ok);
    }

    // Under both the C and the UK English locale, sorting ignores case and keeps equal words in
    // input order: "ant" comes before "Ant" and "Cat" before "cat".
    void collationIgnoresCaseAndKeepsFileOrderOfEquals()
    {
        for (const QLocale &locale : {QLocale(QLocale::C), QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
            const WordCollation collation(locale);
            QCOMPARE(collation.sorted({"Zebra", "tiger", "ant", "Cat", "cat", "Ant"}),
                     (QStringList{"ant", "Ant", "Cat", "cat", "tiger", "Zebra"}));
            const QStringList list{"ant", "tiger", "Zebra"};
            // findPos takes a count and an accessor rather than a list.
            auto at = [&](int i) { return list.at(i); };
            // "ZEBRA" equals "Zebra" when case is ignored, so -1 reports it is already present.
            QCOMPARE(collation.findPos(3, at, QStringLiteral("ZEBRA")), -1);
            // "Bee" belongs between "ant" and "tiger", at index 1. A word past the end gets the
            // count, 3, and an empty list gives 0.
            QCOMPARE(collation.findPos(3, at, QStringLiteral("Bee")), 1);
            QCOMPARE(collation.findPos(3, at, QStringLiteral("zoo")), 3);
            QCOMPARE(collation.findPos(0, at, QStringLiteral("zoo")), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestWordBankFormat)
#include "tst_wordbankformat.moc"
