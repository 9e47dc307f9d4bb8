#pragma once
// A reseller's branding, read from the files it puts in the program folder:
// "URL.oem" (first line: a web or mail address), "Logo.oem" (a picture in any
// format Qt reads, whatever the extension), "Details.oem" (lines shown under
// the title when there is no logo) and "Barvosk Logo.avi" (a clip).
// A missing, empty or unusable file counts as absent.
#include <QImage>
#include <QString>
#include <QStringList>

struct OemBranding
{
    static constexpr int MaxDetailLines = 50;
    static constexpr int MaxDetailLineLength = 200;

    QString address;     // empty, or an http:, https: or mailto: address
    QImage logo;         // null when there is none
    QStringList details; // read only when there is no logo
    QString clipPath;    // the clip's full path when the file is there

    // Reads the files afresh from the folder.
    static OemBranding read(const QString &programFolder);
};
