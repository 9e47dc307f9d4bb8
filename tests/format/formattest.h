#pragma once
// Small helpers shared by the document-format tests.
#include "platform/richtext/format/documentcodec.h"

#include <QTextCursor>
#include <QTextDocument>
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
