/*
 * Stores pictures as QTextDocument resources under a name made from a hash. Any original file
 * bytes are kept as a QVariantMap beside the drawable QImage and can be read back for saving. The
 * file also decodes image bytes within fixed size limits, wraps a bare DIB in a BMP file header so
 * that an image reader can open it, and draws the placeholder box.
 */
#include "documentpictures.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QPainter>
#include <QUrl>
#include <QVariantMap>

namespace DocumentPictures {

namespace {
// QTextDocument keys resources by name alone, whatever their type, so the
// original bytes live under a name of their own.
QUrl originalUrl(const QString &imageName)
{
    return QUrl(imageName + QStringLiteral("#original"));
}
} // namespace

QString add(QTextDocument *document, const QImage &display, const std::optional<Original> &original)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The name hashes the original's kind and bytes when there is an original, otherwise the
    // decoded pixels plus the size. The same original therefore always gets the same name.
    if (original) {
        hash.addData(original->kind);
        hash.addData(original->bytes);
    } else {
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(display.constBits()), display.sizeInBytes()));
        hash.addData(QByteArray::number(display.width()) + 'x' + QByteArray::number(display.height()));
    }
    const QString name = QStringLiteral("penwhirl-picture:%1").arg(QString::fromLatin1(hash.result().toHex().left(24)));
    const QUrl url(name);
    // A resource already under this name is kept as it is, so adding an identical picture again
    // only returns its name.
    if (!document->resource(QTextDocument::ImageResource, url).isValid()) {
        document->addResource(QTextDocument::ImageResource, url, display);
        if (original) {
            QVariantMap m;
            m.insert(QStringLiteral("kind"), original->kind);
            m.insert(QStringLiteral("bytes"), original->bytes);
            m.insert(QStringLiteral("mode"), original->metafileMode);
            m.insert(QStringLiteral("width"), original->sourceWidth);
            m.insert(QStringLiteral("height"), original->sourceHeight);
            document->addResource(OriginalResource, originalUrl(name), m);
        }
    }
    return name;
}

std::optional<Original> original(const QTextDocument &document, const QString &name)
{
    const QVariant v = document.resource(OriginalResource, originalUrl(name));
    // No map under this name means the picture was added without an original.
    if (v.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap m = v.toMap();
    Original o;
    o.kind = m.value(QStringLiteral("kind")).toByteArray();
    o.bytes = m.value(QStringLiteral("bytes")).toByteArray();
    o.metafileMode = m.value(QStringLiteral("mode")).toInt();
    o.sourceWidth = m.value(QStringLiteral("width")).toInt();
    o.sourceHeight = m.value(QStringLiteral("height")).toInt();
    return o;
}

QImage decodeBounded(const QByteArray &bytes, const char *format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format ? QByteArray(format) : QByteArray());
    // The limit is in megabytes: 25,000,000 pixels × 4 bytes / 1,048,576 = 95 after truncation,
    // plus 1 gives 96.
    reader.setAllocationLimit(int(MaxDecodedPixels * 4 / (1024 * 1024)) + 1);
    const QSize size = reader.size();
    // The size comes from the header before any pixels are decoded; when the header gives none,
    // only the allocation limit guards the read.
    if (size.isValid()) {
        if (size.width() > MaxDecodedSide || size.height() > MaxDecodedSide
            || qint64(size.width()) * size.height() > MaxDecodedPixels)
            return {};
    }
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

QByteArray bmpFromDib(const QByteArray &dib)
{
    if (dib.size() < 16)
        return {};
    auto u32 = [&](int at) -> quint32 {
        if (at + 4 > dib.size())
            return 0;
        const uchar *p = reinterpret_cast<const uchar *>(dib.constData()) + at;
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    };
    auto u16 = [&](int at) -> quint32 {
        if (at + 2 > dib.size())
            return 0;
        const uchar *p = reinterpret_cast<const uchar *>(dib.constData()) + at;
        return quint32(p[0]) | quint32(p[1]) << 8;
    };
    const quint32 headerSize = u32(0);
    quint64 colours = 0;
    quint32 bitCount = 0;
    if (headerSize == 12) { // OS/2 core header: three-byte palette entries
        bitCount = u16(10);
        colours = bitCount <= 8 ? (1u << bitCount) * 3 : 0;
    } else {
        bitCount = u16(14);
        const quint32 used = u32(32);
        const quint32 compression = u32(16);
        quint64 entries = used ? used : (bitCount <= 8 ? (1u << bitCount) : 0);
        colours = entries * 4;
        // Compression 3 or 6 with a 40-byte header stores 12 or 16 bytes of colour masks after the
        // header, before the pixels.
        if (headerSize == 40 && (compression == 3 || compression == 6))
            colours += compression == 3 ? 12 : 16;
    }
    // Example: a 40-byte header with 8 bits and no used count gives 256 four-byte entries, so
    // offset = 14 + 40 + 1024 = 1078.
    const quint64 offset = 14 + quint64(headerSize) + colours;
    const quint64 fileSize = 14 + quint64(dib.size());
    // An offset past the end, or a file too big for the 32-bit size field, gives an empty result.
    if (offset > fileSize || fileSize > 0xFFFFFFFFu)
        return {};
    QByteArray bmp;
    bmp.reserve(qsizetype(fileSize));
    auto put32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp.append(char((v >> (8 * i)) & 0xFF));
    };
    // The 14-byte file header: "BM", the file size, four reserved zero bytes, then the offset of
    // the pixel data.
    bmp.append("BM", 2);
    put32(quint32(fileSize));
    put32(0);
    put32(quint32(offset));
    bmp.append(dib);
    return bmp;
}

QImage placeholder()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(0xE8, 0xE8, 0xE8));
    QPainter p(&image);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, 31, 31);
    p.drawLine(0, 0, 31, 31);
    p.drawLine(0, 31, 31, 0);
    return image;
}

} // namespace DocumentPictures
