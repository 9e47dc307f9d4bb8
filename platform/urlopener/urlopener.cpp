/*
 * Decides whether an address is an absolute web or mail address, then either records it in the
 * test script or hands it to the desktop. open always runs the check first, so recorded addresses
 * have passed it too.
 */
#include "platform/urlopener/urlopener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
// Longer than any address a person types; a longer one is not an address.
constexpr int MaxAddressLength = 2048;
} // namespace

bool UrlOpener::isWebAddress(const QString &address)
{
    if (address.isEmpty() || address.size() > MaxAddressLength)
        return false;
    for (const QChar c : address) {
        if (c.category() == QChar::Other_Control || c.isSpace())
            return false;
    }
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return false;
}

bool UrlOpener::open(const QString &address)
{
    if (!isWebAddress(address))
        return false;
    UrlOpenerScript &script = UrlOpenerScript::instance();
    // While enabled the address is recorded and reported as opened, and the desktop is never
    // called.
    if (script.isEnabled()) {
        script.record(address);
        return true;
    }
    return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

UrlOpenerScript &UrlOpenerScript::instance()
{
    static UrlOpenerScript script;
    return script;
}
