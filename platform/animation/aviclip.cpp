/*
 * Parses a RIFF/AVI byte array once into a format and a list of frame chunks, then decodes frames
 * on request. fromData reads the first 'hdrl' list (main header, then stream lists until a video
 * format is accepted) and then the first 'movi' list after it, recording each video frame's offset
 * and size into m_data, which the clip keeps. blankCanvas and decodeFrame turn those chunks into
 * pixels, raw rows through decodeRgb and run-length codes through decodeRle8.
 */
#include "platform/animation/aviclip.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace {
constexpr quint32 BiRgb = 0;
constexpr quint32 BiRle8 = 1;
constexpr int BitmapInfoHeaderSize = 40;
// 'rec ' lists inside 'movi' hold frames; nothing deeper is looked at.
constexpr int MaxListDepth = 2;

// Little-endian reads with no bounds check: the caller must know that four (two) bytes exist at
// at, as the chunk walk and each chunk's size checks ensure.
quint32 u32(const QByteArray &data, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData()) + at;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 u16(const QByteArray &data, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData()) + at;
    return quint16(p[0] | p[1] << 8);
}

bool isTag(const QByteArray &data, qint64 at, const char *tag)
{
    return std::memcmp(data.constData() + at, tag, 4) == 0;
}

// Walks the chunks between begin and end; calls visit(id offset, body) for
// each whole one. A chunk claiming more than is left ends the walk.
template<typename Visit>
bool forEachChunk(const QByteArray &data, qint64 begin, qint64 end, Visit visit)
{
    qint64 at = begin;
    // Each chunk is an 8-byte header (four-byte id, four-byte size) and a body padded to even
    // length: a 5-byte body moves the walk on by 8 + 5 + 1 = 14.
    while (end - at >= 8) {
        const qint64 size = u32(data, at + 4);
        if (size > end - at - 8)
            return false;
        if (!visit(at, qint64(at + 8), size))
            return false;
        at += 8 + size + (size & 1);
    }
    return true;
}
} // namespace

AviClip AviClip::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        return {};
    return fromData(file.read(MaxFileBytes));
}

AviClip AviClip::fromData(const QByteArray &data)
{
    AviClip clip;
    if (data.size() < 12 || data.size() > MaxFileBytes || !isTag(data, 0, "RIFF") || !isTag(data, 8, "AVI "))
        return {};
    clip.m_data = data;
    // A RIFF size past the end of the file is read as far as the file goes.
    const qint64 end = std::min<qint64>(8 + qint64(u32(data, 4)), data.size());
    bool haveHeaders = false;
    bool haveFrames = false;
    bool ok = true;
    // The walk's own result is not checked, so a cut-off last chunk just ends it; only a visit
    // returning false through ok fails the clip. Non-LIST chunks are passed over, and 'movi'
    // counts only after 'hdrl', which sets the stream number.
    forEachChunk(data, 12, end, [&](qint64 at, qint64 body, qint64 size) {
        if (!isTag(data, at, "LIST") || size < 4)
            return true;
        if (isTag(data, body, "hdrl") && !haveHeaders) {
            haveHeaders = true;
            ok = clip.readHeaders(body + 4, body + size);
        } else if (isTag(data, body, "movi") && haveHeaders && !haveFrames) {
            haveFrames = true;
            ok = clip.readFrames(body + 4, body + size, 0);
        }
        return ok;
    });
    if (!ok || !haveFrames || clip.m_frames.isEmpty())
        return {};
    return clip;
}

bool AviClip::readHeaders(qint64 begin, qint64 end)
{
    int stream = 0;
    bool ok = true;
    forEachChunk(m_data, begin, end, [&](qint64 at, qint64 body, qint64 size) {
        if (isTag(m_data, at, "avih")) {
            if (size < 40)
                return ok = false;
            m_mainIntervalUs = u32(m_data, body);
        } else if (isTag(m_data, at, "LIST") && size >= 4 && isTag(m_data, body, "strl")) {
            // Only the first stream list that yields a video format is read, but every list still
            // counts, so the number matches the frame chunk ids.
            if (m_videoStream < 0)
                ok = readStreamList(body + 4, body + size, stream);
            ++stream;
        }
        return ok;
    });
    return ok && m_videoStream >= 0 && m_videoStream < 100; // chunk ids give the stream two digits
}

bool AviClip::readStreamList(qint64 begin, qint64 end, int stream)
{
    bool video = false;
    bool ok = true;
    forEachChunk(m_data, begin, end, [&](qint64 at, qint64 body, qint64 size) {
        if (isTag(m_data, at, "strh")) {
            if (size < 36)
                return ok = false;
            // Returning false without clearing ok ends this list's walk while readStreamList still
            // succeeds, so a non-video stream is skipped rather than failing the clip.
            if (!isTag(m_data, body, "vids"))
                return false; // not a video stream: skip the rest of this list
            video = true;
            // Scale and rate sit at body offsets 20 and 24; scale 1 and rate 15 give 1,000,000 /
            // 15 = 66,666 us, which frameIntervalMs turns into 66.
            const quint32 scale = u32(m_data, body + 20);
            const quint32 rate = u32(m_data, body + 24);
            qint64 interval = m_mainIntervalUs;
            if (scale > 0 && rate > 0)
                interval = qint64(scale) * 1'000'000 / rate;
            if (interval <= 0)
                return ok = false; // no frame rate at all
            m_intervalUs = std::clamp(interval, MinFrameIntervalUs, MaxFrameIntervalUs);
        } else if (isTag(m_data, at, "strf") && video) {
            if (!readFormat({body, size}))
                return ok = false;
            m_videoStream = stream;
        }
        return true;
    });
    return ok;
}

bool AviClip::readFormat(const Chunk &strf)
{
    if (strf.size < BitmapInfoHeaderSize)
        return false;
    const qint64 at = strf.offset;
    const quint32 headerSize = u32(m_data, at);
    const qint32 width = qint32(u32(m_data, at + 4));
    const qint32 height = qint32(u32(m_data, at + 8));
    const int bitCount = u16(m_data, at + 14);
    const quint32 compression = u32(m_data, at + 16);
    const quint32 colorsUsed = u32(m_data, at + 32);
    if (headerSize < BitmapInfoHeaderSize || headerSize > strf.size)
        return false;
    // A negative height means rows stored top to bottom; RLE8 is taken only bottom-up, since
    // decodeRle8 counts lines from the bottom.
    if (width < 1 || width > MaxDimension || height == 0 || height < -MaxDimension || height > MaxDimension)
        return false;
    if (compression == BiRgb && (bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32))
        m_encoding = Encoding::Rgb;
    else if (compression == BiRle8 && bitCount == 8 && height > 0)
        m_encoding = Encoding::Rle8;
    else
        return false;
    m_bitCount = bitCount;
    m_size = QSize(width, std::abs(height));
    m_bottomUp = height > 0;

    if (bitCount == 8) {
        // Colours the header leaves out, or the chunk cuts off, are black.
        const qint64 stated = colorsUsed == 0 ? 256 : std::min<qint64>(colorsUsed, 256);
        // Palette entries are four bytes each, blue, green, red and one unused, right after the
        // header: with colours used 0 and a 40 + 1024-byte chunk, all 256 are read.
        const qint64 present = std::min<qint64>(stated, (strf.size - headerSize) / 4);
        m_palette.fill(qRgb(0, 0, 0), 256);
        for (qint64 i = 0; i < present; ++i) {
            const auto *q = reinterpret_cast<const uchar *>(m_data.constData()) + at + headerSize + 4 * i;
            m_palette[i] = qRgb(q[2], q[1], q[0]);
        }
    }
    return true;
}

bool AviClip::readFrames(qint64 begin, qint64 end, int depth)
{
    // Frame chunk ids start with the stream number as two digits, so stream 0 matches '00db' and
    // '00dc'.
    const QByteArray stream = QByteArray::number(m_videoStream).rightJustified(2, '0');
    bool ok = true;
    // A damaged chunk ends the frames; those before it still play.
    forEachChunk(m_data, begin, end, [&](qint64 at, qint64 body, qint64 size) {
        if (isTag(m_data, at, "LIST")) {
            // Only 'rec ' lists directly inside 'movi' are entered: depth 0 recurses to 1, and 1 +
            // 1 is not below MaxListDepth.
            if (size >= 4 && depth + 1 < MaxListDepth && isTag(m_data, body, "rec "))
                ok = readFrames(body + 4, body + size, depth + 1);
            return ok;
        }
        const char *id = m_data.constData() + at;
        if (id[0] == stream[0] && id[1] == stream[1] && id[2] == 'd' && (id[3] == 'b' || id[3] == 'c')) {
            // Going past MaxFrames fails readFrames, and fromData then returns a null clip rather
            // than one cut short.
            if (m_frames.size() >= MaxFrames)
                return ok = false;
            m_frames.append({body, size});
        }
        return true;
    });
    return ok;
}

QImage AviClip::blankCanvas() const
{
    if (isNull())
        return {};
    if (m_bitCount == 8) {
        QImage canvas(m_size, QImage::Format_Indexed8);
        if (canvas.isNull())
            return {};
        canvas.setColorTable(m_palette);
        canvas.fill(0);
        return canvas;
    }
    QImage canvas(m_size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    return canvas;
}

bool AviClip::decodeFrame(int index, QImage &canvas) const
{
    // The canvas must be the clip's size, as blankCanvas makes it, because the decoders index rows
    // and columns by m_size alone.
    if (index < 0 || index >= m_frames.size() || canvas.size() != m_size)
        return false;
    const Chunk &chunk = m_frames[index];
    if (chunk.size == 0)
        return true; // a dropped frame: the picture stays
    if (m_encoding == Encoding::Rle8) {
        decodeRle8(chunk, canvas);
        return true;
    }
    return decodeRgb(chunk, canvas);
}

bool AviClip::decodeRgb(const Chunk &chunk, QImage &canvas) const
{
    const int width = m_size.width();
    const int height = m_size.height();
    // Rows are padded to whole four-byte words: width 3 at 24 bits is 72 bits, rounded up to 96, a
    // 12-byte stride; the chunk must hold a full stride for every row.
    const qint64 stride = ((qint64(width) * m_bitCount + 31) / 32) * 4;
    if (chunk.size < stride * height)
        return false;
    for (int y = 0; y < height; ++y) {
        const auto *src = reinterpret_cast<const uchar *>(m_data.constData()) + chunk.offset
                          + stride * (m_bottomUp ? height - 1 - y : y);
        if (m_bitCount == 8) {
            std::memcpy(canvas.scanLine(y), src, size_t(width));
            continue;
        }
        auto *dst = reinterpret_cast<QRgb *>(canvas.scanLine(y));
        for (int x = 0; x < width; ++x) {
            switch (m_bitCount) {
            case 16: {
                const int v = src[2 * x] | src[2 * x + 1] << 8;
                // Widens 5 bits to 8 by repeating the top bits in the low ones: 31 becomes 248 | 7
                // = 255, and 0 stays 0.
                const auto expand = [](int c) { return (c << 3) | (c >> 2); };
                dst[x] = qRgb(expand((v >> 10) & 31), expand((v >> 5) & 31), expand(v & 31));
                break;
            }
            case 24:
                dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                break;
            default:
                dst[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
                break;
            }
        }
    }
    return true;
}

// Run-length runs and absolute runs that reach past the frame are cut at its
// edge; a delta or line end past the last line ends the frame.
void AviClip::decodeRle8(const Chunk &chunk, QImage &canvas) const
{
    const int width = m_size.width();
    const int height = m_size.height();
    const auto *p = reinterpret_cast<const uchar *>(m_data.constData()) + chunk.offset;
    const qint64 size = chunk.size;
    qint64 pos = 0;
    int x = 0;
    int y = 0; // counted from the bottom line
    // Writes a literal run (values) or a repeated byte (value) from x, cut at the right edge, and
    // always advances x by the full count, capped at width.
    const auto put = [&](int count, const uchar *values, uchar value) {
        if (y >= height || x >= width) {
            x = std::min(width, x + count);
            return;
        }
        uchar *line = canvas.scanLine(height - 1 - y);
        const int n = std::min(count, width - x);
        for (int i = 0; i < n; ++i)
            line[x + i] = values ? values[i] : value;
        x = std::min(width, x + count);
    };
    while (size - pos >= 2 && y < height) {
        const int count = p[pos];
        const int value = p[pos + 1];
        pos += 2;
        if (count > 0) {
            put(count, nullptr, uchar(value));
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of frame
            return;
        } else if (value == 2) { // move right and up
            if (size - pos < 2)
                return;
            x = std::min(width, x + p[pos]);
            // y counts upward from the bottom line, so the delta moves up; a y past the last line
            // ends the loop.
            y += p[pos + 1];
            pos += 2;
        } else { // `value` literal pixels, padded to an even length
            const int n = int(std::min<qint64>(value, size - pos));
            put(n, p + pos, 0);
            // The run is skipped by its stated length padded to even: 3 literal pixels use 4
            // bytes, even when fewer were left to draw.
            pos += value + (value & 1);
        }
    }
}
