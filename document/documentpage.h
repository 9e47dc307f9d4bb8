#pragma once
// The sheet of paper under the ruler: drawn at the page's size, with the
// editor lying on it where the text will print (its left edge at the left
// margin, below the top margin) and as wide as one printed line. The paper
// around the text answers the mouse as the text's nearest edge would: a
// click in a margin puts the caret at the nearest place in the text.
#include "document/pagegeometry.h"

#include <QWidget>

class QMouseEvent;
class QTextEdit;

class DocumentPage : public QWidget
{
    Q_OBJECT
public:
    DocumentPage(QTextEdit *editor, QWidget *parent);

    void setPageGeometry(const PageGeometry &page);
    // Places the editor for the page and the room the window gives it.
    void placeEditor();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // Hands a click or drag on the paper to the text, at the nearest point of it.
    void forwardToText(QMouseEvent *event);
    int twipsToPx(double twips) const;
    double pxToTwips(int px) const;

    QTextEdit *m_editor;
    PageGeometry m_page;
};

// The smaller and the larger of two lengths; ties give the second.
double minOf(double a, double b);
double maxOf(double a, double b);
