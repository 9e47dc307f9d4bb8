#pragma once
// The word bank: a small tool window floating over the frame with a sorted
// list of words and phrases. A click, or moving to an entry with the keys,
// says the entry aloud; double-click or Enter types it and a space into the
// active document. Closing the window only hides it; the
// frame destroys it when the last document closes and at exit, after asking
// QueryUnload about unsaved changes.
#include "aids/wordbank/wordcollation.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class CommonDialog;
class Settings;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class RichTextBox;
class SpeechEngine;

// The commands of the word bank's menus.
enum class WordBankCommand { New, Open, Save, SaveAs, AddWord, DeleteWord };

class WordBankWindow : public QWidget
{
    Q_OBJECT
public:
    enum class UnloadMode {
        LastDocumentClosed, // the question offers Yes and No
        ProgramExit,        // Yes, No and Cancel; Cancel stops the exit
    };

    // frame: the window it floats over; settings: the user's, followed while
    // the window is open; activeEditor: the active document's editor at the
    // moment of use (null when there is none).
    WordBankWindow(QWidget *frame, CommonDialog &dialog, const Settings &settings,
                std::function<RichTextBox *()> activeEditor);

    // The action of a command of the window's menus.
    QAction *action(WordBankCommand command) const { return m_actions.value(command); }

    // Shows the window (Tools > Word Bank, the "wordbank" button). The first
    // time it loads the default word bank.
    void showWordBank();
    // Call before destroying the window. Asks whether to save changes made
    // since the list was loaded or saved. False means keep the window: the
    // user cancelled, or the save did not happen (nothing is thrown away).
    bool mayClose(UnloadMode mode);

    // Says an entry aloud (a click on it, or the keys moving to it).
    void sayWord(const QString &entry);
    SpeechEngine *speech() const { return m_speech; }
    // The espeak-ng voice a word is said in (the language of the story in front).
    void setVoice(const QByteArray &voice);

    // The entries in list order (the spelling checker accepts them).
    QStringList words() const;
    QString currentFile() const { return m_currentFile; }
    bool isModified() const { return m_modified; }

    // The list in the default font, at the size children read it (larger
    // with big buttons).
    void applyListFont();

    // The window's procedures; the menus call them.
    void loadWordBank(const QString &path);
    void setWordBankFile(const QString &path);
    void insertWord();
    int findWordPos(const QString &word) const;
    void addWord();
    void deleteWord();
    void newWordBank();
    void openWordBank();
    bool saveWordBank();
    bool saveWordBankAs();

    // Puts back a list kept from a run that did not end normally: the
    // entries, unsaved, with the file they belong to (empty for a new list).
    void recoverWordBank(const QString &path, const QStringList &entries);

signals:
    // The list has been changed since it was loaded or saved, or no longer is.
    void modificationChanged(bool modified);
    void wordInserted(const QString &entry);
    void wordsChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void updateMenus();
    void setModified(bool modified);
    // The list shows these entries, sorted.
    void fillList(const QStringList &entries);
    // Before the list is replaced: false when the user wants to stay.
    bool keepChanges(bool canCancel);
    bool writeTo(const QString &path);
    QString listTitle() const;
    // The width that shows the whole caption in a window manager's title bar.
    int widthForTitle() const;
    // The first time it opens: beside the active document's text; false
    // when there is none to stand beside.
    bool placeBesideText();
    // Wider when a longer caption needs it, still inside the screen.
    void fitTitle();

    CommonDialog &m_dialog;
    const Settings &m_settings;
    SpeechEngine *m_speech = nullptr;
    QByteArray m_voice;
    std::function<RichTextBox *()> m_activeEditor;
    WordCollation m_collation;
    QListWidget *m_lstWords = nullptr;
    // Told under the list when a word cannot be heard: no loudspeaker.
    QLabel *m_noSound = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QMap<WordBankCommand, QAction *> m_actions;
    QString m_currentFile;
    bool m_modified = false;
    bool m_loaded = false;
    bool m_placed = false;
};
