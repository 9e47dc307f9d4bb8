#include "document/speech/readaloud.h"

#include "platform/richtext/richtextbox.h"
#include "platform/speech/speechengine.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace {
// The spoken word's light: bright, and the same whatever the text's colour.
const QColor HighlightBack(255, 225, 40);
const QColor HighlightText(Qt::black);

// Characters QTextDocument keeps in its text for things that are not text.
constexpr char16_t FrameStart = 0xfdd0;
constexpr char16_t FrameEnd = 0xfdd1;
} // namespace

ReadAloud::ReadAloud(RichTextBox &editor, SpeechEngine &engine, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_engine(engine)
{
    connect(&engine, &SpeechEngine::wordStarted, this, [this](int position, int length) {
        if (m_reading)
            showWord(m_base + position, length);
    });
    connect(&engine, &SpeechEngine::finished, this, [this] {
        if (m_reading)
            end();
    });
    connect(&engine, &SpeechEngine::failed, this, [this] {
        if (m_reading)
            end();
    });
    // Another voice (a word of the word bank said) cut the reading off.
    connect(&engine, &SpeechEngine::interrupted, this, [this] {
        if (m_reading)
            end();
    });
    // Something else spoken in the meantime (a word just typed) ends the reading.
    connect(&engine, &SpeechEngine::saying, this, [this] {
        if (m_reading && !m_handingOver)
            end();
    });
    connect(editor.document(), &QTextDocument::contentsChanged, this, &ReadAloud::stop);
    editor.installEventFilter(this);
    editor.viewport()->installEventFilter(this);
}

ReadAloud::~ReadAloud()
{
    if (m_reading)
        m_engine.stop();
}

QString ReadAloud::spokenTextOf(const QTextDocument &document, int from, int to)
{
    QString text;
    text.reserve(qMax(0, to - from));
    for (int position = from; position < to; ++position) {
        const QChar c = document.characterAt(position);
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case FrameStart:
        case FrameEnd:
            text += QLatin1Char('\n');
            break;
        case QChar::ObjectReplacementCharacter:
        case u'\t':
        case u'\0': // would end the synthesiser's text early
            text += QLatin1Char(' ');
            break;
        default:
            text += c;
        }
    }
    return text;
}

void ReadAloud::start()
{
    const QTextDocument &document = *m_editor.document();
    const QTextCursor cursor = m_editor.textCursor();
    const int documentEnd = document.characterCount() - 1;
    int from = cursor.selectionStart();
    int to = cursor.hasSelection() ? cursor.selectionEnd() : documentEnd;
    QString text = spokenTextOf(document, from, to);
    if (!cursor.hasSelection() && text.trimmed().isEmpty()) {
        from = 0;
        to = documentEnd;
        text = spokenTextOf(document, from, to);
    }
    if (text.trimmed().isEmpty())
        return; // a blank page: nothing to read
    m_base = from;
    m_handingOver = true;
    m_engine.say(text);
    m_handingOver = false;
    if (!m_reading) {
        m_reading = true;
        emit readingChanged(true);
    }
}

void ReadAloud::stop()
{
    if (!m_reading)
        return;
    m_engine.stop();
    end();
}

void ReadAloud::end()
{
    m_reading = false;
    m_highlight = -1;
    m_highlightLength = 0;
    m_editor.setExtraSelections({});
    emit readingChanged(false);
}

void ReadAloud::showWord(int position, int length)
{
    QTextEdit::ExtraSelection light;
    light.cursor = QTextCursor(m_editor.document());
    const int documentEnd = m_editor.document()->characterCount() - 1;
    light.cursor.setPosition(qBound(0, position, documentEnd));
    light.cursor.setPosition(qBound(0, position + length, documentEnd), QTextCursor::KeepAnchor);
    light.format.setBackground(HighlightBack);
    light.format.setForeground(HighlightText);
    m_editor.setExtraSelections({light});
    m_highlight = position;
    m_highlightLength = length;

    // Keep the word in sight, without moving the caret.
    const QRect word = m_editor.cursorRect(light.cursor);
    const QRect seen = m_editor.viewport()->rect();
    if (!seen.contains(word)) {
        QScrollBar *bar = m_editor.verticalScrollBar();
        bar->setValue(bar->value() + word.center().y() - seen.height() / 3);
    }
}

bool ReadAloud::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_reading)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            stop();
            return true; // the Esc was for the reading only
        }
        // Any key that types or edits stops the reading; moving about does too,
        // since the light would no longer be where the child is looking.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false; // shortcuts decide for themselves
        if (key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control || key->key() == Qt::Key_Alt
            || key->key() == Qt::Key_Meta)
            return false;
        stop();
        return false;
    }
    case QEvent::MouseButtonPress:
        if (watched == m_editor.viewport())
            stop();
        return false;
    default:
        return false;
    }
}
