#!/usr/bin/env python3
"""Measures a recording of Listen to Graph (raw signed 16-bit little-endian stereo, 44.1 kHz).

Prints the tone's pitch in every 50 ms window where it sounds, the earcons found, and checks:
  - the tone's pitch rises through the sweep (the curve of Displacement against Final Position
    is a rising line);
  - a solution earcon sounds (a note near 3520 Hz, then one near 2640 Hz: it falls), and the
    tone where it sounds has the pitch of the marked solution's height (expected_hz, within 3 %);
Exit status 0 when both hold. Only the standard library is used.

  check-audio.py recording.raw [expected_hz]
"""
import array
import math
import sys

RATE = 44100


def goertzel(x, start, n, hz):
    """Amplitude of the component at hz in x[start:start+n], through a Hann window."""
    w = 2 * math.pi * hz / RATE
    coeff = 2 * math.cos(w)
    s1 = s2 = 0.0
    wsum = 0.0
    for k in range(n):
        h = 0.5 - 0.5 * math.cos(2 * math.pi * k / (n - 1))
        wsum += h
        s0 = h * x[start + k] + coeff * s1 - s2
        s2, s1 = s1, s0
    power = s1 * s1 + s2 * s2 - coeff * s1 * s2
    return 2 * math.sqrt(max(power, 0)) / wsum


def pitch(x, start, n):
    best, best_a = 0, -1
    for f in range(150, 2101, 25):
        a = goertzel(x, start, n, f)
        if a > best_a:
            best, best_a = f, a
    centre = best
    f = centre - 25
    while f <= centre + 25:
        a = goertzel(x, start, n, f)
        if a > best_a:
            best, best_a = f, a
        f += 1
    return best, best_a


def onsets(x, hz, threshold=0.02):
    n = int(0.01 * RATE)
    hop = int(0.005 * RATE)
    found, last_above = [], None
    for start in range(0, len(x) - n, hop):
        above = goertzel(x, start, n, hz) > threshold
        t = (start + n / 2) / RATE
        if above and (last_above is None or t - last_above > 0.05):
            found.append(t)
        if above:
            last_above = t
    return found


def main():
    raw = array.array("h")
    with open(sys.argv[1], "rb") as f:
        raw.frombytes(f.read())
    if sys.byteorder != "little":
        raw.byteswap()
    expected = float(sys.argv[2]) if len(sys.argv) > 2 else None
    mono = [(raw[i] + raw[i + 1]) / 65534 for i in range(0, len(raw) - 1, 2)]
    print(f"recording: {len(mono) / RATE:.2f} s")
    n = int(0.05 * RATE)
    tones = []
    for start in range(0, len(mono) - n, n):
        peak = max(abs(v) for v in mono[start:start + n])
        if peak < 0.02:
            continue
        hz, a = pitch(mono, start, n)
        if a > 0.02:
            tones.append(((start + n / 2) / RATE, hz, a))
    for t, hz, a in tones:
        print(f"  {t:6.3f} s  {hz:7.1f} Hz  amplitude {a:.3f}")
    rising = len(tones) >= 4 and all(b[1] >= a[1] * 0.995 for a, b in zip(tones, tones[1:])) \
        and tones[-1][1] > tones[0][1] * 1.5
    print(f"pitch rises through the sweep: {'yes' if rising else 'NO'} "
          f"({tones[0][1] if tones else 0:.0f} Hz to {tones[-1][1] if tones else 0:.0f} Hz)")
    high, low = onsets(mono, 3520), onsets(mono, 2640)
    print("solution earcon's first note (3520 Hz) at:", ", ".join(f"{t:.3f} s" for t in high) or "none")
    print("solution earcon's second note (2640 Hz) at:", ", ".join(f"{t:.3f} s" for t in low) or "none")
    falls = False
    for t in high:
        later = [u for u in low if 0.04 <= u - t <= 0.11]
        if not later:
            continue
        # The tone's pitch at the earcon, between the windows either side of it.
        before = [(u, hz) for (u, hz, a) in tones if u <= t]
        after = [(u, hz) for (u, hz, a) in tones if u > t]
        at = None
        if before and after and after[0][0] - before[-1][0] < 0.11:
            (u0, f0), (u1, f1) = before[-1], after[0]
            at = f0 * (f1 / f0) ** ((t - u0) / (u1 - u0))
        ok = at is not None and (expected is None or abs(at / expected - 1) < 0.03)
        print(f"earcon at {t:.3f} s falls to its second note {later[0] - t:.3f} s later; "
              f"the tone there: {at if at else 0:.1f} Hz" + (f" (expected {expected:.1f} Hz)" if expected else ""))
        falls = falls or ok
    print(f"earcon falls at the solution: {'yes' if falls else 'NO'}")
    return 0 if rising and falls else 1


if __name__ == "__main__":
    sys.exit(main())
