// The plot of the real main window as a user meets it: panning with the keys, the scroll bars
// and the mouse, the curve and marked point after typing, label sides, focus, the toolbar,
// printing with and without a page setup, copy and export, and the page setup string.

#include "controlget.h"
#include "graphpaper/cqvp.h"
#include "graphpaper/cqvpapp.h"
#include "graphpaper/plotpainter.h"
#include "model/cequation.h"
#include "model/cvariable.h"
#include "model/resources.h"
#include "platform/pictureexport.h"
#include "ui/dialogs/wndgraphprops.h"
#include "ui/main/ccanvas.h"
#include "ui/main/pagesetup.h"
#include "ui/main/wndgraph.h"
#include "windowpixels.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

constexpr QRgb kRed = 0xFF0000;

// What the canvas shows in its window, at ratio 1.
QImage shownGet(const QWidget* canvas) {
    return windowPixels(canvas).convertToFormat(QImage::Format_RGB32);
}

QRgb rgbAt(const QImage& img, int x, int y) {
    return img.pixel(x, y) & 0xFFFFFF;
}

// Text and outlines: every channel dark. Red dots, grid and background are not.
bool isDark(QRgb c) {
    return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
}

int darkPixels(const QImage& img, const QRect& zone) {
    int n = 0;
    const QRect r = zone & img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += isDark(rgbAt(img, x, y));
    return n;
}

// Every pixel of the picture's outermost ring is black.
bool blackOutline(const QImage& img) {
    const int w = img.width(), h = img.height();
    for (int x = 0; x < w; ++x)
        if (rgbAt(img, x, 0) != 0 || rgbAt(img, x, h - 1) != 0) return false;
    for (int y = 0; y < h; ++y)
        if (rgbAt(img, 0, y) != 0 || rgbAt(img, w - 1, y) != 0) return false;
    return true;
}

// Where two pictures of the same size differ, as text for a failure message.
QString differenceGet(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return QStringLiteral("sizes differ");
    QRect where;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                where |= QRect(x, y, 1, 1);
                ++n;
            }
    return QStringLiteral("%1 pixels differ within (%2, %3) %4 x %5")
        .arg(n)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height());
}

bool sameCursor(const QCursor& c, const std::optional<QCursor>& expected, Qt::CursorShape fallback) {
    if (!expected) return c.shape() == fallback;
    return c.shape() == expected->shape() && c.hotSpot() == expected->hotSpot() &&
           c.pixmap().toImage() == expected->pixmap().toImage();
}

// A main window whose modal dialogs answer as the test says: the print dialog prints to a PDF
// file (or is cancelled), the page setup dialog picks a layout (or is cancelled), messages and
// exported pictures are kept.
class TestWnd : public wndGraph {
public:
    bool m_bPrintConfirm = true;
    QString m_strPrintFile;
    int m_nPrintDialogs = 0;
    QPageLayout m_printLayout;
    std::optional<QPageLayout> m_pageSetupChoice;
    int m_nPageSetupDialogs = 0;
    QPageLayout m_pageSetupLayoutIn;
    QStringList m_messages;
    QString m_strExportFile;
    int m_nExports = 0;

    bool dlgPrintRun(QPrinter& printer) override {
        ++m_nPrintDialogs;
        m_printLayout = printer.pageLayout();
        if (!m_bPrintConfirm) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_strPrintFile);
        return true;
    }
    bool dlgPageSetupRun(QPrinter& printer) override {
        ++m_nPageSetupDialogs;
        m_pageSetupLayoutIn = printer.pageLayout();
        if (!m_pageSetupChoice) return false;
        printer.setPageLayout(*m_pageSetupChoice);
        return true;
    }
    void messageShow(const QString& text) override { m_messages << text; }
    void pictureExportRun(const QImage& picture) override {
        ++m_nExports;
        kw::pictureWrite(picture, m_strExportFile, QString());
    }
};

// Counts the key presses that reach a widget.
class KeyCounter : public QObject {
public:
    int m_nKeys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++m_nKeys;
        return false;
    }
};

bool samePageLayout(const QPageLayout& a, const QPageLayout& b) {
    return a.pageSize().id() == b.pageSize().id() &&
           a.pageSize().definitionSize() == b.pageSize().definitionSize() &&
           a.pageSize().definitionUnits() == b.pageSize().definitionUnits() &&
           a.orientation() == b.orientation() && a.units() == b.units() && a.margins() == b.margins();
}

const QPageLayout kA5Landscape(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5),
                               QPageLayout::Millimeter);

// What the PDF file says about itself: its page count, the first page's media box (points) and
// whether it holds an image of the given size.
struct PdfFacts {
    bool isPdf = false;
    int pages = 0;
    QSizeF media;
    bool hasImage = false;
};

PdfFacts pdfRead(const QString& path, QSize image) {
    PdfFacts f;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return f;
    const QByteArray data = file.readAll();
    const QString text = QString::fromLatin1(data);
    f.isPdf = data.startsWith("%PDF");
    f.pages = int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"))
            .match(text);
    if (m.hasMatch()) f.media = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QRegularExpression width(QStringLiteral("/Width\\s+%1\\b").arg(image.width()));
    const QRegularExpression height(QStringLiteral("/Height\\s+%1\\b").arg(image.height()));
    f.hasImage = text.contains(width) && text.contains(height);
    return f;
}

} // namespace

class TestPlot : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void arrowKeysScroll_data();
    void arrowKeysScroll();
    void scrollBarSteps_data();
    void scrollBarSteps();
    void dragKeepsGrabbedPointUnderMouse();
    void mouseEnterCursor();
    void typingDrawsCurveAndRedPointOnce();
    void choosingTheCalculatedVariableRedrawsOnce();
    void keystrokesRedrawOnlyWhatChanged_data();
    void keystrokesRedrawOnlyWhatChanged();
    void windowShowsEveryPassAsDrawn();
    void eachGraphSettingRedrawsAsAFullPass_data();
    void eachGraphSettingRedrawsAsAFullPass();
    void markedPointLabelSide_data();
    void markedPointLabelSide();
    void drawPointLabelAndGuides_data();
    void drawPointLabelAndGuides();
    void focusRingAndInsetCorners();
    void horizontalChoiceReplacesTypedLabel();
    void toolbarButtons_data();
    void toolbarButtons();
    void toolbarCommands();
    void axesAndGridStayInStep_data();
    void axesAndGridStayInStep();
    void printWithDefaultPageSetup();
    void printWithConfirmedPageSetup();
    void cancelledPrintPrintsNothing();
    void printFailureIsReported();
    void printedPageIsThePictureWithBlackFrame();
    void copyAndExportAreCanvasSizedWithBlackOutline();
    void pageSetupString_data();
    void pageSetupString();
    void pageSetupStringRejectsGarbage_data();
    void pageSetupStringRejectsGarbage();
    void curvesAreContinuous_data();
    void curvesAreContinuous();
    void farScrollNumbersDiffer();
    void zoomingInKeepsAScale_data();
    void zoomingInKeepsAScale();
    void numbersAreNeverCutByTheFrame_data();
    void numbersAreNeverCutByTheFrame();

private:
    TestWnd* m_wnd = nullptr;
    QTemporaryDir m_dir;

    CQVP* qvp() const { return m_wnd->qvpGet(); }
    CEquation* equ() const { return m_wnd->equationCurrentGet(); }
    QLineEdit* field(int row) const { return equ()->m_variable.at(size_t(row))->m_edit; }
    // Displacement's final position typed in one keystroke (the old text selected first).
    void xfType(const QString& text) {
        QLineEdit* xf = field(1);
        xf->setFocus();
        xf->selectAll();
        QTest::keyClicks(xf, text);
    }
    // Chooses the concept with this title in the topic and concept pop-ups.
    bool conceptChoose(const QString& title) {
        for (int t = 0; t < m_wnd->pmList(1)->count(); ++t) {
            m_wnd->pmList(1)->setCurrentIndex(t);
            const int e = m_wnd->pmList(2)->findText(title);
            if (e < 0) continue;
            m_wnd->pmList(2)->setCurrentIndex(e);
            return true;
        }
        return false;
    }
    // Centres the view on p at the given world units per pixel and redraws.
    void viewSet(const CQVRealPoint& p, double pixelSize) {
        qvp()->uniCenterSet(p);
        qvp()->uniPixelSizeUpdate(pixelSize);
        m_wnd->uniRectUpdate();
        m_wnd->draw(true);
    }
};

void TestPlot::init() {
    QVERIFY(m_dir.isValid());
    m_wnd = new TestWnd;
    QVERIFY(QTest::qWaitForWindowExposed(m_wnd));
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QVERIFY(m_wnd->graphVisibleGet());
    QCOMPARE(m_wnd->canvasPlot->size(), QSize(666, 170));
    // The canvas paints all of the plot once it is shown; later redraws repaint what changed.
    QCoreApplication::processEvents();
}

void TestPlot::cleanup() {
    delete m_wnd;
    m_wnd = nullptr;
}

// keys

void TestPlot::arrowKeysScroll_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("dx"); // fraction of the visible width
    QTest::addColumn<double>("dy");
    QTest::addColumn<bool>("passedOn");
    QTest::newRow("right") << int(Qt::Key_Right) << 0.01 << 0.0 << false;
    QTest::newRow("left") << int(Qt::Key_Left) << -0.01 << 0.0 << false;
    QTest::newRow("up") << int(Qt::Key_Up) << 0.0 << 0.01 << false;
    QTest::newRow("down") << int(Qt::Key_Down) << 0.0 << -0.01 << false;
    QTest::newRow("letter") << int(Qt::Key_A) << 0.0 << 0.0 << true;
}

void TestPlot::arrowKeysScroll() {
    QFETCH(int, key);
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(bool, passedOn);
    CCanvas* canvas = m_wnd->canvasPlot;
    canvas->setFocus();
    QVERIFY(canvas->hasFocus());
    KeyCounter parentKeys;
    canvas->parentWidget()->installEventFilter(&parentKeys);
    const CQVRealPoint c0 = qvp()->uniCenterGet();
    const CQVRealRect r0 = qvp()->uniRectGet();
    const int paints = canvas->paintCountGet();

    QTest::keyClick(canvas, Qt::Key(key));

    const CQVRealPoint c1 = qvp()->uniCenterGet();
    QVERIFY(qFuzzyCompare(1 + c1.m_fX - c0.m_fX, 1 + dx * r0.widthGet()));
    QVERIFY(qFuzzyCompare(1 + c1.m_fY - c0.m_fY, 1 + dy * r0.heightGet()));
    QCOMPARE(qvp()->uniRectGet().widthGet(), r0.widthGet());
    QCOMPARE(parentKeys.m_nKeys, passedOn ? 1 : 0);
    // A move is redrawn and on screen at once; a key passed on draws nothing.
    QCOMPARE(canvas->paintCountGet() - paints, passedOn ? 0 : 1);
}

// scroll bars

void TestPlot::scrollBarSteps_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("how"); // a click on an arrow or the track, or a thumb moved by d
    QTest::addColumn<int>("d");
    QTest::addColumn<double>("fraction"); // towards larger values: right, or down
    QTest::newRow("hor arrow right") << "sbHor"
                                     << "arrow" << 1 << 0.01;
    QTest::newRow("hor arrow left") << "sbHor"
                                    << "arrow" << -1 << -0.01;
    QTest::newRow("hor track right") << "sbHor"
                                     << "track" << 1 << 0.1;
    QTest::newRow("hor track left") << "sbHor"
                                    << "track" << -1 << -0.1;
    QTest::newRow("hor thumb +11") << "sbHor"
                                   << "thumb" << 11 << 0.5;
    QTest::newRow("hor thumb -40") << "sbHor"
                                   << "thumb" << -40 << -0.5;
    QTest::newRow("hor thumb +10") << "sbHor"
                                   << "thumb" << 10 << 0.1;
    QTest::newRow("hor thumb +2") << "sbHor"
                                  << "thumb" << 2 << 0.0;
    QTest::newRow("hor thumb -9") << "sbHor"
                                  << "thumb" << -9 << 0.0;
    QTest::newRow("ver arrow down") << "sbVer"
                                    << "arrow" << 1 << 0.01;
    QTest::newRow("ver arrow up") << "sbVer"
                                  << "arrow" << -1 << -0.01;
    QTest::newRow("ver track down") << "sbVer"
                                    << "track" << 1 << 0.1;
    QTest::newRow("ver track up") << "sbVer"
                                  << "track" << -1 << -0.1;
    QTest::newRow("ver thumb +50") << "sbVer"
                                   << "thumb" << 50 << 0.5;
    QTest::newRow("ver thumb -5") << "sbVer"
                                  << "thumb" << -5 << 0.0;
}

void TestPlot::scrollBarSteps() {
    QFETCH(QString, bar);
    QFETCH(QString, how);
    QFETCH(int, d);
    QFETCH(double, fraction);
    QScrollBar* sb = bar == QLatin1String("sbHor") ? m_wnd->sbHor : m_wnd->sbVer;
    const bool hor = sb == m_wnd->sbHor;
    QCOMPARE(sb->value(), 50);
    QCOMPARE(sb->singleStep(), 1);
    QCOMPARE(sb->pageStep(), 10);
    const CQVRealPoint c0 = qvp()->uniCenterGet();
    const CQVRealRect r0 = qvp()->uniRectGet();
    const int paints = m_wnd->canvasPlot->paintCountGet();

    if (how == QLatin1String("thumb")) {
        // The thumb dragged and let go: the bar reports its new value only then.
        sb->setSliderDown(true);
        sb->setSliderPosition(50 + d);
        QCOMPARE(sb->value(), 50);
        sb->setSliderDown(false);
    } else {
        QStyleOptionSlider opt;
        opt.initFrom(sb);
        opt.orientation = sb->orientation();
        opt.minimum = sb->minimum();
        opt.maximum = sb->maximum();
        opt.sliderPosition = opt.sliderValue = sb->value();
        opt.singleStep = sb->singleStep();
        opt.pageStep = sb->pageStep();
        opt.subControls = QStyle::SC_All;
        const bool arrow = how == QLatin1String("arrow");
        const QStyle::SubControl part =
            arrow ? (d > 0 ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine)
                  : (d > 0 ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
        const QRect r = sb->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, sb);
        QVERIFY2(r.isValid(), qPrintable(how));
        QTest::mouseClick(sb, Qt::LeftButton, {}, r.center());
    }

    const CQVRealPoint c1 = qvp()->uniCenterGet();
    const double expectedX = hor ? fraction * r0.widthGet() : 0;
    const double expectedY = hor ? 0 : -fraction * r0.heightGet(); // down is towards smaller y
    QVERIFY2(qFuzzyCompare(1 + c1.m_fX - c0.m_fX, 1 + expectedX),
             qPrintable(QString::number(c1.m_fX - c0.m_fX)));
    QVERIFY2(qFuzzyCompare(1 + c1.m_fY - c0.m_fY, 1 + expectedY),
             qPrintable(QString::number(c1.m_fY - c0.m_fY)));
    // The thumb is back in the middle, and a move reached the screen.
    QCOMPARE(sb->value(), 50);
    QCOMPARE(sb->sliderPosition(), 50);
    QCOMPARE(m_wnd->canvasPlot->paintCountGet() - paints, fraction != 0 ? 1 : 0);
}

// mouse

void TestPlot::dragKeepsGrabbedPointUnderMouse() {
    CCanvas* canvas = m_wnd->canvasPlot;
    QVERIFY(sameCursor(canvas->cursor(), res::handopen(), Qt::OpenHandCursor));
    const QPoint p0(200, 80);
    const CQVRealPoint grabbed(qvp()->mapWndXToUniX(p0.x()), qvp()->mapWndYToUniY(p0.y()));
    const double tolerance = qvp()->uniPixelSizeGet() * 1e-6;

    QTest::mousePress(canvas, Qt::LeftButton, {}, p0);
    QVERIFY(canvas->hasFocus());
    QVERIFY(sameCursor(canvas->cursor(), res::handgrab(), Qt::ClosedHandCursor));
    QVERIFY(m_wnd->m_ptUniStart.has_value());
    QPoint last = p0;
    for (const QPoint p : {QPoint(260, 40), QPoint(30, 150), QPoint(30, 150), QPoint(611, 3)}) {
        const CQVRealPoint c0 = qvp()->uniCenterGet();
        const int paints = canvas->paintCountGet();
        QTest::mouseMove(canvas, p);
        // Every drag event that moves the view repaints; one without movement leaves it.
        QCOMPARE(canvas->paintCountGet() - paints, p == last ? 0 : 1);
        QCOMPARE(qvp()->uniCenterGet() == c0, p == last);
        QVERIFY(std::fabs(qvp()->mapWndXToUniX(p.x()) - grabbed.m_fX) <= tolerance);
        QVERIFY(std::fabs(qvp()->mapWndYToUniY(p.y()) - grabbed.m_fY) <= tolerance);
        last = p;
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(611, 3));
    QVERIFY(!m_wnd->m_ptUniStart.has_value());
    QVERIFY(sameCursor(canvas->cursor(), res::handopen(), Qt::OpenHandCursor));

    // Wild positions keep the world finite; moves without a drag in progress do nothing.
    QTest::mousePress(canvas, Qt::LeftButton, {}, p0);
    m_wnd->canvasPlot_MouseDrag(QPoint(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()));
    m_wnd->canvasPlot_MouseDrag(QPoint(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, p0);
    QVERIFY(std::isfinite(qvp()->uniCenterGet().m_fX) && std::isfinite(qvp()->uniCenterGet().m_fY));
    const CQVRealPoint c = qvp()->uniCenterGet();
    m_wnd->canvasPlot_MouseDrag(QPoint(10, 10));
    QCOMPARE(qvp()->uniCenterGet(), c);
}

void TestPlot::mouseEnterCursor() {
    CCanvas* canvas = m_wnd->canvasPlot;
    m_wnd->m_bWndActive = false;
    m_wnd->canvasPlot_MouseEnter();
    QVERIFY(!canvas->testAttribute(Qt::WA_SetCursor));
    m_wnd->m_bWndActive = true;
    m_wnd->canvasPlot_MouseEnter();
    QVERIFY(sameCursor(canvas->cursor(), res::handopen(), Qt::OpenHandCursor));
}

// the curve and the marked point

void TestPlot::typingDrawsCurveAndRedPointOnce() {
    CCanvas* canvas = m_wnd->canvasPlot;
    const int paints = canvas->paintCountGet();
    xfType(QStringLiteral("5"));
    // One keystroke: one solve written back and one render on screen.
    QCOMPARE(canvas->paintCountGet() - paints, 1);
    QCOMPARE(m_wnd->editEquation->toPlainText(), QStringLiteral("5m = 5m - 0m"));
    QCOMPARE(field(2)->text(), QStringLiteral("5"));

    const QImage pic = qvp()->pictureGet();
    QCOMPARE(shownGet(canvas), pic);
    // d = xf - xi against xf: the line y = x, a red dot on every column it crosses, away from
    // the axes and the texts drawn over the plot.
    const int axisCol = qvp()->mapUniXToWndX(0), axisRow = qvp()->mapUniYToWndY(0);
    int checked = 0;
    for (int i = 0; i < pic.width(); ++i) {
        const int row = qvp()->mapUniYToWndY(qvp()->mapWndXToUniX(i));
        if (row < 30 || row > pic.height() - 30 || std::abs(row - axisRow) < 25 || std::abs(i - axisCol) < 25)
            continue;
        QVERIFY2(rgbAt(pic, i, row) == kRed && rgbAt(pic, i - 1, row - 1) == kRed,
                 qPrintable(QString::number(i)));
        ++checked;
    }
    QVERIFY(checked > 20);
    // The marked point (5, 5): a red disc.
    const int px = qvp()->mapUniXToWndX(5), py = qvp()->mapUniYToWndY(5);
    for (int dx = -2; dx <= 2; ++dx)
        QCOMPARE(rgbAt(pic, px + dx, py), kRed);

    // A result longer than its field shows from its start.
    xfType(QStringLiteral("-0.123456789012345678"));
    QVERIFY(field(2)->text().size() > 15);
    QCOMPARE(field(2)->cursorPosition(), 0);
}

void TestPlot::choosingTheCalculatedVariableRedrawsOnce() {
    CCanvas* canvas = m_wnd->canvasPlot;
    const QString vertical = qvp()->axesLabelVerticalGet();
    const int paints = canvas->paintCountGet();
    QRadioButton* xi = equ()->m_variable.at(0)->m_rb;
    QTest::mouseClick(xi, Qt::LeftButton, {}, QPoint(6, xi->height() / 2));
    QVERIFY(xi->isChecked());
    // Both axis labels follow, and the plot with them is drawn and shown once.
    QCOMPARE(canvas->paintCountGet() - paints, 1);
    QVERIFY(qvp()->axesLabelVerticalGet() != vertical);
    QVERIFY(qvp()->axesLabelVerticalGet().contains(QLatin1String("xi")));
    QCOMPARE(shownGet(canvas), qvp()->pictureGet());
}

void TestPlot::keystrokesRedrawOnlyWhatChanged_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("typed");
    QTest::addColumn<QStringList>("texts");
    // "<right>" presses the right arrow on the plot: the view moves, and so does all of the paper.
    QTest::newRow("line through the axis numbers")
        << QString() << 1 << QStringList{"5", "-20", "0", "<right>", "37", "abc", "1e6", "-3"};
    QTest::newRow("two roots") << QStringLiteral("Uniform Acceleration (a, d, t, vi)") << 1
                               << QStringList{"2", "-3", "<right>", "0.5", "40", "-0.01"};
}

void TestPlot::keystrokesRedrawOnlyWhatChanged() {
    QFETCH(QString, title);
    QFETCH(int, typed);
    QFETCH(QStringList, texts);
    if (!title.isEmpty()) {
        bool found = false;
        for (int t = 0; t < m_wnd->pmList(1)->count() && !found; ++t) {
            m_wnd->pmList(1)->setCurrentIndex(t);
            const int e = m_wnd->pmList(2)->findText(title);
            if (e >= 0) m_wnd->pmList(2)->setCurrentIndex(e);
            found = e >= 0;
        }
        QVERIFY(found);
        for (const auto& v : equ()->m_variable)
            if (!v->m_edit->isReadOnly()) v->m_edit->setText(QStringLiteral("10"));
    }
    const QSize canvas = qvp()->canvasSizeGet();
    const qint64 whole = qint64(canvas.width()) * canvas.height();
    for (const QString& text : texts) {
        const CPlotScene before = m_wnd->canvasPlot->sceneGet();
        const auto changedArea = [&] {
            qint64 area = 0;
            for (const QRect& r : m_wnd->canvasPlot->sceneGet().changedRegionFrom(before))
                area += qint64(r.width()) * r.height();
            return area;
        };
        if (text == QLatin1String("<right>")) {
            // The view moved: every line and number moved with it.
            QTest::keyClick(m_wnd->canvasPlot, Qt::Key_Right);
            const qint64 changed = changedArea();
            QVERIFY2(changed > whole / 2, qPrintable(QString::number(changed)));
        } else {
            QLineEdit* edit = field(typed);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
            // The view did not move: only the strips the old and new curve cross were repainted
            // (none when the last key left the curve as it was, as "c" does after "ab")...
            const qint64 changed = changedArea();
            QVERIFY2(changed < whole / 2, qPrintable(text + QLatin1String(": ") + QString::number(changed)));
        }
        // ...and the window shows exactly what a full pass draws (inside the focus ring).
        const QRect inside = m_wnd->canvasPlot->rect().adjusted(2, 2, -2, -2);
        const QImage shown = shownGet(m_wnd->canvasPlot).copy(inside);
        const QImage full = qvp()->pictureGet().copy(inside);
        QVERIFY2(shown == full, qPrintable(text + QLatin1String(": ") + differenceGet(shown, full)));
    }
}

// The canvas repaints where the description changed: whatever moved it, the window shows exactly
// the picture of the last pass (inside the focus ring).
void TestPlot::windowShowsEveryPassAsDrawn() {
    CCanvas* canvas = m_wnd->canvasPlot;
    const QRect inside = canvas->rect().adjusted(2, 2, -2, -2);
    const auto check = [&](const char* what) {
        const QImage shown = windowPixels(canvas).convertToFormat(QImage::Format_RGB32).copy(inside);
        const QImage drawn = qvp()->pictureGet().copy(inside);
        QVERIFY2(shown == drawn,
                 qPrintable(QString::fromLatin1(what) + QLatin1String(": ") + differenceGet(shown, drawn)));
    };
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(200, 80));
    QTest::mouseMove(canvas, QPoint(233, 61));
    check("drag");
    QTest::mouseMove(canvas, QPoint(150, 120));
    // Part of the canvas painted again, as when a window over it goes away.
    canvas->repaint(QRect(101, 37, 90, 51));
    check("drag, part painted again");
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(150, 120));
    QTest::keyClick(canvas, Qt::Key_Right);
    check("arrow key");
    m_wnd->zoomIn();
    check("zoom");
    // A keystroke over the same view builds on the picture and repaints what changed.
    xfType(QStringLiteral("7"));
    check("keystroke");
    // A copy draws the picture with the export frame, off screen, and then the plot again: the
    // frame changed, so all of it.
    m_wnd->windowCopy();
    check("copy");
}

namespace {

// Every setting Graph Properties offers, changed as the dialog changes it: on the graph paper,
// then one redraw of the window.
struct SettingChange {
    const char* name;
    void (*apply)(CQVP&);
};
const SettingChange kSettingChanges[] = {
    {"axes hidden", [](CQVP& q) { q.axesVisibleSet(false); }},
    {"grid hidden", [](CQVP& q) { q.gridVisibleSet(false); }},
    {"axes thickness 3", [](CQVP& q) { q.axesThicknessSet(3); }},
    {"grid thickness 2", [](CQVP& q) { q.gridThicknessSet(2); }},
    {"grid spacing 4", [](CQVP& q) { q.gridSpacingSet(4); }},
    {"digits 4", [](CQVP& q) { q.axesValuesDigitsSet(4); }},
    {"labels hidden", [](CQVP& q) { q.axesShowLabelsSet(false); }},
    {"numbers hidden", [](CQVP& q) { q.axesShowValuesSet(false); }},
    {"horizontal label", [](CQVP& q) { q.axesLabelHorizontalSet(QStringLiteral("time of flight")); }},
    {"vertical label", [](CQVP& q) { q.axesLabelVerticalSet(QStringLiteral("height")); }},
    {"axes colour", [](CQVP& q) { q.axesColorSet(0x008000); }},
    {"grid colour", [](CQVP& q) { q.gridColorSet(0xFFE0E0); }},
    {"background colour", [](CQVP& q) { q.backgroundColorSet(0xFFFFE0); }},
    {"labels font",
     [](CQVP& q) {
         q.axesLabelsFontSet(CQVFont(QStringLiteral("DejaVu Serif"), 700, true, 14, false, false, 0x800000));
     }},
    {"numbers font",
     [](CQVP& q) {
         q.axesValuesFontSet(
             CQVFont(QStringLiteral("DejaVu Sans Mono"), 400, false, 8, false, true, 0x000080));
     }},
};

} // namespace

void TestPlot::eachGraphSettingRedrawsAsAFullPass_data() {
    QTest::addColumn<int>("change");
    for (int k = 0; k < int(std::size(kSettingChanges)); ++k)
        QTest::newRow(kSettingChanges[k].name) << k;
}

// Whatever a setting changes, the redraw after it shows exactly what a full pass with that
// setting draws: no pixel of the earlier settings stays behind.
void TestPlot::eachGraphSettingRedrawsAsAFullPass() {
    QFETCH(int, change);
    const auto restore = qScopeGuard([this] {
        qvp()->prefsUseDefaults();
        m_wnd->draw(true);
    });
    xfType(QStringLiteral("37"));
    kSettingChanges[change].apply(*qvp());
    m_wnd->draw(true);
    CCanvas* canvas = m_wnd->canvasPlot;
    const QRect inside = canvas->rect().adjusted(2, 2, -2, -2);
    // The canvas repainted only where the description changed; the picture is all of it.
    const QImage shown = shownGet(canvas).copy(inside);
    const QImage full = qvp()->pictureGet().copy(inside);
    QVERIFY2(shown == full, qPrintable(differenceGet(shown, full)));
}

void TestPlot::markedPointLabelSide_data() {
    QTest::addColumn<QString>("xf");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("above");
    // The line y = x runs below the point on the left and above it on the right.
    QTest::newRow("negative x: left, above") << "-20" << false << true;
    QTest::newRow("positive x: right, below") << "20" << true << false;
}

void TestPlot::markedPointLabelSide() {
    QFETCH(QString, xf);
    QFETCH(bool, right);
    QFETCH(bool, above);
    xfType(xf);
    const double v = xf.toDouble();
    // A close view on the point, with the axes, their numbers and labels out of the picture.
    viewSet(CQVRealPoint(v, v), 0.05);
    QCOMPARE(equ()->m_bLabelRight, right);
    QCOMPARE(equ()->m_bLabelAbove, above);

    const QImage pic = qvp()->pictureGet();
    const int px = qvp()->mapUniXToWndX(v), py = qvp()->mapUniYToWndY(v);
    const QRect band(0, above ? py - 30 : py + 1, 1, 29);
    const QRect left = band.adjusted(px - 150, 0, px - 5, 0);
    const QRect rightZone = band.adjusted(px + 5, 0, px + 150, 0);
    QVERIFY(darkPixels(pic, right ? rightZone : left) > 20);
    QCOMPARE(darkPixels(pic, right ? left : rightZone), 0);
}

void TestPlot::drawPointLabelAndGuides_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("axes");
    QTest::addColumn<bool>("label");
    QTest::addColumn<bool>("guides");
    QTest::newRow("point with axes") << 5.0 << 3.0 << true << true << true;
    QTest::newRow("origin: no label") << 0.0 << 0.0 << true << false << false;
    QTest::newRow("axes hidden: no guides") << 5.0 << 3.0 << false << true << false;
}

void TestPlot::drawPointLabelAndGuides() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, axes);
    QFETCH(bool, label);
    QFETCH(bool, guides);
    qvp()->uniCenterSet(CQVRealPoint(0, 0));
    qvp()->uniPixelSizeUpdate(0.1);
    m_wnd->uniRectUpdate();
    qvp()->axesVisibleSet(axes);
    QImage img(qvp()->pictureGet().size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    CPlotScene scene;
    scene.reset(img.size(), img.dotsPerMeterX(), img.dotsPerMeterY());
    m_wnd->drawPoint(scene, CQVRealPoint(x, y), true, true, kRed, true, true, true);
    {
        QPainter g(&img);
        plotSceneDraw(scene, g, QRegion(img.rect()));
    }
    const int px = qvp()->mapUniXToWndX(x), py = qvp()->mapUniYToWndY(y);
    QCOMPARE(rgbAt(img, px, py), kRed);
    QCOMPARE(rgbAt(img, px + 3, py), kRed);
    QCOMPARE(darkPixels(img, img.rect()) > 0, label);
    // The dotted guides run from the axes to the point: red dots on the point's row left of
    // the disc and on its column below it.
    int redOnGuides = 0;
    for (int i = qvp()->mapUniXToWndX(0); i < px - 4; ++i)
        redOnGuides += rgbAt(img, i, py) == kRed;
    for (int j = qvp()->mapUniYToWndY(0); j > py + 4; --j)
        redOnGuides += rgbAt(img, px, j) == kRed;
    QCOMPARE(redOnGuides > 0, guides);
}

// focus

void TestPlot::focusRingAndInsetCorners() {
    CCanvas* canvas = m_wnd->canvasPlot;
    const QRgb ring = canvas->palette().color(QPalette::Highlight).rgb() & 0xFFFFFF;
    QVERIFY(canvas->focusPolicy() & Qt::TabFocus);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(canvas->hasFocus());
    QVERIFY(qvp()->canvasHasFocusGet());
    QImage shot = canvas->grab().toImage();
    QCOMPARE(rgbAt(shot, 0, 50), ring);
    QCOMPARE(rgbAt(shot, shot.width() - 1, 50), ring);

    m_wnd->pmList(1)->setFocus();
    QVERIFY(!canvas->hasFocus());
    QVERIFY(!qvp()->canvasHasFocusGet());
    shot = canvas->grab().toImage();
    QVERIFY(rgbAt(shot, 0, 50) != ring);
    QCOMPARE(shot, qvp()->pictureGet().convertToFormat(shot.format()));
}

// axis labels

void TestPlot::horizontalChoiceReplacesTypedLabel() {
    QComboBox* pm = m_wnd->pmList(3);
    QCOMPARE(pm->count(), 2);
    wndGraphPaperProperties* dlg = wndGraphPaperProperties::showInstance(m_wnd);
    QVERIFY(dlg);
    ctl<QLineEdit>(dlg, "editAxesLabelHor")->setText(QStringLiteral("my own label"));
    QCOMPARE(qvp()->axesLabelHorizontalGet(), QStringLiteral("my own label"));

    const int paints = m_wnd->canvasPlot->paintCountGet();
    pm->setCurrentIndex(1 - pm->currentIndex());
    QCOMPARE(qvp()->axesLabelHorizontalGet(), pm->currentText());
    QCOMPARE(qvp()->axesLabelHorizontalDefaultGet(), pm->currentText());
    QCOMPARE(ctl<QLineEdit>(dlg, "editAxesLabelHor")->text(), pm->currentText());
    QCOMPARE(m_wnd->canvasPlot->paintCountGet() - paints, 1);
    wndGraphPaperProperties::closeIfOpen();

    // With the graph hidden the label still follows, and nothing is drawn.
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QVERIFY(!m_wnd->graphVisibleGet());
    qvp()->axesLabelHorizontalSet(QStringLiteral("typed"));
    const int hiddenPaints = m_wnd->canvasPlot->paintCountGet();
    pm->setCurrentIndex(1 - pm->currentIndex());
    QCOMPARE(qvp()->axesLabelHorizontalGet(), pm->currentText());
    QCOMPARE(m_wnd->canvasPlot->paintCountGet(), hiddenPaints);
}

// toolbar

void TestPlot::toolbarButtons_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("toggle");
    QTest::newRow("1") << 1 << "Export Graph" << false;
    QTest::newRow("2") << 2 << "Print Graph" << false;
    QTest::newRow("3") << 3 << "Copy Graph" << false;
    QTest::newRow("4") << 4 << "Best Fit" << false;
    QTest::newRow("5") << 5 << "Zoom In" << false;
    QTest::newRow("6") << 6 << "Zoom Out" << false;
    QTest::newRow("7") << 7 << "Toggle Axes" << true;
    QTest::newRow("8") << 8 << "Toggle Grid" << true;
}

void TestPlot::toolbarButtons() {
    QFETCH(int, index);
    QFETCH(QString, tag);
    QFETCH(bool, toggle);
    QToolButton* bb = m_wnd->bbGraph(index);
    QCOMPARE(bb->toolTip(), tag);
    QCOMPARE(bb->accessibleName(), tag);
    QVERIFY(!bb->icon().isNull());
    QVERIFY(bb->text().isEmpty() || bb->toolButtonStyle() == Qt::ToolButtonIconOnly);
    QCOMPARE(bb->isCheckable(), toggle);
}

void TestPlot::toolbarCommands() {
    m_wnd->m_bPrintConfirm = false;
    QTest::mouseClick(m_wnd->bbGraph(2), Qt::LeftButton);
    QCOMPARE(m_wnd->m_nPrintDialogs, 1);

    const double size = qvp()->uniPixelSizeGet();
    QTest::mouseClick(m_wnd->bbGraph(5), Qt::LeftButton);
    QVERIFY(qFuzzyCompare(qvp()->uniPixelSizeGet(), size * std::pow(0.75, 1.2)));
    QTest::mouseClick(m_wnd->bbGraph(6), Qt::LeftButton);
    QVERIFY(qFuzzyCompare(qvp()->uniPixelSizeGet(), size));

    const CQVRealPoint fitted = qvp()->uniCenterGet();
    QTest::keyClick(m_wnd->canvasPlot, Qt::Key_Right);
    QVERIFY(qvp()->uniCenterGet() != fitted);
    QTest::mouseClick(m_wnd->bbGraph(4), Qt::LeftButton);
    QCOMPARE(qvp()->uniCenterGet(), fitted);

    m_wnd->m_strExportFile = m_dir.filePath(QStringLiteral("toolbar.png"));
    QTest::mouseClick(m_wnd->bbGraph(1), Qt::LeftButton);
    QCOMPARE(m_wnd->m_nExports, 1);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(m_wnd->bbGraph(3), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->image().size(), m_wnd->canvasPlot->size());
}

void TestPlot::axesAndGridStayInStep_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("how");
    for (int button : {7, 8}) {
        const QByteArray what = button == 7 ? "axes" : "grid";
        QTest::newRow(what + " by command") << button << "command";
        QTest::newRow(what + " by button") << button << "button";
        QTest::newRow(what + " by dialog") << button << "dialog";
    }
}

void TestPlot::axesAndGridStayInStep() {
    QFETCH(int, button);
    QFETCH(QString, how);
    const bool axes = button == 7;
    auto shown = [&] { return axes ? qvp()->axesVisibleGet() : qvp()->gridVisibleGet(); };
    QToolButton* bb = m_wnd->bbGraph(button);
    QVERIFY(shown() && bb->isChecked());

    wndGraphPaperProperties* dlg = nullptr;
    if (how == QLatin1String("dialog")) {
        dlg = wndGraphPaperProperties::showInstance(m_wnd);
        QVERIFY(dlg);
        // Its controls take clicks while it is the application's active window (the headless
        // platform may drop a request made while another activation is on its way: ask again).
        QPointer<QWidget> w(dlg);
        QVERIFY(QTest::qWaitFor([w] {
            if (!w || QApplication::activeWindow() == w) return true;
            w->activateWindow();
            return false;
        }));
        QVERIFY(ctl<QCheckBox>(dlg, "cbShowAxes")->isEnabled());
    }
    for (const bool expected : {false, true}) {
        if (how == QLatin1String("command"))
            axes ? m_wnd->axesToggle() : m_wnd->gridToggle(); // what Show Axes / Show Grid run
        else if (how == QLatin1String("button"))
            QTest::mouseClick(bb, Qt::LeftButton);
        else
            (axes ? ctl<QCheckBox>(dlg, "cbShowAxes") : ctl<QCheckBox>(dlg, "cbShowGrid"))->click();
        // One flip, and the toggle button shows it.
        QCOMPARE(shown(), expected);
        QCOMPARE(bb->isChecked(), expected);
    }
    wndGraphPaperProperties::closeIfOpen();
}

// printing

void TestPlot::printWithDefaultPageSetup() {
    m_wnd->m_strPrintFile = m_dir.filePath(QStringLiteral("default.pdf"));
    QTest::mouseClick(m_wnd->bbGraph(2), Qt::LeftButton);
    QCOMPARE(m_wnd->m_nPrintDialogs, 1);
    QVERIFY(m_wnd->m_strPageSetup.isEmpty());
    QVERIFY(samePageLayout(m_wnd->m_printLayout, QPrinter(QPrinter::ScreenResolution).pageLayout()));

    const PdfFacts pdf = pdfRead(m_wnd->m_strPrintFile, m_wnd->canvasPlot->size());
    QVERIFY(pdf.isPdf);
    QCOMPARE(pdf.pages, 1);
    const QSizeF media = m_wnd->m_printLayout.fullRect(QPageLayout::Point).size();
    QVERIFY(std::fabs(pdf.media.width() - media.width()) < 1 &&
            std::fabs(pdf.media.height() - media.height()) < 1);
    // Drawn, not a picture of the screen put on the page.
    QVERIFY(!pdf.hasImage);
    QVERIFY(m_wnd->m_messages.isEmpty());
    // The graph is back to its screen frame.
    QVERIFY(!qvp()->exportBorderVisibleGet());
    QVERIFY(!isDark(rgbAt(shownGet(m_wnd->canvasPlot), 100, 169)));
}

void TestPlot::printWithConfirmedPageSetup() {
    m_wnd->m_pageSetupChoice = kA5Landscape;
    m_wnd->dlgPageSetup();
    QCOMPARE(m_wnd->m_nPageSetupDialogs, 1);
    QVERIFY(!m_wnd->m_strPageSetup.isEmpty());
    const QString kept = m_wnd->m_strPageSetup;

    m_wnd->m_strPrintFile = m_dir.filePath(QStringLiteral("a5.pdf"));
    m_wnd->dlgPrint();
    QVERIFY(samePageLayout(m_wnd->m_printLayout, kA5Landscape));
    PdfFacts pdf = pdfRead(m_wnd->m_strPrintFile, m_wnd->canvasPlot->size());
    QVERIFY(pdf.isPdf && !pdf.hasImage);
    QCOMPARE(pdf.pages, 1);
    QVERIFY(pdf.media.width() > pdf.media.height()); // landscape
    QVERIFY(std::fabs(pdf.media.width() - 595.3) < 1 && std::fabs(pdf.media.height() - 419.5) < 1);

    // A cancelled page setup opens with the kept setup and keeps it.
    m_wnd->m_pageSetupChoice.reset();
    m_wnd->dlgPageSetup();
    QCOMPARE(m_wnd->m_nPageSetupDialogs, 2);
    QVERIFY(samePageLayout(m_wnd->m_pageSetupLayoutIn, kA5Landscape));
    QCOMPARE(m_wnd->m_strPageSetup, kept);
    m_wnd->m_strPrintFile = m_dir.filePath(QStringLiteral("again.pdf"));
    m_wnd->dlgPrint();
    QVERIFY(samePageLayout(m_wnd->m_printLayout, kA5Landscape));

    // An unreadable kept setup prints with the default one.
    m_wnd->m_strPageSetup = QStringLiteral("not a page setup");
    m_wnd->dlgPrint();
    QVERIFY(samePageLayout(m_wnd->m_printLayout, QPrinter(QPrinter::ScreenResolution).pageLayout()));
}

void TestPlot::cancelledPrintPrintsNothing() {
    m_wnd->m_bPrintConfirm = false;
    m_wnd->m_strPrintFile = m_dir.filePath(QStringLiteral("cancelled.pdf"));
    const QImage before = qvp()->pictureGet();
    const int paints = m_wnd->canvasPlot->paintCountGet();
    m_wnd->dlgPrint();
    QCOMPARE(m_wnd->m_nPrintDialogs, 1);
    QVERIFY(!QFile::exists(m_wnd->m_strPrintFile));
    QCOMPARE(qvp()->pictureGet(), before);
    QCOMPARE(m_wnd->canvasPlot->paintCountGet(), paints);
    QVERIFY(m_wnd->m_messages.isEmpty());
}

void TestPlot::printFailureIsReported() {
    m_wnd->m_strPrintFile = m_dir.filePath(QStringLiteral("no/such/folder/graph.pdf"));
    m_wnd->dlgPrint();
    QCOMPARE(m_wnd->m_messages, QStringList{QStringLiteral("The graph could not be printed.")});
    QVERIFY(!qvp()->exportBorderVisibleGet());
}

void TestPlot::printedPageIsThePictureWithBlackFrame() {
    const QSize size = m_wnd->canvasPlot->size();
    QImage page(size + QSize(100, 80), QImage::Format_RGB32);
    page.fill(Qt::white);
    m_wnd->graphPreExport();
    {
        QPainter g(&page);
        m_wnd->graphPagePaint(g);
    }
    m_wnd->graphPostExport();
    QVERIFY(blackOutline(page.copy(QRect(QPoint(0, 0), size))));
    // Nothing beyond the picture: no scaling, no centring.
    QCOMPARE(darkPixels(page, QRect(size.width(), 0, 100, page.height())), 0);
    QCOMPARE(darkPixels(page, QRect(0, size.height(), page.width(), 80)), 0);
}

// copy and export

void TestPlot::copyAndExportAreCanvasSizedWithBlackOutline() {
    xfType(QStringLiteral("3"));
    QGuiApplication::clipboard()->clear();
    m_wnd->windowCopy();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), m_wnd->canvasPlot->size());
    QVERIFY(blackOutline(copied));

    m_wnd->m_strExportFile = m_dir.filePath(QStringLiteral("graph.png"));
    m_wnd->windowExport();
    const QImage exported(m_wnd->m_strExportFile);
    QCOMPARE(exported.size(), m_wnd->canvasPlot->size());
    QVERIFY(blackOutline(exported));
    QCOMPARE(exported.convertToFormat(QImage::Format_RGB32), copied.convertToFormat(QImage::Format_RGB32));

    // On screen the plot keeps its own frame.
    const QImage shown = shownGet(m_wnd->canvasPlot);
    QVERIFY(!blackOutline(shown));
    QVERIFY(!isDark(rgbAt(shown, 100, shown.height() - 1)));
}

// the page setup string

void TestPlot::pageSetupString_data() {
    QTest::addColumn<QPageLayout>("layout");
    QTest::newRow("A4 portrait, mm") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                    QMarginsF(10, 12.5, 10, 20), QPageLayout::Millimeter);
    QTest::newRow("A5 landscape") << kA5Landscape;
    QTest::newRow("Letter, inches") << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                                   QMarginsF(0.5, 0.5, 0.75, 1), QPageLayout::Inch);
    QTest::newRow("custom size, points")
        << QPageLayout(QPageSize(QSizeF(300.5, 700.25), QPageSize::Point, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    QTest::newRow("custom size, mm") << QPageLayout(
        QPageSize(QSizeF(123.4, 98.7), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
        QPageLayout::Landscape, QMarginsF(1.5, 2, 3, 4), QPageLayout::Millimeter);
}

void TestPlot::pageSetupString() {
    QFETCH(QPageLayout, layout);
    const QString text = kw::pageSetupStringGet(layout);
    const std::optional<QPageLayout> back = kw::pageSetupStringParse(text);
    QVERIFY(back.has_value());
    QVERIFY(samePageLayout(*back, layout));
    QCOMPARE(kw::pageSetupStringGet(*back), text);
}

void TestPlot::pageSetupStringRejectsGarbage_data() {
    QTest::addColumn<QString>("text");
    const QString good = kw::pageSetupStringGet(kA5Landscape);
    QTest::newRow("empty") << QString();
    QTest::newRow("words") << "not a page setup";
    QTest::newRow("missing margins") << QString(good).replace(QRegularExpression(";margins=.*$"), QString());
    QTest::newRow("size out of range")
        << QString(good).replace(QRegularExpression("^size=\\d+"), "size=9999");
    QTest::newRow("huge width") << QString(good).replace(QRegularExpression(";w=[^;]*"), ";w=1e308");
    QTest::newRow("nan margin") << QString(good).replace(QRegularExpression("margins=[^,]*"), "margins=nan");
    QTest::newRow("negative margin") << QString(good).replace(QRegularExpression("margins=[^,]*"),
                                                              "margins=-1");
    QTest::newRow("size units 99") << QString(good).replace(QRegularExpression("sizeunits=\\d+"),
                                                            "sizeunits=99");
    QTest::newRow("orientation 7") << QString(good).replace(QRegularExpression("orientation=\\d"),
                                                            "orientation=7");
    QTest::newRow("three margins") << QString(good).replace(QRegularExpression(",[^,]*$"), QString());
}

void TestPlot::pageSetupStringRejectsGarbage() {
    QFETCH(QString, text);
    QVERIFY(!kw::pageSetupStringParse(text).has_value());
}

// curves, numbers and scale

void TestPlot::curvesAreContinuous_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("calculated");     // row
    QTest::addColumn<int>("horizontal");     // position in the horizontal-axis pop-up
    QTest::addColumn<QStringList>("inputs"); // row=text
    QTest::addColumn<double>("pole");        // world x; NaN for none
    const double none = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("Weight, default values: w = 9.8 m")
        << "Weight (g, m, w)" << 2 << 1 << QStringList() << none;
    QTest::newRow("Average Velocity: t = 12 / v")
        << "Average Velocity (t, v, xi, xf)" << 2 << 2 << QStringList{"0=8", "1=20", "3=4"} << 0.0;
}

// A steep curve reads as a line: the red of each column meets the red of the next, except
// across a pole, where nothing joins the two branches.
void TestPlot::curvesAreContinuous() {
    QFETCH(QString, title);
    QFETCH(int, calculated);
    QFETCH(int, horizontal);
    QFETCH(QStringList, inputs);
    QFETCH(double, pole);
    QVERIFY(conceptChoose(title));
    equ()->m_variable.at(size_t(calculated))->m_rb->click();
    m_wnd->pmList(3)->setCurrentIndex(horizontal);
    for (const QString& item : inputs)
        field(item.section(u'=', 0, 0).toInt())->setText(item.section(u'=', 1));
    // No guide lines: only the curve and its marked point are red.
    qvp()->axesVisibleSet(false);
    viewSet(CQVRealPoint(0, 0), 100.0 / 170);
    const QImage pic = qvp()->pictureGet();
    const int h = pic.height();
    // Pixel column x holds the dots of samples x and x + 1, and the span between them.
    int joined = 0;
    for (int x = 1; x < pic.width() - 1; ++x) {
        QList<QPair<int, int>> runs;
        for (int y = 1; y < h - 1; ++y) {
            if (rgbAt(pic, x, y) != kRed) continue;
            if (!runs.isEmpty() && runs.last().second == y - 1)
                runs.last().second = y;
            else
                runs.append({y, y});
        }
        // The marked point's disc sits on the curve, wider than it.
        if (std::abs(x - qvp()->mapUniXToWndX(equ()->m_pt1.m_fX)) <= 4) continue;
        const bool acrossPole = qvp()->mapWndXToUniX(x) < pole && pole < qvp()->mapWndXToUniX(x + 1);
        const QString where = QString::number(x);
        QVERIFY2(runs.size() <= (acrossPole ? 2 : 1), qPrintable(where));
        // Nothing reaches from the top of the canvas to its bottom.
        for (const auto& run : runs)
            QVERIFY2(run.first > 10 || run.second < h - 11, qPrintable(where));
        joined += runs.size() == 1 && runs.first().second - runs.first().first > 3;
    }
    QVERIFY2(joined >= 5, qPrintable(QString::number(joined)));
}

// Scrolled far to the right, the numbers along the x axis get the digits that tell them apart.
void TestPlot::farScrollNumbersDiffer() {
    QCOMPARE(qvp()->axisDigitsGet(CQVP::Axis::Horizontal), 2);
    QScrollBar* sb = m_wnd->sbHor;
    for (int k = 0; k < 10; ++k) {
        sb->setSliderDown(true);
        sb->setSliderPosition(sb->maximum());
        sb->setSliderDown(false);
    }
    const QStringList& numbers = qvp()->axisNumbersGet(CQVP::Axis::Horizontal);
    QVERIFY(numbers.size() > 2);
    QVERIFY(qvp()->axisDigitsGet(CQVP::Axis::Horizontal) > 2);
    for (qsizetype k = 1; k < numbers.size(); ++k)
        QVERIFY2(numbers[k] != numbers[k - 1], qPrintable(numbers.join(QLatin1String(", "))));
}

void TestPlot::zoomingInKeepsAScale_data() {
    QTest::addColumn<int>("zoomIns");
    QTest::newRow("ten Zoom Ins") << 10;
    QTest::newRow("fifty Zoom Ins") << 50;
}

// However far the user zooms in, grid lines cross the canvas both ways and the axes carry
// numbers.
void TestPlot::zoomingInKeepsAScale() {
    QFETCH(int, zoomIns);
    for (int k = 0; k < zoomIns; ++k)
        QTest::mouseClick(m_wnd->bbGraph(5), Qt::LeftButton);
    const QImage pic = qvp()->pictureGet();
    const int w = pic.width(), h = pic.height();
    const auto isLine = [&](int x, int y) {
        const QRgb c = rgbAt(pic, x, y);
        return c == qvp()->gridColorGet() || c == qvp()->axesColorGet();
    };
    int vertical = 0, horizontal = 0;
    for (int x = 0; x < w; ++x)
        vertical += isLine(x, 2) && isLine(x, h - 3);
    for (int y = 0; y < h; ++y)
        horizontal += isLine(2, y) && isLine(w - 3, y);
    QVERIFY2(vertical >= 2 && horizontal >= 2,
             qPrintable(QStringLiteral("%1, %2").arg(vertical).arg(horizontal)));
    QVERIFY(!qvp()->axisNumbersGet(CQVP::Axis::Horizontal).isEmpty());
    QVERIFY(!qvp()->axisNumbersGet(CQVP::Axis::Vertical).isEmpty());
}

void TestPlot::numbersAreNeverCutByTheFrame_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("zoomIns");
    QTest::newRow("Weight, ten Zoom Ins") << "Weight (g, m, w)" << 10;
    QTest::newRow("Displacement, ten Zoom Ins") << "Displacement (d, xi, xf)" << 10;
    QTest::newRow("Weight, three Zoom Ins") << "Weight (g, m, w)" << 3;
    QTest::newRow("Weight, fifty Zoom Ins") << "Weight (g, m, w)" << 50;
}

// A number half under the frame reads as another number ("1.5" as "1."): no glyph of the
// axes' numbers touches the rows and columns just inside the frame, and each axis still
// carries numbers.
void TestPlot::numbersAreNeverCutByTheFrame() {
    QFETCH(QString, title);
    QFETCH(int, zoomIns);
    QVERIFY(conceptChoose(title));
    for (int k = 0; k < zoomIns; ++k)
        QTest::mouseClick(m_wnd->bbGraph(5), Qt::LeftButton);
    const QImage pic = qvp()->pictureGet();
    const int n = 1; // the default frame
    const int w = pic.width(), h = pic.height();
    // The numbers are black; nothing else on the paper comes near.
    const auto ink = [&](int x, int y) {
        const QRgb c = rgbAt(pic, x, y);
        return qRed(c) < 0x80 && qGreen(c) < 0x80 && qBlue(c) < 0x80;
    };
    for (int x = n; x < w - n; ++x) {
        QVERIFY2(!ink(x, n), qPrintable(QStringLiteral("top, column %1").arg(x)));
        QVERIFY2(!ink(x, h - 1 - n), qPrintable(QStringLiteral("bottom, column %1").arg(x)));
    }
    for (int y = n; y < h - n; ++y) {
        QVERIFY2(!ink(n, y), qPrintable(QStringLiteral("left, row %1").arg(y)));
        QVERIFY2(!ink(w - 1 - n, y), qPrintable(QStringLiteral("right, row %1").arg(y)));
    }
    QVERIFY(!qvp()->axisNumbersGet(CQVP::Axis::Horizontal).isEmpty());
    QVERIFY(!qvp()->axisNumbersGet(CQVP::Axis::Vertical).isEmpty());
}

int main(int argc, char** argv) {
    CQVPApp app(argc, argv);
    TestPlot test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_plot.moc"
