#pragma once
// Copies blocks, tables and boxes from one document into another, keeping
// their formats, lists and pictures (which must already be resources of the
// target). The RTF reader reads a table's cells and a box's text apart and
// moves them into place with it.
#include <QTextCursor>
#include <QTextTable>

#include <map>

class QTextDocument;
class QTextFrame;
class QTextList;

// A cell's format lives in the character format of the mark that starts
// it, which is also its first paragraph's: the cell's properties join what
// that paragraph's mark has (its font and size) rather than replace it.
void setCellFormat(QTextTableCell cell, const QTextTableCellFormat &format);

class StoryCopy
{
public:
    // Copies the blocks first..last of `from` (blocks directly in
    // `container`: the document's root frame, a table for its cells, a box),
    // with the tables and boxes among them, to `to`. When fresh, `to` stands in an empty block that takes the
    // first one; otherwise each copied block follows it. Afterwards `to`
    // stands at the end of the copy, and fresh tells whether that is the
    // empty block Qt keeps after a table or box.
    void copy(const QTextDocument &from, int first, int last, QTextCursor &to, bool &fresh);
    void copy(const QTextFrame &container, int first, int last, QTextCursor &to, bool &fresh);
    // The same into a table cell, `to` at its start when fresh.
    void copyIntoCell(const QTextDocument &from, int first, int last, QTextCursor &to, bool &fresh);

private:
    void copyBlock(const QTextBlock &block, QTextCursor &to, bool &fresh);
    void copyFrame(QTextFrame &frame, QTextCursor &to, bool &fresh);

    std::map<const QTextList *, QTextList *> m_lists; // source list -> its copy
    bool m_cellStart = false; // the fresh block is a cell's first
};
