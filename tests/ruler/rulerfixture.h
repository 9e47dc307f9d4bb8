#pragma once
// A frame with one document window and its real ruler, settings kept in a
// temporary folder; helpers that drive the ruler with real mouse events.
#include "../support/appfixture.h"
#include "document/ruler.h"
#include "document/rulermarkers.h"

#include <QImage>
#include <QTextBlock>
#include <algorithm>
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

    // The ruler's scale as a child sees it in its picture, read along the
    // middle of the white band where the text goes: where the band starts
    // (nought centimetres, the left margin), where it ends, and the columns
    // of the tick marks on it, the taller ones apart. Columns under the
    // numbers are left out.
    struct SeenScale
    {
        int zero = -1;    // the band's left edge: where the line starts
        int end = -1;     // its last white column
        int lineEnd = -1; // where the line ends: past the band's right edge
        QList<int> ticks;
        QList<int> tallTicks;
        double pixelsPerCm = 0;
    };
    // Whether column x of the ruler lies under one of its numbers.
    bool underANumber(int x) const
    {
        for (const RulerFace::Label &label : ruler().lastFace().labels)
            if (x >= label.rect.left() - 1 && x <= label.rect.right() + 1)
                return true;
        return false;
    }

    SeenScale seenScale() const
    {
        // The face alone, without the markers standing on it.
        QImage image(ruler().size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        ruler().render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        SeenScale seen;
        seen.pixelsPerCm = ruler().logicalDpiX() / 2.54;
        const QColor white(Qt::white);
        const QColor ink = ruler().palette().color(QPalette::WindowText);
        const auto isWhite = [&](int x, int y) { return image.pixelColor(x, y) == white; };
        // The band: the longest white run along the whitest row.
        int row = -1, best = 0;
        for (int y = 0; y < image.height(); ++y) {
            int count = 0;
            for (int x = 0; x < image.width(); ++x)
                count += isWhite(x, y);
            if (count > best) {
                best = count;
                row = y;
            }
        }
        if (row < 0)
            return seen;
        int runStart = -1, bestStart = -1, bestLength = 0;
        for (int x = 0; x <= image.width(); ++x) {
            if (x < image.width() && isWhite(x, row)) {
                if (runStart < 0)
                    runStart = x;
                continue;
            }
            if (runStart >= 0 && x - runStart > bestLength) {
                bestLength = x - runStart;
                bestStart = runStart;
            }
            runStart = -1;
        }
        if (bestLength < 4)
            return seen; // no band to write in
        seen.zero = bestStart - 1; // the band's own edge
        seen.end = bestStart + bestLength - 1;
        seen.lineEnd = seen.end + 2;
        // Its inside, top to bottom: the rows where its whitest column is white.
        int column = -1;
        best = 0;
        for (int x = seen.zero + 1; x <= seen.end; ++x) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                count += isWhite(x, y);
            if (count > best) {
                best = count;
                column = x;
            }
        }
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y)
            if (isWhite(column, y))
                rows << y;
        QList<int> heights;
        for (int x = seen.zero + 1; x <= seen.end; ++x) {
            if (underANumber(x))
                continue;
            int height = 0;
            for (int y : std::as_const(rows))
                height += image.pixelColor(x, y) == ink;
            if (height >= 2) {
                seen.ticks << x;
                heights << height;
            }
        }
        const int shortest = heights.isEmpty() ? 0 : *std::min_element(heights.cbegin(), heights.cend());
        for (qsizetype i = 0; i < seen.ticks.size(); ++i)
            if (heights.at(i) > shortest)
                seen.tallTicks << seen.ticks.at(i);
        return seen;
    }

    // The ruler column an indent marker points at: the tip of its
    // triangle (the lowest of its dark pixels for a marker that points down,
    // the highest for one that points up; the middle of the left indent's
    // box), as the child sees it.
    double pointOf(int marker) const
    {
        RulerMarker *m = indent(marker);
        const QImage image = m->grab().toImage();
        if (marker == 2) {
            int left = image.width(), right = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y).alpha() > 0) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            return m->x() + (left + right) / 2.0;
        }
        const bool down = marker == 0;
        for (int step = 0; step < image.height(); ++step) {
            const int y = down ? image.height() - 1 - step : step;
            QList<int> xs;
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(Qt::black))
                    xs << x;
            if (!xs.isEmpty())
                return m->x() + (xs.first() + xs.last()) / 2.0;
        }
        return -1;
    }
    // What is wrong with the numbers and ticks seen, if anything: the
    // labels 1, 2, ... each near its centimetre from nought (a little to its
    // left, as printed digits sit), apart from one another; three ticks a
    // quarter centimetre apart before each number, the middle one taller, and
    // none after the last, as far as the picture goes.
    QString scaleProblems(const SeenScale &seen, int labels) const
    {
        const QList<RulerFace::Label> &shown = ruler().lastFace().labels;
        if (shown.size() != labels)
            return QStringLiteral("%1 numbers, expected %2").arg(shown.size()).arg(labels);
        const double cm = seen.pixelsPerCm;
        for (int i = 0; i < labels; ++i) {
            const RulerFace::Label &label = shown.at(i);
            if (label.text != QString::number(i + 1))
                return QStringLiteral("number %1 reads %2").arg(i + 1).arg(label.text);
            // Nearer its centimetre than any tick before it, and not past it.
            const double at = seen.zero + cm * (i + 1);
            const double middle = label.rect.left() + label.rect.width() / 2.0;
            if (middle <= at - cm / 4 || middle > at + 1)
                return QStringLiteral("%1 stands at %2, its centimetre at %3").arg(label.text).arg(middle).arg(at);
            if (i > 0 && shown.at(i - 1).rect.right() >= label.rect.left())
                return QStringLiteral("%1 touches the number before it").arg(label.text);
        }
        QList<int> expected, tall;
        for (int i = 0; i < labels; ++i)
            for (int quarter = 1; quarter <= 3; ++quarter) {
                const int x = int(std::lround(seen.zero + cm * (i + quarter / 4.0)));
                if (x <= seen.end - 1 && !underANumber(x - 1) && !underANumber(x) && !underANumber(x + 1)) {
                    expected << x;
                    if (quarter == 2)
                        tall << x;
                }
            }
        const auto near = [](const QList<int> &a, const QList<int> &b) {
            if (a.size() != b.size())
                return false;
            for (qsizetype i = 0; i < a.size(); ++i)
                if (std::abs(a.at(i) - b.at(i)) > 1)
                    return false;
            return true;
        };
        const auto list = [](const QList<int> &v) {
            QStringList out;
            for (int x : v)
                out << QString::number(x);
            return out.join(QLatin1Char(' '));
        };
        // A tick a pixel from a number is judged on both sides alike: how
        // wide the numbers are drawn depends on the fonts of the machine.
        const auto apart = [this](const QList<int> &ticks) {
            QList<int> out;
            for (int x : ticks)
                if (!underANumber(x - 1) && !underANumber(x) && !underANumber(x + 1))
                    out << x;
            return out;
        };
        const QList<int> ticks = apart(seen.ticks), tallTicks = apart(seen.tallTicks);
        if (!near(ticks, expected))
            return QStringLiteral("ticks at %1, expected %2").arg(list(ticks), list(expected));
        if (!near(tallTicks, tall))
            return QStringLiteral("tall ticks at %1, expected %2").arg(list(tallTicks), list(tall));
        return QString();
    }

    MainFrame *frame = nullptr;
    DocumentWindow *doc = nullptr;

private:
    std::unique_ptr<AppFixture> m_app;
};
