#pragma once
// The program's settings: the values under its key in the settings store,
// read into process-wide values by ReadSettings.
#include <QString>

inline const QString PenwhirlKey = QStringLiteral("Software\\Barvosk Soft\\Penwhirl");

// Speech: "Rate" (words per minute) and "Speak As You Type" (yes or no),
// under this key of the user's settings.
inline const QString SpeechKey = PenwhirlKey + QStringLiteral("\\Speech");

// The password that applies while none is stored.
inline const QString DefaultPassword = QStringLiteral("mirabel");

namespace Settings { // process-wide values, assigned only by ReadSettings
// As stored at the last read (a hash, or the older encoded form); the gate
// reads the stored password afresh each time (TeacherPassword).
extern QString StoredPassword;
extern QString DefaultFont;
extern int DefaultFontSize;
extern bool ViewRuler;
extern bool DocMaximised;
extern bool BigButtons;      // big toolbar buttons with captions, larger text for the youngest
extern int SpeechRate;      // words per minute, within the speech engine's limits
extern bool SpeakAsYouType;
extern bool WordPrediction; // "Word Prediction" under the program's key
} // namespace Settings

QString BoolToYesNo(bool value);
// True exactly when the text, lower-cased, is "yes".
bool YesNoToBool(const QString &text);
// The leading number of the text ("12pt" gives 12), rounded halves to even;
// 0 when the text does not start with a number or the number is too large.
int FontSizeFromText(const QString &text);
// One-way transform in which the options password is stored; same length as plain.
QString EncodePassword(const QString &plain);

// Copies into the user's key every value of the default-user profile that the
// user does not have yet; creates the user's key when missing.
void SeedUserSettings();
// Speaks as the child types, or stops, from now on and in later sessions.
void SaveSpeakAsYouType(bool on);
// Offers predicted words while the child types, or stops, from now on and in later sessions.
void SaveWordPrediction(bool on);
// Reads every setting, the file locations included, into the process-wide values.
void ReadSettings();
