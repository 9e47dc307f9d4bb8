/*
 * Keeps a word list in memory as a sorted, duplicate-free QStringList plus a word-to-replacement
 * hash, and moves it to and from a UTF-8 file with one entry a line. load clears both containers
 * and hands the file's bytes to parse. add and remove insert and erase at lower_bound, which keeps
 * the order that contains needs for its binary search. serialise writes the words in that order,
 * with any replacement after a tab, and save passes those bytes to AtomicFile.
 */
#include "platform/spellengine/engine/wordlist.h"

#include "platform/atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace Ssce {

QString WordList::displayName() const { return QFileInfo(m_path).fileName(); }

bool WordList::isValidEntry(const QString &word)
{
    // The trimmed check rejects leading or trailing whitespace, so " cat" is not an entry. The
    // length limit counts UTF-16 units.
    if (word.isEmpty() || word.size() > MaxWordLength || word.trimmed() != word)
        return false;
    for (QChar c : word) {
        // Tab and newline are Other_Control, so they are rejected here. This keeps the tab and
        // line breaks unambiguous as separators in a saved file.
        if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter
            || c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c.isNull())
            return false;
    }
    return true;
}

bool WordList::load(QString *errorText)
{
    m_words.clear();
    m_changes.clear();
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    // Reads at most MaxFileBytes; anything beyond that is ignored. A UTF-8 sequence cut at the
    // limit decodes to a replacement character, which isValidEntry rejects.
    parse(file.read(MaxFileBytes));
    return true;
}

void WordList::parse(const QByteArray &bytes)
{
    // Starts from the words already held, so an import merges into the list instead of replacing
    // it.
    QStringList words = m_words;
    const QString text = QString::fromUtf8(bytes);
    qsizetype start = 0;
    int entries = 0;
    while (start < text.size() && entries < MaxEntries) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        QString line = text.mid(start, end - start);
        start = end + 1;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Strips a byte order mark at the start of any line, not only the first.
        if (line.startsWith(QChar(0xfeff)))
            line.remove(0, 1);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        const QString word = (tab < 0 ? line : line.left(tab)).trimmed();
        const QString replacement = tab < 0 ? QString() : line.mid(tab + 1).trimmed();
        // A line with a tab but nothing after it is skipped whole: "cat\t" yields an empty
        // replacement, which is not a valid entry.
        if (!isValidEntry(word) || (tab >= 0 && !isValidEntry(replacement)))
            continue;
        words.append(word);
        // When a word appears on several lines, the replacement read last wins.
        if (!replacement.isEmpty())
            m_changes.insert(word, replacement);
        ++entries;
    }
    // Sorting then erasing adjacent duplicates restores the invariant. Comparison is by code unit,
    // so "Cat" and "cat" both stay.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    m_words = words;
}

QByteArray WordList::serialise() const
{
    QByteArray out;
    for (const QString &word : m_words) {
        out += word.toUtf8();
        const auto change = m_changes.constFind(word);
        if (change != m_changes.cend())
            out += '\t' + change->toUtf8();
        out += '\n';
    }
    return out;
}

bool WordList::save(QString *errorText) const { return AtomicFile::write(m_path, serialise(), errorText); }

bool WordList::contains(const QString &word) const
{
    return std::binary_search(m_words.cbegin(), m_words.cend(), word);
}

bool WordList::add(const QString &word, const QString &replacement)
{
    if (!isValidEntry(word) || (!replacement.isEmpty() && !isValidEntry(replacement)))
        return false;
    const auto at = std::lower_bound(m_words.begin(), m_words.end(), word);
    const bool present = at != m_words.end() && *at == word;
    // Also returns false when an existing word is added with an empty replacement and has none,
    // because value() then returns an empty string.
    if (present && m_changes.value(word) == replacement)
        return false;
    if (!present) {
        // The cap applies only to new words; changing the replacement of a listed word still works
        // at the limit.
        if (m_words.size() >= MaxEntries)
            return false;
        m_words.insert(at, word);
    }
    // An empty replacement drops an existing auto-correction but keeps the word: add("teh", "the")
    // followed by add("teh") leaves "teh" listed with no change.
    if (replacement.isEmpty())
        m_changes.remove(word);
    else
        m_changes.insert(word, replacement);
    return true;
}

bool WordList::remove(const QString &word)
{
    const auto at = std::lower_bound(m_words.begin(), m_words.end(), word);
    if (at == m_words.end() || *at != word)
        return false;
    m_words.erase(at);
    // Removing a word also drops its replacement, so changes never keys a word missing from the
    // list.
    m_changes.remove(word);
    return true;
}

} // namespace Ssce
