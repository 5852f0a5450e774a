// Hearing the graph in the real main window: the curve samples the plot draws, Listen (what it
// plays, what a screen reader is told first, stopping it, no sound output) and the trace (its
// keys, its read-out and tones, and its cursor drawn over the canvas).

#include "audio/audiograph.h"
#include "graphpaper/cqvp.h"
#include "graphpaper/cqvpapp.h"
#include "model/ccurvetable.h"
#include "model/cequation.h"
#include "model/cvariable.h"
#include "platform/strval.h"
#include "ui/main/ccanvas.h"
#include "ui/main/wndgraph.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

// What the window did that the user hears or a screen reader is told, in order.
QStringList g_log;

class TestWnd : public wndGraph {
public:
    int m_nToldSeen = 0;
    // What the plot told a screen reader since the last look (the last of it).
    void toldLog() {
        if (canvasPlot->announcementCountGet() == m_nToldSeen) return;
        m_nToldSeen = canvasPlot->announcementCountGet();
        g_log << QStringLiteral("told: ") + canvasPlot->announcementLastGet();
    }
    bool m_bSoundOutput = true;
    bool m_bPlaying = false;
    std::vector<kw::AudioSound> m_sounds;
    QStringList m_notices;

    bool soundPlay(const kw::AudioSound& sound) override {
        toldLog();
        g_log << QStringLiteral("played %1 s").arg(sound.secondsGet(), 0, 'f', 2);
        if (!m_bSoundOutput) return false;
        m_sounds.push_back(sound);
        m_bPlaying = true;
        return true;
    }
    void soundStop() override {
        toldLog();
        if (m_bPlaying) g_log << QStringLiteral("stopped");
        m_bPlaying = false;
    }
    bool soundPlayingGet() const override { return m_bPlaying; }
    void noticeShow(const QString& text) override { m_notices << text; }
    void messageShow(const QString& text) override { m_notices << text; }
};

// The strength of one frequency in a stretch of a sound (both channels), by Goertzel's filter.
double toneStrength(const kw::AudioSound& sound, double hz, double from, double seconds) {
    const qsizetype first = qsizetype(from * sound.sampleRate), count = qsizetype(seconds * sound.sampleRate);
    const double w = 2 * std::cos(2 * M_PI * hz / sound.sampleRate);
    double s1 = 0, s2 = 0;
    for (qsizetype k = std::max<qsizetype>(first, 0); k < std::min(first + count, sound.framesGet()); ++k) {
        const double x = double(sound.samples[size_t(2 * k)]) + sound.samples[size_t(2 * k + 1)];
        const double s0 = x + w * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - w * s1 * s2)) / std::max<qsizetype>(count, 1);
}

bool isRed(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

} // namespace

class TestHearing : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void samplesAreTheDrawnCurve();
    void listenTellsThenPlays();
    void listenWithoutSoundOutput();
    void solutionEarconWhereTheSolutionIs();
    void tableSoundAndTraceReadOnePass();
    void traceKeys_data();
    void traceKeys();
    void traceReadsNoValueWhereNothingIsDrawn();
    void traceCursorIsDrawnOverTheCanvasOnly();
    void traceLabelKeepsClearOfTheAxisLabel();

private:
    TestWnd* m_wnd = nullptr;
    CQVP* qvp() const { return m_wnd->qvpGet(); }
    CEquation* equ() const { return m_wnd->equationCurrentGet(); }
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
};

void TestHearing::init() {
    m_wnd = new TestWnd;
    QVERIFY(QTest::qWaitForWindowExposed(m_wnd));
    QTest::mouseClick(m_wnd->bbShowGraph, Qt::LeftButton);
    QVERIFY(m_wnd->graphVisibleGet());
    m_wnd->m_nToldSeen = m_wnd->canvasPlot->announcementCountGet();
    g_log.clear();
}

void TestHearing::cleanup() {
    delete m_wnd;
    m_wnd = nullptr;
}

void TestHearing::samplesAreTheDrawnCurve() {
    // Displacement against final position with xi = 5: d = xf - 5, a dot in every column.
    QLineEdit* xi = equ()->m_variable.at(0)->m_edit;
    xi->selectAll();
    QTest::keyClicks(xi, QStringLiteral("5"));
    const CCurveTable& s = m_wnd->curveSamplesGet();
    QCOMPARE(int(s.x.size()), m_wnd->canvasPlot->width());
    QCOMPARE(s.roots, 1);
    const QImage pic = qvp()->pictureGet();
    int red = 0, shown = 0;
    for (int i = 0; i < int(s.x.size()); ++i) {
        QCOMPARE(s.x[size_t(i)], qvp()->mapWndXToUniX(i));
        QCOMPARE(s.y[size_t(i)][0].value_or(NAN), s.x[size_t(i)] - 5);
        QVERIFY(!s.y[size_t(i)][1]);
        const int row = qvp()->mapUniYToWndY(*s.y[size_t(i)][0]);
        if (row < 0 || row >= pic.height()) continue;
        ++shown;
        red += isRed(pic.pixel(i, row));
    }
    QVERIFY(shown > 50);
    QVERIFY2(red > shown * 0.8, qPrintable(QStringLiteral("%1 of %2").arg(red).arg(shown)));
}

void TestHearing::listenTellsThenPlays() {
    CCanvas* canvas = m_wnd->canvasPlot;
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_L);
    QVERIFY(m_wnd->graphListeningGet());
    m_wnd->toldLog();
    // The screen reader hears the plot's description, then the sweep plays: 3 s of it.
    QCOMPARE(g_log.size(), 2);
    QCOMPARE(g_log[0], QStringLiteral("told: ") + m_wnd->canvasPlotDescriptionGet());
    QVERIFY(g_log[0].contains(QStringLiteral("against")));
    QVERIFY2(g_log[1].startsWith(QStringLiteral("played 3.")), qPrintable(g_log[1]));
    // Again stops it; Escape stops it too.
    QTest::keyClick(canvas, Qt::Key_L);
    QVERIFY(!m_wnd->graphListeningGet());
    QCOMPARE(g_log.last(), QStringLiteral("stopped"));
    m_wnd->graphListen();
    QVERIFY(m_wnd->graphListeningGet());
    QTest::keyClick(canvas, Qt::Key_Escape);
    QVERIFY(!m_wnd->graphListeningGet());
    // A step of the trace takes the sweep's place; Listen then plays the sweep again.
    m_wnd->graphListen();
    m_wnd->traceToggle();
    QVERIFY(!m_wnd->graphListeningGet());
    m_wnd->graphListen();
    QVERIFY(m_wnd->graphListeningGet());
    m_wnd->traceToggle();
    QVERIFY(!m_wnd->graphListeningGet());
    // Hiding the graph stops it as well, and Listen does nothing on a hidden graph.
    m_wnd->graphListen();
    m_wnd->graphToggle();
    QVERIFY(!m_wnd->graphListeningGet());
    const int played = int(m_wnd->m_sounds.size());
    m_wnd->graphListen();
    QCOMPARE(int(m_wnd->m_sounds.size()), played);
}

void TestHearing::listenWithoutSoundOutput() {
    m_wnd->m_bSoundOutput = false;
    m_wnd->graphListen();
    QVERIFY(!m_wnd->graphListeningGet());
    QCOMPARE(m_wnd->m_notices, QStringList{QStringLiteral("No sound output is available.")});
    // The trace still moves and speaks.
    m_wnd->traceToggle();
    QVERIFY(m_wnd->traceOnGet());
    g_log.clear();
    QTest::keyClick(m_wnd->canvasPlot, Qt::Key_Right);
    m_wnd->toldLog();
    QVERIFY(g_log.contains(QStringLiteral("told: ") + m_wnd->traceReadoutGet()));
    QCOMPARE(m_wnd->m_notices.size(), 1);
}

void TestHearing::solutionEarconWhereTheSolutionIs() {
    // d = xf - 5 with the solution at xf = 2, a quarter of the way from the centre to the left
    // edge or so: its two falling notes sound when the sweep passes that column, and nowhere else.
    QLineEdit* xi = equ()->m_variable.at(0)->m_edit;
    xi->selectAll();
    QTest::keyClicks(xi, QStringLiteral("5"));
    QLineEdit* xf = equ()->m_variable.at(1)->m_edit;
    xf->selectAll();
    QTest::keyClicks(xf, QStringLiteral("2"));
    const int column = qvp()->mapUniXToWndX(2);
    const int width = m_wnd->canvasPlot->width();
    QVERIFY(column > width / 10 && column < width * 9 / 10);
    m_wnd->graphListen();
    QVERIFY(!m_wnd->m_sounds.empty());
    const kw::AudioSound& sound = m_wnd->m_sounds.back();
    const double expected = 3.0 * (column + 0.5) / width;
    // The loudest 20 ms of the higher note, and of the lower one just after it.
    double best = 0, at = -1;
    for (double t = 0; t < sound.secondsGet(); t += 0.005) {
        const double strength = toneStrength(sound, kw::kEarconSolutionHz[0], t, 0.02);
        if (strength > best) best = strength, at = t;
    }
    QVERIFY2(std::fabs(at + 0.01 - expected) < 0.04,
             qPrintable(QStringLiteral("heard at %1 s, the solution is at %2 s").arg(at).arg(expected)));
    QVERIFY(toneStrength(sound, kw::kEarconSolutionHz[1], expected + 0.08, 0.04) > best / 4);
    QVERIFY(toneStrength(sound, kw::kEarconSolutionHz[0], 0.1, 0.04) < best / 20);
    QVERIFY(toneStrength(sound, kw::kEarconSolutionHz[0], 2.9, 0.04) < best / 20);
}

void TestHearing::tableSoundAndTraceReadOnePass() {
    // A redraw with xi = 5, then a field changed behind the window's back (no solve, no redraw):
    // the curve table, the sound and the trace all tell the drawn curve, d = xf - 5, and none of
    // them solves again.
    QLineEdit* xi = equ()->m_variable.at(0)->m_edit;
    xi->selectAll();
    QTest::keyClicks(xi, QStringLiteral("5"));
    // The plot takes the focus first: the field's losing it solves again.
    m_wnd->canvasPlot->setFocus();
    QCoreApplication::processEvents();
    {
        const QSignalBlocker quiet(xi);
        xi->setText(QStringLiteral("7"));
    }
    const qint64 solves = CEquation::calcCountGet();
    const CCurveTable table = m_wnd->graphTableGet();
    const int width = m_wnd->canvasPlot->width();
    QCOMPARE(int(table.x.size()), width);
    for (int i = 0; i < width; ++i) {
        QCOMPARE(table.x[size_t(i)], qvp()->mapWndXToUniX(i));
        QCOMPARE(table.y[size_t(i)][0].value_or(NAN), table.x[size_t(i)] - 5);
    }
    QCOMPARE(table.marked, 1);
    QCOMPARE(table.markedY[0], -5.0);

    // The sweep is the table's curve, with its solution marked where the table marks it.
    m_wnd->graphListen();
    QVERIFY(!m_wnd->m_sounds.empty());
    kw::AudioCurve curve;
    for (const auto& y : table.y)
        curve.columns.push_back({y[0].value_or(NAN), NAN});
    const CQVRealRect view = qvp()->uniRectGet();
    kw::AudioView heard{view.m_fBottom, view.m_fTop, {}};
    heard.marks.push_back({(table.markedX - table.x[0]) / (table.x[1] - table.x[0]), 0});
    QVERIFY(m_wnd->m_sounds.back().samples == kw::audioGraphMake(curve, heard).samples);

    // Each step of the trace says and plays the table's value of its column.
    m_wnd->traceToggle();
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_End}) {
        QTest::keyClick(m_wnd->canvasPlot, key);
        const int column = m_wnd->traceColumnGet();
        const double d = *table.y[size_t(column)][0];
        const QString readout = m_wnd->traceReadoutGet();
        QCOMPARE(kw::Val(readout.section(QStringLiteral(", d "), 1)), kw::Val(kw::StrSpoken(d, 3)));
        if (d < view.m_fBottom || d > view.m_fTop) continue;
        const double pan = double(column) / (width - 1);
        QVERIFY(m_wnd->m_sounds.back().samples ==
                kw::audioPointMake(d, 0, pan, {view.m_fBottom, view.m_fTop, {}}, {}, 0.15).samples);
    }
    QCOMPARE(CEquation::calcCountGet(), solves);
}

void TestHearing::traceKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected"); // column; -1 for the last, -2 for the middle + a tenth
    QTest::newRow("right") << int(Qt::Key_Right) << 334;
    QTest::newRow("left") << int(Qt::Key_Left) << 332;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 333 + 66;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 333 - 66;
    QTest::newRow("home") << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << int(Qt::Key_End) << 665;
    QTest::newRow("up says it again") << int(Qt::Key_Up) << 333;
}

void TestHearing::traceKeys() {
    QFETCH(int, key);
    QFETCH(int, expected);
    QCOMPARE(m_wnd->canvasPlot->width(), 666);
    m_wnd->traceToggle();
    QVERIFY(m_wnd->traceOnGet());
    QVERIFY(m_wnd->canvasPlot->hasFocus());
    QCOMPARE(m_wnd->traceColumnGet(), 333);
    const CQVRealRect view = qvp()->uniRectGet();
    g_log.clear();
    QTest::keyClick(m_wnd->canvasPlot, Qt::Key(key));
    QCOMPARE(m_wnd->traceColumnGet(), expected);
    // The view stays: the keys move the cursor, not the paper.
    QCOMPARE(qvp()->uniRectGet().m_fLeft, view.m_fLeft);
    QCOMPARE(qvp()->uniRectGet().m_fTop, view.m_fTop);
    // Told "xf <x> m, d <d> m" and a short tone of the point.
    const double x = qvp()->mapWndXToUniX(expected);
    const QString readout = m_wnd->traceReadoutGet();
    QVERIFY2(readout.startsWith(QStringLiteral("xf ")) && readout.contains(QStringLiteral(" m, d ")) &&
                 readout.endsWith(QStringLiteral(" m")),
             qPrintable(readout));
    const double spokenX = kw::Val(readout.mid(3));
    QVERIFY2(std::fabs(spokenX - x) <= std::fabs(x) * 0.006 + 1e-9, qPrintable(readout));
    m_wnd->toldLog();
    QCOMPARE(g_log.value(0), QStringLiteral("told: ") + readout);
    // Heard where the point is in view; silent (the last tone stopped) where it is not.
    const double d = m_wnd->curveSamplesGet().y.at(size_t(expected))[0].value_or(NAN);
    const bool inView = d >= qvp()->uniRectGet().m_fBottom && d <= qvp()->uniRectGet().m_fTop;
    QCOMPARE(g_log.value(1).startsWith(QStringLiteral("played 0.15")), inView);
    QCOMPARE(g_log.value(1) == QStringLiteral("stopped"), !inView);
    // Escape leaves the trace, and the arrows pan again.
    QTest::keyClick(m_wnd->canvasPlot, Qt::Key_Escape);
    QVERIFY(!m_wnd->traceOnGet());
    QTest::keyClick(m_wnd->canvasPlot, Qt::Key_Right);
    QVERIFY(qvp()->uniRectGet().m_fLeft > view.m_fLeft);
}

void TestHearing::traceReadsNoValueWhereNothingIsDrawn() {
    // Speed from centripetal acceleration against the radius: v = sqrt(a r), with a = 2 no
    // value left of r = 0.
    QVERIFY(conceptChoose(QStringLiteral("Centripetal Acceleration (a, r, v)")));
    equ()->m_variable.at(0)->m_rb->click();
    QLineEdit* a = equ()->m_variable.at(2)->m_edit;
    a->selectAll();
    QTest::keyClicks(a, QStringLiteral("2"));
    m_wnd->traceToggle();
    QTest::keyClick(m_wnd->canvasPlot, Qt::Key_Home);
    QVERIFY(qvp()->mapWndXToUniX(0) < 0);
    QVERIFY2(m_wnd->traceReadoutGet().endsWith(QStringLiteral("v no value")),
             qPrintable(m_wnd->traceReadoutGet()));
    // No tone where nothing is drawn.
    QVERIFY(!g_log.last().startsWith(QStringLiteral("played")));
    QTest::keyClick(m_wnd->canvasPlot, Qt::Key_End);
    const double r = qvp()->mapWndXToUniX(665);
    QVERIFY(r > 0);
    QVERIFY2(m_wnd->traceReadoutGet().endsWith(QStringLiteral(" m/s")), qPrintable(m_wnd->traceReadoutGet()));
}

void TestHearing::traceCursorIsDrawnOverTheCanvasOnly() {
    QLineEdit* xf = equ()->m_variable.at(1)->m_edit;
    xf->selectAll();
    QTest::keyClicks(xf, QStringLiteral("20"));
    // The trace takes the focus: the canvas is compared with its focused self.
    m_wnd->canvasPlot->setFocus();
    const QImage before = m_wnd->canvasPlot->grab().toImage();
    const QImage paper = qvp()->pictureGet();
    m_wnd->traceToggle();
    QTest::keyClick(m_wnd->canvasPlot, Qt::Key_PageDown);
    const int column = m_wnd->traceColumnGet();
    const int row = qvp()->mapUniYToWndY(m_wnd->curveSamplesGet().y.at(size_t(column))[0].value_or(NAN));
    const QImage shot = m_wnd->canvasPlot->grab().toImage();
    // The grey line down the column, away from the point and the texts.
    int grey = 0;
    for (int y = 5; y < shot.height() - 5; ++y)
        if (std::abs(y - row) > 30 && shot.pixel(column, y) == qRgb(0x60, 0x60, 0x60)) ++grey;
    QVERIFY2(grey > shot.height() / 3, qPrintable(QString::number(grey)));
    // The red dot on the curve, and a label beside it: new dark pixels right of the point.
    for (int d = -2; d <= 2; ++d)
        QVERIFY(isRed(shot.pixel(column + d, row)));
    // Right of the cursor in the left half, left of it in the right half, as here; above the
    // point, or below it this near the top.
    QVERIFY(column > shot.width() / 2);
    int ink = 0;
    for (int y = row - 25; y < row + 25; ++y)
        for (int x = column - 120; x < column - 4; ++x)
            if (y >= 0 && x >= 0 && qGray(shot.pixel(x, y)) < 100 && qGray(before.pixel(x, y)) > 150) ++ink;
    QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
    // The graph paper's own picture (print, copy, export) has none of it.
    QCOMPARE(qvp()->pictureGet(), paper);
    // Leaving the trace takes it away.
    m_wnd->traceToggle();
    QCOMPARE(m_wnd->canvasPlot->grab().toImage(), before);
}

void TestHearing::traceLabelKeepsClearOfTheAxisLabel() {
    // A line through row 30 just left of the vertical axis, whose label the paper writes at the
    // top, right of the axis: the trace one column left of the axis labels its point to the right.
    const int axis = qvp()->mapUniXToWndX(0);
    const int column = axis - 1;
    QVERIFY(column < m_wnd->canvasPlot->width() / 2);
    const double x = qvp()->mapWndXToUniX(column);
    QLineEdit* xi = equ()->m_variable.at(0)->m_edit;
    xi->selectAll();
    QTest::keyClicks(xi, kw::Str(x - qvp()->mapWndYToUniY(30)));
    // The marked solution and its label far from there, left.
    QLineEdit* xf = equ()->m_variable.at(1)->m_edit;
    xf->selectAll();
    QTest::keyClicks(xf, kw::Str(qvp()->mapWndXToUniX(60)));
    QVERIFY(std::abs(qvp()->mapUniYToWndY(m_wnd->curveSamplesGet().y.at(size_t(column))[0].value_or(NAN)) -
                     30) <= 1);
    m_wnd->canvasPlot->setFocus();
    const QImage before = m_wnd->canvasPlot->grab().toImage();
    // The axis label's ink: black pixels in the band along the top, right of the axis.
    const auto black = [](QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; };
    QRect label;
    for (int y = 0; y < 28; ++y)
        for (int x = axis + 2; x < axis + 80; ++x)
            if (black(before.pixel(x, y))) label |= QRect(x, y, 1, 1);
    QVERIFY2(label.isValid() && label.width() > 3, "no axis label at the top");
    m_wnd->traceToggle();
    QTest::keyClick(m_wnd->canvasPlot, Qt::Key_Left);
    QCOMPARE(m_wnd->traceColumnGet(), column);
    const QImage shot = m_wnd->canvasPlot->grab().toImage();
    // The point's label is drawn (new dark pixels right of the cursor), none of it over the axis
    // label's box.
    int ink = 0, over = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = column + 4; x < column + 120; ++x)
            if (qGray(shot.pixel(x, y)) < 100 && qGray(before.pixel(x, y)) > 150) {
                ++ink;
                over += label.adjusted(-1, -1, 1, 1).contains(x, y);
            }
    QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
    QCOMPARE(over, 0);
}

int main(int argc, char** argv) {
    CQVPApp app(argc, argv);
    TestHearing test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_hearing.moc"
