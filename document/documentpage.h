#pragma once
// The sheet of paper under the ruler: drawn at the page's size, with the
// editor lying on it where the text will print (its left edge at the left
// margin, below the top margin) and as wide as one printed line.
#include "document/pagegeometry.h"

#include <QWidget>

class DocumentPage : public QWidget
{
    Q_OBJECT
public:
    DocumentPage(QWidget *editor, QWidget *parent);

    void setPageGeometry(const PageGeometry &page);
    // Places the editor for the page and the room the window gives it.
    void placeEditor();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int twipsToPx(double twips) const;
    double pxToTwips(int px) const;

    QWidget *m_editor;
    PageGeometry m_page;
};

// The smaller and the larger of two lengths; ties give the second.
double MinOf(double a, double b);
double MaxOf(double a, double b);
