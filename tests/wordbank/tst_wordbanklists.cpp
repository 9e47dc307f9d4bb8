// The word lists that ship with the program, in each language: all copied
// beside the program, every one loads, and every word in them is spelt as
// the language's real dictionary spells it (British English for the English
// lists).
#include "aids/wordbank/wordbankformat.h"

#include <hunspell.hxx>

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {
// Build-time paths: the Word Banks copied beside the program, and the source folder they are
// copied from.
const QString Shipped = QStringLiteral(PENWHIRL_WORDBANKS);
const QString Sources = QStringLiteral(PENWHIRL_WORDBANK_SOURCES);

// Each language's folder of "Word Banks", its list of common words and its dictionary.
struct ShippedLanguage
{
    // Subfolder name in UTF-8. It is empty for the English lists, which sit at the root.
    const char *folder;
    const char *common;
    // Dictionary path without extension; ".aff" and ".dic" are appended when it is opened.
    QString dictionary;
};
const QList<ShippedLanguage> &shippedLanguages()
{
    // Built once on first call and shared by both tests.
    static const QList<ShippedLanguage> languages = {
        {"", "Default.txt", QStringLiteral("/usr/share/hunspell/en_GB")},
        {"Cymraeg", "Geiriau Cyffredin.txt", QStringLiteral(PENWHIRL_BUILT_DICTIONARIES "/cy_GB")},
        {"Español", "Palabras frecuentes.txt", QStringLiteral("/usr/share/hunspell/es_ES")},
        {"Français", "Mots courants.txt", QStringLiteral("/usr/share/hunspell/fr_FR")},
    };
    return languages;
}

// The lists under a folder, by their path below it.
QStringList listsUnder(const QString &root)
{
    QStringList found;
    // The search is recursive, so each language's lists are included as relative paths such as
    // "Cymraeg/...".
    QDirIterator it(root, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(root).relativeFilePath(it.next()));
    // CMakeLists.txt matches "*.txt" but is not a list. It is removed so the source and shipped
    // sets can match.
    found.removeAll(QStringLiteral("CMakeLists.txt"));
    // Sorting makes the comparison independent of the order the directory iterator returns files
    // in.
    found.sort();
    return found;
}
} // namespace

class TestWordBankLists : public QObject
{
    Q_OBJECT

private slots:
    void everyListIsBesideTheProgram()
    {
        const QStringList sources = listsUnder(Sources);
        // Equal path lists mean every source list is shipped and nothing extra is.
        QCOMPARE(listsUnder(Shipped), sources);
        for (const ShippedLanguage &language : shippedLanguages()) {
            const QDir folder(QDir(Sources).filePath(QString::fromUtf8(language.folder)));
            QVERIFY2(folder.exists(QString::fromUtf8(language.common)), language.common);
            QVERIFY2(folder.entryList({"*.txt"}, QDir::Files).size() >= 7,
                     "the list of common words and at least six topic lists");
        }
    }

    // One row per shipped list, named folder/file. English rows start with "/" because their
    // folder is empty.
    void listLoadsAndIsSpeltRight_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("dictionary");
        QTest::addColumn<bool>("common");
        for (const ShippedLanguage &language : shippedLanguages()) {
            const QDir folder(QDir(Shipped).filePath(QString::fromUtf8(language.folder)));
            for (const QString &name : folder.entryList({"*.txt"}, QDir::Files, QDir::Name))
                QTest::addRow("%s/%s", language.folder, qPrintable(name))
                    << folder.filePath(name) << language.dictionary << (name == QString::fromUtf8(language.common));
        }
    }
    void listLoadsAndIsSpeltRight()
    {
        QFETCH(QString, file);
        QFETCH(QString, dictionary);
        QFETCH(bool, common);
        const WordBankFormat::ReadResult list = WordBankFormat::readFile(file);
        QVERIFY2(list.ok, qPrintable(list.error));
        // The list of common words needs at least 190 entries and a topic list at least 20. The
        // actual count is printed on failure.
        QVERIFY2(list.entries.size() >= (common ? 190 : 20), qPrintable(QString::number(list.entries.size())));
        // A set the same size as the list means no entry appears twice.
        QCOMPARE(QSet<QString>(list.entries.begin(), list.entries.end()).size(), list.entries.size());

        QVERIFY2(QFile::exists(dictionary + QStringLiteral(".dic")), qPrintable(dictionary));
        // Static cache keyed by dictionary path, so each Hunspell is loaded once across all rows.
        // The reference is filled in on first use.
        static QHash<QString, std::shared_ptr<Hunspell>> dictionaries;
        std::shared_ptr<Hunspell> &speller = dictionaries[dictionary];
        if (!speller)
            speller = std::make_shared<Hunspell>(QFile::encodeName(dictionary + QStringLiteral(".aff")).constData(),
                                                 QFile::encodeName(dictionary + QStringLiteral(".dic")).constData());
        QStringList wrong;
        for (const QString &entry : list.entries) {
            // A phrase or a name of two words is checked word by word.
            for (const QString &word : entry.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                // Misspelt words are collected rather than failing at the first, so one run lists
                // them all.
                if (!speller->spell(word.toStdString()))
                    wrong << word;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    }
};

QTEST_GUILESS_MAIN(TestWordBankLists)
#include "tst_wordbanklists.moc"
