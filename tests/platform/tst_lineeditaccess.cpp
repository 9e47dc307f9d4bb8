// What a screen reader gets from a single-line box: every character, word,
// sentence and line at, before and after every offset, answered at once and
// whole; and nothing at all of a password.
#include "platform/accessibility/lineeditaccessible.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

// Selects which of textAtOffset, textBeforeOffset or textAfterOffset a check calls.
enum class Ask { At, Before, After };

// An answer as the interface gives it: the text and its half-open [start, end) span. The defaults
// of -1 are the answer for an offset out of range.
struct Item
{
    QString text;
    int start = -1;
    int end = -1;
};

// What a correct answer is, from the items of the text written out by hand:
// the item holding the offset, at the end the last one (an empty one for a
// character), and the one before or after it, or an empty one at the edge.
Item expected(const QStringList &items, int offset, Ask ask, bool character)
{
    // Item boundaries as running sums: for "big", " ", "dog" the cuts are 0, 3, 4, 7.
    QList<int> cuts{0};
    for (const QString &item : items)
        cuts.append(cuts.constLast() + int(item.size()));
    const int length = cuts.constLast();
    // Beyond the text the answer is empty text with start and end at -1.
    if (offset < 0 || offset > length)
        return {};
    // Offset 7 in "big dog" belongs to no item, so held stays at 3.
    int held = int(items.size()); // the end belongs to no item
    for (int i = 0; i < items.size(); ++i) {
        if (offset >= cuts.at(i) && offset < cuts.at(i + 1))
            held = i;
    }
    const auto item = [&](int i) { return Item{items.at(i), cuts.at(i), cuts.at(i + 1)}; };
    switch (ask) {
    case Ask::At:
        if (held == items.size())
            return character || items.isEmpty() ? Item{QString(), length, length} : item(held - 1);
        return item(held);
    case Ask::Before:
        // Before the first item is empty text at 0-0. At the end, held equals the item count, so
        // "before" gives the last item.
        return held == 0 ? Item{QString(), 0, 0} : item(held - 1);
    case Ask::After:
        // Past the last item, or from the end where held is the item count, the answer is empty
        // text at the length.
        return held + 1 >= items.size() ? Item{QString(), length, length} : item(held + 1);
    }
    // Reached only for a value outside the three Ask cases.
    return {};
}

// One item per QChar, the unit that CharBoundary steps over.
QStringList letters(const QString &text)
{
    QStringList out;
    for (QChar c : text)
        out.append(QString(c));
    return out;
}

// Null when the widget has no accessible interface or that interface has no text part; the
// caller's QVERIFY catches it.
QAccessibleTextInterface *textOf(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->textInterface() : nullptr;
}

} // namespace

class TestLineEditAccess : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test function, so every interface queried below is obtained after
    // installLineEditFix.
    void initTestCase()
    {
        Accessibility::installLineEditFix();
    }

    // Words and sentences are written out by hand, including the spaces and punctuation between
    // words as items of their own, such as ", " and "! ".
    void everyBoundaryAtEveryOffset_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("sentences");
        // The font box, asked for its word at the end, hung Qt 6.4 for good.
        QTest::newRow("font name") << "Arial" << QStringList{"Arial"} << QStringList{"Arial"};
        QTest::newRow("clip-art search") << "big dog" << QStringList{"big", " ", "dog"} << QStringList{"big dog"};
        QTest::newRow("file name") << "My dog.rtf" << QStringList{"My", " ", "dog", ".", "rtf"} << QStringList{"My dog.rtf"};
        QTest::newRow("punctuation") << "Hi, Sam! Go."
                                     << QStringList{"Hi", ", ", "Sam", "! ", "Go", "."}
                                     << QStringList{"Hi, Sam! ", "Go."};
        QTest::newRow("one letter") << "a" << QStringList{"a"} << QStringList{"a"};
        // With no text every kind has no items, and every answer is empty text at 0-0 or, off the
        // end, at -1.
        QTest::newRow("empty") << "" << QStringList{} << QStringList{};
    }

    void everyBoundaryAtEveryOffset()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(QStringList, sentences);
        QLineEdit box(text);
        // The caret starts at 0 so that only the -2 query at the end depends on where it is.
        box.setCursorPosition(0);
        QAccessibleTextInterface *iface = textOf(&box);
        QVERIFY(iface);
        QCOMPARE(iface->characterCount(), text.size());
        QCOMPARE(iface->text(0, iface->characterCount()), text);

        // First the question a screen reader asks after Ctrl+Right, which
        // never came back from Qt 6.4's own interface: the word at the end.
        int endStart = -9, endEnd = -9;
        // Asked once on its own before the full sweep, so a hang here is reported against this one
        // query.
        const QString lastWord = iface->textAtOffset(int(text.size()), QAccessible::WordBoundary, &endStart, &endEnd);
        QCOMPARE(lastWord, expected(words, int(text.size()), Ask::At, false).text);

        // Line, paragraph and the whole text are all one item for a single-line box, and none when
        // it is empty.
        const QStringList whole = text.isEmpty() ? QStringList{} : QStringList{text};
        const QList<std::tuple<QAccessible::TextBoundaryType, QStringList, const char *>> kinds = {
            {QAccessible::CharBoundary, letters(text), "character"},
            {QAccessible::WordBoundary, words, "word"},
            {QAccessible::SentenceBoundary, sentences, "sentence"},
            {QAccessible::LineBoundary, whole, "line"},
            {QAccessible::ParagraphBoundary, whole, "paragraph"},
            {QAccessible::NoBoundary, whole, "all"},
        };
        for (const auto &[type, items, kind] : kinds) {
            QList<int> offsets;
            // Goes one past the end: expected treats length + 1 as out of range, so the interface
            // must answer empty text at -1.
            for (int offset = 0; offset <= text.size() + 1; ++offset)
                offsets.append(offset);
            offsets.append(-1);
            for (int offset : offsets) {
                for (Ask ask : {Ask::At, Ask::Before, Ask::After}) {
                    // -1 asks for the end, as the bridges do; past the end is an error.
                    const int asked = offset == -1 ? int(text.size()) : offset;
                    const Item want = expected(items, asked, ask, type == QAccessible::CharBoundary);
                    // Start and end begin at -9, so an answer that leaves an out-parameter unset
                    // fails the comparison.
                    int start = -9, end = -9;
                    const QString got = ask == Ask::At       ? iface->textAtOffset(offset, type, &start, &end)
                                        : ask == Ask::Before ? iface->textBeforeOffset(offset, type, &start, &end)
                                                             : iface->textAfterOffset(offset, type, &start, &end);
                    const QString where = QStringLiteral("%1 %2 offset %3")
                                              .arg(QLatin1String(kind))
                                              .arg(ask == Ask::At ? "at" : ask == Ask::Before ? "before" : "after")
                                              .arg(offset);
                    // Text and both bounds are checked together, so one message reports the kind,
                    // question and offset of the first mismatch.
                    QVERIFY2(got == want.text && start == want.start && end == want.end,
                             qPrintable(QStringLiteral("%1: got '%2' %3-%4, want '%5' %6-%7")
                                            .arg(where, got)
                                            .arg(start)
                                            .arg(end)
                                            .arg(want.text)
                                            .arg(want.start)
                                            .arg(want.end)));
                }
            }
        }
        // -1 is the end and -2 the caret, as the bridges ask.
        QCOMPARE(iface->text(0, -1), text);
        // With the caret at the end, -2 stands for that position, and the line there is the whole
        // text.
        box.setCursorPosition(int(text.size()));
        int start = -9, end = -9;
        QCOMPARE(iface->textAtOffset(-2, QAccessible::LineBoundary, &start, &end), text);
    }

    void passwordTellsNothing()
    {
        QLineEdit password(QStringLiteral("mirabel"));
        password.setEchoMode(QLineEdit::Password);
        QLineEdit name(QStringLiteral("Sam"));
        // What QLineEdit tells of each edit while a screen reader listens:
        // none of it passes for a password, all of it for another box.
        const auto edits = [](QLineEdit *box) {
            std::vector<std::unique_ptr<QAccessibleEvent>> events;
            // Offsets 6 and 7 and the texts match "mirabel", as the box would report when typing
            // or deleting its last letter.
            events.push_back(std::make_unique<QAccessibleTextInsertEvent>(box, 6, QStringLiteral("l")));
            events.push_back(std::make_unique<QAccessibleTextRemoveEvent>(box, 6, QStringLiteral("l")));
            events.push_back(std::make_unique<QAccessibleTextUpdateEvent>(box, 0, QStringLiteral("mirabe"),
                                                                          QStringLiteral("mirabel")));
            events.push_back(std::make_unique<QAccessibleTextCursorEvent>(box, 7));
            events.push_back(std::make_unique<QAccessibleTextSelectionEvent>(box, 0, 7));
            events.push_back(std::make_unique<QAccessibleValueChangeEvent>(box, QStringLiteral("mirabel")));
            return events;
        };
        // The failure message names the event type by its number, to show which kind leaked.
        for (const auto &event : edits(&password))
            QVERIFY2(Accessibility::isHiddenFromScreenReaders(*event), qPrintable(QString::number(event->type())));
        for (const auto &event : edits(&name))
            QVERIFY(!Accessibility::isHiddenFromScreenReaders(*event));
        // Where the focus is, is still told.
        QVERIFY(!Accessibility::isHiddenFromScreenReaders(QAccessibleEvent(&password, QAccessible::Focus)));

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&password);
        QAccessibleTextInterface *text = iface->textInterface();
        // The box still reports that it is a password field, while everything it holds is withheld
        // below.
        QVERIFY(iface->state().passwordEdit);
        QCOMPARE(iface->text(QAccessible::Value), QString());
        QCOMPARE(text->characterCount(), 0);
        QCOMPARE(text->cursorPosition(), 0);
        QCOMPARE(text->text(0, 6), QString());
        // Even with all the text selected, no selection is reported.
        password.selectAll();
        QCOMPARE(text->selectionCount(), 0);
        int start = -9, end = -9;
        for (auto type : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary}) {
            QCOMPARE(text->textAtOffset(-2, type, &start, &end), QString());
            // For the caret query the end comes back as 0, as for empty text.
            QCOMPARE(end, 0);
            QCOMPARE(text->textAtOffset(3, type, &start, &end), QString());
            QCOMPARE(text->textBeforeOffset(-1, type, &start, &end), QString());
        }
    }

    void boxesInsideOthersAreNamedByTheirLabel()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *sizeLabel = new QLabel(QStringLiteral("&Size:"));
        auto *size = new QComboBox;
        size->setEditable(true);
        size->addItems({QStringLiteral("12"), QStringLiteral("14")});
        sizeLabel->setBuddy(size);
        auto *rate = new QSpinBox;
        rate->setAccessibleName(QStringLiteral("Rate"));
        layout->addWidget(sizeLabel);
        layout->addWidget(size);
        layout->addWidget(rate);
        // The combo box's inner line edit takes the name of the label whose buddy is the combo
        // box, without the & of its shortcut.
        QCOMPARE(QAccessible::queryAccessibleInterface(size->lineEdit())->text(QAccessible::Name), QStringLiteral("Size:"));
        // The spin box's inner line edit has no label, so it takes the accessible name set on the
        // spin box.
        QCOMPARE(QAccessible::queryAccessibleInterface(rate->findChild<QLineEdit *>())->text(QAccessible::Name),
                 QStringLiteral("Rate"));
    }

    void screenReaderEditsGoThroughTheBox()
    {
        QLineEdit box(QStringLiteral("big dog"));
        auto *editable = QAccessible::queryAccessibleInterface(&box)->editableTextInterface();
        QVERIFY(editable);
        // Offsets 4 to 7 are "dog" in "big dog".
        editable->replaceText(4, 7, QStringLiteral("cat"));
        QCOMPARE(box.text(), QStringLiteral("big cat"));
        // Undo restoring the old text shows that the edit went onto the box's own undo history, as
        // typing would.
        box.undo();
        QCOMPARE(box.text(), QStringLiteral("big dog"));
    }
};

QTEST_MAIN(TestLineEditAccess)
#include "tst_lineeditaccess.moc"
