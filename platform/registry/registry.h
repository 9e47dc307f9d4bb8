#pragma once
// The program's settings store: text values under backslash key paths, kept in
// three separate hives (per user, per machine, default-user profile). Each hive
// is a small INI-style text file; see README.md for where they live.
//
// Nothing here ever reports an error to the user: a value that cannot be read
// gives its default, a write that cannot be done is dropped.
#include <QList>
#include <QString>
#include <QtGlobal>

namespace Registry {
enum Hive : quint32 {
    HKEY_CURRENT_USER = 0x80000001u,
    HKEY_LOCAL_MACHINE = 0x80000002u,
    HKEY_USERS = 0x80000003u,
};

// HKEY_USERS holds only the default-user profile, reached as ".default\" + key path.
inline const QString DefaultUserPrefix = QStringLiteral(".default\\");

// Environment variable that moves all three hive files into one folder
// (files "user.ini", "machine.ini", "default-user.ini"). Only a build made
// for the tests honours it; the program a school installs keeps its
// machine's files where only the administrator can change them.
inline constexpr char DirectoryVariable[] = "PENWHIRL_REGISTRY_DIR";

// Longest value a read returns, in UTF-8 bytes counting a terminating zero;
// longer values read as missing.
inline constexpr int MaxReadBytes = 255;
// Longest value a write accepts, in UTF-8 bytes; longer writes are dropped.
inline constexpr int MaxWriteBytes = 4096;
} // namespace Registry

struct RegValue
{
    QString name;
    QString text;
    bool operator==(const RegValue &) const = default;
};

// The value's text, or defaultText when it is missing, empty, too long or
// unreadable. A per-user value that is missing falls back to the same value
// in the default-user profile before the default applies.
QString regReadString(const QString &name, Registry::Hive hive, const QString &path,
                      const QString &defaultText);

// A value read with what became of the reading. Unreadable: the hive exists
// but cannot be read or is damaged, or the value is too long to read, so
// whatever it holds is unknown.
struct RegQuery
{
    enum Status { Found, Missing, Unreadable };
    Status status = Missing;
    QString text; // Found only; never empty then
};

// The value under name in this hive alone, with no fallback or default; an
// empty value counts as missing.
RegQuery regQueryString(const QString &name, Registry::Hive hive, const QString &path);

// The file that holds the hive (for telling a technician what to look at).
QString regHiveFile(Registry::Hive hive);

// The value the school locked under name for every account (the locked
// settings file, as a user's hive is written); missing when it locked none;
// unreadable when the file is there but cannot be read or is damaged (a
// lock is never made up, but the school is told its locks do not hold).
RegQuery regLockedString(const QString &name, const QString &path);
// The file of the locked settings (for telling a technician where they are).
QString regLockedFile();

// Stores text under name, creating the key when needed.
void regWriteString(const QString &name, const QString &text, Registry::Hive hive,
                    const QString &path);

// Every value of the key, in stored order; empty when the key is missing.
QList<RegValue> regEnumValues(Registry::Hive hive, const QString &path);

// Creates the key when needed and adds each value whose name the key does not
// hold yet (a value stored empty counts as held). Existing values are never
// changed. All in one step, so a second instance cannot interleave. Returns
// false when the hive cannot be written.
bool regAddMissingValues(Registry::Hive hive, const QString &path, const QList<RegValue> &values);
