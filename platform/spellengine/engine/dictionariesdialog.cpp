/*
 * Runs the dialog for editing the user's word lists, which the Lexicon singleton holds.
 * runDictionariesDialog() loads the template, and DictionariesDialog wires its controls. The Files
 * box picks a WordList from Lexicon::instance().lists() by index, and the word view shows that
 * list's words, with "word → other" for change-to entries. Each word edit or import goes to that
 * list, is saved at once through save(), and the rows are refilled. Files can also be added, made
 * or removed, after which the Files box is refilled.
 */
#include "platform/spellengine/engine/dictionariesdialog.h"

#include "platform/spellengine/engine/host.h"
#include "platform/spellengine/engine/lexicon.h"
#include "platform/spellengine/engine/templates.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace Ssce {

namespace {

QString Title()
{
    return QCoreApplication::translate("Dictionaries", "Dictionaries");
}
QString ListFilter()
{
    return QCoreApplication::translate("Dictionaries", "Word Lists (*.txt)|*.txt|All Files|*");
}
QString HelpText()
{
    return QCoreApplication::translate("Dictionaries", "Your own word lists hold words that the spelling check should know, like names of people and pets.\n\n"
    "Pick a list under Files, type a word and press Add Word. Choose \"Change to other word\" to have a "
    "word changed every time, for example a slip you often make.");
}

// Indexes of the action box, in the order setUp() adds its two items.
enum Action { CountAsRight = 0, ChangeToOther = 1 };

// Bytes of a file to import, within the word list's limit.
QByteArray readLimited(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return {};
    }
    return f.read(WordList::MaxFileBytes);
}

class DictionariesDialog
{
public:
    DictionariesDialog(QDialog *dialog, const TemplateNames &names) : m_dialog(dialog), m_names(names) {}

    void setUp(int selected)
    {
        m_files = control<QComboBox>(m_dialog, 1002);
        m_word = control<QLineEdit>(m_dialog, 1001);
        // Found by object name; runDictionariesDialog() has already made sure this control exists.
        m_words = m_dialog->findChild<QListWidget *>(QStringLiteral("id1001_list"));
        m_action = control<QComboBox>(m_dialog, 1058);
        m_other = control<QLineEdit>(m_dialog, 1057);
        m_action->addItem(QCoreApplication::translate("Dictionaries", "Count as spelt right"));
        m_action->addItem(QCoreApplication::translate("Dictionaries", "Change to other word"));
        if (auto *language = control<QLabel>(m_dialog, 1029))
            language->setText(Lexicon::instance().languageName());
        fillFiles(selected);

        // Connects a button by id only when the template has it.
        auto on = [this](int id, auto slot) {
            if (auto *b = control<QPushButton>(m_dialog, id))
                QObject::connect(b, &QPushButton::clicked, m_dialog, slot);
        };
        QObject::connect(m_files, &QComboBox::currentIndexChanged, m_dialog, [this] { fillWords(); });
        // Picking a row splits off the text before the arrow as the word and shows its change-to
        // word, setting the action to match. Example: the row "teh → the" gives word "teh", other
        // "the" and Change to other word.
        QObject::connect(m_words, &QListWidget::currentTextChanged, m_dialog, [this](const QString &text) {
            const QString word = text.section(QStringLiteral(" \u2192 "), 0, 0);
            m_word->setText(word);
            const QString other = list() ? list()->changes().value(word) : QString();
            m_other->setText(other);
            m_action->setCurrentIndex(other.isEmpty() ? CountAsRight : ChangeToOther);
        });
        on(1014, [this] { addWord(); });
        on(1015, [this] { deleteWord(); });
        on(1024, [this] { importWords(); });
        on(1025, [this] { exportWords(); });
        on(1003, [this] { addFile(); });
        on(1016, [this] { newFile(); });
        on(1004, [this] { removeFile(); });
        on(1055, [] { Host::message(HelpText(), 64, Title()); });
        on(2, [this] { m_dialog->accept(); });
    }

private:
    // The list at the Files index, or null when the index does not match one of the Lexicon's
    // lists.
    WordList *list()
    {
        QList<WordList> &lists = Lexicon::instance().lists();
        const int i = m_files->currentIndex();
        return i >= 0 && i < lists.size() ? &lists[i] : nullptr;
    }

    void fillFiles(int selected)
    {
        // Signals are blocked while refilling, so currentIndexChanged does not run fillWords() at
        // each step; it runs once at the end.
        QSignalBlocker block(m_files);
        m_files->clear();
        for (const WordList &l : Lexicon::instance().lists())
            m_files->addItem(l.displayName(), l.path());
        // selected is kept within the box's indexes, so an index past the end picks the last list.
        m_files->setCurrentIndex(std::clamp(selected, 0, m_files->count() - 1));
        fillWords();
    }

    void fillWords()
    {
        m_words->clear();
        // Remove is disabled at index 0, so the first list cannot be removed from here.
        if (auto *remove = control<QPushButton>(m_dialog, 1004))
            remove->setEnabled(m_files->currentIndex() > 0);
        WordList *l = list();
        if (!l)
            return;
        m_files->setToolTip(l->path());
        QStringList rows;
        rows.reserve(l->words().size());
        for (const QString &w : l->words()) {
            const QString other = l->changes().value(w);
            rows << (other.isEmpty() ? w : w + QStringLiteral(" \u2192 ") + other);
        }
        m_words->addItems(rows);
    }

    // listsChanged() is called before writing, so it happens whether or not the save succeeds.
    // Returns false after telling the user about the failure.
    bool save(WordList &l)
    {
        QString error;
        Lexicon::instance().listsChanged();
        if (l.save(&error))
            return true;
        Host::message(QCoreApplication::translate("Dictionaries", "The word list %1 could not be saved. %2\n\nYour words are kept until Penwhirl closes. "
                                     "Ask a grown-up to check the folder %3.")
                          .arg(l.displayName(), error, QFileInfo(l.path()).absolutePath()),
                      48, Title());
        return false;
    }

    void addWord()
    {
        WordList *l = list();
        const QString word = m_word->text().trimmed();
        // The other word is read only for Change to other word; with Count as spelt right an empty
        // string goes to add().
        const QString other = m_action->currentIndex() == ChangeToOther ? m_other->text().trimmed() : QString();
        if (!l || word.isEmpty())
            return;
        if (!WordList::isValidEntry(word) || (m_action->currentIndex() == ChangeToOther && !WordList::isValidEntry(other))) {
            Host::message(QCoreApplication::translate("Dictionaries", "That word cannot be kept in a word list."), 48, Title());
            return;
        }
        // Saves and refills only when add() returns true; the fields are cleared either way.
        if (l->add(word, other)) {
            save(*l);
            fillWords();
        }
        m_word->clear();
        m_other->clear();
    }

    void deleteWord()
    {
        WordList *l = list();
        const QString word = m_word->text().trimmed();
        // Saves, refills and clears the word only when remove() returns true.
        if (l && l->remove(word)) {
            save(*l);
            fillWords();
            m_word->clear();
        }
    }

    void importWords()
    {
        WordList *l = list();
        if (!l)
            return;
        const QString path = Host::chooseFile(false, QCoreApplication::translate("Dictionaries", "Import Words"), ListFilter());
        if (path.isEmpty())
            return;
        QString error;
        const QByteArray bytes = readLimited(path, &error);
        if (!error.isEmpty()) {
            Host::message(QCoreApplication::translate("Dictionaries", "The file %1 could not be read. %2").arg(QFileInfo(path).fileName(), error), 48, Title());
            return;
        }
        // The bytes are parsed into the selected list, which is then saved and shown again.
        l->parse(bytes);
        save(*l);
        fillWords();
    }

    void exportWords()
    {
        WordList *l = list();
        if (!l)
            return;
        const QString path = Host::chooseFile(true, QCoreApplication::translate("Dictionaries", "Export Words"), ListFilter());
        if (path.isEmpty())
            return;
        // Writes a new WordList at the chosen path, filled from the selected list's serialised
        // form; the selected list and the Lexicon are left unchanged.
        WordList copy(path);
        copy.parse(l->serialise());
        QString error;
        if (!copy.save(&error))
            Host::message(QCoreApplication::translate("Dictionaries", "The words could not be saved to %1. %2").arg(QFileInfo(path).fileName(), error), 48, Title());
    }

    void addFile()
    {
        const QString path = Host::chooseFile(false, QCoreApplication::translate("Dictionaries", "Add File"), ListFilter());
        if (path.isEmpty())
            return;
        QString error;
        if (!Lexicon::instance().addList(path, &error)) {
            Host::message(QCoreApplication::translate("Dictionaries", "The file %1 could not be read. %2").arg(QFileInfo(path).fileName(), error), 48, Title());
            return;
        }
        // A list added by path becomes the last one and is selected.
        fillFiles(int(Lexicon::instance().lists().size()) - 1);
    }

    void newFile()
    {
        const QString path = askNewFile();
        if (path.isEmpty())
            return;
        WordList fresh(path);
        QString error;
        // An existing file is refused, so a new list never overwrites one; otherwise the empty
        // list is saved first, so addList() reads a file that exists. The message says the file
        // exists only when it did and no save was tried, which leaves error empty; otherwise it
        // shows the save error.
        if (QFileInfo::exists(path) || !fresh.save(&error)) {
            Host::message(QFileInfo::exists(path) && error.isEmpty()
                              ? QCoreApplication::translate("Dictionaries", "There is already a file called %1.").arg(QFileInfo(path).fileName())
                              : QCoreApplication::translate("Dictionaries", "The file %1 could not be made. %2").arg(QFileInfo(path).fileName(), error),
                          48, Title());
            return;
        }
        Lexicon::instance().addList(path);
        fillFiles(int(Lexicon::instance().lists().size()) - 1);
    }

    // The new-dictionary dialog: a file name (in the user's word-list
    // folder unless a full path is given).
    QString askNewFile()
    {
        auto dialog = loadTemplate(m_names.root, m_names.newDictionary, m_dialog, {1, 2, 1027});
        if (!dialog)
            return {};
        auto *name = control<QLineEdit>(dialog.get(), 1027);
        // The language box offers only the current Lexicon language, already selected.
        if (auto *language = control<QListWidget>(dialog.get(), 1023)) {
            language->addItem(Lexicon::instance().languageName());
            language->setCurrentRow(0);
        }
        if (auto *browse = control<QPushButton>(dialog.get(), 1028))
            QObject::connect(browse, &QPushButton::clicked, dialog.get(), [name] {
                const QString path = Host::chooseFile(true, QCoreApplication::translate("Dictionaries", "New Dictionary"), ListFilter());
                if (!path.isEmpty())
                    name->setText(path);
            });
        if (auto *help = control<QPushButton>(dialog.get(), 1055))
            QObject::connect(help, &QPushButton::clicked, dialog.get(), [] {
                Host::message(QCoreApplication::translate("Dictionaries", "Type a name for the new word list, or press Browse to choose where it goes."),
                              64, QCoreApplication::translate("Dictionaries", "New Dictionary"));
            });
        QObject::connect(control<QPushButton>(dialog.get(), 1), &QPushButton::clicked, dialog.get(), &QDialog::accept);
        QObject::connect(control<QPushButton>(dialog.get(), 2), &QPushButton::clicked, dialog.get(), &QDialog::reject);
        if (dialog->exec() != QDialog::Accepted)
            return {};
        QString file = name->text().trimmed();
        // Empty names and names over 1000 characters are refused.
        if (file.isEmpty() || file.size() > 1000)
            return {};
        if (!QFileInfo(file).isAbsolute()) {
            // A bare name: keep it in the word-list folder, with no way out of it.
            file = QFileInfo(file).fileName();
            if (file.isEmpty() || file.startsWith(QLatin1Char('.')))
                return {};
            // A name with no extension gets ".txt", so "pets" becomes pets.txt in the user's
            // word-list folder.
            if (QFileInfo(file).suffix().isEmpty())
                file += QStringLiteral(".txt");
            file = QDir(Lexicon::userFolder()).filePath(file);
        }
        return file;
    }

    void removeFile()
    {
        // The box is refilled at the first list only when removeList() succeeds.
        if (Lexicon::instance().removeList(m_files->currentIndex()))
            fillFiles(0);
    }

    QDialog *m_dialog;
    TemplateNames m_names;
    QComboBox *m_files = nullptr;
    QLineEdit *m_word = nullptr;
    QListWidget *m_words = nullptr;
    QComboBox *m_action = nullptr;
    QLineEdit *m_other = nullptr;
};

} // namespace

bool runDictionariesDialog(QWidget *parent, const TemplateNames &names, int selectedList)
{
    auto dialog = loadTemplate(names.root, names.dictionaries, parent, {2, 1001, 1002, 1058, 1057});
    // Without the template or its word view control, the dialog is not shown and false is
    // returned.
    if (!dialog || !dialog->findChild<QListWidget *>(QStringLiteral("id1001_list")))
        return false;
    DictionariesDialog logic(dialog.get(), names);
    logic.setUp(selectedList);
    // Returns true once the dialog has run, whichever button closed it.
    dialog->exec();
    return true;
}

} // namespace Ssce
