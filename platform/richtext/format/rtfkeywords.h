#pragma once
// The RTF control words the reader understands, by meaning. Words of the same
// meaning share one value; the rest read as Unknown and are skipped.
#include <QByteArrayView>
#include <QtGlobal>

namespace RtfKeywords {

enum class Kw : quint8 {
    Unknown,
    // document
    Ansi, Mac, Pc, Pca, AnsiCpg, Deff, DefLang,
    // destinations
    FontTable, ColorTable, Pict, ListTable, ListOverrideTable, Pn, SkipDest, TextDest, ListLabel,
    Info, Annotation, ObjData, Field, FldInst, FldRslt, Footnote, NestTableProps,
    Header, HeaderLeft, HeaderRight, HeaderFirst, Footer, FooterLeft, FooterRight, FooterFirst,
    // the page and its sections
    PaperW, PaperH, MargL, MargR, MargT, MargB, Landscape, HeaderY, FooterY, TitlePg, FacingP,
    // font and colour tables
    Fcharset, Cpg, Red, Green, Blue,
    // lists
    List, ListLevel, LevelNfc, ListId, ListOverride, Ls, Ilvl,
    PnLvlBlt, PnLvlBody, PnLvlCont, PnDec, PnUcLtr, PnLcLtr, PnUcRm, PnLcRm,
    // pictures
    PngBlip, JpegBlip, Wmetafile, EmfBlip, DiBitmap, Picw, Pich, PicwGoal, PichGoal, PicScaleX, PicScaleY,
    // shapes (drawing objects holding a picture or text)
    Shp, ShpInst, ShpRslt, Sp, Sn, Sv, ShpLeft, ShpTop, ShpRight, ShpBottom, ShpWr, ShpTxt,
    Do, DpTxbxText, DpX, DpY, DpXSize, DpYSize, DpLineW, DpLineCoR, DpLineCoG, DpLineCoB, DpLineHollow,
    DpFillBgCr, DpFillBgCg, DpFillBgCb, DpFillPat,
    // mail programs' RTF made from HTML
    HtmlRtf,
    // tables
    TrowD, TrGaph, TrLeft, TrRh, TrHdr, TrQl, TrQc, TrQr, TrPaddL, TrPaddT, TrPaddB, TrPaddR,
    TrBrdrT, TrBrdrL, TrBrdrB, TrBrdrR, TrBrdrH, TrBrdrV, CellX, ClMgf, ClMrg, ClVmgf, ClVmrg,
    ClBrdrT, ClBrdrL, ClBrdrB, ClBrdrR, ClCbPat, ClCfPat, ClShdng, ClVertAlT, ClVertAlC, ClVertAlB,
    ClPadL, ClPadT, ClPadB, ClPadR, InTbl, Itap, Row, NestRow, NestCell,
    // borders of cells, rows and paragraphs
    BrdrS, BrdrTh, BrdrDb, BrdrDot, BrdrDash, BrdrNone, BrdrW, BrdrCf, BrdrT, BrdrL, BrdrB, BrdrR, Box,
    // positioned paragraphs
    AbsW, AbsH, PosX, PosY, PosXC, PosXR, PosXL, CbPat,
    // characters
    Plain, Lang, F, Fs, B, I, Ul, UlDotted, UlDash, UlDashDot, UlDashDotDot, UlWave, UlNone, Strike, Cf,
    Super, Sub, NoSuperSub, Up, Dn,
    // paragraphs
    Pard, Li, Fi, Ri, Sb, Sa, Ql, Qr, Qc, Qj, Tx, Tqr, Tqc, Tqdec, Tb, RtlPar, LtrPar,
    // special characters and breaks
    Par, Sect, Line, Tab, Cell, Page, Chftn, U, Uc,
    Emdash, Endash, Lquote, Rquote, Ldblquote, Rdblquote, Bullet, Emspace, Enspace, Qmspace,
    Zwj, Zwnj, Zwbo, Ltrmark, Rtlmark,
};

Kw lookup(QByteArrayView word);

// Words that open a destination of their own: a '*' before one of them at
// the start of a group can only be a \* that lost its backslash.
bool opensDestination(Kw kw);

} // namespace RtfKeywords
