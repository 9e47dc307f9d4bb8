#pragma once
// One interactive spelling check of a text edit, driven by the check dialog.
#include "platform/spellengine/engine/checker.h"
#include "platform/spellengine/engine/dictionariesdialog.h"

#include <QList>
#include <QString>
#include <memory>

class QDialog;
class QLineEdit;
class QListWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

namespace Ssce {

class Suggester;

class CheckSession
{
public:
    CheckSession(QTextEdit *editor, const TemplateNames &names, bool selectionOnly);
    ~CheckSession();
    // Runs the check modal over parent; returns a SpellEngine::CheckResult.
    int run(QWidget *parent);

private:
    struct Change
    {
        qsizetype start;
    };
    void rebuildChecker();
    bool advance();
    void show(const Finding &finding);
    void replace(qsizetype start, qsizetype length, const QString &text);
    void changeAll(const QString &from, const QString &to);
    QString chosenReplacement() const;
    void ignore();
    void ignoreAll();
    void change();
    void addWord();
    void suggest();
    void undo();
    void dictionaries();
    void options();
    void continueFrom(qsizetype pos);
    // Says the chosen suggestion (or the typed word), or the sentence the
    // word stands in.
    void sayChoice();
    void saySentence();
    void placeDialog();
    void fillAddTo();

    QTextEdit *m_editor;
    TemplateNames m_names;
    bool m_selectionOnly;
    QString m_text;
    qsizetype m_rangeStart = 0;
    qsizetype m_tailLength = 0; // characters after the range, unchanged by edits
    std::unique_ptr<Checker> m_checker;
    std::unique_ptr<QDialog> m_dialog;
    Finding m_current;
    QList<Change> m_changes;
    bool m_finished = false;
    bool m_useSuggestion = true;
    QSet<QString> m_sessionIgnored;

    QLineEdit *m_word = nullptr;
    QListWidget *m_suggestions = nullptr;
    QComboBox *m_addTo = nullptr;
    QLabel *m_caption = nullptr;
    QPushButton *m_undo = nullptr;
    // The template's default button, which a name hands over to Add Word.
    QPushButton *m_defaultButton = nullptr;
};

} // namespace Ssce
