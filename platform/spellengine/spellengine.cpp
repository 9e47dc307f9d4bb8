/*
 * Finds and loads the spelling engine's shared library once per process and exposes its entry
 * points as a Calls table. All state lives in one static Loaded. load tries each candidate path in
 * turn, requires the eight SSCE_ calls, resolves the five PWSpell_ calls only if present, and
 * caches success or failure. setLibraryPath clears that cache and pins a single path for the next
 * load.
 */
#include "platform/spellengine/spellengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <memory>

namespace SpellEngine {

namespace {

struct Loaded
{
    std::unique_ptr<QLibrary> library;
    Calls calls;
    // Set on the first load whatever its outcome, so a failure is not retried until setLibraryPath
    // clears it.
    bool tried = false;
    bool ok = false;
    QString error;
    QString overridePath;
};

Loaded &state()
{
    static Loaded loaded;
    return loaded;
}

QStringList candidates()
{
    const Loaded &s = state();
    // An override path is the only candidate; no other location is tried.
    if (!s.overridePath.isEmpty())
        return {s.overridePath};
    QStringList paths;
    // applicationDirPath needs an application object. Without one, only the build folder and the
    // bare file name are tried.
    if (QCoreApplication::instance()) {
        const QDir programFolder(QCoreApplication::applicationDirPath());
        paths << programFolder.filePath(QStringLiteral("spelling/") + QString::fromLatin1(LibraryFileName))
              << programFolder.filePath(QString::fromLatin1(LibraryFileName));
    }
#ifdef PENWHIRL_SPELLENGINE_BUILD_DIR
    // Programs and tests run from the build tree find the library the build made.
    paths << QDir(QStringLiteral(PENWHIRL_SPELLENGINE_BUILD_DIR)).filePath(QString::fromLatin1(LibraryFileName));
#endif
    // A bare name with no slash is left to QLibrary's own search of the system library paths.
    paths << QString::fromLatin1(LibraryFileName);
    return paths;
}

template <typename Fn>
bool resolve(QLibrary &library, const char *name, Fn &target)
{
    // The cast gives the untyped symbol the field's function-pointer type. A missing symbol stores
    // null.
    target = reinterpret_cast<Fn>(library.resolve(name));
    return target != nullptr;
}

} // namespace

const Calls *load()
{
    Loaded &s = state();
    if (s.tried)
        return s.ok ? &s.calls : nullptr;
    s.tried = true;
    for (const QString &path : candidates()) {
        // Absent paths are skipped without touching error, so the message kept is the one from the
        // last library that existed but failed.
        if (path.contains(QLatin1Char('/')) && !QFileInfo::exists(path))
            continue;
        auto library = std::make_unique<QLibrary>(path);
        if (!library->load()) {
            s.error = library->errorString();
            continue;
        }
        Calls c;
        // The chain stops at the first missing call. The library is then unloaded and the next
        // candidate tried.
        const bool all = resolve(*library, "SSCE_GetRegTreeName", c.SSCE_GetRegTreeName)
            && resolve(*library, "SSCE_SetRegTreeName", c.SSCE_SetRegTreeName)
            && resolve(*library, "SSCE_GetSid", c.SSCE_GetSid)
            && resolve(*library, "SSCE_GetOption", c.SSCE_GetOption)
            && resolve(*library, "SSCE_SetOption", c.SSCE_SetOption)
            && resolve(*library, "SSCE_GetAutoCorrect", c.SSCE_GetAutoCorrect)
            && resolve(*library, "SSCE_SetAutoCorrect", c.SSCE_SetAutoCorrect)
            && resolve(*library, "SSCE_CheckCtrlDlgTmplt", c.SSCE_CheckCtrlDlgTmplt);
        if (!all) {
            s.error = QStringLiteral("%1 lacks the engine's calls").arg(path);
            library->unload();
            continue;
        }
        // These hooks are optional. A missing one is left null, so callers must check each pointer
        // before calling it.
        resolve(*library, "PWSpell_SetHostCalls", c.PWSpell_SetHostCalls);
        resolve(*library, "PWSpell_SetExtraWords", c.PWSpell_SetExtraWords);
        resolve(*library, "PWSpell_SetOptionsGate", c.PWSpell_SetOptionsGate);
        resolve(*library, "PWSpell_SetSpeaker", c.PWSpell_SetSpeaker);
        resolve(*library, "PWSpell_SetLanguage", c.PWSpell_SetLanguage);
        // Kept in the static state, so the library stays loaded for the rest of the process.
        s.library = std::move(library);
        s.calls = c;
        s.ok = true;
        s.error.clear();
        return &s.calls;
    }
    // Set only when no candidate left a more specific error.
    if (s.error.isEmpty())
        s.error = QStringLiteral("%1 was not found").arg(QString::fromLatin1(LibraryFileName));
    return nullptr;
}

QString loadError() { return state().error; }

void setLibraryPath(const QString &path)
{
    Loaded &s = state();
    // The library stays mapped: its dialogs' code may still be on the stack of
    // a caller; only the calls are forgotten.
    s.library.release();
    // A pointer returned by an earlier load points at this same table, so it now sees null calls
    // until the next successful load fills them.
    s.calls = Calls{};
    s.tried = false;
    s.ok = false;
    s.error.clear();
    s.overridePath = path;
}

} // namespace SpellEngine
