#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QSoundEffect;

namespace kw {

// A short WAV played on demand. The player is made on the first play, so a program that never
// plays the sound never opens the audio system. Without Qt Multimedia, or without an audio
// device, playing does nothing and nothing else changes.
class Sound : public QObject {
    Q_OBJECT
public:
    explicit Sound(const QString& path, QObject* parent = nullptr);
    ~Sound() override;

    const QString& pathGet() const { return m_strPath; }
    // The address the player reads: "qrc:" for a file of the compiled-in store.
    QUrl urlGet() const;
    void play();
    // How many times play() was asked for (whether or not anything was heard).
    int playCountGet() const { return m_nPlayCount; }

private:
    QString m_strPath;
    int m_nPlayCount = 0;
    QSoundEffect* m_effect = nullptr;
};

// Whether this build can play sounds at all.
bool soundAvailable();

} // namespace kw
