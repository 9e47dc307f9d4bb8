#pragma once
// A small reader for the silent clips an animation control plays: a RIFF/AVI
// file whose video stream is uncompressed (8-bit with a palette, 16-bit 5-5-5,
// 24- or 32-bit) or RLE8 with a palette. Audio and other streams are ignored;
// any other video, or a file beyond the limits below, gives a null clip.
//
// Frames are decoded on demand, one after the other onto a canvas, because an
// RLE8 frame only paints what changed since the frame before it.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QtGlobal>

class AviClip
{
public:
    static constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;
    static constexpr int MaxDimension = 1024;
    static constexpr int MaxFrames = 10000;
    // Clips asking for more than 100 frames a second play at 100.
    static constexpr qint64 MinFrameIntervalUs = 10'000;
    static constexpr qint64 MaxFrameIntervalUs = 60'000'000;

    AviClip() = default;
    // Null when the file is missing, unreadable, too large or not a clip we play.
    static AviClip fromFile(const QString &path);
    static AviClip fromData(const QByteArray &data);

    bool isNull() const { return m_frames.isEmpty(); }
    QSize size() const { return m_size; }
    int frameCount() const { return int(m_frames.size()); }
    int frameIntervalMs() const { return int(m_intervalUs / 1000); }

    // The canvas the first frame is drawn onto: the clip's size, all black
    // (palette index 0 for palette clips).
    QImage blankCanvas() const;
    // Draws frame `index` over the canvas, which holds the frame before it.
    // False when the frame's data is damaged; the canvas then keeps what it had.
    bool decodeFrame(int index, QImage &canvas) const;

private:
    enum class Encoding { Rgb, Rle8 };
    struct Chunk
    {
        qint64 offset = 0;
        qint64 size = 0;
    };

    bool readHeaders(qint64 begin, qint64 end);
    bool readStreamList(qint64 begin, qint64 end, int stream);
    bool readFormat(const Chunk &strf);
    bool readFrames(qint64 begin, qint64 end, int depth);
    bool decodeRgb(const Chunk &chunk, QImage &canvas) const;
    void decodeRle8(const Chunk &chunk, QImage &canvas) const;

    QByteArray m_data;
    QList<Chunk> m_frames;
    QSize m_size;
    bool m_bottomUp = true;
    int m_bitCount = 0;
    Encoding m_encoding = Encoding::Rgb;
    QList<QRgb> m_palette;
    int m_videoStream = -1;
    qint64 m_intervalUs = 0;
    quint32 m_mainIntervalUs = 0;
};
