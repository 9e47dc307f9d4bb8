#pragma once
// Hands an address to the desktop (the user's browser or mail program).
// Only web and mail addresses are ever opened: a path, a file: or smb:
// address or a scheme that starts a program is refused, whatever its source.
// Tests switch the script on; addresses are then recorded instead of opened.
#include <QString>
#include <QStringList>

namespace UrlOpener {
// True for an absolute http:, https: or mailto: address with something to
// open (a host for web addresses, a recipient for mail).
bool isWebAddress(const QString &address);

// Opens the address when it is a web address; false when it was refused or
// the desktop could not open it.
bool open(const QString &address);
} // namespace UrlOpener

class UrlOpenerScript
{
public:
    static UrlOpenerScript &instance();

    // While enabled nothing is handed to the desktop.
    void enable() { m_enabled = true; }
    void disable() { m_enabled = false; }
    bool isEnabled() const { return m_enabled; }

    // Addresses that would have been opened, in order.
    const QStringList &opened() const { return m_opened; }
    void reset() { m_opened.clear(); }

    void record(const QString &address) { m_opened.append(address); }

private:
    bool m_enabled = false;
    QStringList m_opened;
};
