#pragma once
// Shared helpers of the page tests: a frame with its settings kept in a
// temporary folder, documents made with a printer of the test's choosing, and
// reading back PDF files with the poppler tools.
#include "document/documentwindow.h"
#include "frame/documenttable.h"
#include "frame/mainframe.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/registry/registry.h"
#include "platform/richtext/richtextbox.h"
#include "../support/sandbox.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <memory>

namespace PageTest {

// A PDF-file printer: A4 portrait with the given unprintable edges (mm).
inline std::unique_ptr<QPrinter> pdfPrinter(const QString &file, const QMarginsF &edgesMm = QMarginsF(0, 0, 0, 0))
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setPageMargins(edgesMm, QPageLayout::Millimeter);
    return printer;
}

// The main frame, started as the program starts it, with its settings kept
// in a temporary folder and every dialog scripted.
class Frame
{
public:
    Frame()
    {
        Sandbox::under(m_dir.path()).apply();
        DialogScript::instance().reset();
        DialogScript::instance().enable();
        m_frame = std::make_unique<MainFrame>();
        m_frame->startUp();
    }
    ~Frame()
    {
        DialogScript::instance().reset();
        m_frame.reset();
    }
    MainFrame &frame() { return *m_frame; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A new document window set up against `printer` (null: no printer installed).
    DocumentWindow *newDocument(std::unique_ptr<QPrinter> printer)
    {
        m_frame->services().setPrinterDC(std::move(printer));
        return m_frame->documents().find(m_frame->documents().create(DocumentKind::RichText));
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MainFrame> m_frame;
};

// Replaces the editor's text by these paragraphs, all in one font.
inline void setParagraphs(RichTextBox &editor, const QStringList &paragraphs, const QString &family, double points)
{
    editor.selectAll();
    QTextCursor cursor = editor.textCursor();
    cursor.removeSelectedText();
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(points);
    QTextBlockFormat block;
    block.setRightMargin(0);
    for (int i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(block, format);
        else {
            cursor.setBlockFormat(block);
            cursor.setCharFormat(format);
        }
        cursor.insertText(paragraphs[i], format);
    }
}

// The editor's laid-out lines, each as its words joined by single spaces.
inline QStringList editorLines(RichTextBox &editor)
{
    QStringList lines;
    editor.document()->documentLayout()->documentSize(); // lay out to the end
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString text = block.text().mid(line.textStart(), line.textLength()).simplified();
            if (!text.isEmpty())
                lines << text;
        }
    }
    return lines;
}

inline bool haveTool(const QString &name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Page count and page size line of a PDF file ("" and -1 when unreadable).
struct PdfInfo
{
    int pages = -1;
    QString pageSize;
};

inline PdfInfo pdfInfo(const QString &file)
{
    PdfInfo info;
    const QString out = run(QStringLiteral("pdfinfo"), {file});
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            info.pages = line.mid(6).trimmed().toInt();
        else if (line.startsWith(QLatin1String("Page size:")))
            info.pageSize = line.mid(10).trimmed();
    }
    return info;
}

// The printed lines of a PDF file, in reading order, words joined by single spaces.
inline QStringList pdfLines(const QString &file)
{
    QStringList lines;
    const QString out = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file,
                                                         QStringLiteral("-")});
    for (QString line : out.split(QLatin1Char('\n'))) {
        // Ligatures (fl, fi) come back as single letters.
        line = line.remove(QLatin1Char('\f')).normalized(QString::NormalizationForm_KC).simplified();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

} // namespace PageTest
