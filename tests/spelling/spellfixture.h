#pragma once
// Spelling tests: private settings and data folders, the real engine library
// and en_GB dictionary, and a driver that works the engine's real dialogs.
#include "aids/spelling/spellcheck.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/registry/registry.h"
#include "platform/richtext/richtextbox.h"
#include "platform/spellengine/spellengine.h"
#include "services/settings.h"
#include "../support/modaldriver.h"
#include "../support/sandbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

// Points the settings store, home and data folders into dir (before the
// engine first reads them).
inline void useFolders(const QTemporaryDir &dir)
{
    Sandbox box;
    box.registry = dir.filePath(QStringLiteral("registry"));
    box.home = dir.path();
    box.config = dir.filePath(QStringLiteral("config"));
    box.data = dir.filePath(QStringLiteral("data"));
    box.apply();
}

inline QString personalList(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("data/penwhirl/spelling/My Words.txt"));
}


// Works the engine's modal dialogs with the shared driver: each step runs on
// the dialog named for it once that dialog is in front; a dialog that shows
// up with no step left is cancelled and counted (extra()).
class DialogDriver : public ModalDriver
{
public:
    DialogDriver &on(const QString &dialog, Step step)
    {
        ModalDriver::on(dialog, std::move(step));
        return *this;
    }
    // Shorthand: one step on the check dialog.
    DialogDriver &check(Step step)
    {
        on(QStringLiteral("CHECKSPELLINGDLG"), std::move(step));
        return *this;
    }
    // Records the word shown, then presses a button.
    DialogDriver &press(int id)
    {
        return check([this, id](QDialog *d) {
            shown << word(d);
            click(d, id);
        });
    }

    static void click(QDialog *d, int id)
    {
        auto *button = d->findChild<QPushButton *>(QStringLiteral("id%1").arg(id));
        QVERIFY2(button, qPrintable(QStringLiteral("no button %1").arg(id)));
        QVERIFY(button->isEnabled());
        button->click();
    }
    static QString word(QDialog *d) { return d->findChild<QLineEdit *>(QStringLiteral("id1012"))->text(); }
    static QListWidget *suggestions(QDialog *d) { return d->findChild<QListWidget *>(QStringLiteral("id1009")); }
    static QStringList suggestionTexts(QDialog *d)
    {
        QStringList out;
        for (int i = 0; i < suggestions(d)->count(); ++i)
            out << suggestions(d)->item(i)->text();
        return out;
    }
    // Picks a suggestion as a child would: clicking it.
    static void pick(QDialog *d, const QString &text)
    {
        const auto items = suggestions(d)->findItems(text, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(text + QStringLiteral(" not among ") + suggestionTexts(d).join(',')));
        suggestions(d)->setCurrentItem(items.first());
        emit suggestions(d)->itemClicked(items.first());
    }
    static void type(QDialog *d, const QString &text)
    {
        auto *edit = d->findChild<QLineEdit *>(QStringLiteral("id1012"));
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QStringList shown; // words shown by press()
};

// An editor in a window, as a document holds it.
struct EditorWindow
{
    EditorWindow()
    {
        window.resize(500, 300);
        editor = new RichTextBox(&window);
        editor->resize(480, 280);
        window.show();
    }
    void setText(const QString &text)
    {
        editor->setPlainText(text);
        editor->document()->clearUndoRedoStacks();
    }
    QWidget window;
    RichTextBox *editor;
};

inline const SpellEngine::Calls *engine()
{
    const SpellEngine::Calls *calls = SpellEngine::load();
    if (!calls)
        qWarning("engine: %s", qPrintable(SpellEngine::loadError()));
    return calls;
}

inline void setOptions(uint32_t on, uint32_t off, bool autoCorrect = false)
{
    initSpellEngine();
    const auto *e = engine();
    const int16_t sid = e->SSCE_GetSid();
    for (uint32_t bit = 1; bit; bit <<= 1) {
        if (on & bit)
            e->SSCE_SetOption(sid, bit, 1);
        if (off & bit)
            e->SSCE_SetOption(sid, bit, 0);
    }
    e->SSCE_SetAutoCorrect(autoCorrect ? 1 : 0);
}
