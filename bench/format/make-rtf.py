#!/usr/bin/env python3
"""Writes a realistic formatted RTF story of N words, in the style word
processors write: a font and colour table, paragraphs with indents and tab
stops, bold, italic and underlined runs, colours, size changes, bullets as
list-table items and the odd accented or non-Latin word.

    make-rtf.py WORDS OUTPUT.rtf
"""
import random
import sys

WORDS = ("the cat sat on a mat and then ran to see her friend in big green garden where "
         "flowers grow under tall trees while birds sing happy songs every morning before "
         "school begins children play games with bright balls kites ropes swings slides").split()
SPECIAL = ["caf\\'e9", "na\\'efve", "\\u1078?\\u1091?\\u1082", "\\ldblquote quoted\\rdblquote", "\\u26085?\\u26412?"]


def paragraph(rng, words, listing):
    out = []
    if listing:
        out.append("{\\listtext\\pard\\plain\\f2\\fs24 \\'b7\\tab}\\pard\\plain\\fi-360\\li720\\ls1\\ilvl0\\sa120 ")
    else:
        align = rng.choice(["", "", "", "\\qj", "\\qc"])
        out.append("\\pard\\plain \\ltrpar\\widctlpar\\wrapdefault\\aspalpha\\aspnum\\faauto\\adjustright\\itap0\\fi%d\\li%d\\ri%d\\sa160\\tx%d\\tqr\\tx%d%s "
                   % (rng.choice([0, 0, 360]), rng.choice([0, 0, 567]), rng.choice([0, 283]),
                      rng.choice([720, 1440]), 8640, align))
    out.append("\\rtlch\\fcs1 \\af0\\afs24\\alang1025 \\ltrch\\fcs0 \\f0\\fs24\\lang2057\\langfe1033\\cgrid\\langnp2057 ")
    for i in range(words):
        r = rng.random()
        word = rng.choice(WORDS) if r > 0.02 else rng.choice(SPECIAL)
        if r < 0.04:
            word = "{\\rtlch\\fcs1 \\ab\\af0 \\ltrch\\fcs0 \\b\\insrsid%d %s}" % (rng.randint(100000, 999999), word)
        elif r < 0.07:
            word = "{\\rtlch\\fcs1 \\ai\\af0 \\ltrch\\fcs0 \\i\\insrsid%d %s}" % (rng.randint(100000, 999999), word)
        elif r < 0.08:
            word = "{\\ul %s}" % word
        elif r < 0.09:
            word = "{\\cf2 %s}" % word
        elif r < 0.095:
            word = "{\\f1\\fs28 %s}" % word
        elif r < 0.097:
            word = "\\tab " + word
        out.append(word)
        out.append(" " if i + 1 < words else "")
        if i % 12 == 11:
            out.append("\r\n")
    out.append("\\par\r\n")
    return "".join(out)


def main():
    total, path = int(sys.argv[1]), sys.argv[2]
    rng = random.Random(1)
    head = ("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
            "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fnil\\fcharset2 Symbol;}}\r\n"
            "{\\colortbl ;\\red0\\green0\\blue0;\\red192\\green0\\blue0;}\r\n"
            "{\\*\\listtable{\\list\\listtemplateid1\\listsimple{\\listlevel\\levelnfc23\\leveljc0\\levelfollow0"
            "\\levelstartat1{\\leveltext\\'01\\u-3913 ?;}{\\levelnumbers;}\\f2\\fi-360\\li720}\\listid1}}\r\n"
            "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}\r\n"
            "{\\info{\\title Generated story}}\\viewkind4\\uc1\\deflang2057\r\n")
    body, written = [], 0
    while written < total:
        listing = rng.random() < 0.15
        n = min(total - written, rng.randint(4, 12) if listing else rng.randint(40, 160))
        body.append(paragraph(rng, n, listing))
        written += n
    with open(path, "w", newline="") as f:
        f.write(head + "".join(body) + "}\r\n")


if __name__ == "__main__":
    main()
