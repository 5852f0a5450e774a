#pragma once

#include "audio/audiograph.h"

#include <QByteArray>
#include <QObject>

class QAudioSink;
class QBuffer;

namespace kw {

// Plays a sound made by the audio graph through the system's default audio output. The output
// is opened on the first play, so a program that never plays never opens the audio system.
// Without Qt Multimedia, or without an output (no device, no sound server), play() returns
// false at once and nothing else happens; it never waits for the device.
class AudioPlayer : public QObject {
    Q_OBJECT
public:
    explicit AudioPlayer(QObject* parent = nullptr);
    ~AudioPlayer() override;

    // Stops what plays and starts the sound; false when it cannot be played.
    bool play(const AudioSound& sound);
    void stop();
    bool playingGet() const { return m_bPlaying; }

signals:
    // The sound played to its end (not sent for stop()).
    void finished();

private:
    void sinkStateChanged();

    QByteArray m_data;
    QBuffer* m_buffer = nullptr;
    QAudioSink* m_sink = nullptr;
    int m_nSinkRate = 0;
    bool m_bPlaying = false;
};

} // namespace kw
