// penwhirl-spell as a process: one output line for each input line.
#include "spellfixture.h"

class TestPenwhirlSpell : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QList<QByteArray> run(const QByteArray &input)
    {
        QProcess tool;
        tool.start(QStringLiteral(PENWHIRL_SPELL_TOOL), {});
        if (!tool.waitForStarted())
            return {};
        tool.write(input);
        tool.closeWriteChannel();
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
            return {};
        QList<QByteArray> lines = tool.readAllStandardOutput().split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        useFolders(m_dir);
    }

    void words_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("first");  // "ok", a first suggestion, or "" for none
        QTest::newRow("right") << QByteArray("colour") << QByteArray("ok");
        QTest::newRow("capitalised right") << QByteArray("London") << QByteArray("ok");
        QTest::newRow("American spelling") << QByteArray("color") << QByteArray("colour");
        QTest::newRow("by sound") << QByteArray("becos") << QByteArray("because");
        QTest::newRow("by sound 2") << QByteArray("frend") << QByteArray("friend");
        QTest::newRow("capitals kept") << QByteArray("Frend") << QByteArray("Friend");
        QTest::newRow("slip") << QByteArray("teh") << QByteArray("the");
        QTest::newRow("number") << QByteArray("1995") << QByteArray("ok");
        QTest::newRow("nothing like it") << QByteArray("qxqxqxqzzv") << QByteArray();
        QTest::newRow("200 letters") << QByteArray(200, 'b') << QByteArray();
        QTest::newRow("web address") << QByteArray("https://www.example.org/stories") << QByteArray("ok");
        QTest::newRow("bare web address") << QByteArray("www.example.org") << QByteArray("ok");
        QTest::newRow("mail address") << QByteArray("ann@example.org") << QByteArray("ok");
    }
    void words()
    {
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, first);
        const QList<QByteArray> lines = run(word + "\r\n");
        QCOMPARE(lines.size(), 1);
        const QList<QByteArray> fields = lines.first().split('\t');
        QCOMPARE(fields.first(), word);
        QVERIFY(fields.size() >= 2);
        QCOMPARE(fields.at(1), first);
        if (first == "ok")
            QCOMPARE(fields.size(), 2);
    }

    // A blank line (or one of spaces) gets a blank line back, so that the
    // answers stay in step with the words.
    void blankLinesAnswerBlank()
    {
        QCOMPARE(run("cat\n\n   \ndog\n"), (QList<QByteArray>{"cat\tok", "", "", "dog\tok"}));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        const QByteArray usage = "usage: penwhirl-spell < words\n"
                                 "Reads words, one a line; writes each word, a tab, then \"ok\" or its suggestions.\n";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << QByteArray("penwhirl-spell " PENWHIRL_VERSION "\n")
                                   << QByteArray();
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QByteArray();
        QTest::newRow("unknown option") << QStringList{"--unknown"} << 2 << QByteArray() << usage;
        QTest::newRow("a word as argument") << QStringList{"becos"} << 2 << QByteArray() << usage;
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QProcess tool;
        tool.start(QStringLiteral(PENWHIRL_SPELL_TOOL), args);
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), exitCode);
        QCOMPARE(tool.readAllStandardOutput(), out);
        QCOMPARE(tool.readAllStandardError(), err);
    }

    void oneLineForEachLineOfHostileInput()
    {
        QByteArray input = "cat\n";
        input += QByteArray("a\tb\x01") + '\0' + "c\n";    // tab, control and NUL
        input += "\xff\xfe\xfd\n";                          // not UTF-8
        input += QByteArray(1 << 20, 'x') + "\n";           // a 1 MB line
        input += "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d\n";      // Hebrew
        input += "last";                                    // no final line break
        const QList<QByteArray> lines = run(input);
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.first(), QByteArray("cat\tok"));
        QCOMPARE(lines.at(1).count('\t') >= 1, true);
        QVERIFY(lines.at(1).startsWith("a b"));
        QVERIFY(lines.last().startsWith("last\t"));
    }
};

QTEST_MAIN(TestPenwhirlSpell)
#include "tst_penwhirlspell.moc"
