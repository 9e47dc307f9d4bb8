// The ruler on a screen of 144 logical dpi (10 twips a pixel): it draws the
// same page larger and writes the same twips.
#include "rulerfixture.h"

class TestRulerScale : public QObject
{
    Q_OBJECT

private:
    RulerFixture f;

private slots:
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void sameTwipsOnAnotherScale()
    {
        QCOMPARE(f.ruler().logicalDpiX(), 144);
        QCOMPARE(f.doc->markerOffset(), 40.0);
        QCOMPARE(f.ruler().height(), 39);
        QCOMPARE(f.doc->rulerHeight(), 390);

        PageGeometry page = f.doc->page();
        page.pageWidth = 11906;
        page.leftMargin = page.rightMargin = 850;
        page.lineWidth = 10206;
        f.doc->setPageGeometry(page);
        f.ruler().grab();
        const RulerFace &face = f.ruler().lastFace();
        QCOMPARE(face.labels.size(), 20);
        QCOMPARE(face.textBand.left(), 85);
        QCOMPARE(face.ticks.first().x1(), 128); // 127.5 pixels

        f.editor().setSelectionIndent(0);
        f.editor().setSelectionHangingIndent(0);
        f.editor().setSelectionRightIndent(0);
        f.doc->updateRuler();
        QCOMPARE(f.indent(0)->pos(), QPoint(85 - 4, -9));
        f.drag(f.indent(0), {1136});
        QCOMPARE(f.editor().selectionIndent(), std::optional<int>(1136));
        QCOMPARE(f.indent(0)->pos(), QPoint((850 + 1136) / 10 - 4 + 1, -9)); // 198.6 rounds up

        f.clickRuler(2840);
        QCOMPARE(f.editor().selectionTabs(), std::optional<QList<int>>(QList<int>{2840}));
        QCOMPARE(f.ruler().imgTab(1)->pos(), QPoint((850 + 2840) / 10, 18));
    }
};

QTEST_MAIN(TestRulerScale)
#include "tst_rulerscale.moc"
