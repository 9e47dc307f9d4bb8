#pragma once
// The centimetre ruler of a document window (picRuler): draws the page, its
// margins and the numbered scale, and carries the indent and tab-stop
// markers of the editor's selection. Dragging and clicking are handed to
// RulerEditing, which writes to the editor.
#include "document/pagegeometry.h"
#include "document/rulerface.h"
#include "document/rulerscale.h"

#include <QList>
#include <QWidget>
#include <array>
#include <memory>

class RichTextBox;
class RulerEditing;
class RulerKeys;
class RulerMarker;

class Ruler : public QWidget
{
    Q_OBJECT
public:
    Ruler(RichTextBox &editor, QWidget *parent);
    ~Ruler() override;

    RulerScale scale() const { return RulerScale::of(*this); }
    double pixelsToTwips(double pixels) const { return scale().toTwips(pixels); }
    void setHeightTwips(int twips);

    // Places the markers for the editor's selection; a mixed value leaves
    // its markers where they were. Does nothing while the ruler is hidden.
    void updateRuler();

    // Markers: imgIndent 0 first line, 1 hanging, 2 left (box), 3 right.
    RulerMarker *imgIndent(int index) const { return m_indent.at(index); }
    // imgTab 0 is a hidden template; 1 to tabUBound() stand for tab stops.
    RulerMarker *imgTab(int index) const { return m_tabs.value(index); }
    int tabUBound() const { return int(m_tabs.size()) - 1; }
    RulerMarker *loadTab(int index); // index must be tabUBound() + 1
    // A damaged file may carry any number of tab stops; the ruler shows this
    // many at most (far more than fit on a line 300 twips apart).
    static constexpr int MaxTabImages = 256;
    void unloadTab(int index);       // index must be tabUBound(), above 0

    RulerEditing &editing() const { return *m_editing; }
    RulerKeys &keys() const { return *m_keys; }
    // Shift+F6: the focus to the first marker, or back to the text.
    void focusMarkers();
    RichTextBox &editor() const { return m_editor; }

    // The page the ruler measures.
    const PageGeometry &pageGeometry() const { return m_page; }
    void setPageGeometry(const PageGeometry &page);
    RulerPage page() const;

    // How far a marker's picture reaches left of the position it shows, twips
    // (fixed when the window sets itself up).
    double markerOffset() const { return m_markerOffset; }
    void setMarkerOffsetPixels(int pixels) { m_markerOffset = pixelsToTwips(pixels); }

    // What the last paint drew.
    const RulerFace &lastFace() const { return m_face; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void paintRuler(QPainter &painter);
    void connectTab(RulerMarker *tab);

    RichTextBox &m_editor;
    PageGeometry m_page;
    double m_markerOffset = 0;
    std::array<RulerMarker *, 4> m_indent{};
    QList<RulerMarker *> m_tabs;
    std::unique_ptr<RulerEditing> m_editing;
    RulerKeys *m_keys = nullptr;
    RulerFace m_face;
};
