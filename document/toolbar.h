#pragma once
// The document window's toolbar: 26 buttons in the order of the command
// table, each showing one of the window's shared actions and named after its
// command ("bold", "justifyleft", ...). Check buttons
// stay pressed, group buttons press one of their group, and check and group
// buttons also have a "mixed" look for a selection whose characters or
// paragraphs differ. With big buttons (for the youngest) the pictures are
// larger with a caption under each, and the buttons that do not fit the
// window's width go on to a second row below the first.
#include "document/documentactions.h"

#include <QList>
#include <QObject>

class QAction;
class QActionGroup;
class QIcon;
class QStyle;
class QToolBar;
class QToolButton;

class DocumentToolbar : public QObject
{
    Q_OBJECT
public:
    enum Kind { Plain = 0, Check = 1, Group = 2, Separator = 3 };
    static constexpr int ButtonCount = 26;
    // Big buttons: small hands and eyes.
    static constexpr int IconSize = 32;
    // Bigger still, with captions, for the youngest.
    static constexpr int BigIconSize = 48;

    // Fills bar with the buttons of the actions. The object should outlive
    // the bar's buttons: parent it to the bar's window.
    DocumentToolbar(QToolBar *bar, const DocumentActions &actions, QObject *parent);

    // Buttons by position 1 to 26 (separators included); null outside.
    QAction *buttonAt(int position) const;
    Kind kindAt(int position) const;
    QToolButton *widgetFor(const QAction *button) const;
    QActionGroup *alignmentGroup() const { return m_group; }
    // The row the buttons go on to when big ones do not fit in one; hidden
    // while empty.
    QToolBar *secondRow() const { return m_row2; }
    // True for a button of either row, or the first row's arrow.
    bool holds(const QWidget *widget) const;

    // Big buttons with their captions under them, or the usual ones.
    void setBigButtons(bool on);
    bool bigButtons() const { return m_big; }

    // Gives every button its picture from images (index 1 up) and the
    // tooltip that goes with that picture.
    void setUp(const QList<QIcon> &images);

    // The buttons are tab stops only while the child is in the bar: F6 puts
    // the keyboard on the first button that can be pressed, and once the
    // keyboard leaves the bar they are none again. So no focus that moves by
    // itself (a story coming to the front, another one closing, a window
    // laid out again) lands on a button, where a typed Space would press it.
    void takeKeyboard();

    // The mixed look. It leaves the pressed state alone; tests read it
    // through the action's "mixed" property.
    void setMixed(QAction *button, bool mixed);
    static bool isMixed(const QAction *button);

protected:
    // Esc on a button sends the focus back to the text.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void runCommandOnToggle(QToolButton *button, QAction *action);
    // Gives the button of action on bar its name, look, keys and toggling.
    void setUpButton(QAction *action, QToolBar *bar);
    // Puts the buttons on one row, or on two when big ones need it.
    void arrangeRows();
    int widthOf(int position) const;
    void setTabStops(bool on);
    // Gives the keyboard back to the window's text.
    void leaveToText(Qt::FocusReason reason);

    QToolBar *m_bar;
    QToolBar *m_row2 = nullptr;
    int m_split = 0;   // the first position on the second row (all on the first: the count)
    bool m_big = false;
    QStyle *m_style = nullptr;
    QList<QAction *> m_positions; // index 0 = position 1
    QList<Kind> m_kinds;
    QList<DocumentActions::ToolbarSlot> m_slots;
    QActionGroup *m_group = nullptr;
    QToolButton *m_more = nullptr; // the bar's arrow to the buttons that don't fit
    bool m_tabStops = false;
    const DocumentActions &m_actions;
};
