#pragma once
// Tells screen readers where the keyboard is when Qt 6.4 does not: when a
// window comes (back) to the front, its focus widget is told again (Qt told
// it before the window was active, and screen readers drop what happens in
// a window that is not), and a list that is entered tells its current item,
// not only that it is a list.
#include <QObject>

class QWidget;

class FocusTeller : public QObject
{
    Q_OBJECT
public:
    // Watches every window of the application; safe to call more than once.
    static void install();

    // Tells where the keyboard is in widget: for a list, its current item.
    static void tell(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
