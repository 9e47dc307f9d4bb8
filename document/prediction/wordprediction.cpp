/*
 * Drives one editor's prediction strip. Edits and caret moves call schedule, which hides the strip
 * or starts a zero-interval single-shot timer, so update runs once the current event is handled.
 * update reads the paragraph up to the caret, asks WordPredictor and shows its offer. Each edit
 * also restarts a two-second timer whose relearn reloads the spelling list and the story. An event
 * filter on the editor handles Esc, Alt with a digit, focus and resizing.
 */
#include "document/prediction/wordprediction.h"

#include "document/prediction/predictionstrip.h"
#include "platform/richtext/richtextbox.h"
#include "platform/speech/speechengine.h"
#include "services/settings.h"

#include <QFile>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

namespace {

// What the story has taught is learnt again once typing pauses this long.
constexpr int RelearnAfterMs = 2000;

// The words of the child's own spelling list (one a line; "word<TAB>other"
// lines are slips the checker changes, not words).
QStringList ownWords()
{
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
               + QStringLiteral("/penwhirl/spelling/My Words.txt"));
    QStringList words;
    // A missing file, or one over 8 MiB, gives no words.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 8 * 1024 * 1024)
        return words;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString w = QString::fromUtf8(line).trimmed();
        // trimmed also drops a CR from CRLF lines; lines over 100 characters are skipped.
        if (!w.isEmpty() && !w.contains(QLatin1Char('\t')) && w.size() <= 100)
            words << w;
    }
    return words;
}

} // namespace

WordPrediction::WordPrediction(RichTextBox &editor, SpeechEngine &speech, const Settings &settings, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_speech(speech)
    , m_settings(&settings)
{
    m_strip = new PredictionStrip(editor);
    connect(m_strip, &PredictionStrip::chosen, this, &WordPrediction::choose);
    connect(m_strip, &PredictionStrip::pointedAt, this, [this](int index) {
        // value gives an empty string for an index past the shown words.
        m_speech.say(m_strip->words().value(index));
    });
    m_updateTimer.setSingleShot(true);
    m_updateTimer.setInterval(0);
    connect(&m_updateTimer, &QTimer::timeout, this, &WordPrediction::update);
    m_learnTimer.setSingleShot(true);
    m_learnTimer.setInterval(RelearnAfterMs);
    connect(&m_learnTimer, &QTimer::timeout, this, &WordPrediction::relearn);
    // Each change restarts the learn timer, so relearning waits for a two-second pause.
    connect(editor.document(), &QTextDocument::contentsChanged, this, [this] {
        if (!isEnabled())
            return;
        schedule();
        m_learnTimer.start();
    });
    connect(&editor, &QTextEdit::cursorPositionChanged, this, &WordPrediction::schedule);
    editor.installEventFilter(this);
}

// The QPointer is null once the settings are gone, which turns prediction off.
bool WordPrediction::isEnabled() const { return m_settings && m_settings->wordPrediction(); }

void WordPrediction::setPaused(bool paused)
{
    m_paused = paused;
    if (paused)
        hide();
}

void WordPrediction::schedule()
{
    if (m_inserting)
        return;
    if (!isEnabled() || m_paused || !m_editor.hasFocus()) {
        hide();
        return;
    }
    m_updateTimer.start();
}

void WordPrediction::hide()
{
    m_updateTimer.stop();
    m_strip->hide();
}

void WordPrediction::setLanguage(const Language &language)
{
    // The child lexicon is used only for the English language object itself, compared by address.
    m_predictor.useChildLexicon(&language == &Languages::english());
    // With m_learnt false, the next update starts the learn timer.
    m_learnt = false; // learnt again when next needed
}

void WordPrediction::relearn()
{
    m_learnt = true;
    // Own words go in first: learnDocument uses the chosen words to decide which of the story's
    // words it knows.
    m_predictor.setOwnWords(ownWords());
    m_predictor.learnDocument(m_editor.document()->toRawText());
    // A visible strip is redone with what was just learnt.
    if (m_strip->isVisible())
        update();
}

void WordPrediction::update()
{
    if (!isEnabled() || m_paused || m_editor.isReadOnly()) {
        hide();
        return;
    }
    const QTextCursor cursor = m_editor.textCursor();
    if (cursor.hasSelection()) {
        hide();
        return;
    }
    // The story is learnt while the child rests, never between two keys.
    if (!m_learnt && !m_learnTimer.isActive())
        m_learnTimer.start();
    // With the caret at "The ca|t", before is "The ca".
    const QString before = cursor.block().text().left(cursor.positionInBlock());
    const WordPredictor::Offer offer = m_predictor.predict(before);
    // Kept for choose, which replaces this many letters.
    m_typedLength = offer.typedLength;
    m_strip->showWords(offer.words);
}

void WordPrediction::choose(int index)
{
    const QString word = m_strip->words().value(index);
    if (word.isEmpty())
        return;
    // While set, the insertion's own edit and caret move schedule nothing.
    m_inserting = true;
    m_editor.insertWord(word, QStringLiteral(" "), m_typedLength);
    m_inserting = false;
    // Focus goes back to the story after a click on a button.
    m_editor.setFocus(Qt::OtherFocusReason);
    m_speech.say(word);
    // Next words at once.
    update();
}

bool WordPrediction::eventFilter(QObject *watched, QEvent *event)
{
    // Events of other objects are never consumed here.
    if (watched != &m_editor)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // With the strip hidden, every key goes to the story.
        if (!m_strip->isVisible())
            break;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            hide();
            return true;
        }
        // Alt+3 gives n = 2; keypad digits count too, and a number past the shown words goes on to
        // the editor.
        const int n = key->key() - Qt::Key_1;
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && n >= 0 && n < m_strip->words().size()) {
            choose(n);
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        hide();
        break;
    case QEvent::FocusIn:
        schedule();
        break;
    case QEvent::Resize:
        if (m_strip->isVisible())
            m_strip->placeAtCaret();
        break;
    default:
        break;
    }
    return false;
}
