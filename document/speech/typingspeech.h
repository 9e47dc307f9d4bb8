#pragma once
// Speak as you type: each word is spoken when the child finishes it (a space,
// a new line or a punctuation mark after it), and each sentence when it ends
// (". ", "!" or "?"). A word the spelling check does not know is spelt out
// letter by letter ("f, r, e, n, d"), or said after a short sound, as the
// teacher chose: the child hears that it is not right yet.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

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
    // "f, r, e, n, d" for "frend".
    static QString spelledOut(const QString &word);
    // What is said for a finished word: the word, or its slip made heard.
    QString spokenWord(const QString &word) const;
    // Whether the spelling check knows a word in a language (its code, "cy";
    // empty without the engine or its dictionary: then every word is said as
    // it is). Tests may answer.
    static std::optional<bool> isKnownWord(const QString &word, const char *languageCode);
    // The story's language: its words are checked in its dictionary.
    void setLanguage(const char *code) { m_languageCode = code; }
    void setWordCheck(std::function<std::optional<bool>(const QString &)> check) { m_checkWord = std::move(check); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RichTextBox &m_editor;
    SpeechEngine &m_engine;
    // The frame's settings go before its windows do, while their editors
    // still send events: watched, not referenced.
    QPointer<const Settings> m_settings;
    std::function<std::optional<bool>(const QString &)> m_checkWord;
    const char *m_languageCode = "en";
};
