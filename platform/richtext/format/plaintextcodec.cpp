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
