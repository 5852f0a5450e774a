// The audio graph's generator, measured from the samples it makes: the pitch in each 50 ms
// window (a Hann-windowed scan of the spectrum), the balance of the two channels, how much
// brighter than a pure tone the sound is, and where the earcons' pitches start.

#include "audio/audiograph.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

using kw::AudioCurve;
using kw::AudioOptions;
using kw::AudioSound;
using kw::AudioView;

Q_DECLARE_METATYPE(std::vector<double>)

namespace {

constexpr int kColumns = 666;
constexpr double kWindow = 0.05;

// The sound of the seconds from t0 to t1 as one channel (left, right or their mean).
enum class Channel { Left, Right, Mean };
std::vector<double> samplesOf(const AudioSound& s, double t0, double t1, Channel ch = Channel::Mean) {
    std::vector<double> out;
    const qsizetype a = std::max<qsizetype>(0, qsizetype(t0 * s.sampleRate));
    const qsizetype b = std::min<qsizetype>(s.framesGet(), qsizetype(t1 * s.sampleRate));
    for (qsizetype k = a; k < b; ++k) {
        const double l = s.samples[size_t(2 * k)] / 32767.0, r = s.samples[size_t(2 * k + 1)] / 32767.0;
        out.push_back(ch == Channel::Left ? l : ch == Channel::Right ? r : (l + r) / 2);
    }
    return out;
}

// The amplitude of the component at hz, through a Hann window.
double amplitudeAt(const std::vector<double>& x, double hz, int rate) {
    const size_t n = x.size();
    if (n < 2) return 0;
    double re = 0, im = 0, sum = 0;
    for (size_t k = 0; k < n; ++k) {
        const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(k) / double(n - 1));
        const double a = 2 * std::numbers::pi * hz * double(k) / rate;
        re += w * x[k] * std::cos(a);
        im += w * x[k] * std::sin(a);
        sum += w;
    }
    return 2 * std::hypot(re, im) / sum;
}

// The strongest pitch between 150 and 2100 Hz, and its amplitude.
std::pair<double, double> pitchOf(const std::vector<double>& x, int rate) {
    double best = 0, bestA = -1;
    for (double f = 150; f <= 2100; f += 10)
        if (const double a = amplitudeAt(x, f, rate); a > bestA) bestA = a, best = f;
    const double centre = best;
    for (double f = centre - 10; f <= centre + 10; f += 0.25)
        if (const double a = amplitudeAt(x, f, rate); a > bestA) bestA = a, best = f;
    return {best, bestA};
}

double rms(const std::vector<double>& x) {
    double s = 0;
    for (double v : x)
        s += v * v;
    return x.empty() ? 0 : std::sqrt(s / double(x.size()));
}

// How much brighter than a pure tone of hz the sound is: 1 for a sine, more with noise.
double brightness(const std::vector<double>& x, double hz, int rate) {
    double d = 0, e = 0;
    for (size_t k = 1; k < x.size(); ++k) {
        d += (x[k] - x[k - 1]) * (x[k] - x[k - 1]);
        e += x[k] * x[k];
    }
    const double sine = std::pow(2 * std::sin(std::numbers::pi * hz / rate), 2);
    return e > 0 ? d / e / sine : 0;
}

// The times at which a component at hz starts: 10 ms windows every 2 ms, an onset where its
// amplitude rises above a threshold after at least 50 ms below it.
std::vector<double> onsetsOf(const AudioSound& s, double hz, double from = 0, double to = HUGE_VAL) {
    std::vector<double> onsets;
    double lastAbove = -1;
    for (double t = from; t + 0.01 <= std::min(to, s.secondsGet()); t += 0.002) {
        const bool above = amplitudeAt(samplesOf(s, t, t + 0.01), hz, s.sampleRate) > 0.05;
        if (above && (lastAbove < 0 || t - lastAbove > 0.05)) onsets.push_back(t + 0.005);
        if (above) lastAbove = t;
    }
    return onsets;
}

using Shape = std::function<double(double)>;

// The curve y = f(p) for p from 0 (left edge) to 1 (right edge), sampled at each column's middle.
AudioCurve curveOf(const Shape& f) {
    AudioCurve c;
    for (int i = 0; i < kColumns; ++i) {
        const double y = f((i + 0.5) / kColumns);
        c.columns.push_back({y, y});
    }
    return c;
}

double columnOf(double p) {
    return p * kColumns - 0.5;
}

const Shape& shapeGet(int i) {
    static const std::vector<Shape> shapes = {
        [](double p) { return -0.9 + 1.8 * p; },                                    // rising line
        [](double p) { return 0.9 - 1.8 * p; },                                     // falling line
        [](double p) { return 3.6 * (p - 0.5) * (p - 0.5) - 0.4; },                 // parabola
        [](double p) { return 0.05 / (p - 0.5); },                                  // pole
        [](double p) { return p > 0.5 ? std::nan("") : std::sqrt(0.5 - p) - 0.3; }, // root of a negative
    };
    return shapes.at(size_t(i));
}

void expectOnsets(const std::vector<double>& found, const std::vector<double>& expected, const char* what) {
    QStringList at;
    for (double t : found)
        at << QString::number(t);
    QVERIFY2(found.size() == expected.size(), qPrintable(QStringLiteral("%1: %2 found (%3), %4 expected")
                                                             .arg(what)
                                                             .arg(found.size())
                                                             .arg(at.join(u' '))
                                                             .arg(expected.size())));
    for (size_t i = 0; i < found.size(); ++i)
        QVERIFY2(
            std::fabs(found[i] - expected[i]) < 0.02,
            qPrintable(QStringLiteral("%1 at %2 s, expected %3 s").arg(what).arg(found[i]).arg(expected[i])));
}

} // namespace

class TestAudioGraph : public QObject {
    Q_OBJECT
private slots:
    void sweep_data();
    void sweep();
    void twoRootsOneAfterTheOther();
    void pointTone();
    void badInputGivesSoundOrSilence_data();
    void badInputGivesSoundOrSilence();
};

void TestAudioGraph::sweep_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<std::vector<double>>("marks");     // p of the marked solutions
    QTest::addColumn<std::vector<double>>("crossings"); // p where the curve crosses zero
    QTest::addColumn<std::vector<double>>("edges");     // p where it leaves or enters the view
    const double third = 1.0 / 3;
    QTest::newRow("rising line") << 0 << std::vector<double>{0.25} << std::vector<double>{0.5}
                                 << std::vector<double>{};
    QTest::newRow("falling line") << 1 << std::vector<double>{0.75} << std::vector<double>{0.5}
                                  << std::vector<double>{};
    QTest::newRow("parabola") << 2 << std::vector<double>{} << std::vector<double>{0.5 - third, 0.5 + third}
                              << std::vector<double>{};
    QTest::newRow("pole") << 3 << std::vector<double>{0.9} << std::vector<double>{}
                          << std::vector<double>{0.45, 0.55};
    QTest::newRow("root of a negative")
        << 4 << std::vector<double>{} << std::vector<double>{0.41} << std::vector<double>{};
}

void TestAudioGraph::sweep() {
    QFETCH(int, shape);
    QFETCH(std::vector<double>, marks);
    QFETCH(std::vector<double>, crossings);
    QFETCH(std::vector<double>, edges);
    const Shape& f = shapeGet(shape);
    AudioView view; // -1 to 1
    for (double p : marks)
        view.marks.push_back({columnOf(p), 0});
    const AudioOptions o;
    const AudioSound s = kw::audioGraphMake(curveOf(f), view, o);
    QCOMPARE(s.sampleRate, 44100);
    QVERIFY(s.secondsGet() >= 3.0 && s.secondsGet() < 3.5);

    std::vector<double> events;
    for (const auto* list : {&marks, &crossings, &edges})
        for (double p : *list)
            events.push_back(p * 3);
    const auto nearEvent = [&](double t, double reach) {
        return std::any_of(events.begin(), events.end(),
                           [&](double e) { return t > e - reach && t < e + reach; });
    };

    double lastHz = 0, lastY = 0, lastPan = -1;
    int heard = 0, silent = 0;
    for (double t = 0.05; t + kWindow <= 3.0; t += 0.1) {
        const double t0 = t - kWindow / 2, t1 = t + kWindow / 2;
        const double y0 = f(t0 / 3), y = f(t / 3), y1 = f(t1 / 3);
        const auto in = [](double v) { return std::isfinite(v) && std::fabs(v) <= 1; };
        const std::vector<double> x = samplesOf(s, t0, t1);
        const auto [hz, amplitude] = pitchOf(x, s.sampleRate);
        if (!in(y0) && !in(y) && !in(y1)) {
            // Not drawn or out of view: nothing of the tone.
            QVERIFY2(amplitude < 1e-3, qPrintable(QStringLiteral("sound at %1 s").arg(t)));
            ++silent;
            continue;
        }
        if (!in(y0) || !in(y1)) continue;
        const double expected = 200 * std::pow(10.0, (y + 1) / 2);
        QVERIFY2(std::fabs(hz / expected - 1) < 0.01,
                 qPrintable(QStringLiteral("%1 Hz at %2 s, expected %3 Hz").arg(hz).arg(t).arg(expected)));
        // The pitch moves the way the curve does (rises, falls, turns).
        if (lastHz > 0) QCOMPARE(hz > lastHz, y > lastY);
        lastHz = hz;
        lastY = y;
        // Left to right.
        const double l = rms(samplesOf(s, t0, t1, Channel::Left)),
                     r = rms(samplesOf(s, t0, t1, Channel::Right));
        const double pan = r / (l + r);
        QVERIFY2(pan > lastPan, qPrintable(QStringLiteral("pan %1 at %2 s").arg(pan).arg(t)));
        lastPan = pan;
        // Below zero a noise joins the tone; above it the tone is pure.
        if (!nearEvent(t, 0.2) && std::fabs(y) > 0.05) {
            const double b = brightness(x, hz, s.sampleRate);
            if (y < 0)
                QVERIFY2(b > 1.25, qPrintable(QStringLiteral("brightness %1 at %2 s").arg(b).arg(t)));
            else
                QVERIFY2(b < 1.1, qPrintable(QStringLiteral("brightness %1 at %2 s").arg(b).arg(t)));
        }
        ++heard;
    }
    QVERIFY(heard >= 5);
    QCOMPARE(silent > 0, shape >= 3);
    if (shape <= 2) QVERIFY(lastPan > 0.9);

    const auto times = [](const std::vector<double>& ps) {
        std::vector<double> t;
        for (double p : ps)
            t.push_back(p * 3);
        return t;
    };
    expectOnsets(onsetsOf(s, kw::kEarconZeroHz), times(crossings), "zero crossing");
    expectOnsets(onsetsOf(s, kw::kEarconEdgeHz), times(edges), "view's edge");
    // The solution's earcon falls: its lower note starts after its higher one.
    expectOnsets(onsetsOf(s, kw::kEarconSolutionHz[0]), times(marks), "solution");
    const std::vector<double> lower = onsetsOf(s, kw::kEarconSolutionHz[1]);
    QCOMPARE(lower.size(), marks.size());
    for (size_t i = 0; i < marks.size(); ++i)
        QVERIFY(lower[i] > marks[i] * 3 + 0.04 && lower[i] < marks[i] * 3 + 0.11);
}

void TestAudioGraph::twoRootsOneAfterTheOther() {
    AudioCurve curve;
    for (int i = 0; i < kColumns; ++i) {
        const double p = (i + 0.5) / kColumns;
        curve.columns.push_back({0.1 + 0.8 * p, 0.9 - 0.8 * p});
    }
    curve.roots = 2;
    AudioView view;
    view.marks = {{columnOf(0.5), 0}, {columnOf(0.5), 1}};
    const AudioOptions o;
    const AudioSound s = kw::audioGraphMake(curve, view, o);
    const double second = o.sweepSeconds + o.gapSeconds;
    QVERIFY(s.secondsGet() >= 2 * o.sweepSeconds + o.gapSeconds);
    // The plus root rises in a pure tone, a pause, then the minus root falls with overtones.
    for (double p : {0.2, 0.8}) {
        const double yPlus = 0.1 + 0.8 * p, yMinus = 0.9 - 0.8 * p;
        const auto plus = samplesOf(s, p * 3 - 0.025, p * 3 + 0.025);
        const auto minus = samplesOf(s, second + p * 3 - 0.025, second + p * 3 + 0.025);
        const double hzPlus = pitchOf(plus, s.sampleRate).first, hzMinus = pitchOf(minus, s.sampleRate).first;
        QVERIFY(std::fabs(hzPlus / (200 * std::pow(10.0, (yPlus + 1) / 2)) - 1) < 0.01);
        QVERIFY(std::fabs(hzMinus / (200 * std::pow(10.0, (yMinus + 1) / 2)) - 1) < 0.01);
        const double third =
            amplitudeAt(plus, 3 * hzPlus, s.sampleRate) / amplitudeAt(plus, hzPlus, s.sampleRate);
        const double thirdMinus =
            amplitudeAt(minus, 3 * hzMinus, s.sampleRate) / amplitudeAt(minus, hzMinus, s.sampleRate);
        QVERIFY2(third < 0.01 && thirdMinus > 0.2,
                 qPrintable(QStringLiteral("%1 %2").arg(third).arg(thirdMinus)));
    }
    QVERIFY(rms(samplesOf(s, 3.05, 3.45)) < 1e-4);
    // Each root's solution in its own sweep (the minus root's overtones pass the earcon's pitch
    // elsewhere, so its earcon is found as a jump at its time).
    expectOnsets(onsetsOf(s, kw::kEarconSolutionHz[0], 0, 3.2), {1.5}, "plus root's solution");
    const double t = second + 1.5;
    const double before =
        amplitudeAt(samplesOf(s, t - 0.02, t - 0.01), kw::kEarconSolutionHz[0], s.sampleRate);
    const double after =
        amplitudeAt(samplesOf(s, t + 0.005, t + 0.015), kw::kEarconSolutionHz[0], s.sampleRate);
    QVERIFY2(after > 0.05 && after > 4 * before, qPrintable(QStringLiteral("%1 %2").arg(before).arg(after)));
}

void TestAudioGraph::pointTone() {
    const AudioView view{0, 10, {}};
    const AudioOptions o;
    const AudioSound left = kw::audioPointMake(5, 0, 0, view, o, 0.15);
    QCOMPARE(left.framesGet(), qsizetype(0.15 * 44100));
    const auto l = samplesOf(left, 0.02, 0.12, Channel::Left),
               r = samplesOf(left, 0.02, 0.12, Channel::Right);
    QVERIFY(std::fabs(pitchOf(l, 44100).first / (200 * std::sqrt(10.0)) - 1) < 0.01);
    QVERIFY(rms(l) > 0.1 && rms(r) < 1e-4);
    // It ends in silence, with no click.
    QVERIFY(std::abs(left.samples[left.samples.size() - 2]) < 50);
    const auto right = samplesOf(kw::audioPointMake(5, 0, 1, view, o), 0.02, 0.12, Channel::Left);
    QVERIFY(rms(right) < 1e-4);
    for (double y : {std::nan(""), -1.0, 11.0, HUGE_VAL})
        QVERIFY(rms(samplesOf(kw::audioPointMake(y, 0, 0.5, view, o), 0, 1)) == 0);
}

void TestAudioGraph::badInputGivesSoundOrSilence_data() {
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("columns");
    QTest::newRow("no columns") << -1.0 << 1.0 << 0.5 << 0;
    QTest::newRow("one column") << -1.0 << 1.0 << 0.5 << 1;
    QTest::newRow("flat view") << 1.0 << 1.0 << 1.0 << 10;
    QTest::newRow("upside-down view") << 1.0 << -1.0 << 0.5 << 10;
    QTest::newRow("view of infinities") << -HUGE_VAL << HUGE_VAL << 0.5 << 10;
    QTest::newRow("view of NaN") << std::nan("") << 1.0 << 0.5 << 10;
    QTest::newRow("huge values") << -1e308 << 1e308 << 1e308 << 10;
    QTest::newRow("denormals") << 0.0 << 1e-310 << 5e-311 << 4000;
}

void TestAudioGraph::badInputGivesSoundOrSilence() {
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(double, value);
    QFETCH(int, columns);
    AudioCurve curve;
    curve.columns.assign(size_t(columns), {value, -value});
    curve.roots = 7; // read as two
    AudioView view{bottom, top, {{-1e300, 0}, {std::nan(""), 1}, {1e300, 1}, {0, 5}}};
    AudioOptions o;
    o.sweepSeconds = 0.3;
    const AudioSound s = kw::audioGraphMake(curve, view, o);
    QVERIFY(s.secondsGet() > 0.6 && s.secondsGet() < 2);
    const AudioSound p = kw::audioPointMake(value, 3, std::nan(""), view, o, -5);
    QVERIFY(p.framesGet() > 0);
}

QTEST_APPLESS_MAIN(TestAudioGraph)
#include "tst_audiograph.moc"
