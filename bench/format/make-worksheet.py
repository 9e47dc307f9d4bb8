#!/usr/bin/env python3
"""Writes a long worksheet as a teacher's word processor would: PAGES pages,
each a title, a paragraph of instructions, a bordered table of eight rows
(a shaded heading row, merged cells, answer rows made tall) and a few lines
of prose, with a header and a footer on every page.
    make-worksheet.py PAGES OUT.rtf"""
import sys

pages, out = int(sys.argv[1]), sys.argv[2]
B = r"\clbrdrt\brdrs\brdrw10\clbrdrl\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\clbrdrr\brdrs\brdrw10"
parts = [r"{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}"
         r"{\colortbl;\red0\green0\blue0;\red198\green224\blue180;}"
         r"\paperw11906\paperh16838\margl1134\margr1134\margt1134\margb1134\sectd\headery567\footery567"
         r"{\header\pard\plain\f0\fs24 Name: ____________\par}"
         r"{\footer\pard\plain\qc\f0\fs20 Page {\field{\*\fldinst PAGE}{\fldrslt 1}}\par}"]
prose = ("Read the sentences and think about the words. Write your answers in the table, "
         "then check your spelling with a friend. ") * 3
for p in range(1, pages + 1):
    parts.append(r"\pard\plain\qc\b\f0\fs32 Worksheet %d\par" % p)
    parts.append(r"\pard\plain\f0\fs24 %s\par" % prose)
    head = r"\trowd\trgaph108\trleft-108\trhdr" + "".join(r"\clcbpat2" + B + r"\cellx%d" % x for x in (2000, 6000, 9638))
    parts.append(head + r"\pard\plain\intbl\f0\fs24\b No.\cell Question\cell Answer\cell\row")
    for r in range(1, 8):
        if r == 7:
            row = r"\trowd\trgaph108\trleft-108\trrh900\clmgf" + B + r"\cellx2000\clmrg" + B + r"\cellx6000" + B + r"\cellx9638"
            parts.append(row + r"\pard\plain\intbl\f0\fs24 Draw a picture of it.\cell\cell\cell\row")
        else:
            row = r"\trowd\trgaph108\trleft-108\trrh600" + "".join(B + r"\cellx%d" % x for x in (2000, 6000, 9638))
            parts.append(row + r"\pard\plain\intbl\f0\fs24 %d\cell What is word %d?\cell\cell\row" % (r, r))
    parts.append(r"\pard\plain\f0\fs24 %s\par\page" % prose)
parts.append("}")
with open(out, "w", newline="\r\n") as f:
    f.write("\n".join(parts))
