#pragma once
// The document window's status bar: six panels, in order an empty text panel,
// Caps Lock, Num Lock, insert/overwrite, the date and the time. Panels 2 to 6
// keep themselves current.
#include <QList>
#include <QObject>
#include <optional>

class QIcon;
class QLabel;
class QStatusBar;
class QTimer;
class QWidget;

class DocumentStatusBar : public QObject
{
    Q_OBJECT
public:
    static constexpr int PanelCount = 6;

    DocumentStatusBar(QStatusBar *bar, QObject *parent);

    // Panel 1 to 6: the whole panel, its text and its picture.
    QWidget *panel(int index) const;
    QLabel *panelText(int index) const;
    QLabel *panelPicture(int index) const;
    void setPicture(int index, const QIcon &icon);

    // Typing mode shown in panel 4.
    void setOverwrite(bool overwrite);
    // A note in panel 1 that stops nothing (details: its tooltip); empty clears it.
    void setMessage(const QString &text, const QString &details = QString());
    // Rereads the lock keys, the date and the time.
    void refresh();
    // A lock key's caption in its panel's label: greyed while the key is off
    // (and then nothing to a screen reader), empty when it is not known.
    static void showKey(QLabel *label, const QString &caption, std::optional<bool> on);

private:
    struct Panel
    {
        QWidget *box;
        QLabel *picture;
        QLabel *text;
    };
    QList<Panel> m_panels;
    QTimer *m_clock;
};
