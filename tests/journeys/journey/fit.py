"""Whether a window can be used on the screen: the window manager's frame
(title bar and close button included) inside the work area, and every button
of the window inside both the work area and the window."""

from . import a11y, x11


def problems(desktop, x_window, node=None, owner=None):
    """What does not fit, as sentences (empty when everything fits). With
    owner (the main window's frame rect), a dialog must also stand over it."""
    found = []
    area = desktop.work_area()
    frame = x_window.frame_rect()
    if not x11.inside(frame, area):
        found.append(f"{x_window.name()!r}: frame {frame} is not inside the work area {area}")
    if owner is not None:
        centre = (frame[0] + frame[2] // 2, frame[1] + frame[3] // 2)
        if not x11.inside(centre + (0, 0), owner):
            found.append(f"{x_window.name()!r}: frame {frame} does not stand over the main window {owner}")
    if node is not None:
        client = x_window.client_rect()
        for button in a11y.find_all(node, role_is="push button"):
            rect = a11y.extents(button)
            if rect[2] <= 0 or rect[3] <= 0:
                continue
            shown = a11y.visible_area(button, node)
            if shown and not x11.inside(rect, shown):
                if a11y.scrolls_into_sight(button, node):
                    continue  # on a page that scrolls: the wheel brings it into sight
                found.append(f"{x_window.name()!r}: button {a11y.name(button)!r} at {rect} is cut off "
                             f"(only {shown} of what holds it shows)")
                continue
            if not x11.inside(rect, area) or not x11.inside(rect, client):
                found.append(f"{x_window.name()!r}: button {a11y.name(button)!r} at {rect} is out of reach "
                             f"(window {client}, work area {area})")
    return found


def settled(x_window):
    """Waits until the window manager has framed the window (its extents are known)."""
    x11.wait_for(lambda: any(x_window.frame_extents()) and x_window.is_viewable(), 10,
                 f"{x_window.name()!r} to be framed")
    return x_window
