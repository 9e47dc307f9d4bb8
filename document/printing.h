#pragma once
// File > Print...: the print dialog, then the document page by page on the
// default printer, each page rendered from the editor's own layout.
#include "document/pagegeometry.h"

#include <functional>
#include <memory>

class CommonDialog;
class QPrinter;
class QString;
class QWidget;
class RichTextBox;

namespace Printing {

// Print dialog flags: no selection, no page range, copies left to the printer.
constexpr long long PrintFlags = 0x4000C;

// Shows the print dialog (over owner) and prints the document laid out on
// page, naming the job after caption; a cancelled dialog prints nothing.
// Every failure ends the command quietly.
void printDocument(RichTextBox &editor, const PageGeometry &page, const QString &caption, CommonDialog &dialog,
                   QWidget *owner);

// Prints the whole document, page by page, with these margins (twips) on a
// page of the printer's paper (portrait unless landscape), each page with its
// header and footer, their page numbers filled in. Returns the number of
// pages printed, or -1 when the printer failed (the job is then abandoned).
int printRich(RichTextBox &editor, QPrinter &printer, int leftMargin, int topMargin, int rightMargin,
              int bottomMargin, bool landscape = false);

// Where print jobs go: by default a new printer object for the default
// printer (null when none). Tests print to files instead; an empty function
// restores the default.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
void setPrinterFactory(PrinterFactory factory);

} // namespace Printing
