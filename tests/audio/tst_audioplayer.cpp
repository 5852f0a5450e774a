// The player on a real sound server: a private PulseAudio whose only output is a null sink,
// started by the test (scripts/setup.sh installs it). A build without sound output, or a machine
// without the server, fails here instead of passing untested.

#include "audio/audioplayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// A quiet tone of that length.
kw::AudioSound toneOf(double seconds) {
    kw::AudioSound sound;
    const qsizetype frames = qsizetype(seconds * sound.sampleRate);
    sound.samples.resize(size_t(frames * 2));
    for (qsizetype k = 0; k < frames; ++k)
        sound.samples[size_t(2 * k)] = sound.samples[size_t(2 * k + 1)] =
            qint16(3000 * std::sin(2 * M_PI * 440 * double(k) / sound.sampleRate));
    return sound;
}

} // namespace

class TestAudioPlayer : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QProcess m_server;

private slots:
    void initTestCase() {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        QVERIFY2(!pulseaudio.isEmpty(), "pulseaudio is not installed (scripts/setup.sh installs it)");
        QVERIFY(m_dir.isValid());
        // The server's socket in a folder of the test's own: nothing of a desktop's is touched.
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
        qputenv("PULSE_SERVER", ("unix:" + m_dir.filePath(QStringLiteral("native"))).toLocal8Bit());
        m_server.start(pulseaudio,
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                        QStringLiteral("--load=module-native-protocol-unix socket=") +
                            m_dir.filePath(QStringLiteral("native")),
                        QStringLiteral("--load=module-null-sink sink_name=kwnull rate=44100 channels=2"),
                        QStringLiteral("--load=module-always-sink")});
        QVERIFY(m_server.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dir.filePath(QStringLiteral("native"))), 20000);
    }

    void cleanupTestCase() {
        m_server.terminate();
        m_server.waitForFinished();
    }

    // A sound plays to its end, is told as finished, and the player is free again.
    void playsToItsEnd() {
        kw::AudioPlayer player;
        QSignalSpy finished(&player, &kw::AudioPlayer::finished);
        QElapsedTimer clock;
        clock.start();
        QVERIFY2(player.play(toneOf(0.4)), "no sound output");
        QVERIFY(player.playingGet());
        QVERIFY(finished.wait(30000));
        // Not before the server has taken most of it (a sink that drops it ends at once).
        QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(finished.size(), 1);
        QVERIFY(!player.playingGet());
        // And again, from the start.
        QVERIFY(player.play(toneOf(0.2)));
        QVERIFY(finished.wait(30000));
    }

    // Stopped, or replaced by another sound, a sound is not told as finished; nothing is no sound.
    void stopAndReplace() {
        kw::AudioPlayer player;
        QSignalSpy finished(&player, &kw::AudioPlayer::finished);
        QVERIFY(player.play(toneOf(3)));
        player.stop();
        QVERIFY(!player.playingGet());
        QVERIFY(player.play(toneOf(3)));
        QVERIFY(player.play(toneOf(0.2)));
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.size(), 1);
        QVERIFY(!player.play(kw::AudioSound()));
        QVERIFY(!player.playingGet());
    }
};

QTEST_GUILESS_MAIN(TestAudioPlayer)
#include "tst_audioplayer.moc"
