#pragma once
// Answers the real modal dialogs of a test as they come up, one step for
// each new dialog, in order: the step gets the dialog and clicks or closes
// it as a child would. Dialogs beyond the steps are rejected, and counted.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

class ModalDriver
{
public:
    using Step = std::function<void(QDialog *)>;

    explicit ModalDriver(QList<Step> steps)
        : m_steps(std::move(steps))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog == m_current)
                return;
            m_current = dialog;
            if (m_done < m_steps.size()) {
                m_steps.at(m_done++)(dialog);
            } else {
                ++m_extra;
                dialog->reject();
            }
        });
        m_timer.start(0);
    }

    // The steps taken, and the dialogs that came up after the last step.
    int done() const { return m_done; }
    int extra() const { return m_extra; }

    // A step: the message box's button of that kind.
    static Step click(QMessageBox::StandardButton which)
    {
        return [which](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (QAbstractButton *button = box ? box->button(which) : nullptr)
                button->click();
            else
                dialog->reject();
        };
    }
    static Step reject()
    {
        return [](QDialog *dialog) { dialog->reject(); };
    }

private:
    QList<Step> m_steps;
    QPointer<QDialog> m_current;
    int m_done = 0;
    int m_extra = 0;
    QTimer m_timer;
};
