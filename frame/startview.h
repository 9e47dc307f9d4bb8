#pragma once
// What the main window shows while no story is open: two big buttons, "New
// story" and "Open a story", and the child's recent stories. It holds the
// keyboard, so a screen reader always has something to name, and tells the
// frame what was chosen by its signals.
#include <QWidget>

class QListWidget;
class QPushButton;

class StartView : public QWidget
{
    Q_OBJECT
public:
    explicit StartView(const QIcon &newIcon, const QIcon &openIcon, QWidget *parent = nullptr);

    // The stories offered, newest first (full paths; missing ones are left out).
    void setRecentStories(const QStringList &paths);
    QStringList recentStories() const;
    // The buttons' pictures (drawn for the windows' colours).
    void setIcons(const QIcon &newIcon, const QIcon &openIcon);
    // Puts the keyboard on "New story".
    void takeFocus();

    QPushButton *newButton() const { return m_new; }
    QPushButton *openButton() const { return m_open; }
    QListWidget *recentList() const { return m_recent; }

signals:
    void newStoryRequested();
    void openStoryRequested();
    void recentStoryChosen(const QString &path);

private:
    QPushButton *m_new = nullptr;
    QPushButton *m_open = nullptr;
    QListWidget *m_recent = nullptr;
    QWidget *m_recentBox = nullptr;
};
