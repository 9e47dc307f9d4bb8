#pragma once
// The page of a document window: A4 fitted to the default printer, and the
// editor laid out at the printed line width so lines break where they print.
#include "document/pagegeometry.h"

#include <QtGlobal>

class QPrinter;
class RichTextBox;
class Settings;

namespace PageSetup {

// What fitting a page needs to know of a printer, in its device's own terms.
struct PrinterMetrics
{
    double pageWidth = 0;  // the sheet, twips
    double pageHeight = 0;
    double dpiX = 0;       // device pixels per inch
    double dpiY = 0;
    qint64 offsetX = 0;    // from the sheet's corner to the printable area, device pixels
    qint64 offsetY = 0;
    qint64 printableWidth = 0; // the printable area, device pixels
    qint64 printableHeight = 0;
};

// The metrics of a printer's current page, turned to portrait first.
PrinterMetrics metricsOf(QPrinter &printer);

// Fits the page to the printer: the sheet's size, and margins no narrower than
// the printer's unprintable edges (each rounded to the nearest twip, ties to
// even). The page is updated in place. False, with nothing changed, when the
// printer's figures make no usable page (absurd or out of range).
bool fitPage(const PrinterMetrics &printer, PageGeometry &page);

// A new document's page: A4 fitted to the printer (null: none installed),
// the editor laid out for it, the default font and the first paragraph's
// indents. Returns the page; printable tells whether the printer is usable.
PageGeometry setupPage(RichTextBox &editor, QPrinter *printer, const Settings &settings, bool *printable);

// Fits the page to the printer (none: the page stands) and lays the editor
// out for it. The page is updated in place; true when a usable printer exists.
bool setupWysiwyg(RichTextBox &editor, QPrinter *printer, PageGeometry &page);

// The page of the story in the editor: the one its file brought, as the file
// has it, or, for a story without one, `standard` (today's set-up), which
// the story then keeps so that it is saved with it. The editor is laid out
// for it.
PageGeometry adoptStoryPage(RichTextBox &editor, QPrinter *printer, const PageGeometry &standard);

} // namespace PageSetup
