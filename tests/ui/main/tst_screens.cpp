// Pictures at every screen density: each row runs this program again with a scale factor (which
// must be set before the application object exists), grabs what the windows show there and
// compares it with the store's picture drawn at that device pixel ratio, and the plot with the
// plot drawn at that ratio.

#include "graphpaper/cqvp.h"
#include "graphpaper/cqvpapp.h"
#include "model/cequation.h"
#include "model/cvariable.h"
#include "model/resources.h"
#include "platform/artworkicon.h"
#include "platform/resourcestore.h"
#include "ui/dialogs/wndabout.h"
#include "ui/main/ccanvas.h"
#include "ui/main/wndgraph.h"
#include "windowpixels.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <cmath>

namespace {

const QString kChildArg = QStringLiteral("--grab-into");
const QString kTextNumber = QStringLiteral("kw.number");

// What a window shows, as the test compares it: the grab and the store's number of its picture.
bool grabSave(QWidget* w, const QImage& shown, const QString& path) {
    QImage grab = w->grab().toImage();
    grab.setText(kTextNumber, shown.text(kTextNumber));
    return grab.save(path, "PNG");
}

// The plot as its canvas shows it (grabbed, and in the window's pixels), the plot the painter
// backend draws at the canvas's pixel ratio, and the graph paper's own picture (in logical
// pixels).
bool plotSave(wndGraph& wnd, const QString& dir) {
    const CQVP* qvp = wnd.qvpGet();
    if (!qvp || !qvp->pictureValid()) return false;
    const qreal ratio = wnd.canvasPlot->devicePixelRatioF();
    QImage onto((QSizeF(qvp->canvasSizeGet()) * ratio).toSize(), QImage::Format_RGB32);
    onto.setDevicePixelRatio(ratio);
    onto.fill(Qt::white);
    {
        QPainter g(&onto);
        wnd.drawOnto(g);
    }
    if (!windowPixels(wnd.canvasPlot).save(dir + QStringLiteral("/plotwindow.png"), "PNG") ||
        !wnd.canvasPlot->grab().save(dir + QStringLiteral("/plot.png"), "PNG") ||
        !onto.save(dir + QStringLiteral("/plotonto.png"), "PNG"))
        return false;
    return qvp->pictureGet().save(dir + QStringLiteral("/plotlogical.png"), "PNG");
}

// The canvas only draws the description the last redraw left: painting it, after a drag, a zoom or
// a keystroke, evaluates no formula, whatever the screen's ratio.
bool paintSolvesNothing(wndGraph& wnd) {
    CCanvas* canvas = wnd.canvasPlot;
    const auto repaintIsCopy = [&] {
        const qint64 solves = CEquation::calcCountGet();
        const int paints = canvas->paintCountGet();
        canvas->repaint();
        return canvas->paintCountGet() == paints + 1 && CEquation::calcCountGet() == solves;
    };
    const QPoint centre = canvas->rect().center();
    QTest::mousePress(canvas, Qt::LeftButton, {}, centre);
    QTest::mouseMove(canvas, centre + QPoint(7, 5));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, centre + QPoint(7, 5));
    if (!repaintIsCopy()) return false;
    wnd.zoomIn();
    if (!repaintIsCopy()) return false;
    CEquation* equ = wnd.equationCurrentGet();
    if (!equ || equ->m_variable.size() < 2) return false;
    QLineEdit* xf = equ->m_variable.at(1)->m_edit;
    xf->setFocus();
    const qint64 solves = CEquation::calcCountGet();
    QTest::keyClicks(xf, QStringLiteral("3"));
    // The keystroke itself solved (once for the result, once for the plot).
    return CEquation::calcCountGet() > solves && repaintIsCopy();
}

// Typed into, shown or hidden, the plot's description follows the solution as soon as the
// keystroke is handled, whichever pass draws the plot at this ratio.
bool descriptionFollows(wndGraph& wnd) {
    CEquation* equ = wnd.equationCurrentGet();
    if (!equ || equ->m_variable.size() < 2) return false;
    QLineEdit* xf = equ->m_variable.at(1)->m_edit;
    const auto type = [&](const QString& text) {
        xf->setFocus();
        xf->selectAll();
        QTest::keyClicks(xf, text);
        return wnd.canvasPlot->accessibleDescriptionGet();
    };
    const int paints = wnd.canvasPlot->paintCountGet();
    if (!type(QStringLiteral("5")).contains(QStringLiteral("Solution at (5, 5)."))) return false;
    if (wnd.canvasPlot->paintCountGet() == paints) return false;
    wnd.hide();
    return type(QStringLiteral("7")).contains(QStringLiteral("Solution at (7, 7)."));
}

// The child: the main window, its graph shown, and the About window as they come up at this
// scale factor. With a second screen configured, the main window is then moved onto it, and the
// grabs are taken there.
int childRun(int argc, char** argv, const QString& dir) {
    CQVPApp app(argc, argv);
    wndGraph wnd;
    wnd.show();
    if (!QTest::qWaitForWindowExposed(&wnd)) return 2;
    wnd.bbShowGraph->click();
    // The focus ring is not part of the plot.
    wnd.pmList(1)->setFocus();
    QTest::qWait(20);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() > 1) {
        wnd.windowHandle()->setScreen(screens.last());
        wnd.move(screens.last()->geometry().topLeft() + QPoint(20, 20));
        QTest::qWait(50);
        // A desktop's window system gives the moved window as many pixels as it covers there and
        // exposes it; the offscreen platform only does so on a change of size.
        const QSize size = wnd.size();
        wnd.resize(size + QSize(0, 1));
        wnd.resize(size);
        QTest::qWait(20);
    }
    const CCanvas* eq = wnd.canvasEquation;
    bool ok = grabSave(wnd.canvasEquation, eq->pictureGet(), dir + QStringLiteral("/equation.png"));
    ok = ok && plotSave(wnd, dir);
    if (!paintSolvesNothing(wnd)) return 4;
    wndAbout* about = wndAbout::showInstance(&wnd);
    if (screens.size() > 1) about->windowHandle()->setScreen(screens.last());
    if (!QTest::qWaitForWindowExposed(about)) return 2;
    const auto* title = about->findChild<wndAboutCanvas*>(QStringLiteral("canvasTitle"));
    ok = ok && title &&
         grabSave(const_cast<wndAboutCanvas*>(title), *title->pictureShownGet(),
                  dir + QStringLiteral("/title.png"));
    // The zoom-in button's icon as the style asks for it on this screen.
    const QToolButton* bb = wnd.bbGraph(5);
    QImage icon = bb->icon().pixmap(bb->iconSize(), wnd.devicePixelRatioF()).toImage();
    icon.setText(kTextNumber, res::iconzoomin()->text(kTextNumber));
    ok = ok && icon.save(dir + QStringLiteral("/icon.png"), "PNG");
    about->close();
    if (!descriptionFollows(wnd)) return 3;
    return ok ? 0 : 1;
}

// Largest difference of one channel between two images of one size, leaving out a border (the
// canvas's sunken frame is drawn over the picture's edge).
int channelDiffMax(const QImage& a, const QImage& b, int border) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int row = border; row < x.height() - border; ++row)
        for (int col = border; col < x.width() - border; ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

// Pixels of two images of one size that differ by more than a few levels in some channel.
qint64 pixelsDifferent(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            n += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                           std::abs(qBlue(p) - qBlue(q))}) > 24;
        }
    return n;
}

// Two screens side by side for the offscreen platform: the first at ratio 1, the second at 2,
// the toolkit's own scale factor for it (kTwoScreensFactors), as a desktop's setting gives it.
QString twoScreensConfig(const QString& dir) {
    const QString path = dir + QStringLiteral("/screens.json");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(R"({"screens": [
        {"name": "one", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 1},
        {"name": "two", "x": 1280, "y": 0, "width": 2560, "height": 2048, "logicalDpi": 96, "dpr": 1}
    ]})");
    return path;
}
const QString kTwoScreensFactors = QStringLiteral("one=1;two=2");

} // namespace

class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void picturesAtScreenRatio_data();
    void picturesAtScreenRatio();

private:
    // The plot shown at the ratio: checked on the child's three pictures of it (see plotSave).
    void plotCompare(const QTemporaryDir& dir, qreal ratio);
};

void TestScreens::picturesAtScreenRatio_data() {
    QTest::addColumn<QString>("scale");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << QStringLiteral("1") << false << 1.0;
    QTest::newRow("1.5") << QStringLiteral("1.5") << false << 1.5;
    QTest::newRow("2") << QStringLiteral("2") << false << 2.0;
    QTest::newRow("moved from 1 to 2") << QStringLiteral("1") << true << 2.0;
}

void TestScreens::picturesAtScreenRatio() {
    QFETCH(QString, scale);
    QFETCH(bool, moved);
    QFETCH(qreal, ratio);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    QString platform = QStringLiteral("offscreen");
    if (moved) {
        platform += QStringLiteral(":configfile=") + twoScreensConfig(dir.path());
        env.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), kTwoScreensFactors);
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {kChildArg, dir.path()});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitCode(), 0);

    struct Grab {
        const char* file;
        QSize logical;
    };
    for (const Grab& g : {Grab{"equation.png", QSize(256, 64)}, Grab{"title.png", QSize(321, 62)},
                          Grab{"icon.png", QSize(16, 16)}}) {
        const QImage grab(dir.filePath(QString::fromLatin1(g.file)));
        QVERIFY2(!grab.isNull(), g.file);
        // All of the picture, at its logical size, in the screen's pixels: nothing cropped.
        QCOMPARE(grab.size(), (QSizeF(g.logical) * ratio).toSize());
        const int number = grab.text(kTextNumber).toInt();
        QImage expected = kw::pictureLoad(number, QString::fromLatin1(g.file) == u"icon.png", ratio);
        QVERIFY2(!expected.isNull(), g.file);
        if (QString::fromLatin1(g.file) == u"icon.png")
            expected = kw::artworkIconImage(expected, grab.size(), Qt::white, false);
        QCOMPARE(expected.size(), grab.size());
        // Drawn for that ratio, not scaled from another: the same pixels.
        const int border = QString::fromLatin1(g.file) == u"equation.png" ? int(std::ceil(ratio)) : 0;
        QVERIFY2(channelDiffMax(grab, expected, border) <= 2, g.file);
    }
    plotCompare(dir, ratio);
}

void TestScreens::plotCompare(const QTemporaryDir& dir, qreal ratio) {
    const QImage grab(dir.filePath(QStringLiteral("plot.png")));
    const QImage onto(dir.filePath(QStringLiteral("plotonto.png")));
    const QImage logical(dir.filePath(QStringLiteral("plotlogical.png")));
    const QImage window(dir.filePath(QStringLiteral("plotwindow.png")));
    QVERIFY(!grab.isNull() && !onto.isNull() && !logical.isNull() && !window.isNull());
    // The whole plot at its logical size, in the screen's pixels; in the window, where the
    // canvas copies its picture, exactly as in the picture.
    QCOMPARE(grab.size(), (QSizeF(logical.size()) * ratio).toSize());
    QCOMPARE(window.convertToFormat(QImage::Format_RGB32), grab.convertToFormat(QImage::Format_RGB32));
    if (ratio == 1) {
        // The graph paper's own picture, pixel for pixel.
        QCOMPARE(grab.convertToFormat(QImage::Format_RGB32), logical.convertToFormat(QImage::Format_RGB32));
        return;
    }
    // Drawn at the screen's ratio by the raster backend: the plot the painter backend makes
    // there ...
    QCOMPARE(onto.size(), grab.size());
    QCOMPARE(channelDiffMax(grab, onto, 0), 0);
    // ... with detail finer than a logical pixel (the letters and numbers, the marked point's
    // disc), not the logical picture scaled up, sharp or smoothed.
    const qint64 detail = grab.width() * grab.height() / 200;
    for (const Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
        const QImage scaled = logical.scaled(grab.size(), Qt::IgnoreAspectRatio, mode);
        const qint64 differ = pixelsDifferent(grab, scaled);
        QVERIFY2(differ > detail, qPrintable(QString::number(differ)));
    }
}

int main(int argc, char** argv) {
    const QStringList args = [&] {
        QStringList list;
        for (int i = 0; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    const qsizetype child = args.indexOf(kChildArg);
    if (child > 0 && child + 1 < args.size()) return childRun(argc, argv, args[child + 1]);
    QGuiApplication app(argc, argv);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
