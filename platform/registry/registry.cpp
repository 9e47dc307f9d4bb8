/*
 * Implements the reg* functions over hive files: each call maps a hive and key path to a file and
 * key with HiveLocation::resolve, then reads with HiveFile::load or changes with HiveFile::update.
 * Reads load the whole file on each call and take no lock. A text whose UTF-8 form plus one byte
 * exceeds Registry::MaxReadBytes counts as absent for regReadString and regLockedString, but as
 * unreadable for regQueryString. regReadString falls back from the per-user hive to the
 * default-user profile, then to the caller's default.
 */
#include "platform/registry/registry.h"

#include "platform/registry/hivefile.h"
#include "platform/registry/hivelocation.h"

namespace {

// The stored text, or an empty text when it is missing or too long to read.
QString storedText(const QString &name, Registry::Hive hive, const QString &path)
{
    const HiveLocation::Target target = HiveLocation::resolve(hive, path);
    if (target.file.isEmpty())
        return QString();
    // load leaves the contents empty unless the file is Good, so missing, damaged and unreadable
    // files all read as no value here.
    const std::optional<QString> text = HiveFile::load(target.file).contents.value(target.key, name);
    // The extra byte means a text of exactly MaxReadBytes bytes already counts as too long.
    if (!text || text->toUtf8().size() + 1 > Registry::MaxReadBytes)
        return QString();
    return *text;
}

} // namespace

QString regReadString(const QString &name, Registry::Hive hive, const QString &path,
                      const QString &defaultText)
{
    const QString text = storedText(name, hive, path);
    // An empty stored value falls through like a missing one, so it never hides the profile's
    // value.
    if (!text.isEmpty())
        return text;
    if (hive == Registry::HKEY_CURRENT_USER)
        return regReadString(name, Registry::HKEY_USERS, Registry::DefaultUserPrefix + path, defaultText);
    return defaultText;
}

RegQuery regQueryString(const QString &name, Registry::Hive hive, const QString &path)
{
    const HiveLocation::Target target = HiveLocation::resolve(hive, path);
    if (target.file.isEmpty())
        return {};
    const HiveFile::Loaded loaded = HiveFile::load(target.file);
    // Unlike storedText, a damaged or unreadable file is told apart from a missing one, whose
    // empty contents fall through to "not found".
    if (loaded.state == HiveFile::State::Unreadable || loaded.state == HiveFile::State::Damaged)
        return {RegQuery::Unreadable, QString()};
    const std::optional<QString> text = loaded.contents.value(target.key, name);
    // An empty value is reported the same as an absent one.
    if (!text || text->isEmpty())
        return {};
    if (text->toUtf8().size() + 1 > Registry::MaxReadBytes)
        return {RegQuery::Unreadable, QString()};
    return {RegQuery::Found, *text};
}

QString regHiveFile(Registry::Hive hive)
{
    // resolve rejects every HKEY_USERS path but ".default" and the prefixed ones, so the hive's
    // own file needs ".default"; other hives use the empty key.
    return HiveLocation::resolve(hive, hive == Registry::HKEY_USERS ? QStringLiteral(".default") : QString()).file;
}

RegQuery regLockedString(const QString &name, const QString &path)
{
    const HiveFile::Loaded loaded = HiveFile::load(HiveLocation::lockedFile());
    // A file there that cannot be read may lock anything: not "none locked".
    if (loaded.state == HiveFile::State::Unreadable || loaded.state == HiveFile::State::Damaged)
        return {RegQuery::Unreadable, QString()};
    // The path is used directly as the key, with no HKEY_USERS prefix handling or
    // control-character check.
    const std::optional<QString> text = loaded.contents.value(path, name);
    // Here an overlong locked text counts as not locked, where regQueryString reports it as
    // unreadable.
    if (!text || text->isEmpty() || text->toUtf8().size() + 1 > Registry::MaxReadBytes)
        return {};
    return {RegQuery::Found, *text};
}

QString regLockedFile() { return HiveLocation::lockedFile(); }

void regWriteString(const QString &name, const QString &text, Registry::Hive hive, const QString &path)
{
    const HiveLocation::Target target = HiveLocation::resolve(hive, path);
    // A text over MaxWriteBytes, or a path with no store, is dropped without any report.
    if (target.file.isEmpty() || text.toUtf8().size() > Registry::MaxWriteBytes)
        return;
    HiveFile::update(target.file, [&](HiveContents &contents) {
        // An unchanged text returns false, so update rewrites nothing; a missing value compares
        // unequal and gets written.
        if (contents.value(target.key, name) == text)
            return false;
        contents.setValue(target.key, name, text);
        return true;
    });
}

QList<RegValue> regEnumValues(Registry::Hive hive, const QString &path)
{
    const HiveLocation::Target target = HiveLocation::resolve(hive, path);
    if (target.file.isEmpty())
        return {};
    // The load state is not checked, so a damaged or unreadable hive lists no values.
    return HiveFile::load(target.file).contents.values(target.key);
}

bool regAddMissingValues(Registry::Hive hive, const QString &path, const QList<RegValue> &values)
{
    const HiveLocation::Target target = HiveLocation::resolve(hive, path);
    if (target.file.isEmpty())
        return false;
    return HiveFile::update(target.file, [&](HiveContents &contents) {
        // A missing key counts as a change, so even an empty list writes its header; present
        // values keep their text, even an empty one.
        bool changed = !contents.hasKey(target.key);
        contents.createKey(target.key);
        for (const RegValue &value : values) {
            if (!contents.value(target.key, value.name)) {
                contents.setValue(target.key, value.name, value.text);
                changed = true;
            }
        }
        return changed;
    });
}
