#include "platform/sound.h"

#ifdef KW_HAVE_MULTIMEDIA
#include <QSoundEffect>
#endif

namespace kw {

Sound::Sound(const QString& path, QObject* parent) : QObject(parent), m_strPath(path) {}

Sound::~Sound() = default;

QUrl Sound::urlGet() const {
    if (m_strPath.startsWith(u':')) return QUrl(QStringLiteral("qrc") + m_strPath);
    return QUrl::fromLocalFile(m_strPath);
}

void Sound::play() {
    ++m_nPlayCount;
#ifdef KW_HAVE_MULTIMEDIA
    if (!m_effect) {
        m_effect = new QSoundEffect(this);
        m_effect->setSource(urlGet());
    }
    // play() before the file has loaded queues it; with no audio device it stays silent.
    m_effect->play();
#endif
}

bool soundAvailable() {
#ifdef KW_HAVE_MULTIMEDIA
    return true;
#else
    return false;
#endif
}

} // namespace kw
