#include "platform/registry/hivelocation.h"

#include <QStandardPaths>

namespace HiveLocation {
namespace {

// The school's files are at fixed places: nothing a child controls (the
// environment, XDG_CONFIG_DIRS, the command line, her own files) moves them.
const QString MachineFile = QStringLiteral("/etc/xdg/penwhirl/machine.ini");
// The default-user profile is the template of new users' homes, so a new
// account starts with a copy of it as its own per-user hive.
const QString ProfileFile = QStringLiteral("/etc/skel/.config/penwhirl/user.ini");

// The folder the tests keep their hives in; only a build made for the tests
// (PENWHIRL_TESTS) looks at the variable at all.
QString testFolder()
{
#ifdef PENWHIRL_TEST_HOOKS
    return qEnvironmentVariable(Registry::DirectoryVariable);
#else
    return QString();
#endif
}

QString hiveFile(Registry::Hive hive)
{
    const QString dir = testFolder();
    const bool moved = !dir.isEmpty();
    switch (hive) {
    case Registry::HKEY_CURRENT_USER: {
        if (moved)
            return dir + QStringLiteral("/user.ini");
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        return config.isEmpty() ? QString() : config + QStringLiteral("/penwhirl/user.ini");
    }
    case Registry::HKEY_LOCAL_MACHINE:
        return moved ? dir + QStringLiteral("/machine.ini") : MachineFile;
    case Registry::HKEY_USERS:
        return moved ? dir + QStringLiteral("/default-user.ini") : ProfileFile;
    }
    return QString();
}

// Key paths become section headers, which carry no escapes.
bool isStorableKey(const QString &key)
{
    for (QChar c : key) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

} // namespace

Target resolve(Registry::Hive hive, const QString &path)
{
    QString key = path;
    if (hive == Registry::HKEY_USERS) {
        // Only the default-user profile exists under HKEY_USERS.
        if (path.compare(QStringLiteral(".default"), Qt::CaseInsensitive) == 0)
            key.clear();
        else if (path.startsWith(Registry::DefaultUserPrefix, Qt::CaseInsensitive))
            key = path.mid(Registry::DefaultUserPrefix.size());
        else
            return {};
    }
    if (!isStorableKey(key))
        return {};
    const QString file = hiveFile(hive);
    if (file.isEmpty())
        return {};
    return {file, key};
}

} // namespace HiveLocation
