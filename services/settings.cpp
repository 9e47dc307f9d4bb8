#include "services/settings.h"

#include "services/filelocations.h"
#include "platform/fontfamily.h"
#include "platform/registry/registry.h"
#include "platform/speech/speechengine.h"

#include <limits>

namespace Settings {
QString StoredPassword;
QString DefaultFont;
int DefaultFontSize = 0;
bool ViewRuler = false;
bool DocMaximised = false;
bool BigButtons = false;
int SpeechRate = SpeechEngine::DefaultRate;
bool SpeakAsYouType = false;
bool WordPrediction = false;
} // namespace Settings

QString BoolToYesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

bool YesNoToBool(const QString &text)
{
    return text.toLower() == QLatin1String("yes");
}

int FontSizeFromText(const QString &text)
{
    auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;

    // Whole part, stopping at the first value that no longer fits an int.
    qint64 whole = 0;
    bool any = false;
    for (; i < text.size() && isDigit(text.at(i)); ++i) {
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
    if (!any)
        return 0;
    const bool up = firstFraction > 5 || (firstFraction == 5 && (restNonZero || whole % 2 == 1));
    if (up)
        ++whole;
    return whole > std::numeric_limits<int>::max() ? 0 : int(whole);
}

QString EncodePassword(const QString &plain)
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

void SaveSpeakAsYouType(bool on)
{
    Settings::SpeakAsYouType = on;
    RegWriteString(QStringLiteral("Speak As You Type"), BoolToYesNo(on), Registry::HKEY_CURRENT_USER, SpeechKey);
}

void SaveWordPrediction(bool on)
{
    Settings::WordPrediction = on;
    RegWriteString(QStringLiteral("Word Prediction"), BoolToYesNo(on), Registry::HKEY_CURRENT_USER, PenwhirlKey);
}

void SeedUserSettings()
{
    // The speech settings sit in a key of their own; a school presets them
    // in the profile just the same.
    for (const QString &key : {PenwhirlKey, SpeechKey}) {
        const QList<RegValue> profile = RegEnumValues(Registry::HKEY_USERS, Registry::DefaultUserPrefix + key);
        if (key == PenwhirlKey || !profile.isEmpty())
            RegAddMissingValues(Registry::HKEY_CURRENT_USER, key, profile);
    }
}

void ReadSettings()
{
    using Registry::HKEY_CURRENT_USER;
    Settings::StoredPassword = RegReadString(QStringLiteral("Password"), Registry::HKEY_LOCAL_MACHINE,
                                             PenwhirlKey, QString());
    if (Settings::StoredPassword.isEmpty())
        Settings::StoredPassword = EncodePassword(DefaultPassword);
    // Older versions could store a foundry tag with the family.
    Settings::DefaultFont = PlainFontFamily(
        RegReadString(QStringLiteral("Default Font"), HKEY_CURRENT_USER, PenwhirlKey, QStringLiteral("Arial")));
    Settings::DefaultFontSize = FontSizeFromText(
        RegReadString(QStringLiteral("Font Size"), HKEY_CURRENT_USER, PenwhirlKey, QStringLiteral("12")));
    Settings::ViewRuler = YesNoToBool(
        RegReadString(QStringLiteral("View Ruler"), HKEY_CURRENT_USER, PenwhirlKey, QStringLiteral("yes")));
    Settings::DocMaximised = YesNoToBool(
        RegReadString(QStringLiteral("Doc Maximised"), HKEY_CURRENT_USER, PenwhirlKey, QStringLiteral("yes")));
    Settings::BigButtons = YesNoToBool(
        RegReadString(QStringLiteral("Big Buttons"), HKEY_CURRENT_USER, PenwhirlKey, QStringLiteral("no")));

    bool rateRead = false;
    const int rate = RegReadString(QStringLiteral("Rate"), HKEY_CURRENT_USER, SpeechKey, QString())
                         .trimmed().toInt(&rateRead);
    Settings::SpeechRate = rateRead ? qBound(SpeechEngine::MinimumRate, rate, SpeechEngine::MaximumRate)
                                    : SpeechEngine::DefaultRate;
    Settings::SpeakAsYouType = YesNoToBool(
        RegReadString(QStringLiteral("Speak As You Type"), HKEY_CURRENT_USER, SpeechKey, QStringLiteral("no")));

    // Off unless the user (or the default-user profile a teacher set) says yes.
    Settings::WordPrediction = YesNoToBool(
        RegReadString(QStringLiteral("Word Prediction"), HKEY_CURRENT_USER, PenwhirlKey, QStringLiteral("no")));

    for (int row = 0; row < int(FileLocations.size()); ++row) {
        FileLocation &location = FileLocations[row];
        location.caption = FileLocationCaption(FileLocationRow(row));
        // The default is worked out even when a value is stored, so the
        // documents folder is created (or its trouble reported) on every read.
        const QString fallback = FileLocationDefault(FileLocationRow(row));
        location.path = RegReadString(location.caption, HKEY_CURRENT_USER, PenwhirlKey, fallback);
    }
}
