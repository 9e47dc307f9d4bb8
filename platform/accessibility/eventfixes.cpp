/*
 * Sits between Qt and the screen-reader bridge as the accessibility update handler. mend drops a
 * password box's revealing events, swaps the blank text of an expected removal for the words
 * expectRemoval recorded, and passes everything on through deliver. deliver hands events to the
 * handler that was installed before, or, when there was none, to Qt's own delivery. An expectation
 * lasts only until the next removal or update event of that object, matched or not.
 */
#include "platform/accessibility/eventfixes.h"

#include "platform/accessibility/lineeditaccessible.h"

#include <QAccessible>
#include <QPointer>

namespace {

// The handler that was in place before mend; null when Qt's default delivery was in place.
QAccessible::UpdateHandler passedOn = nullptr;

struct Removal
{
    QPointer<QObject> object;
    int position = -1;
    QString text;
};
// Only one pending removal is kept; a later expectRemoval replaces it.
Removal expected;

void deliver(QAccessibleEvent *event);

void mend(QAccessibleEvent *event)
{
    if (Accessibility::isHiddenFromScreenReaders(*event))
        return;
    const bool removing = event->type() == QAccessible::TextRemoved || event->type() == QAccessible::TextUpdated;
    if (removing && expected.object && event->object() == expected.object) {
        // Cleared on the first removal event from the object, so a mismatch drops the expectation
        // instead of waiting for a later match.
        const Removal removal = std::exchange(expected, Removal{});
        if (event->type() == QAccessible::TextRemoved) {
            auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
            // Matched by position and length: removing "cat" at 4 is told as "cat" when Qt reports
            // three characters removed at 4.
            if (removed->changePosition() == removal.position && removed->textRemoved().size() == removal.text.size()) {
                QAccessibleTextRemoveEvent told(removal.object, removal.position, removal.text);
                deliver(&told);
                return;
            }
        } else {
            auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
            if (updated->changePosition() == removal.position && updated->textRemoved().size() == removal.text.size()) {
                QAccessibleTextUpdateEvent told(removal.object, removal.position, removal.text, updated->textInserted());
                deliver(&told);
                return;
            }
        }
    }
    deliver(event);
}

void deliver(QAccessibleEvent *event)
{
    if (passedOn) {
        passedOn(event);
        return;
    }
    // Qt's own delivery runs while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(mend);
}

} // namespace

void Accessibility::installEventFixes()
{
    static const bool installed = [] {
        passedOn = QAccessible::installUpdateHandler(mend);
        return true;
    }();
    Q_UNUSED(installed);
}

void Accessibility::expectRemoval(QObject *object, int position, const QString &text)
{
    expected = {object, position, text};
}
