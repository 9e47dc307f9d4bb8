/*
 * Turns RTF charset and code page numbers into text. codePageForCharset maps a font's charset to a
 * code page, isMultiByte says which code pages use lead and trail bytes, and decode converts a run
 * of bytes. decoderFor makes one Qt decoder per code page on first use, and the map owns it for
 * the object's life.
 */
#include "rtfcodepages.h"

namespace {
// Gives the Qt converter name for each listed code page. Any other number gives nullptr, which
// decoderFor reads as Windows-1252.
const char *nameForCodePage(int cp)
{
    switch (cp) {
    case 437: return "cp437";
    case 850: return "cp850";
    case 852: return "cp852";
    case 866: return "cp866";
    case 874: return "windows-874";
    case 932: return "windows-31j";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "windows-950";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1252: return "windows-1252";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 10000: return "macintosh";
    case 10001: return "Shift_JIS"; // Mac Japanese is Shift JIS with a few additions
    case 10007: return "x-mac-cyrillic";
    case 20127: return "US-ASCII";
    case 28591: return "ISO-8859-1";
    case 28592: return "ISO-8859-2";
    case 28595: return "ISO-8859-5";
    case 65001: return "UTF-8";
    default: return nullptr;
    }
}
} // namespace

int RtfCodePages::codePageForCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;
    case 2: return Symbol;
    case 77: return 10000;
    case 78: return 10001;
    case 89: return 10007;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    default: return 0; // 1 (default), 255 (OEM) and the rest: the document's code page
    }
}

bool RtfCodePages::isMultiByte(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 || codePage == 10001
        || codePage == 65001;
}

QStringDecoder *RtfCodePages::decoderFor(int codePage)
{
    // The first call for 1251 builds a "windows-1251" decoder and stores it, and later calls
    // return that same decoder. An unlisted number such as 0 gets Windows-1252, or Latin-1 if Qt
    // cannot build that, and is cached under 0 all the same.
    auto it = m_decoders.find(codePage);
    if (it != m_decoders.end())
        return it->second.get();
    const char *name = nameForCodePage(codePage);
    auto decoder = std::make_unique<QStringDecoder>(name ? name : "windows-1252");
    if (!decoder->isValid())
        decoder = std::make_unique<QStringDecoder>("windows-1252");
    if (!decoder->isValid()) // a Qt without ICU still reads Latin-1
        decoder = std::make_unique<QStringDecoder>(QStringConverter::Latin1);
    QStringDecoder *raw = decoder.get();
    m_decoders.emplace(codePage, std::move(decoder));
    return raw;
}

QString RtfCodePages::decode(int codePage, QByteArrayView bytes)
{
    if (codePage == Symbol) {
        // Symbol fonts map their bytes into the private use area at U+F000, where
        // fonts and other word processors look for them.
        QString s(bytes.size(), Qt::Uninitialized);
        // Bytes below 0x20 stay control characters and all others move up, so byte 0x41 becomes
        // U+F041; the result has one character per byte.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const uchar b = uchar(bytes[i]);
            s[i] = b < 0x20 ? QChar(b) : QChar(0xF000 + b);
        }
        return s;
    }
    bool ascii = true;
    for (char c : bytes) {
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    // When every byte is below 0x80, the bytes are read as Latin-1 and no decoder is looked up.
    if (ascii)
        return QString::fromLatin1(bytes.data(), bytes.size());
    QStringDecoder *d = decoderFor(codePage);
    // One decoder serves every call for its code page, so resetting it before and after each call
    // makes every call stand alone: a lead byte left at the end of one run is not joined to the
    // next.
    d->resetState();
    QString s = d->decode(bytes);
    d->resetState();
    return s;
}
