#pragma once
// The languages Penwhirl is written in and writes in: its windows, its
// spelling, its voice and the language a story is marked with in its file.
#include <QList>
#include <QLocale>
#include <QString>

struct Language
{
    const char *code;       // "cy": the settings' value, the translation files, the spelling engine
    const char *nativeName; // as a speaker of it would look for it in a list: "Cymraeg"
    QLocale::Language locale;
    const char *localeName; // its dates and numbers: "cy_GB"
    int rtfLanguage;        // the Windows language number a story's file carries (\lang)
    const char *voice;      // the espeak-ng voice
    const char *dictionary; // the Hunspell dictionary's name
    const char *commonWord; // a word every dictionary of the language has
};

namespace Languages {

// English first: the language every text is written in.
const QList<Language> &all();
const Language &english();
// The language's place in all().
qsizetype indexOf(const Language &language);
// The language of the code ("cy", "cy_GB", "CY" alike), or nullptr.
const Language *byCode(const QString &code);
// The first language of the locale's list of wanted languages that Penwhirl
// has (LANGUAGE=cy:en, LANG=es_ES.UTF-8), else English.
const Language &forLocale(const QLocale &locale);
// The language of a Windows language number (any country's French is
// French), or nullptr.
const Language *byRtfLanguage(int number);

} // namespace Languages
