#pragma once
// Everything that says whether a word is spelt right: the main dictionary
// (Hunspell, British English), the user's word lists, the words the program
// hands over (its word bank), and the words ignored for this check.
#include "platform/spellengine/engine/wordlist.h"
#include "platform/text/languages.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

class Hunspell;

namespace Ssce {

// Environment variable naming another main dictionary (path without
// ".aff"/".dic"), whatever the language; for tests and unusual installs.
inline constexpr char DictionaryVariable[] = "PENWHIRL_SPELL_DICTIONARY";

class Lexicon
{
public:
    static Lexicon &instance();
    ~Lexicon();

    // Loads the main dictionary when it is not loaded yet (or its path
    // changed); false when it is missing or unreadable.
    bool ensureLoaded();
    bool isLoaded() const { return m_hunspell != nullptr; }
    // The language words are checked in (a code of Languages, "cy"); its
    // dictionary is loaded at the next ensureLoaded(). English at first.
    void setLanguage(const QString &code);
    const Language &language() const { return *m_language; }
    // Where the language's dictionary is: Debian's Hunspell folder, else the
    // one the program installs (dictionaries it makes, such as Welsh from
    // aspell's word list), else the build's; path without ".aff"/".dic".
    static QString dictionaryBase(const Language &language);
    QString dictionaryBase() const { return dictionaryBase(*m_language); }
    // The dictionary's name, as the engine's dialogs show it.
    QString languageName() const;

    // Right in the main dictionary or a user list or among the extra words.
    bool isKnown(const QString &word, bool caseSensitive) const;
    // In a user list or among the extra words (the word bank's).
    bool isUserWord(const QString &word, bool caseSensitive) const;
    // The main dictionary alone.
    bool inMainDictionary(const QString &word) const;
    // Hunspell's own suggestions, best first. The quick ones leave out its
    // slow search for similar-looking words across the whole dictionary.
    QStringList hunspellSuggestions(const QString &word) const;
    QStringList quickHunspellSuggestions(const QString &word) const;
    // The replacement a user list or the program's auto-correct list gives.
    std::optional<QString> autoCorrection(const QString &word) const;

    // Words handed over by the program (the word bank).
    void setExtraWords(const QStringList &words);
    const QStringList &extraWords() const { return m_extraList; }
    // Every word of the user lists and extra words (for suggestions).
    QStringList userVocabulary() const;

    // The user's word lists. The first is the personal list, which always
    // exists. The set of lists is kept in the user's data folder.
    static QString userFolder();
    static QString personalListPath();
    QList<WordList> &lists();
    bool addList(const QString &path, QString *errorText = nullptr);
    bool removeList(int index);
    // After a list's words changed.
    void listsChanged();

private:
    Lexicon();
    void loadLists();
    void saveListSet() const;
    void rebuildUserWords();
    void loadAutoCorrect();

    QStringList suggestionsFrom(Hunspell *speller, const QString &word) const;
    static QString quickAffix(const QString &aff);

    // Checks words and gives the quick suggestions (loaded without the
    // n-gram search when possible); the full one is loaded at first need.
    std::unique_ptr<Hunspell> m_hunspell;
    mutable std::unique_ptr<Hunspell> m_full;
    bool m_quick = false;
    QString m_aff, m_dic;
    const Language *m_language;
    QString m_loadedBase;
    QList<WordList> m_lists;
    bool m_listsLoaded = false;
    QSet<QString> m_userExact;
    QSet<QString> m_userFolded;
    QHash<QString, QString> m_userChanges;
    QStringList m_extraList;
    QSet<QString> m_extraFolded;
    QHash<QString, QString> m_shippedChanges;
};

} // namespace Ssce
