#pragma once
// Where a word the synthesiser reports lies in the text it was given. The
// synthesiser counts characters of its UTF-8 input from 1 (code points, not
// UTF-16 units), and its word lengths are not to be trusted: a word in curly
// quotes comes with length 0, "they’re" with 4. Positions are mapped back to
// the QString, and each word's extent is read from the text itself.
#include <QList>
#include <QString>

class SpokenText
{
public:
    explicit SpokenText(const QString &text);

    const QString &text() const { return m_text; }
    const QByteArray &utf8() const { return m_utf8; }

    struct Word
    {
        int position = -1; // UTF-16 index into text()
        int length = 0;
    };
    // The word the synthesiser reports at its 1-based character position
    // with its length; position -1 when no word is there (punctuation alone).
    Word wordAt(int characterPosition, int reportedLength) const;

    // The words that start in text() from..to, in order.
    QList<Word> wordsBetween(int from, int to) const;

    // The index in text() of the 1-based character; -1 outside the text.
    int indexOfCharacter(int characterPosition) const;

private:
    QString m_text;
    QByteArray m_utf8;

    QList<int> m_indexOfCharacter; // code point -> UTF-16 index
};
