/*
 * Decides whether a word is spelt right by combining a Hunspell dictionary with the user's word
 * lists, the program's extra words and two tables of automatic changes. ensureLoaded() must run
 * before checking; it loads the dictionary and then reloads the word lists, and rebuildUserWords()
 * flattens those lists into lookup sets. Checking first tries exact matches and, when case does
 * not matter, lower-case and capitalised forms. Suggestions come from a quick Hunspell built from
 * a cached affix copy, with a full Hunspell made only when thorough suggestions are asked for. The
 * auto-correct lookup prefers the user's changes to the shipped ones.
 */
#include "platform/spellengine/engine/lexicon.h"

#include "platform/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <hunspell/hunspell.hxx>

namespace Ssce {

namespace {

const QString ListSetFile = QStringLiteral("lists.txt");
const QString PersonalListName = QStringLiteral("My Words.txt");

// Hunspell works on bytes in the dictionary's encoding (UTF-8 here) and
// gives up on words longer than this.
constexpr int MaxHunspellWord = 100;

// Curly apostrophes are made straight so that "don’t" matches the dictionary's "don't".
std::string toDict(const QString &word)
{
    QString w = word;
    w.replace(QChar(0x2019), QLatin1Char('\''));
    return w.toStdString();
}

// "mONDAY" gives "Monday"; an empty word comes back unchanged.
QString capitalised(const QString &word)
{
    return word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1).toLower();
}

} // namespace

Lexicon &Lexicon::instance()
{
    static Lexicon lexicon;
    return lexicon;
}

Lexicon::Lexicon()
    : m_language(&Languages::english())
{
    loadAutoCorrect();
}
Lexicon::~Lexicon() = default;

void Lexicon::setLanguage(const QString &code)
{
    if (const Language *language = Languages::byCode(code))
        m_language = language;
}

QString Lexicon::dictionaryBase(const Language &language)
{
    // The environment variable overrides every folder and language when it is set.
    const QByteArray env = qgetenv(DictionaryVariable);
    if (!env.isEmpty())
        return QFile::decodeName(env);
    const QString name = QLatin1Char('/') + QString::fromLatin1(language.dictionary);
    const QStringList folders = {QStringLiteral("/usr/share/hunspell"), QStringLiteral(PENWHIRL_INSTALLED_DICTIONARIES),
                                 QStringLiteral(PENWHIRL_BUILT_DICTIONARIES)};
    for (const QString &folder : folders)
        if (QFileInfo::exists(folder + name + QStringLiteral(".dic")))
            return folder + name;
    // When no folder holds the dictionary, the first folder is still returned, so ensureLoaded()
    // then finds the files missing and fails.
    return folders.constFirst() + name;
}

QString Lexicon::languageName() const
{
    static const char *const Names[] = {QT_TRANSLATE_NOOP("Dictionaries", "English (British)"),
                                        QT_TRANSLATE_NOOP("Dictionaries", "Welsh"),
                                        QT_TRANSLATE_NOOP("Dictionaries", "Spanish"),
                                        QT_TRANSLATE_NOOP("Dictionaries", "French")};
    const qsizetype index = Languages::indexOf(*m_language);
    // A language outside the four named ones is shown with the English name.
    return QCoreApplication::translate("Dictionaries", Names[index >= 0 && index < 4 ? index : 0]);
}

bool Lexicon::ensureLoaded()
{
    const QString base = dictionaryBase();
    // The same dictionary already loaded is reused; a changed language or environment path forces
    // a full reload.
    if (m_hunspell && base == m_loadedBase)
        return true;
    m_hunspell.reset();
    m_full.reset();
    m_loadedBase.clear();
    m_aff = base + QStringLiteral(".aff");
    m_dic = base + QStringLiteral(".dic");
    // Hunspell reports nothing for missing files; check first.
    if (!QFileInfo(m_aff).isReadable() || !QFileInfo(m_dic).isReadable() || QFileInfo(m_dic).size() == 0)
        return false;
    // Checking is the same with either affix file; the quick one is loaded
    // first, the full one only when a word needs the thorough search.
    const QString quick = quickAffix(m_aff);
    // Both Hunspell objects use the same .dic file, so checking gives the same results whichever
    // affix file is loaded.
    m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(quick.isEmpty() ? m_aff : quick).constData(),
                                            QFile::encodeName(m_dic).constData());
    m_quick = !quick.isEmpty();
    // A damaged dictionary loads with no words at all.
    if (!m_hunspell->spell(std::string(m_language->commonWord))) {
        m_hunspell.reset();
        return false;
    }
    m_loadedBase = base;
    // Every successful load also rereads the word lists from disk.
    loadLists();
    return true;
}

bool Lexicon::inMainDictionary(const QString &word) const
{
    if (!m_hunspell || word.isEmpty() || word.size() > MaxHunspellWord)
        return false;
    return m_hunspell->spell(toDict(word));
}

bool Lexicon::isKnown(const QString &word, bool caseSensitive) const
{
    // An exact user-list word or a main-dictionary word is right in either mode.
    if (m_userExact.contains(word) || inMainDictionary(word))
        return true;
    const QString folded = word.toLower();
    // Word-bank and user-list entries keep their own capitals when the check
    // is case sensitive; "Monday" in a list does not make "monday" right.
    if (!caseSensitive) {
        if (m_userFolded.contains(folded) || m_extraFolded.contains(folded))
            return true;
        // When case does not matter, "PARIS" is also tried as "paris" and then as "Paris" against
        // the main dictionary.
        if (folded != word && inMainDictionary(folded))
            return true;
        const QString title = capitalised(word);
        return title != word && inMainDictionary(title);
    }
    // In case-sensitive mode the extra words need an exact match; folded user-list entries are
    // never consulted.
    return m_extraList.contains(word);
}

bool Lexicon::isUserWord(const QString &word, bool caseSensitive) const
{
    if (m_userExact.contains(word) || m_extraList.contains(word))
        return true;
    const QString folded = word.toLower();
    return !caseSensitive && (m_userFolded.contains(folded) || m_extraFolded.contains(folded));
}

QStringList Lexicon::suggestionsFrom(Hunspell *speller, const QString &word) const
{
    QStringList out;
    // Words Hunspell would give up on get no suggestions rather than being passed in.
    if (!speller || word.isEmpty() || word.size() > MaxHunspellWord)
        return out;
    for (const std::string &s : speller->suggest(toDict(word)))
        out << QString::fromStdString(s);
    return out;
}

QStringList Lexicon::hunspellSuggestions(const QString &word) const
{
    if (!m_hunspell)
        return {};
    if (!m_quick)
        return suggestionsFrom(m_hunspell.get(), word);
    // The full dictionary is built at the first thorough request and kept; the member is mutable
    // so that a const lookup can cache it.
    if (!m_full)
        m_full = std::make_unique<Hunspell>(QFile::encodeName(m_aff).constData(), QFile::encodeName(m_dic).constData());
    return suggestionsFrom(m_full.get(), word);
}

QStringList Lexicon::quickHunspellSuggestions(const QString &word) const
{
    return m_quick ? suggestionsFrom(m_hunspell.get(), word) : hunspellSuggestions(word);
}

// A copy of the affix file that switches off the n-gram search, Hunspell's
// slowest way of finding suggestions (tens of milliseconds a word), kept in
// the user's cache folder; empty when it cannot be made.
QString Lexicon::quickAffix(const QString &aff)
{
    QFile original(aff);
    // Affix files above 4 MiB are not copied, and the full affix file is then used for checking.
    if (!original.open(QIODevice::ReadOnly) || original.size() > 4 * 1024 * 1024)
        return {};
    const QByteArray quickAff = original.readAll() + "\nMAXNGRAMSUGS 0\n";
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/penwhirl");
    const QString path = folder + QStringLiteral("/quick-") + QFileInfo(aff).fileName();
    QFile existing(path);
    // A cached copy with the same bytes is reused, so the file is rewritten only when the original
    // changes.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == quickAff)
        return path;
    QDir().mkpath(folder);
    return AtomicFile::write(path, quickAff) ? path : QString();
}

std::optional<QString> Lexicon::autoCorrection(const QString &word) const
{
    // The user's changes win over the shipped ones, and both are looked up exactly as the word is
    // written first.
    auto found = m_userChanges.constFind(word);
    if (found != m_userChanges.cend())
        return *found;
    found = m_shippedChanges.constFind(word);
    if (found != m_shippedChanges.cend())
        return *found;
    // "Teh" becomes "The": the list holds lower-case slips.
    const QString lower = word.toLower();
    // Only a capitalised word falls back to a lower-case lookup: "Teh" finds "teh" → "the" and
    // returns "The", while "TEH" finds nothing here.
    if (lower != word && word == capitalised(word)) {
        found = m_shippedChanges.constFind(lower);
        if (found != m_shippedChanges.cend())
            return capitalised(*found);
    }
    return std::nullopt;
}

void Lexicon::setExtraWords(const QStringList &words)
{
    m_extraList.clear();
    m_extraFolded.clear();
    for (const QString &entry : words) {
        const QString w = entry.trimmed();
        if (WordList::isValidEntry(w)) {
            m_extraList << w;
            m_extraFolded.insert(w.toLower());
        }
    }
}

QStringList Lexicon::userVocabulary() const
{
    // Duplicates across lists and extra words are kept.
    QStringList out = m_extraList;
    for (const WordList &list : m_lists)
        out += list.words();
    return out;
}

QString Lexicon::userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/penwhirl/spelling");
}

QString Lexicon::personalListPath() { return userFolder() + QLatin1Char('/') + PersonalListName; }

QList<WordList> &Lexicon::lists()
{
    // The lists are read from disk at first use if ensureLoaded() has not done so yet.
    if (!m_listsLoaded)
        loadLists();
    return m_lists;
}

void Lexicon::loadLists()
{
    m_listsLoaded = true;
    m_lists.clear();
    QDir().mkpath(userFolder());
    // The personal list always comes first, so index 0 is never taken from the set file.
    QStringList paths{personalListPath()};
    QFile set(userFolder() + QLatin1Char('/') + ListSetFile);
    if (set.open(QIODevice::ReadOnly)) {
        // Only the first 256 KiB of the set file are read. Relative paths, repeats and anything
        // past 64 lists in total (the personal one included) are skipped.
        const QStringList lines = QString::fromUtf8(set.read(256 * 1024)).split(QLatin1Char('\n'));
        for (QString line : lines) {
            line = line.trimmed();
            if (!line.isEmpty() && QFileInfo(line).isAbsolute() && !paths.contains(line) && paths.size() < 64)
                paths << line;
        }
    }
    for (const QString &path : paths) {
        WordList list(path);
        list.load();
        m_lists << list;
    }
    // The personal list exists from the start, so the user can find it.
    if (!QFileInfo::exists(paths.first()))
        m_lists.first().save();
    rebuildUserWords();
}

void Lexicon::saveListSet() const
{
    QByteArray out;
    // Starts at 1: the personal list's path is fixed, so it is not stored in the set file.
    for (int i = 1; i < m_lists.size(); ++i)
        out += m_lists[i].path().toUtf8() + '\n';
    AtomicFile::write(userFolder() + QLatin1Char('/') + ListSetFile, out);
}

bool Lexicon::addList(const QString &path, QString *errorText)
{
    // Makes sure the lists are loaded first, so the new one is not lost when they load later.
    lists();
    const QString full = QFileInfo(path).absoluteFilePath();
    for (const WordList &list : m_lists) {
        // A list already in the set counts as added and is not read again.
        if (list.path() == full)
            return true;
    }
    WordList list(full);
    // A list that fails to load is not added, and the set file stays as it was.
    if (!list.load(errorText))
        return false;
    m_lists << list;
    saveListSet();
    rebuildUserWords();
    return true;
}

bool Lexicon::removeList(int index)
{
    lists();
    // Index 0 is the personal list, so it cannot be removed.
    if (index <= 0 || index >= m_lists.size())
        return false; // the personal list stays
    m_lists.removeAt(index);
    saveListSet();
    rebuildUserWords();
    return true;
}

void Lexicon::listsChanged() { rebuildUserWords(); }

void Lexicon::rebuildUserWords()
{
    m_userExact.clear();
    m_userFolded.clear();
    m_userChanges.clear();
    for (const WordList &list : m_lists) {
        for (const QString &w : list.words()) {
            // Words listed as keys of a list's changes are kept out of the right-word sets.
            if (list.changes().contains(w))
                continue; // an auto-change entry is a slip, not a right word
            m_userExact.insert(w);
            m_userFolded.insert(w.toLower());
        }
        // When two lists change the same word, the later list's replacement wins.
        m_userChanges.insert(list.changes());
    }
}

void Lexicon::loadAutoCorrect()
{
    WordList shipped;
    QFile file(QStringLiteral(":/penwhirl-ssce/autocorrect.txt"));
    // With no resource file, the shipped change table stays empty.
    if (file.open(QIODevice::ReadOnly))
        shipped.parse(file.readAll());
    m_shippedChanges = shipped.changes();
}

} // namespace Ssce
