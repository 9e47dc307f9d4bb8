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
    int DragIndent = 0;
    bool DraggingTab = false;
    QList<double> TabPositions;

    // Text position of the quarter-centimetre step nearest to ruler x.
    double snap(double x) const;

    // X and Y are twips from the marker's top-left corner; for the ruler,
    // X is a ruler x.
    void imgIndent_MouseDown(int Index);
    void imgIndent_MouseMove(int Index, double X, double Y);
    void imgIndent_MouseUp();
    void imgTab_MouseDown();
    void imgTab_MouseMove(int Index, double X, double Y);
    void imgTab_MouseUp();
    void picRuler_MouseDown(double X);

    void DragIndentMarker(int marker, double X);
    void ApplyTabStops();

    // The keyboard's way to the same writes: a marker moved by dx twips as
    // if dragged and let go (one undo step). False when it could not move.
    bool StepIndent(int Index, double dx);
    bool StepTab(int Index, double dx);
    // A new tab stop at the first free quarter centimetre from ruler x on;
    // its text position, or nothing when the line has no room left.
    std::optional<double> AddTabFrom(double x);
    void RemoveTab(int Index);

    static constexpr int SnapStep = 142;    // a quarter centimetre
    static constexpr int TabSpacing = 300;  // a new tab stop keeps this far from the others

private:
    Ruler &m_ruler;
};
