#pragma once
// What LibreOffice reads in a document, fact by fact: the page, the headers
// and footers, every paragraph (lists marked), every table (its size, column
// widths, each cell's text, span, borders, shading and padding), every box
// (its size, border, fill and text), every picture and footnote. Two files
// that LibreOffice reads alike give the same facts.
#include <QString>
#include <QStringList>
#include <optional>

namespace OfficeFacts {

// Converts file with LibreOffice into a flat OpenDocument file in outDir and
// returns its path; empty when the conversion failed, nothing when
// LibreOffice (soffice) is not installed.
std::optional<QString> toFlatOdt(const QString &file, const QString &outDir);

// The facts of a flat OpenDocument text file.
QStringList facts(const QString &fodt);

} // namespace OfficeFacts
