/*
 * Parses the hive text format into an ordered list of keys, each holding an ordered list of
 * values, and writes it back out. Keys and values each have a hash from their case-folded name to
 * their position, so lookups ignore case while the first spelling and the order are kept. escaped
 * and unescaped are the two halves of the escaping; trimmed and separator split a line into name
 * and value. parse takes only NUL-free, valid UTF-8 in which every value line follows a section
 * header.
 */
#include "platform/registry/hivecontents.h"

#include <QStringDecoder>

namespace {

QString fold(const QString &text)
{
    // Unicode case folding, so "DEFAULT FONT" and "default font" find the same entry.
    return text.toCaseFolded();
}

QString escaped(const QString &text, bool isName)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // For example " a " is written "\sa\s" while "a b" keeps its inner space; a single space
        // is both first and last and becomes "\s".
        const bool edge = i == 0 || i == text.size() - 1;
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case ' ':
            // Surrounding spaces would be trimmed away on reading.
            out += edge ? QLatin1String("\\s") : QLatin1String(" ");
            break;
        case '=':
            // separator splits at the first unescaped "=", so only names need it escaped;
            // everything after that split is value.
            if (isName)
                out += QLatin1Char('\\');
            out += c;
            break;
        case ';':
        case '#':
        case '[':
            // At the start of a line these would read as a comment or a key.
            if (isName && i == 0)
                out += QLatin1Char('\\');
            out += c;
            break;
        default:
            // Other control characters become two lowercase hex digits, e.g. U+0001 gives "\x01"
            // and U+007F gives "\x7f".
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Unknown escapes keep their backslash, so hand-written text stays as typed.
QString unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash that ends the text is kept as is.
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text.at(i + 1);
        switch (next.unicode()) {
        case '\\': out += QLatin1Char('\\'); ++i; break;
        case 'n': out += QLatin1Char('\n'); ++i; break;
        case 'r': out += QLatin1Char('\r'); ++i; break;
        case 't': out += QLatin1Char('\t'); ++i; break;
        case 's': out += QLatin1Char(' '); ++i; break;
        case '=':
        case ';':
        case '#':
        case '[': out += next; i += 1; break;
        case 'x': {
            // With fewer than two hex digits the backslash is kept and the "x" is copied on the
            // next pass, so "\xg1" stays "\xg1".
            const int hi = i + 2 < text.size() ? hexDigit(text.at(i + 2)) : -1;
            const int lo = i + 3 < text.size() ? hexDigit(text.at(i + 3)) : -1;
            if (hi >= 0 && lo >= 0) {
                // Any two hex digits decode, so "\x41" reads as "A" though the writer only makes
                // them for control characters.
                out += QChar(char16_t(hi * 16 + lo));
                i += 3;
            } else {
                out += c;
            }
            break;
        }
        default: out += c;
        }
    }
    return out;
}

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    // Only spaces and tabs count; parse trims before unescaping, so an escaped "\s" survives the
    // trim.
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && blank(text.at(begin)))
        ++begin;
    while (end > begin && blank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// Position of the first "=" that is not escaped, or -1.
qsizetype separator(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A backslash skips the character after it: in "a\\=b" the split is at index 3, giving the
        // name "a\" once unescaped.
        if (line.at(i) == QLatin1Char('\\'))
            ++i;
        else if (line.at(i) == QLatin1Char('='))
            return i;
    }
    return -1;
}

} // namespace

std::optional<HiveContents> HiveContents::parse(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return std::nullopt;
    // Stateless decoding with hasError turns any invalid UTF-8 into a damaged hive instead of
    // replacement characters.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;

    HiveContents contents;
    Key *current = nullptr;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        // Accepts CRLF as well as LF line ends.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line = trimmed(line);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.size() >= 2 && line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // The header text inside the brackets is neither trimmed nor unescaped; a repeated
            // header, in any case, continues the existing key.
            current = &contents.keyFor(line.mid(1, line.size() - 2).toString());
            continue;
        }
        const qsizetype at = separator(line);
        // A line without "=" or a value before any header rejects the whole text rather than being
        // skipped.
        if (at < 0 || !current)
            return std::nullopt;
        const QString name = unescaped(trimmed(line.left(at)));
        const QString value = unescaped(trimmed(line.mid(at + 1)));
        // A repeated name keeps its first place and its last text.
        const QString folded = fold(name);
        const auto found = current->index.constFind(folded);
        if (found != current->index.constEnd()) {
            current->values[*found].text = value;
        } else {
            current->index.insert(folded, current->values.size());
            current->values.append({name, value});
        }
    }
    return contents;
}

QByteArray HiveContents::toText() const
{
    // Starts with ";" so parse skips it when the file is read back.
    QString text = QStringLiteral("; Penwhirl settings store (UTF-8). Written by the program.\n");
    for (const Key &key : m_keys) {
        // Key paths are written without escaping, matching parse, which reads headers verbatim.
        text += QLatin1String("\n[") + key.path + QLatin1String("]\n");
        for (const RegValue &value : key.values)
            text += escaped(value.name, true) + QLatin1Char('=') + escaped(value.text, false)
                    + QLatin1Char('\n');
    }
    return text.toUtf8();
}

const HiveContents::Key *HiveContents::findKey(const QString &key) const
{
    const auto found = m_keyIndex.constFind(fold(key));
    // The pointer points into m_keys and goes stale when keyFor appends a new key.
    return found == m_keyIndex.constEnd() ? nullptr : &m_keys.at(*found);
}

HiveContents::Key &HiveContents::keyFor(const QString &key)
{
    const QString folded = fold(key);
    const auto found = m_keyIndex.constFind(folded);
    if (found != m_keyIndex.constEnd())
        return m_keys[*found];
    m_keyIndex.insert(folded, m_keys.size());
    // A new key starts with no values and an empty name index; the returned reference is likewise
    // invalidated by later appends.
    m_keys.append({key, {}, {}});
    return m_keys.last();
}

bool HiveContents::hasKey(const QString &key) const
{
    return findKey(key) != nullptr;
}

QList<RegValue> HiveContents::values(const QString &key) const
{
    const Key *k = findKey(key);
    return k ? k->values : QList<RegValue>();
}

std::optional<QString> HiveContents::value(const QString &key, const QString &name) const
{
    const Key *k = findKey(key);
    if (!k)
        return std::nullopt;
    const auto found = k->index.constFind(fold(name));
    if (found == k->index.constEnd())
        return std::nullopt;
    return k->values.at(*found).text;
}

void HiveContents::createKey(const QString &key)
{
    // The key is created even with no values, so toText writes it as a bare header.
    keyFor(key);
}

void HiveContents::setValue(const QString &key, const QString &name, const QString &text)
{
    Key &k = keyFor(key);
    const QString folded = fold(name);
    const auto found = k.index.constFind(folded);
    if (found != k.index.constEnd()) {
        // An existing name keeps its first spelling; only the text changes.
        k.values[*found].text = text;
        return;
    }
    k.index.insert(folded, k.values.size());
    k.values.append({name, text});
}
