#pragma once
// The file life of one document, apart from its window: the file it belongs
// to, the question before changes are thrown away, and loading, saving,
// saving under a new name and exporting plain text. Errors are told to the
// user here, where the file is known; callers get true or false.
#include "platform/richtext/format/documentcodec.h"
#include "platform/richtext/format/documentfileio.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class CommonDialog;
class Settings;
class QWidget;
class RichTextBox;

class DocumentFile : public QObject
{
    Q_OBJECT
public:
    // caption() gives the name the user knows the document by.
    DocumentFile(RichTextBox &editor, CommonDialog &dialog, const Settings &settings, QWidget *owner,
                 std::function<QString()> caption);

    enum class Kind { RichText, PlainText, Unknown };
    // Decided by the whole extension, in any case: "a.rtf" and "b.TXT", but not "c.ttxt".
    static Kind kindOf(const QString &path);
    // What the user is told of a file that is neither RTF nor text.
    static QString notADocumentText(const QString &path);
    // The name Save As offers for a story never saved: its first words (the
    // first line with any text, up to MaxNameWords words), without the
    // characters a file name cannot hold, and ".rtf"; empty when the story
    // has no words.
    static QString suggestedFileName(const QString &text);
    static constexpr int MaxNameWords = 5;
    // What the user is told when path, handed over from outside (the shell,
    // the command line), could not be opened as result says: the file's name
    // and what is wrong with it.
    static QString openFailureText(const QString &path, const DocumentFileIo::Result &result);

    QString filePath() const { return m_filePath; }
    bool isModified() const;

    // Asks whether to save a modified document (Yes saves). Returns the
    // answer (Msg::Yes, No, Cancel); No when nothing needed asking.
    int askToSave();
    // True when the document may close: not modified, or saved, or the user
    // chose not to save.
    bool mayClose();

    // Replaces the content with the file's. An RTF file becomes the
    // document's file; a text file leaves the document without one (the
    // caption stays), so that Save asks for a name rather than write the
    // text over the RTF file the window had.
    // A failed read leaves the content as it was and says why.
    DocumentFileIo::Result loadDocument(const QString &path);
    // File > Open of the window: the question, the dialog, then the file into
    // this same window. Ends quietly on any error.
    void openIntoWindow();
    // True once the document is written (or there was nothing to do).
    bool saveDocument();
    bool saveDocumentAs();
    void exportText();
    // Puts recovered work (RTF) in place of the content: modified, and
    // belonging to path (when not empty) so that Save puts it back there.
    void recover(const QByteArray &rtf, const QString &path);

signals:
    // The document now belongs to this file; empty when it belongs to none.
    void fileNameChanged(const QString &path);
    // A story was read in from a file (its language comes with it).
    void storyLoaded();

private:
    void setFileName(const QString &path);
    // Writes the document with the hourglass up; a failure is told to the user.
    bool writeFile(const QString &path, DocumentCodec::Format format);
    void reportSaveFailure(const QString &path, const QString &why);

    RichTextBox &m_editor;
    CommonDialog &m_dialog;
    const Settings &m_settings; // the folders the file dialogs start in
    QPointer<QWidget> m_owner;
    std::function<QString()> m_caption;
    QString m_filePath;
};
