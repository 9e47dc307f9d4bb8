#pragma once
// The teacher's password that guards the options, as the per-machine hive
// keeps it. New passwords are stored as a salted PBKDF2 hash, so a child who
// can read the hive cannot read the password back; the older encoded form
// (EncodePassword) that existing hives hold still opens the gate. Passwords
// ignore case: they are lower-cased before they are hashed or encoded.
#include <QString>

namespace TeacherPassword {

// A new password has 6 to 12 of the characters A to Z, a to z and [ \ ] ^ _ `.
inline constexpr int MinimumLength = 6;
inline constexpr int MaximumLength = 12;
bool isAllowedCharacter(QChar c);

struct Stored
{
    enum State {
        Default,    // the hive holds no password: the default one applies
        Set,        // form holds the stored password
        Unreadable, // a password may be stored but cannot be read: nothing opens the gate
    };
    State state = Default;
    QString form; // Set only: the hashed or encoded form as stored
};

// Reads the stored password afresh from the per-machine hive.
Stored read();

// True when entered (as typed) is the password stored.
bool matches(const QString &entered, const Stored &stored);

// The stored form of a new password: "pbkdf2-sha256$ROUNDS$SALT$HASH", salt
// and hash in base64.
QString hash(const QString &plain);
bool isHashed(const QString &form);

// Stores a new password (empty: back to the default) and reads it back.
// False when the per-machine hive could not be written.
bool store(const QString &plain);

// What the gate says when the stored password cannot be read.
QString unreadableText();

} // namespace TeacherPassword
