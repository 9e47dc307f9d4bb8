#pragma once
// Reads a document aloud: the selection, or with none the whole story from its
// start, each word lit up while it is heard. The light is an extra
// selection of the editor, not a format: nothing enters the undo stack and
// the document stays unmodified. Esc, a click in the text, typing or any
// change to the text stops the reading.
#include <QObject>
#include <QString>

class QTextDocument;
class RichTextBox;
class SpeechEngine;

class ReadAloud : public QObject
{
    Q_OBJECT
public:
    ReadAloud(RichTextBox &editor, SpeechEngine &engine, QObject *parent);
    ~ReadAloud() override;

    bool isReading() const { return m_reading; }
    // Starts reading the selection, or with none the whole document. A blank
    // document is not read at all.
    void start();
    void stop();

    // The document's text from..to, one character for each document position:
    // paragraph and line ends become line feeds, pictures and tabs spaces.
    static QString spokenTextOf(const QTextDocument &document, int from, int to);

    // The word lit up now: its document position and length; -1 with none.
    int highlightPosition() const { return m_highlight; }
    int highlightLength() const { return m_highlightLength; }

signals:
    void readingChanged(bool reading);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showWord(int position, int length);
    void end();

    RichTextBox &m_editor;
    SpeechEngine &m_engine;
    bool m_reading = false;
    bool m_handingOver = false;
    int m_base = 0;
    int m_highlight = -1;
    int m_highlightLength = 0;
};
