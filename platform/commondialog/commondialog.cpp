/*
 * Shows the file, printer and font dialogs for a CommonDialog, reading its settings and writing
 * the choice back into its fields. When DialogScript is enabled, each show method asks it instead,
 * describing the dialog as a ShownDialog, and shows a real dialog only otherwise. Every result
 * passes through finish, which turns a cancel into a RuntimeError when cancelError is set.
 * prepareFile resets the file settings before showOpen or showSave. For fonts, fontMixed marks the
 * parts that have no single value; these are shown blank and written back as such.
 */
#include "platform/commondialog/commondialog.h"

#include "platform/commondialog/filefilter.h"
#include "platform/commondialog/filenamedialog.h"
#include "platform/commondialog/fontdialog.h"
#include "platform/fontnames.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/runtimeerror.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

namespace {

// What a file dialog's flags mean for the child picking the file.
bool onlyExistingFile(const CommonDialog &cd, bool save)
{
    // The must-exist flag counts only when opening, and the replace prompt only when saving.
    return !save && (cd.flags & CommonDialog::OFN_FILEMUSTEXIST);
}
bool asksBeforeReplacing(const CommonDialog &cd, bool save)
{
    return save && (cd.flags & CommonDialog::OFN_OVERWRITEPROMPT);
}

ShownDialog describe(const CommonDialog &cd, ShownDialog::Kind kind)
{
    ShownDialog d;
    d.kind = kind;
    d.title = cd.dialogTitle;
    d.filter = cd.filter;
    d.filterIndex = cd.filterIndex;
    d.flags = cd.flags;
    d.initDir = cd.initDir;
    d.fileName = cd.fileName;
    d.defaultExt = cd.defaultExt;
    // Only the open and save kinds carry these two answers.
    if (kind == ShownDialog::Open || kind == ShownDialog::Save) {
        d.existingFileOnly = onlyExistingFile(cd, kind == ShownDialog::Save);
        d.asksBeforeReplacing = asksBeforeReplacing(cd, kind == ShownDialog::Save);
    }
    return d;
}

// Notes the first key or click in the name box: from then on the name is the
// child's, and the offer is not selected again under her typing.
class NameBoxTouch : public QObject
{
public:
    using QObject::QObject;
    bool touched = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is passed on, so the box still gets every key and click.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
            touched = true;
        return QObject::eventFilter(watched, event);
    }
};

// Selects the offered name up to its extension, unless the child has begun.
void selectOfferedName(QLineEdit *name, const NameBoxTouch *touch)
{
    // The folder may finish loading after the child began: leave her text be.
    if (touch->touched)
        return;
    // For example, "Story.txt" selects "Story"; a name with no dot, or one starting with a dot
    // such as ".notes", is selected whole.
    const int dot = int(name->text().lastIndexOf(QLatin1Char('.')));
    name->setFocus(Qt::OtherFocusReason);
    name->setSelection(0, dot > 0 ? dot : int(name->text().size()));
}

QWidget *ownerOf(const CommonDialog &cd)
{
    // With no owner set, the active window owns the dialog.
    return cd.owner ? cd.owner.data() : QApplication::activeWindow();
}

} // namespace

bool CommonDialog::finish(bool accepted)
{
    // With cancelError set, a cancel is reported as an error rather than as false.
    if (!accepted && cancelError)
        throw RuntimeError(RuntimeError::CancelSelected, QStringLiteral("Cancel was selected."));
    return accepted;
}

bool CommonDialog::showFile(bool save)
{
    DialogScript &script = DialogScript::instance();
    const ShownDialog::Kind kind = save ? ShownDialog::Save : ShownDialog::Open;
    QString chosen;
    if (script.isEnabled()) {
        // No answer leaves chosen empty, which is handled as a cancel below.
        if (const auto answer = script.respond(describe(*this, kind), DialogScript::Answer::File))
            chosen = answer->text;
    } else {
        // The default extension is passed only when saving.
        FileNameDialog dialog(ownerOf(*this), dialogTitle, save ? defaultExt : QString());
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Names only: a screen reader reads each as the arrows reach it,
        // without sizes, kinds and times in between.
        dialog.setViewMode(QFileDialog::List);
        dialog.setFileMode(onlyExistingFile(*this, save) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // Overwrite confirmation is turned off unless the flags ask for it.
        if (!asksBeforeReplacing(*this, save))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        const QStringList filters = FileFilter::toNameFilters(filter);
        dialog.setNameFilters(filters);
        // filterIndex counts from 1, so 2 selects the second filter; when it is out of range, no
        // filter is selected here.
        if (filterIndex >= 1 && filterIndex <= filters.size())
            dialog.selectNameFilter(filters.at(filterIndex - 1));
        // initDir may name a file (a document's own path): start in its folder.
        const QFileInfo init(initDir);
        // An empty initDir leaves the starting folder to the dialog.
        if (!initDir.isEmpty())
            dialog.setDirectory(init.isDir() ? initDir : init.absolutePath());
        if (!fileName.isEmpty()) {
            dialog.selectFile(fileName);
            // An offered name is selected, up to its extension, so that
            // typing replaces it (as the desktop's own dialogs do).
            // (The desktop's own dialog, without our name box, selects it itself.)
            auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (save && name) {
                // The filter is a child of the name box and is deleted with it; it is also the
                // context of both calls below, so they stop when it goes.
                auto *touch = new NameBoxTouch(name);
                name->installEventFilter(touch);
                // The zero timer fires once exec has started the event loop, when the dialog is
                // shown.
                QTimer::singleShot(0, touch, [name, touch] { selectOfferedName(name, touch); });
                // The dialog selects the whole name again once it has read the folder.
                if (auto *files = dialog.findChild<QFileSystemModel *>())
                    QObject::connect(files, &QFileSystemModel::directoryLoaded, touch,
                                     [name, touch] { selectOfferedName(name, touch); });
            }
        }
        if (!defaultExt.isEmpty())
            dialog.setDefaultSuffix(defaultExt.toLower());
        dialog.mendNameBox();
        if (dialog.exec() == QDialog::Accepted)
            chosen = dialog.chosenFile();
    }
    // An empty choice covers a rejected dialog and an empty scripted answer alike.
    if (chosen.isEmpty())
        return finish(false);
    // A saved name gets the default extension through FileFilter; an opened one is kept as chosen.
    fileName = save ? FileFilter::withDefaultExtension(chosen, defaultExt) : chosen;
    return finish(true);
}

void CommonDialog::prepareFile(const QString &title, const QString &filter, qint64 flags, const QString &initDir,
                               const QString &defaultExt, QWidget *owner)
{
    dialogTitle = title;
    this->filter = filter;
    // The filter index and the file name are reset, so a name chosen earlier is not offered again.
    filterIndex = 1;
    this->flags = flags;
    this->initDir = initDir;
    this->defaultExt = defaultExt;
    fileName.clear();
    this->owner = owner;
}

bool CommonDialog::showOpen() { return showFile(false); }
bool CommonDialog::showSave() { return showFile(true); }

bool CommonDialog::showPrinter(QPrinter &printer)
{
    DialogScript &script = DialogScript::instance();
    if (script.isEnabled()) {
        const auto answer = script.respond(describe(*this, ShownDialog::Print), DialogScript::Answer::PrintOk);
        if (!answer)
            return finish(false);
        copies = answer->copies;
        // The scripted copy count is set on the printer, as the real dialog leaves its own count
        // there.
        printer.setCopyCount(copies);
        return finish(true);
    }

    QPrintDialog dialog(&printer, ownerOf(*this));
    if (!dialogTitle.isEmpty())
        dialog.setWindowTitle(dialogTitle);
    QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
    // The flags can take away the selection and page-range choices.
    if (flags & PD_NOSELECTION)
        options &= ~QAbstractPrintDialog::PrintSelection;
    if (flags & PD_NOPAGENUMS)
        options &= ~QAbstractPrintDialog::PrintPageRange;
    dialog.setOptions(options);
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok)
        copies = printer.copyCount();
    return finish(ok);
}

bool CommonDialog::showFont()
{
    DialogScript &script = DialogScript::instance();
    if (script.isEnabled()) {
        ShownDialog d = describe(*this, ShownDialog::Font);
        // A mixed name is described to the script as empty.
        d.fileName = fontMixed & FontPartName ? QString() : fontName;
        const auto answer = script.respond(d, DialogScript::Answer::FontOk);
        if (!answer)
            return finish(false);
        const FontChoice &f = answer->font;
        fontName = FontNames::withoutFoundry(f.name);
        fontSize = f.size;
        fontBold = f.bold;
        fontItalic = f.italic;
        fontUnderline = f.underline;
        fontStrikeOut = f.strikethrough;
        color = f.color;
        fontMixed = 0; // a scripted choice sets every part
        return finish(true);
    }

    FontDialog::Choice shown;
    // part gives no value for a part whose bit is set in fontMixed, so the dialog shows that part
    // blank.
    auto part = [this](int bit, auto value) { return fontMixed & bit ? std::nullopt : std::optional(value); };
    shown.family = part(FontPartName, fontName);
    if (shown.family && shown.family->isEmpty())
        shown.family.reset();
    // A size of zero or less is shown as unknown too.
    shown.size = fontSize > 0 ? part(FontPartSize, fontSize) : std::nullopt;
    shown.bold = part(FontPartBold, fontBold);
    shown.italic = part(FontPartItalic, fontItalic);
    shown.underline = part(FontPartUnderline, fontUnderline);
    shown.strikeOut = part(FontPartStrikethru, fontStrikeOut);
    shown.color = part(FontPartColor, color);
    FontDialog dialog(ownerOf(*this));
    // Either flag limits the list to scalable fonts.
    dialog.setScalableOnly(flags & (CF_SCALABLEONLY | CF_TTONLY));
    dialog.setEffectsVisible(flags & CF_EFFECTS);
    dialog.setChoice(shown);
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok) {
        const FontDialog::Choice c = dialog.choice();
        int unset = 0;
        // take copies a part the dialog has a value for and otherwise marks its bit, which builds
        // the new fontMixed.
        auto take = [&unset](int bit, const auto &value, auto &into) {
            if (value)
                into = *value;
            else
                unset |= bit;
        };
        take(FontPartName, c.family, fontName);
        take(FontPartSize, c.size, fontSize);
        take(FontPartBold, c.bold, fontBold);
        take(FontPartItalic, c.italic, fontItalic);
        take(FontPartUnderline, c.underline, fontUnderline);
        take(FontPartStrikethru, c.strikeOut, fontStrikeOut);
        // Colour is taken only when the effects were shown; otherwise it keeps its old mixed bit,
        // so a mixed colour without CF_EFFECTS stays mixed.
        if (flags & CF_EFFECTS)
            take(FontPartColor, c.color, color);
        else if (fontMixed & FontPartColor)
            unset |= FontPartColor;
        fontMixed = unset;
    }
    return finish(ok);
}
