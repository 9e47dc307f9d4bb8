#pragma once
// Pictures of a document. What the screen draws is an ImageResource (a QImage);
// the bytes the picture came in (PNG, JPEG, or a metafile we cannot draw) are
// kept beside it as an OriginalResource so that saving writes them back as they
// were instead of re-encoding, or losing, them.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTextDocument>
#include <optional>

namespace DocumentPictures {

// Resource type under which the original bytes are kept (a QVariantMap, under
// the image name with "#original" appended).
constexpr int OriginalResource = QTextDocument::UserResource + 0x5057;

struct Original {
    QByteArray kind;      // "png", "jpeg", "wmf" or "emf"
    QByteArray bytes;
    int metafileMode = 8; // \wmetafileN mapping mode, for "wmf"
    int sourceWidth = 0;  // \picw / \pich as the file gave them
    int sourceHeight = 0;
};

// Largest picture we decode; anything bigger is shown as a placeholder box.
constexpr int MaxDecodedSide = 16384;
constexpr qint64 MaxDecodedPixels = 25'000'000;

// Adds a picture to the document and returns the image name to put in a
// QTextImageFormat. Identical pictures share one resource.
QString add(QTextDocument *document, const QImage &display, const std::optional<Original> &original);

// The original bytes kept for an image name, if any.
std::optional<Original> original(const QTextDocument &document, const QString &name);

// Decodes image bytes without letting a hostile header claim huge memory:
// returns a null image when the picture is too big or broken.
QImage decodeBounded(const QByteArray &bytes, const char *format = nullptr);

// A Windows device-independent bitmap (as in \dibitmap) turned into a BMP file.
QByteArray bmpFromDib(const QByteArray &dib);

// The small box drawn where a picture cannot be shown; the image format's
// width and height stretch it to the picture's size.
QImage placeholder();

} // namespace DocumentPictures
