/*
 * Every part is built from chunk, which puts a four-byte id and a little-endian size before the
 * body, and from list, which nests a four-character type inside a LIST chunk. make wraps RIFF 'AVI
 * ' around hdrl (avih, then strl holding strh and strf) and movi, all read from one Spec. Both
 * headers take their frame count from frames.size(). solid makes frame bodies to match a Spec.
 */
#pragma once
// Writes small AVI clips for the tests: a header list with one video stream
// and a 'movi' list of frames, each part overridable to make damaged files.
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QtEndian>
#include <initializer_list>

namespace AviWriter {

inline QByteArray u32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray u16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b += char(v);
    return b;
}

inline QByteArray chunk(const char *id, const QByteArray &body)
{
    // The size counts the body without its pad byte: a 5-byte body gives size 5 and 14 bytes in
    // all.
    QByteArray c = QByteArray(id, 4) + u32(quint32(body.size())) + body;
    if (body.size() & 1)
        c += '\0';
    return c;
}

inline QByteArray list(const char *type, const QByteArray &body)
{
    return chunk("LIST", QByteArray(type, 4) + body);
}

struct Spec
{
    int width = 4;
    int height = 3;
    int bitCount = 24;
    quint32 compression = 0; // 0 uncompressed, 1 RLE8
    quint32 scale = 1;
    quint32 rate = 50;       // frames a second = rate / scale
    quint32 usPerFrame = 20000;
    QList<QRgb> palette{};
    QList<QByteArray> frames{};
    const char *streamType = "vids";
    const char *frameId = "00db";
};

inline QByteArray bitmapInfo(const Spec &s)
{
    // A 40-byte BITMAPINFOHEADER whose colours-used field is the palette length; palette entries
    // follow as blue, green, red, zero.
    QByteArray b = u32(40) + u32(quint32(s.width)) + u32(quint32(s.height)) + u16(1) + u16(quint16(s.bitCount))
                   + u32(s.compression) + u32(0) + u32(0) + u32(0) + u32(quint32(s.palette.size())) + u32(0);
    for (QRgb c : s.palette)
        b += bytes({qBlue(c), qGreen(c), qRed(c), 0});
    return b;
}

inline QByteArray streamHeader(const Spec &s)
{
    // The stream type, 16 zero bytes, then scale, rate, a zero start and the frame count as
    // length.
    return QByteArray(s.streamType, 4) + QByteArray(16, '\0') + u32(s.scale) + u32(s.rate) + u32(0)
           + u32(quint32(s.frames.size())) + QByteArray(20, '\0');
}

inline QByteArray mainHeader(const Spec &s)
{
    // Frame count at offset 16 and one stream at offset 24; width and height sit at 32 and 36.
    return u32(s.usPerFrame) + QByteArray(12, '\0') + u32(quint32(s.frames.size())) + u32(0) + u32(1) + u32(0)
           + u32(quint32(s.width)) + u32(quint32(s.height)) + QByteArray(16, '\0');
}

inline QByteArray headers(const Spec &s)
{
    return list("hdrl", chunk("avih", mainHeader(s))
                            + list("strl", chunk("strh", streamHeader(s)) + chunk("strf", bitmapInfo(s))));
}

inline QByteArray movi(const Spec &s)
{
    QByteArray frames;
    for (const QByteArray &f : s.frames)
        frames += chunk(s.frameId, f);
    return list("movi", frames);
}

inline QByteArray riff(const QByteArray &body)
{
    return chunk("RIFF", QByteArray("AVI ") + body);
}

inline QByteArray make(const Spec &s)
{
    return riff(headers(s) + movi(s));
}

// An uncompressed frame of one colour, rows bottom-up and padded to 4 bytes.
inline QByteArray solid(const Spec &s, QRgb colour)
{
    // Rows round up to whole 32-bit words: width 3 at 24 bits gives (72 + 31) / 32 = 3 words, 12
    // bytes, so 9 pixel bytes get 3 zero bytes.
    const int stride = ((s.width * s.bitCount + 31) / 32) * 4;
    QByteArray row;
    for (int x = 0; x < s.width; ++x) {
        switch (s.bitCount) {
        case 8:
            // A colour missing from the palette gives index -1, written as byte 0xFF.
            row += char(s.palette.indexOf(colour));
            break;
        case 16: {
            // Five bits for each of red, green and blue, with red highest: pure red gives 31 << 10
            // = 0x7C00.
            const quint16 v = quint16((qRed(colour) >> 3) << 10 | (qGreen(colour) >> 3) << 5 | qBlue(colour) >> 3);
            row += u16(v);
            break;
        }
        case 24:
            row += bytes({qBlue(colour), qGreen(colour), qRed(colour)});
            break;
        default:
            row += bytes({qBlue(colour), qGreen(colour), qRed(colour), 0});
        }
    }
    row.resize(stride, '\0');
    // Every row is the same, so bottom-up order needs no reversal.
    return row.repeated(s.height);
}

} // namespace AviWriter
