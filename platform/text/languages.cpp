/*
 * Holds the fixed table of Penwhirl's four languages and answers lookups into it by code, locale
 * or Windows language number. Each lookup returns a reference or pointer into that one static
 * table, which is what lets indexOf find a position by subtracting addresses.
 */
#include "platform/text/languages.h"

namespace {

const QList<Language> Table = {
    {.code = "en", .nativeName = "English", .locale = QLocale::English, .localeName = "en_GB", .rtfLanguage = 2057, .voice = "en-gb",
     .dictionary = "en_GB", .commonWord = "the"},
    {.code = "cy", .nativeName = "Cymraeg", .locale = QLocale::Welsh, .localeName = "cy_GB", .rtfLanguage = 1106, .voice = "cy",
     .dictionary = "cy_GB", .commonWord = "mae"},
    {.code = "es", .nativeName = "Español", .locale = QLocale::Spanish, .localeName = "es_ES", .rtfLanguage = 3082, .voice = "es",
     .dictionary = "es_ES", .commonWord = "el"},
    {.code = "fr", .nativeName = "Français", .locale = QLocale::French, .localeName = "fr_FR", .rtfLanguage = 1036, .voice = "fr",
     .dictionary = "fr_FR", .commonWord = "le"},
};

// A Windows language number keeps the language in its low ten bits and the
// country above them.
constexpr int PrimaryLanguageMask = 0x3ff;

} // namespace

namespace Languages {

const QList<Language> &all()
{
    return Table;
}

qsizetype indexOf(const Language &language)
{
    // Pointer subtraction: only meaningful for a reference into the table itself, not for a copy
    // of an entry.
    return &language - Table.constData();
}

const Language &english()
{
    return Table.constFirst();
}

const Language *byCode(const QString &code)
{
    // Keeps what comes before the first '_' and then before the first '-', lowercased, so "cy_GB",
    // "en-GB" and "CY" reduce to a table code.
    const QString language = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    for (const Language &l : Table)
        if (language == QLatin1String(l.code))
            return &l;
    return nullptr;
}

const Language &forLocale(const QLocale &locale)
{
    for (const QString &wanted : locale.uiLanguages())
        if (const Language *l = byCode(wanted))
            return *l;
    for (const Language &l : Table)
        if (l.locale == locale.language())
            return l;
    return english();
}

const Language *byRtfLanguage(int number)
{
    // Compares the low ten bits only: US English 1033 and British 2057 both give 9, so both find
    // English.
    for (const Language &l : Table)
        if ((l.rtfLanguage & PrimaryLanguageMask) == (number & PrimaryLanguageMask))
            return &l;
    return nullptr;
}

} // namespace Languages
