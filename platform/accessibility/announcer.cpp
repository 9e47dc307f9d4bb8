/*
 * Makes a hidden one-pixel child of the window into the spoken message. announce puts the text in
 * that child's accessible name and raises an ObjectShow event for it. A factory, installed on the
 * first announcement, gives the child a Notification interface whose name is the text. The child
 * is found again by its object name among the window's direct children, so announce makes at most
 * one per window and later messages reuse it. lastAnnouncement reads the name back.
 */
#include "platform/accessibility/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// The object name that both the factory and announcementOf match on; a widget with any other name
// gets Qt's usual interface.
const char *const AnnouncementName = "announcement";

// An invisible, empty widget that screen readers know as a notification
// whose name is the message.
class Announcement : public QWidget
{
public:
    explicit Announcement(QWidget *window)
        : QWidget(window)
    {
        setObjectName(QLatin1String(AnnouncementName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(1, 1);
        hide();
    }
};

class AnnouncementAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncementAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        // Only the name carries the message; every other text of the notification stays empty.
        return t == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

QAccessibleInterface *announcementFactory(const QString &className, QObject *object)
{
    // Announcement has no Q_OBJECT, so Qt asks for it with the class name QWidget, and the object
    // name tells it apart from other plain widgets.
    if (object && object->isWidgetType() && object->objectName() == QLatin1String(AnnouncementName)
        && className == QLatin1String("QWidget"))
        return new AnnouncementAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

QWidget *announcementOf(const QWidget *window)
{
    // Looks among the top-level window's direct children, so any widget of the window finds the
    // same announcement; a null window gives null.
    return window ? window->window()->findChild<QWidget *>(QLatin1String(AnnouncementName),
                                                           Qt::FindDirectChildrenOnly)
                  : nullptr;
}

} // namespace

void Accessibility::announce(QWidget *window, const QString &text)
{
    if (!window || text.isEmpty())
        return;
    // The factory goes in once, on the first real announcement, through a function-local static.
    static const bool installed = [] {
        QAccessible::installFactory(announcementFactory);
        return true;
    }();
    Q_UNUSED(installed);
    QWidget *announcement = announcementOf(window);
    if (!announcement)
        announcement = new Announcement(window->window());
    // The name is set even when no screen reader is running, so lastAnnouncement reports the
    // message either way.
    announcement->setAccessibleName(text);
    if (!QAccessible::isActive())
        return;
    // Screen readers say a notification as it appears.
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString Accessibility::lastAnnouncement(const QWidget *window)
{
    const QWidget *announcement = announcementOf(window);
    return announcement ? announcement->accessibleName() : QString();
}
