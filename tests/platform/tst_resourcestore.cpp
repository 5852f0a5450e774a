/*
 * Checks how pictures, cursors and sounds are found by kind and number in a store folder, and how
 * they are loaded. initTestCase builds a store in a temporary folder, with good, doubled, misnamed
 * and broken items, and makes it the current root. The root is state shared by the whole program,
 * so a test that points it elsewhere sets it back before the next one runs. Picture tests compare
 * single pixels and depend on the screen ratio of 2 that main() sets up before the application
 * exists.
 */
#include "platform/resourcestore.h"
#include "platform/sound.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using kw::ResourceKind;

namespace {

// Creates the folder of the file as well, so the first item written to a kind's folder also makes
// that folder.
void writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A 30 x 20 px drawing: white left half, black right half.
const QByteArray kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='30px' height='20px' viewBox='0 0 30 20'>"
    "<rect x='0' y='0' width='15' height='20' fill='#ffffff'/>"
    "<rect x='15' y='0' width='15' height='20' fill='#000000'/></svg>";

// A minimal mono 16-bit PCM WAV of a few silent samples.
QByteArray silentWav() {
    QByteArray d;
    // WAV numbers are stored with the lowest byte first: 1636, which is 0x664, becomes the bytes
    // 64 06 00 00.
    auto u32 = [&d](quint32 v) {
        for (int i = 0; i < 4; ++i)
            d.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&d](quint16 v) { d.append(char(v & 0xFF)), d.append(char(v >> 8)); };
    // 800 samples at 8000 a second last a tenth of a second. With 2 bytes each they make 1600
    // bytes of data.
    const quint32 samples = 800;
    d += "RIFF";
    // The RIFF size counts everything after itself: 36 bytes of header and 1600 of samples make
    // 1636, in a file of 1644 bytes.
    u32(36 + samples * 2);
    d += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Bytes a second must agree with the other fields: 8000 samples of one channel at 2 bytes each
    // give 16000. A change of rate, channels or depth has to be carried into this field and the
    // block size after it.
    u32(16000);
    u16(2);
    u16(16);
    d += "data";
    u32(samples * 2);
    d += QByteArray(samples * 2, '\0');
    return d;
}

} // namespace

class TestResourceStore : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString root() const { return m_dir.path(); }

private slots:
    // QTest runs this once before the other tests. The numbers chosen here are used in their
    // tables, so a changed item has to be followed there.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        writeFile(root() + "/picture/171-equ_test.svg", kSvg);
        QImage png(4, 3, QImage::Format_RGB32);
        png.fill(Qt::white);
        // Three kinds of pixel serve the transparency test: pure white around, red at (1, 1) and a
        // colour one step from white at (2, 1).
        png.setPixel(1, 1, qRgb(255, 0, 0));
        png.setPixel(2, 1, qRgb(254, 255, 255)); // nearly white stays
        QVERIFY(png.save(root() + "/picture/260-iconaxes.png"));
        // 7-b is written before 7-a, so a lookup that took the files in order of creation would
        // give the wrong one.
        writeFile(root() + "/picture/7-b.svg", kSvg);
        writeFile(root() + "/picture/7-a.svg", kSvg);
        writeFile(root() + "/picture/readme.txt", "not an item");
        writeFile(root() + "/picture/x-12.svg", kSvg);
        writeFile(root() + "/picture/300-broken.svg", "<svg");
        QImage grab(16, 16, QImage::Format_ARGB32);
        grab.fill(Qt::black);
        // QImage::save does not create folders. The picture folder above already exists through
        // writeFile, but the cursor folder has to be made here.
        QVERIFY(QDir().mkpath(root() + "/cursor"));
        QVERIFY(grab.save(root() + "/cursor/168-handgrab.png"));
        writeFile(root() + "/sound/168-viewcopy.wav", silentWav());
        // Comes last, when all the items are in place.
        kw::resourceStoreRootSet(root());
    }
    // Puts the root back to the store compiled into the program, as the temporary folder goes away
    // with the test object.
    void cleanupTestCase() { kw::resourceStoreRootSet(QStringLiteral(":/store")); }

    void lookUpByKindAndNumber_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("picture 171") << int(ResourceKind::Picture) << 171 << "171-equ_test.svg";
        // Number 168 exists as a cursor and as a sound but not as a picture, so a lookup that
        // ignored the kind would be caught by these rows.
        QTest::newRow("cursor 168 is not picture 168")
            << int(ResourceKind::Cursor) << 168 << "168-handgrab.png";
        QTest::newRow("sound 168") << int(ResourceKind::Sound) << 168 << "168-viewcopy.wav";
        QTest::newRow("picture 168 missing") << int(ResourceKind::Picture) << 168 << "";
        QTest::newRow("cursor 171 missing") << int(ResourceKind::Cursor) << 171 << "";
        QTest::newRow("same number twice: first in name order")
            << int(ResourceKind::Picture) << 7 << "7-a.svg";
        QTest::newRow("name without number ignored") << int(ResourceKind::Picture) << 12 << "";
        QTest::newRow("negative number") << int(ResourceKind::Picture) << -1 << "";
    }
    void lookUpByKindAndNumber() {
        QFETCH(int, kind);
        QFETCH(int, number);
        QFETCH(QString, fileName);
        const QString path = kw::resourcePath(ResourceKind(kind), number);
        QCOMPARE(QFileInfo(path).fileName(), fileName);
    }

    // SVG is rendered sharp for the screen: pixels at the screen's ratio, logical size in px.
    void svgAtScreenRatio() {
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        QCOMPARE(ratio, 2.0); // set in main(), so the high-density path is the one tested
        const QImage image = kw::pictureLoad(171);
        QVERIFY(!image.isNull());
        QCOMPARE(image.devicePixelRatio(), ratio);
        // The drawing of 30 x 20 px at ratio 2 gives 60 x 40 pixels. pixel() counts in these
        // device pixels, so the border between the halves lies at x = 30, with x = 5 in the white
        // half and x = 50 in the black one.
        QCOMPARE(image.size(), QSize(60, 40));
        QCOMPARE(image.deviceIndependentSize(), QSizeF(30, 20));
        QCOMPARE(image.pixel(5, 20), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(50, 20), qRgb(0, 0, 0));
    }

    void rasterAsIs() {
        const QImage image = kw::pictureLoad(260);
        QCOMPARE(image.size(), QSize(4, 3));
        // The screen's ratio is 2, yet a raster picture keeps 1.0 and its own 4 x 3 pixels. White
        // stays opaque, since transparency is not asked for.
        QCOMPARE(image.devicePixelRatio(), 1.0);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 255);
    }

    void whiteDrawnTransparent_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QPoint>("whitePixel");
        QTest::addColumn<QPoint>("otherPixel");
        QTest::newRow("png") << 260 << QPoint(0, 0) << QPoint(1, 1);
        QTest::newRow("svg") << 171 << QPoint(5, 20) << QPoint(50, 20);
    }
    void whiteDrawnTransparent() {
        QFETCH(int, number);
        QFETCH(QPoint, whitePixel);
        QFETCH(QPoint, otherPixel);
        const QImage plain = kw::pictureLoad(number, false);
        const QImage icon = kw::pictureLoad(number, true);
        // Making white transparent may change alpha but neither the size nor the ratio, so an icon
        // takes the same room as the plain picture. The points in the table are device pixels,
        // hence (5, 20) for the SVG.
        QCOMPARE(icon.size(), plain.size());
        QCOMPARE(icon.devicePixelRatio(), plain.devicePixelRatio());
        QCOMPARE(qAlpha(icon.pixel(whitePixel)), 0);
        QCOMPARE(icon.pixel(otherPixel), plain.pixel(otherPixel));
        if (number == 260) QCOMPARE(icon.pixel(2, 1), qRgb(254, 255, 255)); // only pure white goes
    }

    void missingOrBrokenGivesNull_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("missing") << 168;
        QTest::newRow("broken svg") << 300;
    }
    void missingOrBrokenGivesNull() {
        QFETCH(int, number);
        QVERIFY(kw::pictureLoad(number).isNull());
        QVERIFY(kw::pictureLoad(number, true).isNull());
    }

    void cursors_data() {
        QTest::addColumn<QString>("storeRoot");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("shape");
        // For 168 the store's artwork wins over the system's closed hand, which the third row gets
        // from a store without files. 169 has no file in either store and gives the open hand; 170
        // has neither artwork nor a fallback, and its shape column is not looked at.
        QTest::newRow("own artwork") << "test" << 168 << true << int(Qt::BitmapCursor);
        QTest::newRow("open hand falls back") << "test" << 169 << true << int(Qt::OpenHandCursor);
        QTest::newRow("closed hand falls back") << "empty" << 168 << true << int(Qt::ClosedHandCursor);
        QTest::newRow("other number") << "test" << 170 << false << 0;
    }
    void cursors() {
        QFETCH(QString, storeRoot);
        QFETCH(int, number);
        QFETCH(bool, found);
        QFETCH(int, shape);
        kw::resourceStoreRootSet(storeRoot == "test" ? root() : root() + "/nothing-here");
        const std::optional<QCursor> cursor = kw::cursorLoad(number);
        // The root goes back before the checks, because a failing QCOMPARE leaves the function and
        // the next tests would search the empty store.
        kw::resourceStoreRootSet(root());
        QCOMPARE(cursor.has_value(), found);
        if (found) QCOMPARE(int(cursor->shape()), shape);
    }

    void sound() {
        QVERIFY(!kw::soundLoad(169));
        std::unique_ptr<kw::Sound> s = kw::soundLoad(168);
        QVERIFY(s);
        QCOMPARE(s->urlGet(), QUrl::fromLocalFile(root() + "/sound/168-viewcopy.wav"));
        // Whether or not the machine has an audio device, playing returns at once and changes
        // nothing else.
        QElapsedTimer t;
        t.start();
        s->play();
        s->play();
        // Runs the event loop for a while, so that work the sound has queued can take place within
        // the measured time.
        QTest::qWait(100);
        // Counts the calls to play(), also when the second comes before the first sound could have
        // ended.
        QCOMPARE(s->playCountGet(), 2);
        QVERIFY2(t.elapsed() < 5000, "playing a sound must not block");
        // A path that starts with ":/" becomes a qrc URL, while a path on disk becomes a file URL
        // as above.
        QCOMPARE(kw::Sound(QStringLiteral(":/store/sound/168-x.wav")).urlGet(),
                 QUrl(QStringLiteral("qrc:/store/sound/168-x.wav")));
    }

    // Every item compiled into the program is found by its kind and number.
    void compiledInStoreIndexed() {
        kw::resourceStoreRootSet(QStringLiteral(":/store"));
        int items = 0;
        for (ResourceKind kind : {ResourceKind::Picture, ResourceKind::Cursor, ResourceKind::Sound}) {
            QDirIterator it(QStringLiteral(":/store/") + kw::resourceKindName(kind), QDir::Files);
            while (it.hasNext()) {
                it.next();
                // The number is the part before the first hyphen: "171-equ_test.svg" gives 171. As
                // a lookup gives one path for a number, two compiled-in files of one kind with the
                // same number would make this test fail.
                const int number = it.fileName().section(u'-', 0, 0).toInt();
                QCOMPARE(kw::resourcePath(kind, number), it.filePath());
                ++items;
            }
        }
        // Stands before QSKIP, which leaves the function at once.
        kw::resourceStoreRootSet(root());
        if (items == 0) QSKIP("this build has no artwork compiled in");
    }
};

int main(int argc, char** argv) {
    // Qt reads this variable when the application object is made, so it must be set first.
    // svgAtScreenRatio checks that the ratio of 2 took effect before it relies on it.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestResourceStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resourcestore.moc"
