#pragma once
// Says a short message to screen readers without moving the keyboard ("Read
// Aloud started", "Picture of a dog inserted"), as a live region would: a
// notification inside the window, shown for the moment it is told. Qt 6.4
// has no announcement of its own.
#include <QString>

class QWidget;

namespace Accessibility {

// Tells text from window (any widget of it).
void announce(QWidget *window, const QString &text);
// What was told last from window; empty when nothing was.
QString lastAnnouncement(const QWidget *window);

} // namespace Accessibility
