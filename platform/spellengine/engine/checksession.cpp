/*
 * Drives one interactive spelling check of a QTextEdit. run() loads the check dialog from a
 * template, wires its buttons, copies the document's raw text into m_text and builds a Checker
 * over the chosen range. advance() pulls findings from the Checker and applies auto-changes
 * without asking; show() marks each other finding in the editor and fills the dialog. Each button
 * handler edits the document and m_text together through replace() or changeAll(), then calls
 * continueFrom() to reseek the Checker and show the next finding. m_tailLength stays fixed, and
 * every range end is computed as m_text.size() - m_tailLength.
 */
#include "platform/spellengine/engine/checksession.h"

#include "platform/spellengine/engine/engineoptions.h"
#include "platform/spellengine/engine/host.h"
#include "platform/spellengine/engine/lexicon.h"
#include "platform/spellengine/engine/optionsdialog.h"
#include "platform/spellengine/engine/suggester.h"
#include "platform/spellengine/engine/templates.h"
#include "platform/spellengine/spellengine.h"

#include <QCoreApplication>
#include <QApplication>
#include <algorithm>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace Ssce {

namespace {

QString Title()
{
    return QCoreApplication::translate("CheckSpelling", "Check Spelling");
}
QString FinishedText()
{
    return QCoreApplication::translate("CheckSpelling", "The spelling check is finished.");
}
QString HelpText()
{
    return QCoreApplication::translate("CheckSpelling", "The word in the Change box may be spelt wrong. It is marked in your writing.\n\n"
    "Pick the right word from the list and press Change. Change All changes it everywhere.\n"
    "Ignore leaves the word as it is. The second Ignore button leaves it everywhere.\n"
    "Add Word puts the word in your own word list, so it counts as right from now on.\n"
    "You can also type the word yourself in the Change box and press Suggest for ideas.\n"
    "Undo takes back the last change.");
}

// One Suggester for the process, built on first use over the Lexicon singleton and shared by
// show() and suggest().
Suggester &suggester()
{
    static Suggester s(Lexicon::instance());
    return s;
}

} // namespace

CheckSession::CheckSession(QTextEdit *editor, const TemplateNames &names, bool selectionOnly)
    : m_editor(editor), m_names(names), m_selectionOnly(selectionOnly)
{
}

CheckSession::~CheckSession() = default;

// Replaces the Checker so it picks up the current engine options and word lists; the new one
// starts with an empty cache of dictionary answers. Ignore All words are carried over from
// m_sessionIgnored, and the range runs from m_rangeStart to the current end. Callers other than
// run() then seek with continueFrom().
void CheckSession::rebuildChecker()
{
    const EngineOptions &options = EngineOptions::instance();
    auto checker = std::make_unique<Checker>(Lexicon::instance(), options.bits(), options.autoCorrect());
    checker->setSuggester(&suggester());
    // Ignore All lasts the whole check, across option changes.
    if (m_checker) {
        for (const QString &w : std::as_const(m_sessionIgnored))
            checker->ignoreAll(w);
    }
    checker->setText(&m_text);
    // The range end leaves out the unchanged tail after a selection; for a whole-text check
    // m_tailLength is 0 and the end is the text length.
    checker->setRange(m_rangeStart, m_text.size() - m_tailLength);
    m_checker = std::move(checker);
}

int CheckSession::run(QWidget *parent)
{
    using namespace SpellEngine;
    m_dialog = loadTemplate(m_names.root, m_names.check, parent,
                            {1012, 1009, 1002, 1003, 1005, 2, 1004, 1001, 1006, 1013, 1007});
    // Without the template the check ends with CheckNoTemplates before any text is read or
    // changed.
    if (!m_dialog)
        return CheckNoTemplates;
    QDialog *d = m_dialog.get();
    m_word = control<QLineEdit>(d, 1012);
    m_suggestions = control<QListWidget>(d, 1009);
    m_addTo = control<QComboBox>(d, 1013);
    m_caption = control<QLabel>(d, 1011);
    m_undo = control<QPushButton>(d, 1007);
    // Undo starts disabled; replace() and changeAll() enable it, and undo() disables it again once
    // m_changes is empty.
    m_undo->setEnabled(false);
    fillAddTo();

    // Connects a button by id only when the template has it, so a missing button is simply left
    // out.
    auto on = [d](int id, auto slot) {
        if (auto *b = control<QPushButton>(d, id))
            QObject::connect(b, &QPushButton::clicked, d, slot);
    };
    on(1002, [this] { ignore(); });
    on(1001, [this] { ignoreAll(); });
    on(1003, [this] { change(); });
    // Change All uses the same choice as Change: the selected suggestion, or the typed word once
    // the user has edited the box.
    on(1004, [this] {
        const QString to = chosenReplacement();
        changeAll(m_current.word, to);
    });
    on(1005, [this] { addWord(); });
    on(1006, [this] { suggest(); });
    on(1007, [this] { undo(); });
    on(1014, [this] { dictionaries(); });
    on(1031, [this] { options(); });
    on(1055, [] { Host::message(HelpText(), 64, Title()); });
    on(2, [d] { d->reject(); });
    // With Shift held, the speak button says the whole sentence instead of the chosen word.
    on(2001, [this] {
        if (QApplication::keyboardModifiers() & Qt::ShiftModifier)
            saySentence();
        else
            sayChoice();
    });
    on(2002, [this] { saySentence(); });
    for (int id : {2001, 2002}) {
        if (auto *b = control<QPushButton>(d, id))
            b->setVisible(Host::canSpeak());
    }
    // Typing in the Change box makes chosenReplacement() and sayChoice() use the typed text rather
    // than the list selection.
    QObject::connect(m_word, &QLineEdit::textEdited, d, [this] { m_useSuggestion = false; });
    // Choosing a suggestion says it, so a child who cannot read it yet hears it.
    QObject::connect(m_suggestions, &QListWidget::itemClicked, d, [this] {
        m_useSuggestion = true;
        sayChoice();
    });
    // Arrow keys in the focused list select and say a suggestion; while a mouse button is down the
    // saying is left to the itemClicked handler, so a click is not spoken twice.
    QObject::connect(m_suggestions, &QListWidget::currentRowChanged, d, [this](int row) {
        if (row >= 0 && m_suggestions->hasFocus()) {
            m_useSuggestion = true;
            if (QApplication::mouseButtons() == Qt::NoButton)
                sayChoice();
        }
    });
    QObject::connect(m_suggestions, &QListWidget::itemDoubleClicked, d, [this] {
        m_useSuggestion = true;
        change();
    });

    // The Checker works on this copy, and its positions are used directly as document cursor
    // positions, so every edit must change both in the same way.
    m_text = m_editor->document()->toRawText();
    // With a selection the range starts at its start, and the tail after it is kept as a length,
    // so edits inside the range move the end correctly. Example: text of 50 characters and
    // selection 10..20 give m_rangeStart 10 and m_tailLength 30, so the end is 20; replacing a
    // 4-letter word by 6 letters makes the text 52 and the end 22.
    if (m_selectionOnly && m_editor->textCursor().hasSelection()) {
        m_rangeStart = m_editor->textCursor().selectionStart();
        m_tailLength = m_text.size() - m_editor->textCursor().selectionEnd();
    }
    rebuildChecker();
    // The dialog opens only if there is a first finding; with nothing to show the check goes
    // straight to the finished message.
    if (advance())
        d->exec();
    // m_finished is set only when advance() reaches the end, so cancelling the dialog returns
    // CheckDone without the message.
    if (m_finished)
        Host::message(FinishedText(), 64, Title());
    return CheckDone;
}

// Refills Add To from the current word lists, with each list's path as item data, and keeps the
// previous index when it still exists; otherwise the first list is chosen.
void CheckSession::fillAddTo()
{
    const int previous = m_addTo->currentIndex();
    m_addTo->clear();
    for (const WordList &l : Lexicon::instance().lists())
        m_addTo->addItem(l.displayName(), l.path());
    m_addTo->setCurrentIndex(previous >= 0 && previous < m_addTo->count() ? previous : 0);
}

// Finds the next word to show, making auto-corrections on the way; false
// (and the dialog closed) at the end of the text.
bool CheckSession::advance()
{
    // Auto-changes are applied silently and the Checker seeks past the replacement, so the new
    // word is not checked again.
    while (auto finding = m_checker->next()) {
        if (finding->kind == Finding::AutoChange) {
            replace(finding->start, finding->length, finding->replacement);
            // No forgetPrevious here, so the word before still counts as the previous word for the
            // doubled-word check.
            m_checker->seek(finding->start + finding->replacement.size());
            continue;
        }
        show(*finding);
        return true;
    }
    m_finished = true;
    // On the first call from run() the dialog is not open yet; returning false there keeps exec()
    // from being called.
    if (m_dialog->isVisible())
        m_dialog->accept();
    return false;
}

void CheckSession::show(const Finding &finding)
{
    m_current = finding;
    // Selects the finding in the editor so the child sees which word is meant.
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(int(finding.start));
    cursor.setPosition(int(finding.start + finding.length), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    m_editor->ensureCursorVisible();

    const bool doubled = finding.kind == Finding::Doubled;
    if (m_caption)
        m_caption->setText(doubled ? QCoreApplication::translate("CheckSpelling", "Doubled word:") : QCoreApplication::translate("CheckSpelling", "Change:"));
    m_word->setText(finding.word);
    m_suggestions->clear();
    if (doubled) {
        // Changing a doubled word to nothing deletes the second copy.
        m_suggestions->addItem(QCoreApplication::translate("CheckSpelling", "(delete)"));
    } else {
        const EngineOptions &o = EngineOptions::instance();
        m_suggestions->addItems(suggester().suggest(finding.word, o.bits(), o.depth()));
    }
    if (m_suggestions->count() > 0)
        m_suggestions->setCurrentRow(0);
    // m_useSuggestion starts true only when the list has a row. With no suggestions, Change takes
    // the Change box, which still holds the word itself, so it acts as Ignore.
    m_useSuggestion = m_suggestions->count() > 0;
    // Add Word and Change All do not apply to a doubled word and are disabled while one is shown.
    if (auto *add = control<QPushButton>(m_dialog.get(), 1005))
        add->setEnabled(!doubled);
    if (auto *all = control<QPushButton>(m_dialog.get(), 1004))
        all->setEnabled(!doubled);
    placeDialog();
}

// The dialog stands clear of the word it asks about: below it when there is
// room on the screen, else above it; left where it is while it covers nothing.
void CheckSession::placeDialog()
{
    QDialog *d = m_dialog.get();
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(int(m_current.start));
    // The word's box is the union of the cursor rects at its start and end, moved from viewport to
    // global coordinates.
    QRect word = m_editor->cursorRect(cursor);
    cursor.setPosition(int(m_current.start + m_current.length));
    word = word.united(m_editor->cursorRect(cursor));
    word.moveTopLeft(m_editor->viewport()->mapToGlobal(word.topLeft()));
    constexpr int Margin = 12;
    // around is the word with a 12-pixel margin on every side, which the dialog must not cover.
    const QRect around = word.adjusted(-Margin, -Margin, Margin, Margin);
    if (!d->isVisible())
        d->adjustSize();
    QRect frame = d->frameGeometry();
    // frameGeometry includes the window frame, while move() takes the widget position; the offset
    // converts back. Example: frame top-left (100,80) and pos (104,110) give an offset of (4,30).
    const QPoint frameOffset = d->pos() - frame.topLeft(); // the window manager's frame, if any
    if (!d->isVisible()) {
        // Where Qt would put it: centred over its parent.
        const QWidget *parent = d->parentWidget() ? d->parentWidget()->window() : nullptr;
        const QRect over = parent ? parent->frameGeometry() : QRect(word.center(), QSize());
        frame.moveCenter(over.center());
    }
    // A visible dialog that already clears the word stays put, so it does not jump with each
    // finding.
    if (!frame.intersects(around) && d->isVisible())
        return;
    QScreen *screen = QGuiApplication::screenAt(word.center());
    // Without a screen under the word, a rectangle three times the dialog's size at its present
    // place is used as the area.
    const QRect area = screen ? screen->availableGeometry() : QRect(frame.topLeft(), frame.size() * 3);
    // A hidden dialog whose centred place already clears the word and fits in the area is moved
    // there.
    if (!frame.intersects(around) && area.contains(frame)) {
        d->move(frame.topLeft() + frameOffset);
        return;
    }
    // Otherwise the sides are tried in order: below, above, right, then left. Left is taken
    // without a fit check, and clamping follows.
    if (around.bottom() + frame.height() <= area.bottom())
        frame.moveTop(around.bottom() + 1);
    else if (around.top() - frame.height() >= area.top())
        frame.moveBottom(around.top() - 1);
    else if (around.right() + frame.width() <= area.right())
        frame.moveLeft(around.right() + 1);
    else
        frame.moveRight(around.left() - 1);
    // std::max keeps the upper bound at least the lower one when the dialog is wider or taller
    // than the area. Example: area left 0, right 1919, width 400 keeps left within 0..1519.
    frame.moveLeft(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width())));
    frame.moveTop(std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - frame.height())));
    d->move(frame.topLeft() + frameOffset);
}

// An empty result for a doubled word means delete, and change() treats it so. A suggestion counts
// only when the list has a current item and typing has not cleared m_useSuggestion.
QString CheckSession::chosenReplacement() const
{
    if (m_useSuggestion && m_suggestions->currentItem()) {
        if (m_current.kind == Finding::Doubled)
            return QString();
        return m_suggestions->currentItem()->text();
    }
    return m_word->text();
}

// Edits the document and m_text with the same start and length so they stay equal, moves the range
// end by the length difference, and records the start for undo().
void CheckSession::replace(qsizetype start, qsizetype length, const QString &text)
{
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    // One edit block: each change undoes in one step. insertText keeps the
    // character format of the replaced word.
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    m_text.replace(start, length, text);
    m_checker->setRangeEnd(m_text.size() - m_tailLength);
    // Each Change matches one edit block, so undo() can undo one document step and resume at that
    // start.
    m_changes.append(Change{start});
    m_undo->setEnabled(true);
}

void CheckSession::sayChoice()
{
    // For a doubled word the list holds only "(delete)", so the Change box text is said instead.
    const QString chosen = m_useSuggestion && m_suggestions->currentItem() && m_current.kind != Finding::Doubled
        ? m_suggestions->currentItem()->text()
        : m_word->text();
    Host::speak(chosen);
}

void CheckSession::saySentence()
{
    // From after the sentence end before the word to the one after it,
    // with the word as it now stands in the Change box.
    auto ends = [](QChar c) {
        return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?') || c == QChar::ParagraphSeparator
            || c == QLatin1Char('\n');
    };
    // Walks back to just after the previous sentence end or line break, and forward to the next
    // one.
    qsizetype from = m_current.start;
    while (from > 0 && !ends(m_text.at(from - 1)))
        --from;
    qsizetype to = m_current.start + m_current.length;
    while (to < m_text.size() && !ends(m_text.at(to)))
        ++to;
    // Closing punctuation is included so it is spoken with the sentence; a line or paragraph break
    // is not.
    if (to < m_text.size() && m_text.at(to) != QChar::ParagraphSeparator && m_text.at(to) != QLatin1Char('\n'))
        ++to;
    const QString before = m_text.mid(from, m_current.start - from);
    const QString after = m_text.mid(m_current.start + m_current.length, to - m_current.start - m_current.length);
    Host::speak((before + m_word->text() + after).trimmed());
}

// Used after every edit and list change. forgetPrevious is set so the word before pos is not
// compared as a doubled word.
void CheckSession::continueFrom(qsizetype pos)
{
    m_checker->seek(pos, true);
    advance();
}

void CheckSession::ignore()
{
    // Seeks past the word without forgetting the previous word, so a doubled copy that follows is
    // still found.
    m_checker->seek(m_current.start + m_current.length);
    advance();
}

void CheckSession::ignoreAll()
{
    // Doubled findings get a key of their own: a space plus the lower-cased word, for example "
    // the" for a doubled "The". Words never hold spaces, so this cannot match a plain word key.
    const QString key = m_current.kind == Finding::Doubled ? QLatin1Char(' ') + m_current.word.toLower() : m_current.word;
    m_checker->ignoreAll(key);
    // Also kept in m_sessionIgnored so that rebuildChecker() passes it on to each new Checker.
    m_sessionIgnored.insert(key);
    ignore();
}

void CheckSession::change()
{
    const QString to = chosenReplacement();
    // For a doubled word an empty choice is the "(delete)" row; a typed word replaces the second
    // copy instead.
    if (m_current.kind == Finding::Doubled) {
        if (to.isEmpty()) {
            // Delete the repeated word and the space before it.
            replace(m_current.spaceStart, m_current.start + m_current.length - m_current.spaceStart, QString());
            // Resumes where the removed space began, so the text after it is checked next.
            continueFrom(m_current.spaceStart);
        } else {
            replace(m_current.start, m_current.length, to);
            continueFrom(m_current.start + to.size());
        }
        return;
    }
    // Changing a word to itself is an Ignore.
    if (to == m_current.word) {
        ignore();
        return;
    }
    if (!to.isEmpty() && !WordList::isValidEntry(to))
        return; // line breaks or control characters: not a word to put in
    replace(m_current.start, m_current.length, to);
    // The new text is checked too: a typed word may be wrong again.
    continueFrom(m_current.start);
}

void CheckSession::changeAll(const QString &from, const QString &to)
{
    // Change All to the same word, to nothing or to an entry that is not valid falls back to
    // Ignore All, so Change All never deletes.
    if (to == from || to.isEmpty() || !WordList::isValidEntry(to)) {
        ignoreAll();
        return;
    }
    // Every later copy of the word, whole words only, in one undo step.
    QList<qsizetype> places;
    const qsizetype end = m_text.size() - m_tailLength;
    // Searches from the current word until indexOf returns -1 or the range end is passed. A hit
    // counts only when it has a text edge or a non-word character on each side and ends inside the
    // range. Example: for "wen" in "wen went wen", the hit inside "went" fails the after test.
    for (qsizetype at = m_current.start; at >= 0 && at < end; at = m_text.indexOf(from, at + 1)) {
        const bool before = at == 0 || !isWordChar(m_text.at(at - 1));
        const bool after = at + from.size() >= m_text.size() || !isWordChar(m_text.at(at + from.size()));
        if (before && after && at + from.size() <= end)
            places.append(at);
    }
    QTextCursor cursor(m_editor->document());
    cursor.beginEditBlock();
    // Replaces from last to first, so earlier offsets in places stay valid while later text
    // changes length.
    for (auto it = places.crbegin(); it != places.crend(); ++it) {
        cursor.setPosition(int(*it));
        cursor.setPosition(int(*it + from.size()), QTextCursor::KeepAnchor);
        cursor.insertText(to);
        m_text.replace(*it, from.size(), to);
    }
    cursor.endEditBlock();
    m_checker->setRangeEnd(m_text.size() - m_tailLength);
    // One undo entry for the whole edit block; undo() resumes at the current word.
    m_changes.append(Change{m_current.start});
    m_undo->setEnabled(true);
    // Rechecks from the current word, which now holds the replacement.
    continueFrom(m_current.start);
}

// Adds the word to the list chosen in Add To and rebuilds the Checker so the word counts at once,
// then saves. A failed save is reported, but the word stays in the list in memory.
void CheckSession::addWord()
{
    QList<WordList> &lists = Lexicon::instance().lists();
    const int index = m_addTo->currentIndex();
    const QString word = m_current.word;
    if (index < 0 || index >= lists.size())
        return;
    WordList &list = lists[index];
    list.add(word);
    Lexicon::instance().listsChanged();
    rebuildChecker();
    QString error;
    if (!list.save(&error)) {
        Host::message(QCoreApplication::translate("CheckSpelling", "The word \"%1\" could not be saved in your word list %2. %3\n\n"
                                     "It counts as right until Penwhirl closes. Ask a grown-up to check the folder %4.")
                          .arg(word, list.displayName(), error, QFileInfo(list.path()).absolutePath()),
                      48, Title());
    }
    // Continues after the word, since it now counts as right.
    continueFrom(m_current.start + m_current.length);
}

// Gives suggestions for the typed word. The word itself comes first if the Lexicon knows it, with
// case following the option; the suggester's words follow, without repeating it. Empty or
// over-long input is ignored, in line with the Checker's word length limit.
void CheckSession::suggest()
{
    const QString typed = m_word->text().trimmed();
    if (typed.isEmpty() || typed.size() > Checker::MaxWordLength)
        return;
    const EngineOptions &o = EngineOptions::instance();
    m_suggestions->clear();
    if (Lexicon::instance().isKnown(typed, o.has(SpellEngine::CaseSensitive)))
        m_suggestions->addItem(typed);
    for (const QString &s : suggester().suggest(typed, o.bits(), o.depth())) {
        if (s != typed)
            m_suggestions->addItem(s);
    }
    if (m_suggestions->count() > 0)
        m_suggestions->setCurrentRow(0);
    m_useSuggestion = m_suggestions->count() > 0;
}

// Undoes one document step and rereads m_text from the document, since the undone edit is not
// reversed in m_text itself. It then recomputes the range end and resumes at the start of that
// change.
void CheckSession::undo()
{
    if (m_changes.isEmpty())
        return;
    const Change last = m_changes.takeLast();
    m_editor->document()->undo();
    m_text = m_editor->document()->toRawText();
    m_checker->setRangeEnd(m_text.size() - m_tailLength);
    m_undo->setEnabled(!m_changes.isEmpty());
    continueFrom(last.start);
}

// Runs only when Host allows changes to settings. Afterwards Add To and the Checker are rebuilt,
// because lists may have been added, removed or edited, and the current word is checked again.
void CheckSession::dictionaries()
{
    if (!Host::mayChangeSettings(m_dialog.get()))
        return;
    runDictionariesDialog(m_dialog.get(), m_names, m_addTo->currentIndex());
    fillAddTo();
    rebuildChecker();
    continueFrom(m_current.start);
}

void CheckSession::options()
{
    if (!Host::mayChangeSettings(m_dialog.get()))
        return;
    // Rebuilds only when runOptionsDialog returns true, then checks the current word again under
    // the new options.
    if (!runOptionsDialog(m_dialog.get(), m_names.root, m_names.options))
        return;
    rebuildChecker();
    continueFrom(m_current.start);
}

} // namespace Ssce
