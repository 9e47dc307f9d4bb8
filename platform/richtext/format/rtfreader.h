#pragma once
// Reads RTF into a QTextDocument through a cursor, inserting at the cursor so
// that opening a file and pasting share one path. A dispatch table maps the
// control words we understand; everything else is skipped, never guessed at.
// Reading touches nothing outside the bytes it is given: objects, linked
// pictures and fields contribute only the results stored in the file.
//
// Opening a whole story also reads what lies around the text (the paper,
// headers and footers, what cannot be kept) into the document's parts
// (DocumentParts); a paste takes only the text, its tables, boxes and notes.
#include "rtfcodepages.h"
#include "rtfkeywords.h"
#include "rtftokenizer.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextFrameFormat>
#include <QTextOption>
#include <QTextTableCellFormat>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class DocumentParts;
class QTextFrame;
class QTextList;
class QTextTable;

class RtfReader
{
public:
    enum class Mode { Paste, WholeStory };
    explicit RtfReader(QTextCursor &cursor, Mode mode = Mode::Paste);
    ~RtfReader();
    void read(QByteArrayView rtf);
    // The Windows language number the text is marked with most (\lang), else
    // the document's (\deflang); 0 when neither is given.
    int language() const;

    // Deeper groups still parse, but share the state of the deepest kept one.
    static constexpr int MaxStateDepth = 1000;
    // Tables nested deeper than this are read as the deepest kept one.
    static constexpr int MaxTableDepth = 6;
    // A table has at most this many columns (as many as other word
    // processors allow); cells beyond the last one join it.
    static constexpr int MaxTableColumns = 63;
    // Cells read into tables in one file. A file with more is opened with the
    // rest of its rows as lines of text (the cells parted by tabs), and the
    // child is told before saving.
    static constexpr int MaxTableCells = 20000;

    enum class Dest : quint8 {
        Text, Skip, Capture, FontTable, ColorTable, Pict, ListTable, ListOverrideTable, Pn, ListLabel,
        ShapeInst, ShapeProp, ShapeName, ShapeValue, DrawingObject,
    };

    struct CharProps {
        int font = -1;        // -1: the default font (\deff)
        int halfPoints = 24;
        int colour = -1;      // index into the colour table; -1 auto
        int field = 0;        // the field whose result this is; 0 none
        int footnote = 0;     // the footnote a reference mark stands for; 0 none
        quint8 underline = 0; // QTextCharFormat::UnderlineStyle
        quint8 valign = 0;    // 0 normal, 1 superscript, 2 subscript
        bool bold = false, italic = false, strike = false;
        bool operator==(const CharProps &) const = default;
    };

    // A border of a cell, a row or a paragraph, as RTF gives it.
    struct Border {
        quint8 style = 0;     // 0 none, else a QTextFrameFormat::BorderStyle + 1
        bool thick = false;   // \brdrth: twice the width
        int width = 0;        // twips
        int colour = -1;      // index into the colour table; -1 auto
        bool operator==(const Border &) const = default;
    };
    enum Side : quint8 { Top, Left, Bottom, Right };

    // A positioned paragraph (\absw, \posx, ...): a frame of its own.
    struct ParaFrame {
        bool on = false;
        int width = 0, height = 0, x = 0, y = 0; // twips
        quint8 xAlign = 0;                       // 0 at x, 1 centred, 2 right
        bool operator==(const ParaFrame &) const = default;
    };

    struct ParaProps {
        int left = 0, firstLine = 0, right = 0, before = 0, after = 0; // twips
        quint8 align = 0;     // 0 left, 1 right, 2 centre, 3 justify
        bool rtl = false;     // \rtlpar: a right-to-left paragraph
        quint8 tabKind = 0;   // kind of the next \tx: QTextOption::TabType
        quint8 pnKind = 0;    // from \pn: 0 none, else a ListKind
        quint8 tableDepth = 0; // \intbl, \itap: how deeply tables hold the paragraph
        int listOverride = 0; // \ls
        int listLevel = 0;    // \ilvl
        int shading = -1;     // \cbpat: the background colour of a frame's paragraphs
        QList<QTextOption::Tab> tabs;
        ParaFrame frame;
        std::array<Border, 4> borders{};
        bool operator==(const ParaProps &) const = default;
    };

    struct State {
        Dest dest = Dest::Text;
        int uc = 1;
        int codePage = RtfCodePages::Default;
        CharProps chr;
        ParaProps para;
        bool shapeGroup = false; // inside a \shp group
        bool htmlRtf = false;    // inside \htmlrtf: a mail program's stand-in for its HTML
    };

    // A cell of a table row as \cellx and the words before it describe it.
    struct CellDef {
        int right = 0;        // \cellx, twips from the left margin
        quint8 hMerge = 0;    // 1 first of merged cells, 2 merged into the one before
        quint8 vMerge = 0;    // 1 first of merged cells, 2 merged into the one above
        quint8 vAlign = 0;    // 0 top, 1 centre, 2 bottom
        int background = -1;  // \clcbpat
        int pattern = -1;     // \clcfpat
        int shading = 0;      // \clshdng, hundredths of a percent of the pattern colour
        std::array<int, 4> padding{-1, -1, -1, -1}; // \clpad*, by Side; -1 not given
        std::array<Border, 4> borders{};
    };
    // A table row as \trowd and the words after it describe it.
    struct RowDef {
        int gap = 0;          // \trgaph: half the space between cells
        int left = 0;         // \trleft
        int height = 0;       // \trrh
        bool header = false;  // \trhdr
        quint8 align = 0;     // 0 left, 1 centre, 2 right
        std::array<int, 4> padding{-1, -1, -1, -1}; // \trpadd*, by Side; -1 not given
        std::array<Border, 4> borders{};            // \trbrdr*, the table's outer edges
        Border insideH, insideV;                     // \trbrdrh, \trbrdrv
        std::vector<CellDef> cells;
        CellDef next;         // the cell the words since the last \cellx describe
    };

private:
    // Where text goes: the story (or the part of it) being read, with what
    // its paragraph being built was given.
    struct Sink;
    struct TableBuild;

    // Different language numbers counted at most: hostile input stays small.
    static constexpr int MaxLanguages = 64;
    int m_defaultLanguage = 0;
    QHash<int, int> m_languageCounts;

    void handleWord(const RtfToken &t);
    // The words of the page, of tables and of old drawing objects; true when
    // the word was one of theirs.
    bool pageWord(RtfKeywords::Kw kw, int p);
    bool tableWord(RtfKeywords::Kw kw, const RtfToken &t);
    void drawingObjectWord(RtfKeywords::Kw kw, int p);
    void handleSymbol(char c);
    void handleText(QByteArrayView bytes);
    void handleHex(uchar b);
    void resolveHeldStar(const RtfToken &next);
    void groupOpen();
    void groupClose();
    void finishGroup(const State &closing, const State &parent);
    bool skipping() const;

    // Text output
    void flushBytes();
    void flushRun();
    void appendText(QString s);
    void appendChar(char32_t c);
    void beginContent();
    void endParagraph();
    void applyParagraph();
    void finishText();
    void numberFootnotes();
    void markTrailingAnchor(Sink &sink);
    QTextBlockFormat blockFormat() const;
    // The kind of list (a ListKind) the paragraph belongs to; NoList for none.
    quint8 listKindOf(const ParaProps &p) const;
    QTextCharFormat charFormat();
    int codePageFor(int font) const;
    QColor colour(int index, QColor fallback = QColor()) const;

    // Stories and the sinks text goes to
    Sink &out() const { return *m_sinks.back(); }
    QTextCursor &cursor() const;
    Sink &pushSink(QTextDocument &story, QTextDocument *scratch, int tableLevel);
    void popSink();
    void beginStory(QTextDocument &story, int footnote);
    void endStory();

    // Tables
    void syncTables();
    int tableLevel() const;
    void openTable();
    void closeTable();
    void endCell(int level);
    void endRow(int level);
    RowDef &rowDef(int level);
    Border *borderTarget();
    void buildTable(Sink &read, Sink &into);
    QTextTableCellFormat cellFormat(const CellDef &cell, const RowDef &row, bool firstColumn, bool lastColumn,
                                    bool firstRow, bool lastRow) const;
    static void growRow(QTextTable &table, int row, int heightTwips);

    // Boxes: text boxes of shapes and drawing objects, positioned paragraphs
    void beginTextBox(const QTextFrameFormat &format);
    void endTextBox();
    // Opens or ends the box of positioned paragraphs the paragraph's place
    // asks for; endFrame ends an open one whatever the place says.
    void syncParagraphFrame(bool endFrame = false);
    // Puts the boxes anchored in the sink's paragraph after it; true when
    // there were any (the cursor then stands in the block after the last).
    bool placeBoxes(Sink &sink, bool afterParagraph);
    // The width of a text line of the page, in twips.
    int lineWidth() const;
    void applyShapeProperty();
    void finishDrawingObject();
    QTextFrameFormat shapeBoxFormat() const;
    QTextFrameFormat drawingBoxFormat() const;
    QTextFrameFormat paragraphFrameFormat(const ParaProps &p) const;

    // Footnotes and fields
    void referFootnote();
    void beginFootnote();

    // Destinations
    void fontTableText(QByteArrayView bytes);
    void finishFontEntry();
    void colourTableText(QByteArrayView bytes);
    void pictData(QByteArrayView hexText);
    struct Picture;
    void finishPicture(Dest parent);
    std::optional<QTextImageFormat> makePicture(const Picture &pict);
    void insertPicture(const QTextImageFormat &format);
    void finishShape();
    void shapeValueText(QByteArrayView bytes);
    void beginCapture();
    void notKept(const QString &what);

    QTextCursor &m_cursor;
    const Mode m_mode;
    DocumentParts *m_parts = nullptr; // the story's, when opening a whole one
    RtfCodePages m_codePages;
    std::vector<State> m_stack;
    State m_state;
    int m_overflowDepth = 0; // groups opened beyond MaxStateDepth
    int m_skipDepth = 0;     // nested groups inside a skipped destination
    bool m_ignorableNext = false;
    bool m_ignorableAtStart = false; // that \* opened its group
    bool m_groupFresh = false;       // nothing but '{' (and \*) read in this group yet
    bool m_heldStar = false;         // a '*' opening a group: a damaged \* until shown otherwise
    bool m_done = false;
    int m_ucSkip = 0;        // fallback bytes still to skip after \u
    char16_t m_highSurrogate = 0;

    int m_docCodePage = RtfCodePages::Default;
    bool m_landscape = false;
    bool m_sectionEnded = false; // a \sect was read: the page is set
    int m_defaultFont = 0;
    bool m_labelEnded = false; // the current list label's tab has been seen

    // The input, for destinations kept as they were written (field
    // instructions, document information).
    const char *m_tokenStart = nullptr; // where the token being handled starts
    const char *m_tokenEnd = nullptr;   // where the next one starts
    const char *m_captureFrom = nullptr;
    size_t m_captureDepth = 0;          // stack depth of the group being kept; 0 none
    enum class CaptureKind : quint8 { FieldInstruction, Information } m_captureKind = CaptureKind::FieldInstruction;

    // Fonts and colours
    struct Font { QString name; int codePage = 0; };
    std::unordered_map<int, Font> m_fonts;
    int m_fontEntry = -1;
    QByteArray m_fontName;
    int m_fontCharsetCp = 0;
    int m_fontCpg = 0;
    struct Colour { QRgb rgb = 0; bool set = false; };
    std::vector<Colour> m_colours;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourSet = false;

    // Lists
    struct ListDef { int id = 0; std::vector<int> levelFormats; };
    std::vector<ListDef> m_lists;
    std::unordered_map<int, int> m_overrides; // \ls -> \listid
    int m_overrideLs = 0, m_overrideId = 0;

    // Pictures
    struct Picture {
        QByteArray kind;
        QByteArray bytes;
        int mode = 8, picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
        int nibble = -1;
    } m_pict;

    // The shape being read: its frame (twips), the picture it holds, and the
    // look of its box when it holds text.
    struct Shape {
        bool active = false;
        QByteArray name;         // of the shape property being read
        QByteArray value;        // of the shape property being read
        bool valueIsPib = false; // the value being read is "pib", not a fill
        int left = 0, top = 0, right = 0, bottom = 0;
        std::optional<QTextImageFormat> picture;
        bool hasText = false;    // a text box: its \shprslt shows the same text again
        std::optional<QRgb> fill, line;
        bool filled = true, lined = true;
        int lineWidth = 9525;    // EMU
        int insetLeft = 91440, insetTop = 45720, insetRight = 91440, insetBottom = 45720; // EMU
        bool rightOfText = false; // \shpwr and the place say the text flows on the left
        bool fit = false;         // the box grows with its text
    } m_shape;
    // An old drawing object's box.
    struct DrawingObject {
        int x = 0, y = 0, width = 0, height = 0, lineWidth = 15;
        int lineRed = 0, lineGreen = 0, lineBlue = 0, fillRed = 255, fillGreen = 255, fillBlue = 255;
        bool hollow = false, filled = false;
        bool hasText = false;
    } m_drawing;
    bool m_shapeOnlyParagraph = false; // the paragraph holds a shape's picture and nothing else

    // Tables by row definition, one for each nesting level (index 0 unused).
    std::vector<RowDef> m_rowDefs;
    enum class BorderOf : quint8 { None, Cell, Row, RowInsideH, RowInsideV, Paragraph } m_borderOf = BorderOf::None;
    Side m_borderSide = Top;
    bool m_borderBox = false;   // \box: the paragraph's four borders at once
    int m_tableCells = 0;       // cells read into tables so far
    bool m_tablesOff = false;   // MaxTableCells reached: the rest are paragraphs

    // Footnotes and fields
    int m_footnotes = 0;        // reference marks numbered so far
    QSet<int> m_noteIds;        // the notes this reading made
    int m_lastReference = 0;    // the id of the last reference mark, waiting for its note
    int m_fieldCount = 0;
    std::unordered_map<int, QString> m_fieldInstructions;

    std::vector<std::unique_ptr<Sink>> m_sinks;
    Sink *m_lastBoxOwner = nullptr; // the sink whose last box a drawing object's words still describe

    // The text run waiting to be inserted, and its bytes not yet decoded
    QByteArray m_bytes;
    int m_bytesCodePage = RtfCodePages::Default;
    QString m_run;
    CharProps m_runProps;
    QTextCharFormat m_format;
    CharProps m_formatProps;
    bool m_formatValid = false;
    struct CharPropsHash {
        size_t operator()(const CharProps &c) const noexcept
        {
            return size_t(c.font) * 1000003u ^ size_t(c.halfPoints) * 8191u ^ size_t(c.colour) * 131u
                ^ size_t(c.underline) << 3 ^ size_t(c.valign) << 7 ^ size_t(c.bold) ^ size_t(c.italic) << 1
                ^ size_t(c.strike) << 2 ^ size_t(c.field) * 65599u ^ size_t(c.footnote) * 257u;
        }
    };
    std::unordered_map<CharProps, QTextCharFormat, CharPropsHash> m_formats; // made so far
};
