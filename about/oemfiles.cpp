#include "about/oemfiles.h"

#include "platform/dialogs/dialogs.h"
#include "platform/urlopener/urlopener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {
// More than 50 lines of 200 characters ever need; the rest of a file is not read.
constexpr qint64 MaxReadBytes = 64 * 1024;
// Longer than any address; a longer first line is cut here and then refused.
constexpr int MaxAddressLength = 4096;

// The file's lines as a text reader sees them: ended by CR LF, LF or CR; a
// last line without an ending counts, an ending with nothing after it does not.
QStringList readLines(const QString &path, int maxLines, int maxLength)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = file.read(MaxReadBytes);
    text.replace("\r\n", "\n").replace('\r', '\n');
    QList<QByteArray> pieces = text.split('\n');
    if (text.isEmpty() || text.endsWith('\n'))
        pieces.removeLast();
    QStringList lines;
    for (const QByteArray &piece : pieces) {
        if (lines.size() == maxLines)
            break;
        // Files written on older systems are often Windows-1252, not UTF-8:
        // its curly quotes, dashes and euro sign are not Latin-1's.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString line = utf8.decode(piece);
        if (utf8.hasError()) {
            QStringDecoder cp1252("windows-1252", QStringDecoder::Flag::Stateless);
            line = cp1252.isValid() ? cp1252.decode(piece) : QString::fromLatin1(piece);
        }
        if (lines.isEmpty() && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1); // a byte-order mark is no part of the text
        lines.append(line.left(maxLength));
    }
    return lines;
}
} // namespace

OemBranding OemBranding::read(const QString &programFolder)
{
    const QDir folder(programFolder);
    OemBranding oem;
    const QString url = folder.filePath(QStringLiteral("URL.oem"));
    if (QFileInfo(url).isFile()) {
        const QStringList first = readLines(url, 1, MaxAddressLength);
        const QString address = first.isEmpty() ? QString() : first.first().trimmed();
        if (UrlOpener::isWebAddress(address))
            oem.address = address;
    }
    const QString logo = folder.filePath(QStringLiteral("Logo.oem"));
    if (QFileInfo(logo).isFile())
        oem.logo = loadPicture(logo);
    const QString details = folder.filePath(QStringLiteral("Details.oem"));
    if (oem.logo.isNull() && QFileInfo(details).isFile())
        oem.details = readLines(details, MaxDetailLines, MaxDetailLineLength);
    const QString clip = folder.filePath(QStringLiteral("Barvosk Logo.avi"));
    if (QFileInfo(clip).isFile())
        oem.clipPath = clip;
    return oem;
}
