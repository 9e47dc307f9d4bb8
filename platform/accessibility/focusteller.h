#pragma once
// Keeps the keyboard somewhere and tells screen readers where, where Qt 6.4
// does not: a window that has the keyboard focus but lost its activation to
// a closing pop-up list is made active again; when a window comes (back) to
// the front, its activation and its focus widget are told again (Qt told them
// before, or not at all, and screen readers drop what happens in a window
// they believe inactive); and a list that is entered tells its current item,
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
