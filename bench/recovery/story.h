#pragma once
// The story both snapshot benchmarks type into: `words` words (350 make a
// page) in 70-word paragraphs, every 13th word bold and every 11th italic.
#include "platform/richtext/richtextbox.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <iterator>

inline void fillStory(RichTextBox &editor, int words)
{
    static const char *const Words[] = {"the", "dragon", "flew", "over", "a", "tall", "green", "hill", "and",
                                        "sang", "happily", "to", "children", "who", "were", "painting", "pictures"};
    QTextCursor c(editor.document());
    QTextCharFormat plain, bold, italic;
    bold.setFontWeight(QFont::Bold);
    italic.setFontItalic(true);
    c.beginEditBlock();
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            c.insertText(i % 70 == 0 ? QStringLiteral("\n") : QStringLiteral(" "), plain);
        c.insertText(QString::fromUtf8(Words[i % std::size(Words)]), i % 13 == 0 ? bold : i % 11 == 0 ? italic : plain);
    }
    c.endEditBlock();
}
