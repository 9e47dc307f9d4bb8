#pragma once
// Speaks text in a British English voice and reports each word as it is
// heard, so a window can follow the voice. espeak-ng synthesises on a thread
// of the engine's own; the samples go to the sound device (the desktop's
// sound server, or ALSA) and the words come back to the thread the engine
// lives on, at the moment their sound plays.
//
// Without a sound device the words still come, at speaking pace, and
// soundUnavailable() says so, once for the whole program; the device is
// looked for again at each say().
//
// The environment variable PENWHIRL_SPEECH_SILENT=1 keeps the engine away
// from any sound device and reports words as fast as they are synthesised
// (tests, machines without sound); PENWHIRL_SPEECH_SILENT=paced does the
// same at speaking pace. PENWHIRL_SPEECH_DEVICE names the sound device to use
// instead of the default one. PENWHIRL_SPEECH_LOG=FILE appends each text
// handed to say() to FILE, one line each (for teachers checking a room
// without loudspeakers, and for tests); a text said in another voice than
// British English starts with the voice in brackets ("[cy] Bore da").
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class SpeechEngine : public QObject
{
    Q_OBJECT
public:
    // Words per minute; slow suits children who are learning to read.
    static constexpr int DefaultRate = 140;
    static constexpr int MinimumRate = 80;
    static constexpr int MaximumRate = 300;
    static constexpr char DefaultVoice[] = "en-gb";

    explicit SpeechEngine(QObject *parent = nullptr);
    ~SpeechEngine() override;

    int rate() const { return m_rate; }
    // Clamped to MinimumRate..MaximumRate; applies from the next say().
    void setRate(int wordsPerMinute);

    // The espeak-ng voice of the language to speak ("cy"); British English
    // at first, and where the voice is not installed. Applies from the next say().
    void setVoice(const QByteArray &voice) { m_voice = voice; }
    QByteArray voice() const { return m_voice; }

    // Stops whatever this or any other engine is saying, then says text.
    // An engine whose text is cut off that way says interrupted().
    void say(const QString &text);
    // Stops at once: no word and no finished() follows.
    void stop();
    // False as soon as this engine's text is stopped, or cut off by another's.
    bool isSpeaking() const;

    // Closes the sound device and forgets that one was missing: the next say()
    // opens it anew (and a new soundUnavailable() may follow).
    static void forgetSoundDevice();

    // One text on its way through the synthesiser (defined with the engine).
    struct Job;

signals:
    // Each text handed to say(), as it is handed over.
    void saying(const QString &text);
    // A word starts to sound: its place in the text given to say().
    void wordStarted(int position, int length);
    // The last word has been heard.
    void finished();
    // Another engine's say() cut this one's text off: no word and no
    // finished() follows.
    void interrupted();
    // The first time the program finds no sound device to play through.
    void soundUnavailable(const QString &reason);
    // Speech could not be made at all (no voice data installed).
    void failed(const QString &reason);

private:
    struct Pending
    {
        qint64 dueMs;
        int position; // -1 for the end
        int length;
    };
    void receive(const Job *job, const Pending &event);
    void finish();
    void deliverDue();
    // Ends this engine's text when another engine has cut it off; whether it did.
    bool endIfSuperseded();
    void joinJob();

    int m_rate = DefaultRate;
    QByteArray m_voice = DefaultVoice;
    std::shared_ptr<Job> m_job;
    QList<Pending> m_pending;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_paced = true;
};
