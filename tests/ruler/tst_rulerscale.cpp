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
        PageGeometry page = f.doc->page();
        page.pageWidth = 11906;
        page.leftMargin = page.rightMargin = 850;
        page.lineWidth = 10206;
        f.doc->setPageGeometry(page);
        f.editor().setSelectionIndent(0);
        f.editor().setSelectionHangingIndent(0);
        f.editor().setSelectionRightIndent(0);
        f.doc->updateRuler();

        // Centimetres as long on this screen as on a ruler held to it.
        const RulerFixture::SeenScale seen = f.seenScale();
        QVERIFY2(std::abs(seen.zero - 850 / 1440.0 * 144) <= 1, qPrintable(QString::number(seen.zero)));
        const QString wrong = f.scaleProblems(seen, 20);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        const auto near = [](double seenAt, double expected) { return std::abs(seenAt - expected) <= 1.0; };
        QVERIFY2(near(f.pointOf(0), seen.zero), qPrintable(QString::number(f.pointOf(0))));

        // Dragged to 2 cm on the screen, the indent is 2 cm in the story.
        f.drag(f.indent(0), {1136});
        QCOMPARE(f.editor().selectionIndent(), std::optional<int>(1136));
        QVERIFY2(near(f.pointOf(0), seen.zero + 2 * seen.pixelsPerCm), qPrintable(QString::number(f.pointOf(0))));

        f.clickRuler(2840);
        QCOMPARE(f.editor().selectionTabs(), std::optional<QList<int>>(QList<int>{2840}));
        QVERIFY2(near(f.ruler().imgTab(1)->x(), seen.zero + 5 * seen.pixelsPerCm),
                 qPrintable(QString::number(f.ruler().imgTab(1)->x())));
    }
};

QTEST_MAIN(TestRulerScale)
#include "tst_rulerscale.moc"
