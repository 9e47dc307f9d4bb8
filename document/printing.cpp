#include "document/printing.h"

#include "platform/commondialog/commondialog.h"
#include "platform/richtext/richtextbox.h"
#include "platform/units.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>

#include <cmath>
#include <exception>

namespace Printing {

namespace {

PrinterFactory &factory()
{
    static PrinterFactory f;
    return f;
}

std::unique_ptr<QPrinter> defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// The sheet the document was laid out on, so the job prints on that paper.
QPageSize sheetOf(const PageGeometry &doc)
{
    const double mmPerTwip = 25.4 / Units::TwipsPerInch;
    return QPageSize(QSizeF(doc.pageWidth * mmPerTwip, doc.pageHeight * mmPerTwip), QPageSize::Millimeter,
                     QString(), QPageSize::FuzzyMatch);
}

} // namespace

void setPrinterFactory(PrinterFactory f) { factory() = std::move(f); }

void printDocument(RichTextBox &editor, const PageGeometry &doc, const QString &caption, CommonDialog &cd,
                   QWidget *owner)
{
    try {
        std::unique_ptr<QPrinter> printer = factory() ? factory()() : defaultPrinter();
        if (!printer)
            return;
        if (doc.pageWidth > 0 && doc.pageHeight > 0)
            printer->setPageSize(sheetOf(doc));
        printer->setDocName(caption);

        // The title a file dialog left behind is not the print dialog's.
        cd.dialogTitle.clear();
        cd.flags = PrintFlags;
        cd.owner = owner;
        if (!cd.showPrinter(*printer))
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        printRich(editor, *printer, doc.leftMargin, doc.topMargin, doc.rightMargin, doc.bottomMargin);
    } catch (const std::exception &) {
        // The command ends quietly; nothing more is printed.
    }
}

int printRich(RichTextBox &editor, QPrinter &printer, int leftMargin, int topMargin, int rightMargin,
              int bottomMargin)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    // Coordinates from the sheet's corner: the margins already keep clear of
    // the printer's unprintable edges.
    printer.setFullPage(true);
    const QRectF sheet = printer.pageLayout().fullRect(QPageLayout::Millimeter);
    const int pageWidth = int(std::lround(sheet.width() * Units::TwipsPerInch / 25.4));
    const int pageHeight = int(std::lround(sheet.height() * Units::TwipsPerInch / 25.4));
    const QRect target(QPoint(leftMargin, topMargin), QPoint(pageWidth - rightMargin, pageHeight - bottomMargin));
    if (target.width() <= 0 || target.height() <= 0)
        return -1;

    QPainter painter;
    if (!painter.begin(&printer))
        return -1;
    const int textLength = int(editor.text().size());
    int pages = 1;
    int next = 0;
    for (;;) {
        const int from = next;
        next = editor.formatRange(painter, target, from);
        // Every call draws at least one line; the guard only stops a layout
        // that somehow stands still from printing pages for ever.
        if (next >= textLength || next <= from)
            break;
        if (!printer.newPage()) {
            painter.end();
            printer.abort();
            return -1;
        }
        ++pages;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return -1;
    return pages;
}

} // namespace Printing
