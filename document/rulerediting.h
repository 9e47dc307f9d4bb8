#pragma once
// Setting indents and tab stops from the ruler: dragging the indent markers,
// clicking the ruler to add a tab stop, dragging a tab stop along or off the
// ruler. Positions snap to quarter centimetres; every release writes to all
// paragraphs of the selection as one undo step. Positions are twips.
#include <QList>

#include <optional>

class Ruler;

class RulerEditing
{
public:
    explicit RulerEditing(Ruler &ruler);

    // 0 while no indent marker is held, else the held marker's index + 1.
    int draggedIndent = 0;
    bool draggingTab = false;
    QList<double> tabPositions;

    // Text position of the quarter-centimetre step nearest to ruler x.
    double snap(double x) const;

    // xTwips and yTwips are twips from the marker's top-left corner; for the ruler,
    // xTwips is a ruler x.
    void beginIndentDrag(int index);
    void dragIndentTo(int index, double xTwips, double yTwips);
    void endIndentDrag();
    void beginTabDrag();
    void dragTabTo(int index, double xTwips, double yTwips);
    void endTabDrag();
    void pressRuler(double xTwips);

    void dragIndentMarker(int marker, double xTwips);
    void applyTabStops();

    // The keyboard's way to the same writes: a marker moved by dx twips as
    // if dragged and let go (one undo step). False when it could not move.
    bool stepIndent(int index, double dx);
    bool stepTab(int index, double dx);
    // A new tab stop at the first free quarter centimetre from ruler x on;
    // its text position, or nothing when the line has no room left.
    std::optional<double> addTabFrom(double x);
    void removeTab(int index);

    static constexpr int SnapStep = 142;    // a quarter centimetre
    static constexpr int TabSpacing = 300;  // a new tab stop keeps this far from the others

private:
    Ruler &m_ruler;
};
