#pragma once
// A user's word list: a UTF-8 text file, one entry a line. An entry is a word
// that counts as correct, or "word<TAB>replacement" to change that word
// without asking (auto-correction). Damaged lines are skipped, huge files are
// read only up to a limit, so a bad file never stops the check.
#include <QHash>
#include <QString>
#include <QStringList>

namespace Ssce {

class WordList
{
public:
    // Limits that keep a damaged or hostile file from eating time or memory.
    static constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;
    static constexpr int MaxEntries = 200000;
    static constexpr int MaxWordLength = 100;

    WordList() = default;
    explicit WordList(const QString &path) : m_path(path) {}

    QString path() const { return m_path; }
    QString displayName() const;

    // Reads the file; a missing file reads as empty. False (with errorText)
    // when it exists but cannot be read.
    bool load(QString *errorText = nullptr);
    // Writes the file atomically; on failure the old file is left whole.
    bool save(QString *errorText = nullptr) const;

    // Parses the entries of a file's bytes (also used by import).
    void parse(const QByteArray &bytes);
    QByteArray serialise() const;

    const QStringList &words() const { return m_words; } // sorted, without duplicates
    const QHash<QString, QString> &changes() const { return m_changes; }

    // Both return false when nothing changed (already there, not there, not a word).
    bool add(const QString &word, const QString &replacement = QString());
    bool remove(const QString &word);
    bool contains(const QString &word) const;

    // True for text that may be kept as an entry: not empty, not too long,
    // no line breaks, tabs or other control characters.
    static bool isValidEntry(const QString &word);

private:
    QString m_path;
    QStringList m_words;
    QHash<QString, QString> m_changes; // word -> replacement
};

} // namespace Ssce
