/*
 * Reads picture files within fixed bounds, for the page and for thumbnails. Every path starts with
 * readBounded. Raster bytes then go through openRaster, which checks the size in the header and
 * caps allocation before decoding. SVG bytes pass through withoutExternalReferences before
 * QSvgRenderer sees them, and loadSvg settles their size. read builds a Picture and keeps a PNG or
 * JPEG file's own bytes; thumbnail decodes or renders straight at a small size, and failure at any
 * step gives no value or a null image.
 */
#include "platform/clipart/picturefile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>

namespace PictureFiles {

namespace {

QByteArray readBounded(const QString &path, qint64 limit)
{
    QFile file(path);
    // The size is checked before reading, and limit + 1 bytes are read, so a file that grows past
    // the limit after the check is still refused; a missing or empty file also gives empty bytes.
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return {};
    QByteArray bytes = file.read(limit + 1);
    return bytes.size() > limit ? QByteArray() : bytes;
}

bool withinBounds(const QSize &size)
{
    // A header that can't be read gives an invalid size and fails; 5000 x 5000 (25,000,000 pixels)
    // passes, 5001 x 5000 does not.
    return size.isValid() && size.width() <= MaxSide && size.height() <= MaxSide
        && qint64(size.width()) * size.height() <= MaxPixels;
}

// Opens a raster reader on bytes, refusing a picture whose header claims too much.
bool openRaster(QImageReader &reader, QBuffer &buffer, const QByteArray &bytes)
{
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    reader.setDevice(&buffer);
    // The limit is in megabytes: 25,000,000 pixels at four bytes each is 100,000,000 bytes, which
    // is 95 whole megabytes, plus one makes 96.
    reader.setAllocationLimit(int(MaxPixels * 4 / (1024 * 1024)) + 1);
    return withinBounds(reader.size());
}

struct Svg
{
    std::unique_ptr<QSvgRenderer> renderer;
    QSizeF size; // its own size in pixels
};

std::optional<Svg> loadSvg(const QString &path)
{
    const QByteArray bytes = readBounded(path, MaxSvgBytes);
    if (bytes.isEmpty())
        return std::nullopt;
    Svg svg;
    // Loaded from memory, not from the file, so that nothing is looked up
    // beside it either.
    svg.renderer = std::make_unique<QSvgRenderer>(withoutExternalReferences(bytes));
    if (!svg.renderer->isValid())
        return std::nullopt;
    QSizeF size = svg.renderer->defaultSize();
    // Without a default size the view box is used; without either, or when the size is not finite,
    // 256 x 256 is used.
    if (size.isEmpty())
        size = svg.renderer->viewBoxF().size();
    if (size.isEmpty() || !std::isfinite(size.width()) || !std::isfinite(size.height()))
        size = QSizeF(256, 256);
    svg.size = size;
    return svg;
}

QImage render(QSvgRenderer &renderer, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing is stretched to fill the whole image.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// size scaled to fit within side x side, never below one pixel.
QSizeF fitted(QSizeF size, double side)
{
    // Only a larger size is scaled, keeping its shape: 400 x 200 into 96 gives 96 x 48, while 50 x
    // 30 stays as it is.
    if (size.width() > side || size.height() > side)
        size = size.scaled(side, side, Qt::KeepAspectRatio);
    return QSizeF(std::max(size.width(), 1.0), std::max(size.height(), 1.0));
}

} // namespace

bool isSvg(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

QByteArray withoutExternalReferences(const QByteArray &svg)
{
    // href, xlink:href and any other namespaced href; values may be quoted either way.
    static const QRegularExpression href(
        QStringLiteral(R"((\b[\w.-]*:?href\s*=\s*)("[^"]*"|'[^']*'))"));
    const QString text = QString::fromUtf8(svg);
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = href.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // The quotes are cut off before the value is tested.
        const QString value = m.captured(2).mid(1).chopped(1).trimmed();
        // A kept reference is not copied here; last stays put, so the reference goes out with the
        // next span.
        if (value.startsWith(QLatin1Char('#')) || value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
            continue;
        out += QStringView(text).mid(last, m.capturedStart(2) - last);
        // Only the value is replaced: xlink:href="pic.png" becomes xlink:href="#".
        out += QLatin1String("\"#\"");
        last = m.capturedEnd(2);
    }
    out += QStringView(text).mid(last);
    return out.toUtf8();
}

std::optional<Picture> read(const QString &path, int maxDisplaySide)
{
    Picture picture;
    if (isSvg(path)) {
        std::optional<Svg> svg = loadSvg(path);
        if (!svg)
            return std::nullopt;
        picture.displaySize = maxDisplaySide > 0 ? fitted(svg->size, maxDisplaySide) : fitted(svg->size, MaxSide);
        // A 1000 x 500 drawing read with maxDisplaySide 200 is shown at 200 x 100 and rendered at
        // 400 x 200; one of 1500 x 1500 with no bound doubles to 3000 and is rendered at 2048 x
        // 2048.
        const QSizeF rendered = fitted(picture.displaySize * 2, MaxRenderSide);
        picture.image = render(*svg->renderer, rendered.toSize());
        if (picture.image.isNull())
            return std::nullopt;
        return picture;
    }

    const QByteArray bytes = readBounded(path, MaxFileBytes);
    if (bytes.isEmpty())
        return std::nullopt;
    QBuffer buffer;
    QImageReader reader;
    if (!openRaster(reader, buffer, bytes))
        return std::nullopt;
    // The format comes from the header, before read.
    const QByteArray format = reader.format();
    reader.setAutoTransform(true);
    if (!reader.read(&picture.image) || picture.image.isNull())
        return std::nullopt;
    picture.displaySize = picture.image.deviceIndependentSize();
    if (maxDisplaySide > 0)
        picture.displaySize = fitted(picture.displaySize, maxDisplaySide);
    // The file's own bytes are kept when a document can carry them as they
    // are; a turned photo is kept as drawn, since the document would not turn it.
    if ((format == "png" || format == "jpeg") && reader.transformation() == QImageIOHandler::TransformationNone) {
        picture.kind = format;
        picture.bytes = bytes;
    }
    return picture;
}

QImage thumbnail(const QString &path, int side)
{
    if (isSvg(path)) {
        std::optional<Svg> svg = loadSvg(path);
        return svg ? render(*svg->renderer, fitted(svg->size, side).toSize()) : QImage();
    }
    const QByteArray bytes = readBounded(path, MaxFileBytes);
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    QImageReader reader;
    if (!openRaster(reader, buffer, bytes))
        return {};
    reader.setAutoTransform(true);
    // The reader decodes straight at the fitted size; fitted never enlarges, so a small picture
    // keeps its own size.
    reader.setScaledSize(fitted(reader.size(), side).toSize());
    return reader.read();
}

} // namespace PictureFiles
