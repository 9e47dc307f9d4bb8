#include "document/printing.h"

#include "platform/commondialog/commondialog.h"
#include "platform/richtext/format/documentparts.h"
#include "platform/richtext/formatrange.h"
#include "platform/richtext/richtextbox.h"
#include "platform/units.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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

// The sheet the document was laid out on, upright, so the job prints on
// that paper (turned when the page is landscape).
QPageSize sheetOf(const PageGeometry &doc)
{
    const double mmPerTwip = 25.4 / Units::TwipsPerInch;
    const int shorter = std::min(doc.pageWidth, doc.pageHeight), longer = std::max(doc.pageWidth, doc.pageHeight);
    return QPageSize(QSizeF(shorter * mmPerTwip, longer * mmPerTwip), QPageSize::Millimeter, QString(),
                     QPageSize::FuzzyMatch);
}

// A header or footer as one page shows it: laid out at the printed line's
// width, its page-number fields showing this page's number.
class PrintedPart
{
public:
    PrintedPart(const QTextDocument *part, int lineWidth, int page, int pages)
    {
        if (!part)
            return;
        m_copy.reset(part->clone());
        m_copy->setUseDesignMetrics(true);
        m_copy->setTextWidth(Units::twipsToPixels(lineWidth));
        fillNumbers(page, pages);
        m_height = Units::pixelsToTwips(m_copy->documentLayout()->documentSize().height());
    }

    int height() const { return m_height; }
    void draw(QPainter &painter, const QPoint &at)
    {
        if (m_copy)
            RichText::drawWhole(*m_copy, painter, at);
    }

private:
    void fillNumbers(int page, int pages)
    {
        // The field's kind is the instruction's first word ("{ PAGE }", "NUMPAGES \\* MERGEFORMAT").
        static const QRegularExpression word(QStringLiteral("([A-Za-z]+)"));
        for (QTextBlock b = m_copy->begin(); b.isValid(); b = b.next()) {
            QList<QTextFragment> fields;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().hasProperty(StoryFormat::FieldInstruction))
                    fields.append(it.fragment());
            }
            // From the end, so that the positions before stay true.
            for (auto f = fields.crbegin(); f != fields.crend(); ++f) {
                const QString kind = word.match(f->charFormat().stringProperty(StoryFormat::FieldInstruction))
                                         .captured(1)
                                         .toUpper();
                int number = 0;
                if (kind == QLatin1String("PAGE"))
                    number = page;
                else if (kind == QLatin1String("NUMPAGES") || kind == QLatin1String("SECTIONPAGES"))
                    number = pages;
                else
                    continue;
                QTextCursor c(m_copy.get());
                c.setPosition(f->position());
                c.setPosition(f->position() + f->length(), QTextCursor::KeepAnchor);
                c.insertText(QString::number(number), f->charFormat());
            }
        }
    }

    std::unique_ptr<QTextDocument> m_copy;
    int m_height = 0;
};

// Where a page's text goes: below its header and above its footer.
struct PageFrame
{
    QRect body;
    int headerTop = 0;
    int footerTop = 0;
};

PageFrame frameOf(const DocumentParts::Page &page, int pageWidth, int pageHeight, int left, int top, int right,
                  int bottom, int headerHeight, int footerHeight)
{
    constexpr int Gap = 120; // between a header or footer and the text
    PageFrame f;
    f.headerTop = page.headerY;
    f.footerTop = pageHeight - page.footerY - footerHeight;
    const int bodyTop = headerHeight > 0 ? std::max(top, page.headerY + headerHeight + Gap) : top;
    const int bodyBottom = footerHeight > 0 ? std::min(pageHeight - bottom, f.footerTop - Gap) : pageHeight - bottom;
    f.body = QRect(QPoint(left, bodyTop), QPoint(pageWidth - right, std::max(bodyBottom, bodyTop + Units::TwipsPerCm)));
    return f;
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
        const bool landscape = doc.pageWidth > doc.pageHeight;
        printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        printer->setDocName(caption);

        // The title a file dialog left behind is not the print dialog's.
        cd.dialogTitle.clear();
        cd.flags = PrintFlags;
        cd.owner = owner;
        if (!cd.showPrinter(*printer))
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        printRich(editor, *printer, doc.leftMargin, doc.topMargin, doc.rightMargin, doc.bottomMargin,
                  doc.pageWidth > doc.pageHeight);
    } catch (const std::exception &) {
        // The command ends quietly; nothing more is printed.
    }
}

int printRich(RichTextBox &editor, QPrinter &printer, int leftMargin, int topMargin, int rightMargin,
              int bottomMargin, bool landscape)
{
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Coordinates from the sheet's corner: the margins already keep clear of
    // the printer's unprintable edges.
    printer.setFullPage(true);
    const QRectF sheet = printer.pageLayout().fullRect(QPageLayout::Millimeter);
    const int pageWidth = int(std::lround(sheet.width() * Units::TwipsPerInch / 25.4));
    const int pageHeight = int(std::lround(sheet.height() * Units::TwipsPerInch / 25.4));
    const int lineWidth = pageWidth - leftMargin - rightMargin;
    if (lineWidth <= 0 || pageHeight - topMargin - bottomMargin <= 0)
        return -1;

    const DocumentParts *parts = DocumentParts::find(*editor.document());
    const DocumentParts::Page place = parts && parts->page() ? *parts->page() : DocumentParts::Page();
    auto part = [parts](DocumentParts::Place where, int number) {
        return parts ? parts->partForPage(where, number) : nullptr;
    };
    const std::unique_ptr<RichText::PageRender> render = editor.pageRender();
    const int textLength = int(editor.text().size());
    // Each page's frame, worked out before anything is printed: the
    // headers' page counts need the number of pages.
    auto frameFor = [&](int number, int pages) {
        PrintedPart header(part(DocumentParts::Place::Header, number), lineWidth, number, pages);
        PrintedPart footer(part(DocumentParts::Place::Footer, number), lineWidth, number, pages);
        return frameOf(place, pageWidth, pageHeight, leftMargin, topMargin, rightMargin, bottomMargin,
                       header.height(), footer.height());
    };
    int pages = 0;
    for (int next = 0;;) {
        const int from = next;
        ++pages;
        next = render->next(frameFor(pages, 1).body.height(), from);
        // Every page takes at least one line; the guard only stops a layout
        // that somehow stands still from printing pages for ever.
        if (next >= textLength || next <= from)
            break;
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return -1;
    int next = 0;
    for (int number = 1;; ++number) {
        PrintedPart header(part(DocumentParts::Place::Header, number), lineWidth, number, pages);
        PrintedPart footer(part(DocumentParts::Place::Footer, number), lineWidth, number, pages);
        const PageFrame frame = frameOf(place, pageWidth, pageHeight, leftMargin, topMargin, rightMargin, bottomMargin,
                                        header.height(), footer.height());
        header.draw(painter, QPoint(leftMargin, frame.headerTop));
        footer.draw(painter, QPoint(leftMargin, frame.footerTop));
        const int from = next;
        next = render->draw(painter, frame.body, from);
        if (next >= textLength || next <= from || number >= pages)
            break;
        if (!printer.newPage()) {
            painter.end();
            printer.abort();
            return -1;
        }
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return -1;
    return pages;
}

} // namespace Printing
