#pragma once
// The document window's toolbar: 26 buttons in a fixed order, each showing
// one of the window's shared actions and known by a string key ("bold",
// "justifyleft", ...), which is also the button's object name. Check buttons
// stay pressed, group buttons press one of their group, and check and group
// buttons also have a "mixed" look for a selection whose characters or
// paragraphs differ.
#include <QList>
#include <QObject>

class DocumentActions;
class QAction;
class QActionGroup;
class QIcon;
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

    // Fills bar with the buttons of the actions. The object should outlive
    // the bar's buttons: parent it to the bar's window.
    DocumentToolbar(QToolBar *bar, const DocumentActions &actions, QObject *parent);

    // The button with this key; null for an unknown key.
    QAction *button(const QString &key) const;
    // Buttons by position 1 to 26 (separators included); null outside.
    QAction *buttonAt(int position) const;
    Kind kindAt(int position) const;
    QToolButton *widgetFor(const QAction *button) const;
    QActionGroup *alignmentGroup() const { return m_group; }

    // Gives every non-separator button its image k from images (index 1 up)
    // and its tooltip, string 550 + k, k counting the buttons in order.
    void Setup(const QList<QIcon> &images);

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
    void setTabStops(bool on);

    QToolBar *m_bar;
    QList<QAction *> m_positions; // index 0 = position 1
    QList<Kind> m_kinds;
    QActionGroup *m_group = nullptr;
    QToolButton *m_more = nullptr; // the bar's arrow to the buttons that don't fit
    bool m_tabStops = false;
    const DocumentActions &m_actions;
};
