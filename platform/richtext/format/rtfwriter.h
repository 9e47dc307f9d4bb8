#pragma once
// Writes a QTextDocument as RTF in the form of the editor's empty document:
// \rtf1\ansi\ansicpg1252\deff0, a font table, a colour table, \deflang2057,
// then one \pard paragraph per block. Characters outside Windows-1252 are
// written as \uN with a '?' fallback; bullets and numbers as list-table lists
// with \listtext for older readers; pictures as PNG or JPEG (metafiles kept
// from the file they came in go back as they were).
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextFormat>
#include <optional>

class QTextBlock;
class QTextDocument;
class QTextImageFormat;
class QTextList;

class RtfWriter
{
public:
    // resources: where pictures are looked up (the document itself unless given)
    explicit RtfWriter(const QTextDocument &document, const QTextDocument *resources = nullptr);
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
    void collect();
    CharProps propsFor(const QTextCharFormat &format);
    // propsFor by the document's format index, worked out once for each
    // format: a long story has many fragments but few formats.
    CharProps propsAt(int formatIndex);
    int fontIndex(const QString &family);
    void writeHeader();
    void writeBlock(const QTextBlock &block);
    void writeParagraphProps(const QTextBlock &block);
    void writeCharChange(const CharProps &from, const CharProps &to);
    void writeText(const QString &text);
    void writePicture(const QTextImageFormat &format);

    // The language of a story never marked with one: British English.
    static constexpr int DefaultLanguage = 2057;

    const QTextDocument &m_doc;
    const QTextDocument &m_resources;
    QByteArray m_textLanguage; // "\lang1106" after each \plain, or nothing
    QByteArray m_out;
    QStringList m_fonts;
    QList<QRgb> m_colours;
    QHash<const QTextList *, int> m_lists; // list -> \ls number (1-based)
    QList<const QTextList *> m_listOrder;
    QString m_defaultFamily;
    double m_defaultSize = 12;
    bool m_defaultBold = false, m_defaultItalic = false, m_defaultStrike = false;
    int m_bulletIndent = 0; // twips from a bullet to its text
    QList<QTextFormat> m_formats;              // the document's, by format index
    QList<std::optional<CharProps>> m_props;   // the same index
};
