#include "document/documentfile.h"

#include "platform/commondialog/commondialog.h"
#include "platform/dialogs/dialogs.h"
#include "platform/richtext/richtextbox.h"
#include "platform/runtimeerror.h"
#include "services/filelocations.h"
#include "services/settings.h"
#include "services/resstring.h"
#include "services/stringids.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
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

DocumentFile::Kind DocumentFile::kindOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("rtf"))
        return Kind::RichText;
    if (suffix == QLatin1String("txt"))
        return Kind::PlainText;
    return Kind::Unknown;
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
    emit storyLoaded();
    if (kindOf(path) == Kind::RichText)
        setFileName(path);
    else
        m_filePath.clear(); // the window keeps its caption; Save asks for a name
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
        m_dialog.prepareFile(fileLocationCaption(OpenDocumentRow), resString(StringId::OpenDocumentFilter), CommonDialog::OpenFileFlags,
                             !m_filePath.isEmpty() ? m_filePath : m_settings.location(OpenDocumentRow), QString(),
                             m_owner);
        if (!m_dialog.showOpen())
            return;
        const QString chosen = m_dialog.fileName;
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
        return tr("'%1' is too large for Penwhirl to open.").arg(name);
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

bool DocumentFile::saveDocument()
{
    if (m_filePath.isEmpty())
        return saveDocumentAs();
    if (!writeFile(m_filePath, DocumentCodec::Format::Rtf))
        return false;
    m_editor.setModified(false);
    return true;
}

bool DocumentFile::saveDocumentAs()
{
    try {
        m_dialog.prepareFile(resString(StringId::SaveAsTitle), resString(StringId::SaveDocumentFilter), CommonDialog::SaveFileFlags,
                             !m_filePath.isEmpty() ? m_filePath : m_settings.location(SaveDocumentRow),
                             QStringLiteral("RTF"), m_owner);
        // A story never saved is offered a name made of its first words.
        if (m_filePath.isEmpty())
            m_dialog.fileName = suggestedFileName(m_editor.text());
        if (!m_dialog.showSave())
            return false;
        // Write first and take the new name only once the file is safely
        // there: a failed save keeps the document's old name.
        const QString chosen = m_dialog.fileName;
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
        m_dialog.prepareFile(resString(StringId::ExportTitle), resString(StringId::ExportFilter), CommonDialog::SaveFileFlags,
                             m_settings.location(SaveDocumentRow), QStringLiteral("TXT"), m_owner);
        if (!m_dialog.showSave())
            return;
        // A failed export is told (by writeFile): silence would look like success.
        writeFile(m_dialog.fileName, DocumentCodec::Format::PlainText);
    } catch (const RuntimeError &) {
    }
}

void DocumentFile::recover(const QByteArray &rtf, const QString &path)
{
    // Like a fresh load: nothing of the recovery can be undone into emptiness.
    QTextDocument *doc = m_editor.document();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    QTextCursor cursor(doc);
    DocumentCodec::insert(rtf, cursor);
    doc->setUndoRedoEnabled(true);
    m_editor.setTextCursor(QTextCursor(doc));
    if (!path.isEmpty() && kindOf(path) == Kind::RichText)
        setFileName(path);
    m_editor.setModified(true);
}
