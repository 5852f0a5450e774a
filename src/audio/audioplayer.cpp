/*
 * Copies 16-bit stereo samples into a buffer that an audio sink reads from while the sound plays.
 * A new play(), a failed start and the sink's own state change all end a sound through stop(), and
 * m_bPlaying tells the state handler whether a sound is still running.
 */
#include "audio/audioplayer.h"

#include <QBuffer>

#ifdef KW_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#endif

namespace kw {

AudioPlayer::AudioPlayer(QObject* parent) : QObject(parent), m_buffer(new QBuffer(this)) {}

AudioPlayer::~AudioPlayer() {
    stop();
}

bool AudioPlayer::play(const AudioSound& sound) {
    // Must come first: QBuffer ignores setData() while it is open.
    stop();
#ifdef KW_HAVE_MULTIMEDIA
    if (sound.samples.empty()) return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return false;
    // A sink keeps the format it was built with, so only a new rate needs a new one.
    if (!m_sink || m_nSinkRate != sound.sampleRate) {
        delete m_sink;
        m_sink = new QAudioSink(device, format, this);
        m_nSinkRate = sound.sampleRate;
        connect(m_sink, &QAudioSink::stateChanged, this, &AudioPlayer::sinkStateChanged);
    }
    // A deep copy, so the caller may drop the sound meanwhile; 1000 stereo frames are 2000
    // samples, 4000 bytes.
    m_data = QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                        qsizetype(sound.samples.size() * sizeof(qint16)));
    m_buffer->setData(m_data);
    if (!m_buffer->open(QIODevice::ReadOnly)) return false;
    m_bPlaying = true;
    m_sink->start(m_buffer);
    if (m_sink->error() != QAudio::NoError) {
        stop();
        return false;
    }
    return true;
#else
    (void)sound;
    return false;
#endif
}

void AudioPlayer::stop() {
    // Cleared before the sink stops, so the resulting state change sends no finished().
    m_bPlaying = false;
#ifdef KW_HAVE_MULTIMEDIA
    if (m_sink) m_sink->stop();
#endif
    m_buffer->close();
}

void AudioPlayer::sinkStateChanged() {
#ifdef KW_HAVE_MULTIMEDIA
    // Idle: the buffer is played out. Stopped with an error: the output went away.
    if (!m_bPlaying || !m_sink) return;
    const QAudio::State state = m_sink->state();
    if (state == QAudio::IdleState || (state == QAudio::StoppedState && m_sink->error() != QAudio::NoError)) {
        // Stopping first means slots of finished() see playingGet() false.
        stop();
        emit finished();
    }
#endif
}

} // namespace kw
