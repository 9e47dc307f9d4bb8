#pragma once
// Works the real dialogs of a test as they come up, the one driver every
// test shares: each step runs on its dialog once that dialog is in front,
// in order, and clicks, types or closes as a child would.
//
//     ModalDriver driver({ModalDriver::click(QMessageBox::Yes), ModalDriver::reject()});
//                                         // each new modal dialog in turn
//     driver.on("CHECKSPELLINGDLG", step); // the modal dialog of that name or class,
//                                         // as often as it comes to the front again
//     driver.onWindow("frmWordBank", step); // a new window of that name or class,
//                                         // modal or not
//
// A step runs in a turn of the event loop of its own, so that a dialog it
// opens (a click that runs another dialog) is worked by the steps after it
// while it waits. A modal dialog in front with no step left for it (and no
// step running on it) is rejected and counted, once it has stayed in front
// for a few turns of the event loop (a dialog that a step just closed may
// still be on its way out).
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <deque>
#include <functional>

class ModalDriver : public QObject
{
public:
    using Step = std::function<void(QDialog *)>;
    using WindowStep = std::function<void(QWidget *)>;

    // Each new modal dialog in turn gets the next of steps; none: every
    // modal dialog is rejected and counted.
    explicit ModalDriver(const QList<Step> &steps = {})
    {
        for (const Step &step : steps)
            m_steps.push_back({QString(), false, [step](QWidget *w) { step(static_cast<QDialog *>(w)); }});
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                m_shownBefore.insert(w);
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::tick);
        m_timer.start();
    }

    // The next step runs on the modal dialog of this object name or class.
    ModalDriver &on(const QString &dialog, Step step)
    {
        m_steps.push_back({dialog, false, [step = std::move(step)](QWidget *w) { step(static_cast<QDialog *>(w)); }});
        return *this;
    }
    // The next step runs on a window of this object name or class that was
    // not shown when the driver was made, modal or not.
    ModalDriver &onWindow(const QString &window, WindowStep step)
    {
        m_steps.push_back({window, true, std::move(step)});
        return *this;
    }

    int done() const { return m_done; }               // steps run
    bool finished() const { return m_steps.empty() && !m_starting; }
    int extra() const { return int(m_extras.size()); } // dialogs rejected with no step for them
    QStringList extras() const { return m_extras; }    // their classes, in order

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
    struct Pending
    {
        QString target;  // object name or class; empty: any new modal dialog
        bool anyWindow;  // a new window, modal or not
        WindowStep step;
    };

    static constexpr int SettleTurns = 3;

    static bool named(const QWidget *w, const QString &target)
    {
        return w->objectName() == target || w->inherits(target.toLatin1().constData());
    }

    QWidget *targetOf(const Pending &next) const
    {
        if (next.anyWindow) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && !m_shownBefore.contains(w) && named(w, next.target))
                    return w;
            return nullptr;
        }
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return nullptr;
        if (next.target.isEmpty())
            return dialog != m_last ? dialog : nullptr;
        return named(dialog, next.target) ? dialog : nullptr;
    }

    void tick()
    {
        if (m_starting)
            return;
        if (!m_steps.empty()) {
            m_unscripted = nullptr;
            if (QWidget *target = targetOf(m_steps.front()))
                start(target);
            return;
        }
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || m_running.contains(dialog)) {
            m_unscripted = nullptr;
            return;
        }
        if (dialog != m_unscripted) {
            m_unscripted = dialog;
            m_turns = 0;
            return;
        }
        if (++m_turns < SettleTurns)
            return;
        m_extras << QString::fromLatin1(dialog->metaObject()->className());
        qWarning("no step for the dialog %s \"%s\": rejected", dialog->metaObject()->className(),
                 qPrintable(dialog->objectName()));
        m_unscripted = nullptr;
        dialog->reject();
    }

    void start(QWidget *target)
    {
        Pending next = std::move(m_steps.front());
        m_steps.pop_front();
        m_starting = true;
        m_last = target;
        // Its own turn: this timer's slot returns first, so that it fires in
        // any dialog the step runs.
        QTimer::singleShot(0, this, [this, step = std::move(next.step), target = QPointer<QWidget>(target)] {
            m_starting = false;
            ++m_done;
            if (!target)
                return;
            m_running.insert(target);
            step(target);
            m_running.remove(target);
        });
    }

    std::deque<Pending> m_steps;
    QSet<QWidget *> m_shownBefore;
    QSet<QWidget *> m_running; // dialogs a step is working on now
    QPointer<QWidget> m_last;  // the last dialog a step went to
    QPointer<QDialog> m_unscripted;
    int m_turns = 0;
    bool m_starting = false;
    int m_done = 0;
    QStringList m_extras;
    QTimer m_timer;
};
