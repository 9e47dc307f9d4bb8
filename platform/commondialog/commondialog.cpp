#include "platform/commondialog/commondialog.h"

#include "platform/commondialog/filefilter.h"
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
    return !save && (cd.Flags & CommonDialog::OFN_FILEMUSTEXIST);
}
bool asksBeforeReplacing(const CommonDialog &cd, bool save)
{
    return save && (cd.Flags & CommonDialog::OFN_OVERWRITEPROMPT);
}

ShownDialog describe(const CommonDialog &cd, ShownDialog::Kind kind)
{
    ShownDialog d;
    d.kind = kind;
    d.title = cd.DialogTitle;
    d.filter = cd.Filter;
    d.filterIndex = cd.FilterIndex;
    d.flags = cd.Flags;
    d.initDir = cd.InitDir;
    d.fileName = cd.FileName;
    d.defaultExt = cd.DefaultExt;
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
    const int dot = int(name->text().lastIndexOf(QLatin1Char('.')));
    name->setFocus(Qt::OtherFocusReason);
    name->setSelection(0, dot > 0 ? dot : int(name->text().size()));
}

QWidget *ownerOf(const CommonDialog &cd)
{
    return cd.Owner ? cd.Owner.data() : QApplication::activeWindow();
}

} // namespace

bool CommonDialog::finish(bool accepted)
{
    if (!accepted && CancelError)
        throw RuntimeError(RuntimeError::CancelSelected, QStringLiteral("Cancel was selected."));
    return accepted;
}

bool CommonDialog::showFile(bool save)
{
    DialogScript &script = DialogScript::instance();
    const ShownDialog::Kind kind = save ? ShownDialog::Save : ShownDialog::Open;
    QString chosen;
    if (script.isEnabled()) {
        if (const auto answer = script.respond(describe(*this, kind), DialogScript::Answer::File))
            chosen = answer->text;
    } else {
        QFileDialog dialog(ownerOf(*this), DialogTitle);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(onlyExistingFile(*this, save) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        if (!asksBeforeReplacing(*this, save))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        const QStringList filters = FileFilter::toNameFilters(Filter);
        dialog.setNameFilters(filters);
        if (FilterIndex >= 1 && FilterIndex <= filters.size())
            dialog.selectNameFilter(filters.at(FilterIndex - 1));
        // InitDir may name a file (a document's own path): start in its folder.
        const QFileInfo init(InitDir);
        if (!InitDir.isEmpty())
            dialog.setDirectory(init.isDir() ? InitDir : init.absolutePath());
        if (!FileName.isEmpty()) {
            dialog.selectFile(FileName);
            // An offered name is selected, up to its extension, so that
            // typing replaces it (as the desktop's own dialogs do).
            // (The desktop's own dialog, without our name box, selects it itself.)
            auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (save && name) {
                auto *touch = new NameBoxTouch(name);
                name->installEventFilter(touch);
                QTimer::singleShot(0, touch, [name, touch] { selectOfferedName(name, touch); });
                // The dialog selects the whole name again once it has read the folder.
                if (auto *files = dialog.findChild<QFileSystemModel *>())
                    QObject::connect(files, &QFileSystemModel::directoryLoaded, touch,
                                     [name, touch] { selectOfferedName(name, touch); });
            }
        }
        if (!DefaultExt.isEmpty())
            dialog.setDefaultSuffix(DefaultExt.toLower());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (chosen.isEmpty())
        return finish(false);
    FileName = save ? FileFilter::withDefaultExtension(chosen, DefaultExt) : chosen;
    return finish(true);
}

void CommonDialog::PrepareFile(const QString &title, const QString &filter, qint64 flags, const QString &initDir,
                               const QString &defaultExt, QWidget *owner)
{
    DialogTitle = title;
    Filter = filter;
    FilterIndex = 1;
    Flags = flags;
    InitDir = initDir;
    DefaultExt = defaultExt;
    FileName.clear();
    Owner = owner;
}

bool CommonDialog::ShowOpen() { return showFile(false); }
bool CommonDialog::ShowSave() { return showFile(true); }

bool CommonDialog::ShowPrinter(QPrinter &printer)
{
    DialogScript &script = DialogScript::instance();
    if (script.isEnabled()) {
        const auto answer = script.respond(describe(*this, ShownDialog::Print), DialogScript::Answer::PrintOk);
        if (!answer)
            return finish(false);
        Copies = answer->copies;
        printer.setCopyCount(Copies);
        return finish(true);
    }

    QPrintDialog dialog(&printer, ownerOf(*this));
    if (!DialogTitle.isEmpty())
        dialog.setWindowTitle(DialogTitle);
    QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
    if (Flags & PD_NOSELECTION)
        options &= ~QAbstractPrintDialog::PrintSelection;
    if (Flags & PD_NOPAGENUMS)
        options &= ~QAbstractPrintDialog::PrintPageRange;
    dialog.setOptions(options);
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok)
        Copies = printer.copyCount();
    return finish(ok);
}

bool CommonDialog::ShowFont()
{
    DialogScript &script = DialogScript::instance();
    if (script.isEnabled()) {
        ShownDialog d = describe(*this, ShownDialog::Font);
        d.fileName = FontMixed & FontPartName ? QString() : FontName;
        const auto answer = script.respond(d, DialogScript::Answer::FontOk);
        if (!answer)
            return finish(false);
        const FontChoice &f = answer->font;
        FontName = FontNames::withoutFoundry(f.name);
        FontSize = f.size;
        FontBold = f.bold;
        FontItalic = f.italic;
        FontUnderline = f.underline;
        FontStrikethru = f.strikethrough;
        Color = f.color;
        FontMixed = 0; // a scripted choice sets every part
        return finish(true);
    }

    FontDialog::Choice shown;
    auto part = [this](int bit, auto value) { return FontMixed & bit ? std::nullopt : std::optional(value); };
    shown.family = part(FontPartName, FontName);
    if (shown.family && shown.family->isEmpty())
        shown.family.reset();
    shown.size = FontSize > 0 ? part(FontPartSize, FontSize) : std::nullopt;
    shown.bold = part(FontPartBold, FontBold);
    shown.italic = part(FontPartItalic, FontItalic);
    shown.underline = part(FontPartUnderline, FontUnderline);
    shown.strikeOut = part(FontPartStrikethru, FontStrikethru);
    shown.color = part(FontPartColor, Color);
    FontDialog dialog(ownerOf(*this));
    dialog.setScalableOnly(Flags & (CF_SCALABLEONLY | CF_TTONLY));
    dialog.setEffectsVisible(Flags & CF_EFFECTS);
    dialog.setChoice(shown);
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok) {
        const FontDialog::Choice c = dialog.choice();
        int unset = 0;
        auto take = [&unset](int bit, const auto &value, auto &into) {
            if (value)
                into = *value;
            else
                unset |= bit;
        };
        take(FontPartName, c.family, FontName);
        take(FontPartSize, c.size, FontSize);
        take(FontPartBold, c.bold, FontBold);
        take(FontPartItalic, c.italic, FontItalic);
        take(FontPartUnderline, c.underline, FontUnderline);
        take(FontPartStrikethru, c.strikeOut, FontStrikethru);
        if (Flags & CF_EFFECTS)
            take(FontPartColor, c.color, Color);
        else if (FontMixed & FontPartColor)
            unset |= FontPartColor;
        FontMixed = unset;
    }
    return finish(ok);
}
