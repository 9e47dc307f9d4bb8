#pragma once
// A test's private folders: the settings store, HOME and the XDG folders point
// into a temporary folder, so that no test reads or writes the user's own
// (nor another test's). Also the small file helpers the tests share.
#include "platform/registry/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QList>
#include <QString>

#include <utility>

struct Sandbox
{
    QString registry; // the settings store's folder
    QString home;
    QString config;   // XDG_CONFIG_HOME
    QString data;     // XDG_DATA_HOME
    QString state;    // XDG_STATE_HOME
    QString cache;    // XDG_CACHE_HOME
    QString runtime;  // XDG_RUNTIME_DIR (made private to its owner)
    // A folder left empty is the usual one under home (root/run for the runtime folder).

    // The usual layout under root: root/registry, root/home with its .config,
    // .local/share, .local/state and .cache, and root/run.
    static Sandbox under(const QString &root)
    {
        Sandbox box;
        box.registry = root + QStringLiteral("/registry");
        box.home = root + QStringLiteral("/home");
        box.runtime = root + QStringLiteral("/run");
        return box;
    }

    // Points this process at the folders (before anything reads them); the
    // home and runtime folders are made.
    bool apply() const
    {
        const QList<std::pair<QByteArray, QString>> all = variables();
        for (const auto &[name, folder] : all)
            qputenv(name.constData(), QFile::encodeName(folder));
        return makeFolders();
    }

    // Points a second process, started with env, at the same folders.
    void applyTo(QProcessEnvironment &env) const
    {
        for (const auto &[name, folder] : variables())
            env.insert(QString::fromLatin1(name), folder);
        makeFolders();
    }

private:
    QList<std::pair<QByteArray, QString>> variables() const
    {
        const auto orUsual = [this](const QString &folder, const char *usual) {
            return folder.isEmpty() ? home + QLatin1Char('/') + QLatin1String(usual) : folder;
        };
        return {{Registry::DirectoryVariable, registry},
                {"HOME", home},
                {"XDG_CONFIG_HOME", orUsual(config, ".config")},
                {"XDG_DATA_HOME", orUsual(data, ".local/share")},
                {"XDG_STATE_HOME", orUsual(state, ".local/state")},
                {"XDG_CACHE_HOME", orUsual(cache, ".cache")},
                {"XDG_RUNTIME_DIR", runtimeFolder()}};
    }
    QString runtimeFolder() const { return runtime.isEmpty() ? home + QStringLiteral("/.run") : runtime; }
    bool makeFolders() const
    {
        const QString run = runtimeFolder();
        if (!QDir().mkpath(home) || !QDir().mkpath(run))
            return false;
        return QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

// The whole file; empty when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes bytes as the whole file; false unless every byte was written.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Takes the right to write into a folder (or to a file) away from its owner,
// and tells whether a write is now refused. Root writes anyway: a check that
// needs the refusal starts with RUN_AS_NORMAL_ACCOUNT() (normalaccount.h).
inline bool makeUnwritable(const QString &path)
{
    const QFileInfo info(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther
                                    | (info.isDir() ? QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther
                                                    : QFileDevice::Permissions()));
    if (!info.isDir())
        return !QFile(path).open(QIODevice::Append);
    QFile probe(QDir(path).filePath(QStringLiteral(".probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    return false;
}

// Gives the owner back the right to read and write path.
inline void makeWritable(const QString &path)
{
    const bool folder = QFileInfo(path).isDir();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                    | (folder ? QFileDevice::ExeOwner : QFileDevice::Permissions()));
}
