#pragma once
// The program's settings: the values under its key in the settings store.
// One Settings object, owned with the program's shared services, holds them
// for every window; windows follow changed() rather than reading the store.
#include "services/filelocations.h"

#include <QObject>
#include <QString>
#include <array>

inline const QString PenwhirlKey = QStringLiteral("Software\\Barvosk Soft\\Penwhirl");

// Speech: "Rate" (words per minute) and "Speak As You Type" (yes or no),
// under this key of the user's settings.
inline const QString SpeechKey = PenwhirlKey + QStringLiteral("\\Speech");

// The password that applies while none is stored.
inline const QString DefaultPassword = QStringLiteral("mirabel");

QString boolToYesNo(bool value);
// True exactly when the text, lower-cased, is "yes".
bool yesNoToBool(const QString &text);
// The leading number of the text ("12pt" gives 12), rounded halves to even;
// 0 when the text does not start with a number or the number is too large.
int fontSizeFromText(const QString &text);
// One-way transform in which the options password is stored; same length as plain.
QString encodePassword(const QString &plain);

// Copies into the user's key every value of the default-user profile that the
// user does not have yet; creates the user's key when missing.
void seedUserSettings();

class Settings : public QObject
{
    Q_OBJECT
public:
    // Every value this object reads or writes; the names they are stored
    // under are in one table in settings.cpp.
    enum class Value {
        DefaultFont,
        FontSize,
        ViewRuler,
        DocMaximised,
        BigButtons,
        OpenDocument, // the six file locations, in FileLocationRow order
        SaveDocument,
        OpenWordBank,
        DefaultWordBank,
        SaveWordBank,
        InsertPicture,
        WordPrediction,
        SpeechRate,
        SpeakAsYouType,
        SpokenSlips,       // how Speak as You Type says a word the dictionary does not know
        WordConfusions,    // the spelling check flags real words in the wrong place
        Language,
        HighContrast,
    };
    static constexpr int ValueCount = int(Value::HighContrast) + 1;
    static Value locationValue(FileLocationRow row) { return Value(int(Value::OpenDocument) + int(row)); }

    // The colours of the windows: the desktop's, or one of the two
    // high-contrast choices (stored as "no", "black on white", "yellow on black").
    enum class Contrast { Usual, BlackOnWhite, YellowOnBlack };

    explicit Settings(QObject *parent = nullptr);

    // The name a value is stored under, and the key of the store holding it.
    static QString storedName(Value value);
    static QString storeKey(Value value);

    // Reads every value afresh from the store; unsaved changes are dropped.
    // A value the school locked (regLockedString) wins over the user's own.
    void read();
    // True when the school locked the value: it holds whatever the user's
    // file says, and setting it does nothing.
    bool isLocked(Value value) const { return m_locked.at(int(value)); }
    // What a control of a locked value says when pointed at.
    static QString lockedText();
    // True when the school's file of locked values is there but cannot be
    // read (or is damaged): then nothing is locked, and the teacher is told
    // so in these words, which name the file.
    bool locksUnreadable() const { return m_locksUnreadable; }
    static QString locksUnreadableText();

    // Writes the values changed since the last read or save, in the order of
    // the table; true when the store took every one of them. The values stay
    // in effect either way (revert() goes back to the stored ones).
    bool save();
    // Drops the changes not saved successfully and takes the stored values again.
    void revert();

    // As stored at the last read (a hash, or the older encoded form); the
    // gate reads the stored password afresh each time (TeacherPassword).
    QString storedPassword() const { return m_storedPassword; }

    QString defaultFont() const { return m_current.at(int(Value::DefaultFont)); }
    void setDefaultFont(const QString &family);
    int defaultFontSize() const { return fontSizeFromText(m_current.at(int(Value::FontSize))); }
    // The size as the teacher gave it ("16pt", or "16"), kept as given.
    void setDefaultFontSize(const QString &text);
    bool viewRuler() const { return flag(Value::ViewRuler); }
    void setViewRuler(bool on);
    bool docMaximised() const { return flag(Value::DocMaximised); }
    void setDocMaximised(bool on);
    // Big toolbar buttons with captions, larger text for the youngest.
    bool bigButtons() const { return flag(Value::BigButtons); }
    void setBigButtons(bool on);
    Contrast contrast() const;
    void setContrast(Contrast contrast);

    // The folder (for DefaultWordBankRow, the file) a file dialog starts from.
    QString location(FileLocationRow row) const { return m_current.at(int(locationValue(row))); }
    // The stored folder, or the row's default when none is stored.
    QString locationOrDefault(FileLocationRow row) const;
    void setLocation(FileLocationRow row, const QString &path);

    // Offers predicted words while the child types; off unless the user (or
    // the default-user profile a teacher set) says yes.
    bool wordPrediction() const { return flag(Value::WordPrediction); }
    void setWordPrediction(bool on);
    // Words per minute, within the speech engine's limits.
    int speechRate() const;
    bool speakAsYouType() const { return flag(Value::SpeakAsYouType); }
    void setSpeakAsYouType(bool on);
    // A word that Speak as You Type finds misspelt is spelt out letter by
    // letter (at first), or said after a short sound: the child hears it
    // is not right yet. Stored as "letters" or "sound".
    enum class SlipSpeech { Letters, Sound };
    SlipSpeech slipSpeech() const;
    void setSlipSpeech(SlipSpeech how);
    // Check Spelling flags common confusions of early writers (there/their,
    // to/too/two...) in context; off unless the teacher switches it on.
    bool wordConfusions() const { return flag(Value::WordConfusions); }
    void setWordConfusions(bool on);
    // The language of the windows, as its code ("cy"); empty: the computer's.
    QString language() const { return m_current.at(int(Value::Language)); }
    void setLanguage(const QString &code);
    // The language chosen, or with none the computer's (as far as Penwhirl has it).
    const Language &windowLanguage() const;
    // The stored language, read before there are settings to read (the
    // windows take their language as they are made).
    static QString storedLanguage();

signals:
    // Values took effect: read, saved, or taken back.
    void changed();

private:
    bool flag(Value value) const { return yesNoToBool(m_current.at(int(value))); }
    void set(Value value, const QString &text);

    // Each value as text, the way the store holds it.
    using Texts = std::array<QString, ValueCount>;
    Texts m_current;
    Texts m_stored;
    std::array<bool, ValueCount> m_unsaved = {};
    std::array<bool, ValueCount> m_locked = {};
    bool m_locksUnreadable = false;
    QString m_storedPassword;
};
