#pragma once
// A frame with one document window and its real ruler, settings kept in a
// temporary folder; helpers that drive the ruler with real mouse events.
#include "../support/appfixture.h"
#include "document/ruler.h"
#include "document/rulermarkers.h"

#include <QTextBlock>
#include <cmath>

class RulerFixture
{
public:
    bool start()
    {
        m_app = std::make_unique<AppFixture>();
        m_app->start();
        frame = m_app->frame.get();
        doc = m_app->doc(0);
        return doc && QTest::qWaitForWindowExposed(frame);
    }

    void stop()
    {
        m_app.reset();
        frame = nullptr;
        doc = nullptr;
    }

    Ruler &ruler() const { return *doc->ruler(); }
    RichTextBox &editor() const { return *doc->editor(); }
    RulerMarker *indent(int i) const { return ruler().imgIndent(i); }

    // Text position a marker stands for: indent markers by their point,
    // tab markers by their left edge.
    double indentPos(int i) const { return indent(i)->left() + doc->markerOffset() - doc->page().leftMargin; }
    double tabPos(int i) const { return ruler().imgTab(i)->left() - doc->page().leftMargin; }

    // Ruler pixel of a text position.
    int rulerPx(double p) const { return int(std::lround(ruler().scale().toPixels(doc->page().leftMargin + p))); }

    // Presses a marker at its point, moves the mouse through the given text
    // positions (and pixel heights relative to the marker's top), releases.
    void drag(RulerMarker *marker, const QList<double> &positions, int dy = 8) const
    {
        const int pointX = marker->shape() == RulerMarker::Shape::Tab ? 0 : 4;
        QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(pointX, 8));
        QPoint at(pointX, 8);
        for (double p : positions) {
            at = QPoint(rulerPx(p) - marker->x(), dy);
            QTest::mouseMove(marker, at);
        }
        QTest::mouseRelease(marker, Qt::LeftButton, {}, at);
    }

    void clickRuler(double p) const
    {
        QTest::mouseClick(&ruler(), Qt::LeftButton, {}, QPoint(rulerPx(p), 8));
    }

    // Two paragraphs, both selected.
    void twoParagraphs() const
    {
        editor().setPlainText(QStringLiteral("one\ntwo"));
        selectAll();
    }
    void selectAll() const
    {
        QTextCursor c(editor().document());
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        editor().setTextCursor(c);
    }
    // Selects paragraph n alone (caret at its start).
    void caretInParagraph(int n) const
    {
        QTextCursor c(editor().document()->findBlockByNumber(n));
        editor().setTextCursor(c);
    }

    MainFrame *frame = nullptr;
    DocumentWindow *doc = nullptr;

private:
    std::unique_ptr<AppFixture> m_app;
};
