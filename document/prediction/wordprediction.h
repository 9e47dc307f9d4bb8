#pragma once
// Word prediction for one document window (Tools > Word Prediction, kept in
// the user's settings): after each change to the text the strip offers what
// the WordPredictor finds for the caret; a click or Alt+1..Alt+6 puts the
// word in place of the typed letters. The strip hides on Esc, when the story
// loses the keyboard focus, while the story is read aloud, and over a
// selection. Words are worked out once the typing has been handled, so a key
// never waits for them.
#include "document/prediction/wordpredictor.h"
#include "platform/text/languages.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class PredictionStrip;
class RichTextBox;
class SpeechEngine;
class Settings;

class WordPrediction : public QObject
{
    Q_OBJECT
public:
    WordPrediction(RichTextBox &editor, SpeechEngine &speech, const Settings &settings, QObject *parent);

    // On while the user's setting says so (Settings::wordPrediction).
    bool isEnabled() const;
    // Prediction is not offered while this is set (the story is being read aloud).
    void setPaused(bool paused);

    void setWordBank(const QStringList &entries) { m_predictor.setWordBank(entries); }
    // The story's language: its words are learnt again by its rules.
    void setLanguage(const Language &language);
    PredictionStrip *strip() const { return m_strip; }
    const WordPredictor &predictor() const { return m_predictor; }

    // Puts the offered word at index in place of the typed letters.
    void choose(int index);
    // Works the words out now (tests; otherwise it happens when the typing is handled).
    void update();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedule();
    void hide();
    void relearn();

    RichTextBox &m_editor;
    SpeechEngine &m_speech;
    // The frame's settings go before its windows do, while their editors
    // still send events: watched, not referenced.
    QPointer<const Settings> m_settings;
    PredictionStrip *m_strip = nullptr;
    WordPredictor m_predictor;
    QTimer m_updateTimer;
    QTimer m_learnTimer;
    int m_typedLength = 0;
    bool m_paused = false;
    bool m_inserting = false;
    bool m_learnt = false;
};
