// penwhirl-spell as a process: one output line for each input line.
#include "spellfixture.h"

class TestPenwhirlSpell : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes all the input, then closes the tool's input so it sees the end of the words. It waits
    // up to a minute. A failed start, a time-out or a nonzero exit gives an empty list, which the
    // callers' size checks then catch.
    QList<QByteArray> run(const QByteArray &input, const QStringList &args = {})
    {
        QProcess tool;
        tool.start(QStringLiteral(PENWHIRL_SPELL_TOOL), args);
        if (!tool.waitForStarted())
            return {};
        tool.write(input);
        tool.closeWriteChannel();
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
            return {};
        // Output ends in a line break, which leaves an empty last piece after the split. Dropping
        // it means "cat\tok\n" gives one line, not two.
        QList<QByteArray> lines = tool.readAllStandardOutput().split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set once, before any run, so the tool reads its settings and personal word list from
        // this folder. ownWordsAreNeverQuestioned writes its list here.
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
        // A long run of one letter gets no suggestion at all.
        QTest::newRow("200 letters") << QByteArray(200, 'b') << QByteArray();
        // Web and mail addresses are passed as right, not checked as words.
        QTest::newRow("web address") << QByteArray("https://www.example.org/stories") << QByteArray("ok");
        QTest::newRow("bare web address") << QByteArray("www.example.org") << QByteArray("ok");
        QTest::newRow("mail address") << QByteArray("ann@example.org") << QByteArray("ok");
    }
    void words()
    {
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, first);
        // The input ends in a carriage return and line feed. The first field must equal the word
        // exactly, so the carriage return must not come back with it.
        const QList<QByteArray> lines = run(word + "\r\n");
        QCOMPARE(lines.size(), 1);
        const QList<QByteArray> fields = lines.first().split('\t');
        QCOMPARE(fields.first(), word);
        // A line holds the word, a tab, then either "ok" alone or each suggestion after its own
        // tab. An empty second field means no suggestion.
        QVERIFY(fields.size() >= 2);
        QCOMPARE(fields.at(1), first);
        if (first == "ok")
            QCOMPARE(fields.size(), 2);
    }

    // A blank line (or one of spaces) gets a blank line back, so that the
    // answers stay in step with the words.
    void blankLinesAnswerBlank()
    {
        // A line of spaces also answers empty, so blank and all-space lines are treated alike.
        QCOMPARE(run("cat\n\n   \ndog\n"), (QList<QByteArray>{"cat\tok", "", "", "dog\tok"}));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        // The same usage text goes to standard output for --help, and to standard error with exit
        // code 2 for any bad command line.
        const QByteArray usage =
            "usage: penwhirl-spell [--language CODE] < words\n"
            "Reads words, one a line; writes each word, a tab, then \"ok\" or its suggestions.\n"
            "CODE is en (British English, the default), cy (Welsh), es (Spanish) or fr (French).\n";
        // The version text is built from the same PENWHIRL_VERSION the tool is compiled with.
        QTest::newRow("--version") << QStringList{"--version"} << 0 << QByteArray("penwhirl-spell " PENWHIRL_VERSION "\n")
                                   << QByteArray();
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QByteArray();
        QTest::newRow("unknown option") << QStringList{"--unknown"} << 2 << QByteArray() << usage;
        QTest::newRow("a word as argument") << QStringList{"becos"} << 2 << QByteArray() << usage;
        QTest::newRow("a language we lack") << QStringList{"--language", "de"} << 2 << QByteArray() << usage;
        QTest::newRow("--language without one") << QStringList{"--language"} << 2 << QByteArray() << usage;
        // The "--language=fr" form is accepted. With no input, the tool writes nothing and exits
        // 0.
        QTest::newRow("--language=fr, no words") << QStringList{"--language=fr"} << 0 << QByteArray() << QByteArray();
    }

    // Each language's dictionary: its common words are right, and the word
    // meant comes first for a typing slip. Welsh writes a clitic onto a word.
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<QByteArray>>("words");
        QTest::addColumn<QList<QByteArray>>("firsts"); // "ok", the first suggestion, or "" for not "ok"
        using L = QList<QByteArray>;
        // Welsh accepts the clitic after both a straight and a curly apostrophe, and does not pass
        // the English "colour".
        QTest::newRow("cy") << QStringLiteral("cy") << L{"ysgol", "Mae'r", "hi\u2019n", "bachgn", "colour"} << L{"ok", "ok", "ok", "bachgen", ""};
        QTest::newRow("es") << QStringLiteral("es") << L{"escuela", "niño", "escuelq", "perrp"} << L{"ok", "ok", "escuela", "perro"};
        QTest::newRow("fr") << QStringLiteral("fr") << L{"école", "maison", "maisom", "chst"} << L{"ok", "ok", "maison", "chat"};
        QTest::newRow("en") << QStringLiteral("en") << L{"colour", "teh"} << L{"ok", "the"};
    }
    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QList<QByteArray>, words);
        QFETCH(QList<QByteArray>, firsts);
        // All of a language's words go through one run, joined one to a line.
        const QList<QByteArray> lines = run(words.join('\n') + '\n', {QStringLiteral("--language"), language});
        QCOMPARE(lines.size(), words.size());
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QList<QByteArray> fields = lines.at(i).split('\t');
            QCOMPARE(fields.first(), words.at(i));
            QVERIFY(fields.size() >= 2);
            // An empty expected value asks only that the word is questioned, whatever comes first.
            if (firsts.at(i).isEmpty())
                QVERIFY2(fields.at(1) != "ok", lines.at(i).constData());
            else
                QCOMPARE(fields.at(1), firsts.at(i));
        }
    }

    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QProcess tool;
        tool.start(QStringLiteral(PENWHIRL_SPELL_TOOL), args);
        // The input is closed at once, so a tool that reads words meets the end straight away
        // instead of waiting out the minute.
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished(60000));
        // A normal exit rules out a crash. Both outputs must match byte for byte, so an unwanted
        // message on either stream fails the row.
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), exitCode);
        QCOMPARE(tool.readAllStandardOutput(), out);
        QCOMPARE(tool.readAllStandardError(), err);
    }

    // How young children spell common words by ear: the word meant comes first.
    void soundAlikes_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("first");
        // "Sed" expects "Said": the capital of the written word is carried onto the suggestion.
        const char *const rows[][2] = {
            {"sed", "said"}, {"enuff", "enough"}, {"nite", "night"}, {"wot", "what"}, {"becos", "because"},
            {"thay", "they"}, {"wen", "when"}, {"skool", "school"}, {"frend", "friend"}, {"pepul", "people"},
            {"wos", "was"}, {"cum", "come"}, {"Sed", "Said"},
            // "sum" is a word of its own (a sum in maths): not questioned.
            {"sum", "ok"},
        };
        // Each row is named after the misspelt word.
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QByteArray(row[0]) << QByteArray(row[1]);
    }
    // The data has the same two columns as words(), so that test's body is reused as it stands.
    void soundAlikes() { words(); }

    // No split into pieces that are no words, no rare or adult word ahead of
    // the common one, and names only where the capital says a name.
    void splitsAndRareWords_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("first");     // the common word meant
        QTest::addColumn<QList<QByteArray>>("never"); // anywhere before it or at all
        using L = QList<QByteArray>;
        QTest::newRow("frend") << QByteArray("frend") << QByteArray("friend") << L{"f rend", "fr end", "frond", "Fred"};
        QTest::newRow("becos") << QByteArray("becos") << QByteArray("because") << L{"be cos", "becks"};
        QTest::newRow("asome") << QByteArray("asome") << QByteArray("") << L{"a some"};
        QTest::newRow("chikin") << QByteArray("chikin") << QByteArray("chicken") << L{"chin kin"};
        QTest::newRow("playd") << QByteArray("playd") << QByteArray("played") << L{"play d"};
        QTest::newRow("boke") << QByteArray("boke") << QByteArray("bike") << L{"bokeh"};
        QTest::newRow("korses") << QByteArray("korses") << QByteArray("course") << L{"coerces"};
        QTest::newRow("sed") << QByteArray("sed") << QByteArray("said") << L{"sod"};
        QTest::newRow("both halves common") << QByteArray("infront") << QByteArray("in front") << L{};
        QTest::newRow("a set phrase") << QByteArray("alot") << QByteArray("a lot") << L{};
    }
    void splitsAndRareWords()
    {
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, first);
        QFETCH(QList<QByteArray>, never);
        // value(0) gives an empty line if the run failed, so the check below fails with the fields
        // shown. mid(1) drops the echoed word, leaving "ok" or the suggestions.
        const QList<QByteArray> fields = run(word + "\n").value(0).split('\t').mid(1);
        QVERIFY2(!fields.isEmpty() && fields.first() != "ok", fields.join(',').constData());
        // With no first word given, the row asks only that the word is questioned.
        if (!first.isEmpty())
            QCOMPARE(fields.first(), first);
        // A listed word must not appear anywhere among the suggestions.
        for (const QByteArray &w : never)
            QVERIFY2(!fields.contains(w), (w + " offered: " + fields.join(',')).constData());
    }

    // With a new user's settings (case sensitive), names and "I" written in
    // lower case are questioned with the capitalised word first.
    void lowerCaseNamesAndI()
    {
        // One run, with each lower-case word followed by its capitalised form.
        const QList<QByteArray> lines = run("tim\nlondon\ni\nTim\nLondon\nI\nmonday\n");
        QCOMPARE(lines.size(), 7);
        // The capitalised forms pass as they stand, and each lower-case one gets its capitalised
        // word first.
        const char *const first[] = {"Tim", "London", "I", "ok", "ok", "ok", "Monday"};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(lines.at(i).split('\t').value(1), QByteArray(first[i]));
    }

    // A rare word that a child most likely meant as a common one is questioned,
    // but not when her own word list has it.
    void ownWordsAreNeverQuestioned()
    {
        const QString list = personalList(m_dir);
        QDir().mkpath(QFileInfo(list).absolutePath());
        QFile f(list);
        // Appending keeps anything already in the list.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Append));
        f.write("wot\ntim\n");
        f.close();
        const QList<QByteArray> lines = run("wot\ntim\nwen\n");
        QCOMPARE(lines.value(0), QByteArray("wot\tok"));
        QCOMPARE(lines.value(1), QByteArray("tim\tok"));
        // "wen" is not in the list, so it is still questioned: "when" comes first, with further
        // suggestions after it.
        QVERIFY(lines.value(2).startsWith("wen\twhen\t"));
        // Removing the list afterwards keeps these two words from passing in later runs.
        QVERIFY(QFile::remove(list));
    }

    void oneLineForEachLineOfHostileInput()
    {
        QByteArray input = "cat\n";
        // The tab inside the word is written back as a space ("a b" below), so the echoed word
        // cannot break the tab-separated fields of its own line.
        input += QByteArray("a\tb\x01") + '\0' + "c\n";    // tab, control and NUL
        input += "\xff\xfe\xfd\n";                          // not UTF-8
        // A line of 2^20 letters still gets exactly one answer line.
        input += QByteArray(1 << 20, 'x') + "\n";           // a 1 MB line
        input += "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d\n";      // Hebrew
        // A final line without a line break still gets its answer.
        input += "last";                                    // no final line break
        const QList<QByteArray> lines = run(input);
        // Six input lines give six output lines, whatever their content.
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.first(), QByteArray("cat\tok"));
        QCOMPARE(lines.at(1).count('\t') >= 1, true);
        QVERIFY(lines.at(1).startsWith("a b"));
        QVERIFY(lines.last().startsWith("last\t"));
    }
};

QTEST_MAIN(TestPenwhirlSpell)
#include "tst_penwhirlspell.moc"
