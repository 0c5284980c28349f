// soundgen: renders every sound effect and music loop of taletown from recipes in this file. The
// same build gives the same files on every run, so a sound is changed by editing its recipe here
// and running the program again; nothing is recorded or downloaded.
//
// Build (C++17 or later, standard library only):
//   g++ -O2 tools/soundgen/soundgen.cpp -o /tmp/soundgen
// Run from the repository root:
//   /tmp/soundgen content/sounds
//       writes sfx/<n>.wav, music/<n>.wav, sounds.json and README.md
//   /tmp/soundgen --check content/sounds
//       renders in memory and compares with the files there
//   /tmp/soundgen --only sfx/16 /tmp/try
//       writes one file only (for tuning a recipe)
// Every run prints the figures of each file: length, peak, RMS, loudness and spectral centroid.
//
// Effects are 16-bit mono WAV at 44.1 kHz, music 16-bit mono WAV at 22.05 kHz. Loops join their
// end to their start without a seam: notes and tails that run past the end are wrapped onto the
// start, and noise beds are cross-faded across the join.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace soundgen {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr int kEffectRate = 44100;
constexpr int kMusicRate = 22050;
// Every file peaks at or below -6 dBFS.
constexpr double kPeakCeilingDb = -6.0;
// Every effect is brought to this loudness (loudest 400 ms, K-weighted, LUFS-like), so that a
// long rushing sound does not jump out next to a short pop; a very peaky one stays a little under.
constexpr double kEffectLoudnessTarget = -17.0;
// All music tracks are brought to the same integrated loudness, below the effects.
constexpr double kMusicLoudnessTarget = -21.0;
// How far a peak may be held down to reach the loudness target: enough to lift a crunchy munch
// to the level of a smooth chime, not so much that attacks go flat.
constexpr double kEffectLimitDb = 6.0;
constexpr double kMusicLimitDb = 3.0;

// Decibels to a linear gain, and back (silence reads as -240 dB).
double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}
double GainToDb(double gain) {
    return gain > 1e-12 ? 20.0 * std::log10(gain) : -240.0;
}
// The frequency of a MIDI note number (69 is A4, 440 Hz).
double MidiHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}
// 0 below 0, 1 above 1, an S-curve between.
double SmoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// splitmix64: small and the same on every platform, so a render repeats exactly.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Uniform() { return double(Next() >> 11) * 0x1.0p-53; }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    // Uniform in [-1, 1): white noise.
    double Signed() { return Range(-1.0, 1.0); }

private:
    uint64_t state_;
};

// A mono sound being built. A loop clip wraps whatever is written past its end onto its start.
struct Clip {
    int rate;
    bool loop;
    std::vector<double> s;

    Clip(int sampleRate, double seconds, bool looping)
        : rate(sampleRate), loop(looping), s(size_t(std::lround(seconds * sampleRate)), 0.0) {}
    long Size() const { return long(s.size()); }
    double Seconds() const { return double(s.size()) / rate; }
    long Index(double t) const { return std::lround(t * rate); }
    // Adds v at sample i; a one-shot drops what falls outside.
    void Add(long i, double v) {
        long n = Size();
        if (loop) {
            i %= n;
            if (i < 0) i += n;
            s[size_t(i)] += v;
        } else if (i >= 0 && i < n) {
            s[size_t(i)] += v;
        }
    }
};

// A level or a pitch as a function of seconds.
using Shape = std::function<double(double)>;

// Piecewise curve through (time, value) points; exponential curves glide evenly in pitch.
class Curve {
public:
    Curve(double value) : points_{{0.0, value}} {}  // NOLINT: a constant is a flat curve
    Curve(std::initializer_list<std::pair<double, double>> points, bool exponential = false)
        : points_(points), exponential_(exponential) {}
    static Curve Exp(std::initializer_list<std::pair<double, double>> points) {
        return Curve(points, true);
    }
    double operator()(double t) const {
        if (t <= points_.front().first) return points_.front().second;
        for (size_t i = 1; i < points_.size(); ++i) {
            if (t < points_[i].first) {
                auto [t0, v0] = points_[i - 1];
                auto [t1, v1] = points_[i];
                double x = (t - t0) / (t1 - t0);
                return exponential_ ? v0 * std::pow(v1 / v0, x) : v0 + (v1 - v0) * x;
            }
        }
        return points_.back().second;
    }

private:
    std::vector<std::pair<double, double>> points_;
    bool exponential_ = false;
};

// Rises along a half cosine for `attack` seconds, then falls with time constant `decay`.
double Strike(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return 0.5 - 0.5 * std::cos(kPi * t / attack);
    return std::exp(-(t - attack) / decay);
}

// Rises over `attack`, holds, and falls over `release` so that it is silent at `length`.
double Swell(double t, double length, double attack, double release) {
    if (t <= 0.0 || t >= length) return 0.0;
    double a = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
    double r =
        t > length - release ? 0.5 + 0.5 * std::cos(kPi * (t - length + release) / release) : 1.0;
    return a * r;
}

// Swell and Strike as shapes, for makers that take a level curve.
Shape SwellShape(double length, double attack, double release) {
    return [=](double t) { return Swell(t, length, attack, release); };
}
Shape StrikeShape(double attack, double decay) {
    return [=](double t) { return Strike(t, attack, decay); };
}

// Calls voice(t) for every sample of a sound that starts at `at` and lasts `dur` seconds, adding
// gain * voice(t); t counts seconds from the sound's start.
template <class Voice>
void Render(Clip& c, double at, double dur, double gain, Voice&& voice) {
    long start = c.Index(at);
    long n = long(std::ceil(dur * c.rate));
    for (long i = 0; i < n; ++i) c.Add(start + i, gain * voice(double(i) / c.rate));
}

// Adds a sound that runs through the whole clip; gen is called with t rising sample by sample. In
// a loop the stream is rendered a little past the end and that overhang is cross-faded (at equal
// power) into the start, so noise that never repeats still joins without a seam.
void Stream(Clip& c, double gain, const std::function<double(double)>& gen) {
    long n = c.Size();
    long fade = c.loop ? std::min<long>(long(0.25 * c.rate), n / 4) : 0;
    std::vector<double> x(size_t(n + fade));
    for (long i = 0; i < n + fade; ++i) x[size_t(i)] = gen(double(i) / c.rate);
    for (long i = 0; i < n; ++i) {
        double v = x[size_t(i)];
        if (i < fade) {
            double th = 0.5 * kPi * (i + 0.5) / fade;
            v = std::sin(th) * x[size_t(i)] + std::cos(th) * x[size_t(n + i)];
        }
        c.s[size_t(i)] += gain * v;
    }
}

// A phase accumulator for tones whose pitch moves.
class Osc {
public:
    explicit Osc(int rate, double phase = 0.0) : rate_(rate), phase_(phase) {}
    // Returns the phase (in cycles) and then advances it by one sample at `freq` Hz.
    double Step(double freq) {
        double p = phase_;
        phase_ += freq / rate_;
        phase_ -= std::floor(phase_);
        return p;
    }
    double Sine(double freq) { return std::sin(kTwoPi * Step(freq)); }

private:
    int rate_;
    double phase_;
};

// Zero-delay-feedback state-variable filter: smooth under fast sweeps of its centre.
class Svf {
public:
    struct Out {
        double low, band, high, k;
        // Band-pass normalised to unity gain at the centre.
        double Band() const { return band * k; }
    };
    explicit Svf(int rate) : rate_(rate) {}
    Out Step(double x, double freq, double q) {
        freq = std::clamp(freq, 10.0, 0.45 * rate_);
        double g = std::tan(kPi * freq / rate_);
        double k = 1.0 / q;
        double a1 = 1.0 / (1.0 + g * (g + k));
        double a2 = g * a1;
        double a3 = g * a2;
        double v3 = x - ic2_;
        double v1 = a1 * ic1_ + a2 * v3;
        double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return {v2, v1, x - k * v1 - v2, k};
    }

private:
    int rate_;
    double ic1_ = 0.0, ic2_ = 0.0;
};

// A one-pole low-pass: gentle, for smoothing noise and envelopes.
class OnePole {
public:
    OnePole(int rate, double cutoff) : a_(1.0 - std::exp(-kTwoPi * cutoff / rate)) {}
    double Low(double x) { return y_ += a_ * (x - y_); }

private:
    double a_;
    double y_ = 0.0;
};

// Textbook (RBJ) biquad, for fixed equalisers: the finishing low-pass and the loudness weighting.
class Biquad {
public:
    static Biquad LowPass(int rate, double freq, double q) {
        double w = kTwoPi * freq / rate, al = std::sin(w) / (2 * q), cw = std::cos(w);
        return Biquad((1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + al, -2 * cw, 1 - al);
    }
    static Biquad HighPass(int rate, double freq, double q) {
        double w = kTwoPi * freq / rate, al = std::sin(w) / (2 * q), cw = std::cos(w);
        return Biquad((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + al, -2 * cw, 1 - al);
    }
    static Biquad HighShelf(int rate, double freq, double gainDb) {
        double a = std::pow(10.0, gainDb / 40.0), w = kTwoPi * freq / rate;
        double cw = std::cos(w), al = std::sin(w) / 2 * std::sqrt(2.0), sa = 2 * std::sqrt(a) * al;
        return Biquad(a * ((a + 1) + (a - 1) * cw + sa), -2 * a * ((a - 1) + (a + 1) * cw),
                      a * ((a + 1) + (a - 1) * cw - sa), (a + 1) - (a - 1) * cw + sa,
                      2 * ((a - 1) - (a + 1) * cw), (a + 1) - (a - 1) * cw - sa);
    }
    double Step(double x) {
        double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A two-pole resonator: one ringing body mode, excited by pulses (creaks, ticks, reels).
class Resonator {
public:
    Resonator(double freq, double decay, int rate) {
        double w = kTwoPi * freq / rate, r = std::exp(-1.0 / (decay * rate));
        a1_ = 2 * r * std::cos(w), a2_ = r * r, b0_ = std::sin(w);
    }
    double Step(double x) {
        double y = b0_ * x + a1_ * y1_ - a2_ * y2_;
        y2_ = y1_, y1_ = y;
        return y;
    }

private:
    double a1_, a2_, b0_;
    double y1_ = 0, y2_ = 0;
};

// Runs a filter over the clip in place. A loop is filtered twice round and the second round
// kept, so the filter's memory at the start is the one it has at the end.
void Filter(Clip& c, const std::function<double(double)>& step) {
    long n = c.Size();
    if (c.loop) {
        for (long i = 0; i < n; ++i) step(c.s[size_t(i)]);
    }
    for (long i = 0; i < n; ++i) c.s[size_t(i)] = step(c.s[size_t(i)]);
}

// ---------------------------------------------------------------------------------------------
// Sound makers shared by the effects and the music.

struct Mode {
    double ratio;  // of the struck note's frequency
    double gain;
    double decay;  // time constant, seconds
};

// Struck bodies: bars, bells, cups, glass. Decays are time constants in seconds.
const std::vector<Mode> kWood = {{1.0, 1.0, 0.05}, {2.57, 0.35, 0.018}, {4.3, 0.12, 0.01}};
const std::vector<Mode> kCeramic = {
    {1.0, 1.0, 0.13}, {2.32, 0.55, 0.08}, {3.86, 0.3, 0.05}, {5.6, 0.12, 0.03}};
const std::vector<Mode> kPlate = {
    {1.0, 1.0, 0.2}, {1.62, 0.6, 0.14}, {2.48, 0.4, 0.09}, {3.7, 0.2, 0.05}};
const std::vector<Mode> kGlass = {{1.0, 1.0, 0.45}, {2.76, 0.3, 0.2}, {5.4, 0.08, 0.09}};
const std::vector<Mode> kSpoon = {{1.0, 1.0, 0.16}, {2.9, 0.4, 0.08}, {5.1, 0.15, 0.04}};
const std::vector<Mode> kPlastic = {{1.0, 1.0, 0.045}, {2.27, 0.6, 0.03}, {3.66, 0.3, 0.02}};
const std::vector<Mode> kClack = {{1.0, 1.0, 0.09}, {2.43, 0.55, 0.045}, {4.02, 0.3, 0.025}};
const std::vector<Mode> kGlock = {{1.0, 1.0, 0.8}, {2.71, 0.2, 0.25}, {5.15, 0.05, 0.08}};
const std::vector<Mode> kCelesta = {{1.0, 1.0, 0.9}, {2.0, 0.12, 0.35}, {3.0, 0.05, 0.15}};
const std::vector<Mode> kMarimba = {{1.0, 1.0, 0.5}, {3.99, 0.28, 0.11}, {9.9, 0.05, 0.03}};
const std::vector<Mode> kTine = {{1.0, 1.0, 1.2}, {6.27, 0.12, 0.06}, {3.0, 0.03, 0.2}};
const std::vector<Mode> kDoorbell = {
    {1.0, 1.0, 0.9}, {2.0, 0.3, 0.5}, {3.0, 0.12, 0.3}, {4.2, 0.05, 0.15}};
const std::vector<Mode> kServiceBell = {
    {1.0, 0.6, 1.0}, {1.0019, 0.5, 0.9}, {2.32, 0.22, 0.4}, {4.08, 0.08, 0.15}};
const std::vector<Mode> kCrystal = {
    {1.0, 0.6, 0.9}, {1.003, 0.5, 0.85}, {2.0, 0.12, 0.5}, {2.92, 0.08, 0.3}, {0.5, 0.12, 0.4}};

// Strikes a body tuned to `freq`: damped sines at the mode ratios, with a soft mallet attack.
// decayScale stretches every decay; a brighter (shorter) mallet gives its upper modes more.
void Ring(Clip& c, double at, double freq, const std::vector<Mode>& modes, double gain,
          double decayScale = 1.0, double attack = 0.0015) {
    double longest = 0.0;
    for (const Mode& m : modes) longest = std::max(longest, m.decay * decayScale);
    double nyquistGuard = 0.42 * c.rate;
    Render(c, at, attack + 7.0 * longest, gain, [&](double t) {
        double env = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
        double te = std::max(0.0, t - attack);
        double sum = 0.0;
        for (const Mode& m : modes) {
            double f = freq * m.ratio;
            if (f > nyquistGuard) continue;
            sum += m.gain * std::sin(kTwoPi * f * t) * std::exp(-te / (m.decay * decayScale));
        }
        return env * sum;
    });
}

// A short rounded tone whose pitch follows `pitch`: the body of pops, boops and blips.
void Blip(Clip& c, double at, double dur, const Shape& pitch, double attack, double decay,
          double gain, double second = 0.0) {
    Osc o(c.rate);
    Render(c, at, dur, gain, [&](double t) {
        double ph = kTwoPi * o.Step(pitch(t));
        return (std::sin(ph) + second * std::sin(2 * ph)) * Strike(t, attack, decay);
    });
}

// Air or water moving: white noise through a band-pass that follows `centre`, shaped by `level`.
void Whoosh(Clip& c, Rng& rng, double at, double dur, const Shape& centre, double q,
            const Shape& level, double gain) {
    Svf f(c.rate);
    Render(c, at, dur, gain,
           [&](double t) { return level(t) * f.Step(rng.Signed(), centre(t), q).Band(); });
}

// Low, soft noise: white noise through a low-pass that follows `cutoff`.
void Rumble(Clip& c, Rng& rng, double at, double dur, const Shape& cutoff, const Shape& level,
            double gain) {
    Svf f(c.rate);
    Render(c, at, dur, gain,
           [&](double t) { return level(t) * f.Step(rng.Signed(), cutoff(t), 0.7).low; });
}

// A dull knock: a low sine that drops a little in pitch, with a puff of low noise.
void Thud(Clip& c, Rng& rng, double at, double freq, double decay, double gain) {
    Blip(c, at, 8 * decay, Curve::Exp({{0.0, freq * 1.6}, {0.03, freq}}), 0.002, decay, gain);
    Rumble(c, rng, at, 0.06, Curve(420.0), StrikeShape(0.001, 0.012), 0.8 * gain);
}

// One air bubble in water: a sine that rises in pitch as it dies away (drips, pours, boiling).
// `life` is the time constant; the pitch climbs towards (1 + rise) times `freq` at the same rate.
void Bubble(Clip& c, double at, double freq, double gain, double life, double rise) {
    Osc o(c.rate);
    Render(c, at, 6.0 * life, gain, [&](double t) {
        double f = freq * (1.0 + rise * (1.0 - std::exp(-t / life)));
        return std::sin(kTwoPi * o.Step(f)) * Strike(t, 0.0006, life);
    });
}

// Water, scattered: `count` bubbles at random times in [from, to] and pitches in [lo, hi].
void Bubbles(Clip& c, Rng& rng, int count, double from, double to, double lo, double hi,
             double gain, double life, double rise) {
    for (int i = 0; i < count; ++i) {
        double at = rng.Range(from, to);
        double f = lo * std::pow(hi / lo, rng.Uniform());
        Bubble(c, at, f, gain * rng.Range(0.4, 1.0), life * rng.Range(0.7, 1.3), rise);
    }
}

struct BodyMode {
    double freq;
    double decay;
    double gain;
};

// Wood or a hinge under strain: stick-slip pulses at `pulseRate` Hz ring a few body modes.
void Creak(Clip& c, Rng& rng, double at, double dur, const Shape& pulseRate, const Shape& level,
           const std::vector<BodyMode>& body, double gain) {
    std::vector<Resonator> modes;
    for (const BodyMode& b : body) modes.emplace_back(b.freq, b.decay, c.rate);
    double phase = 0.0;
    Render(c, at, dur + 0.12, gain, [&](double t) {
        double x = 0.0;
        if (t < dur) {
            phase += pulseRate(t) * (1.0 + 0.3 * rng.Signed()) / c.rate;
            if (phase >= 1.0) {
                phase -= 1.0;
                x = level(t) * rng.Range(0.6, 1.0);
            }
        }
        double y = 0.0;
        for (size_t i = 0; i < modes.size(); ++i) y += body[i].gain * modes[i].Step(x);
        return y;
    });
}

struct Formant {
    Shape freq;
    double width;
    double gain;
};

// A voice-like sound: the harmonics of `pitch` weighted by resonances at the formants, so it can
// say "meow", "quack" or "hee". The harmonic sum is normalised, so `level` sets the loudness.
void Voice(Clip& c, Rng& rng, double at, double dur, const Shape& pitch,
           const std::vector<Formant>& formants, const Shape& level, double breath, double gain) {
    Osc o(c.rate);
    Svf air(c.rate);
    double top = std::min(5500.0, 0.42 * c.rate);
    Render(c, at, dur, gain, [&](double t) {
        double f0 = pitch(t);
        double ph = kTwoPi * o.Step(f0);
        double sum = 0.0, power = 0.0;
        for (int k = 1; k * f0 < top; ++k) {
            double f = k * f0, a = 0.0;
            for (const Formant& fm : formants) {
                double x = (f - fm.freq(t)) / (0.5 * fm.width);
                a += fm.gain / (1.0 + x * x);
            }
            a /= std::sqrt(double(k));
            sum += a * std::sin(k * ph);
            power += a * a;
        }
        double tone = power > 0 ? sum / std::sqrt(2.0 * power) : 0.0;
        double hiss = air.Step(rng.Signed(), formants.front().freq(t) * 1.5, 1.0).Band();
        return level(t) * (tone + breath * hiss);
    });
}

// A Karplus-Strong string: a noise burst circling in a tuned delay line that loses its highs on
// every trip, like a plucked string. Returns `seconds` of it.
std::vector<double> PluckString(double freq, double seconds, double brightness, double t60,
                                double pluckPos, int rate, Rng& rng) {
    double period = double(rate) / freq;
    const double smoothing = 0.5;  // the loss filter's own delay, in samples
    double rest = period - smoothing;
    long d = std::max<long>(2, long(std::floor(rest - 0.5)));
    double frac = rest - d;
    double apC = (1.0 - frac) / (1.0 + frac);
    double loopGain = std::pow(0.001, 1.0 / (t60 * freq));
    // The pluck: soft noise, with the notch a pluck at `pluckPos` along the string leaves.
    std::vector<double> line(static_cast<size_t>(d));
    OnePole lp(rate, std::min(0.45 * rate, freq * (1.5 + 14.0 * brightness * brightness)));
    for (double& v : line) v = lp.Low(lp.Low(rng.Signed()));
    long notch = std::max<long>(1, std::lround(pluckPos * d));
    std::vector<double> shaped(line.size());
    for (long i = 0; i < d; ++i)
        shaped[size_t(i)] = line[size_t(i)] - line[size_t((i + notch) % d)];
    double mean = 0.0, peak = 1e-9;
    for (double v : shaped) mean += v / d;
    for (double& v : shaped) peak = std::max(peak, std::abs(v -= mean));
    for (long i = 0; i < d; ++i) line[size_t(i)] = shaped[size_t(i)] / peak;

    std::vector<double> out(size_t(std::lround(seconds * rate)));
    long idx = 0;
    double prev = 0.0, apX = 0.0, apY = 0.0;
    for (double& o : out) {
        double v = line[size_t(idx)];
        double lossy = (1.0 - smoothing) * v + smoothing * prev;
        prev = v;
        double ap = apC * lossy + apX - apC * apY;
        apX = lossy, apY = ap;
        line[size_t(idx)] = loopGain * ap;
        idx = (idx + 1) % d;
        o = v;
    }
    return out;
}

// Plucks a string at `at`; it rings for `ring` seconds and is then damped.
void Pluck(Clip& c, Rng& rng, double at, double freq, double ring, double brightness, double t60,
           double pluckPos, double gain) {
    const double damp = 0.08;
    std::vector<double> s = PluckString(freq, ring + damp, brightness, t60, pluckPos, c.rate, rng);
    long start = c.Index(at);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / c.rate;
        double env = Strike(t, 0.0015, 1e9) *
                     (t > ring ? 0.5 + 0.5 * std::cos(kPi * (t - ring) / damp) : 1.0);
        c.Add(start + long(i), gain * env * s[i]);
    }
}

// A blown tone (flute, clarinet, ocarina): fixed harmonics, a breathy onset, delayed vibrato,
// and an optional glide of `glide` semitones over the note.
struct Wind {
    std::vector<double> harmonics;
    double attack, release, vibrato, breath, chiff;
};
const Wind kFlute = {{1.0, 0.22, 0.09, 0.03}, 0.07, 0.12, 0.005, 0.05, 0.25};
const Wind kClarinet = {
    {1.0, 0.03, 0.42, 0.03, 0.22, 0.02, 0.1, 0.0, 0.05}, 0.04, 0.07, 0.002, 0.03, 0.1};
const Wind kOcarina = {{1.0, 0.05, 0.1, 0.02}, 0.05, 0.1, 0.004, 0.06, 0.15};

// Plays one blown note of `dur` seconds at `freq`; it releases after that.
void Blow(Clip& c, Rng& rng, const Wind& w, double at, double dur, double freq, double gain,
          double glide = 0.0) {
    Osc o(c.rate), vib(c.rate);
    Svf breath(c.rate), chiff(c.rate);
    double top = 0.42 * c.rate;
    Render(c, at, dur + w.release, gain, [&](double t) {
        double a = t < w.attack ? 0.5 - 0.5 * std::cos(kPi * t / w.attack) : 1.0;
        double r = t < dur ? 1.0 : 0.5 + 0.5 * std::cos(kPi * (t - dur) / w.release);
        double env = a * r * (0.85 + 0.15 * std::exp(-t / 0.15));
        double depth = w.vibrato * SmoothStep((t - 0.2) / 0.3);
        double bend = glide != 0.0 ? std::pow(2.0, glide / 12.0 * SmoothStep(t / dur)) : 1.0;
        double f = freq * bend * (1.0 + depth * vib.Sine(5.2));
        double ph = kTwoPi * o.Step(f);
        double tone = 0.0;
        for (size_t k = 0; k < w.harmonics.size(); ++k) {
            if (f * double(k + 1) < top) tone += w.harmonics[k] * std::sin(double(k + 1) * ph);
        }
        double air = w.breath * breath.Step(rng.Signed(), f * 2.0, 2.0).Band() +
                     w.chiff * std::exp(-t / 0.03) * chiff.Step(rng.Signed(), f * 3.0, 1.5).Band();
        return env * (tone + air);
    });
}

// A bowed string: a sawtooth-like series shaped by a violin body, with bow noise and vibrato.
void Bow(Clip& c, Rng& rng, double at, double dur, double freq, double gain) {
    const double attack = 0.09, release = 0.14;
    std::vector<double> amp;
    for (int k = 1; k * freq < std::min(6000.0, 0.42 * c.rate); ++k) {
        double f = k * freq, body = 0.35;
        for (auto [peak, width, g] : {std::tuple<double, double, double>{290, 120, 1.0},
                                      {470, 160, 0.9},
                                      {1050, 400, 0.7},
                                      {2600, 900, 0.5}}) {
            double x = (f - peak) / width;
            body += g / (1.0 + x * x);
        }
        amp.push_back(body / k / (1.0 + std::pow(f / 3500.0, 4.0)));
    }
    Osc o(c.rate), vib(c.rate);
    Svf noise(c.rate);
    Render(c, at, dur + release, gain, [&](double t) {
        double a = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
        double r = t < dur ? 1.0 : 0.5 + 0.5 * std::cos(kPi * (t - dur) / release);
        double f = freq * (1.0 + 0.006 * SmoothStep((t - 0.15) / 0.25) * vib.Sine(5.5));
        double ph = kTwoPi * o.Step(f);
        double sum = 0.0;
        for (size_t k = 0; k < amp.size(); ++k) sum += amp[k] * std::sin(double(k + 1) * ph);
        return a * r * (sum + 0.05 * noise.Step(rng.Signed(), 2500.0, 1.0).Band());
    });
}

// A room: a small Schroeder-Moorer reverb (eight damped combs, four all-passes). A loop runs
// twice round so that its tail at the end rings on into its start.
void AddRoom(Clip& c, double wet, double size = 0.72, double damping = 0.3) {
    const int combLengths[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    const int passLengths[4] = {556, 441, 341, 225};
    double scale = double(c.rate) / 44100.0;
    struct Line {
        std::vector<double> buf;
        size_t pos = 0;
        double store = 0.0;
    };
    std::vector<Line> combs(8), passes(4);
    for (int i = 0; i < 8; ++i) combs[size_t(i)].buf.assign(size_t(combLengths[i] * scale), 0.0);
    for (int i = 0; i < 4; ++i) passes[size_t(i)].buf.assign(size_t(passLengths[i] * scale), 0.0);
    double feedback = 0.28 * size + 0.7;
    auto step = [&](double x) {
        double in = 0.015 * x, out = 0.0;
        for (Line& l : combs) {
            double y = l.buf[l.pos];
            l.store = y * (1.0 - damping) + l.store * damping;
            l.buf[l.pos] = in + l.store * feedback;
            l.pos = (l.pos + 1) % l.buf.size();
            out += y;
        }
        for (Line& l : passes) {
            double b = l.buf[l.pos];
            l.buf[l.pos] = out + b * 0.5;
            l.pos = (l.pos + 1) % l.buf.size();
            out = b - out;
        }
        return out;
    };
    std::vector<double> dry = c.s;
    Filter(c, step);
    for (size_t i = 0; i < dry.size(); ++i) c.s[i] = dry[i] + wet * 3.0 * c.s[i];
}

// ---------------------------------------------------------------------------------------------
// Measuring and finishing.

struct Figures {
    double seconds, peakDb, rmsDb, loudness, centroidHz;
};

// K-weighted loudness in LUFS-like units: a low cut and a high shelf approximate how loud the
// ear finds a sound. One-shots report their loudest 400 ms; loops and music their average.
double Loudness(const Clip& c) {
    Clip w = c;
    Biquad shelf = Biquad::HighShelf(c.rate, 1500.0, 4.0);
    Biquad cut = Biquad::HighPass(c.rate, 38.0, 0.5);
    Filter(w, [&](double x) { return cut.Step(shelf.Step(x)); });
    long n = w.Size();
    double total = 0.0;
    for (double v : w.s) total += v * v;
    double meanSquare = total / std::max<long>(1, n);
    if (!c.loop) {
        long win = long(0.4 * c.rate);
        double run = 0.0, best = 0.0;
        for (long i = 0; i < n; ++i) {
            run += w.s[size_t(i)] * w.s[size_t(i)];
            if (i >= win) run -= w.s[size_t(i - win)] * w.s[size_t(i - win)];
            best = std::max(best, run);
        }
        meanSquare = best / win;
    }
    return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : -240.0;
}

// In-place radix-2 FFT; the size must be a power of two.
void Fft(std::vector<std::complex<double>>& a) {
    size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> wl = std::polar(1.0, -kTwoPi / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (size_t j = 0; j < len / 2; ++j) {
                std::complex<double> u = a[i + j], v = a[i + j + len / 2] * w;
                a[i + j] = u + v, a[i + j + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

// Magnitude-weighted mean frequency over Hann frames: a number for how bright a sound is.
double SpectralCentroid(const std::vector<double>& s, int rate) {
    const size_t frame = 2048, hop = 512;
    double num = 0.0, den = 0.0;
    for (size_t start = 0; start == 0 || start + frame <= s.size(); start += hop) {
        std::vector<std::complex<double>> a(frame);
        for (size_t i = 0; i < frame; ++i) {
            double v = start + i < s.size() ? s[start + i] : 0.0;
            a[i] = v * (0.5 - 0.5 * std::cos(kTwoPi * double(i) / frame));
        }
        Fft(a);
        for (size_t k = 1; k < frame / 2; ++k) {
            double m = std::abs(a[k]);
            num += m * double(k) * rate / frame;
            den += m;
        }
    }
    return den > 0 ? num / den : 0.0;
}

// Length, peak, RMS, loudness and spectral centroid of a finished clip.
Figures Measure(const Clip& c) {
    double peak = 0.0, sum = 0.0;
    for (double v : c.s) {
        peak = std::max(peak, std::abs(v));
        sum += v * v;
    }
    return {c.Seconds(), GainToDb(peak), GainToDb(std::sqrt(sum / std::max<size_t>(1, c.s.size()))),
            Loudness(c), SpectralCentroid(c.s, c.rate)};
}

// Holds every sample under `ceiling` by turning the gain down smoothly around peaks: the gain
// follows the quietest need within 3 ms either side, falls ahead of a peak over about 2 ms and
// recovers over about 60 ms. A loop is handled as a circle.
void Limit(Clip& c, double ceiling) {
    long n = c.Size();
    if (n == 0) return;
    auto at = [&](long i) { return c.loop ? ((i % n) + n) % n : std::clamp(i, 0l, n - 1); };
    std::vector<double> need(static_cast<size_t>(n)), hold(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        double v = std::abs(c.s[size_t(i)]);
        need[size_t(i)] = v > ceiling ? ceiling / v : 1.0;
    }
    long reach = long(0.003 * c.rate);
    for (long i = 0; i < n; ++i) {
        double g = 1.0;
        for (long j = i - reach; j <= i + reach; ++j) g = std::min(g, need[size_t(at(j))]);
        hold[size_t(i)] = g;
    }
    double release = 1.0 - std::exp(-1.0 / (0.06 * c.rate));
    double attack = 1.0 - std::exp(-1.0 / (0.002 * c.rate));
    int rounds = c.loop ? 2 : 1;
    double g = 1.0;
    for (int r = 0; r < rounds; ++r) {
        for (long i = 0; i < n; ++i)
            hold[size_t(i)] = g = std::min(hold[size_t(i)], g + (1.0 - g) * release);
    }
    g = 1.0;
    for (int r = 0; r < rounds; ++r) {
        for (long i = n - 1; i >= 0; --i)
            hold[size_t(i)] = g = std::min(hold[size_t(i)], g + (1.0 - g) * attack);
    }
    for (long i = 0; i < n; ++i) c.s[size_t(i)] *= hold[size_t(i)];
}

// Removes DC and rumble, softens the top end, trims a one-shot's silent tail and fades its ends,
// then sets the level: brought to `loudnessTarget`, with its peaks limited to -6 dBFS by at most
// `maxLimitDb`, and turned down further if that is not enough.
void Finish(Clip& c, double loudnessTarget, double lowPassHz, double maxLimitDb) {
    Biquad cut = Biquad::HighPass(c.rate, 30.0, 0.7);
    Biquad soft = Biquad::LowPass(c.rate, lowPassHz, 0.6);
    Filter(c, [&](double x) { return soft.Step(cut.Step(x)); });
    if (!c.loop) {
        double peak = 1e-12;
        for (double v : c.s) peak = std::max(peak, std::abs(v));
        long last = c.Size() - 1;
        while (last > 0 && std::abs(c.s[size_t(last)]) < peak * DbToGain(-56.0)) --last;
        c.s.resize(size_t(std::min(c.Size(), last + 1 + long(0.01 * c.rate))));
        // The closing fade is a quarter of the sound (12 to 150 ms), so a tail still ringing at
        // the end of its table length dies away instead of stopping.
        long fadeIn = long(0.0015 * c.rate);
        long fadeOut = std::min(
            c.Size() / 2, std::clamp(c.Size() / 4, long(0.012 * c.rate), long(0.15 * c.rate)));
        for (long i = 0; i < fadeIn && i < c.Size(); ++i) c.s[size_t(i)] *= double(i) / fadeIn;
        for (long i = 0; i < fadeOut; ++i) {
            c.s[size_t(c.Size() - 1 - i)] *= 0.5 - 0.5 * std::cos(kPi * double(i) / fadeOut);
        }
    }
    double peak = 1e-12;
    for (double v : c.s) peak = std::max(peak, std::abs(v));
    double ceiling = DbToGain(kPeakCeilingDb);
    double gain =
        std::min(ceiling / peak * DbToGain(maxLimitDb), DbToGain(loudnessTarget - Loudness(c)));
    for (double& v : c.s) v *= gain;
    Limit(c, ceiling);
    peak = 1e-12;
    for (double v : c.s) peak = std::max(peak, std::abs(v));
    if (peak > ceiling) {
        for (double& v : c.s) v *= ceiling / peak;
    }
}

// ---------------------------------------------------------------------------------------------
// Effects: one recipe per effect number. Each draws into a clip of its table length.

// Sparkles: glockenspiel notes picked from a pentatonic scale, one every `spacing` seconds.
void Sparkle(Clip& c, Rng& rng, double at, int count, double spacing, int lowMidi, double gain) {
    const int steps[5] = {0, 2, 4, 7, 9};
    for (int i = 0; i < count; ++i) {
        int pick = int(rng.Uniform() * 10);
        double midi = lowMidi + 12 * (pick / 5) + steps[pick % 5];
        Ring(c, at + i * spacing + rng.Range(0.0, 0.3 * spacing), MidiHz(midi), kGlock,
             gain * rng.Range(0.6, 1.0), 0.5);
    }
}

// 0: a sleeper's breath: a soft fluttering snore in, a sinking whistle of air out.
void SleepBreath(Clip& c, Rng& rng) {
    Voice(
        c, rng, 0.1, 1.4, [](double t) { return 72.0 + 8.0 * t; },
        {{Curve(430.0), 260, 1.0}, {Curve(1000.0), 350, 0.35}},
        [](double t) { return Swell(t, 1.4, 0.6, 0.5) * (0.6 + 0.4 * std::sin(kTwoPi * 24 * t)); },
        0.5, 0.5);
    Whoosh(c, rng, 0.05, 1.5, Curve({{0, 500}, {1.5, 750}}), 1.0, SwellShape(1.5, 0.6, 0.5), 0.6);
    Osc o(c.rate);
    Render(c, 1.75, 1.1, 0.1, [&](double t) {
        return std::sin(kTwoPi * o.Step(Curve::Exp({{0, 820}, {1.1, 620}})(t))) *
               Swell(t, 1.1, 0.35, 0.6);
    });
    Whoosh(c, rng, 1.7, 1.2, Curve({{0, 1100}, {1.2, 700}}), 1.5, SwellShape(1.2, 0.3, 0.7), 0.5);
}

// 1: a sliding door: wheels rolling in a track, then a soft knock as it stops.
void SlidingDoor(Clip& c, Rng& rng) {
    OnePole bumps(c.rate, 18.0);
    Svf roll(c.rate);
    Render(c, 0.0, 0.5, 1.0, [&](double t) {
        double bump = 0.7 + 0.3 * std::tanh(6.0 * bumps.Low(rng.Signed()));
        return Swell(t, 0.5, 0.05, 0.08) * bump * roll.Step(rng.Signed(), 520.0, 0.8).low;
    });
    Whoosh(c, rng, 0.0, 0.5, Curve({{0, 900}, {0.5, 1300}}), 1.2, SwellShape(0.5, 0.1, 0.1), 0.15);
    Ring(c, 0.47, 190.0, kWood, 0.5, 1.6);
    Thud(c, rng, 0.47, 95.0, 0.05, 0.6);
}

// 2: water poured into a cup: a stream whose ring rises as the cup fills, and bubbles.
void PourFill(Clip& c, Rng& rng) {
    Whoosh(c, rng, 0.0, 1.0, Curve::Exp({{0, 550}, {1.0, 1500}}), 4.0, SwellShape(1.0, 0.06, 0.15),
           0.5);
    Whoosh(c, rng, 0.0, 1.0, Curve(2200.0), 1.0, SwellShape(1.0, 0.05, 0.2), 0.08);
    for (int i = 0; i < 45; ++i) {
        double at = rng.Range(0.03, 0.88);
        double f = rng.Range(450, 1100) * (1.0 + 0.7 * at);
        Bubble(c, at, f, rng.Range(0.12, 0.35), 0.012, 0.3);
    }
}

// 3: munching: three crunchy bites with a soft jaw thump each.
void Munch(Clip& c, Rng& rng) {
    const double bites[3] = {0.0, 0.23, 0.46};
    const double centres[3] = {1300, 1600, 1150};
    for (int b = 0; b < 3; ++b) {
        Svf f(c.rate);
        OnePole grain(c.rate, 300.0);
        Render(c, bites[b], 0.16, 1.0, [&](double t) {
            double crackle = std::pow(std::abs(grain.Low(rng.Signed())) * 8.0, 2.0);
            return Strike(t, 0.004, 0.045) * f.Step(crackle * rng.Signed(), centres[b], 1.2).Band();
        });
        Thud(c, rng, bites[b], 115.0, 0.035, 0.25);
    }
}

// 4 (loop): a toothbrush scrubbing back and forth five times a second.
void ToothBrush(Clip& c, Rng& rng) {
    Svf f(c.rate), g(c.rate);
    Stream(c, 1.0, [&](double t) {
        double stroke = std::sin(kPi * std::fmod(t, 0.2) / 0.2);
        double centre = 2400.0 + 300.0 * std::cos(kTwoPi * t / 0.4);
        double bristles = g.Step(rng.Signed(), 1300.0, 2.0).Band();
        return (0.25 + 0.75 * stroke * stroke) *
               (f.Step(rng.Signed(), centre, 1.3).Band() + 0.6 * bristles);
    });
}

// 5 (loop): a hair dryer: a fan's soft rush over a small motor hum.
void HairDryer(Clip& c, Rng& rng) {
    Svf f(c.rate);
    Stream(c, 1.0, [&](double) {
        Svf::Out o = f.Step(rng.Signed(), 1100.0, 0.8);
        return 0.8 * o.low + 0.5 * o.Band();
    });
    Render(c, 0.0, c.Seconds(), 0.12, [&](double t) {
        double wobble = 1.0 + 0.1 * std::sin(kTwoPi * 1.0 * t);
        return wobble * (std::sin(kTwoPi * 120 * t) + 0.5 * std::sin(kTwoPi * 240 * t) +
                         0.25 * std::sin(kTwoPi * 360 * t));
    });
}

// 6: glug-glug: three big bubbles and a little liquid slosh.
void Glug(Clip& c, Rng& rng) {
    const double at[3] = {0.0, 0.22, 0.44};
    for (int i = 0; i < 3; ++i) {
        Bubble(c, at[i], 230.0 + 30.0 * i, 1.0, 0.035, 0.6);
        Bubble(c, at[i] + 0.05, 520.0 + 60.0 * i, 0.3, 0.015, 0.3);
        Whoosh(c, rng, at[i], 0.12, Curve(600.0), 1.5, SwellShape(0.12, 0.01, 0.08), 0.25);
    }
}

// 7: something dropped into the bin: a soft thud and a plastic lid that rattles twice.
void BinClunk(Clip& c, Rng& rng) {
    Thud(c, rng, 0.0, 85.0, 0.06, 0.8);
    Ring(c, 0.01, 520.0, kPlastic, 0.5);
    Ring(c, 0.09, 560.0, kPlastic, 0.25);
    Ring(c, 0.15, 540.0, kPlastic, 0.1);
}

// 8: off we go: a bright marimba run up a major chord over a rising breath of air.
void OffWeGo(Clip& c, Rng& rng) {
    const int notes[4] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Ring(c, 0.07 * i, MidiHz(notes[i]), kMarimba, 0.5, 0.6);
    Whoosh(c, rng, 0.0, 0.45, Curve::Exp({{0, 700}, {0.45, 2200}}), 1.2, SwellShape(0.45, 0.2, 0.2),
           0.3);
}

// 9: the track slides: a short swish that ends in a soft wooden click.
void TraySwish(Clip& c, Rng& rng) {
    Whoosh(c, rng, 0.0, 0.26, Curve::Exp({{0, 600}, {0.26, 1700}}), 1.4,
           SwellShape(0.26, 0.08, 0.12), 0.8);
    Ring(c, 0.22, 1150.0, kWood, 0.2, 0.6);
}

// 10: a toy button: two playful boops, the second higher, with a small sparkle.
void ToyButton(Clip& c, Rng&) {
    Blip(c, 0.0, 0.2, Curve::Exp({{0, 700}, {0.015, 520}}), 0.002, 0.06, 0.8, 0.2);
    Blip(c, 0.09, 0.25, Curve::Exp({{0, 1000}, {0.015, 780}}), 0.002, 0.07, 0.7, 0.2);
    Ring(c, 0.12, 1568.0, kGlock, 0.15, 0.4);
}

// 11 (loop): an appliance at work: a mains hum that breathes slowly, and a fan.
void ApplianceHum(Clip& c, Rng& rng) {
    Render(c, 0.0, c.Seconds(), 0.25, [&](double t) {
        double breathe = 0.85 + 0.15 * std::sin(kTwoPi * 0.5 * t);
        return breathe * (std::sin(kTwoPi * 100 * t) + 0.35 * std::sin(kTwoPi * 200 * t) +
                          0.12 * std::sin(kTwoPi * 300 * t));
    });
    Svf f(c.rate);
    Stream(c, 0.35, [&](double) { return f.Step(rng.Signed(), 900.0, 0.7).low; });
}

// 12: a wooden door swinging open on a creaky hinge.
void DoorCreak(Clip& c, Rng& rng) {
    Creak(c, rng, 0.0, 0.6, Curve({{0, 45}, {0.25, 95}, {0.6, 60}}), SwellShape(0.6, 0.12, 0.2),
          {{380, 0.025, 1.0}, {900, 0.015, 0.6}, {1650, 0.01, 0.3}}, 1.0);
}

// 13: a garment going on: two quick rustles of cloth.
void ClothRustle(Clip& c, Rng& rng) {
    for (double at : {0.0, 0.12}) {
        OnePole wobble(c.rate, 40.0);
        Svf f(c.rate);
        Render(c, at, 0.2, at == 0.0 ? 1.0 : 0.7, [&](double t) {
            double grain = 0.6 + 0.4 * std::tanh(5.0 * wobble.Low(rng.Signed()));
            double centre = Curve::Exp({{0, 1500}, {0.2, 3000}})(t);
            return Strike(t, 0.02, 0.05) * grain * f.Step(rng.Signed(), centre, 0.8).Band();
        });
    }
}

// 14: a door shutting: a wooden thud and the latch clicking home.
void DoorShut(Clip& c, Rng& rng) {
    Ring(c, 0.0, 95.0, {{1.0, 1.0, 0.07}, {2.2, 0.5, 0.04}, {5.0, 0.25, 0.02}}, 0.8);
    Rumble(c, rng, 0.0, 0.06, Curve(600.0), StrikeShape(0.001, 0.02), 0.6);
    Ring(c, 0.05, 1800.0, {{1.0, 1.0, 0.008}, {1.72, 0.6, 0.006}}, 0.2);
}

// 15: a drawer sliding on wooden runners and bumping to a stop.
void DrawerSlide(Clip& c, Rng& rng) {
    OnePole bumps(c.rate, 30.0);
    Svf f(c.rate);
    Render(c, 0.0, 0.3, 1.0, [&](double t) {
        double grain = 0.6 + 0.4 * std::tanh(6.0 * bumps.Low(rng.Signed()));
        return Swell(t, 0.3, 0.05, 0.05) * grain * f.Step(rng.Signed(), 700.0, 1.2).Band();
    });
    Ring(c, 0.29, 240.0, kWood, 0.5, 1.2);
}

// 16: the pick-up and drop pop: a round mouth-pop that flicks upward in pitch.
void Pop(Clip& c, Rng&) {
    Blip(c, 0.0, 0.14, Curve::Exp({{0, 380}, {0.028, 1050}}), 0.001, 0.028, 1.0, 0.15);
}

// 17: an editor panel slides in: a paper swish and a soft tick as it settles.
void PanelSwish(Clip& c, Rng& rng) {
    Whoosh(c, rng, 0.0, 0.22, Curve::Exp({{0, 900}, {0.22, 2200}}), 1.5,
           SwellShape(0.22, 0.07, 0.1), 0.8);
    Ring(c, 0.2, 700.0, kWood, 0.25, 0.8);
}

// 18: an editor button: a small soft wooden tick.
void ButtonTick(Clip& c, Rng&) {
    Ring(c, 0.0, 880.0, kWood, 1.0, 1.0, 0.002);
}

// 19: the editor opens or closes: a rising whoosh carrying three chimes.
void EditorSparkle(Clip& c, Rng& rng) {
    Whoosh(c, rng, 0.0, 0.38, Curve::Exp({{0, 500}, {0.38, 2000}}), 1.3,
           SwellShape(0.38, 0.15, 0.15), 0.7);
    const int notes[3] = {79, 84, 88};
    for (int i = 0; i < 3; ++i) Ring(c, 0.1 + 0.08 * i, MidiHz(notes[i]), kGlock, 0.35, 0.4);
}

// 20 (loop): butter spread with a knife: three sticky strokes.
void Spreading(Clip& c, Rng& rng) {
    Svf f(c.rate), g(c.rate);
    Stream(c, 1.0, [&](double t) {
        double stroke = std::sin(kPi * std::fmod(t, 0.5) / 0.5);
        double x = rng.Signed();
        double crackle = std::abs(x) > 0.985 ? x * 6.0 : 0.0;
        return stroke * stroke *
               (f.Step(rng.Signed(), 1300.0, 2.0).Band() + g.Step(crackle, 2000.0, 4.0).Band());
    });
}

// 21: a colour is chosen: a wet little paint-dab blip.
void PaintDab(Clip& c, Rng& rng) {
    Bubble(c, 0.0, 600.0, 1.0, 0.03, 0.5);
    Whoosh(c, rng, 0.0, 0.05, Curve(1500.0), 1.0, StrikeShape(0.002, 0.012), 0.3);
}

// 22: china cup clink: two quick touches of a ceramic body.
void CupClink(Clip& c, Rng&) {
    Ring(c, 0.0, 1320.0, kCeramic, 1.0, 0.5, 0.0008);
    Ring(c, 0.06, 1335.0, kCeramic, 0.4, 0.5, 0.0008);
}

// 23: plate clink: a wider, lower ceramic ring, touched twice.
void PlateClink(Clip& c, Rng&) {
    Ring(c, 0.0, 900.0, kPlate, 1.0, 0.5, 0.001);
    Ring(c, 0.07, 905.0, kPlate, 0.35, 0.5, 0.001);
}

// 24: a spoon tapping a pot: a small bright metal ring.
void SpoonClink(Clip& c, Rng&) {
    Ring(c, 0.0, 1750.0, kSpoon, 1.0, 0.5, 0.0008);
    Ring(c, 0.1, 1760.0, kSpoon, 0.35, 0.45, 0.0008);
}

// 25: a candy drops out: a pop and a sweet ding.
void CandyDing(Clip& c, Rng& rng) {
    Blip(c, 0.0, 0.12, Curve::Exp({{0, 450}, {0.03, 1200}}), 0.001, 0.03, 0.8, 0.1);
    Ring(c, 0.06, MidiHz(88), kGlock, 0.6, 0.25);
    Sparkle(c, rng, 0.12, 2, 0.05, 91, 0.12);
}

// 26: glass clink: a clear, longer ring with a gentle beat.
void GlassClink(Clip& c, Rng&) {
    Ring(c, 0.0, 1480.0, kGlass, 0.7, 0.3, 0.0008);
    Ring(c, 0.0, 1484.0, kGlass, 0.3, 0.3, 0.0008);
}

// 27: the cat cries a loud but cute "mrrraow".
void Meow(Clip& c, Rng& rng) {
    Curve pitch = Curve::Exp({{0, 420}, {0.1, 560}, {0.3, 720}, {0.55, 640}, {0.78, 430}});
    Voice(
        c, rng, 0.0, 0.8,
        [&](double t) { return pitch(t) * (1.0 + 0.012 * std::sin(kTwoPi * 6 * t)); },
        {{Curve({{0, 350}, {0.12, 700}, {0.4, 900}, {0.75, 480}}), 260, 1.0},
         {Curve({{0, 1800}, {0.15, 2000}, {0.4, 1500}, {0.78, 900}}), 320, 0.7},
         {Curve(2800.0), 420, 0.25}},
        Curve({{0, 0}, {0.05, 0.45}, {0.15, 1.0}, {0.55, 0.9}, {0.8, 0}}), 0.08, 1.0);
}

// 28 (loop): soap lather: tiny bubbles crowding and a wet squish that swirls.
void SoapLather(Clip& c, Rng& rng) {
    Bubbles(c, rng, 90, 0.0, c.Seconds(), 1200, 2800, 0.22, 0.005, 0.2);
    Svf f(c.rate);
    Stream(c, 0.5, [&](double t) {
        double swirl = 0.6 + 0.4 * std::sin(kTwoPi * t / 0.8);
        return swirl * f.Step(rng.Signed(), 800.0 + 200.0 * std::sin(kTwoPi * t / 0.4), 1.5).Band();
    });
}

// 29 (loop): twinkling: soft glockenspiel sparkles over a faint shimmer.
void Twinkle(Clip& c, Rng& rng) {
    Sparkle(c, rng, 0.0, 18, c.Seconds() / 18, 84, 0.5);
    Svf f(c.rate);
    Stream(c, 0.06, [&](double) { return f.Step(rng.Signed(), 3200.0, 1.0).Band(); });
}

// 30: the trampoline: a springy boing that bends up and wobbles.
void Boing(Clip& c, Rng&) {
    Osc carrier(c.rate), mod(c.rate);
    Render(c, 0.0, 0.55, 1.0, [&](double t) {
        double wobble = 1.0 + 0.2 * std::exp(-t / 0.22) * std::sin(kTwoPi * 14 * t);
        double f = (210.0 + 140.0 * (1.0 - std::exp(-t / 0.07))) * wobble;
        double index = 1.3 + 2.2 * std::exp(-t / 0.15);
        double m = index * std::sin(kTwoPi * mod.Step(f));
        return std::sin(kTwoPi * carrier.Step(f) + m) * Strike(t, 0.004, 0.2);
    });
}

// 31 (loop): a stew on the boil: lazy low blorps over a simmer.
void StewBubbling(Clip& c, Rng& rng) {
    for (int i = 0; i < 18; ++i) {
        Bubble(c, rng.Range(0.0, c.Seconds()), rng.Range(130, 320), rng.Range(0.5, 1.0), 0.03, 0.7);
    }
    Svf f(c.rate);
    Stream(c, 0.25, [&](double) { return f.Step(rng.Signed(), 400.0, 0.7).low; });
    Bubbles(c, rng, 30, 0.0, c.Seconds(), 700, 1600, 0.12, 0.008, 0.3);
}

// 32: two foods become a dish: a puff and a cheerful marimba ta-da.
void TaDa(Clip& c, Rng& rng) {
    Rumble(c, rng, 0.0, 0.4, Curve::Exp({{0, 1500}, {0.4, 400}}), StrikeShape(0.005, 0.1), 1.0);
    const int notes[3] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) Ring(c, 0.05 + 0.07 * i, MidiHz(notes[i]), kMarimba, 0.45, 0.8);
    Ring(c, 0.26, MidiHz(84), kGlock, 0.35, 0.45);
}

// 33: a splash: a low plop, a spray that sinks in pitch, and droplets falling back.
void Splash(Clip& c, Rng& rng) {
    Blip(c, 0.0, 0.3, Curve::Exp({{0, 150}, {0.1, 70}}), 0.002, 0.08, 0.8);
    Whoosh(c, rng, 0.0, 0.5, Curve::Exp({{0, 2200}, {0.3, 700}}), 0.9, StrikeShape(0.005, 0.12),
           1.0);
    Bubbles(c, rng, 14, 0.05, 0.5, 700, 2000, 0.3, 0.01, 0.25);
}

// 34 (loop): the claw machine's toy motor: a soft buzz, a whine, and gears ticking.
void ClawMotor(Clip& c, Rng&) {
    Render(c, 0.0, c.Seconds(), 0.5, [&](double t) {
        double sum = 0.0;
        for (int k = 1; k <= 12; ++k) {
            sum += std::sin(kTwoPi * 110 * k * t) / (k * (1.0 + std::pow(110.0 * k / 700.0, 2.0)));
        }
        double wobble = 0.9 + 0.1 * std::sin(kTwoPi * 4 * t);
        return wobble * (sum + 0.08 * std::sin(kTwoPi * 880 * t));
    });
    for (int i = 0; i < 16; ++i) Ring(c, i / 16.0, i % 2 ? 1500.0 : 1380.0, kWood, 0.08, 0.4);
}

// 35: the claw closes: a metal clack and a quick ratchet.
void ClawGrab(Clip& c, Rng& rng) {
    Ring(c, 0.0, 760.0, kClack, 0.8);
    Thud(c, rng, 0.0, 120.0, 0.04, 0.5);
    for (int i = 0; i < 3; ++i) Ring(c, 0.12 + 0.04 * i, 2000.0 - 100.0 * i, kWood, 0.2, 0.4);
}

// 36 (loop): a running tap: a bright stream full of bubbles.
void RunningTap(Clip& c, Rng& rng) {
    Svf f(c.rate);
    Stream(c, 0.5, [&](double) { return f.Step(rng.Signed(), 900.0, 0.8).Band(); });
    Bubbles(c, rng, 60, 0.0, c.Seconds(), 400, 1800, 0.35, 0.01, 0.3);
}

// 37: a toilet flush: water rushing and swirling down, then a gurgle.
void ToiletFlush(Clip& c, Rng& rng) {
    Ring(c, 0.0, 900.0, kClack, 0.15, 0.4);
    Whoosh(c, rng, 0.02, 0.9, Curve::Exp({{0, 1200}, {0.9, 380}}), 1.2, SwellShape(0.9, 0.06, 0.3),
           1.0);
    Svf swirl(c.rate);
    Render(c, 0.1, 0.8, 0.4, [&](double t) {
        double centre = 700.0 + 250.0 * std::sin(kTwoPi * 5.0 * t);
        return Swell(t, 0.8, 0.1, 0.3) * swirl.Step(rng.Signed(), centre, 3.0).Band();
    });
    Bubbles(c, rng, 12, 0.4, 0.8, 180, 450, 0.5, 0.025, 0.6);
}

// 38 (loop): a shower: a soft spray and droplets pattering.
void Shower(Clip& c, Rng& rng) {
    Svf f(c.rate);
    Stream(c, 0.5, [&](double) { return f.Step(rng.Signed(), 1900.0, 0.8).Band(); });
    Bubbles(c, rng, 120, 0.0, c.Seconds(), 1200, 2800, 0.2, 0.004, 0.2);
}

// 39: a potion shaken: two sloshes, bubbles, and a magical sparkle.
void PotionShake(Clip& c, Rng& rng) {
    for (double at : {0.0, 0.2}) {
        Whoosh(c, rng, at, 0.18, Curve::Exp({{0, 500}, {0.18, 900}}), 2.0,
               SwellShape(0.18, 0.05, 0.1), 0.8);
        Bubbles(c, rng, 6, at, at + 0.15, 400, 1000, 0.35, 0.012, 0.4);
    }
    Blip(c, 0.34, 0.3, Curve::Exp({{0, 300}, {0.2, 900}}), 0.02, 0.08, 0.4);
    Ring(c, 0.38, MidiHz(88), kGlock, 0.25, 0.35);
    Ring(c, 0.45, MidiHz(91), kGlock, 0.2, 0.3);
}

// 40: the fridge door opens: the seal lets go with a suction pop.
void FridgeOpen(Clip& c, Rng& rng) {
    Rumble(c, rng, 0.0, 0.3, Curve::Exp({{0, 300}, {0.08, 1500}}), StrikeShape(0.01, 0.08), 1.0);
    Blip(c, 0.0, 0.15, Curve::Exp({{0, 120}, {0.05, 240}}), 0.004, 0.04, 0.5);
    Svf f(c.rate);
    Render(c, 0.0, 0.07, 0.3, [&](double t) {
        double x = rng.Signed();
        return Swell(t, 0.07, 0.01, 0.03) *
               f.Step(std::abs(x) > 0.97 ? x * 5 : 0.0, 1000.0, 3.0).Band();
    });
}

// 41: the fridge door closes: a padded thump and the seal's puff.
void FridgeClose(Clip& c, Rng& rng) {
    Thud(c, rng, 0.0, 80.0, 0.07, 1.0);
    Rumble(c, rng, 0.0, 0.12, Curve(400.0), StrikeShape(0.005, 0.05), 0.6);
    Whoosh(c, rng, 0.03, 0.2, Curve(600.0), 1.0, StrikeShape(0.01, 0.06), 0.3);
}

// 42: a prop lights up: a click and two rising chimes.
void SwitchTwinkle(Clip& c, Rng&) {
    Ring(c, 0.0, 1500.0, kWood, 0.4, 0.4);
    Ring(c, 0.04, MidiHz(79), kGlock, 0.4, 0.3);
    Ring(c, 0.12, MidiHz(86), kGlock, 0.35, 0.3);
}

// 43 (loop): the spider's thread unreels tick by tick, with tiptoeing pizzicato.
void SpiderReel(Clip& c, Rng& rng) {
    for (int i = 0; i < 14; ++i) {
        Ring(c, i / 14.0, i % 2 ? 1100.0 : 1230.0, kWood, 0.2 * (0.8 + 0.2 * std::cos(i)), 0.35);
    }
    const int steps[4] = {76, 72, 75, 71};
    for (int i = 0; i < 4; ++i)
        Pluck(c, rng, 0.25 * i, MidiHz(steps[i]), 0.18, 0.4, 0.3, 0.2, 0.35);
}

// 44 (loop): a pan sizzling: a hiss that crackles and spits.
void Sizzle(Clip& c, Rng& rng) {
    Svf f(c.rate);
    OnePole flicker(c.rate, 25.0);
    Stream(c, 0.6, [&](double) {
        double amount = 0.5 + 0.5 * std::tanh(8.0 * flicker.Low(rng.Signed()));
        return amount * f.Step(rng.Signed(), 2200.0, 0.9).Band();
    });
    for (int i = 0; i < 40; ++i) {
        Ring(c, rng.Range(0.0, c.Seconds()), rng.Range(1500, 2800), {{1.0, 1.0, 0.004}},
             rng.Range(0.1, 0.3));
    }
}

// 45: a puff of smoke: a soft noise burst that darkens, and a small rising glint.
void Poof(Clip& c, Rng& rng) {
    Rumble(c, rng, 0.0, 0.4, Curve::Exp({{0, 2500}, {0.3, 500}}), StrikeShape(0.004, 0.09), 1.0);
    Blip(c, 0.0, 0.2, Curve::Exp({{0, 110}, {0.05, 80}}), 0.004, 0.04, 0.4);
    Blip(c, 0.05, 0.25, Curve::Exp({{0, 1500}, {0.2, 2500}}), 0.03, 0.05, 0.08);
}

// 46: the kettle's soft whistle, rising as it comes to the boil.
void KettleWhistle(Clip& c, Rng& rng) {
    Svf breath(c.rate);
    Osc o(c.rate), vib(c.rate);
    Curve pitch = Curve::Exp({{0, 900}, {0.45, 1250}, {0.9, 1250}});
    Render(c, 0.0, 0.9, 1.0, [&](double t) {
        double f = pitch(t) * (1.0 + 0.012 * vib.Sine(6.0));
        double env = Swell(t, 0.9, 0.2, 0.2);
        return env * (0.5 * std::sin(kTwoPi * o.Step(f)) +
                      0.8 * breath.Step(rng.Signed(), f, 8.0).Band());
    });
}

// 47 (loop): the violin plays the opening of the game's theme.
void ViolinTune(Clip& c, Rng& rng) {
    const double beat = 0.6;
    const std::pair<int, double> tune[7] = {{76, 1}, {79, 1}, {84, 1.5}, {83, 0.5},
                                            {81, 1}, {79, 1}, {76, 2}};
    double at = 0.0;
    for (auto [midi, beats] : tune) {
        Bow(c, rng, at, beats * beat * 0.97, MidiHz(midi), 0.6);
        at += beats * beat;
    }
    AddRoom(c, 0.12);
}

// 48 (loop): a fire: a low roar and random crackles and pops.
void FireCrackle(Clip& c, Rng& rng) {
    Svf f(c.rate);
    Stream(c, 0.6, [&](double) { return f.Step(rng.Signed(), 280.0, 0.7).low; });
    for (int i = 0; i < 38; ++i) {
        double at = rng.Range(0.0, c.Seconds());
        Ring(c, at, rng.Range(800, 2800), {{1.0, 1.0, 0.006}, {1.7, 0.4, 0.004}},
             rng.Range(0.1, 0.35));
        if (i % 6 == 0) Thud(c, rng, at, rng.Range(90, 140), 0.03, 0.3);
    }
}

// 49: a puzzle tile slides and knocks into place.
void TileTock(Clip& c, Rng& rng) {
    Whoosh(c, rng, 0.0, 0.05, Curve(900.0), 1.2, SwellShape(0.05, 0.02, 0.02), 0.3);
    Ring(c, 0.04, 1050.0, kWood, 0.9, 0.9);
}

// 50: a page turning: paper fluttering up and over.
void PageFlip(Clip& c, Rng& rng) {
    Svf f(c.rate);
    Render(c, 0.0, 0.32, 1.0, [&](double t) {
        double flutter = 0.6 + 0.4 * std::sin(kTwoPi * Curve({{0, 28}, {0.32, 12}})(t) * t);
        double env = Curve({{0, 0}, {0.2, 1.0}, {0.32, 0}})(t);
        return env * flutter * f.Step(rng.Signed(), 2000.0, 0.9).Band();
    });
}

// 51: a zip: teeth clicking faster and faster.
void Zipper(Clip& c, Rng& rng) {
    Creak(c, rng, 0.0, 0.38, Curve::Exp({{0, 60}, {0.38, 160}}), SwellShape(0.38, 0.05, 0.06),
          {{1800, 0.004, 1.0}, {3200, 0.003, 0.4}}, 1.0);
}

// 52: a rubber toy squeezed: a squeak with a puff of air.
void SqueakToy(Clip& c, Rng& rng) {
    Curve pitch = Curve::Exp({{0, 950}, {0.12, 1250}, {0.28, 1100}});
    Voice(c, rng, 0.0, 0.28, pitch, {{Curve(1200.0), 600, 1.0}, {Curve(2500.0), 500, 0.4}},
          SwellShape(0.28, 0.015, 0.1), 0.15, 1.0);
}

// 53 (loop): a rope over a pulley: a squeaky wheel and the rope rubbing.
void RopePulley(Clip& c, Rng& rng) {
    for (double at : {0.0, 0.5}) {
        Creak(c, rng, at + 0.05, 0.35, Curve({{0, 60}, {0.18, 110}, {0.35, 70}}),
              SwellShape(0.35, 0.1, 0.15), {{650, 0.02, 1.0}, {1300, 0.012, 0.4}}, 0.8);
    }
    Svf f(c.rate);
    Stream(c, 0.25, [&](double) { return f.Step(rng.Signed(), 600.0, 1.0).Band(); });
}

// 54: a duck's quack, nasal and friendly.
void Quack(Clip& c, Rng& rng) {
    Voice(c, rng, 0.0, 0.3, Curve::Exp({{0, 230}, {0.3, 185}}),
          {{Curve(800.0), 300, 1.0},
           {Curve({{0, 1700}, {0.3, 1300}}), 350, 1.0},
           {Curve(2600.0), 500, 0.3}},
          Curve({{0, 0}, {0.012, 1.0}, {0.15, 0.8}, {0.3, 0}}), 0.1, 1.0);
}

// 55: the plate bell: a bright service-bell ding.
void BellDing(Clip& c, Rng&) {
    Ring(c, 0.0, 1320.0, kServiceBell, 1.0, 0.45, 0.001);
}

// 56: a friendly dog's soft "wuf".
void Woof(Clip& c, Rng& rng) {
    Voice(c, rng, 0.0, 0.3, Curve::Exp({{0, 260}, {0.3, 170}}),
          {{Curve({{0, 400}, {0.1, 700}, {0.3, 500}}), 300, 1.0},
           {Curve({{0, 900}, {0.1, 1200}, {0.3, 1000}}), 400, 0.6}},
          Curve({{0, 0}, {0.015, 1.0}, {0.12, 0.7}, {0.3, 0}}), 0.4, 1.0);
}

// 57 (loop): the bear's deep, rumbly, funny snore.
void BearSnore(Clip& c, Rng& rng) {
    Voice(
        c, rng, 0.1, 1.6, [](double t) { return 52.0 + 10.0 * t; },
        {{Curve(350.0), 220, 1.0}, {Curve(800.0), 300, 0.5}},
        [](double t) { return Swell(t, 1.6, 0.7, 0.4) * (0.5 + 0.5 * std::sin(kTwoPi * 22 * t)); },
        0.3, 0.8);
    Svf f(c.rate);
    Render(c, 1.95, 1.3, 0.9, [&](double t) {
        double lips = 0.75 + 0.25 * std::sin(kTwoPi * 18 * t);
        return Swell(t, 1.3, 0.25, 0.8) * lips * f.Step(rng.Signed(), 700.0, 0.7).low;
    });
}

// 58: a bird's two-note tweet.
void Tweet(Clip& c, Rng&) {
    for (double at : {0.0, 0.16}) {
        Blip(c, at, 0.12, Curve::Exp({{0, 1900}, {0.05, 2900}, {0.11, 2400}}), 0.008, 0.04, 0.8);
    }
}

// 59: a frog's "rib-bit".
void Ribbit(Clip& c, Rng& rng) {
    for (auto [at, len] : {std::pair<double, double>{0.0, 0.12}, {0.18, 0.15}}) {
        Voice(
            c, rng, at, len, Curve(95.0), {{Curve(500.0), 250, 1.0}, {Curve(1300.0), 300, 0.6}},
            [=](double t) {
                return Swell(t, len, 0.01, 0.04) * (0.5 + 0.5 * std::sin(kTwoPi * 28 * t));
            },
            0.05, 1.0);
    }
}

// 60: an owl's soft "hoo, hoo-hoo".
void OwlHoot(Clip& c, Rng& rng) {
    for (auto [at, len] : {std::pair<double, double>{0.0, 0.32}, {0.45, 0.18}, {0.68, 0.26}}) {
        Osc o(c.rate);
        Svf air(c.rate);
        Curve pitch = Curve::Exp({{0, 380}, {len * 0.4, 420}, {len, 360}});
        Render(c, at, len, 1.0, [&](double t) {
            double ph = kTwoPi * o.Step(pitch(t));
            return Swell(t, len, 0.04, 0.1) * (std::sin(ph) + 0.1 * std::sin(2 * ph) +
                                               0.15 * air.Step(rng.Signed(), 400.0, 4.0).Band());
        });
    }
}

// 61 (loop): a turning wooden wheel: spokes knocking, the axle grumbling, a slow creak.
void WheelTurning(Clip& c, Rng& rng) {
    for (int i = 0; i < 8; ++i) Ring(c, 0.25 * i, i % 2 ? 520.0 : 600.0, kWood, 0.35, 1.0);
    for (double at : {0.1, 1.1}) {
        Creak(c, rng, at, 0.6, Curve({{0, 30}, {0.3, 45}, {0.6, 30}}), SwellShape(0.6, 0.2, 0.3),
              {{300, 0.03, 1.0}, {720, 0.02, 0.5}}, 0.4);
    }
    Svf f(c.rate);
    Stream(c, 0.3, [&](double) { return f.Step(rng.Signed(), 250.0, 0.7).low; });
}

// 62: a lever flipped: click down, clack home.
void LeverClack(Clip& c, Rng& rng) {
    Ring(c, 0.0, 900.0, kWood, 0.6, 0.8);
    Ring(c, 0.07, 650.0, kWood, 0.8, 1.0);
    Thud(c, rng, 0.07, 140.0, 0.03, 0.3);
}

// 63 to 65: a gem set in its holder: crystal chimes on G, C and E.
void Gem(Clip& c, double midi) {
    Ring(c, 0.0, MidiHz(midi), kCrystal, 1.0, 0.55, 0.002);
    AddRoom(c, 0.15);
}
void GemLow(Clip& c, Rng&) {
    Gem(c, 79);
}
void GemMiddle(Clip& c, Rng&) {
    Gem(c, 84);
}
void GemHigh(Clip& c, Rng&) {
    Gem(c, 88);
}

// 66: the magic door: a harp sweeping up, a shimmering chord, a low stony rumble.
void MagicDoor(Clip& c, Rng& rng) {
    const int steps[5] = {0, 2, 4, 7, 9};
    for (int i = 0; i < 11; ++i) {
        int midi = 60 + 12 * (i / 5) + steps[i % 5];
        Pluck(c, rng, 0.055 * i, MidiHz(midi), 0.75, 0.5, 1.0, 0.3, 0.45);
    }
    for (int midi : {84, 88, 91}) Ring(c, 0.6, MidiHz(midi), kGlock, 0.25, 0.45);
    Rumble(c, rng, 0.0, 0.95, Curve(200.0), SwellShape(0.95, 0.3, 0.45), 0.6);
    AddRoom(c, 0.15);
}

// 67: a funny witch's giggle: "hee-hee-hee-hee-hee-hee", falling.
void WitchGiggle(Clip& c, Rng& rng) {
    for (int i = 0; i < 6; ++i) {
        double base = 720.0 - 28.0 * i;
        Voice(
            c, rng, 0.12 * i, 0.1, Curve::Exp({{0, base * 1.06}, {0.1, base * 0.94}}),
            {{Curve(320.0), 200, 1.0}, {Curve(2300.0), 350, 0.6}, {Curve(3000.0), 400, 0.3}},
            [](double t) { return Swell(t, 0.1, 0.015, 0.05); }, 0.25, 1.0 - 0.06 * i);
        Whoosh(c, rng, 0.12 * i, 0.03, Curve(1500.0), 1.0, SwellShape(0.03, 0.005, 0.02), 0.25);
    }
}

// 68: a wand's sparkle: a quick tumble of chimes down a pentatonic scale.
void WandSparkle(Clip& c, Rng&) {
    const int notes[7] = {88, 86, 84, 81, 79, 76, 72};
    for (int i = 0; i < 7; ++i) Ring(c, 0.05 * i, MidiHz(notes[i]), kGlock, 0.4, 0.4);
    AddRoom(c, 0.12);
}

// 69: soil patted down: dull thuds with gritty earth.
void SoilPat(Clip& c, Rng& rng) {
    for (auto [at, gain] : {std::pair<double, double>{0.0, 1.0}, {0.1, 0.6}}) {
        Thud(c, rng, at, 100.0, 0.05, 0.6 * gain);
        OnePole grit(c.rate, 900.0);
        Render(c, at, 0.12, gain, [&](double t) {
            double x = rng.Signed();
            return Strike(t, 0.002, 0.03) * grit.Low(std::abs(x) > 0.9 ? x * 4 : x * 0.4);
        });
    }
}

// 70 (loop): the well's winch: a ratchet, the rope creaking, water swaying in the bucket.
void WellWinch(Clip& c, Rng& rng) {
    for (int i = 0; i < 12; ++i) Ring(c, i / 6.0, i % 2 ? 700.0 : 760.0, kWood, 0.3, 0.8);
    for (double at : {0.2, 1.2}) {
        Creak(c, rng, at, 0.5, Curve({{0, 45}, {0.25, 70}, {0.5, 45}}), SwellShape(0.5, 0.15, 0.2),
              {{420, 0.025, 1.0}, {980, 0.015, 0.4}}, 0.4);
    }
    Svf f(c.rate);
    Stream(c, 0.35, [&](double t) {
        return (0.5 + 0.5 * std::sin(kTwoPi * t)) * f.Step(rng.Signed(), 500.0, 2.0).Band();
    });
}

// 71: a plant sprouts: a wobbly "bwoop" that grows upward and a little chime.
void Sprout(Clip& c, Rng&) {
    Osc o(c.rate);
    Curve pitch = Curve::Exp({{0, 250}, {0.35, 900}});
    Render(c, 0.0, 0.45, 0.8, [&](double t) {
        double f = pitch(t) * (1.0 + 0.04 * std::sin(kTwoPi * 10 * t));
        return Swell(t, 0.45, 0.05, 0.12) * std::sin(kTwoPi * o.Step(f));
    });
    Ring(c, 0.33, MidiHz(91), kGlock, 0.25, 0.6);
}

// 72: a soap bubble pops.
void BubblePop(Clip& c, Rng& rng) {
    Blip(c, 0.0, 0.08, Curve::Exp({{0, 1400}, {0.008, 2600}}), 0.0008, 0.018, 0.8);
    Rumble(c, rng, 0.0, 0.02, Curve(3000.0), StrikeShape(0.0005, 0.004), 0.3);
}

// 73: a bucket shaken out: water sloshing, then pouring out with a splash.
void BucketSlosh(Clip& c, Rng& rng) {
    Whoosh(c, rng, 0.0, 0.35, Curve({{0, 450}, {0.18, 800}, {0.35, 500}}), 1.5,
           SwellShape(0.35, 0.1, 0.1), 0.8);
    Whoosh(c, rng, 0.3, 0.5, Curve::Exp({{0, 1400}, {0.5, 700}}), 1.0, SwellShape(0.5, 0.03, 0.3),
           0.8);
    Bubbles(c, rng, 20, 0.3, 0.75, 500, 1600, 0.3, 0.012, 0.3);
}

// 74: the slide: a long whoosh that swoops up and away.
void SlideWhoosh(Clip& c, Rng& rng) {
    Curve centre = Curve::Exp({{0, 400}, {0.45, 1600}, {0.9, 700}});
    Whoosh(c, rng, 0.0, 0.9, centre, 1.8, SwellShape(0.9, 0.4, 0.4), 1.0);
    Whoosh(
        c, rng, 0.0, 0.9, [&](double t) { return centre(t) * 1.3; }, 1.8,
        SwellShape(0.9, 0.45, 0.35), 0.6);
}

// 75 (loop): a rocking toy: creak one way, a lower creak back.
void RockingCreak(Clip& c, Rng& rng) {
    Creak(c, rng, 0.2, 0.55, Curve({{0, 30}, {0.25, 55}, {0.55, 30}}), SwellShape(0.55, 0.2, 0.25),
          {{300, 0.03, 1.0}, {720, 0.02, 0.6}, {1400, 0.012, 0.25}}, 1.0);
    Creak(c, rng, 1.53, 0.55, Curve({{0, 28}, {0.25, 48}, {0.55, 28}}), SwellShape(0.55, 0.2, 0.25),
          {{260, 0.03, 1.0}, {640, 0.02, 0.6}, {1250, 0.012, 0.25}}, 0.9);
}

// 76 (loop): a music box playing the opening of the game's theme.
void MusicBox(Clip& c, Rng&) {
    const double beat = 0.6;
    const std::pair<int, double> tune[7] = {{76, 0}, {79, 1}, {84, 2}, {83, 3.5},
                                            {81, 4}, {79, 5}, {76, 6}};
    for (auto [midi, at] : tune) Ring(c, at * beat, MidiHz(midi), kTine, 0.5, 1.0, 0.001);
    const int bass[8] = {60, 67, 64, 67, 57, 64, 60, 64};
    for (int i = 0; i < 8; ++i) Ring(c, i * beat, MidiHz(bass[i]), kTine, 0.22, 0.8, 0.001);
    AddRoom(c, 0.12);
}

// 77: the doorbell: ding-dong.
void Doorbell(Clip& c, Rng&) {
    Ring(c, 0.0, MidiHz(76), kDoorbell, 0.8, 0.6, 0.002);
    Ring(c, 0.35, MidiHz(72), kDoorbell, 0.8, 0.6, 0.002);
}

// 78: a single drip into water, with a faint echo.
void Drip(Clip& c, Rng&) {
    Bubble(c, 0.0, 650.0, 1.0, 0.03, 1.2);
    Bubble(c, 0.07, 650.0, 0.15, 0.03, 1.2);
}

// 79: a toy phone rings twice, a little bell trilling.
void ToyPhone(Clip& c, Rng&) {
    for (double ring : {0.0, 0.5}) {
        for (int i = 0; i < 8; ++i) {
            Ring(c, ring + i / 22.0, 1250.0, {{1.0, 1.0, 0.12}, {2.76, 0.25, 0.05}}, 0.3, 0.6,
                 0.002);
        }
    }
}

// 80: a user-interface button: a soft two-note marimba "bop-bip".
void ButtonTap(Clip& c, Rng&) {
    Ring(c, 0.0, MidiHz(79), kMarimba, 0.8, 0.5);
    Ring(c, 0.06, MidiHz(84), kMarimba, 0.6, 0.5);
}

// 81: one bite: a short crisp crunch over a soft thump of the jaw.
void Crunch(Clip& c, Rng& rng) {
    Svf f(c.rate);
    OnePole grain(c.rate, 300.0);
    Render(c, 0.0, 0.14, 1.0, [&](double t) {
        double crackle = std::pow(std::abs(grain.Low(rng.Signed())) * 8.0, 2.0);
        return Strike(t, 0.003, 0.04) * f.Step(crackle * rng.Signed(), 1450, 1.2).Band();
    });
    Thud(c, rng, 0.0, 120.0, 0.03, 0.3);
}

// 82: a wooden prop tapped: a hollow knock, touched twice.
void WoodKnock(Clip& c, Rng& rng) {
    Ring(c, 0.0, 520.0, kWood, 1.0, 1.2, 0.002);
    Ring(c, 0.08, 560.0, kWood, 0.5, 1.2, 0.002);
    Thud(c, rng, 0.0, 180.0, 0.02, 0.25);
}

// 83: a fruit or a loaf tapped: a round, soft "pok".
void FruitPok(Clip& c, Rng& rng) {
    Blip(c, 0.0, 0.16, Curve::Exp({{0, 520}, {0.05, 300}}), 0.002, 0.035, 1.0, 0.1);
    Thud(c, rng, 0.0, 140.0, 0.03, 0.3);
}

// 84: cloth patted: a short soft puff of air.
void ClothPat(Clip& c, Rng& rng) {
    Whoosh(c, rng, 0.0, 0.22, Curve::Exp({{0, 900}, {0.22, 1600}}), 0.7, StrikeShape(0.015, 0.05),
           1.0);
    Thud(c, rng, 0.0, 110.0, 0.025, 0.2);
}

// 85: metal tapped: a small bright ting that rings a little.
void MetalTing(Clip& c, Rng&) {
    Ring(c, 0.0, 1240.0, kSpoon, 0.9, 0.8, 0.001);
    Ring(c, 0.0, 1253.0, kSpoon, 0.3, 0.8, 0.001);
}

// 86: the cat purrs: a soft rumble that pulses 25 times a second, rising and falling twice.
void Purr(Clip& c, Rng& rng) {
    for (double at : {0.0, 0.55}) {
        Svf f(c.rate);
        Render(c, at, 0.5, at == 0.0 ? 1.0 : 0.8, [&](double t) {
            double pulse = 0.55 + 0.45 * std::sin(kTwoPi * 25 * t);
            return Swell(t, 0.5, 0.2, 0.3) * pulse * pulse * f.Step(rng.Signed(), 260, 0.9).Band();
        });
    }
}

// 87: the photo button: a soft toy-camera shutter, "tch-tick", and a little bright chime.
void Shutter(Clip& c, Rng& rng) {
    Whoosh(c, rng, 0.0, 0.05, Curve(2600.0), 1.4, StrikeShape(0.001, 0.012), 0.9);
    Ring(c, 0.0, 1250.0, kWood, 0.7, 0.35, 0.001);
    Whoosh(c, rng, 0.075, 0.05, Curve(2100.0), 1.4, StrikeShape(0.001, 0.01), 0.7);
    Ring(c, 0.075, 980.0, kWood, 0.6, 0.35, 0.001);
    Ring(c, 0.13, MidiHz(91), kMarimba, 0.25, 0.6);
}

struct Effect {
    int number;
    const char* name;  // shown as the clip's name in the sound test panel
    bool byCode;       // the game's code plays this number itself (else scenes choose it)
    const char* use;
    double seconds;  // longest length; one-shots are trimmed to their sound
    bool loop;
    void (*recipe)(Clip&, Rng&);
};

// Every effect, in number order.
const std::vector<Effect>& Effects() {
    static const std::vector<Effect> effects = {
        {0, "sleep breathing", true, "loop while a character sleeps", 3.2, true, SleepBreath},
        {1, "sliding door", true, "a sliding door is touched", 0.65, false, SlidingDoor},
        {2, "pour and fill", true, "a cup, mug or tankard fills", 0.95, false, PourFill},
        {3, "munch", true, "a character starts eating", 0.7, false, Munch},
        {4, "toothbrush", true, "loop while the held toothbrush is at a mouth", 1.2, true,
         ToothBrush},
        {5, "hair dryer", true, "loop while the held blower is at a head", 2.0, true, HairDryer},
        {6, "glug", true, "a container empties; a held bottle or potion reaches a mouth", 0.75,
         false, Glug},
        {7, "bin clunk", true, "something goes into the trash bin", 0.5, false, BinClunk},
        {8, "off we go", true, "a scene is chosen (start button, island houses)", 0.7, false,
         OffWeGo},
        {9, "tray swish", true, "the character track opens, closes or is sorted", 0.35, false,
         TraySwish},
        {10, "toy button", true, "the light show's bear button is pressed", 0.4, false, ToyButton},
        {11, "appliance hum", true,
         "loop while the appliance light blinks; loop while the oven is shut", 2.0, true,
         ApplianceHum},
        {12, "door creak", false, "a cupboard or wardrobe door opens", 0.65, false, DoorCreak},
        {13, "cloth rustle", true, "a garment is put on a body", 0.35, false, ClothRustle},
        {14, "door shut", false, "a cupboard or wardrobe door closes", 0.4, false, DoorShut},
        {15, "drawer slide", false, "a drawer or box opens or closes", 0.4, false, DrawerSlide},
        {16, "pop", true, "an object is picked up or put down", 0.14, false, Pop},
        {17, "panel swish", true, "a main panel of the character editor opens", 0.3, false,
         PanelSwish},
        {18, "button tick", false, "an item button of the character editor", 0.15, false,
         ButtonTick},
        {19, "editor sparkle", true, "the character editor opens or closes", 0.6, false,
         EditorSparkle},
        {20, "spreading", true, "loop while a knife spreads", 1.5, true, Spreading},
        {21, "paint dab", false, "a colour button of the character editor", 0.25, false, PaintDab},
        {22, "cup clink", false, "a cup or mug is tapped or set down", 0.35, false, CupClink},
        {23, "plate clink", false, "a plate or bowl is tapped or set down", 0.4, false, PlateClink},
        {24, "spoon clink", false, "a spoon taps a pot or cup", 0.3, false, SpoonClink},
        {25, "candy ding", true, "a candy is made", 0.4, false, CandyDing},
        {26, "glass clink", false, "a glass or bottle is tapped", 0.4, false, GlassClink},
        {27, "meow", true, "the cat screams", 0.8, false, Meow},
        {28, "soap lather", true, "loop from touch to release of the soap", 1.6, true, SoapLather},
        {29, "twinkle", true, "loop while a particle prop runs", 2.4, true, Twinkle},
        {30, "boing", true, "a bounce on the trampoline", 0.55, false, Boing},
        {31, "stew bubbling", true, "loop while a pot stews", 2.0, true, StewBubbling},
        {32, "ta-da", true, "two foods combine into a dish", 0.75, false, TaDa},
        {33, "splash", true, "an object lands on the water", 0.75, false, Splash},
        {34, "claw motor", true, "loop while the claw moves", 1.0, true, ClawMotor},
        {35, "claw grab", true, "the claw grabs", 0.4, false, ClawGrab},
        {36, "running tap", false, "loop while a tap runs", 2.0, true, RunningTap},
        {37, "toilet flush", false, "the toilet is flushed", 0.95, false, ToiletFlush},
        {38, "shower", false, "loop while the shower runs", 2.0, true, Shower},
        {39, "potion shake", true, "a potion is shaken", 0.65, false, PotionShake},
        {40, "fridge open", false, "the fridge opens", 0.45, false, FridgeOpen},
        {41, "fridge close", false, "the fridge closes", 0.4, false, FridgeClose},
        {42, "switch twinkle", true,
         "a prop that lights up for a moment is clicked; the flying saucer comes down or goes up",
         0.4, false, SwitchTwinkle},
        {43, "spider reel", true, "loop while the spider fetches its gift", 1.0, true, SpiderReel},
        {44, "sizzle", false, "loop while a pan fries", 2.0, true, Sizzle},
        {45, "poof", true, "an object is replaced; a character goes onto or off the tray", 0.4,
         false, Poof},
        {46, "kettle whistle", false, "the kettle boils", 0.9, false, KettleWhistle},
        {47, "violin tune", true, "loop while the violin plays", 4.8, true, ViolinTune},
        {48, "fire crackle", false, "loop while a fireplace or stove burns", 2.4, true,
         FireCrackle},
        {49, "tile tock", true, "a puzzle piece is clicked", 0.25, false, TileTock},
        {50, "page flip", false, "a book is opened or leafed through", 0.4, false, PageFlip},
        {51, "zipper", false, "a bag or coat is zipped", 0.45, false, Zipper},
        {52, "squeak toy", false, "a rubber toy is squeezed", 0.3, false, SqueakToy},
        {53, "rope pulley", true, "loop while a rope basket moves", 1.0, true, RopePulley},
        {54, "quack", false, "a duck is tapped", 0.35, false, Quack},
        {55, "bell ding", true, "the plate bell makes a plate", 0.8, false, BellDing},
        {56, "woof", false, "a dog is tapped", 0.35, false, Woof},
        {57, "bear snore", true, "loop while the bear sleeps", 3.6, true, BearSnore},
        {58, "tweet", false, "a bird is tapped", 0.45, false, Tweet},
        {59, "ribbit", false, "a frog is tapped", 0.45, false, Ribbit},
        {60, "owl hoot", false, "an owl is tapped", 0.95, false, OwlHoot},
        {61, "wheel turning", true, "loop while the basket wheel turns", 2.0, true, WheelTurning},
        {62, "lever clack", true, "the basket wheel's switch is pressed", 0.25, false, LeverClack},
        {63, "gem chime low", true, "a gem goes onto the \"gem1\" holder", 0.9, false, GemLow},
        {64, "gem chime middle", true, "a gem goes onto the \"gem2\" holder", 0.9, false,
         GemMiddle},
        {65, "gem chime high", true, "a gem goes onto the \"gem3\" holder", 0.9, false, GemHigh},
        {66, "magic door", true, "the magic door opens", 0.98, false, MagicDoor},
        {67, "witch giggle", false, "the witch or one of her props is tapped", 0.9, false,
         WitchGiggle},
        {68, "wand sparkle", false,
         "a wand or other magic prop, or the sky's sun or moon, is tapped", 0.7, false,
         WandSparkle},
        {69, "soil pat", true, "a seed spot is clicked", 0.3, false, SoilPat},
        {70, "well winch", true, "loop while water is drawn from the well", 2.0, true, WellWinch},
        {71, "sprout", true, "a plant grows; watering", 0.65, false, Sprout},
        {72, "bubble pop", false, "a bubble pops", 0.15, false, BubblePop},
        {73, "bucket slosh", true, "the bucket is shaken out", 0.85, false, BucketSlosh},
        {74, "slide whoosh", false, "something goes down the slide", 0.9, false, SlideWhoosh},
        {75, "rocking creak", false, "loop while a rocking horse or cradle rocks", 2.667, true,
         RockingCreak},
        {76, "music box", false, "loop while the music box plays", 4.8, true, MusicBox},
        {77, "doorbell", false, "the doorbell is pressed", 0.95, false, Doorbell},
        {78, "drip", true, "each repeat of the repeating sound maker (a dripping tap)", 0.3, false,
         Drip},
        {79, "toy phone", false, "the toy phone rings", 0.95, false, ToyPhone},
        {80, "button tap", true, "the home button; a scene exit is touched", 0.3, false, ButtonTap},
        {81, "crunch", true, "each bite of a food a character eats", 0.2, false, Crunch},
        {82, "wood knock", true, "a wooden prop is tapped", 0.3, false, WoodKnock},
        {83, "fruit pok", true, "a fruit, vegetable or bread is tapped", 0.2, false, FruitPok},
        {84, "cloth pat", true, "a garment or other soft prop is tapped", 0.25, false, ClothPat},
        {85, "metal ting", true, "a metal prop is tapped", 0.4, false, MetalTing},
        {86, "purr", true, "the cat is tapped awake and stretches", 1.1, false, Purr},
        {87, "shutter", true, "the photo button takes a picture of the room", 0.45, false, Shutter},
    };
    return effects;
}

// Renders and finishes one effect; its random numbers are seeded by its number.
Clip RenderEffect(const Effect& e) {
    Clip c(kEffectRate, e.seconds, e.loop);
    Rng rng(0x5EED0000ull + uint64_t(e.number) * 7919ull);
    e.recipe(c, rng);
    Finish(c, kEffectLoudnessTarget, 7500.0, kEffectLimitDb);
    return c;
}

// ---------------------------------------------------------------------------------------------
// Music: a small score (notes by beat), written melodies, generated accompaniment.

enum class Instrument {
    Flute,
    Clarinet,
    Ocarina,
    Marimba,
    Celesta,
    Glock,
    Harp,
    Guitar,
    Bass,
    Pizz,
    Shaker,
    Woodblock
};

struct Note {
    double beat;
    double beats;
    int midi;
    double vel;
    Instrument instrument;
    double glide;  // semitones the pitch bends over the note
};

struct Chord {
    int root;                // pitch class, 0 = C
    std::vector<int> tones;  // semitones above the root
};

// Reads a note letter and an optional # or b at `pos`; returns its pitch class, 0 = C.
int PitchClass(const std::string& text, size_t& pos) {
    static const std::map<char, int> letters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                {'G', 7}, {'A', 9}, {'B', 11}};
    auto it = letters.find(pos < text.size() ? text[pos] : '?');
    if (it == letters.end()) throw std::runtime_error("expected a note letter in \"" + text + "\"");
    int pc = it->second;
    ++pos;
    if (pos < text.size() && text[pos] == '#')
        ++pc, ++pos;
    else if (pos < text.size() && text[pos] == 'b')
        --pc, ++pos;
    return (pc + 12) % 12;
}

// Reads a chord name such as "C", "F#m", "Bb7" or "Gm6".
Chord ParseChord(const std::string& name) {
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"dim", {0, 3, 6}},
        {"sus4", {0, 5, 7}},     {"sus2", {0, 2, 7}}};
    size_t pos = 0;
    int root = PitchClass(name, pos);
    auto q = qualities.find(name.substr(pos));
    if (q == qualities.end()) throw std::runtime_error("unknown chord \"" + name + "\"");
    return {root, q->second};
}

// A piece: tempo, metre, length in bars, its chords, and the notes to play. Bars count from 1.
class Score {
public:
    Score(double bpm, int beatsPerBar, int bars)
        : bpm_(bpm), beatsPerBar_(beatsPerBar), bars_(bars) {}
    double SecondsPerBeat() const { return 60.0 / bpm_; }
    double Seconds() const { return bars_ * beatsPerBar_ * SecondsPerBeat(); }
    int BeatsPerBar() const { return beatsPerBar_; }
    double BarStart(int bar) const { return double((bar - 1) * beatsPerBar_); }
    const std::vector<Note>& Notes() const { return notes_; }

    // Sets the chords, bar by bar: "C | Am | Dm7 G7"; chords sharing a bar share it evenly.
    void SetChords(const std::string& text) {
        std::vector<std::string> bars = Split(text, '|');
        if (int(bars.size()) != bars_) {
            throw std::runtime_error("chords give " + std::to_string(bars.size()) +
                                     " bars, the piece has " + std::to_string(bars_));
        }
        chords_.clear();
        for (size_t b = 0; b < bars.size(); ++b) {
            std::vector<std::string> names = Words(bars[b]);
            if (names.empty())
                throw std::runtime_error("bar " + std::to_string(b + 1) + " has no chord");
            for (size_t i = 0; i < names.size(); ++i) {
                double beat = b * beatsPerBar_ + double(i) * beatsPerBar_ / names.size();
                chords_.push_back({beat, ParseChord(names[i])});
            }
        }
    }
    // The chord sounding at `beat`; past the last bar the piece starts again, as its loop does.
    const Chord& ChordAt(double beat) const {
        beat = std::fmod(beat, double(bars_ * beatsPerBar_));
        const Chord* found = &chords_.front().second;
        for (const auto& [start, chord] : chords_) {
            if (start <= beat + 1e-9) found = &chord;
        }
        return *found;
    }

    // Adds one note `beats` long at `beat` (counted from the piece's start).
    void Play(Instrument inst, double beat, double beats, int midi, double vel, double glide = 0) {
        notes_.push_back({beat, beats, midi, vel, inst, glide});
    }

    // Adds a written melody from bar `bar`: notes like "E4q G4q C5q. B4e | A4h rh", where w h q e
    // s are whole to sixteenth, "." dots, "t" makes a triplet and "r" rests. Each "|" must close
    // a full bar. `legato` is the part of each note's length that sounds.
    void Melody(Instrument inst, int bar, const std::string& text, double vel, int transpose = 0,
                double legato = 0.95) {
        double beat = BarStart(bar), barStart = beat;
        int barNumber = bar;
        for (const std::string& token : Words(text)) {
            if (token == "|") {
                if (std::abs(beat - barStart - beatsPerBar_) > 1e-6) {
                    throw std::runtime_error("bar " + std::to_string(barNumber) + " of \"" +
                                             text.substr(0, 40) + "...\" lasts " +
                                             std::to_string(beat - barStart) + " beats");
                }
                barStart = beat, ++barNumber;
                continue;
            }
            size_t pos = 0;
            int midi = -1;
            if (token[0] == 'r') {
                pos = 1;
            } else {
                int pc = PitchClass(token, pos);
                size_t digits = pos;
                while (pos < token.size() && std::isdigit(static_cast<unsigned char>(token[pos])))
                    ++pos;
                if (pos == digits) throw std::runtime_error("note \"" + token + "\" has no octave");
                int octave = std::stoi(token.substr(digits, pos - digits));
                // The octave number belongs to the written letter, so B#4 is C5 and Cb4 is B3.
                size_t letterPos = 0;
                int letter = PitchClass(std::string(1, token[0]), letterPos);
                midi = 12 * (octave + 1) + letter + ((pc - letter + 18) % 12 - 6) + transpose;
            }
            double beats = Duration(token.substr(pos), token);
            if (midi >= 0) Play(inst, beat, beats * legato, midi, vel);
            beat += beats;
        }
    }

private:
    static double Duration(const std::string& code, const std::string& token) {
        static const std::map<char, double> lengths = {
            {'w', 4.0}, {'h', 2.0}, {'q', 1.0}, {'e', 0.5}, {'s', 0.25}};
        auto it = lengths.find(code.empty() ? '?' : code[0]);
        if (it == lengths.end()) throw std::runtime_error("note \"" + token + "\" has no length");
        double beats = it->second;
        for (char mark : code.substr(1)) {
            if (mark == '.')
                beats *= 1.5;
            else if (mark == 't')
                beats *= 2.0 / 3.0;
            else
                throw std::runtime_error("note \"" + token + "\" has a stray \"" + mark + "\"");
        }
        return beats;
    }
    static std::vector<std::string> Split(const std::string& text, char sep) {
        std::vector<std::string> parts(1);
        for (char ch : text) {
            if (ch == sep)
                parts.emplace_back();
            else
                parts.back() += ch;
        }
        return parts;
    }
    static std::vector<std::string> Words(const std::string& text) {
        std::istringstream in(text);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        return words;
    }

    double bpm_;
    int beatsPerBar_, bars_;
    std::vector<std::pair<double, Chord>> chords_;
    std::vector<Note> notes_;
};

// The chord's tones from `low` upward, each once: the lowest MIDI note of each pitch class at or
// above `low`, sorted.
std::vector<int> Voicing(const Chord& chord, int low) {
    std::vector<int> notes;
    for (int t : chord.tones) {
        int pc = (chord.root + t) % 12;
        notes.push_back(low + (pc - low % 12 + 12) % 12);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

// Broken chords: in every bar from `first` to `last`, one note each `step` beats, choosing chord
// tone steps[j] (counting up through the voicing and on into higher octaves; -1 rests).
void BrokenChords(Score& s, Instrument inst, int first, int last, const std::vector<int>& steps,
                  double step, int low, double vel, double beats) {
    for (int bar = first; bar <= last; ++bar) {
        for (size_t j = 0; j < steps.size(); ++j) {
            if (steps[j] < 0) continue;
            double beat = s.BarStart(bar) + j * step;
            std::vector<int> tones = Voicing(s.ChordAt(beat), low);
            int n = int(tones.size());
            s.Play(inst, beat, beats, tones[size_t(steps[j] % n)] + 12 * (steps[j] / n), vel);
        }
    }
}

// Bass notes: at each (beat in the bar, degree) the chord's root (0), fifth (1) or octave (2).
void BassLine(Score& s, Instrument inst, int first, int last,
              const std::vector<std::pair<double, int>>& hits, int low, double vel, double beats) {
    for (int bar = first; bar <= last; ++bar) {
        for (auto [at, degree] : hits) {
            double beat = s.BarStart(bar) + at;
            int root = Voicing(Chord{s.ChordAt(beat).root, {0}}, low).front();
            const int offsets[3] = {0, 7, 12};
            s.Play(inst, beat, beats, root + offsets[degree], vel);
        }
    }
}

// Walking bass in quarter notes: root, third, fifth, then a half step into the next bar's root.
void WalkingBass(Score& s, Instrument inst, int first, int last, int low, double vel,
                 double beats) {
    for (int bar = first; bar <= last; ++bar) {
        double start = s.BarStart(bar);
        const Chord& chord = s.ChordAt(start);
        int root = Voicing(Chord{chord.root, {0}}, low).front();
        int third = root + chord.tones[1];
        int next = Voicing(Chord{s.ChordAt(start + s.BeatsPerBar()).root, {0}}, low).front();
        int approach = next + (next > root ? -1 : 1);
        const int line[4] = {root, third, root + 7, approach};
        for (int i = 0; i < 4 && i < s.BeatsPerBar(); ++i)
            s.Play(inst, start + i, beats, line[i], vel);
    }
}

// Chords struck on the given beats of each bar, spread like a strum by `spread` beats per string.
void Stabs(Score& s, Instrument inst, int first, int last, const std::vector<double>& beats,
           int low, double vel, double length, double spread) {
    for (int bar = first; bar <= last; ++bar) {
        for (double at : beats) {
            double beat = s.BarStart(bar) + at;
            std::vector<int> tones = Voicing(s.ChordAt(beat), low);
            for (size_t i = 0; i < tones.size() && i < 4; ++i) {
                s.Play(inst, beat + spread * double(i), length, tones[i], vel * (1.0 - 0.08 * i));
            }
        }
    }
}

// Unpitched or fixed-pitch hits at (beat in the bar, velocity).
void Beats(Score& s, Instrument inst, int first, int last,
           const std::vector<std::pair<double, double>>& hits, int midi) {
    for (int bar = first; bar <= last; ++bar) {
        for (auto [at, vel] : hits) s.Play(inst, s.BarStart(bar) + at, 0.25, midi, vel);
    }
}

// Plays one note of the score at `at` seconds for `dur` seconds.
void PlayInstrument(Clip& c, Rng& rng, const Note& n, double at, double dur, double vel) {
    double f = MidiHz(n.midi);
    switch (n.instrument) {
        case Instrument::Flute:
            Blow(c, rng, kFlute, at, dur, f, vel, n.glide);
            break;
        case Instrument::Clarinet:
            Blow(c, rng, kClarinet, at, dur, f, vel, n.glide);
            break;
        case Instrument::Ocarina:
            Blow(c, rng, kOcarina, at, dur, f, vel, n.glide);
            break;
        case Instrument::Marimba:
            Ring(c, at, f, kMarimba, vel, std::clamp(std::sqrt(440.0 / f), 0.5, 2.0), 0.002);
            break;
        case Instrument::Celesta:
            Ring(c, at, f, kCelesta, vel, 1.0, 0.0015);
            break;
        case Instrument::Glock:
            Ring(c, at, f, kGlock, vel, 1.0, 0.001);
            break;
        case Instrument::Harp:
            Pluck(c, rng, at, f, dur + 1.2, 0.45, 2.6, 0.3, vel);
            break;
        case Instrument::Guitar:
            Pluck(c, rng, at, f, dur + 0.1, 0.4, 1.8, 0.18, vel);
            break;
        case Instrument::Bass:
            Pluck(c, rng, at, f, dur, 0.2, 1.4, 0.25, vel);
            Blip(c, at, dur + 0.3, Curve(f), 0.006, 0.6, 0.35 * vel);
            break;
        case Instrument::Pizz:
            Pluck(c, rng, at, f, dur, 0.45, 0.35, 0.2, vel);
            break;
        case Instrument::Shaker:
            Whoosh(c, rng, at, 0.12, Curve(4200.0), 0.9, StrikeShape(0.008, 0.03), vel);
            break;
        case Instrument::Woodblock:
            Ring(c, at, f, kWood, vel, 0.8, 0.001);
            break;
    }
}

// Plays the score into a seamless loop: every note's tail past the end rings on at the start.
Clip RenderScore(const Score& s, uint64_t seed, double room) {
    Clip c(kMusicRate, s.Seconds(), true);
    Rng rng(seed);
    double spb = s.SecondsPerBeat();
    for (const Note& n : s.Notes()) {
        double at = n.beat * spb + rng.Range(-0.006, 0.006);
        PlayInstrument(c, rng, n, at, n.beats * spb, n.vel * rng.Range(0.9, 1.05));
    }
    AddRoom(c, room);
    return c;
}

// The game's theme, in C: bars 1 to 8, then its answer in bars 9 to 16.
const char* const kThemeA =
    "E4q G4q C5q. B4e | A4q G4q E4h | F4q A4q D5q. C5e | B4q A4q G4h | "
    "E4q G4q C5q E5q | D5q C5e A4e G4h | F4q A4q B4q D5q | C5h. rq |";
const char* const kThemeB =
    "A4q C5q E5h | D5q C5e B4e G4h | A4q C5q F5q. E5e | D5h. rq | "
    "E5q D5q C5q G4q | A4q C5e A4e F4h | D5q C5q B4q D5q | C5h. rq |";

// 0: the title: the theme on flute over a harp, marimba joining for the answer.
Score ComposeTitle() {
    Score s(92, 4, 16);
    s.SetChords("C | Am | F | G | C | F | Dm7 G7 | C | Am | Em | F | G | C | F | Dm7 G7 | C");
    s.Melody(Instrument::Flute, 1, kThemeA, 0.5, 12);
    s.Melody(Instrument::Flute, 9, kThemeB, 0.5, 12);
    BrokenChords(s, Instrument::Harp, 1, 16, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 48, 0.2, 0.5);
    BassLine(s, Instrument::Bass, 1, 16, {{0, 0}, {2, 1}}, 36, 0.45, 1.8);
    BrokenChords(s, Instrument::Marimba, 9, 16, {-1, 2, -1, 3, -1, 2, -1, 4}, 0.5, 60, 0.22, 0.5);
    return s;
}

// 1: the long street: a bouncy marimba tune, the theme on flute, a strummed guitar, a shaker.
Score ComposeStreet() {
    const char* tune =
        "D5e B4e G4e B4e D5q G5q | E5e D5e B4e D5e E5h | C5e E5e G5e E5e C5q E5q | "
        "D5e F#5e A5e F#5e D5h | B4e D5e G5e D5e B4q D5q | E5q G5q B4h | "
        "A4e C5e E5e C5e D5q F#5q | G5h. rq |";
    Score s(104, 4, 24);
    s.SetChords(
        "G | Em | C | D | G | Em | Am7 D7 | G | G | Em | C | D | G | C | Am7 D7 | G | "
        "G | Em | C | D | G | Em | Am7 D7 | G");
    s.Melody(Instrument::Marimba, 1, tune, 0.55);
    s.Melody(Instrument::Flute, 9, kThemeA, 0.45, 7);
    s.Melody(Instrument::Marimba, 17, tune, 0.5);
    s.Melody(Instrument::Flute, 17,
             "B4h D5h | B4h G4h | E4h G4h | F#4h A4h | B4h D5h | B4h G4h | C5h A4h | B4w |", 0.25);
    Stabs(s, Instrument::Guitar, 1, 24, {0, 1.5, 2, 3}, 52, 0.16, 0.9, 0.03);
    BassLine(s, Instrument::Bass, 1, 24, {{0, 0}, {2, 1}, {3.5, 0}}, 36, 0.45, 0.9);
    Beats(s, Instrument::Shaker, 1, 24,
          {{0, 0.03},
           {0.5, 0.06},
           {1, 0.03},
           {1.5, 0.06},
           {2, 0.03},
           {2.5, 0.06},
           {3, 0.03},
           {3.5, 0.06}},
          0);
    return s;
}

// 2: the dwarf house: a cosy waltz on ocarina, then the theme in waltz time on marimba.
Score ComposeDwarfHouse() {
    Score s(132, 3, 32);
    s.SetChords(
        "F | F | C | C | C7 | C7 | F | F | F | F | Bb | Bb | Gm | C7 | C7 | F | "
        "F | C | Dm | Am | Gm | Bb | C | C7 | F | F | Gm | C | C7 | C7 | F | C7");
    s.Melody(Instrument::Ocarina, 1,
             "C5q A4q C5q | F5h. | E5q D5q C5q | G4h. | Bb4q A4q G4q | C5h E5q | F5q C5q A4q | "
             "F4h. | A4q C5q F5q | A5h G5q | F5q E5q D5q | Bb4h. | G4q Bb4q D5q | C5h Bb4q | "
             "A4q G4q E4q | F4h. |",
             0.5);
    const char* waltzTheme =
        "A4q C5q F5q | E5h. | D5q C5q A4q | C5h. | Bb4q D5q G5q | F5h. | E5q D5q C5q | C5h. | "
        "A4q C5q F5q | A5h. | G5q F5q D5q | C5h. | Bb4q D5q E5q | G5h. | F5h. | rq G4q A4q |";
    s.Melody(Instrument::Marimba, 17, waltzTheme, 0.55);
    s.Melody(Instrument::Celesta, 17, waltzTheme, 0.12, 12);
    BassLine(s, Instrument::Bass, 1, 32, {{0, 0}}, 36, 0.45, 0.9);
    Stabs(s, Instrument::Guitar, 1, 32, {1, 2}, 53, 0.13, 0.5, 0.02);
    return s;
}

// 3: the witch house: a sneaky clarinet over tiptoeing pizzicato, tick-tock woodblocks, then the
// theme turned to D minor, with celesta sparkles and a slide-whistle "whoo".
Score ComposeWitchHouse() {
    Score s(88, 4, 16);
    s.SetChords(
        "Dm | Dm | Gm | A7 | Dm | Bb | Gm6 A7 | Dm | Dm | Bb | Gm | A7 | Dm | C7 | Gm A7 | "
        "Dm");
    s.Melody(Instrument::Clarinet, 1,
             "D4e F4e A4e D5e C#5q A4q | D4e F4e A4e D5e E5h | D5e Bb4e G4e Bb4e D5q G5q | "
             "E5e C#5e A4e G4e A4h | F5e E5e D5e A4e F4q D4q | Bb4q D5q F5h | "
             "G5e F5e E5e D5e C#5q E5q | D5h. rq |",
             0.45, 0, 0.6);
    const char* minorTheme =
        "F4q A4q D5q. C#5e | Bb4q A4q F4h | G4q Bb4q E5q. D5e | C#5q Bb4q A4h | "
        "F4q A4q D5q F5q | E5q D5e Bb4e A4h | G4q Bb4q C#5q E5q | D5h. rq |";
    s.Melody(Instrument::Marimba, 9, minorTheme, 0.5);
    s.Melody(Instrument::Flute, 9, minorTheme, 0.18, 12, 0.7);
    WalkingBass(s, Instrument::Pizz, 1, 16, 38, 0.55, 0.5);
    Beats(s, Instrument::Woodblock, 1, 16, {{1, 0.12}}, 81);
    Beats(s, Instrument::Woodblock, 1, 16, {{3, 0.1}}, 76);
    for (int bar : {4, 8, 12, 16}) {
        BrokenChords(s, Instrument::Celesta, bar, bar,
                     {-1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 2, 3, 4, 5}, 0.25, 74, 0.16, 0.5);
    }
    s.Play(Instrument::Flute, s.BarStart(8) + 3.0, 0.9, 74, 0.2, 7.0);
    s.Play(Instrument::Flute, s.BarStart(16) + 3.0, 0.9, 81, 0.2, -9.0);
    return s;
}

// 4: the character selection (and the long scene's second track): the theme in F on celesta
// and glockenspiel, a marimba tune, pizzicato bass and off-beat chords.
Score ComposeSelection() {
    Score s(100, 4, 16);
    s.SetChords(
        "F | Dm | Bb | C | F | Bb | Gm7 C7 | F | Bb | C | Am | Dm | Gm7 | C7 | F Dm | "
        "Gm7 C7");
    s.Melody(Instrument::Celesta, 1, kThemeA, 0.5, 5, 0.8);
    s.Melody(Instrument::Glock, 1, kThemeA, 0.1, 17);
    s.Melody(Instrument::Marimba, 9,
             "D5e C5e A4e C5e D5q F5q | E5e D5e C5e E5e G5h | C5e A4e C5e E5e F5q E5q | "
             "D5q A4q D5h | Bb4e D5e F5e D5e G5q F5q | E5q G5q C5h | A4e C5e F5e C5e D5q F5q | "
             "D5q Bb4q C5h |",
             0.5);
    BassLine(s, Instrument::Pizz, 1, 16, {{0, 0}, {2, 1}}, 41, 0.55, 0.5);
    Stabs(s, Instrument::Marimba, 1, 8, {1, 3}, 60, 0.14, 0.5, 0.0);
    Stabs(s, Instrument::Harp, 9, 16, {1, 3}, 57, 0.14, 0.5, 0.01);
    Beats(s, Instrument::Shaker, 1, 16, {{0.5, 0.04}, {1.5, 0.04}, {2.5, 0.04}, {3.5, 0.04}}, 0);
    return s;
}

struct Track {
    int number;
    const char* name;
    const char* use;
    Score (*compose)();
    double room;
};

// Every music track, in number order (the scene index).
const std::vector<Track>& Tracks() {
    static const std::vector<Track> tracks = {
        {0, "Taletown theme", "the title screen, and the game's start", ComposeTitle, 0.3},
        {1, "Along the street", "the long scene; its music button's first track", ComposeStreet,
         0.22},
        {2, "Dwarf waltz", "the dwarf house", ComposeDwarfHouse, 0.25},
        {3, "Tiptoe brew", "the witch house", ComposeWitchHouse, 0.28},
        {4, "Dress-up time",
         "the character selection; the long scene's music button's second track", ComposeSelection,
         0.25},
    };
    return tracks;
}

// Renders and finishes one music track.
Clip RenderTrack(const Track& t) {
    Clip c = RenderScore(t.compose(), 0x70C0ull + uint64_t(t.number) * 104729ull, t.room);
    Finish(c, kMusicLoudnessTarget, 9000.0, kMusicLimitDb);
    return c;
}

// ---------------------------------------------------------------------------------------------
// Files.

// Rounds a finished clip to 16-bit samples.
std::vector<int16_t> Quantise(const Clip& c) {
    std::vector<int16_t> out(c.s.size());
    for (size_t i = 0; i < c.s.size(); ++i) {
        out[i] = int16_t(std::clamp(std::lround(c.s[i] * 32767.0), -32768l, 32767l));
    }
    return out;
}

// Appends a little-endian 32-bit or 16-bit number.
void Put32(std::string& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& b, uint16_t v) {
    b += char(v & 0xFF);
    b += char(v >> 8);
}

// A canonical 44-byte-header PCM WAV: mono, 16-bit.
std::string WavBytes(const std::vector<int16_t>& samples, int rate) {
    std::string b = "RIFF";
    Put32(b, uint32_t(36 + 2 * samples.size()));
    b += "WAVEfmt ";
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, 1);
    Put32(b, uint32_t(rate));
    Put32(b, uint32_t(rate * 2));
    Put16(b, 2);
    Put16(b, 16);
    b += "data";
    Put32(b, uint32_t(2 * samples.size()));
    for (int16_t v : samples) Put16(b, uint16_t(v));
    return b;
}

// Writes a file, making its folder; throws with the path if it cannot.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Reads a whole file; throws with the path if it is missing.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": missing or unreadable");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Escapes quotes and backslashes for a JSON string.
std::string JsonEscape(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    return out;
}

// A number with a fixed count of decimals.
std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

struct Rendered {
    int number;
    std::string file;  // relative to the sounds folder
    std::string name;
    std::string use;
    bool loop;
    bool byCode;
    int rate;
    std::vector<int16_t> samples;
    Figures figures;
};

// sounds.json: the effect and music tables as the game reads them.
std::string Manifest(const std::vector<Rendered>& effects, const std::vector<Rendered>& music) {
    auto list = [](const std::vector<Rendered>& items, bool effect) {
        std::string out;
        for (size_t i = 0; i < items.size(); ++i) {
            const Rendered& r = items[i];
            out += "    {\"number\": " + std::to_string(r.number) + ", \"name\": \"" +
                   JsonEscape(r.name) + "\", \"file\": \"" + r.file +
                   "\", \"loop\": " + (r.loop ? "true" : "false") +
                   ", \"seconds\": " + Fixed(double(r.samples.size()) / r.rate, 3);
            if (effect)
                out += std::string(", \"playedBy\": \"") + (r.byCode ? "code" : "scene") + "\"";
            out +=
                ", \"use\": \"" + JsonEscape(r.use) + "\"}" + (i + 1 < items.size() ? ",\n" : "\n");
        }
        return out;
    };
    return "{\n  \"effects\": [\n" + list(effects, true) + "  ],\n  \"music\": [\n" +
           list(music, false) + "  ]\n}\n";
}

// README.md: the naming, the levels, and the tables, for people.
std::string Readme(const std::vector<Rendered>& effects, const std::vector<Rendered>& music) {
    std::string out =
        "# Sounds\n\n"
        "Every sound of the game is made by `tools/soundgen/soundgen.cpp` from a recipe in code;\n"
        "nothing here is recorded or downloaded. This file and `sounds.json` are written by the\n"
        "same program, so they always match the sounds.\n\n"
        "Regenerate (from the repository root):\n\n"
        "    g++ -O2 tools/soundgen/soundgen.cpp -o /tmp/soundgen && /tmp/soundgen "
        "content/sounds\n\n"
        "`/tmp/soundgen --check content/sounds` renders everything in memory and reports any file\n"
        "that no longer matches its recipe.\n\n"
        "## Files\n\n"
        "- `sfx/<number>.wav`: sound effect `<number>`, the number the game passes to `PlaySFX`\n"
        "  and `UISfx`. 16-bit mono PCM, 44.1 kHz.\n"
        "- `music/<number>.wav`: music track `<number>` (the scene index). 16-bit mono PCM,\n"
        "  22.05 kHz. Every track is a seamless loop.\n"
        "- `sounds.json`: the same tables for the game: number, name (the clip name the sound\n"
        "  test panel shows), file, loop, length in seconds, and for effects whether the game's\n"
        "  code plays the number itself (`code`) or a scene chooses it for a prop (`scene`).\n\n"
        "Levels: every file peaks at or below -6 dBFS. Effects are also held to one loudness\n"
        "(K-weighted, loudest 400 ms), so a long rushing sound does not jump out next to a short\n"
        "pop; music tracks share one average loudness, a few dB under the effects. Effects that\n"
        "loop (marked below) join their end to their start without a click; a scene that picks a\n"
        "number for a looping field (held, on a hand, a basket) should pick one of those.\n\n"
        "## Effects\n\n"
        "| Number | Name | Loop | Seconds | Played by | For |\n"
        "|---|---|---|---|---|---|\n";
    for (size_t i = 0; i < effects.size(); ++i) {
        const Rendered& r = effects[i];
        out += "| " + std::to_string(r.number) + " | " + r.name + " | " + (r.loop ? "loop" : "") +
               " | " + Fixed(double(r.samples.size()) / r.rate, 2) + " | " +
               (r.byCode ? "code" : "scene") + " | " + r.use + " |\n";
    }
    out += "\n## Music\n\n| Track | Name | Seconds | For |\n|---|---|---|---|\n";
    for (size_t i = 0; i < music.size(); ++i) {
        const Rendered& r = music[i];
        out += "| " + std::to_string(r.number) + " | " + r.name + " | " +
               Fixed(double(r.samples.size()) / r.rate, 1) + " | " + r.use + " |\n";
    }
    out +=
        "\nThe title's tune is the game's theme; the street, dwarf-house, witch-house and\n"
        "selection tracks quote it, as do the violin (47) and the music box (76).\n";
    return out;
}

// Quantises and measures a clip and files it under its folder and number.
Rendered Package(int number, const std::string& folder, const std::string& name,
                 const std::string& use, bool byCode, const Clip& c) {
    return {number,    folder + "/" + std::to_string(number) + ".wav",
            name,      use,
            c.loop,    byCode,
            c.rate,    Quantise(c),
            Measure(c)};
}

// The game reaches sounds by number, so the tables must hold 0, 1, 2... with no gap.
void CheckNumbering() {
    for (size_t i = 0; i < Effects().size(); ++i) {
        if (Effects()[i].number != int(i)) {
            throw std::runtime_error("effect table entry " + std::to_string(i) + " is numbered " +
                                     std::to_string(Effects()[i].number));
        }
    }
    for (size_t i = 0; i < Tracks().size(); ++i) {
        if (Tracks()[i].number != int(i)) {
            throw std::runtime_error("music table entry " + std::to_string(i) + " is numbered " +
                                     std::to_string(Tracks()[i].number));
        }
    }
}

// One line of figures per file on the console.
void PrintFigures(const Rendered& r) {
    const Figures& f = r.figures;
    std::printf(
        "%-12s %-4s %6.2f s  peak %6.2f  rms %6.2f dBFS  loud %6.1f  centroid %5.0f Hz  %s\n",
        r.file.c_str(), r.loop ? "loop" : "", f.seconds, f.peakDb, f.rmsDb, f.loudness,
        f.centroidHz, r.name.c_str());
}

// Compares freshly rendered samples with a file on disk; a one-step rounding difference (a
// different maths library) is tolerated.
bool Matches(const std::filesystem::path& path, const Rendered& r, std::string& why) {
    std::string bytes;
    try {
        bytes = ReadFile(path);
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
    std::string expected = WavBytes(r.samples, r.rate);
    if (bytes.size() != expected.size() || bytes.compare(0, 44, expected, 0, 44) != 0) {
        why = path.string() + ": header or length differs from the recipe's";
        return false;
    }
    int worst = 0;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
        auto read = [](const std::string& b, size_t at) {
            return int(int16_t(uint16_t(uint8_t(b[at])) | uint16_t(uint8_t(b[at + 1]) << 8)));
        };
        worst = std::max(worst, std::abs(read(bytes, i) - read(expected, i)));
    }
    if (worst > 2) {
        why = path.string() + ": samples differ by up to " + std::to_string(worst);
        return false;
    }
    return true;
}

// Prints how to call the program; returns the exit code for a bad call.
int Usage() {
    std::fprintf(
        stderr,
        "usage: soundgen [--check] [--only sfx/<n>|music/<n>] <sounds folder>\n"
        "  writes sfx/<n>.wav, music/<n>.wav, sounds.json and README.md into the folder\n");
    return 2;
}

// Parses the command line, renders, then writes or checks.
int Main(int argc, char** argv) {
    bool check = false;
    std::string only, folder;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "soundgen: unknown option \"%s\"\n", arg.c_str());
            return Usage();
        } else if (folder.empty()) {
            folder = arg;
        } else {
            std::fprintf(stderr, "soundgen: more than one folder given (\"%s\")\n", arg.c_str());
            return Usage();
        }
    }
    if (folder.empty()) return Usage();
    if (!only.empty() && only.rfind("sfx/", 0) != 0 && only.rfind("music/", 0) != 0) {
        std::fprintf(stderr, "soundgen: --only takes sfx/<number> or music/<number>, not \"%s\"\n",
                     only.c_str());
        return Usage();
    }

    CheckNumbering();
    std::vector<Rendered> effects, music;
    for (const Effect& e : Effects()) {
        if (!only.empty() && only != "sfx/" + std::to_string(e.number)) continue;
        effects.push_back(Package(e.number, "sfx", e.name, e.use, e.byCode, RenderEffect(e)));
        PrintFigures(effects.back());
    }
    for (const Track& t : Tracks()) {
        if (!only.empty() && only != "music/" + std::to_string(t.number)) continue;
        music.push_back(Package(t.number, "music", t.name, t.use, true, RenderTrack(t)));
        PrintFigures(music.back());
    }
    if (effects.empty() && music.empty()) {
        std::fprintf(stderr, "soundgen: no sound is called \"%s\"\n", only.c_str());
        return 2;
    }

    std::filesystem::path root(folder);
    if (check) {
        int bad = 0;
        for (const auto* list : {&effects, &music}) {
            for (const Rendered& r : *list) {
                std::string why;
                if (!Matches(root / r.file, r, why)) {
                    std::fprintf(stderr, "soundgen: %s\n", why.c_str());
                    ++bad;
                }
            }
        }
        if (bad == 0) std::printf("soundgen: every file matches its recipe\n");
        return bad == 0 ? 0 : 1;
    }
    size_t total = 0;
    for (const auto* list : {&effects, &music}) {
        for (const Rendered& r : *list) {
            std::string bytes = WavBytes(r.samples, r.rate);
            total += bytes.size();
            WriteFile(root / r.file, bytes);
        }
    }
    if (only.empty()) {
        WriteFile(root / "sounds.json", Manifest(effects, music));
        WriteFile(root / "README.md", Readme(effects, music));
    }
    std::printf("soundgen: wrote %zu effects and %zu tracks, %.1f MB, into %s\n", effects.size(),
                music.size(), double(total) / 1e6, folder.c_str());
    return 0;
}

}  // namespace soundgen

int main(int argc, char** argv) {
    try {
        return soundgen::Main(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
}
