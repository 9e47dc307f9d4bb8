#include "plaintextcodec.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace PlainTextCodec {

QString decode(const QByteArray &data)
{
    QString text;
    if (data.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(data.constData() + 3, data.size() - 3);
    } else if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        QStringDecoder d(data.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = d.decode(QByteArrayView(data).sliced(2));
    } else {
        QStringDecoder utf8(QStringConverter::Utf8);
        text = utf8.decode(data);
        if (utf8.hasError()) {
            QStringDecoder cp1252("windows-1252");
            if (cp1252.isValid())
                text = cp1252.decode(data);
            else
                text = QString::fromLatin1(data);
        }
    }
    // Broken UTF-16 can leave half a surrogate pair: that is no character.
    // Nor are the markers the document uses for pictures and frames.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
        else if (text[i] == QChar::ObjectReplacementCharacter || text[i].unicode() == 0xFDD0 || text[i].unicode() == 0xFDD1)
            text[i] = QChar::ReplacementCharacter; // the document's own markers for pictures and frames
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

void insert(const QByteArray &data, QTextCursor &cursor)
{
    if (data.isEmpty())
        return;
    // QTextCursor::insertText makes a paragraph at each '\n'; U+2029 too.
    cursor.insertText(decode(data));
}

QByteArray encode(const QTextDocument &document)
{
    QString text;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        QString line = b.text();
        line.remove(QChar::ObjectReplacementCharacter); // pictures have no text
        line.replace(QChar::LineSeparator, QLatin1Char('\n'));
        text += line;
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

} // namespace PlainTextCodec
