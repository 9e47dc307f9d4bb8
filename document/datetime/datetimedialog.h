#pragma once
// The "Date & Time" dialog: six ways of writing today's date and the time
// now, built when it opens; Insert (or a double-click on a row) puts the
// chosen text in place of the editor's selection and closes.
#include <QDateTime>
#include <QDialog>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <functional>

class QListWidget;
class RichTextBox;

class DateTimeDialog : public QDialog
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // clock gives the date and time now (the system clock when empty).
    // The dates and times in the words of locale (the story's language).
    DateTimeDialog(QWidget *owner, RichTextBox &editor, Clock clock = {}, const QLocale &locale = QLocale());

    // The six rows: short, medium and long date; short, medium and long time.
    // The clock is read afresh for each row.
    static QStringList dateTimeRows(const Clock &clock, const QLocale &locale = QLocale());

    void insertDateTime();

private:
    QPointer<RichTextBox> m_editor;
    QListWidget *m_list = nullptr; // lstDateTime
};
