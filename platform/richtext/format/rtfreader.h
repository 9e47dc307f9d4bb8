#pragma once
// Reads RTF into a QTextDocument through a cursor, inserting at the cursor so
// that opening a file and pasting share one path. A dispatch table maps the
// control words we understand; everything else is skipped, never guessed at.
// Reading touches nothing outside the bytes it is given: objects, linked
// pictures and fields contribute only the results stored in the file.
#include "rtfcodepages.h"
#include "rtftokenizer.h"

#include <QHash>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextOption>
#include <optional>
#include <unordered_map>
#include <vector>

class QTextList;

class RtfReader
{
public:
    explicit RtfReader(QTextCursor &cursor);
    void read(QByteArrayView rtf);
    // The Windows language number the text is marked with most (\lang), else
    // the document's (\deflang); 0 when neither is given.
    int language() const;

    // Deeper groups still parse, but share the state of the deepest kept one.
    static constexpr int MaxStateDepth = 1000;

    enum class Dest : quint8 {
        Text, Skip, FontTable, ColorTable, Pict, ListTable, ListOverrideTable, Pn, ListLabel,
        ShapeInst, ShapeProp, ShapeName, ShapeValue, DrawingObject,
    };

    struct CharProps {
        int font = -1;        // -1: the default font (\deff)
        int halfPoints = 24;
        int colour = -1;      // index into the colour table; -1 auto
        quint8 underline = 0; // QTextCharFormat::UnderlineStyle
        quint8 valign = 0;    // 0 normal, 1 superscript, 2 subscript
        bool bold = false, italic = false, strike = false;
        bool operator==(const CharProps &) const = default;
    };

    struct ParaProps {
        int left = 0, firstLine = 0, right = 0, before = 0, after = 0; // twips
        quint8 align = 0;     // 0 left, 1 right, 2 centre, 3 justify
        bool rtl = false;     // \rtlpar: a right-to-left paragraph
        quint8 tabKind = 0;   // kind of the next \tx: QTextOption::TabType
        quint8 pnKind = 0;    // from \pn: 0 none, else a ListKind
        int listOverride = 0; // \ls
        int listLevel = 0;    // \ilvl
        QList<QTextOption::Tab> tabs;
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

private:
    // Different language numbers counted at most: hostile input stays small.
    static constexpr int MaxLanguages = 64;
    int m_defaultLanguage = 0;
    QHash<int, int> m_languageCounts;

    void handleWord(const RtfToken &t);
    void handleSymbol(char c);
    void handleText(QByteArrayView bytes);
    void handleHex(uchar b);
    void resolveHeldStar(const RtfToken &next);
    void groupOpen();
    void groupClose();
    void finishGroup(const State &closing, const State &parent);

    // Text output
    void flushBytes();
    void flushRun();
    void appendText(QString s);
    void appendChar(char32_t c);
    void beginContent();
    void endParagraph();
    void applyParagraph();
    QTextBlockFormat blockFormat() const;
    // The kind of list (a ListKind) the paragraph belongs to; NoList for none.
    quint8 listKindOf(const ParaProps &p) const;
    QTextCharFormat charFormat();
    int codePageFor(int font) const;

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
    void beginTextBox();
    void endTextBox();

    QTextCursor &m_cursor;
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
    int m_defaultFont = 0;
    int m_footnotes = 0;
    bool m_labelEnded = false; // the current list label's tab has been seen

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
    QTextList *m_currentList = nullptr;
    QString m_currentListKey;

    // Pictures
    struct Picture {
        QByteArray kind;
        QByteArray bytes;
        int mode = 8, picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
        int nibble = -1;
    } m_pict;

    // The shape being read: its frame (twips) and the picture it holds.
    struct Shape {
        bool active = false;
        QByteArray name;         // of the shape property being read
        bool valueIsPib = false; // the value being read is "pib", not a fill
        int left = 0, top = 0, right = 0, bottom = 0;
        std::optional<QTextImageFormat> picture;
        bool hasText = false;    // a text box: its \shprslt shows the same text again
    } m_shape;
    int m_textBoxDepth = 0;      // group depth of the text box being read; 0 outside one
    bool m_shapeOnlyParagraph = false; // the paragraph holds a shape's picture and nothing else
    bool m_anchorEnded = false;  // a box ended its anchor paragraph, whose \par is still to come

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
                ^ size_t(c.strike) << 2;
        }
    };
    std::unordered_map<CharProps, QTextCharFormat, CharPropsHash> m_formats; // made so far

    // What the current block was given when it was made, so that the common
    // case of unchanged properties costs no second format change.
    ParaProps m_blockPara;
    CharProps m_blockChar;
    bool m_blockKnown = false;

    bool m_pendingParagraph = false; // a \par whose new block waits for content
    bool m_paragraphHasContent = false;
};
