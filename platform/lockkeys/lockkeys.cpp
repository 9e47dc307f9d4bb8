/*
 * Reads the Caps Lock and Num Lock lights from the X server through XKB, answering nullopt
 * whenever the state cannot be known.
 */
#include "platform/lockkeys/lockkeys.h"

#include <QGuiApplication>

#if defined(PENWHIRL_HAVE_XKB)
#include <X11/XKBlib.h>
#endif

namespace {

std::optional<bool> indicator(const char *name)
{
#if defined(PENWHIRL_HAVE_XKB) && QT_CONFIG(xcb)
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    // With no Qt application, or when not running on X11, the state is unknown.
    if (!display)
        return std::nullopt;
    // Only an existing atom: asking must never add names to the server.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None)
        return std::nullopt;
    Bool on = False;
    // A failed query also reads as unknown, not as off.
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on != False;
#else
    Q_UNUSED(name);
    return std::nullopt;
#endif
}

} // namespace

namespace LockKeys {
std::optional<bool> capsLock() { return indicator("Caps Lock"); }
std::optional<bool> numLock() { return indicator("Num Lock"); }
} // namespace LockKeys
