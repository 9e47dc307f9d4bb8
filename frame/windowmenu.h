#pragma once
// The Window menu of the document menu bar: the open documents, the active
// one checked, and Ctrl+Tab / Ctrl+Shift+Tab to go from one to the next.
// A maximised document hides the others; this is how a child finds them.
#include <QObject>

class QAction;
class QMdiArea;
class QMenu;
class QWidget;

class QMdiSubWindow;

class WindowMenu : public QObject
{
    Q_OBJECT
public:
    // The shortcuts answer wherever the focus is within keyWindow.
    WindowMenu(QMdiArea *area, QWidget *keyWindow);
    ~WindowMenu() override;

    QMenu *menu() const { return m_menu; }
    QAction *nextWindow() const { return m_next; }
    QAction *previousWindow() const { return m_previous; }
    // One item for each open document, in the order they were opened.
    QList<QAction *> documentItems() const { return m_documents; }

    // Lists the documents again (also done each time the menu opens).
    void rebuild();

signals:
    // A story was chosen from the list (and is now in front).
    void storyChosen(QMdiSubWindow *sub);

private:
    QMdiArea *m_area;
    QMenu *m_menu;
    QAction *m_next;
    QAction *m_previous;
    QList<QAction *> m_documents;
};
