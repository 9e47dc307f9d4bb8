#pragma once
// The ruler by keyboard. Shift+F6 puts the focus on the first-line indent
// marker; Tab and Shift+Tab go from marker to marker, left to right; Left
// and Right move the focused marker a quarter centimetre (with Ctrl a whole
// one), each move one undo step; Insert adds a tab stop right of the focused
// marker, Delete removes the focused tab stop; Esc goes back to the text.
//
// Every marker also reads as a slider to screen readers: its name says what
// it is ("Left Indent"), its value where it stands ("2.5 cm"), measured from
// the left margin (the right indent from the right margin).
#include <QList>
#include <QObject>

class QKeyEvent;
class Ruler;
class RulerMarker;

class RulerKeys : public QObject
{
    Q_OBJECT
public:
    explicit RulerKeys(Ruler &ruler);

    // Makes a marker focusable by Tab and answers its keys.
    void watch(RulerMarker *marker);

    // The markers a key can reach, in Tab order.
    QList<RulerMarker *> reachable() const;

    // Into the ruler, or back to the text when a marker has the focus.
    void toggleFocus();

    // Where a marker stands, twips of text position (see above).
    static double valueOf(const RulerMarker &marker);
    // The value as a screen reader says it: "2.5 cm".
    static QString valueText(double twips);
    // Says the marker's new value to assistive technology.
    static void announce(RulerMarker *marker);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPress(RulerMarker *marker, const QKeyEvent &key);
    void step(RulerMarker *marker, double dx);
    void addTab(RulerMarker *marker);
    void removeTab(RulerMarker *marker);
    // The tab image standing at a text position, after the ruler was laid out again.
    RulerMarker *tabAt(double position) const;
    void focusMarker(RulerMarker *marker);

    Ruler &m_ruler;
};
