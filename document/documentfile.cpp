#include "document/documentfile.h"

#include "platform/commondialog/commondialog.h"
#include "platform/dialogs/dialogs.h"
#include "platform/richtext/richtextbox.h"
#include "platform/richtext/format/documentparts.h"
#include "platform/runtimeerror.h"
#include "services/filelocations.h"
#include "services/settings.h"
#include "services/resstring.h"
#include "services/storydialogs.h"
#include "services/stringids.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

DocumentFile::DocumentFile(RichTextBox &editor, CommonDialog &dialog, const Settings &settings, QWidget *owner,
                           std::function<QString()> caption)
    : QObject(owner)
    , m_editor(editor)
    , m_dialog(dialog)
    , m_settings(settings)
    , m_owner(owner)
    , m_caption(std::move(caption))
{
}

bool DocumentFile::isModified() const { return m_editor.isModified(); }

int DocumentFile::askToSave()
{
    if (!isModified())
        return Msg::No;
    const int answer =
        msgBox(tr("'%1' has not been saved.\nDo you wish to save this document?").arg(m_caption()),
               Msg::YesNoCancel | Msg::Question);
    if (answer == Msg::Yes)
        saveDocument();
    return answer;
}

bool DocumentFile::mayClose()
{
    const int answer = askToSave();
    if (answer == Msg::Cancel)
        return false;
    // A save that failed or was cancelled keeps the window.
    return !(answer == Msg::Yes && isModified());
}

void DocumentFile::setFileName(const QString &path)
{
    m_filePath = path;
    emit fileNameChanged(path);
}

DocumentFileIo::Result DocumentFile::loadDocument(const QString &path)
{
    DocumentFileIo::Result loaded;
    m_editor.replaceStory([&](QTextDocument &document) {
        loaded = DocumentFileIo::load(path, document);
        return loaded.ok();
    });
    if (!loaded)
        return loaded;
    if (loaded.format == DocumentCodec::Format::Rtf)
        setFileName(path);
    else
        m_filePath.clear(); // the window keeps its caption; Save asks for a name
    emit storyLoaded();
    return loaded;
}

void DocumentFile::openIntoWindow()
{
    try {
        const int answer = askToSave();
        if (answer == Msg::Cancel)
            return;
        if (answer == Msg::Yes && isModified())
            return;
        const QString chosen = StoryDialogs::chooseStoryToOpen(
            m_dialog, !m_filePath.isEmpty() ? m_filePath : m_settings.location(OpenDocumentRow), m_owner);
        if (chosen.isEmpty())
            return;
        // Say what is wrong with a file that can't be opened: the window stays as it was.
        const DocumentFileIo::Result loaded = loadDocument(chosen);
        if (!loaded)
            msgBox(openFailureText(chosen, loaded), Msg::Exclamation);
    } catch (const RuntimeError &) {
        // A cancel raised by the dialog: the command ends quietly.
    }
}

QString DocumentFile::notADocumentText(const QString &path)
{
    return tr("'%1' is not a document that Penwhirl can open.\n"
                          "Penwhirl opens stories saved as RTF or plain text files.")
        .arg(QFileInfo(path).fileName());
}

QString DocumentFile::suggestedFileName(const QString &text)
{
    // Characters no file name may hold here or on the school's Windows share,
    // and control characters.
    static const QRegularExpression notInNames(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f\x7f\x{fffc}])"));
    constexpr int MaxNameLength = 60;
    QString firstLine;
    for (const QString &line : text.split(QRegularExpression(QStringLiteral(R"([\n\r\x{2028}\x{2029}])")))) {
        if (!line.simplified().isEmpty()) {
            firstLine = line;
            break;
        }
    }
    QString name = firstLine;
    name.replace(notInNames, QStringLiteral(" "));
    QStringList words = name.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words = words.mid(0, MaxNameWords);
    name = words.join(QLatin1Char(' ')).left(MaxNameLength);
    // No dot or comma before the extension, and no hidden file.
    while (!name.isEmpty() && (name.back().isPunct() || name.back().isSpace()))
        name.chop(1);
    while (!name.isEmpty() && (name.front() == QLatin1Char('.') || name.front().isSpace()))
        name.remove(0, 1);
    return name.isEmpty() ? QString() : name + QStringLiteral(".rtf");
}

QString DocumentFile::openFailureText(const QString &path, const DocumentFileIo::Result &result)
{
    const QFileInfo info(path);
    const QString name = info.fileName().isEmpty() ? QDir::toNativeSeparators(path) : info.fileName();
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    if (info.isDir() || result.failure == DocumentFileIo::Failure::Folder)
        return tr("'%1' is a folder, not a document.\n"
                              "To open a story from it, choose File > Open and pick the story there.")
            .arg(name);
    switch (result.failure) {
    case DocumentFileIo::Failure::NotFound:
        return tr("Penwhirl cannot find '%1' in %2.\n"
                              "It may have been moved, renamed or deleted.")
            .arg(name, folder);
    case DocumentFileIo::Failure::NotPermitted:
        return tr("Penwhirl may not read '%1' in %2.\n"
                              "Ask your teacher to let you open it.")
            .arg(name, folder);
    case DocumentFileIo::Failure::NotADocument:
        return notADocumentText(path);
    case DocumentFileIo::Failure::TooLarge:
        return tr("'%1' is too large for Penwhirl to open: it is larger than %2 MB, the most a story can be.")
            .arg(name)
            .arg(DocumentFileIo::MaxFileMegabytes);
    case DocumentFileIo::Failure::None:
    case DocumentFileIo::Failure::Folder:
    case DocumentFileIo::Failure::ReadFailed:
    case DocumentFileIo::Failure::WriteFailed:
        break;
    }
    // A read that broke off has always been told with the number the system
    // gave a device error, and the message is kept as users know it.
    constexpr int DeviceErrorNumber = 57;
    return tr("Penwhirl could not open '%1' in %2.\n%3")
        .arg(name, folder, resString(StringId::UnknownError).arg(DeviceErrorNumber));
}

void DocumentFile::reportSaveFailure(const QString &path, const QString &why)
{
    msgBox(tr("'%1' could not be saved in %2.\n%3\n"
                          "Your work is still here. Try Save As to keep it somewhere else.")
               .arg(m_caption(), QDir::toNativeSeparators(path), why),
           Msg::Exclamation);
}

bool DocumentFile::writeFile(const QString &path, DocumentCodec::Format format)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const DocumentFileIo::Result saved = DocumentFileIo::save(*m_editor.document(), path, format);
    QApplication::restoreOverrideCursor();
    if (saved)
        return true;
    reportSaveFailure(path, saved.reason);
    return false;
}

bool DocumentFile::mayLeaveOut(const QString &path)
{
    DocumentParts *parts = DocumentParts::find(*m_editor.document());
    if (!parts || parts->notKept().isEmpty() || QFileInfo(path) != QFileInfo(m_filePath))
        return true;
    const int answer =
        msgBox(tr("'%1' was made in another program. It has %2, which Penwhirl cannot keep.\n"
                  "If you save it here, they will be gone from the file.\n"
                  "To keep them, choose No and use Save As to give your work a new name.\n\n"
                  "Save it anyway?")
                   .arg(m_caption(), QLocale().createSeparatedList(parts->notKept())),
               Msg::YesNo | Msg::Question);
    if (answer != Msg::Yes)
        return false;
    parts->clearNotKept(); // told once: the next save asks no more
    return true;
}

bool DocumentFile::saveDocument()
{
    if (m_filePath.isEmpty())
        return saveDocumentAs();
    if (!mayLeaveOut(m_filePath))
        return false;
    if (!writeFile(m_filePath, DocumentCodec::Format::Rtf))
        return false;
    m_editor.setModified(false);
    return true;
}

bool DocumentFile::saveDocumentAs()
{
    try {
        // A story never saved is offered a name made of its first words.
        const QString chosen = StoryDialogs::chooseSaveName(
            m_dialog, !m_filePath.isEmpty() ? m_filePath : m_settings.location(SaveDocumentRow),
            m_filePath.isEmpty() ? suggestedFileName(m_editor.text()) : QString(), m_owner);
        if (chosen.isEmpty() || !mayLeaveOut(chosen))
            return false;
        // Write first and take the new name only once the file is safely
        // there: a failed save keeps the document's old name.
        if (!writeFile(chosen, DocumentCodec::Format::Rtf))
            return false;
        setFileName(chosen);
        m_editor.setModified(false);
        return true;
    } catch (const RuntimeError &) {
        return false;
    }
}

void DocumentFile::exportText()
{
    try {
        const QString chosen = StoryDialogs::chooseExportName(m_dialog, m_settings.location(SaveDocumentRow), m_owner);
        if (chosen.isEmpty())
            return;
        // A failed export is told (by writeFile): silence would look like success.
        writeFile(chosen, DocumentCodec::Format::PlainText);
    } catch (const RuntimeError &) {
    }
}

void DocumentFile::recover(const QByteArray &rtf, const QString &path)
{
    // Like a fresh load: nothing of the recovery can be undone into emptiness.
    QTextDocument *doc = m_editor.document();
    doc->setUndoRedoEnabled(false);
    DocumentCodec::load(rtf, *doc);
    doc->setUndoRedoEnabled(true);
    m_editor.setTextCursor(QTextCursor(doc));
    emit storyLoaded();
    // The path is the file the work belonged to, which is always a story's
    // (a text file is never a document's own).
    if (!path.isEmpty() && DocumentFileIo::formatByName(path) != DocumentCodec::Format::PlainText)
        setFileName(path);
    m_editor.setModified(true);
}
