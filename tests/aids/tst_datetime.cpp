// The "Date & Time" dialog with a fixed clock, inserting into a real editor.
#include "document/datetime/datetimedialog.h"
#include "platform/richtext/richtextbox.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {
// A fixed Saturday evening with nonzero seconds, so the 12-hour row shows PM and the row with
// seconds differs from the one without.
const QDateTime Evening(QDate(2026, 12, 5), QTime(17, 45, 9));
}

// The dialog takes its clock as a function, so each test fixes the instant it sees.
class TestDateTime : public QObject
{
    Q_OBJECT

private slots:
    // Tests change the default locale; restoring the system one keeps a test's language from
    // reaching the next.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // Six rows in order: short date, day-month-year with the month abbreviated, long date, 24-hour
    // time, 12-hour time with AM or PM, and 24-hour time with seconds. Just after midnight, the
    // 12-hour row reads 12:05 AM. Under German, only the first and third rows change.
    void rows_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("British evening")
            << "en_GB" << Evening
            << QStringList{"05/12/2026", "05-Dec-26", "Saturday, 5 December 2026", "17:45", "05:45 PM", "17:45:09"};
        QTest::newRow("just after midnight")
            << "en_GB" << QDateTime(QDate(2027, 1, 1), QTime(0, 5, 0))
            << QStringList{"01/01/2027", "01-Jan-27", "Friday, 1 January 2027", "00:05", "12:05 AM", "00:05:00"};
        // The named formats stay English whatever the desktop's language.
        QTest::newRow("German desktop")
            << "de_DE" << Evening
            << QStringList{"05.12.26", "05-Dec-26", "Samstag, 5. Dezember 2026", "17:45", "05:45 PM", "17:45:09"};
    }
    void rows()
    {
        QFETCH(QString, locale);
        QFETCH(QDateTime, now);
        QFETCH(QStringList, rows);
        QLocale::setDefault(QLocale(locale));
        RichTextBox editor;
        // The clock captures the instant by value, so every call returns the same time.
        DateTimeDialog dialog(nullptr, editor, [now] { return now; });
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstDateTime"));
        QVERIFY(list);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        QCOMPARE(shown, rows);
        // The first row is selected when the dialog opens.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Date & Time"));
    }

    // The clock is captured by reference and moved on 70 seconds after the dialog is shown. Row 5,
    // the time with seconds, still inserts 17:45:09, so the rows are fixed when the dialog opens.
    // The insert is a single undo step.
    void insertPutsTheRowAsItWasWhenOpened()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
        RichTextBox editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTest::keyClicks(&editor, QStringLiteral("It is now"));
        QDateTime now = Evening;
        DateTimeDialog dialog(nullptr, editor, [&now] { return now; });
        dialog.show();
        now = now.addSecs(70); // the child dawdles before pressing Insert
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstDateTime"));
        list->setCurrentRow(5);
        auto *insert = dialog.findChild<QPushButton *>(QStringLiteral("cmdInsert"));
        QVERIFY(insert->isDefault());
        QTest::mouseClick(insert, Qt::LeftButton);
        QCOMPARE(editor.text(), QStringLiteral("It is now 17:45:09")); // parted from the word before
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        editor.undo();
        QCOMPARE(editor.text(), QStringLiteral("It is now"));
    }

    // The 4-letter selection starting at 6 ("DATE") is replaced by row 1. The first click selects
    // the row; the double click inserts it and closes the dialog.
    void doubleClickReplacesTheSelection()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
        RichTextBox editor;
        editor.setPlainText(QStringLiteral("Date: DATE here"));
        editor.setSelectionStart(6);
        editor.setSelectionLength(4);
        DateTimeDialog dialog(nullptr, editor, [] { return Evening; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstDateTime"));
        const QRect row = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(editor.text(), QStringLiteral("Date: 05-Dec-26 here"));
        QVERIFY(!dialog.isVisible());
    }

    // Cancel leaves the text unchanged and the undo stack empty.
    void cancelInsertsNothing()
    {
        RichTextBox editor;
        editor.setPlainText(QStringLiteral("story"));
        DateTimeDialog dialog(nullptr, editor, [] { return Evening; });
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        QCOMPARE(editor.text(), QStringLiteral("story"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!editor.canUndo());
    }
};

QTEST_MAIN(TestDateTime)
#include "tst_datetime.moc"
