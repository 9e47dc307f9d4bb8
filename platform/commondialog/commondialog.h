#pragma once
// The one open, save, print and font dialog of the program, with the
// properties of the Windows common dialog control. Every Show... returns true
// when the user pressed OK; a cancel returns false, or raises run-time error
// 32755 when cancelError is set. Tests script the answers (DialogScript).
#include <QColor>
#include <QPointer>
#include <QString>

class QPrinter;
class QWidget;

class CommonDialog
{
public:
    // Open/save flags (OFN_...), print flags (PD_...), font flags (CF_...).
    enum Flag : qint64 {
        OFN_READONLY = 0x1, OFN_OVERWRITEPROMPT = 0x2, OFN_HIDEREADONLY = 0x4,
        OFN_NOCHANGEDIR = 0x8, OFN_PATHMUSTEXIST = 0x800, OFN_FILEMUSTEXIST = 0x1000,
        OFN_NOREADONLYRETURN = 0x8000, OFN_EXPLORER = 0x80000, OFN_LONGNAMES = 0x200000,
        PD_NOSELECTION = 0x4, PD_NOPAGENUMS = 0x8, PD_USEDEVMODECOPIESANDCOLLATE = 0x40000,
        CF_SCREENFONTS = 0x1, CF_PRINTERFONTS = 0x2, CF_EFFECTS = 0x100, CF_WYSIWYG = 0x8000,
        CF_SCALABLEONLY = 0x20000, CF_TTONLY = 0x40000,
    };
    // The program's file dialogs. Open: only a file that is there, in a
    // folder that is there. Save: a folder that is there, no read-only file,
    // and a question before a file is replaced.
    static constexpr qint64 OpenFileFlags = OFN_EXPLORER | OFN_LONGNAMES | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST
        | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    static constexpr qint64 SaveFileFlags = OFN_EXPLORER | OFN_LONGNAMES | OFN_NOREADONLYRETURN | OFN_PATHMUSTEXIST
        | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;

    QString dialogTitle;
    QString filter;
    int filterIndex = 0;
    qint64 flags = 0;
    QString initDir;
    QString fileName;
    QString defaultExt;
    bool cancelError = false;

    // Font dialog values, kept from one use to the next.
    QString fontName;
    double fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    bool fontStrikeOut = false;
    QColor color = Qt::black;
    // The font values to show blank, as FontPart bits: a selection that holds
    // several of them. After OK: the parts the user left blank, whose values
    // above are then the old ones and mean nothing.
    enum FontPart {
        FontPartName = 0x1, FontPartSize = 0x2, FontPartBold = 0x4, FontPartItalic = 0x8,
        FontPartUnderline = 0x10, FontPartStrikethru = 0x20, FontPartColor = 0x40,
    };
    int fontMixed = 0;

    // Print dialog: copies chosen by the user.
    int copies = 1;

    // The window the dialogs are centred on.
    QPointer<QWidget> owner;

    // Sets up a file dialog the way every file command does: its title,
    // filter (the first entry chosen), flags, folder and default extension,
    // with no file name filled in.
    void prepareFile(const QString &title, const QString &filter, qint64 flags, const QString &initDir,
                     const QString &defaultExt = QString(), QWidget *owner = nullptr);

    bool showOpen();
    bool showSave();
    bool showPrinter(QPrinter &printer);
    bool showFont();

private:
    bool finish(bool accepted);
    bool showFile(bool save);
};
