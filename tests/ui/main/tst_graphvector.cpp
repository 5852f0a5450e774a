// The graph for lab reports: the vector route against the screen picture for a table of views,
// printing through it at the printer's resolution, PDF and SVG export with text as text, and
// the SVG beside the picture on the clipboard.

#include "graphpaper/cqvp.h"
#include "graphpaper/cqvpapp.h"
#include "graphpaper/plotpainter.h"
#include "model/cequation.h"
#include "model/cvariable.h"
#include "platform/pictureexport.h"
#include "ui/main/ccanvas.h"
#include "ui/main/wndgraph.h"
#include "windowpixels.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// A channel may differ by this much anywhere: the screen lays its text over from a layer of its
// own, which rounds a blended channel once more.
constexpr int kRounding = 2;
// An antialiased edge may blend in a little of what an aliased shape on screen covers whole (an
// axis under a marked point's disc): this much beyond its neighbourhood's range.
constexpr int kBlendSlack = 16;
// At most this share of the pixels may differ at all: antialiasing touches only the edges of
// discs and glyphs, while a line or a text one pixel off would change hundreds.
constexpr double kMaxShare = 0.001;

// How a picture drawn by the vector route differs from the screen picture of the same view.
struct Difference {
    int differing = 0;   // pixels with a channel off by more than kRounding
    int unexplained = 0; // of those, pixels no antialiasing explains (see differenceMeasure)
    int maxChannel = 0;  // the largest difference of a channel
    QPoint firstUnexplained{-1, -1};
    double share = 0; // differing pixels per pixel of the picture

    QString text() const {
        return QStringLiteral("%1 pixels differ (%2 %), largest channel difference %3, %4 unexplained, "
                              "the first at (%5, %6)")
            .arg(differing)
            .arg(share * 100, 0, 'f', 3)
            .arg(maxChannel)
            .arg(unexplained)
            .arg(firstUnexplained.x())
            .arg(firstUnexplained.y());
    }
};

int channel(QRgb c, int k) {
    return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c);
}

// Antialiasing blends a pixel with the colours around it: every channel of an antialiased pixel
// lies between the smallest and largest that channel has near the screen pixel (5 x 5), or the
// paper's, where an aliased edge on screen (a disc's) covers a pixel whole and an antialiased one
// lets some of the paper beneath show. A pixel outside that range is a real difference of
// geometry or colour. Pixels within skip are left out (another program's text layout).
// How many pixels of two pictures of one size differ, and the first, for a failure message.
QString differenceText(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return QStringLiteral("sizes differ");
    int n = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && n++ == 0) first = QPoint(x, y);
    return QStringLiteral("%1 pixels differ, the first at (%2, %3)").arg(n).arg(first.x()).arg(first.y());
}

Difference differenceMeasure(const QImage& screen, const QImage& vector, QRgb paper,
                             const QRegion& skip = {}) {
    constexpr int radius = 2;
    Difference d;
    const QImage a = screen.convertToFormat(QImage::Format_RGB32);
    const QImage b = vector.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size()) {
        d.unexplained = -1;
        return d;
    }
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (skip.contains(QPoint(x, y))) continue;
            const QRgb s = a.pixel(x, y), v = b.pixel(x, y);
            int off = 0;
            for (int k = 0; k < 3; ++k)
                off = std::max(off, std::abs(channel(s, k) - channel(v, k)));
            d.maxChannel = std::max(d.maxChannel, off);
            if (off <= kRounding) continue;
            ++d.differing;
            bool blend = true;
            for (int k = 0; k < 3 && blend; ++k) {
                int lo = channel(paper, k), hi = channel(paper, k);
                for (int ny = std::max(y - radius, 0); ny <= std::min(y + radius, a.height() - 1); ++ny)
                    for (int nx = std::max(x - radius, 0); nx <= std::min(x + radius, a.width() - 1); ++nx) {
                        lo = std::min(lo, channel(a.pixel(nx, ny), k));
                        hi = std::max(hi, channel(a.pixel(nx, ny), k));
                    }
                const int c = channel(v, k);
                blend = c >= lo - kBlendSlack && c <= hi + kBlendSlack;
            }
            if (!blend && d.unexplained++ == 0) d.firstUnexplained = QPoint(x, y);
        }
    d.share = double(d.differing) / (double(a.width()) * a.height());
    return d;
}

// What an SVG document holds: its size, view box, texts, and whether it has a picture inside.
struct SvgFacts {
    bool valid = false;
    QString width, height, viewBox;
    QStringList texts;
    // Where the texts are, with room for a renderer that lays them out with its own advances.
    QRegion textBoxes;
    int images = 0;
};

QRect svgTextBox(const QXmlStreamAttributes& at, const QString& text) {
    QFont font(at.value(QLatin1String("font-family")).toString());
    font.setPixelSize(int(std::ceil(at.value(QLatin1String("font-size")).toDouble())));
    font.setBold(at.value(QLatin1String("font-weight")).toInt() >= 600);
    font.setItalic(at.value(QLatin1String("font-style")) != QLatin1String("normal"));
    const QFontMetrics fm(font);
    const int x = int(at.value(QLatin1String("x")).toDouble());
    const int y = int(at.value(QLatin1String("y")).toDouble());
    const int width = fm.horizontalAdvance(text);
    return QRect(x - 3, y - fm.ascent() - 3, width + width / 5 + 6, fm.height() + 6);
}

SvgFacts svgRead(const QByteArray& data) {
    SvgFacts f;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("svg")) {
            f.width = xml.attributes().value(QLatin1String("width")).toString();
            f.height = xml.attributes().value(QLatin1String("height")).toString();
            f.viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
        } else if (name == QLatin1String("text")) {
            const QXmlStreamAttributes at = xml.attributes();
            f.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            f.textBoxes += svgTextBox(at, f.texts.last());
        } else if (name == QLatin1String("image")) {
            ++f.images;
        }
    }
    f.valid = !xml.hasError();
    return f;
}

// What a PDF file says about itself: pages, the first page's media box in points, whether it
// holds any picture, and whether it carries fonts for text.
struct PdfFacts {
    bool isPdf = false;
    int pages = 0;
    QSizeF media;
    int images = 0;
    bool hasFont = false;
};

PdfFacts pdfRead(const QByteArray& data) {
    PdfFacts f;
    const QString text = QString::fromLatin1(data);
    f.isPdf = data.startsWith("%PDF");
    f.pages = int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"))
            .match(text);
    if (m.hasMatch()) f.media = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    f.images = int(text.count(QRegularExpression(QStringLiteral("/Subtype\\s*/Image"))));
    f.hasFont = text.contains(QRegularExpression(QStringLiteral("/Type\\s*/Font")));
    return f;
}

QByteArray fileRead(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage svgRender(const QByteArray& svg, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QSvgRenderer renderer(svg);
    QPainter g(&image);
    renderer.render(&g, QRectF(QPointF(0, 0), size));
    return image;
}

// A main window whose print dialog prints to a PDF file and whose export writes the chosen file
// straight away.
class TestWnd : public wndGraph {
public:
    QString m_strPrintFile;
    QString m_strExportFile;
    QStringList m_messages;

    bool dlgPrintRun(QPrinter& printer) override {
        m_nPrinterDpi = printer.resolution();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_strPrintFile);
        return true;
    }
    void messageShow(const QString& text) override { m_messages << text; }
    void pictureExportRun(const QImage& picture) override {
        QString error;
        if (!kw::pictureWrite(pictureSourceGet(picture), m_strExportFile, QString(), &error))
            m_messages << error;
    }
    int m_nPrinterDpi = 0;
};

// The views of the table: each sets up the window from its start (the graph just shown).
struct View {
    const char* name;
    std::function<void(TestWnd&, CQVP&)> setUp;
};

void conceptChoose(TestWnd& w, const QString& title) {
    for (int t = 0; t < w.pmList(1)->count(); ++t) {
        w.pmList(1)->setCurrentIndex(t);
        const int e = w.pmList(2)->findText(title);
        if (e >= 0) {
            w.pmList(2)->setCurrentIndex(e);
            return;
        }
    }
}

void viewCentre(TestWnd& w, CQVP& qvp, const CQVRealPoint& centre, double pixelSize) {
    qvp.uniCenterSet(centre);
    qvp.uniPixelSizeUpdate(pixelSize);
    w.uniRectUpdate();
}

const View kViews[] = {
    {"default", [](TestWnd&, CQVP&) {}},
    {"a line and its marked point",
     [](TestWnd& w, CQVP&) {
         QLineEdit* xf = w.equationCurrentGet()->m_variable.at(1)->m_edit;
         xf->setText(QStringLiteral("-7"));
     }},
    {"zoomed in far",
     [](TestWnd& w, CQVP&) {
         for (int i = 0; i < 10; ++i)
             w.zoomIn();
     }},
    {"axes off", [](TestWnd& w, CQVP&) { w.axesToggle(); }},
    {"grid off", [](TestWnd& w, CQVP&) { w.gridToggle(); }},
    {"two roots",
     [](TestWnd& w, CQVP&) {
         conceptChoose(w, QStringLiteral("Uniform Acceleration (a, d, t, vi)"));
         CEquation* equ = w.equationCurrentGet();
         for (const auto& v : equ->m_variable)
             if (!v->m_edit->isReadOnly()) v->m_edit->setText(QStringLiteral("10"));
         QRadioButton* t = equ->m_variable.at(2)->m_rb;
         QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(6, t->height() / 2));
         w.equationCurrentGet()->m_variable.at(3)->m_edit->setText(QStringLiteral("-2"));
     }},
    {"a steep line",
     [](TestWnd& w, CQVP&) {
         conceptChoose(w, QStringLiteral("Weight (g, m, w)"));
         w.equationCurrentGet()->m_variable.at(2)->m_rb->click();
         w.pmList(3)->setCurrentIndex(1);
     }},
    {"a pole",
     [](TestWnd& w, CQVP& qvp) {
         conceptChoose(w, QStringLiteral("Average Velocity (t, v, xi, xf)"));
         CEquation* equ = w.equationCurrentGet();
         equ->m_variable.at(2)->m_rb->click();
         w.pmList(3)->setCurrentIndex(2);
         equ->m_variable.at(0)->m_edit->setText(QStringLiteral("8"));
         equ->m_variable.at(1)->m_edit->setText(QStringLiteral("20"));
         equ->m_variable.at(3)->m_edit->setText(QStringLiteral("4"));
         viewCentre(w, qvp, CQVRealPoint(0, 0), 100.0 / 170);
     }},
    {"scrolled far along the axis",
     [](TestWnd& w, CQVP& qvp) { viewCentre(w, qvp, CQVRealPoint(1850, 20), 0.5); }},
    {"labels near the edges",
     [](TestWnd& w, CQVP& qvp) {
         // The origin 3 pixels from the right edge and 5 from the bottom: the labels and numbers
         // run into the edges and are cut there.
         const QSize s = qvp.canvasSizeGet();
         viewCentre(w, qvp, CQVRealPoint(-(s.width() / 2.0 - 3) * 0.3, (s.height() / 2.0 - 5) * 0.3), 0.3);
     }},
    {"corner coordinates", [](TestWnd& w, CQVP& qvp) { viewCentre(w, qvp, CQVRealPoint(1500, 900), 0.5); }},
    // Grid lines two pixels apart, the closest they come.
    {"grid at its densest", [](TestWnd& w, CQVP& qvp) { viewCentre(w, qvp, CQVRealPoint(0, 0), 10); }},
    {"custom background and fonts",
     [](TestWnd& w, CQVP& qvp) {
         qvp.backgroundColorSet(0x202040);
         qvp.gridColorSet(0x405080);
         qvp.axesColorSet(0xFFC000);
         qvp.axesThicknessSet(3);
         qvp.gridThicknessSet(2);
         qvp.axesValuesDigitsSet(4);
         qvp.axesLabelsFontSet(CQVFont(QStringLiteral("DejaVu Serif"), 700, true, 14, false, true, 0x80FF80));
         qvp.axesValuesFontSet(
             CQVFont(QStringLiteral("Liberation Mono"), 400, true, 11, false, false, 0xFFFFFF));
         qvp.axesLabelHorizontalSet(QStringLiteral("Elapsed time (t)"));
         qvp.axesLabelVerticalSet(QStringLiteral("Displacement (d)"));
         w.ctrlsUpdate();
     }},
};

} // namespace

class TestGraphVector : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void vectorRouteDrawsTheScreenPicture_data();
    void vectorRouteDrawsTheScreenPicture();
    void vectorRouteLeavesTheScreenAlone();
    void plainPixelsAtRatioAsThePainterDrawsThem_data();
    void plainPixelsAtRatioAsThePainterDrawsThem();
    void printingDrawsVectorsAtThePrintersResolution();
    void pagePaintKeepsPositionAndPhysicalSize_data();
    void pagePaintKeepsPositionAndPhysicalSize();
    void exportWritesPdfAndSvg_data();
    void exportWritesPdfAndSvg();
    void failedExportSaysSoAndLeavesNothing();
    void copyPutsPictureAndSvgOnClipboard();

private:
    TestWnd* m_wnd = nullptr;
    QTemporaryDir m_dir;

    CQVP* qvp() const { return m_wnd->qvpGet(); }
    // The screen picture of the current view, and the same view drawn by the vector route into
    // a picture of the screen's resolution (antialiased, as a PDF viewer or an SVG renderer
    // draws it).
    QImage screenPicture() {
        m_wnd->draw(true);
        return qvp()->pictureGet();
    }
    QImage vectorPicture() {
        QImage image(qvp()->canvasSizeGet(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter g(&image);
        g.setRenderHint(QPainter::Antialiasing);
        m_wnd->drawOnto(g);
        return image;
    }
};

void TestGraphVector::init() {
    QVERIFY(m_dir.isValid());
    m_wnd = new TestWnd;
    QVERIFY(QTest::qWaitForWindowExposed(m_wnd));
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QVERIFY(m_wnd->graphVisibleGet());
    // The canvas's paint on being shown is a posted event.
    QCoreApplication::processEvents();
}

void TestGraphVector::cleanup() {
    delete m_wnd;
    m_wnd = nullptr;
}

// the vector route against the screen

void TestGraphVector::vectorRouteDrawsTheScreenPicture_data() {
    QTest::addColumn<int>("view");
    for (int i = 0; i < int(std::size(kViews)); ++i)
        QTest::newRow(kViews[i].name) << i;
}

void TestGraphVector::vectorRouteDrawsTheScreenPicture() {
    QFETCH(int, view);
    kViews[view].setUp(*m_wnd, *qvp());
    const QImage screen = screenPicture();
    const QImage vector = vectorPicture();
    const QRgb paper = qvp()->backgroundColorGet();
    const Difference d = differenceMeasure(screen, vector, paper);
    qInfo("%s: vector route %s", kViews[view].name, qPrintable(d.text()));
    QVERIFY2(d.unexplained == 0, qPrintable(d.text()));
    QVERIFY2(d.share < kMaxShare, qPrintable(d.text()));

    // The SVG file of the same view, drawn by Qt's own SVG renderer.
    QString error;
    const QByteArray svg = kw::pictureEncode(m_wnd->pictureSourceGet(screen), QStringLiteral("svg"), &error);
    QVERIFY2(!svg.isEmpty(), qPrintable(error));
    qvp()->exportBorderVisibleSet(true);
    const QImage framed = screenPicture();
    qvp()->exportBorderVisibleSet(false);
    // Another renderer lays out text with advances of its own; everything else is compared.
    const SvgFacts facts = svgRead(svg);
    const Difference s = differenceMeasure(framed, svgRender(svg, framed.size()), paper, facts.textBoxes);
    qInfo("%s: SVG %s", kViews[view].name, qPrintable(s.text()));
    QVERIFY2(s.unexplained == 0, qPrintable(s.text()));
    QVERIFY2(s.share < kMaxShare, qPrintable(s.text()));
}

void TestGraphVector::vectorRouteLeavesTheScreenAlone() {
    QLineEdit* xf = m_wnd->equationCurrentGet()->m_variable.at(1)->m_edit;
    xf->setFocus();
    QTest::keyClicks(xf, QStringLiteral("4"));
    const CPlotScene before = std::as_const(*qvp()).sceneGet();
    const QImage picture = qvp()->pictureGet();
    (void)vectorPicture();
    QVERIFY(std::as_const(*qvp()).sceneGet().changedRegionFrom(before).isEmpty());
    QVERIFY(m_wnd->canvasPlot->sceneGet().changedRegionFrom(before).isEmpty());
    QCOMPARE(qvp()->pictureGet(), picture);
    // A keystroke after it still repaints only what changed, and shows what a full pass draws.
    QTest::keyClicks(xf, QStringLiteral("2"));
    const QRegion changed = std::as_const(*qvp()).sceneGet().changedRegionFrom(before);
    QVERIFY(!changed.isEmpty() && changed != QRegion(QRect(QPoint(0, 0), qvp()->canvasSizeGet())));
    const QRect inside = m_wnd->canvasPlot->rect().adjusted(2, 2, -2, -2);
    QCOMPARE(windowPixels(m_wnd->canvasPlot).convertToFormat(QImage::Format_RGB32).copy(inside),
             screenPicture().copy(inside));
}

// On a screen of another ratio the canvas draws the window's last description at that ratio: it
// gives exactly what the vector route draws on a picture of that ratio.
void TestGraphVector::plainPixelsAtRatioAsThePainterDrawsThem_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<qreal>("ratio");
    // Empty: the window's own canvas.
    QTest::addColumn<QSize>("canvas");
    for (int i = 0; i < int(std::size(kViews)); ++i)
        for (const qreal ratio : {2.0, 1.5, 1.25})
            QTest::addRow("%s at %g", kViews[i].name, ratio) << i << ratio << QSize();
    // The largest canvas the benchmarks measure.
    for (const int i : {0, int(std::size(kViews)) - 1})
        for (const qreal ratio : {2.0, 1.5})
            QTest::addRow("%s, full HD at %g", kViews[i].name, ratio) << i << ratio << QSize(1920, 1080);
}

void TestGraphVector::plainPixelsAtRatioAsThePainterDrawsThem() {
    QFETCH(int, view);
    QFETCH(qreal, ratio);
    QFETCH(QSize, canvas);
    if (!canvas.isEmpty()) {
        m_wnd->plotCanvasSizeSet(canvas.width(), canvas.height());
        QCoreApplication::processEvents();
        QCOMPARE(qvp()->canvasSizeGet(), canvas);
    }
    kViews[view].setUp(*m_wnd, *qvp());
    m_wnd->draw(true);
    const QSize device = (QSizeF(qvp()->canvasSizeGet()) * ratio).toSize();
    const auto drawn = [&](QImage::Format format) {
        QImage image(device, format);
        image.fill(Qt::white);
        image.setDevicePixelRatio(ratio);
        QPainter g(&image);
        m_wnd->drawOnto(g);
        g.end();
        return image.convertToFormat(QImage::Format_RGB32);
    };
    const QImage painter = drawn(QImage::Format_ARGB32);
    QCOMPARE(drawn(QImage::Format_RGB32), painter);
    // The canvas's route on such a screen, all of it asked for.
    QImage screen(device, QImage::Format_RGB32);
    screen.fill(Qt::white);
    screen.setDevicePixelRatio(ratio);
    {
        QPainter g(&screen);
        plotSceneDraw(m_wnd->canvasPlot->sceneGet(), g, QRegion(QRect(QPoint(0, 0), qvp()->canvasSizeGet())));
    }
    QVERIFY2(screen == painter, qPrintable(differenceText(screen, painter)));
}

// printing

void TestGraphVector::printingDrawsVectorsAtThePrintersResolution() {
    m_wnd->m_strPrintFile = m_dir.filePath(QStringLiteral("printed.pdf"));
    m_wnd->dlgPrint();
    QVERIFY(m_wnd->m_messages.isEmpty());
    QVERIFY(m_wnd->m_nPrinterDpi >= 600);
    const PdfFacts pdf = pdfRead(fileRead(m_wnd->m_strPrintFile));
    QVERIFY(pdf.isPdf);
    QCOMPARE(pdf.pages, 1);
    QCOMPARE(pdf.images, 0);
    QVERIFY(pdf.hasFont);
}

void TestGraphVector::pagePaintKeepsPositionAndPhysicalSize_data() {
    QTest::addColumn<int>("dpi");
    QTest::newRow("screen") << 0;
    QTest::newRow("300 dpi") << 300;
    QTest::newRow("1200 dpi") << 1200;
}

void TestGraphVector::pagePaintKeepsPositionAndPhysicalSize() {
    QFETCH(int, dpi);
    const QSize canvas = qvp()->canvasSizeGet();
    const int screenDpi = qvp()->pictureGet().logicalDpiX();
    const double scale = dpi ? double(dpi) / screenDpi : 1.0;
    // A page of the device's resolution with room to spare beyond the graph.
    const QSize graph(int(std::lround(canvas.width() * scale)), int(std::lround(canvas.height() * scale)));
    QImage page(graph + QSize(40, 30), QImage::Format_RGB32);
    if (dpi) {
        page.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        page.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    }
    page.fill(Qt::white);
    {
        QPainter g(&page);
        m_wnd->graphPagePaint(g);
    }
    // The black outline's corners at the top-left and at the graph's size, nothing beyond.
    const auto black = [&](int x, int y) { return (page.pixel(x, y) & 0xFFFFFF) == 0; };
    QVERIFY(black(0, 0));
    QVERIFY(black(graph.width() - 1, graph.height() / 2));
    QVERIFY(black(graph.width() / 2, graph.height() - 1));
    QVERIFY(!black(graph.width() + 1, graph.height() / 2));
    QVERIFY(!black(graph.width() / 2, graph.height() + 1));
    for (int x = graph.width() + 1; x < page.width(); ++x)
        QCOMPARE(page.pixel(x, 5), qRgb(255, 255, 255));
}

// export

void TestGraphVector::exportWritesPdfAndSvg_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("pdf") << "graph.pdf";
    QTest::newRow("svg") << "graph.svg";
}

void TestGraphVector::exportWritesPdfAndSvg() {
    QFETCH(QString, name);
    m_wnd->m_strExportFile = m_dir.filePath(name);
    m_wnd->windowExport();
    QVERIFY2(m_wnd->m_messages.isEmpty(), qPrintable(m_wnd->m_messages.join(u'\n')));
    const QByteArray data = fileRead(m_wnd->m_strExportFile);
    const QSize canvas = qvp()->canvasSizeGet();
    if (name.endsWith(QLatin1String(".pdf"))) {
        const PdfFacts pdf = pdfRead(data);
        QVERIFY(pdf.isPdf);
        QCOMPARE(pdf.pages, 1);
        QCOMPARE(pdf.images, 0);
        QVERIFY(pdf.hasFont);
        // The canvas's logical size at the screen's resolution, in whole points.
        const double dpi = qvp()->pictureGet().logicalDpiX();
        QVERIFY2(pdf.media.width() == std::ceil(canvas.width() * 72 / dpi) &&
                     pdf.media.height() == std::ceil(canvas.height() * 72 / dpi),
                 qPrintable(QStringLiteral("%1 x %2").arg(pdf.media.width()).arg(pdf.media.height())));
    } else {
        const SvgFacts svg = svgRead(data);
        QVERIFY(svg.valid);
        QCOMPARE(svg.viewBox, QStringLiteral("0 0 %1 %2").arg(canvas.width()).arg(canvas.height()));
        // Its physical size the screen's, exact to the pixel.
        const double dpi = qvp()->pictureGet().logicalDpiX();
        QCOMPARE(svg.width, QString::number(canvas.width() * 72 / dpi, 'g', 10) + QLatin1String("pt"));
        QCOMPARE(svg.height, QString::number(canvas.height() * 72 / dpi, 'g', 10) + QLatin1String("pt"));
        QCOMPARE(svg.images, 0);
        // The axis labels and numbers as text.
        QVERIFY2(svg.texts.contains(qvp()->axesLabelHorizontalGet()), qPrintable(svg.texts.join(u'|')));
        QVERIFY2(svg.texts.contains(qvp()->axesLabelVerticalGet()), qPrintable(svg.texts.join(u'|')));
        QVERIFY(svg.texts.size() > 4);
    }
    // The window is back to its screen frame.
    QVERIFY(!qvp()->exportBorderVisibleGet());
}

void TestGraphVector::failedExportSaysSoAndLeavesNothing() {
    // Where a folder stands in the way, the writing fails at the very end, and where the folder
    // is a file, at the very start.
    QDir dir(m_dir.path());
    QVERIFY(dir.mkpath(QStringLiteral("taken.pdf")));
    QFile file(dir.filePath(QStringLiteral("plain")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QStringList before = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : {QStringLiteral("taken.pdf"), QStringLiteral("plain/graph.svg")}) {
        m_wnd->m_messages.clear();
        m_wnd->m_strExportFile = dir.filePath(name);
        m_wnd->windowExport();
        QCOMPARE(m_wnd->m_messages.size(), 1);
        QVERIFY(!m_wnd->m_messages.first().isEmpty());
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        QVERIFY(QDir(dir.filePath(QStringLiteral("taken.pdf"))).isEmpty());
    }
}

// copy

void TestGraphVector::copyPutsPictureAndSvgOnClipboard() {
    QGuiApplication::clipboard()->clear();
    m_wnd->windowCopy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    const QImage image = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(image.size(), qvp()->canvasSizeGet());
    QVERIFY(data->hasFormat(QStringLiteral("image/svg+xml")));
    const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
    const SvgFacts facts = svgRead(svg);
    QVERIFY(facts.valid);
    QCOMPARE(facts.images, 0);
    QVERIFY(facts.texts.contains(qvp()->axesLabelHorizontalGet()));
    // The drawing is the copied picture, black outline and all.
    const Difference d =
        differenceMeasure(image, svgRender(svg, image.size()), qvp()->backgroundColorGet(), facts.textBoxes);
    QVERIFY2(d.unexplained == 0 && d.share < kMaxShare, qPrintable(d.text()));
}

int main(int argc, char** argv) {
    CQVPApp app(argc, argv);
    TestGraphVector test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_graphvector.moc"
