#include "document/pagesetup.h"

#include "document/frmdocument.h"
#include "document/menus.h"
#include "frame/frmmdi.h"
#include "services/settings.h"
#include "platform/richtext/richtextbox.h"
#include "platform/units.h"

#include <QAction>
#include <QPageLayout>
#include <QPrinter>
#include <QToolBar>

#include <cmath>
#include <limits>
#include <optional>

namespace PageSetup {

namespace {

constexpr double MmPerInch = 25.4;

// Nearest whole twip, ties to even; nothing when it is no sane length.
std::optional<int> wholeTwips(double twips)
{
    if (!std::isfinite(twips) || std::fabs(twips) > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(std::nearbyint(twips));
}

// Device pixels to twips. The product is taken in 64 bits: a device that
// reports absurd pixel counts must not wrap round into a plausible margin.
double pixelsToTwips(qint64 pixels, double dpi)
{
    if (pixels > std::numeric_limits<qint64>::max() / Units::TwipsPerInch
        || pixels < std::numeric_limits<qint64>::min() / Units::TwipsPerInch)
        return std::numeric_limits<double>::infinity();
    return double(pixels * Units::TwipsPerInch) / dpi;
}

void enablePrint(frmDocument &doc)
{
    if (QAction *item = doc.menus()->item(QStringLiteral("mnuSubFile"), 8))
        item->setEnabled(true);
    for (QAction *a : doc.Toolbar->actions())
        if (a->objectName() == QLatin1String("print"))
            a->setEnabled(true);
}

} // namespace

PrinterMetrics MetricsOf(QPrinter &printer)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    const QPageLayout layout = printer.pageLayout();
    const int dpi = printer.resolution();
    const QRectF sheet = layout.fullRect(QPageLayout::Millimeter);
    const QRect printable = layout.paintRectPixels(dpi);
    PrinterMetrics m;
    m.pageWidth = sheet.width() * Units::TwipsPerInch / MmPerInch;
    m.pageHeight = sheet.height() * Units::TwipsPerInch / MmPerInch;
    m.dpiX = m.dpiY = dpi;
    m.offsetX = printable.left();
    m.offsetY = printable.top();
    m.printableWidth = printable.width();
    m.printableHeight = printable.height();
    return m;
}

bool FitPage(const PrinterMetrics &printer, int &LeftMargin, int &RightMargin, int &TopMargin,
             int &BottomMargin, int &PageWidth, int &PageHeight, int &LineWidth)
{
    if (!(printer.dpiX > 0) || !(printer.dpiY > 0) || !std::isfinite(printer.dpiX) || !std::isfinite(printer.dpiY))
        return false;
    const auto pageWidth = wholeTwips(printer.pageWidth);
    const auto pageHeight = wholeTwips(printer.pageHeight);
    if (!pageWidth || !pageHeight || *pageWidth <= 0 || *pageHeight <= 0)
        return false;

    const double offsetX = pixelsToTwips(printer.offsetX, printer.dpiX);
    const double offsetY = pixelsToTwips(printer.offsetY, printer.dpiY);
    const double printableWidth = pixelsToTwips(printer.printableWidth, printer.dpiX);
    const double printableHeight = pixelsToTwips(printer.printableHeight, printer.dpiY);

    // Each margin covers at least the printer's unprintable edge on its side.
    // The far edges are measured from the printable area's own offset: taking
    // the near margin instead would let text run into an unprintable far edge.
    const auto left = wholeTwips(MaxOf(offsetX, LeftMargin));
    const auto right = wholeTwips(MaxOf(*pageWidth - printableWidth - offsetX, RightMargin));
    const auto top = wholeTwips(MaxOf(offsetY, TopMargin));
    const auto bottom = wholeTwips(MaxOf(*pageHeight - printableHeight - offsetY, BottomMargin));
    if (!left || !right || !top || !bottom)
        return false;
    const qint64 lineWidth = qint64(*pageWidth) - *left - *right;
    const qint64 bodyHeight = qint64(*pageHeight) - *top - *bottom;
    if (lineWidth <= 0 || bodyHeight <= 0)
        return false;

    PageWidth = *pageWidth;
    PageHeight = *pageHeight;
    LeftMargin = *left;
    RightMargin = *right;
    TopMargin = *top;
    BottomMargin = *bottom;
    LineWidth = int(lineWidth);
    return true;
}

void SetupPage(frmDocument &doc)
{
    // A4 portrait with 1.5 cm margins.
    doc.PageWidth = 11906;
    doc.PageHeight = 16838;
    doc.LeftMargin = doc.RightMargin = doc.TopMargin = doc.BottomMargin = 850;
    doc.LineWidth = doc.PageWidth - 1700;

    const bool printer = SetupWysiwyg(*doc.txtRich, frmMDI::instance()->PrinterDC.get(), doc.LeftMargin,
                                      doc.RightMargin, doc.TopMargin, doc.BottomMargin, doc.PageWidth,
                                      doc.PageHeight, doc.LineWidth);
    if (printer)
        enablePrint(doc);

    RichTextBox &ed = *doc.txtRich;
    ed.setSelIndent(0);
    ed.setSelHangingIndent(0);
    ed.setSelRightIndent(283);
    ed.setBulletIndent(567);
    ed.setFontName(Settings::DefaultFont);
    ed.setFontSize(Settings::DefaultFontSize);
    ed.setSelFontName(Settings::DefaultFont);
    ed.setSelFontSize(Settings::DefaultFontSize);
    // The set-up is the blank page itself, not an edit the child can undo.
    ed.document()->clearUndoRedoStacks();
}

bool SetupWysiwyg(RichTextBox &editor, QPrinter *printer, int &LeftMargin, int &RightMargin, int &TopMargin,
                  int &BottomMargin, int &PageWidth, int &PageHeight, int &LineWidth)
{
    // A printer whose figures make no page is treated like no printer: the
    // A4 page stands and nothing is sent to it.
    if (!printer
        || !FitPage(MetricsOf(*printer), LeftMargin, RightMargin, TopMargin, BottomMargin, PageWidth,
                    PageHeight, LineWidth)) {
        editor.setRightMargin(LineWidth);
        return false;
    }
    // Measuring opened no print job, so there is none to abandon.
    editor.SetTargetDevice(printer, LineWidth);
    return true;
}

} // namespace PageSetup
