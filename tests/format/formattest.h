#pragma once
// Small helpers shared by the document-format tests.
#include "platform/richtext/format/documentcodec.h"
#include "platform/richtext/format/documentparts.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <memory>

// The editor's bullet indent, a centimetre: a list's text stands that far in.
constexpr double BulletIndentPx = 567 / 15.0;

inline std::unique_ptr<QTextDocument> readRtf(const QByteArray &rtf)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setIndentWidth(BulletIndentPx);
    QTextCursor cursor(doc.get());
    DocumentCodec::insert(rtf, cursor);
    return doc;
}

inline QByteArray rtfBody(const QByteArray &body, const QByteArray &tables = {})
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}"
           "{\\f2\\fnil\\fcharset204 Cyr;}{\\f3\\fnil\\fcharset128 MS Mincho;}{\\f4\\ftech\\fcharset2 Symbol;}}"
           "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue0;}"
        + tables + "\n\\pard\\plain " + body + "}";
}

// The character format at a position (the format of the character after it).
inline QTextCharFormat formatAt(const QTextDocument &doc, int position)
{
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(position + 1);
    return c.charFormat();
}

// A story as a reader sees its structure: paragraphs one a line, a table as
// [cell|cell/cell|cell] (rows parted by /), a box as {text}. The empty
// paragraph Qt keeps before a table or box is left out.
inline QString storyText(QTextFrame::iterator it)
{
    QStringList lines;
    for (; !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame()) {
            if (auto *table = qobject_cast<QTextTable *>(frame)) {
                QStringList rows;
                for (int r = 0; r < table->rows(); ++r) {
                    QStringList cells;
                    for (int c = 0; c < table->columns(); ++c) {
                        const QTextTableCell cell = table->cellAt(r, c);
                        if (cell.row() == r && cell.column() == c)
                            cells << storyText(cell.begin());
                    }
                    rows << cells.join(QLatin1Char('|'));
                }
                lines << QLatin1Char('[') + rows.join(QLatin1Char('/')) + QLatin1Char(']');
            } else {
                lines << QLatin1Char('{') + storyText(frame->begin()) + QLatin1Char('}');
            }
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (block.blockFormat().boolProperty(StoryFormat::AnchorBlock) && block.length() == 1)
            continue;
        lines << block.text();
    }
    return lines.join(QLatin1Char('\n'));
}

inline QString storyText(const QTextDocument &doc) { return storyText(doc.rootFrame()->begin()); }

// A whole story read as a file opens: with its page, headers and footers.
inline std::unique_ptr<QTextDocument> openRtf(const QByteArray &rtf)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setIndentWidth(BulletIndentPx);
    DocumentCodec::load(rtf, *doc);
    return doc;
}
