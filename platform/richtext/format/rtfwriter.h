#pragma once
// Writes a QTextDocument as RTF in the form of the editor's empty document:
// \rtf1\ansi\ansicpg1252\deff0, a font table, a colour table, \deflang2057,
// the page, headers and footers, then the story: one \pard paragraph per
// block, each run of characters in a group of its own (as every reader takes
// it, a superscript at a paragraph's start too). Characters outside
// Windows-1252 are written as \uN with a '?' fallback; bullets and numbers as
// list-table lists with \listtext for older readers; pictures as PNG or JPEG
// (metafiles kept from the file they came in go back as they were); tables as
// rows of cells (\trowd ... \row, nested ones as \nestrow); boxes as text-box
// shapes; footnotes and fields as they were read.
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextFormat>
#include <QTextFrame>
#include <optional>
#include <unordered_map>

class QTextBlock;
class QTextDocument;
class QTextImageFormat;
class QTextList;
class QTextTable;
class QTextTableCell;

class RtfWriter
{
public:
    // A whole story (with its page, headers and footers), or a piece of one
    // (a copy for the clipboard).
    enum class Mode { WholeStory, Piece };
    // resources: where pictures and the story's parts are looked up (the
    // document itself unless given)
    explicit RtfWriter(const QTextDocument &document, const QTextDocument *resources = nullptr,
                       Mode mode = Mode::WholeStory);
    QByteArray write();

    struct CharProps {
        int font = 0;
        int halfPoints = 24;
        int colour = 0; // 0: automatic
        int underline = 0;
        int valign = 0;
        bool bold = false, italic = false, strike = false;
        bool operator==(const CharProps &) const = default;
    };

private:
    // Where a paragraph stands: how deeply tables hold it.
    struct Place {
        int tableDepth = 0;
    };

    void collect();
    void collectStory(const QTextDocument &story);
    void collectFrameColours(QTextFrame *frame);
    CharProps propsFor(const QTextCharFormat &format);
    // propsFor by the story's format index, worked out once for each format:
    // a long story has many fragments but few formats.
    CharProps propsAt(int formatIndex);
    int fontIndex(const QString &family);
    int colourIndex(const QColor &colour);
    void writeHeader();
    void writePage();
    void writeParts();
    void useStory(const QTextDocument &story);

    // The items of a frame or cell (paragraphs, tables, boxes); the last
    // paragraph ends with `lastEnd` instead of \par. A cell must end with a
    // paragraph: one is made when its last item is a table.
    void writeItems(QTextFrame::iterator it, const Place &place, const QByteArray &lastEnd, bool mustEnd = false);
    void writeFlow(QTextFrame::iterator it, const Place &place);
    void writeBlock(const QTextBlock &block, const Place &place);
    void writeParagraphProps(const QTextBlock &block, const Place &place);
    void writeRun(const QTextFragment &fragment, const CharProps &props);
    void writeCharProps(const CharProps &from, const CharProps &to);
    void writeText(const QString &text);
    void writePicture(const QTextImageFormat &format);
    void writeFootnote(int id);
    void writeTable(QTextTable &table, const Place &outer);
    QByteArray rowDefinition(QTextTable &table, int row);
    void writeBorder(const char *side, double width, int style, const QBrush &brush);
    void writeBox(QTextFrame &frame);

    // The language of a story never marked with one: British English.
    static constexpr int DefaultLanguage = 2057;

    const QTextDocument &m_doc;
    const QTextDocument &m_resources;
    const QTextDocument *m_story = nullptr; // the story being written: its formats
    const QTextDocument *m_pictures = nullptr; // where its pictures are
    const Mode m_mode;
    QByteArray m_textLanguage; // "\lang1106" after each \plain, or nothing
    QByteArray m_out;
    QByteArray m_pendingEnd;   // the end of the paragraph written last, held for a box anchored in it
    QStringList m_fonts;
    QList<QRgb> m_colours;
    QHash<const QTextList *, int> m_lists; // list -> \ls number (1-based)
    QList<const QTextList *> m_listOrder;
    QString m_defaultFamily;
    double m_defaultSize = 12;
    bool m_defaultBold = false, m_defaultItalic = false, m_defaultStrike = false;
    int m_bulletIndent = 0; // twips from a bullet to its text
    int m_boxes = 0;        // shapes written so far
    int m_boxDepth = 0;     // boxes being written, one in another
    int m_footnoteDepth = 0;
    // Each story's formats by index, and their properties once worked out.
    struct StoryFormats {
        QList<QTextFormat> formats;
        QList<std::optional<CharProps>> props;
    };
    std::unordered_map<const QTextDocument *, StoryFormats> m_storyFormats; // nodes stay put
    QList<QTextFormat> *m_formats = nullptr;            // the story's, by format index
    QList<std::optional<CharProps>> *m_props = nullptr; // the same index
};
