#pragma once
// The reader's own: where its text goes while it reads. Not for other users.
#include "rtfreader.h"

#include <QTextDocument>
#include <QTextFrameFormat>

#include <algorithm>
#include <memory>
#include <vector>

class QTextList;

// A story (the text itself, a header, a footnote) or a part of one read
// apart (a table being read, a box) until it can be put in its place.
struct RtfReader::Sink {
    enum class Kind : quint8 { Story, Table, Box, ParagraphFrame };

    Kind kind = Kind::Story;
    QTextCursor own;
    QTextCursor *cursor = &own;   // own, or the caller's for the story opened or pasted into
    QTextDocument *story = nullptr; // the document that shows the text: pictures are kept there
    std::unique_ptr<QTextDocument> scratch; // where a table or box is read before it is placed
    int tableLevel = 0;           // the nesting level of the table read here; 0 outside tables
    size_t groupDepth = 0;        // a story or box read in a group ends when that group closes
    int footnote = 0;             // the footnote read here

    bool pendingParagraph = false;   // a \par whose new block waits for content
    bool paragraphHasContent = false;
    // What the current block was given when it was made, so that the common
    // case of unchanged properties costs no second format change.
    ParaProps blockPara;
    CharProps blockChar;
    bool blockKnown = false;
    bool afterFrame = false;      // the cursor stands in the empty block Qt keeps after a table or box
    QTextList *currentList = nullptr;
    QString currentListKey;

    // Boxes anchored in the paragraph being read: they follow it.
    struct Box {
        std::unique_ptr<QTextDocument> content;
        QTextFrameFormat format;
    };
    std::vector<Box> boxes;
    QTextFrameFormat boxFormat;   // Kind::Box and ParagraphFrame: the box read here
    ParaFrame paragraphFrame;     // Kind::ParagraphFrame: the positioned paragraphs it holds

    std::unique_ptr<TableBuild> table; // Kind::Table
};

// A table read row by row into a sink of its own: each cell is a run of
// blocks there, put into a QTextTable once the whole table is known.
struct RtfReader::TableBuild {
    struct Cell {
        int firstBlock = 0;
        int lastBlock = 0;
    };
    struct Row {
        RowDef def;
        std::vector<Cell> cells;
    };
    std::vector<Row> rows;
    std::vector<Cell> cells; // of the row being read
    int nextFirstBlock = 0;  // where the next cell starts in the sink's document
};

namespace RtfReading {

// Lengths beyond 22 inches are nonsense from a broken or hostile file.
constexpr int MaxTwips = 31680;
inline int clampTwips(int v, int low = -MaxTwips) { return std::clamp(v, low, MaxTwips); }

} // namespace RtfReading
