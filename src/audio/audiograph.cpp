#include "audio/audiograph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kw {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Gains move to a new value over this long, so a tone starts and stops without a click.
constexpr double kRampSeconds = 0.004;
// After the last sweep, room for an earcon that starts at its end.
constexpr double kTailSeconds = 0.2;
// The noise below zero, against the tone.
constexpr double kNoiseLevel = 0.8;
// The earcons, against the tone.
constexpr double kEarconLevel = 0.8;

bool drawn(double y) {
    return std::isfinite(y);
}

bool inView(double y, const AudioView& view) {
    return drawn(y) && y >= std::min(view.bottom, view.top) && y <= std::max(view.bottom, view.top);
}

// A fixed sequence of noise, so that the same curve always sounds the same.
class Noise {
public:
    double next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double white = double(m_state >> 11) / double(1ULL << 53) * 2 - 1;
        // Two low-passes near 1.2 kHz take the hiss off: a soft breath under the tone, and the
        // earcons above it stay clear. Scaled back to an RMS of about 0.35.
        m_low1 += 0.157 * (white - m_low1);
        m_low2 += 0.157 * (m_low1 - m_low2);
        return m_low2 * 2.9;
    }

private:
    quint64 m_state = 0x2545F4914F6CDD1DULL;
    double m_low1 = 0, m_low2 = 0;
};

// The stereo mix before it is written as 16-bit samples.
struct Mix {
    std::vector<float> left, right;
    int rate = 44100;

    explicit Mix(qsizetype frames, int sampleRate)
        : left(size_t(std::max<qsizetype>(frames, 0))), right(left.size()), rate(sampleRate) {}
    void add(qsizetype frame, double value, double pan) {
        if (frame < 0 || size_t(frame) >= left.size()) return;
        const double angle = std::clamp(pan, 0.0, 1.0) * std::numbers::pi / 2;
        left[size_t(frame)] += float(value * std::cos(angle));
        right[size_t(frame)] += float(value * std::sin(angle));
    }
    AudioSound sound() const {
        AudioSound s;
        s.sampleRate = rate;
        s.samples.resize(left.size() * 2);
        const auto pcm = [](float v) {
            return qint16(std::lround(std::clamp(double(v), -1.0, 1.0) * 32767));
        };
        for (size_t i = 0; i < left.size(); ++i) {
            s.samples[2 * i] = pcm(left[i]);
            s.samples[2 * i + 1] = pcm(right[i]);
        }
        return s;
    }
};

// The tone of a root: the plus root a plain sine, the minus root with odd overtones (reedier).
double voice(double phase, int root) {
    if (root == 0) return std::sin(phase);
    return (std::sin(phase) + 0.3 * std::sin(3 * phase) + 0.15 * std::sin(5 * phase)) / 1.2;
}

enum class Earcon { Zero, Solution, Edge };

// One earcon starting at time t (seconds), placed at pan.
void earconAdd(Mix& mix, Earcon kind, double t, double pan, double level) {
    struct Note {
        double hz, start, length;
    };
    std::vector<Note> notes;
    switch (kind) {
    case Earcon::Zero:
        notes = {{kEarconZeroHz, 0, 0.03}};
        break;
    case Earcon::Solution:
        notes = {{kEarconSolutionHz[0], 0, 0.07}, {kEarconSolutionHz[1], 0.07, 0.09}};
        break;
    case Earcon::Edge:
        notes = {{kEarconEdgeHz, 0, 0.06}};
        break;
    }
    for (const Note& n : notes) {
        const qsizetype first = qsizetype(std::llround((t + n.start) * mix.rate));
        const qsizetype count = qsizetype(n.length * mix.rate);
        for (qsizetype k = 0; k < count; ++k) {
            const double s = double(k) / mix.rate;
            // A quick rise and a decay to nothing by the note's end.
            double env = std::min(1.0, s / 0.002) * (1 - double(k) / count);
            if (kind == Earcon::Edge) env *= 0.5 + 0.5 * std::cos(kTwoPi * 50 * s);
            mix.add(first + k, level * env * std::sin(kTwoPi * n.hz * s), pan);
        }
    }
}

// The sweep of one root, tone and noise, starting at frame `start`; panned with the column, or
// held at pan when that is a number.
void sweepAdd(Mix& mix, const AudioCurve& curve, int root, const AudioView& view, const AudioOptions& o,
              qsizetype start, double pan = std::nan("")) {
    const qsizetype n = qsizetype(curve.columns.size());
    const qsizetype frames = qsizetype(std::llround(o.sweepSeconds * o.sampleRate));
    const double ramp = 1.0 / std::max(1.0, kRampSeconds * o.sampleRate);
    const auto value = [&](qsizetype c) { return curve.columns[size_t(c)][size_t(root)]; };
    Noise noise;
    double phase = 0, gain = 0, noiseGain = 0, hz = o.lowHz;
    for (qsizetype k = 0; k < frames; ++k) {
        // Column c sounds from c / n to (c + 1) / n of the sweep; between the middles of two
        // columns in view the pitch glides from one to the other.
        const double u = (double(k) + 0.5) / double(frames) * double(n);
        const qsizetype c = std::clamp<qsizetype>(qsizetype(u), 0, n - 1);
        const double y = value(c);
        const bool audible = inView(y, view);
        if (audible) {
            const double between = u - 0.5;
            const qsizetype c0 = std::clamp<qsizetype>(qsizetype(std::floor(between)), 0, n - 1);
            const qsizetype c1 = std::min(c0 + 1, n - 1);
            double yy = y;
            if (inView(value(c0), view) && inView(value(c1), view)) {
                const double f = std::clamp(between - double(c0), 0.0, 1.0);
                yy = value(c0) + (value(c1) - value(c0)) * f;
            }
            hz = audioPitchOf(yy, view, o);
        }
        const double target = audible ? 1 : 0;
        const double noiseTarget = audible && y < 0 ? 1 : 0;
        gain += std::clamp(target - gain, -ramp, ramp);
        noiseGain += std::clamp(noiseTarget - noiseGain, -ramp, ramp);
        phase = std::fmod(phase + kTwoPi * hz / o.sampleRate, kTwoPi);
        const double n1 = noise.next();
        if (gain <= 0) continue;
        const double s = voice(phase, root) + noiseGain * kNoiseLevel * n1;
        mix.add(start + k, o.level * gain * s, std::isnan(pan) ? u / double(n) : pan);
    }
}

// The earcons of one root: zero crossings and the view's edges between neighbouring columns,
// and the root's marked solutions.
void earconsAdd(Mix& mix, const AudioCurve& curve, int root, const AudioView& view, const AudioOptions& o) {
    const qsizetype n = qsizetype(curve.columns.size());
    const double level = o.level * kEarconLevel;
    const auto at = [&](double column) { return audioTimeOf(column, root, n, o); };
    const auto pan = [&](double column) { return (column + 0.5) / double(n); };
    for (qsizetype c = 0; c + 1 < n; ++c) {
        const double y0 = curve.columns[size_t(c)][size_t(root)];
        const double y1 = curve.columns[size_t(c + 1)][size_t(root)];
        if (!drawn(y0) || !drawn(y1)) continue;
        const bool in0 = inView(y0, view), in1 = inView(y1, view);
        if (in0 != in1) {
            earconAdd(mix, Earcon::Edge, at(double(c) + 0.5), pan(double(c) + 0.5), level);
        } else if (in0 && ((y0 < 0 && y1 >= 0) || (y0 > 0 && y1 <= 0))) {
            // A curve that only touches zero at the next column is counted once, there.
            if (y1 == 0 && c + 2 < n) {
                const double y2 = curve.columns[size_t(c + 2)][size_t(root)];
                if (drawn(y2) && (y2 < 0) == (y0 < 0) && y2 != 0) continue;
            }
            const double column = double(c) + y0 / (y0 - y1);
            earconAdd(mix, Earcon::Zero, at(column), pan(column), level);
        }
    }
    for (const AudioView::Mark& m : view.marks)
        if (m.root == root && m.column >= -0.5 && m.column < double(n) - 0.5)
            earconAdd(mix, Earcon::Solution, at(m.column), pan(m.column), level);
}

} // namespace

double audioPitchOf(double y, const AudioView& view, const AudioOptions& options) {
    const double range = view.top - view.bottom;
    double f = range != 0 && std::isfinite(range) ? (y - view.bottom) / range : 0.5;
    f = std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : 0.5;
    return options.lowHz * std::pow(options.highHz / options.lowHz, f);
}

double audioTimeOf(double column, int root, qsizetype columns, const AudioOptions& options) {
    const double start = root * (options.sweepSeconds + options.gapSeconds);
    return columns > 0 ? start + (column + 0.5) / double(columns) * options.sweepSeconds : start;
}

AudioSound audioGraphMake(const AudioCurve& curve, const AudioView& view, const AudioOptions& options) {
    AudioOptions o = options;
    o.sampleRate = std::clamp(o.sampleRate, 8000, 192000);
    o.sweepSeconds = std::clamp(std::isfinite(o.sweepSeconds) ? o.sweepSeconds : 3.0, 0.1, 60.0);
    o.gapSeconds = std::clamp(std::isfinite(o.gapSeconds) ? o.gapSeconds : 0.5, 0.0, 10.0);
    const int roots = std::clamp(curve.roots, 1, 2);
    const double seconds = roots * o.sweepSeconds + (roots - 1) * o.gapSeconds + kTailSeconds;
    Mix mix(qsizetype(std::llround(seconds * o.sampleRate)), o.sampleRate);
    if (!curve.columns.empty()) {
        for (int root = 0; root < roots; ++root) {
            const qsizetype start = qsizetype(std::llround(audioTimeOf(-0.5, root, 1, o) * o.sampleRate));
            sweepAdd(mix, curve, root, view, o, start);
            earconsAdd(mix, curve, root, view, o);
        }
    }
    return mix.sound();
}

AudioSound audioPointMake(double y, int root, double pan, const AudioView& view, const AudioOptions& options,
                          double seconds) {
    AudioOptions o = options;
    o.sampleRate = std::clamp(o.sampleRate, 8000, 192000);
    o.sweepSeconds = std::clamp(std::isfinite(seconds) ? seconds : 0.15, 0.01, 5.0);
    AudioCurve point;
    point.roots = root == 1 ? 2 : 1;
    point.columns.push_back({y, y});
    Mix mix(qsizetype(std::llround(o.sweepSeconds * o.sampleRate)), o.sampleRate);
    sweepAdd(mix, point, std::clamp(root, 0, 1), view, o, 0,
             std::clamp(std::isfinite(pan) ? pan : 0.5, 0.0, 1.0));
    // The tone fades out rather than stopping at its end.
    const size_t frames = mix.left.size();
    const size_t fade = std::min(frames, size_t(0.02 * o.sampleRate));
    for (size_t k = frames - fade; k < frames; ++k) {
        const float env = float(frames - k) / float(fade);
        mix.left[k] *= env;
        mix.right[k] *= env;
    }
    return mix.sound();
}

} // namespace kw
