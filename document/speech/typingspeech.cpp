#include "document/speech/typingspeech.h"

#include "platform/lexicon/soundkey.h"
#include "platform/richtext/richtextbox.h"
#include "platform/speech/speechengine.h"
#include "platform/spellengine/engineoptions.h"
#include "platform/spellengine/spellengine.h"
#include "platform/text/wordrules.h"
#include "services/settings.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

namespace {

bool endsSentence(QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?'); }
// What finishes a word: a space, a line break, or punctuation other than an
// apostrophe or hyphen (the word may go on after those: "don't", "ice-cream").
bool endsWord(QChar c)
{
    return c.isSpace() || (c.isPunct() && !WordRules::isJoiner(c.unicode())) || c.isSymbol();
}

} // namespace

TypingSpeech::TypingSpeech(RichTextBox &editor, SpeechEngine &engine, const Settings &settings, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_engine(engine)
    , m_settings(&settings)
{
    editor.installEventFilter(this);
}

bool TypingSpeech::isEnabled() const { return m_settings && m_settings->speakAsYouType(); }

std::optional<bool> TypingSpeech::isKnownWord(const QString &word, const char *languageCode)
{
    const SpellEngine::Calls *engine = SpellEngine::load();
    if (!engine || !engine->PWSpell_IsKnownWord)
        return std::nullopt;
    // The check's own options, under the program's key.
    SpellEngine::useSettingsKey(*engine, PenwhirlKey);
    // The engine checks in the language it was last given (a spelling check
    // of another story may have changed it): a Welsh word is not a slip.
    if (engine->PWSpell_SetLanguage)
        engine->PWSpell_SetLanguage(languageCode);
    const int known = engine->PWSpell_IsKnownWord(word.toUtf8().constData());
    return known < 0 ? std::nullopt : std::optional<bool>(known > 0);
}

QString TypingSpeech::spelledOut(const QString &word) { return ChildSpelling::spokenLetters(word); }

QString TypingSpeech::spokenWord(const QString &word) const
{
    const std::optional<bool> known = m_checkWord ? m_checkWord(word) : isKnownWord(word, m_languageCode);
    if (!known || *known)
        return word;
    // A slip is heard as one, so the child knows the word is not right yet.
    if (m_settings && m_settings->slipSpeech() == Settings::SlipSpeech::Sound)
        return tr("Oops: %1", "a word spelt wrong, said after a short sound").arg(word);
    return spelledOut(word);
}

QString TypingSpeech::finishedBy(const QString &before, QChar c)
{
    if (!endsWord(c))
        return {};
    // The word just before the caret: nothing when a space or mark is there
    // already (the word was spoken when it was finished).
    // An apostrophe or hyphen typed after it did not go on into another word.
    qsizetype end = before.size();
    while (end > 0 && WordRules::isJoiner(before.at(end - 1).unicode()))
        --end;
    const qsizetype start = WordRules::wordStart(before, end);
    if (start == end)
        return {};
    if (!endsSentence(c))
        return before.mid(start, end - start);
    // The sentence: from after the last sentence end before the word.
    qsizetype from = start;
    while (from > 0 && !endsSentence(before.at(from - 1)))
        --from;
    return (before.mid(from) + c).trimmed();
}

bool TypingSpeech::eventFilter(QObject *watched, QEvent *event)
{
    if (!isEnabled() || watched != &m_editor || event->type() != QEvent::KeyPress || m_editor.isReadOnly())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    QChar typed;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        typed = QLatin1Char('\n');
    else if (key->text().size() == 1)
        typed = key->text().at(0);
    else
        return false;
    const QTextCursor cursor = m_editor.textCursor();
    if (cursor.hasSelection())
        return false; // the key replaces the selection: no word was finished
    const QString before = cursor.block().text().left(cursor.positionInBlock());
    QString said = finishedBy(before, typed);
    if (said.isEmpty())
        return false;
    if (!endsSentence(typed))
        said = spokenWord(said);
    // Spoken once the key has done its work (a reading it stops ends first).
    QMetaObject::invokeMethod(this, [this, said] { m_engine.say(said); }, Qt::QueuedConnection);
    return false;
}
