#pragma once
// The sheet of paper under the ruler: drawn at the page's size, with the
// editor lying on it where the text will print (its left edge at the left
// margin, below the top margin) and as wide as one printed line. The paper
// around the text answers the mouse as the text's nearest edge would: a
// click in a margin puts the caret at the nearest place in the text.
//
// A story with a header or footer shows the first page's: the header in the
// top margin where it prints, the footer at the foot of the sheet in view.
// The child can click into either and type (a name on the line the teacher
// left for it).
#include "document/pagegeometry.h"

#include <QPointer>
#include <QWidget>

class QMouseEvent;
class QScrollBar;
class QTextDocument;
class QTextEdit;
class RichTextBox;

class DocumentPage : public QWidget
{
    Q_OBJECT
public:
    DocumentPage(QTextEdit *editor, QWidget *parent);

    void setPageGeometry(const PageGeometry &page);
    // Shows these as the page's header and footer (null: none); where the
    // header stands from the sheet's top edge, and the footer from its bottom.
    void setHeaderFooter(QTextDocument *header, QTextDocument *footer, int headerY, int footerY);
    RichTextBox *headerEditor() const { return m_header; }
    RichTextBox *footerEditor() const { return m_footer; }
    // Places the editor for the page and the room the window gives it.
    void placeEditor();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

signals:
    // The header or footer was typed in.
    void partChanged();

private:
    RichTextBox *makePartEditor(const QString &name, const QString &accessibleName);
    void showPart(RichTextBox *editor, QTextDocument *part);
    int partHeight(const RichTextBox *editor) const;
    // Hands a click or drag on the paper to the text, at the nearest point of it.
    void forwardToText(QMouseEvent *event);
    int twipsToPx(double twips) const;
    double pxToTwips(int px) const;

    QTextEdit *m_editor;
    RichTextBox *m_header = nullptr;
    RichTextBox *m_footer = nullptr;
    QScrollBar *m_scrollBar = nullptr;
    QPointer<QTextDocument> m_headerPart, m_footerPart;
    int m_headerY = 0, m_footerY = 0; // twips
    PageGeometry m_page;
};

// The smaller and the larger of two lengths; ties give the second.
double minOf(double a, double b);
double maxOf(double a, double b);
