#pragma once
// Speak as you type: each word is spoken when the child finishes it (a space,
// a new line or a punctuation mark after it), and each sentence when it ends
// (". ", "!" or "?").
#include <QObject>
#include <QPointer>
#include <QString>

class RichTextBox;
class SpeechEngine;
class Settings;

class TypingSpeech : public QObject
{
    Q_OBJECT
public:
    TypingSpeech(RichTextBox &editor, SpeechEngine &engine, const Settings &settings, QObject *parent);

    // On while the user's setting says so (Settings::speakAsYouType).
    bool isEnabled() const;

    // What typing character c at the caret finishes in text before it (the
    // paragraph up to the caret): a sentence, a word, or nothing.
    static QString finishedBy(const QString &before, QChar c);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RichTextBox &m_editor;
    SpeechEngine &m_engine;
    // The frame's settings go before its windows do, while their editors
    // still send events: watched, not referenced.
    QPointer<const Settings> m_settings;
};
