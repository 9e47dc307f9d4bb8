// Teachers' worksheets, made in LibreOffice and in Word's RTF, opened and
// saved as a child does: LibreOffice must read the saved file as it reads
// the teacher's, fact by fact (the page, headers and footers, tables with
// their merges, borders, shading and widths, boxes, pictures, lists and
// notes), and the child's answers where she typed them.
#include "officefacts.h"
#include "formattest.h"
#include "platform/richtext/format/documentfileio.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextTable>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(PENWHIRL_FORMAT_TEST_DATA "/worksheets/") + name;
}

// Facts of a file as LibreOffice reads it; fails the test when LibreOffice
// is there but cannot read it, skips it when it is not installed.
#define OFFICE_FACTS(out, file, dir)                                                                                  \
    do {                                                                                                               \
        const std::optional<QString> fodt = OfficeFacts::toFlatOdt(file, dir);                                          \
        if (!fodt)                                                                                                     \
            QSKIP("LibreOffice (soffice) is not installed");                                                           \
        QVERIFY2(!fodt->isEmpty(), qPrintable(QStringLiteral("LibreOffice could not read ") + file));                \
        out = OfficeFacts::facts(*fodt);                                                                               \
    } while (false)

} // namespace

class TestWorksheets : public QObject
{
    Q_OBJECT
private slots:
    void libreOfficeReadsOurFileAsTheTeachers_data();
    void libreOfficeReadsOurFileAsTheTeachers();
    void answersStayInTheirCells();
};

void TestWorksheets::libreOfficeReadsOurFileAsTheTeachers_data()
{
    QTest::addColumn<QString>("file");
    // LibreOffice's own RTF of a worksheet made in Writer (minibeasts.fodt).
    QTest::newRow("LibreOffice: title, box, picture, questions, table, header, footer") << "minibeasts.rtf";
    // Word's dialect: merged and shaded cells, a picture and a list in cells,
    // a text box, a footnote, page-number fields.
    QTest::newRow("Word: merges, shading, picture in a cell, box, note") << "garden-word.rtf";
    // Word's dialect on A4 landscape: a first page of its own, a table across
    // pages with a heading row, a nested table, an old drawing-object box.
    QTest::newRow("Word: landscape, long table, nested table") << "spelling-log-word.rtf";
}

void TestWorksheets::libreOfficeReadsOurFileAsTheTeachers()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    QTextDocument story;
    QVERIFY(DocumentFileIo::load(fixture(file), story));
    const QString ours = dir.filePath(QStringLiteral("ours/") + file);
    QDir().mkpath(dir.filePath(QStringLiteral("ours")));
    QVERIFY(DocumentFileIo::save(story, ours, DocumentCodec::Format::Rtf));

    QStringList theirs, back;
    OFFICE_FACTS(theirs, fixture(file), dir.filePath(QStringLiteral("theirs-out")));
    OFFICE_FACTS(back, ours, dir.filePath(QStringLiteral("ours-out")));
    QVERIFY(theirs.size() > 5);
    QCOMPARE(back, theirs);
}

// The child clicks into the empty cells and writes her answers, one with two
// lines; LibreOffice finds each in its cell and the rest of the table as it was.
void TestWorksheets::answersStayInTheirCells()
{
    QTemporaryDir dir;
    QTextDocument story;
    QVERIFY(DocumentFileIo::load(fixture(QStringLiteral("minibeasts.rtf")), story));
    QTextTable *table = nullptr;
    for (QTextFrame *frame : story.rootFrame()->childFrames()) {
        if ((table = qobject_cast<QTextTable *>(frame)))
            break;
    }
    QVERIFY(table);
    QCOMPARE(table->rows(), 5);
    QCOMPARE(table->columns(), 2);
    auto answer = [&](int row, const QString &text) {
        QTextCursor c = table->cellAt(row, 1).lastCursorPosition();
        c.insertText(text);
    };
    answer(1, QStringLiteral("Six"));
    answer(2, QStringLiteral("Red with black spots"));
    QTextCursor two = table->cellAt(3, 1).lastCursorPosition();
    two.insertText(QStringLiteral("In the garden"));
    two.insertBlock();
    two.insertText(QStringLiteral("on leaves"));
    const QString ours = dir.filePath(QStringLiteral("answered.rtf"));
    QVERIFY(DocumentFileIo::save(story, ours, DocumentCodec::Format::Rtf));

    QStringList theirs, back;
    OFFICE_FACTS(theirs, fixture(QStringLiteral("minibeasts.rtf")), dir.filePath(QStringLiteral("theirs-out")));
    OFFICE_FACTS(back, ours, dir.filePath(QStringLiteral("ours-out")));
    QStringList expected = theirs;
    for (QString &fact : expected) {
        fact.replace(QStringLiteral("row 1: 1. Legs | "), QStringLiteral("row 1: 1. Legs | Six"));
        fact.replace(QStringLiteral("row 2: 2. Colour | "), QStringLiteral("row 2: 2. Colour | Red with black spots"));
        fact.replace(QStringLiteral("row 3: 3. Home | "), QStringLiteral("row 3: 3. Home | In the garden / on leaves"));
    }
    QVERIFY(expected != theirs); // the rows were found
    QCOMPARE(back, expected);
}

QTEST_MAIN(TestWorksheets)
#include "tst_worksheets.moc"
