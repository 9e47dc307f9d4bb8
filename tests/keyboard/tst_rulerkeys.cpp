// The ruler by keyboard: Shift+F6 onto its markers, Tab between them, arrows
// moving indents and tab stops as a drag would (one undo step a move),
// Insert and Delete for tab stops, Esc back to the text, a visible focus
// mark, and what a screen reader hears: each marker's name and its value in
// centimetres.
#include "../ruler/rulerfixture.h"

#include "document/rulerediting.h"
#include "document/rulerkeys.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

namespace {

constexpr int Step = RulerEditing::SnapStep;

// Wraps a list in std::optional so that a brace list such as Tabs({5 * Step}) can be compared with
// selectionTabs() in QCOMPARE.
std::optional<QList<int>> Tabs(const QList<int> &stops) { return stops; }

// Returns an empty string when the widget has no accessible interface, so a missing interface
// fails the comparison instead of crashing.
QString accessibleText(QWidget *w, QAccessible::Text t)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(t) : QString();
}

// Undo steps, counted by undoing them all and doing them again.
int undoSteps(RichTextBox &editor)
{
    // Undoes to the bottom of the stack and then redoes the same number of times. The count comes
    // back with the editor's text, formats and stacks as they were, so a test can check the count
    // and carry on.
    int n = 0;
    for (; editor.canUndo(); ++n)
        editor.undo();
    for (int i = 0; i < n; ++i)
        editor.redo();
    return n;
}

// Compares QColor::rgb() values, which ignore alpha, so a translucent highlight pixel counts as
// the opaque colour.
int countColour(const QImage &image, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y).rgb() == colour.rgb();
    return n;
}

} // namespace

class TestRulerKeys : public QObject
{
    Q_OBJECT

private:
    // One fixture serves every test function. init() starts it and cleanup() stops it, so each
    // function begins from a fresh frame and document.
    RulerFixture f;

    // A line of 60 quarter centimetres, the paragraph indented 1 cm.
    void setUp()
    {
        // Both margins are the same and the page is the line plus the two margins. Only the line
        // width, 60 * Step, matters to the expected values.
        PageGeometry page = f.doc->page();
        page.leftMargin = page.rightMargin = 1134;
        page.lineWidth = 60 * Step;
        page.pageWidth = page.lineWidth + 2 * 1134;
        f.doc->setPageGeometry(page);
        f.editor().setPlainText(QStringLiteral("one"));
        // 4 * Step is 1 cm. A hanging indent of 0 puts the other lines at that same 1 cm.
        f.editor().setSelectionIndent(4 * Step);
        f.editor().setSelectionHangingIndent(0);
        f.editor().setSelectionRightIndent(0);
        // Clears the stacks so the undo counts in the tests cover only their own key presses, not
        // this setup.
        f.editor().document()->clearUndoRedoStacks();
        // Shift+F6 in the tests is sent to the focus widget, so the editor must hold it first.
        f.editor().setFocus();
        f.doc->updateRuler();
    }
    QWidget *focus() const { return QApplication::focusWidget(); }

private slots:
    void init()
    {
        QVERIFY(f.start());
        // Key events reach the focus widget only while its window is active, so this waits for
        // activation before setUp() sets the focus.
        f.frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.frame));
        setUp();
    }
    void cleanup() { f.stop(); }

    void markersNamed()
    {
        const QStringList names{"First Line Indent", "Hanging Indent", "Left Indent", "Right Indent"};
        // Hanging Indent reads 1 cm with a hanging indent of 0, so its value is the position of
        // the other lines (first line plus hanging), not the offset.
        const QStringList values{"1 cm", "1 cm", "1 cm", "0 cm"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(accessibleText(f.indent(i), QAccessible::Name), names.at(i));
            QCOMPARE(accessibleText(f.indent(i), QAccessible::Value), values.at(i));
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.indent(i));
            QCOMPARE(iface->role(), QAccessible::SpinBox);
            QCOMPARE(iface->textInterface()->text(0, -1), values.at(i));
            QVERIFY(iface->valueInterface());
        }
        // Set through the value interface, as assistive technology may: a real edit.
        QAccessible::queryAccessibleInterface(f.indent(2))->valueInterface()->setCurrentValue(2.5);
        // 2.5 is taken in centimetres: 2.5 / 0.25 gives 10 steps.
        QCOMPARE(f.editor().selectionIndent(), std::optional<int>(10 * Step));
        QCOMPARE(accessibleText(f.indent(2), QAccessible::Value), QStringLiteral("2.5 cm"));
        // Setting the value writes exactly one undo step, like one key press.
        QCOMPARE(undoSteps(f.editor()), 1);
    }

    void indentKeys_data()
    {
        QTest::addColumn<int>("marker");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("hanging");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("steps"); // undo steps written
        QTest::addColumn<QString>("value");
        // Plain arrows move one step and Ctrl moves four (1 cm). Moving the first-line marker
        // changes hanging by the opposite amount, so the other lines keep their 1 cm. For example,
        // Right once gives first 5 * Step and hanging -Step.
        const int R = Qt::Key_Right, L = Qt::Key_Left, none = Qt::NoModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("first line right") << 0 << R << none << 1 << 5 * Step << -Step << 0 << 1 << "1.25 cm";
        QTest::newRow("first line ctrl+right") << 0 << R << ctrl << 1 << 8 * Step << -4 * Step << 0 << 1 << "2 cm";
        // Two Ctrl+Left presses from 4 * Step reach 0 on the first press. The second press changes
        // nothing and writes no undo step, so the row expects 1 step.
        QTest::newRow("first line to the margin and no further")
            << 0 << L << ctrl << 2 << 0 << 4 * Step << 0 << 1 << "0 cm";
        // Hanging moves alone: two Right presses give hanging 2 * Step. The marker reads (4 + 2) *
        // 0.25 = 1.5 cm.
        QTest::newRow("hanging carries the box") << 1 << R << none << 2 << 4 * Step << 2 * Step << 0 << 2 << "1.5 cm";
        QTest::newRow("box carries both") << 2 << L << none << 1 << 3 * Step << 0 << 0 << 1 << "0.75 cm";
        // Left moves the right indent inwards, away from the line's right end, and so increases
        // it.
        QTest::newRow("right indent inwards") << 3 << L << none << 3 << 4 * Step << 0 << 3 * Step << 3 << "0.75 cm";
        QTest::newRow("right indent stays in the line") << 3 << R << none << 1 << 4 * Step << 0 << 0 << 0 << "0 cm";
    }
    void indentKeys()
    {
        QFETCH(int, marker);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        QFETCH(int, first);
        QFETCH(int, hanging);
        QFETCH(int, right);
        QFETCH(int, steps);
        QFETCH(QString, value);

        // Shift+F6 always lands on the first-line marker, and Tab walks the markers in order 0 to
        // 3.
        QTest::keyClick(focus(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(focus(), f.indent(0));
        while (focus() != f.indent(marker))
            QTest::keyClick(focus(), Qt::Key_Tab);
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(focus(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(f.editor().selectionIndent(), std::optional<int>(first));
        QCOMPARE(f.editor().selectionHangingIndent(), std::optional<int>(hanging));
        QCOMPARE(f.editor().selectionRightIndent(), std::optional<int>(right));
        QCOMPARE(accessibleText(f.indent(marker), QAccessible::Value), value);
        QCOMPARE(focus(), f.indent(marker)); // the focus stays on the marker
        QCOMPARE(undoSteps(f.editor()), steps);
        // The text must stay "one": the arrow keys on a marker type nothing into the story.
        QCOMPARE(f.editor().text(), QStringLiteral("one"));
        if (steps) {
            // One undo takes one step off the count, so each press that moved a marker wrote a
            // step of its own.
            f.editor().undo();
            QCOMPARE(undoSteps(f.editor()), steps - 1);
        }
    }

    void tabStopKeys()
    {
        QTest::keyClick(focus(), Qt::Key_F6, Qt::ShiftModifier);
        // Insert: a tab stop a quarter centimetre right of the first-line indent, focused.
        QTest::keyClick(focus(), Qt::Key_Insert);
        // The first-line indent is at 4 * Step, so the new stop lands at 5 * Step.
        QCOMPARE(f.editor().selectionTabs(), Tabs({5 * Step}));
        auto *tab = qobject_cast<RulerMarker *>(focus());
        QVERIFY(tab && tab->shape() == RulerMarker::Shape::Tab);
        QCOMPARE(accessibleText(tab, QAccessible::Name), QStringLiteral("Tab Stop"));
        QCOMPARE(accessibleText(tab, QAccessible::Value), QStringLiteral("1.25 cm"));

        QTest::keyClick(tab, Qt::Key_Right);
        // Right then Ctrl+Right moves the stop 1 + 4 steps, from 5 to 10.
        QTest::keyClick(focus(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(f.editor().selectionTabs(), Tabs({10 * Step}));
        QCOMPARE(accessibleText(focus(), QAccessible::Value), QStringLiteral("2.5 cm"));
        // A second one from there: the first free place, kept clear of the first.
        QTest::keyClick(focus(), Qt::Key_Insert);
        QCOMPARE(f.editor().selectionTabs(), Tabs({10 * Step, 13 * Step}));
        QCOMPARE(accessibleText(focus(), QAccessible::Value), QStringLiteral("3.25 cm"));
        // Ctrl+Left takes it past the other one.
        QTest::keyClick(focus(), Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(f.editor().selectionTabs(), Tabs({9 * Step, 10 * Step}));
        QCOMPARE(accessibleText(focus(), QAccessible::Value), QStringLiteral("2.25 cm"));
        // The five steps are insert, Right, Ctrl+Right, insert and Ctrl+Left.
        QCOMPARE(undoSteps(f.editor()), 5);
        f.doc->updateRuler();
        // The ruler is rebuilt and imgTab(1) given the focus. The next Tab reaches the stop at 2.5
        // cm, so imgTab(1) is the stop at 9 * Step.
        f.ruler().imgTab(1)->setFocus();

        // Tab goes left to right over the tab stops, the right indent last.
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(accessibleText(focus(), QAccessible::Value), QStringLiteral("2.5 cm"));
        // After Delete the focus moves to the remaining stop at 2.25 cm.
        QTest::keyClick(focus(), Qt::Key_Delete);
        QCOMPARE(f.editor().selectionTabs(), Tabs({9 * Step}));
        QCOMPARE(accessibleText(focus(), QAccessible::Value), QStringLiteral("2.25 cm"));
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), f.indent(3));
        QTest::keyClick(focus(), Qt::Key_Delete); // not a tab stop: nothing
        QCOMPARE(f.editor().selectionTabs(), Tabs({9 * Step}));
        // A single undo brings back the deleted stop. The Delete on the right indent wrote no
        // step.
        f.editor().undo();
        QCOMPARE(f.editor().selectionTabs(), Tabs({9 * Step, 10 * Step}));
        QCOMPARE(f.editor().text(), QStringLiteral("one"));
    }

    void tabStopsStopAtTheLineEnds()
    {
        f.editor().setSelectionTabs({Step});
        f.editor().document()->clearUndoRedoStacks();
        f.doc->updateRuler();
        f.ruler().imgTab(1)->setFocus();
        // A stop one step in from the left end does not move left.
        QTest::keyClick(focus(), Qt::Key_Left);
        QCOMPARE(f.editor().selectionTabs(), Tabs({Step}));
        f.editor().setSelectionTabs({59 * Step});
        f.editor().document()->clearUndoRedoStacks();
        f.doc->updateRuler();
        f.ruler().imgTab(1)->setFocus();
        // At 59 * Step, Right leaves the stop where it is, and Insert finds no free place to its
        // right. Neither press writes an undo step.
        QTest::keyClick(focus(), Qt::Key_Right);
        QTest::keyClick(focus(), Qt::Key_Insert); // no room right of it
        QCOMPARE(f.editor().selectionTabs(), Tabs({59 * Step}));
        QCOMPARE(undoSteps(f.editor()), 0);
    }

    void focusComesAndGoes()
    {
        RichTextBox *ed = &f.editor();
        // QTRY because the editor may take the focus a turn of the event loop after init().
        QTRY_COMPARE(focus(), ed);
        QTest::keyClick(ed, Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(focus(), f.indent(0));
        QTest::keyClick(focus(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(focus(), ed);
        QTest::keyClick(ed, Qt::Key_F6, Qt::ShiftModifier);
        QTest::keyClick(focus(), Qt::Key_Escape);
        QCOMPARE(focus(), ed);
        // Tab walks the markers and leaves for the text after the last.
        QTest::keyClick(ed, Qt::Key_F6, Qt::ShiftModifier);
        for (int i : {1, 2, 3}) {
            QTest::keyClick(focus(), Qt::Key_Tab);
            QCOMPARE(focus(), f.indent(i));
        }
        // Tab from the last marker returns to the text. The text stays "one", so the key was not
        // typed there.
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), ed);
        QCOMPARE(ed->text(), QStringLiteral("one")); // no tab typed
        // A hidden ruler takes no focus.
        f.doc->showRuler(false);
        QTest::keyClick(ed, Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(focus(), ed);
    }

    void focusMarkIsDrawn()
    {
        const QColor highlight = f.indent(2)->palette().color(QPalette::Highlight);
        // The highlight pixels already in the unfocused marker set the baseline. The focus mark
        // must add more than 20 of them.
        const int without = countColour(f.indent(2)->grab().toImage(), highlight);
        QTest::keyClick(focus(), Qt::Key_F6, Qt::ShiftModifier);
        // Two Tabs from marker 0 reach marker 2, the left indent.
        QTest::keyClick(focus(), Qt::Key_Tab);
        QTest::keyClick(focus(), Qt::Key_Tab);
        QVERIFY(f.indent(2)->hasFocus());
        QVERIFY(countColour(f.indent(2)->grab().toImage(), highlight) > without + 20);
    }
};

QTEST_MAIN(TestRulerKeys)
#include "tst_rulerkeys.moc"
