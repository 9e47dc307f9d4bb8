/*
 * Copies a range of blocks from one document to a cursor's place in another. Each table or box met
 * in the range goes whole to copyFrame, which rebuilds it and calls copy again for the blocks
 * directly inside each cell or the box. The fresh flag is passed by reference through every call.
 * It says whether the cursor stands in an empty block that the next copied block takes over
 * instead of inserting a new one, and copyFrame sets it again for the empty block Qt leaves after
 * a table or frame. m_lists maps each source list to its copy, so blocks of one list stay in one
 * list across calls.
 */
#include "storycopy.h"

#include "documentparts.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

void setCellFormat(QTextTableCell cell, const QTextTableCellFormat &format)
{
    QTextCharFormat combined = cell.firstCursorPosition().blockCharFormat();
    combined.merge(format);
    cell.setFormat(combined);
}

void StoryCopy::copy(const QTextDocument &from, int first, int last, QTextCursor &to, bool &fresh)
{
    copy(*from.rootFrame(), first, last, to, fresh);
}

void StoryCopy::copyIntoCell(const QTextDocument &from, int first, int last, QTextCursor &to, bool &fresh)
{
    // Only a fresh start in a cell needs the merge in copyBlock; the flag is cleared afterwards so
    // later copies set the block's character format outright.
    m_cellStart = fresh;
    copy(*from.rootFrame(), first, last, to, fresh);
    m_cellStart = false;
}

void StoryCopy::copy(const QTextFrame &container, int first, int last, QTextCursor &to, bool &fresh)
{
    const QTextDocument &from = *container.document();
    const QTextFrame *root = &container;
    QTextBlock block = from.findBlockByNumber(first);
    while (block.isValid() && block.blockNumber() <= last) {
        // At a block inside a nested table this gives the innermost frame. Climbing to the frame
        // directly under root copies the outermost table or box once, then resumes at the block
        // after its end.
        QTextFrame *frame = QTextCursor(block).currentFrame();
        if (frame && frame != root) {
            // A block of a table or box: the whole of it, once.
            while (frame->parentFrame() && frame->parentFrame() != root)
                frame = frame->parentFrame();
            copyFrame(*frame, to, fresh);
            block = from.findBlock(frame->lastPosition() + 1);
            continue;
        }
        copyBlock(block, to, fresh);
        block = block.next();
    }
}

void StoryCopy::copyBlock(const QTextBlock &block, QTextCursor &to, bool &fresh)
{
    if (fresh) {
        to.setBlockFormat(block.blockFormat());
        // A cell's first mark holds the cell itself (its span, borders and
        // shading): the paragraph's character format joins it.
        if (m_cellStart)
            to.mergeBlockCharFormat(block.charFormat());
        else
            to.setBlockCharFormat(block.charFormat());
    } else {
        to.insertBlock(block.blockFormat(), block.charFormat());
    }
    fresh = false;
    m_cellStart = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat()) {
            // An image fragment holds one replacement character per picture, all with the same
            // format, so each character inserts one picture.
            for (qsizetype i = 0; i < fragment.text().size(); ++i)
                to.insertImage(format.toImageFormat());
        } else {
            to.insertText(fragment.text(), format);
        }
    }
    if (QTextList *list = block.textList()) {
        // The first copied block of a source list makes the copy's list with the same format;
        // later blocks join it, including blocks copied by later calls on this object.
        QTextList *&mine = m_lists[list];
        if (mine)
            mine->add(to.block());
        else
            mine = to.createList(list->format());
    }
}

void StoryCopy::copyFrame(QTextFrame &frame, QTextCursor &to, bool &fresh)
{
    m_cellStart = false;
    if (fresh && to.block().length() == 1) {
        // The empty block Qt keeps before a table or box is no paragraph.
        QTextBlockFormat anchor = to.blockFormat();
        anchor.setProperty(StoryFormat::AnchorBlock, true);
        to.setBlockFormat(anchor);
    }
    if (auto *table = qobject_cast<QTextTable *>(&frame)) {
        QTextTable *made = to.insertTable(table->rows(), table->columns(), table->format());
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue; // covered by a merged cell
                if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
                    made->mergeCells(r, c, cell.rowSpan(), cell.columnSpan());
                QTextTableCell into = made->cellAt(r, c);
                QTextCursor inside = into.firstCursorPosition();
                bool cellFresh = true;
                m_cellStart = true;
                copy(*table, cell.firstCursorPosition().blockNumber(), cell.lastCursorPosition().blockNumber(), inside,
                     cellFresh);
                m_cellStart = false;
                // After the paragraphs, whose first mark is the cell's.
                into.setFormat(cell.format());
            }
        }
        // The cursor goes past the table's end, into the empty block Qt keeps after it, which
        // fresh then reports.
        to.setPosition(made->lastPosition() + 1);
    } else {
        QTextFrame *made = to.insertFrame(frame.frameFormat());
        QTextCursor inside = made->firstCursorPosition();
        bool innerFresh = true;
        copy(frame, frame.firstCursorPosition().blockNumber(), frame.lastCursorPosition().blockNumber(), inside,
             innerFresh);
        to.setPosition(made->lastPosition() + 1);
    }
    fresh = true; // the empty block Qt keeps after a table or box
}
