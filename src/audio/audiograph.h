#pragma once

#include <QtGlobal>

#include <array>
#include <vector>

namespace kw {

// The audio graph: the plotted curve played as sound, left to right. Pitch follows the value
// (the visible vertical range on a logarithmic scale, higher values higher), stereo position
// and time follow the horizontal position; below zero a soft noise joins the tone, where the
// curve is not drawn or lies outside the view there is silence, and short earcons mark where
// the curve crosses zero, each marked solution and where the curve leaves or enters the view.
//
// A curve with two roots plays the plus root first and then, after a short pause, the minus
// root in a reedier timbre: two voices at once blur into one chord wherever the roots come
// close, and a listener cannot tell which tone went where; one after the other, each is as
// easy to follow as a single curve, and the two sweeps keep the plot's red-then-green order.
//
// Everything here is a pure function of its arguments: the same curve gives the same samples.

// The curve as the plot draws it: one entry per pixel column, the value of each root there
// (y[1] read only when roots is 2); NaN where the plot draws nothing in that column.
struct AudioCurve {
    std::vector<std::array<double, 2>> columns;
    int roots = 1;
};

// What is in view: the vertical range, and the marked solutions as fractional pixel columns
// (column i is the sample columns[i]) with the root each belongs to (0 plus, 1 minus).
struct AudioView {
    double bottom = -1;
    double top = 1;
    struct Mark {
        double column = 0;
        int root = 0;
    };
    std::vector<Mark> marks;
};

struct AudioOptions {
    int sampleRate = 44100;
    double sweepSeconds = 3.0;
    // Between the plus root's sweep and the minus root's.
    double gapSeconds = 0.5;
    double lowHz = 200;
    double highHz = 2000;
    // The tone's amplitude, a fraction of full scale; earcons and noise are set against it.
    double level = 0.3;
};

// The earcons' pitches, all above the curve's highest: the zero crossing is a short tick, the
// solution two notes falling a fourth, the view's edge a fast flutter.
inline constexpr double kEarconZeroHz = 3000;
inline constexpr double kEarconSolutionHz[2] = {3520, 2640};
inline constexpr double kEarconEdgeHz = 4400;

// Interleaved stereo 16-bit samples: left, right, left, right...
struct AudioSound {
    int sampleRate = 44100;
    std::vector<qint16> samples;
    qsizetype framesGet() const { return qsizetype(samples.size() / 2); }
    double secondsGet() const { return sampleRate > 0 ? double(framesGet()) / sampleRate : 0; }
};

// The pitch of value y: the view's bottom sounds at lowHz, its top at highHz, equal steps of
// height equal musical intervals. Values outside the view are held at its edges.
double audioPitchOf(double y, const AudioView& view, const AudioOptions& options);

// The time in seconds, from the start of the sound, at which fractional column `column` of
// root `root` sounds, for a curve of `columns` columns.
double audioTimeOf(double column, int root, qsizetype columns, const AudioOptions& options);

// The whole curve, each root over sweepSeconds.
AudioSound audioGraphMake(const AudioCurve& curve, const AudioView& view, const AudioOptions& options = {});

// The tone of one point, `seconds` long, placed at pan (0 left, 1 right): what a step of the
// trace plays. Silence for a value that is not drawn or lies outside the view.
AudioSound audioPointMake(double y, int root, double pan, const AudioView& view,
                          const AudioOptions& options = {}, double seconds = 0.15);

} // namespace kw
