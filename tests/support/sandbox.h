#pragma once
// A test's private folders: the settings store, HOME and the XDG folders point
// into a temporary folder, so that no test reads or writes the user's own
// (nor another test's). Also the small file helpers the tests share.
#include "platform/registry/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QString>

struct Sandbox
{
    QString registry; // the settings store's folder
    QString home;
    QString config;   // XDG_CONFIG_HOME
    QString data;     // XDG_DATA_HOME; left as it is when empty

    // The usual layout under root: root/registry, root/home and root/home/.config.
    static Sandbox under(const QString &root)
    {
        return {root + QStringLiteral("/registry"), root + QStringLiteral("/home"),
                root + QStringLiteral("/home/.config"), QString()};
    }

    // Points this process at the folders (before anything reads them); the
    // home folder is made.
    bool apply() const
    {
        qputenv(Registry::DirectoryVariable, QFile::encodeName(registry));
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        if (!data.isEmpty())
            qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        return QDir().mkpath(home);
    }

    // Points a second process, started with env, at the same folders.
    void applyTo(QProcessEnvironment &env) const
    {
        env.insert(QString::fromLatin1(Registry::DirectoryVariable), registry);
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        if (!data.isEmpty())
            env.insert(QStringLiteral("XDG_DATA_HOME"), data);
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
