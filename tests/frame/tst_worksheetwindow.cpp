// A teacher's worksheet in a story window, as a child uses it: the page the
// file brings, its header to write a name in, its table filled in with the
// keys of other word processors, and a word before what cannot be kept is
// saved away.
#include "../support/appfixture.h"
#include "platform/richtext/format/documentparts.h"

#include <QTextTable>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(PENWHIRL_FORMAT_TEST_DATA "/worksheets/") + name;
}

QTextTable *tableIn(RichTextBox *editor)
{
    for (QTextFrame *frame : editor->document()->rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    }
    return nullptr;
}

// Where the caret is: the table cell's row and column, or (-1, -1).
std::pair<int, int> caretCell(RichTextBox *editor)
{
    const QTextCursor c = editor->textCursor();
    if (QTextTable *table = c.currentTable()) {
        const QTextTableCell cell = table->cellAt(c);
        return {cell.row(), cell.column()};
    }
    return {-1, -1};
}

QString cellText(QTextTable *table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    return c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

} // namespace

class TestWorksheetWindow : public QObject
{
    Q_OBJECT
private slots:
    void theFilesPageIsKept();
    void headerToWriteANameIn();
    void tableKeys();
    void tabInTheLastCellAddsARow();
    void savingOverAFileTellsWhatIsLeftOut();
};

void TestWorksheetWindow::theFilesPageIsKept()
{
    AppFixture app;
    app.start();
    DocumentWindow *doc = app.doc(0);
    const PageGeometry standard = doc->page();
    const QString file = app.path(QStringLiteral("Log.rtf"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("spelling-log-word.rtf")), file));
    QVERIFY(doc->loadDocument(file));
    // A4 landscape with the file's margins, shown, and the line as long.
    QCOMPARE(doc->page().pageWidth, 16838);
    QCOMPARE(doc->page().pageHeight, 11906);
    QCOMPARE(doc->page().leftMargin, 1134);
    QCOMPARE(doc->page().rightMargin, 678);
    QCOMPARE(doc->page().lineWidth, 16838 - 1134 - 678);
    QCOMPARE(doc->editor()->RightMargin(), doc->page().lineWidth);
    // Saved with it.
    QTest::keyClicks(doc->editor(), QStringLiteral("Ali "));
    doc->saveDocument();
    QVERIFY(AppFixture::read(file).contains("\\paperw16838\\paperh11906\\margl1134\\margr678"));

    // A story without a page of its own takes today's set-up, and keeps it.
    const QString plain = app.write(QStringLiteral("Old.rtf"), "{\\rtf1\\ansi An old story\\par}");
    QVERIFY(doc->loadDocument(plain));
    QCOMPARE(doc->page(), standard);
    QTest::keyClicks(doc->editor(), QStringLiteral("New "));
    doc->saveDocument();
    QVERIFY(AppFixture::read(plain).contains(
        QStringLiteral("\\paperw%1\\paperh%2").arg(standard.pageWidth).arg(standard.pageHeight).toLatin1()));
}

void TestWorksheetWindow::headerToWriteANameIn()
{
    AppFixture app;
    DocumentWindow *doc = app.startActive();
    QVERIFY(doc);
    const QString file = app.path(QStringLiteral("Garden.rtf"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("garden-word.rtf")), file));
    QVERIFY(doc->loadDocument(file));
    auto *header = doc->findChild<RichTextBox *>(QStringLiteral("txtHeader"));
    auto *footer = doc->findChild<RichTextBox *>(QStringLiteral("txtFooter"));
    QVERIFY(header && footer);
    QTRY_VERIFY(header->isVisible() && footer->isVisible());
    QCOMPARE(header->accessibleName(), QStringLiteral("Header"));
    QVERIFY(header->toPlainText().startsWith(QStringLiteral("Name: ")));
    QCOMPARE(footer->toPlainText(), QStringLiteral("Page 1 of 1"));
    // Above the text, in the top margin, where it prints.
    QVERIFY(header->geometry().bottom() < doc->editor()->geometry().top());
    QVERIFY(footer->geometry().top() > doc->editor()->geometry().bottom());

    QVERIFY(!doc->isModified());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->viewport()->width() / 4, 5));
    QTRY_VERIFY(header->hasFocus());
    QTextCursor at = header->textCursor();
    at.setPosition(QStringLiteral("Name: ").size());
    header->setTextCursor(at);
    QTest::keyClicks(header, QStringLiteral("Sam"));
    QVERIFY(doc->isModified());
    QVERIFY(header->toPlainText().startsWith(QStringLiteral("Name: Sam")));
    // Undo takes back what was typed where the child typed it.
    doc->undo();
    QVERIFY(header->toPlainText().startsWith(QStringLiteral("Name: _")));
    doc->redo();
    doc->saveDocument();
    QVERIFY(!doc->isModified());
    QVERIFY(AppFixture::read(file).contains("Name: Sam"));
}

void TestWorksheetWindow::tableKeys()
{
    AppFixture app;
    DocumentWindow *doc = app.startActive();
    QVERIFY(doc);
    const QString file = app.write(QStringLiteral("Table.rtf"),
                                   "{\\rtf1\\ansi\\pard Before\\par"
                                   "\\trowd\\cellx2000\\cellx4000\\intbl Legs\\cell\\cell\\row"
                                   "\\trowd\\cellx2000\\cellx4000\\intbl Colour\\cell\\cell\\row\\pard After\\par}");
    QVERIFY(doc->loadDocument(file));
    RichTextBox *editor = doc->editor();
    QTextTable *table = tableIn(editor);
    QVERIFY(table);
    editor->setTextCursor(table->cellAt(0, 0).lastCursorPosition());

    // Tab to the next cell, after what it holds; Shift+Tab back.
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(caretCell(editor), std::make_pair(0, 1));
    QTest::keyClicks(editor, QStringLiteral("six"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, QStringLiteral("legs"));
    QCOMPARE(cellText(table, 0, 1), QStringLiteral("six\nlegs")); // Enter makes a line in the cell
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(caretCell(editor), std::make_pair(1, 0));
    QCOMPARE(editor->textCursor().position(), table->cellAt(1, 0).lastPosition());
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(caretCell(editor), std::make_pair(0, 1));
    QCOMPARE(table->rows(), 2);
    QCOMPARE(editor->toPlainText().count(QLatin1Char('\t')), 0); // no tab typed

    // Each word typed is one step back.
    editor->undo();
    QCOMPARE(cellText(table, 0, 1), QStringLiteral("six\n"));

    // The arrow keys leave the table at its end and come back in.
    editor->setTextCursor(table->cellAt(1, 1).lastCursorPosition());
    QTest::keyClick(editor, Qt::Key_Right);
    QCOMPARE(caretCell(editor), std::make_pair(-1, -1));
    QCOMPARE(editor->textCursor().block().text(), QStringLiteral("After"));
    QTest::keyClick(editor, Qt::Key_Up);
    QCOMPARE(caretCell(editor).first, 1);
    editor->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    QTest::keyClick(editor, Qt::Key_Up);
    QCOMPARE(caretCell(editor), std::make_pair(-1, -1));
    QCOMPARE(editor->textCursor().block().text(), QStringLiteral("Before"));
    QTest::keyClick(editor, Qt::Key_Down);
    QCOMPARE(caretCell(editor).first, 0);
}

void TestWorksheetWindow::tabInTheLastCellAddsARow()
{
    AppFixture app;
    DocumentWindow *doc = app.startActive();
    QVERIFY(doc);
    const QString file = app.write(QStringLiteral("Table.rtf"),
                                   "{\\rtf1\\ansi\\trowd\\cellx2000\\cellx4000\\intbl A\\cell B\\cell\\row\\pard\\par}");
    QVERIFY(doc->loadDocument(file));
    RichTextBox *editor = doc->editor();
    QTextTable *table = tableIn(editor);
    editor->setTextCursor(table->cellAt(0, 1).lastCursorPosition());
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(table->rows(), 2);
    QCOMPARE(caretCell(editor), std::make_pair(1, 0));
    QTest::keyClicks(editor, QStringLiteral("C"));
    QCOMPARE(cellText(table, 1, 0), QStringLiteral("C"));
    editor->undo();
    editor->undo();
    QCOMPARE(table->rows(), 1); // the new row is one step
    // Shift+Tab in the first cell stays there.
    editor->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(caretCell(editor), std::make_pair(0, 0));
}

// A file that holds comments (which Penwhirl cannot keep): saving over it
// tells what would go, and No leaves the file as it was.
void TestWorksheetWindow::savingOverAFileTellsWhatIsLeftOut()
{
    AppFixture app;
    app.start();
    DocumentWindow *doc = app.doc(0);
    const QByteArray original = "{\\rtf1\\ansi\\pard Plants grow{\\*\\atnid T}{\\*\\annotation note} fast.\\par}";
    const QString file = app.write(QStringLiteral("Plants.rtf"), original);
    QVERIFY(doc->loadDocument(file));
    QTest::keyClicks(doc->editor(), QStringLiteral("Cress "));

    DialogScript::instance().answer(Msg::No);
    doc->saveDocument();
    QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Message).size(), 1);
    const ShownDialog asked = DialogScript::instance().shownOf(ShownDialog::Message).constFirst();
    QCOMPARE(asked.text, QStringLiteral("'Plants' was made in another program. It has comments, which Penwhirl cannot keep.\n"
                                        "If you save it here, they will be gone from the file.\n"
                                        "To keep them, choose No and use Save As to give your work a new name.\n\n"
                                        "Save it anyway?"));
    QCOMPARE(asked.style, int(Msg::YesNo | Msg::Question));
    QCOMPARE(AppFixture::read(file), original);
    QVERIFY(doc->isModified());

    DialogScript::instance().answer(Msg::Yes);
    doc->saveDocument();
    QVERIFY(!doc->isModified());
    QVERIFY(AppFixture::read(file).contains("Cress Plants grow fast."));
    // Told once.
    QTest::keyClicks(doc->editor(), QStringLiteral("Really "));
    doc->saveDocument();
    QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Message).size(), 2);
    QVERIFY(!DialogScript::instance().hadUnscripted());
}

QTEST_MAIN(TestWorksheetWindow)
#include "tst_worksheetwindow.moc"
