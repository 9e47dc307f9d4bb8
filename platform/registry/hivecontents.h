#pragma once
#include "platform/registry/registry.h"

#include <QByteArray>
#include <QHash>
#include <optional>

// The keys and values of one hive, and their text form:
//
//   [Software\Barvosk Soft\Penwhirl]
//   Default Font=Arial
//
// UTF-8, one "[key path]" line per key, then "name=value" lines. Blank lines
// and lines starting with ";" or "#" are ignored; spaces around names, values
// and "=" are ignored. Escapes in names and values: \\ \n \r \t \s (space),
// \= \; \# \[ and \xHH for other control characters.
// Key paths and value names compare without regard to case.
class HiveContents
{
public:
    // Contents of a hive file, or nothing when the text is damaged.
    static std::optional<HiveContents> parse(const QByteArray &bytes);
    QByteArray toText() const;

    bool hasKey(const QString &key) const;
    // Values of a key in stored order; empty when the key is missing.
    QList<RegValue> values(const QString &key) const;
    std::optional<QString> value(const QString &key, const QString &name) const;

    void createKey(const QString &key);
    void setValue(const QString &key, const QString &name, const QString &text);

private:
    struct Key
    {
        QString path;
        QList<RegValue> values;
        QHash<QString, qsizetype> index; // folded name -> position in values
    };

    const Key *findKey(const QString &key) const;
    Key &keyFor(const QString &key);

    QList<Key> m_keys;
    QHash<QString, qsizetype> m_keyIndex; // folded path -> position in m_keys
};
