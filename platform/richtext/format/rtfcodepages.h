#pragma once
// Windows code pages as RTF names them (\ansicpgN, \fcharsetN, \cpgN), decoded
// through Qt's converters. Unknown code pages fall back to Windows-1252.
#include <QString>
#include <QStringDecoder>
#include <QByteArrayView>
#include <map>
#include <memory>

class RtfCodePages
{
public:
    static constexpr int Default = 1252;
    static constexpr int Symbol = 42; // \fcharset2: bytes are the font's own glyphs

    // The code page a font charset implies, or 0 when the charset says nothing.
    static int codePageForCharset(int charset);

    // True when the code page uses lead and trail bytes.
    static bool isMultiByte(int codePage);

    // Decodes bytes in a code page; bytes that do not decode become U+FFFD,
    // never dropped silently.
    QString decode(int codePage, QByteArrayView bytes);

private:
    QStringDecoder *decoderFor(int codePage);
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};
