/*
 * Holds every option as text, kept in lists indexed by Settings::Value: the current value, the
 * value the store is known to hold, whether the value awaits writing, and whether the school has
 * locked it. read() fills these from the user's program and speech keys and the school's locks,
 * then counts everything as stored. Setters go through set(), which ignores locked values and
 * marks a value unsaved only when it differs from the stored one. save() writes the unsaved values
 * and counts as stored only what the store then shows, while revert() returns to the stored
 * values. The file also has the yes/no, font-size and password text conversions.
 */
#include "services/settings.h"

#include "services/filelocations.h"
#include "services/translations.h"
#include "platform/fontfamily.h"
#include "platform/registry/registry.h"
#include "platform/speech/speechengine.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <limits>

namespace {
// A table row that ties a value to the name it is stored under and to the key that holds it.
struct StoredValue
{
    Settings::Value value;
    const char *name;
    bool speech; // under SpeechKey rather than the program's own key
};

// Every value's stored name, in the order an options save writes them.
constexpr StoredValue StoredValues[Settings::ValueCount] = {
    {Settings::Value::DefaultFont, "Default Font", false},
    {Settings::Value::FontSize, "Font Size", false},
    {Settings::Value::ViewRuler, "View Ruler", false},
    {Settings::Value::DocMaximised, "Doc Maximised", false},
    {Settings::Value::BigButtons, "Big Buttons", false},
    // The file locations: their English captions, which older versions stored them under.
    {Settings::Value::OpenDocument, "Open Document", false},
    {Settings::Value::SaveDocument, "Save Document", false},
    {Settings::Value::OpenWordBank, "Open Word Bank", false},
    {Settings::Value::DefaultWordBank, "Default Word Bank", false},
    {Settings::Value::SaveWordBank, "Save Word Bank", false},
    {Settings::Value::InsertPicture, "Insert Picture", false},
    {Settings::Value::WordPrediction, "Word Prediction", false},
    {Settings::Value::SpeechRate, "Rate", true},
    {Settings::Value::SpeakAsYouType, "Speak As You Type", true},
    {Settings::Value::SpokenSlips, "Spoken Slips", true},
    {Settings::Value::WordConfusions, "Spelling Confusions", false},
    {Settings::Value::Language, "Language", false},
    {Settings::Value::HighContrast, "High Contrast", false},
};

// How each contrast choice is stored; "yes" reads as the first high-contrast one.
const char *const ContrastTexts[] = {"no", "black on white", "yellow on black"};
// Checked at compile time, this lets storedName and storeKey index the table by int(value). A row
// out of place stops the build.
constexpr bool tableInOrder()
{
    for (int i = 0; i < Settings::ValueCount; ++i)
        if (int(StoredValues[i].value) != i)
            return false;
    return true;
}
static_assert(tableInOrder(), "one row a value, in the order of Settings::Value");

// This name is read from the machine-wide key, not the user's, in read().
const QString PasswordName = QStringLiteral("Password");
} // namespace

QString boolToYesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// Only "yes" counts as true, in any letter case. "on", "1", " yes" with a space, and empty text
// are all false.
bool yesNoToBool(const QString &text)
{
    return text.toLower() == QLatin1String("yes");
}

// Leading spaces and tabs are skipped, and reading stops at the first character that is neither a
// digit nor the single point, so "16pt" gives 16. The fraction is used only for rounding.
int fontSizeFromText(const QString &text)
{
    auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;

    // Whole part, stopping at the first value that no longer fits an int.
    qint64 whole = 0;
    bool any = false;
    for (; i < text.size() && isDigit(text.at(i)); ++i) {
        // whole is 64-bit and checked after every digit, so it exceeds int at most by one digit's
        // worth and cannot overflow. "3000000000" gives 0.
        whole = whole * 10 + (text.at(i).unicode() - '0');
        if (whole > std::numeric_limits<int>::max())
            return 0;
        any = true;
    }

    // Rounding from the decimal digits themselves keeps ties exact:
    // "12.5" is a tie (to even, 12) while "12.5000001" rounds up.
    int firstFraction = -1;
    bool restNonZero = false;
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        for (++i; i < text.size() && isDigit(text.at(i)); ++i) {
            const int digit = text.at(i).unicode() - '0';
            if (firstFraction < 0)
                firstFraction = digit;
            else if (digit != 0)
                restNonZero = true;
            any = true;
        }
    }
    // No digit on either side of the point gives 0. This covers "", "pt" and ".".
    if (!any)
        return 0;
    // "12.5" stays 12, "13.5" gives 14, "12.51" and "12.6" give 13, and "12.49" gives 12. ".7"
    // gives 1.
    const bool up = firstFraction > 5 || (firstFraction == 5 && (restNonZero || whole % 2 == 1));
    if (up)
        ++whole;
    // Rounding up from the int maximum ("2147483647.6") overflows, so the result is 0.
    return whole > std::numeric_limits<int>::max() ? 0 : int(whole);
}

// Each output character depends on the current input character and the one before it, and the
// first starts from a previous value of 31. "A" (65) gives t = 65 + 31 - 65 = 31, so the output is
// character 96. The loop runs over UTF-16 units, so a character beyond the Basic Multilingual
// Plane becomes two '?'. The output always has as many units as the input.
QString encodePassword(const QString &plain)
{
    QString encoded;
    encoded.reserve(plain.size());
    qint32 previous = 31;
    for (QChar c : plain) {
        // Characters outside Latin-1 count as "?", as an ANSI conversion would give.
        const qint32 code = c.unicode() < 256 ? qint32(c.unicode()) : qint32('?');
        const qint32 t = code + previous - 65;
        encoded += QChar(char16_t(65 + t % 58)); // % truncates: the sign of t
        previous = code;
    }
    return encoded;
}

// Hands the values in the default user's profile under each key to regAddMissingValues for the
// current user.
void seedUserSettings()
{
    // The speech settings sit in a key of their own; a school presets them
    // in the profile just the same.
    for (const QString &key : {PenwhirlKey, SpeechKey}) {
        const QList<RegValue> profile = regEnumValues(Registry::HKEY_USERS, Registry::DefaultUserPrefix + key);
        // The program's key is passed on even when the profile holds nothing for it. The speech
        // key is passed on only when the profile has values there.
        if (key == PenwhirlKey || !profile.isEmpty())
            regAddMissingValues(Registry::HKEY_CURRENT_USER, key, profile);
    }
}

// Copying these into m_stored means set() before any read() compares against them, so choosing a
// default leaves nothing unsaved.
Settings::Settings(QObject *parent) : QObject(parent)
{
    // Before the first read, what a user who never chose anything gets.
    m_current[int(Value::DefaultFont)] = QStringLiteral("Arial");
    m_current[int(Value::FontSize)] = QStringLiteral("12");
    m_current[int(Value::ViewRuler)] = boolToYesNo(true);
    m_current[int(Value::DocMaximised)] = boolToYesNo(true);
    m_current[int(Value::BigButtons)] = boolToYesNo(false);
    m_current[int(Value::HighContrast)] = boolToYesNo(false);
    m_current[int(Value::WordPrediction)] = boolToYesNo(false);
    m_current[int(Value::SpeakAsYouType)] = boolToYesNo(false);
    m_current[int(Value::SpokenSlips)] = QStringLiteral("letters");
    m_current[int(Value::WordConfusions)] = boolToYesNo(false);
    m_stored = m_current;
}

QString Settings::storedName(Value value)
{
    return QString::fromLatin1(StoredValues[int(value)].name);
}

QString Settings::storeKey(Value value)
{
    return StoredValues[int(value)].speech ? SpeechKey : PenwhirlKey;
}

void Settings::read()
{
    using Registry::HKEY_CURRENT_USER;
    // Each value is read from the key its table row names, with the given fallback when it is
    // absent.
    const auto stored = [](Value value, const QString &fallback) {
        return regReadString(storedName(value), HKEY_CURRENT_USER, storeKey(value), fallback);
    };
    m_storedPassword = regReadString(PasswordName, Registry::HKEY_LOCAL_MACHINE, PenwhirlKey, QString());
    // The fallback is encoded here, so m_storedPassword is in encoded form whichever way it was
    // found.
    if (m_storedPassword.isEmpty())
        m_storedPassword = encodePassword(DefaultPassword);
    // Older versions could store a foundry tag with the family.
    m_current[int(Value::DefaultFont)] = plainFontFamily(stored(Value::DefaultFont, QStringLiteral("Arial")));
    m_current[int(Value::FontSize)] = stored(Value::FontSize, QStringLiteral("12"));
    m_current[int(Value::ViewRuler)] = stored(Value::ViewRuler, QStringLiteral("yes"));
    m_current[int(Value::DocMaximised)] = stored(Value::DocMaximised, QStringLiteral("yes"));
    m_current[int(Value::BigButtons)] = stored(Value::BigButtons, QStringLiteral("no"));
    m_current[int(Value::HighContrast)] = stored(Value::HighContrast, QStringLiteral("no"));
    m_current[int(Value::SpeechRate)] = stored(Value::SpeechRate, QString());
    m_current[int(Value::SpeakAsYouType)] = stored(Value::SpeakAsYouType, QStringLiteral("no"));
    m_current[int(Value::WordPrediction)] = stored(Value::WordPrediction, QStringLiteral("no"));
    m_current[int(Value::SpokenSlips)] = stored(Value::SpokenSlips, QStringLiteral("letters"));
    m_current[int(Value::WordConfusions)] = stored(Value::WordConfusions, QStringLiteral("no"));
    // Before the locations: the word banks' defaults are the language's.
    m_current[int(Value::Language)] = stored(Value::Language, QString());

    for (int row = 0; row < FileLocationCount; ++row) {
        // The default is worked out even when a value is stored, so the
        // documents folder is created (or its trouble reported) on every read.
        const QString fallback = fileLocationDefault(FileLocationRow(row), windowLanguage());
        m_current[int(locationValue(FileLocationRow(row)))] = stored(locationValue(FileLocationRow(row)), fallback);
    }
    // The school's locks, whichever values the table holds.
    m_locksUnreadable = false;
    for (int i = 0; i < ValueCount; ++i) {
        const RegQuery locked = regLockedString(storedName(Value(i)), storeKey(Value(i)));
        m_locksUnreadable = m_locksUnreadable || locked.status == RegQuery::Unreadable;
        m_locked[i] = locked.status == RegQuery::Found;
        // A locked value replaces whatever the user's key held. Because m_stored is then copied
        // from m_current, the locked text also counts as stored.
        if (m_locked[i])
            m_current[i] = locked.text;
    }
    m_stored = m_current;
    m_unsaved.fill(false);
    // This is emitted on every read, even when nothing differs from before.
    emit changed();
}

bool Settings::save()
{
    bool wrote = false;
    // Only values that set() marked as different from the stored ones are written. wrote is true
    // as soon as any write was attempted.
    for (int i = 0; i < ValueCount; ++i) {
        if (!m_unsaved[i])
            continue;
        regWriteString(storedName(Value(i)), m_current[i], Registry::HKEY_CURRENT_USER, storeKey(Value(i)));
        wrote = true;
    }

    // The store drops writes it cannot make: check what it holds now.
    bool allStored = true;
    // Each key is listed at most once, and only if it has an unsaved value. Names are compared
    // case-insensitively, as the store may keep them in another case.
    for (const QString &key : {PenwhirlKey, SpeechKey}) {
        QList<RegValue> held;
        bool listed = false;
        for (int i = 0; i < ValueCount; ++i) {
            if (!m_unsaved[i] || storeKey(Value(i)) != key)
                continue;
            if (!listed) {
                held = regEnumValues(Registry::HKEY_CURRENT_USER, key);
                listed = true;
            }
            const QString name = storedName(Value(i));
            const auto found = std::find_if(held.cbegin(), held.cend(), [&](const RegValue &s) {
                return s.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            // A value that is missing or holds other text keeps its old m_stored entry, so save()
            // returns false and a later revert() brings back what the store holds.
            if (found == held.cend() || found->text != m_current[i])
                allStored = false;
            else
                m_stored[i] = m_current[i];
        }
    }
    // Failed values are not retried by the next save(). They stay in m_current until set() marks
    // them again or revert() replaces them.
    m_unsaved.fill(false);
    if (wrote)
        emit changed();
    // With nothing unsaved, this is true and changed is not emitted.
    return allStored;
}

void Settings::revert()
{
    m_unsaved.fill(false);
    // changed is emitted only when the current values actually differ from the stored ones.
    if (m_current == m_stored)
        return;
    m_current = m_stored;
    emit changed();
}

void Settings::set(Value value, const QString &text)
{
    const int i = int(value);
    // A locked value is ignored without notice. Callers show lockedText() to explain why.
    if (m_locked[i])
        return;
    m_current[i] = text;
    // Only a change is written: a value the user never changed keeps coming
    // from the school's profile, so a later preset still reaches her.
    m_unsaved[i] = text != m_stored[i];
}

QString Settings::lockedText()
{
    return tr("Your school has set this, so it cannot be changed here.");
}

QString Settings::locksUnreadableText()
{
    // %1 is the file regLockedFile() names, so the message points at the place to correct.
    return tr("The settings your school locked cannot be read from %1, so none of them hold now. "
              "Ask the technician to make that file readable by everyone and correct what is wrong in it.")
        .arg(regLockedFile());
}

void Settings::setDefaultFont(const QString &family) { set(Value::DefaultFont, family); }
void Settings::setDefaultFontSize(const QString &text)
{
    // "16pt" as the dialog shows it is the stored "16": no change.
    if (fontSizeFromText(text) != fontSizeFromText(m_stored.at(int(Value::FontSize))))
        set(Value::FontSize, text);
    else
        set(Value::FontSize, m_stored.at(int(Value::FontSize)));
}
void Settings::setViewRuler(bool on) { set(Value::ViewRuler, boolToYesNo(on)); }
void Settings::setDocMaximised(bool on) { set(Value::DocMaximised, boolToYesNo(on)); }
void Settings::setBigButtons(bool on) { set(Value::BigButtons, boolToYesNo(on)); }

Settings::Contrast Settings::contrast() const
{
    // Matching is case-insensitive after trimming, so " Yellow On Black" matches. Any text not in
    // the list, such as "maybe", gives Contrast::Usual.
    const QString stored = m_current.at(int(Value::HighContrast)).trimmed().toLower();
    if (stored == QLatin1String("yes"))
        return Contrast::BlackOnWhite;
    for (int i = 0; i < int(std::size(ContrastTexts)); ++i) {
        if (stored == QLatin1String(ContrastTexts[i]))
            return Contrast(i);
    }
    return Contrast::Usual;
}

// The choice indexes ContrastTexts, writing the same text contrast() maps back to that choice.
void Settings::setContrast(Contrast contrast) { set(Value::HighContrast, QLatin1String(ContrastTexts[int(contrast)])); }
void Settings::setLocation(FileLocationRow row, const QString &path) { set(locationValue(row), path); }
void Settings::setWordPrediction(bool on) { set(Value::WordPrediction, boolToYesNo(on)); }
void Settings::setSpeakAsYouType(bool on) { set(Value::SpeakAsYouType, boolToYesNo(on)); }
void Settings::setLanguage(const QString &code) { set(Value::Language, code); }

const Language &Settings::windowLanguage() const
{
    // This uses the current code, so an unsaved language change already affects the window
    // language and the word-bank defaults.
    return Translations::chosen(m_current.at(int(Value::Language)));
}

QString Settings::storedLanguage()
{
    // The value is read straight from the user's key, so a language set but not yet saved does not
    // appear here.
    return regReadString(storedName(Value::Language), Registry::HKEY_CURRENT_USER, storeKey(Value::Language),
                         QString());
}

Settings::SlipSpeech Settings::slipSpeech() const
{
    // Only "sound" (trimmed, in any case) chooses Sound. Any other text, including empty, means
    // Letters.
    return m_current.at(int(Value::SpokenSlips)).trimmed().compare(QLatin1String("sound"), Qt::CaseInsensitive) == 0
        ? SlipSpeech::Sound
        : SlipSpeech::Letters;
}

void Settings::setSlipSpeech(SlipSpeech how)
{
    set(Value::SpokenSlips, how == SlipSpeech::Sound ? QStringLiteral("sound") : QStringLiteral("letters"));
}

void Settings::setWordConfusions(bool on) { set(Value::WordConfusions, boolToYesNo(on)); }

int Settings::speechRate() const
{
    bool rateRead = false;
    const int rate = m_current.at(int(Value::SpeechRate)).trimmed().toInt(&rateRead);
    // Empty or non-numeric text gives the engine's default rate. A number is clamped, so a value
    // above MaximumRate gives MaximumRate.
    return rateRead ? qBound(SpeechEngine::MinimumRate, rate, SpeechEngine::MaximumRate) : SpeechEngine::DefaultRate;
}

QString Settings::locationOrDefault(FileLocationRow row) const
{
    const QString path = location(row);
    // An empty stored path falls back to the default for the current window language. This may
    // create the documents folder, or report that it cannot.
    return path.isEmpty() ? fileLocationDefault(row, windowLanguage()) : path;
}
