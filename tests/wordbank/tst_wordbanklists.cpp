// The word lists that ship with the program: all copied beside the program,
// every one loads, and every word in them is British English as the real
// dictionary spells it.
#include "aids/wordbank/wordbankformat.h"

#include <hunspell.hxx>

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

namespace {
const QString Shipped = QStringLiteral(PENWHIRL_WORDBANKS);
const QString Sources = QStringLiteral(PENWHIRL_WORDBANK_SOURCES);
} // namespace

class TestWordBankLists : public QObject
{
    Q_OBJECT

private slots:
    void everyListIsBesideTheProgram()
    {
        QStringList sources = QDir(Sources).entryList({"*.txt"}, QDir::Files, QDir::Name);
        sources.removeAll(QStringLiteral("CMakeLists.txt"));
        QCOMPARE(QDir(Shipped).entryList({"*.txt"}, QDir::Files, QDir::Name), sources);
        QVERIFY(sources.contains("Default.txt"));
        QVERIFY2(sources.size() >= 7, "the default list and at least six topic lists");
    }

    void listLoadsAndIsSpeltRight_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &name : QDir(Shipped).entryList({"*.txt"}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << QDir(Shipped).filePath(name);
    }
    void listLoadsAndIsSpeltRight()
    {
        QFETCH(QString, file);
        const WordBankFormat::ReadResult list = WordBankFormat::readFile(file);
        QVERIFY2(list.ok, qPrintable(list.error));
        const bool isDefault = QFileInfo(file).fileName() == QLatin1String("Default.txt");
        QVERIFY2(list.entries.size() >= (isDefault ? 200 : 20), qPrintable(QString::number(list.entries.size())));
        QCOMPARE(QSet<QString>(list.entries.begin(), list.entries.end()).size(), list.entries.size());

        static Hunspell dictionary("/usr/share/hunspell/en_GB.aff", "/usr/share/hunspell/en_GB.dic");
        QStringList wrong;
        for (const QString &entry : list.entries) {
            // A phrase or a name of two words is checked word by word.
            for (const QString &word : entry.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                if (!dictionary.spell(word.toStdString()))
                    wrong << word;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    }
};

QTEST_GUILESS_MAIN(TestWordBankLists)
#include "tst_wordbanklists.moc"
