/*
 * Keeps the teacher's password in the per-machine hive and checks typed passwords against it.
 * read() sorts the stored value into absent, usable or unusable. matches() checks an entry against
 * that result, by PBKDF2 for the hashed form or by encodePassword for the older one. hash() builds
 * a new salted form, which store() writes and then reads back to confirm. Entries are lower-cased
 * in both forms, so case never matters.
 */
#include "services/teacherpassword.h"

#include "platform/registry/registry.h"
#include "services/filelocations.h"
#include "services/settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <optional>

namespace TeacherPassword {

namespace {

const QString ValueName = QStringLiteral("Password");
const QString HashScheme = QStringLiteral("pbkdf2-sha256");
constexpr QCryptographicHash::Algorithm HashAlgorithm = QCryptographicHash::Sha256;
// Slow enough to make guessing from a copied hive costly, quick enough for
// the gate (a few tenths of a second on a school's old laptop).
constexpr int Rounds = 60000;
// Stored forms that ask for more are refused rather than keep the gate busy.
constexpr int MaxRounds = 1000000;
constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;
constexpr auto Base64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

struct HashedForm
{
    int rounds = 0;
    QByteArray salt;
    QByteArray hash;
};

std::optional<HashedForm> parseHashed(const QString &form)
{
    // A usable hash splits into exactly four parts, as in "pbkdf2-sha256$60000$SALT$HASH"; base64
    // has no '$', so any other count is refused.
    const QStringList parts = form.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != HashScheme)
        return std::nullopt;
    bool ok = false;
    HashedForm h;
    h.rounds = parts[1].toInt(&ok);
    // Rounds outside 1 to MaxRounds are refused, so an altered value cannot keep the gate deriving
    // for minutes.
    if (!ok || h.rounds < 1 || h.rounds > MaxRounds)
        return std::nullopt;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), Base64 | QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(), Base64 | QByteArray::AbortOnBase64DecodingErrors);
    // Any non-base64 character aborts decoding. The salt may be any non-empty length, but the hash
    // must be exactly HashBytes, so sameBytes compares equal sizes.
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != HashBytes)
        return std::nullopt;
    h.salt = salt.decoded;
    h.hash = hash.decoded;
    return h;
}

QByteArray derive(const QString &plain, const QByteArray &salt, int rounds)
{
    // Lower-casing here is what makes "Owl" and "owl" derive the same key in both hash() and
    // matches().
    return QPasswordDigestor::deriveKeyPbkdf2(HashAlgorithm, plain.toLower().toUtf8(), salt, rounds, HashBytes);
}

// Takes as long whatever the first difference, so the time of a refusal
// says nothing about how close a guess came.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

bool isAllowedCharacter(QChar c)
{
    return c.unicode() >= u'A' && c.unicode() <= u'z';
}

Stored read()
{
    const RegQuery query = regQueryString(ValueName, Registry::HKEY_LOCAL_MACHINE, PenwhirlKey);
    switch (query.status) {
    case RegQuery::Missing: return {};
    case RegQuery::Unreadable: return {Stored::Unreadable, QString()};
    case RegQuery::Found: break;
    }
    // A hash we cannot use is no password at all, and certainly not the default one.
    if (query.text.startsWith(HashScheme + QLatin1Char('$')) && !parseHashed(query.text))
        return {Stored::Unreadable, QString()};
    // A valid hash and the older encoded form are both kept as stored; matches() tells them apart
    // again.
    return {Stored::Set, query.text};
}

bool matches(const QString &entered, const Stored &stored)
{
    if (entered.isEmpty())
        return false;
    switch (stored.state) {
    case Stored::Unreadable: return false;
    // The default is lower-case, so the entry is lower-cased before comparing.
    case Stored::Default: return entered.toLower() == DefaultPassword;
    case Stored::Set: break;
    }
    // Each hash is checked with its own salt and rounds, so forms made with other round counts
    // still match.
    if (const std::optional<HashedForm> h = parseHashed(stored.form))
        return sameBytes(derive(entered, h->salt, h->rounds), h->hash);
    return encodePassword(entered.toLower()) == stored.form;
}

QString hash(const QString &plain)
{
    // A fresh salt for every password, so storing the same password twice gives different forms.
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    // Without trailing '=', the 16-byte salt takes 22 base64 characters and the 32-byte hash 43.
    return QStringList{HashScheme, QString::number(Rounds), QString::fromLatin1(salt.toBase64(Base64)),
                       QString::fromLatin1(derive(plain, salt, Rounds).toBase64(Base64))}
        .join(QLatin1Char('$'));
}

bool isHashed(const QString &form)
{
    return parseHashed(form).has_value();
}

bool store(const QString &plain)
{
    const QString form = plain.isEmpty() ? QString() : hash(plain);
    regWriteString(ValueName, form, Registry::HKEY_LOCAL_MACHINE, PenwhirlKey);
    const RegQuery back = regQueryString(ValueName, Registry::HKEY_LOCAL_MACHINE, PenwhirlKey);
    // Success is judged only by reading back. For the default the value must be missing; otherwise
    // it must be found and equal to the form written.
    return form.isEmpty() ? back.status == RegQuery::Missing : back.status == RegQuery::Found && back.text == form;
}

QString unreadableText()
{
    return QCoreApplication::translate("TeacherPassword", "The teacher's password cannot be read, so the options stay locked.\n"
                          "Please ask the technician to check that everyone may read %1 and that it is not "
                          "damaged (see \"The teacher's password\" in Penwhirl's README, %2).")
        .arg(QDir::toNativeSeparators(regHiveFile(Registry::HKEY_LOCAL_MACHINE)), readmeFile());
}

} // namespace TeacherPassword
