#pragma once
// The page of a document window: A4 fitted to the default printer, and the
// editor laid out at the printed line width so lines break where they print.
class frmDocument;
class QPrinter;
class RichTextBox;

namespace PageSetup {

void SetupPage(frmDocument &doc);

// Fits the page to the printer (none: the A4 defaults stand). Values are
// updated in place; true when a printer exists.
bool SetupWysiwyg(RichTextBox &editor, QPrinter *printer, int &LeftMargin, int &RightMargin,
                  int &TopMargin, int &BottomMargin, int &PageWidth, int &PageHeight, int &LineWidth);

} // namespace PageSetup
