#pragma once
// Reading a picture file for the page or for a thumbnail, safely: files and
// pictures beyond fixed sizes are refused before anything big is allocated,
// and a drawing (SVG) is rendered without following any reference out of it,
// so a picture never reads another file or the network.
#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <optional>

namespace PictureFiles {

constexpr qint64 MaxFileBytes = 64LL * 1024 * 1024;
constexpr qint64 MaxSvgBytes = 8LL * 1024 * 1024;
// Largest picture decoded (the same bounds a document's pictures are read with).
constexpr int MaxSide = 16384;
constexpr qint64 MaxPixels = 25'000'000;
// Drawings are rendered at twice their size on the page, for printing, up to this.
constexpr int MaxRenderSide = 2048;

struct Picture
{
    QImage image;        // what the page draws
    QSizeF displaySize;  // its size on the page in pixels (96 dpi)
    QByteArray kind;     // "png" or "jpeg" when bytes are the file's own, to keep for saving
    QByteArray bytes;
};

// Reads a picture file. maxDisplaySide > 0 bounds the longer side of the size
// on the page (clip art); otherwise the picture keeps its own size. No value
// when the file can't be read or shown.
std::optional<Picture> read(const QString &path, int maxDisplaySide = 0);

// A thumbnail fitting side x side; a null image when the file can't be drawn.
QImage thumbnail(const QString &path, int side);

// SVG text with every reference to something outside it (links to files or
// addresses) removed; references inside the drawing (#id) and data: URLs stay.
QByteArray withoutExternalReferences(const QByteArray &svg);

bool isSvg(const QString &path);

} // namespace PictureFiles
