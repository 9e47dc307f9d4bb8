#include "document/pagesetup.h"

#include "platform/richtext/format/documentparts.h"
#include "platform/richtext/richtextbox.h"
#include "platform/units.h"
#include "services/settings.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace PageSetup {

namespace {

constexpr double MmPerInch = 25.4;
// Bullets stand a centimetre in.
constexpr int BulletIndent = 567;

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

} // namespace

PrinterMetrics metricsOf(QPrinter &printer)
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

bool fitPage(const PrinterMetrics &printer, PageGeometry &page)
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
    const auto left = wholeTwips(std::max<double>(offsetX, page.leftMargin));
    const auto right = wholeTwips(std::max<double>(*pageWidth - printableWidth - offsetX, page.rightMargin));
    const auto top = wholeTwips(std::max<double>(offsetY, page.topMargin));
    const auto bottom = wholeTwips(std::max<double>(*pageHeight - printableHeight - offsetY, page.bottomMargin));
    if (!left || !right || !top || !bottom)
        return false;
    const qint64 lineWidth = qint64(*pageWidth) - *left - *right;
    const qint64 bodyHeight = qint64(*pageHeight) - *top - *bottom;
    if (lineWidth <= 0 || bodyHeight <= 0)
        return false;

    page.pageWidth = *pageWidth;
    page.pageHeight = *pageHeight;
    page.leftMargin = *left;
    page.rightMargin = *right;
    page.topMargin = *top;
    page.bottomMargin = *bottom;
    page.lineWidth = int(lineWidth);
    return true;
}

PageGeometry setupPage(RichTextBox &ed, QPrinter *printer, const Settings &settings, bool *printable)
{
    PageGeometry page; // A4 portrait with 1.5 cm margins
    const bool usable = setupWysiwyg(ed, printer, page);
    if (printable)
        *printable = usable;

    // No indent the child did not set: the first paragraph runs the whole
    // line, as every paragraph after it does.
    ed.setSelectionIndent(0);
    ed.setSelectionHangingIndent(0);
    ed.setSelectionRightIndent(0);
    ed.setBulletIndent(BulletIndent);
    ed.setFontName(settings.defaultFont());
    ed.setFontSize(settings.defaultFontSize());
    ed.setSelectionFontName(settings.defaultFont());
    ed.setSelectionFontSize(settings.defaultFontSize());
    // The set-up is the blank page itself, not an edit the child can undo.
    ed.document()->clearUndoRedoStacks();
    return page;
}

bool setupWysiwyg(RichTextBox &editor, QPrinter *printer, PageGeometry &page)
{
    // A printer whose figures make no page is treated like no printer: the
    // page stands and nothing is sent to it.
    if (!printer || !fitPage(metricsOf(*printer), page)) {
        editor.setRightMargin(page.lineWidth);
        return false;
    }
    // Measuring opened no print job, so there is none to abandon.
    editor.setTargetDevice(printer, page.lineWidth);
    return true;
}

PageGeometry adoptStoryPage(RichTextBox &editor, QPrinter *printer, const PageGeometry &standard)
{
    DocumentParts &parts = DocumentParts::of(*editor.document());
    // The narrowest line a page may leave to write on.
    constexpr int MinLine = Units::TwipsPerCm * 3;
    std::optional<DocumentParts::Page> kept = parts.page();
    if (kept && kept->width - kept->left - kept->right < MinLine) {
        // Margins that leave no room to write: the page keeps its size, with
        // today's margins.
        kept->left = standard.leftMargin;
        kept->right = standard.rightMargin;
        if (kept->width - kept->left - kept->right < MinLine)
            kept.reset();
    }
    if (!kept) {
        DocumentParts::Page page;
        const std::optional<DocumentParts::Page> old = parts.page();
        if (old) { // where the file put its header and footer
            page.headerY = old->headerY;
            page.footerY = old->footerY;
        }
        page.width = standard.pageWidth;
        page.height = standard.pageHeight;
        page.left = standard.leftMargin;
        page.right = standard.rightMargin;
        page.top = standard.topMargin;
        page.bottom = standard.bottomMargin;
        parts.setPage(page);
        editor.setTargetDevice(printer, standard.lineWidth);
        return standard;
    }
    parts.setPage(*kept);
    PageGeometry g;
    g.pageWidth = kept->width;
    g.pageHeight = kept->height;
    g.leftMargin = kept->left;
    g.rightMargin = kept->right;
    g.topMargin = kept->top;
    g.bottomMargin = kept->bottom;
    g.lineWidth = kept->width - kept->left - kept->right;
    editor.setTargetDevice(printer, g.lineWidth);
    return g;
}

} // namespace PageSetup
