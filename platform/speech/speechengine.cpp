#include "platform/speech/speechengine.h"

#include "platform/speech/spokentext.h"

#include <QCoreApplication>
#include <QFile>

#include <espeak-ng/speak_lib.h>
#include <pcaudiolib/audio.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// Samples come back in buffers this long: the finest step of Stop.
constexpr int BufferMs = 50;
// Without sound, synthesis runs at most this far ahead of the words shown.
constexpr qint64 SilentLeadMs = 1000;

// espeak-ng is one synthesiser for the whole process: one text at a time.
std::mutex g_synthMutex;
// Raised by every say(): a text still being synthesised for an older one stops.
std::atomic<quint64> g_generation{0};

// Guarded by g_synthMutex.
bool g_initialised = false;
bool g_voiceMissing = false;
int g_sampleRate = 0;
audio_object *g_audio = nullptr;
bool g_audioOpen = false;
bool g_audioMissingTold = false;

// "1": no sound device, words as fast as they are made; "paced": no sound
// device, words at speaking pace.
QByteArray silentMode() { return qgetenv("PENWHIRL_SPEECH_SILENT"); }

// Appends the text to the file PENWHIRL_SPEECH_LOG names, as one line, with
// its voice when that is not the usual one.
void logSpoken(const QString &text, const QByteArray &voice)
{
    const QByteArray path = qgetenv("PENWHIRL_SPEECH_LOG");
    if (path.isEmpty())
        return;
    QString line = text;
    for (QChar &c : line) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char(' ');
    }
    QFile log(QFile::decodeName(path));
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write((voice == SpeechEngine::DefaultVoice ? QByteArray() : '[' + voice + "] ") + line.toUtf8() + '\n');
}

qint64 samplesToMs(qint64 samples) { return g_sampleRate > 0 ? samples * 1000 / g_sampleRate : 0; }

int synthCallback(short *wav, int numsamples, espeak_EVENT *events);

// Starts espeak-ng in its synchronous mode (the samples come to us: we play
// them) with the British English voice. False when its data is missing.
bool ensureSynthesiser()
{
    if (g_initialised)
        return !g_voiceMissing;
    g_initialised = true;
    // DONT_EXIT: without its data the library would end the program.
    g_sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, BufferMs, nullptr, espeakINITIALIZE_DONT_EXIT);
    espeak_VOICE voice;
    std::memset(&voice, 0, sizeof voice);
    voice.languages = SpeechEngine::DefaultVoice;
    g_voiceMissing = g_sampleRate <= 0 || espeak_SetVoiceByProperties(&voice) != EE_OK;
    if (!g_voiceMissing)
        espeak_SetSynthCallback(synthCallback);
    return !g_voiceMissing;
}

// The synthesiser's voice, changed only when a job wants another; a voice
// that is not installed leaves British English.
QByteArray g_voice = SpeechEngine::DefaultVoice;
void useVoice(const QByteArray &wanted)
{
    if (wanted == g_voice)
        return;
    espeak_VOICE voice;
    std::memset(&voice, 0, sizeof voice);
    voice.languages = wanted.constData();
    if (espeak_SetVoiceByProperties(&voice) == EE_OK) {
        g_voice = wanted;
        return;
    }
    voice.languages = SpeechEngine::DefaultVoice;
    espeak_SetVoiceByProperties(&voice);
    g_voice = SpeechEngine::DefaultVoice;
}

void dropSound()
{
    if (g_audio) {
        if (g_audioOpen)
            audio_object_close(g_audio);
        audio_object_destroy(g_audio);
    }
    g_audio = nullptr;
    g_audioOpen = false;
}

// Opens the sound device, once it is found keeping it open. Where none can
// be opened it is looked for again next time (headphones plugged in since);
// reason says why, and newlyMissing is set the first time only.
bool ensureSound(const QByteArray &device, QString *reason, bool *newlyMissing)
{
    *newlyMissing = false;
    if (g_audioOpen)
        return true;
    if (!g_audio)
        g_audio = create_audio_device_object(device.isEmpty() ? nullptr : device.constData(), "Penwhirl",
                                             "Read Aloud");
    int error = -1;
    if (g_audio)
        error = audio_object_open(g_audio, AUDIO_OBJECT_FORMAT_S16LE, uint32_t(g_sampleRate), 1);
    if (error == 0) {
        g_audioOpen = true;
        return true;
    }
    *reason = g_audio ? QString::fromLocal8Bit(audio_object_strerror(g_audio, error))
                      : QStringLiteral("no sound system");
    dropSound();
    *newlyMissing = !g_audioMissingTold;
    g_audioMissingTold = true;
    return false;
}

} // namespace

struct SpeechEngine::Job
{
    SpeechEngine *engine = nullptr;
    QString text;
    int rate = DefaultRate;
    QByteArray voice;
    bool silent = false; // never touch a sound device
    bool paced = true;   // without sound, keep to speaking pace
    QByteArray device;
    quint64 generation = 0;
    std::atomic<bool> cancelled{false};
    std::thread thread;

    // The synthesis thread's own.
    bool sound = false;
    const SpokenText *spoken = nullptr;
    int base = 0; // of the paragraph being synthesised, in text
    qint64 samples = 0;
    qint64 paragraphStartMs = 0;
    std::chrono::steady_clock::time_point started;
    // The synthesiser runs some short words into the next ("on the") and
    // reports only the first: each word is held until the next one is known,
    // and those skipped between are given times between the two.
    struct Heard
    {
        int position;
        int length;
        qint64 ms;
    };
    std::optional<Heard> held;
    int reportedUpTo = 0; // in the paragraph
    qint64 reportedMs = 0;

    bool stopRequested() const { return cancelled.load() || superseded(); }
    // Another engine has started saying something since.
    bool superseded() const { return g_generation.load() != generation; }

    // Events reach the engine on its own thread; one that arrives after the
    // job has gone is dropped there.
    template<typename F>
    void post(F &&f)
    {
        QMetaObject::invokeMethod(engine, std::forward<F>(f), Qt::QueuedConnection);
    }
    void postEvent(const Pending &event)
    {
        SpeechEngine *target = engine;
        const Job *self = this;
        post([target, self, event] { target->receive(self, event); });
    }

    void run();
    int synthesised(short *wav, int numsamples, espeak_EVENT *events);
    void heard(int position, int length, qint64 ms);
    void reportUpTo(int position, qint64 ms);
};

namespace {
thread_local SpeechEngine::Job *t_current = nullptr;

int synthCallback(short *wav, int numsamples, espeak_EVENT *events)
{
    return t_current ? t_current->synthesised(wav, numsamples, events) : 0;
}
} // namespace

void SpeechEngine::Job::run()
{
    std::unique_lock lock(g_synthMutex);
    if (stopRequested())
        return;
    if (!ensureSynthesiser()) {
        SpeechEngine *target = engine;
        const Job *self = this;
        post([target, self] {
            if (target->m_job.get() != self)
                return;
            target->joinJob();
            emit target->failed(QCoreApplication::translate("SpeechEngine", "the voice for reading aloud is not installed"));
        });
        return;
    }
    useVoice(voice);
    espeak_SetParameter(espeakRATE, rate, 0);
    if (!silent) {
        QString reason;
        bool newlyMissing = false;
        sound = ensureSound(device, &reason, &newlyMissing);
        if (newlyMissing) {
            SpeechEngine *target = engine;
            post([target, reason] { emit target->soundUnavailable(reason); });
        }
    }
    started = std::chrono::steady_clock::now();

    // A paragraph at a time: the first words sound at once however long the text.
    t_current = this;
    qsizetype from = 0;
    while (from <= text.size() && !stopRequested()) {
        qsizetype to = text.indexOf(QLatin1Char('\n'), from);
        if (to < 0)
            to = text.size();
        const QString paragraph = text.mid(from, to - from);
        if (!paragraph.trimmed().isEmpty()) {
            const SpokenText spokenParagraph(paragraph);
            spoken = &spokenParagraph;
            base = int(from);
            paragraphStartMs = samplesToMs(samples);
            held.reset();
            reportedUpTo = 0;
            reportedMs = paragraphStartMs;
            const QByteArray &utf8 = spokenParagraph.utf8();
            espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                         nullptr, nullptr);
            if (stopRequested())
                espeak_Cancel(); // nothing of this text may come out with the next
            else
                reportUpTo(int(paragraph.size()), samplesToMs(samples));
            spoken = nullptr;
        }
        from = to + 1;
    }
    t_current = nullptr;

    if (sound) {
        if (stopRequested())
            audio_object_flush(g_audio);
        else
            audio_object_drain(g_audio);
    }
    if (!stopRequested()) {
        postEvent(Pending{samplesToMs(samples), -1, 0});
    } else if (!cancelled.load()) {
        // Cut off by another engine: this one's listeners must hear that it
        // has ended (a window reading aloud puts its button back).
        SpeechEngine *target = engine;
        const Job *self = this;
        post([target, self] {
            if (target->m_job.get() == self)
                target->endIfSuperseded();
        });
    }
}

int SpeechEngine::Job::synthesised(short *wav, int numsamples, espeak_EVENT *events)
{
    if (stopRequested())
        return 1;
    for (espeak_EVENT *e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        if (e->type != espeakEVENT_WORD || !spoken)
            continue;
        const SpokenText::Word word = spoken->wordAt(e->text_position, e->length);
        if (word.position >= reportedUpTo && (!held || word.position > held->position))
            heard(word.position, word.length, paragraphStartMs + e->audio_position);
    }
    if (wav && numsamples > 0) {
        // Writing blocks while the device's buffer is full: that keeps the
        // synthesiser at the pace of the voice.
        if (sound)
            audio_object_write(g_audio, wav, size_t(numsamples) * sizeof(short));
        samples += numsamples;
        if (!sound && paced) {
            const qint64 madeMs = samplesToMs(samples);
            while (!stopRequested()) {
                const qint64 shownMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - started).count();
                if (madeMs - shownMs <= SilentLeadMs)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(BufferMs));
            }
        }
    }
    return stopRequested() ? 1 : 0;
}

void SpeechEngine::Job::heard(int position, int length, qint64 ms)
{
    reportUpTo(position, ms);
    held = Heard{position, length, ms};
}

// Reports the held word and every word skipped after it up to position,
// which sounds at ms.
void SpeechEngine::Job::reportUpTo(int position, qint64 ms)
{
    if (held) {
        postEvent(Pending{held->ms, base + held->position, held->length});
        reportedUpTo = held->position + held->length;
        reportedMs = held->ms;
        held.reset();
    }
    const QList<SpokenText::Word> skipped = spoken->wordsBetween(reportedUpTo, position);
    for (int i = 0; i < skipped.size(); ++i) {
        const qint64 at = reportedMs + (ms - reportedMs) * (i + 1) / (skipped.size() + 1);
        postEvent(Pending{at, base + skipped[i].position, skipped[i].length});
    }
    if (!skipped.isEmpty()) {
        reportedUpTo = skipped.last().position + skipped.last().length;
        reportedMs = ms;
    }
}

// ---- the engine, on its own thread ----------------------------------------------------

SpeechEngine::SpeechEngine(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SpeechEngine::deliverDue);
}

SpeechEngine::~SpeechEngine() { stop(); }

void SpeechEngine::setRate(int wordsPerMinute) { m_rate = qBound(MinimumRate, wordsPerMinute, MaximumRate); }

void SpeechEngine::say(const QString &text)
{
    stop();
    logSpoken(text, m_voice);
    emit saying(text);
    auto job = std::make_shared<Job>();
    job->engine = this;
    job->text = text;
    job->rate = m_rate;
    job->voice = m_voice;
    const QByteArray silent = silentMode();
    job->silent = silent == "1" || silent == "paced";
    job->paced = silent != "1";
    job->device = qgetenv("PENWHIRL_SPEECH_DEVICE");
    job->generation = ++g_generation;
    m_paced = job->paced;
    m_clock.start();
    m_job = job;
    job->thread = std::thread([raw = job.get()] { raw->run(); });
}

bool SpeechEngine::isSpeaking() const
{
    return m_job && !m_job->cancelled.load() && !m_job->superseded();
}

void SpeechEngine::stop()
{
    if (!m_job)
        return;
    m_job->cancelled = true;
    joinJob();
}

void SpeechEngine::joinJob()
{
    if (m_job && m_job->thread.joinable())
        m_job->thread.join();
    m_job.reset();
    m_pending.clear();
    m_timer.stop();
}

void SpeechEngine::receive(const Job *job, const Pending &event)
{
    if (m_job.get() != job || job->cancelled || endIfSuperseded())
        return;
    m_pending.append(event);
    deliverDue();
}

bool SpeechEngine::endIfSuperseded()
{
    if (!m_job || m_job->cancelled.load() || !m_job->superseded())
        return false;
    joinJob();
    emit interrupted();
    return true;
}

void SpeechEngine::deliverDue()
{
    // No word of a text another engine has cut off is shown.
    if (endIfSuperseded())
        return;
    const Job *job = m_job.get();
    while (!m_pending.isEmpty() && m_job.get() == job && !endIfSuperseded()) {
        const Pending next = m_pending.constFirst();
        const qint64 now = m_clock.elapsed();
        if (m_paced && next.dueMs > now) {
            m_timer.start(int(next.dueMs - now));
            return;
        }
        m_pending.removeFirst();
        if (next.position < 0)
            finish();
        else
            emit wordStarted(next.position, next.length); // a listener may stop or say again
    }
}

void SpeechEngine::finish()
{
    joinJob();
    emit finished();
}

void SpeechEngine::forgetSoundDevice()
{
    std::lock_guard lock(g_synthMutex);
    dropSound();
    g_audioMissingTold = false;
}
