// The centimetre ruler: its face, its markers for the selection, showing and
// hiding it, and setting indents and tab stops with the mouse.
#include "rulerfixture.h"

#include "document/documentactions.h"
#include "document/menus.h"
#include "document/rulerediting.h"

#include <QAction>
#include <QImage>
#include <QSignalSpy>
#include <QWindow>

using Marks = QList<double>;
using Tabs = std::optional<QList<int>>;

// Each private slot is one test function; Qt Test runs init before each of them and cleanup after,
// so every test starts on a freshly started fixture and shares no state with the one before.
class TestRuler : public QObject
{
    Q_OBJECT

private:
    // Gives access to the document window, its editor and its ruler; start() must succeed in init
    // before any test touches it.
    RulerFixture f;

    // Keeps the rest of the current page geometry and derives the line width from the three
    // values. For example, 11906 - 850 - 850 = 10206 twips is the line end used by the drag tests.
    // With margins wider than the page the width goes negative (1000 - 2000 - 0 = -1000).
    void setPage(int pageWidth, int left, int right)
    {
        PageGeometry page = f.doc->page();
        page.pageWidth = pageWidth;
        page.leftMargin = left;
        page.rightMargin = right;
        page.lineWidth = pageWidth - left - right;
        f.doc->setPageGeometry(page);
    }
    // Paints the ruler and returns the picture.
    QImage paintRuler() { return f.ruler().grab().toImage(); }

    // Paragraph values of the selection, all set in one go.
    void setIndents(int first, int hanging, int right)
    {
        // The three setters act on the current selection; the ruler is refreshed only after all
        // three, because the tests read marker positions straight away.
        f.editor().setSelectionIndent(first);
        f.editor().setSelectionHangingIndent(hanging);
        f.editor().setSelectionRightIndent(right);
        f.doc->updateRuler();
    }
    void checkIndents(int first, int hanging, int right)
    {
        // The selection getters return an empty optional when paragraphs disagree, so this check
        // fails on a mixed selection.
        QCOMPARE(f.editor().selectionIndent(), std::optional<int>(first));
        QCOMPARE(f.editor().selectionHangingIndent(), std::optional<int>(hanging));
        QCOMPARE(f.editor().selectionRightIndent(), std::optional<int>(right));
    }

private slots:
    // QVERIFY here makes the test fail at once if the fixture cannot start, rather than running
    // against a broken window.
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    // ---- the face ---------------------------------------------------------------

    // What the child sees: the white band where the text goes starts at
    // the left margin (nought), each whole centimetre of the page after it is
    // numbered near its place, the numbers never touch, and between them
    // stand tick marks at each quarter, the half taller. The number of
    // centimetres is the page's right of the margin, rounded (halves to the
    // even one).
    void face_data()
    {
        // Widths and margins are in twips (1440 per inch, as the zero check below converts);
        // labels is how many whole centimetres must be numbered.
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("labels");
        // 11056 twips are 19.50 cm: rounds up to 20, beyond the page's edge.
        QTest::newRow("A4, 850 margins") << 11906 << 850 << 850 << 20;
        // Without a left margin the counted width is the whole page: 11906 twips are 21.0 cm, so
        // 21 numbers.
        QTest::newRow("no left margin") << 11906 << 0 << 850 << 21;
        QTest::newRow("no right margin") << 11906 << 850 << 0 << 20;
        QTest::newRow("no margins") << 11906 << 0 << 0 << 21;
        // 36000 twips are 63.5 cm, rounded to 64; 108000 are 190.5 cm, rounded to 190.
        QTest::newRow("half rounds up to even") << 36000 + 510 << 510 << 150 << 64;
        QTest::newRow("half rounds down to even") << 108000 + 510 << 510 << 150 << 190;
        // No line at all: the zero checks are skipped and scaleProblems must find no numbers.
        QTest::newRow("margins wider than the page") << 1000 << 2000 << 0 << 0;
    }
    void face()
    {
        QFETCH(int, pageWidth);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, labels);
        setPage(pageWidth, left, right);
        const QImage image = paintRuler();
        const RulerFixture::SeenScale seen = f.seenScale();

        // Only a page with room for a line has a nought to find. At 96 dpi a left margin of 850
        // twips puts nought at 850 / 1440 * 96 ≈ 56.7 pixels, and one pixel either way is allowed.
        if (pageWidth > left + right) {
            // Nought is where the margin ends, and the band white inside its edge.
            QVERIFY2(std::abs(seen.zero - left / 1440.0 * f.ruler().logicalDpiX()) <= 1, qPrintable(QString::number(seen.zero)));
            // The margin beside it is etched, not white: a crisp edge of two
            // whole-pixel lines of differing colours.
            if (left > 0) {
                QVERIFY(image.pixelColor(seen.zero - 2, image.height() / 2) != QColor(Qt::white));
                // The first two pixel columns of the margin must differ, which is the two-line
                // etched edge the comment above describes.
                QVERIFY(image.pixelColor(0, image.height() / 2) != image.pixelColor(1, image.height() / 2));
            }
        }

        // scaleProblems returns an empty string when the numbers and ticks are right, otherwise a
        // description that becomes the failure message.
        const QString wrong = f.scaleProblems(seen, labels);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void faceAtDoubleResolution()
    {
        setPage(11906, 850, 850);
        // The image holds twice the widget's size in device pixels; with a device pixel ratio of 2
        // the ruler paints in its usual logical coordinates.
        QImage image(f.ruler().size() * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2);
        // A QImage starts with undefined contents, so it is cleared before rendering to keep
        // unpainted pixels from deciding the comparisons.
        image.fill(Qt::transparent);
        f.ruler().render(&image);
        // The band's top-left corner lands on whole device pixels: no blended grey.
        const QRect band = f.ruler().lastFace().textBand;
        // Logical pixel x maps to device pixels 2x and 2x + 1; both must share the edge colour,
        // and 2x + 2 must already be white, so no half-covered pixel is blended.
        const QColor edge = image.pixelColor(band.left() * 2, 10 * 2);
        QCOMPARE(image.pixelColor(band.left() * 2 + 1, 10 * 2), edge);
        QCOMPARE(image.pixelColor(band.left() * 2 + 2, 10 * 2), QColor(Qt::white));
    }

    // ---- markers ----------------------------------------------------------------

    void markers()
    {
        // The order fixes the marker indices used throughout: 0 first line, 1 hanging, 2 the left
        // box, 3 the right indent.
        const QStringList tips = {"First Line Indent", "Hanging Indent", "Left Indent", "Right Indent"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.indent(i)->toolTip(), tips.at(i));
            QCOMPARE(f.indent(i)->accessibleName(), tips.at(i));
            QCOMPARE(f.indent(i)->size(), QSize(16, 16));
        }
        // Tab images are counted from 1, so image 0 is never a tab stop and stays hidden when
        // there are none.
        QVERIFY(!f.ruler().imgTab(0)->isShown());

        // 1 cm first line, the rest of the paragraph at 1.5 cm, 0.75 cm off the right.
        setIndents(567, 284, 426);
        const RulerFixture::SeenScale seen = f.seenScale();
        const auto near = [](double seenAt, double expected) { return std::abs(seenAt - expected) <= 1.0; };
        // 567 twips are 1 cm. The hanging value is relative to the first line, so markers 1 and 2
        // stand at 567 + 284 = 851 twips, about 1.5 cm; 426 twips are 0.75 cm back from the line
        // end.
        QVERIFY2(near(f.pointOf(0), seen.zero + seen.pixelsPerCm), qPrintable(QString::number(f.pointOf(0))));
        QVERIFY2(near(f.pointOf(1), seen.zero + 1.5 * seen.pixelsPerCm), qPrintable(QString::number(f.pointOf(1))));
        QVERIFY2(near(f.pointOf(2), seen.zero + 1.5 * seen.pixelsPerCm), qPrintable(QString::number(f.pointOf(2))));
        QVERIFY2(near(f.pointOf(3), seen.lineEnd - 0.75 * seen.pixelsPerCm), qPrintable(QString::number(f.pointOf(3))));
        // First line on top, the hanging indent below it with the right
        // indent, the left indent's box at the bottom.
        QVERIFY(f.indent(0)->y() < f.indent(1)->y());
        QCOMPARE(f.indent(3)->y(), f.indent(1)->y());
        QVERIFY(f.indent(1)->geometry().bottom() < f.indent(2)->geometry().bottom());

        // Pixel art: outline black, grey inside, white upper-left, dark lower-right.
        const QImage box = f.indent(2)->grab().toImage();
        // Coordinates are inside the 16 by 16 marker image; the colours are exact, so any change
        // to the marker art changes these.
        QCOMPARE(box.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(box.pixelColor(1, 1), QColor(Qt::white));
        QCOMPARE(box.pixelColor(7, 5), QColor(Qt::darkGray));
        QCOMPARE(box.pixelColor(4, 3), QColor(Qt::lightGray));
        const QImage first = f.indent(0)->grab().toImage();
        // Row 12 holds the tip and rows below and far above are transparent, which is how a
        // downward triangle in the lower half is told apart.
        QCOMPARE(first.pixelColor(4, 12), QColor(Qt::black)); // the tip points down
        QCOMPARE(first.pixelColor(4, 13).alpha(), 0);
        QCOMPARE(first.pixelColor(4, 4).alpha(), 0);            // upper half empty

        // Tab stops at 1, 2 and 5 cm: each "L" stands with its upright on its place.
        f.editor().setSelectionTabs({567, 1134, 2835});
        f.doc->updateRuler();
        // tabUBound is the number of tab images in use, one per stop here.
        QCOMPARE(f.ruler().tabUBound(), 3);
        // The stops 567, 1134 and 2835 twips are 1, 2 and 5 centimetres.
        const double tabCm[] = {1, 2, 5};
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(f.ruler().imgTab(i)->isShown());
            // The image's own x must equal the stop's place, so the L's upright is its leftmost
            // column, as the pixel checks below confirm.
            QVERIFY2(near(f.ruler().imgTab(i)->x(), seen.zero + tabCm[i - 1] * seen.pixelsPerCm),
                     qPrintable(QString::number(f.ruler().imgTab(i)->x())));
            QCOMPARE(f.ruler().imgTab(i)->y(), f.indent(1)->y());
        }
        QCOMPARE(f.ruler().imgTab(3)->accessibleName(), QStringLiteral("Tab Stop"));
        const QImage tab = f.ruler().imgTab(1)->grab().toImage();
        QCOMPARE(tab.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(tab.pixelColor(5, 5), QColor(Qt::black));
        QCOMPARE(tab.pixelColor(5, 2).alpha(), 0);
    }

    // A marker whose place depends on a mixed value is left alone: markers 1 and 2 stand at first
    // plus hanging, so a differing first line freezes 0, 1 and 2, while marker 3 depends only on
    // the right indent.
    void mixedValuesLeaveMarkers_data()
    {
        QTest::addColumn<QList<int>>("second"); // first, hanging, right of paragraph 2
        QTest::addColumn<QList<bool>>("moves"); // markers 0..3
        // Paragraph 1 has 0, 0, 0.
        QTest::newRow("first-line differs") << QList<int>{567, 0, 0} << QList<bool>{false, false, false, true};
        QTest::newRow("hanging differs") << QList<int>{0, 567, 0} << QList<bool>{true, false, false, true};
        QTest::newRow("right differs") << QList<int>{0, 0, 567} << QList<bool>{true, true, true, false};
    }
    void mixedValuesLeaveMarkers()
    {
        QFETCH(QList<int>, second);
        QFETCH(QList<bool>, moves);
        f.twoParagraphs();
        setIndents(0, 0, 0);
        f.caretInParagraph(1);
        setIndents(second[0], second[1], second[2]);
        // Park the markers somewhere neither paragraph puts them.
        for (int i = 0; i < 4; ++i)
            f.indent(i)->moveTo(5000, f.indent(i)->top());
        f.selectAll();
        f.doc->updateRuler();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.indent(i)->left() != 5000, moves[i]);
    }

    void tabImagesFollowTheSelection()
    {
        f.twoParagraphs();
        f.editor().setSelectionTabs({1000, 2000, 3000});
        f.doc->updateRuler();
        QCOMPARE(f.ruler().tabUBound(), 3);

        // Paragraphs with differing tabs leave the tab images alone.
        f.caretInParagraph(1);
        // Only paragraph 1 gets the single stop, so the two paragraphs now disagree; selecting
        // both keeps the images from the last update, one stop at 500.
        f.editor().setSelectionTabs({500});
        f.doc->updateRuler();
        f.selectAll();
        f.doc->updateRuler();
        QCOMPARE(f.ruler().tabUBound(), 1);
        QCOMPARE(f.tabPos(1), 500.0);

        f.caretInParagraph(0); // the selection change refreshes the ruler
        QCOMPARE(f.ruler().tabUBound(), 3);
        // An empty list removes every image, including the hidden index 0.
        f.editor().setSelectionTabs({});
        f.doc->updateRuler();
        QCOMPARE(f.ruler().tabUBound(), 0);
        QVERIFY(!f.ruler().imgTab(0)->isShown());

        // However many tab stops a file brings, the ruler's images stay few.
        QList<int> many;
        // 5000 stops at 2, 4, ... 10000 twips; the ruler shows only the first Ruler::MaxTabImages
        // of them.
        for (int i = 1; i <= 5000; ++i)
            many.append(i * 2);
        f.editor().setSelectionTabs(many);
        f.doc->updateRuler();
        QCOMPARE(f.ruler().tabUBound(), Ruler::MaxTabImages);
    }

    void showAndHide()
    {
        QAction *view = f.doc->actions()->action(Command::ViewRuler);
        QVERIFY(!f.ruler().isHidden());
        QVERIFY(view->isChecked());
        // Heights and positions here are in twips and are divided by 15, twips per pixel at 96
        // dpi; 390 twips make 26 pixels.
        QCOMPARE(f.doc->rulerHeight(), 390);
        // The editor's top in the window's own coordinates.
        const auto editorTop = [this] { return f.editor().mapTo(f.doc, QPoint()).y(); };
        const auto editorLeft = [this] { return f.editor().mapTo(f.doc, QPoint()).x(); };
        const int shownTop = editorTop();
        // The editor sits below the ruler by the top margin plus the ruler height, converted to
        // pixels and rounded.
        QCOMPARE(shownTop, f.ruler().y() + int(std::lround((f.doc->page().topMargin + 390) / 15.0)));
        QCOMPARE(editorLeft(), int(std::lround((f.doc->page().leftMargin - 15) / 15.0)));

        // Triggering the checkable action toggles the ruler; the editor moves up by exactly the
        // ruler's pixel height.
        f.doc->actions()->action(Command::ViewRuler)->trigger();
        QVERIFY(f.ruler().isHidden());
        QVERIFY(!view->isChecked());
        QCOMPARE(f.doc->rulerHeight(), 0);
        QCOMPARE(editorTop(), shownTop - f.ruler().height());

        // Hidden, the ruler ignores the selection; shown again, it catches up.
        const double before = f.indent(0)->left();
        // 1134 twips are 2 cm; while hidden the update must not move the marker.
        f.editor().setSelectionIndent(1134);
        f.doc->updateRuler();
        QCOMPARE(f.indent(0)->left(), before);
        f.doc->actions()->action(Command::ViewRuler)->trigger();
        // Showing the ruler refreshes it from the selection; a marker's left edge sits 60 twips
        // before its point.
        QCOMPARE(f.indent(0)->left(), f.doc->page().leftMargin + 1134 - 60.0);
        QCOMPARE(editorTop(), shownTop);
    }

    // ---- indents by dragging -----------------------------------------------------

    void snapping_data()
    {
        // x is a place in twips from the page edge; p is the snapped text position from the line
        // start at 850. The grid is 142 twips: 70 rounds down to 0, 71 up to 142, 567 to 4 * 142 =
        // 568, and -72 to -142.
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("p");
        QTest::newRow("line start") << 850.0 << 0.0;
        QTest::newRow("just below half-way") << 850.0 + 70 << 0.0;
        QTest::newRow("half-way goes up") << 850.0 + 71 << 142.0;
        QTest::newRow("left of the line") << 850.0 - 72 << -142.0;
        QTest::newRow("one centimetre") << 850.0 + 567 << 568.0;
    }
    void snapping()
    {
        QFETCH(double, x);
        QFETCH(double, p);
        setPage(11906, 850, 850);
        QCOMPARE(f.ruler().editing().snap(x), p);
    }

    void dragIndents_data()
    {
        QTest::addColumn<QList<int>>("start");    // first, hanging, right
        QTest::addColumn<int>("marker");
        QTest::addColumn<Marks>("path");          // text positions the mouse passes
        QTest::addColumn<QList<int>>("expected"); // first, hanging, right after release

        // Hanging is stored relative to the first line: moving the first line to 1136 alone gives
        // hanging -1136, so the rest of the paragraph stays at 0.
        QTest::newRow("first line alone") << QList<int>{0, 0, 0} << 0 << Marks{1136} << QList<int>{1136, -1136, 0};
        QTest::newRow("first line stops at the line start")
            << QList<int>{1136, 0, 0} << 0 << Marks{568, 0, -300, -2000} << QList<int>{0, 1136, 0};
        // A move beyond a limit is dropped, not clamped: the marker keeps its last allowed place,
        // 568, whereas passing through 0 first leaves it at 0.
        QTest::newRow("a marker held back stays where it was")
            << QList<int>{1136, 0, 0} << 0 << Marks{568, -300} << QList<int>{568, 568, 0};
        QTest::newRow("hanging passes left of the first line")
            << QList<int>{1136, 0, 0} << 1 << Marks{568} << QList<int>{1136, -568, 0};
        QTest::newRow("box carries both triangles")
            << QList<int>{568, 568, 0} << 2 << Marks{1704} << QList<int>{1136, 568, 0};
        // The box shifts both triangles together; when the first line reaches 0 it stops there,
        // the hanging marker goes on to 142, and -500 is refused.
        QTest::newRow("box stops each triangle at the line start")
            << QList<int>{568, 568, 0} << 2 << Marks{568, 142, -500} << QList<int>{0, 142, 0};
        // With the right indent at 10206 - 2840 its marker stands at 2840; the first line may
        // reach that place but not 2982 or 4000.
        QTest::newRow("left indents stop at the right indent")
            << QList<int>{0, 0, 10206 - 2840} << 0 << Marks{2698, 2840, 2982, 4000} << QList<int>{2840, -2840, 10206 - 2840};
        QTest::newRow("right indent moves")
            << QList<int>{0, 0, 0} << 3 << Marks{5680} << QList<int>{0, 0, 10206 - 5680};
        // The right marker may not reach the furthest left marker: with first 1136 and hanging at
        // 1704, 1704 is refused and 1846, one grid step further, is kept.
        QTest::newRow("right indent stops at the first line")
            << QList<int>{1136, 568, 0} << 3 << Marks{2272, 1846, 1704, 1136, 500} << QList<int>{1136, 568, 10206 - 1846};
        QTest::newRow("right indent stops at the hanging indent")
            << QList<int>{1136, 1136, 0} << 3 << Marks{2414, 2272, 1000} << QList<int>{1136, 1136, 10206 - 2414};
        // The right marker starts at 10206 - 568 = 9638; 10224 lies past the line end and is
        // refused, so nothing changes.
        QTest::newRow("right indent stops at the line end")
            << QList<int>{0, 0, 568} << 3 << Marks{10224, 12000} << QList<int>{0, 0, 568};
    }
    void dragIndents()
    {
        QFETCH(QList<int>, start);
        QFETCH(int, marker);
        QFETCH(Marks, path);
        QFETCH(QList<int>, expected);
        setPage(11906, 850, 850);
        setIndents(start[0], start[1], start[2]);
        // draggedIndent is 0 when no marker is being dragged; it must be 0 before the press and
        // again after the release.
        QCOMPARE(f.ruler().editing().draggedIndent, 0);

        f.drag(f.indent(marker), path);
        QCOMPARE(f.ruler().editing().draggedIndent, 0);
        checkIndents(expected[0], expected[1], expected[2]);
        // indentPos is a text position: markers 1 and 2 both stand at first plus hanging, marker 3
        // at the line end minus the right indent.
        QCOMPARE(f.indentPos(0), double(expected[0]));
        QCOMPARE(f.indentPos(1), double(expected[0] + expected[1]));
        QCOMPARE(f.indentPos(2), double(expected[0] + expected[1]));
        QCOMPARE(f.indentPos(3), double(10206 - expected[2]));
    }

    void releaseIsOneUndoStep()
    {
        f.editor().setPlainText(QStringLiteral("A story"));
        setIndents(0, 0, 0);
        // With the stacks emptied, canUndo being false after one undo proves the whole drag was
        // recorded as a single step.
        f.editor().document()->clearUndoRedoStacks();
        f.drag(f.indent(2), {1136});
        checkIndents(1136, 0, 0);
        f.editor().undo();
        checkIndents(0, 0, 0);
        QVERIFY(!f.editor().canUndo());
    }

    // A click that does not move the right marker writes all three values the markers show, so the
    // mixed selection takes paragraph 2's values throughout.
    void clickOnMarkerMakesMixedUniform()
    {
        f.twoParagraphs();
        f.caretInParagraph(0);
        setIndents(284, 142, 0);
        f.caretInParagraph(1);
        setIndents(568, 284, 142);
        f.selectAll();
        f.doc->updateRuler(); // every value mixed: the markers stay on paragraph 2's values
        QCOMPARE(f.editor().selectionIndent(), std::nullopt);

        QSignalSpy changes(f.editor().document(), &QTextDocument::contentsChanged);
        // QPoint(4, 8) is inside the 16 by 16 marker; the spy proves the document was actually
        // written.
        QTest::mouseClick(f.indent(3), Qt::LeftButton, {}, QPoint(4, 8));
        QVERIFY(changes.count() > 0);
        checkIndents(568, 284, 142);
    }

    void movesOutsideAPressChangeNothing()
    {
        setIndents(568, 0, 0);
        RulerEditing &editing = f.ruler().editing();
        // Without a press, both drag functions must ignore the move: the first-line marker stays
        // at 568 and tab image 0 stays at 0.
        editing.dragIndentTo(0, 1000, 0);
        editing.dragTabTo(0, 1000, 0);
        QCOMPARE(f.indentPos(0), 568.0);
        QCOMPARE(f.ruler().imgTab(0)->left(), 0.0);
    }

    // ---- tab stops ---------------------------------------------------------------

    void clickAddsTabStop()
    {
        setPage(11906, 850, 850);
        setIndents(568, 0, 0);
        f.editor().setSelectionTabs({});
        f.doc->updateRuler();
        // The positions are recorded to prove that adding tab stops leaves every indent marker
        // where it was.
        const QList<QPoint> indents = {f.indent(0)->pos(), f.indent(1)->pos(), f.indent(2)->pos(), f.indent(3)->pos()};

        f.clickRuler(2840);
        f.clickRuler(1136); // added after, stored in order
        QCOMPARE(f.editor().selectionTabs(), Tabs(QList<int>{1136, 2840}));
        QCOMPARE(f.ruler().tabUBound(), 2);
        QVERIFY(f.ruler().imgTab(2)->isShown());
        // 180 twips are 12 pixels, the same row as the y of the image's pixel position below.
        QCOMPARE(f.ruler().imgTab(2)->top(), 180.0);
        QCOMPARE(f.ruler().imgTab(2)->pos(), QPoint(f.rulerPx(1136), 12));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.indent(i)->pos(), indents.at(i));
    }

    void clickAddsNothing_data()
    {
        QTest::addColumn<double>("p");
        // The stop is at 1988; both rows fall within 300 twips of it, so no second stop is added.
        QTest::newRow("within 300 twips right of a tab") << 2130.0;
        QTest::newRow("within 300 twips left of a tab") << 1710.0;
        QTest::newRow("snaps to the line start") << 70.0;
        QTest::newRow("left of the line") << -400.0;
        // 10206 is the line end for this page, so a click there adds nothing, like one beyond it.
        QTest::newRow("at the line end") << 10206.0;
        QTest::newRow("beyond the line end") << 10700.0;
    }
    void clickAddsNothing()
    {
        QFETCH(double, p);
        setPage(11906, 850, 850);
        f.editor().setSelectionTabs({1988});
        f.doc->updateRuler();
        f.clickRuler(p);
        QCOMPARE(f.editor().selectionTabs(), Tabs(QList<int>{1988}));
        QCOMPARE(f.ruler().tabUBound(), 1);
    }

    void dragTabs_data()
    {
        QTest::addColumn<Marks>("path");
        // Tab images use pixel rows from their top: 14 below or -11 above takes the stop off the
        // ruler, -10 still keeps it.
        QTest::addColumn<int>("dy");          // pixel height of the mouse, from the tab's top
        QTest::addColumn<bool>("visible");    // tab 1 after the drag
        QTest::addColumn<QList<int>>("tabs"); // written on release
        // Tabs at 1136 and 2840; tab 1 is dragged.
        QTest::newRow("along the ruler") << Marks{1704, 4544} << 8 << true << QList<int>{2840, 4544};
        // Stops are written in order of place, and a stop dropped onto another is written again
        // rather than merged.
        QTest::newRow("onto another: written twice") << Marks{2840} << 8 << true << QList<int>{2840, 2840};
        QTest::newRow("off below") << Marks{1704} << 14 << false << QList<int>{2840};
        QTest::newRow("off above") << Marks{1704} << -11 << false << QList<int>{2840};
        QTest::newRow("still on, just above") << Marks{1704} << -10 << true << QList<int>{1704, 2840};
        QTest::newRow("off the line start") << Marks{0} << 8 << false << QList<int>{2840};
        // 10348 is one grid step past the line end of 10206, which removes the stop like dragging
        // it to 0.
        QTest::newRow("off the line end") << Marks{10348} << 8 << false << QList<int>{2840};
        QTest::newRow("off and back") << Marks{-500, 568} << 8 << true << QList<int>{568, 2840};
    }
    void dragTabs()
    {
        QFETCH(Marks, path);
        QFETCH(int, dy);
        QFETCH(bool, visible);
        QFETCH(QList<int>, tabs);
        setPage(11906, 850, 850);
        f.editor().setSelectionTabs({1136, 2840});
        f.doc->updateRuler();

        RulerMarker *tab = f.ruler().imgTab(1);
        f.drag(tab, path, dy);
        // draggingTab must be cleared on release whether the stop was kept or removed.
        QCOMPARE(f.ruler().editing().draggingTab, false);
        QCOMPARE(tab->isShown(), visible);
        QCOMPARE(f.editor().selectionTabs(), Tabs(tabs));
    }

    // Through the window system, as a real mouse: the tab keeps the mouse
    // while it is hidden, so dragging it back and letting go still work.
    void tabDraggedOffAndBackThroughTheWindow()
    {
        setPage(11906, 850, 850);
        f.editor().setSelectionTabs({1136, 2840});
        f.doc->updateRuler();
        RulerMarker *tab = f.ruler().imgTab(1);
        QWindow *window = f.frame->windowHandle();
        // Turns a text position and ruler pixel row into the frame's coordinates through global
        // ones, since the events go to the window, not to the ruler.
        const auto at = [&](double p, int y) {
            return f.frame->mapFromGlobal(f.ruler().mapToGlobal(QPoint(f.rulerPx(p), y)));
        };
        QTest::mousePress(window, Qt::LeftButton, {}, at(1136, 14));
        QVERIFY(f.ruler().editing().draggingTab);
        // Row 60 is below the ruler: the image hides but keeps the mouse, so the next move can
        // still bring it back.
        QTest::mouseMove(window, at(1704, 60));
        QVERIFY(!tab->isShown());
        QTest::mouseMove(window, at(1988, 14));
        QVERIFY(tab->isShown());
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(1988, 14));
        QVERIFY(!f.ruler().editing().draggingTab);
        QCOMPARE(f.editor().selectionTabs(), Tabs(QList<int>{1988, 2840}));

        QTest::mousePress(window, Qt::LeftButton, {}, at(1988, 14));
        // Releasing off the ruler removes the stop from the list and leaves its image hidden.
        QTest::mouseMove(window, at(1988, 80));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(1988, 80));
        QVERIFY(!f.ruler().editing().draggingTab);
        QCOMPARE(f.editor().selectionTabs(), Tabs(QList<int>{2840}));
        QVERIFY(tab->isHidden());
    }

    void removedTabLeavesRoomForANewOne()
    {
        setPage(11906, 850, 850);
        f.editor().setSelectionTabs({1136});
        f.doc->updateRuler();
        // Dragged 40 pixels down the only stop is removed; clicking at the same place must then
        // add it again as a new stop.
        f.drag(f.ruler().imgTab(1), {1136}, 40);
        QCOMPARE(f.editor().selectionTabs(), Tabs(QList<int>{}));
        f.clickRuler(1136);
        QCOMPARE(f.editor().selectionTabs(), Tabs(QList<int>{1136}));
    }

    void tabWritesAreOneUndoStep()
    {
        f.editor().setPlainText(QStringLiteral("a\tb"));
        f.twoParagraphs();
        f.editor().setSelectionTabs({});
        f.editor().document()->clearUndoRedoStacks();
        // Each click writes the selection's tabs as its own undo step, so two undos return to the
        // empty list one stop at a time.
        f.clickRuler(1136);
        f.clickRuler(2840);
        f.editor().undo();
        QCOMPARE(f.editor().selectionTabs(), Tabs(QList<int>{1136}));
        f.editor().undo();
        QCOMPARE(f.editor().selectionTabs(), Tabs(QList<int>{}));
    }
};

// QTEST_MAIN provides main and the application object; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestRuler)
#include "tst_ruler.moc"
