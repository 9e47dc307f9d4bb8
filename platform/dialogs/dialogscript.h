#pragma once
// Every message box, input box and common dialog of the program passes
// through here. In normal use the real dialog is shown. A test switches the
// script on, queues the answers it wants given, and reads back what was shown.
#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

struct ShownDialog
{
    enum Kind { Message, Input, Open, Save, Print, Font, ClipArt };
    Kind kind = Message;
    QString text{};   // message or prompt
    int style = 0;  // message-box style number
    QString title{};
    // Common-dialog properties at the moment it was shown.
    QString filter{};
    int filterIndex = 0;
    qint64 flags = 0;
    QString initDir{};
    QString fileName{};
    QString defaultExt{};
    // What an open or save dialog let the user do: pick only a file that is
    // there; be asked before a file is replaced.
    bool existingFileOnly = false;
    bool asksBeforeReplacing = false;
    bool scripted = true; // false when the script had no answer queued for it
    std::optional<QPoint> topLeft{}; // input box: where it was asked to appear
};

struct FontChoice
{
    QString name;
    double size = 0;
    bool bold = false, italic = false, underline = false, strikethrough = false;
    QColor color = Qt::black;
};

class DialogScript
{
public:
    static DialogScript &instance();

    // While enabled no real dialog is shown.
    void enable();
    void disable();
    bool isEnabled() const { return m_enabled; }

    // Answers, taken in the order queued by dialogs of the matching kind.
    void answer(int button);                 // message box: 1 OK, 2 Cancel, 6 Yes, 7 No ...
    void input(const QString &text);         // input box OK with this text
    void chooseFile(const QString &path);    // open or save dialog OK with this file
    void acceptPrint(int copies = 1);
    void chooseFont(const FontChoice &font);
    void chooseClip(const QString &path);    // clip-art gallery: this clip chosen
    void cancel();                           // the next input, file, print, font or clip-art dialog is cancelled

    const QList<ShownDialog> &shown() const { return m_shown; }
    QList<ShownDialog> shownOf(ShownDialog::Kind kind) const;
    // True when a dialog came up that the test did not answer.
    bool hadUnscripted() const;
    int pendingAnswers() const { return int(m_queue.size()); }
    void reset(); // forget answers and records

    // Used by the dialog layer itself.
    struct Answer
    {
        enum Kind { Button, Text, File, PrintOk, FontOk, ClipOk, Cancel } kind = Cancel;
        int button = 0;
        QString text{};
        int copies = 1;
        FontChoice font{};
    };
    // Records the dialog and takes the next answer: given back when it is an
    // OK of kind okKind; no value when it is a cancel, or when no fitting
    // answer was queued (the dialog then counts as unscripted).
    std::optional<Answer> respond(ShownDialog dialog, Answer::Kind okKind);

private:
    bool m_enabled = false;
    QList<Answer> m_queue;
    QList<ShownDialog> m_shown;
};
