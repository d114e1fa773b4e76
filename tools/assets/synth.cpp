/*
 * Builds sounds as buffers of float samples at kSampleRate, by summing sines or filtering noise. A
 * note can run from NoteHz for its pitch, through Strike with a timbre, into Mixer::Add at a start
 * time, and on to Mixer::Finish, which adds reverb and sets the level. The generators do not
 * normalise, so a mix may pass 1.0 until Finish scales it. Each generator fades its buffer with
 * Ends, but a wrapping mix skips that last fade so its seam stays continuous.
 */
#include "tools/assets/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelorine::assets {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }

// Raised-cosine ramps at both ends so nothing clicks.
void Ends(std::vector<float>& v, double attack, double release) {
  // The max keeps the divisor at 1 or more for a zero ramp, and the min keeps short sounds in
  // bounds. Gain is 0 at i = 0, so the outermost samples become exactly zero. Overlapping ramps
  // multiply.
  const std::size_t a = std::min(v.size(), std::max<std::size_t>(1, Samples(attack)));
  const std::size_t r = std::min(v.size(), std::max<std::size_t>(1, Samples(release)));
  for (std::size_t i = 0; i < a; ++i)
    v[i] *= static_cast<float>(
        0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(a)));
  for (std::size_t i = 0; i < r; ++i) {
    v[v.size() - 1 - i] *= static_cast<float>(
        0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(r)));
  }
}

// Xorshift: the state must not be zero, since zero only ever yields zero.
std::uint32_t NextRandom(std::uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

}  // namespace

// Higher partials die away sooner, so a note starts bright and mellows: here 30 per second against
// 4 for the fundamental.
Timbre Marimba() { return {{{1.0, 1.0, 4.0}, {3.93, 0.28, 14.0}, {9.9, 0.06, 30.0}}, 0.003, 0.04}; }
Timbre Bell() {
  return {{{1.0, 1.0, 2.0}, {2.76, 0.35, 4.5}, {5.4, 0.16, 8.0}, {8.93, 0.06, 12.0}}, 0.002, 0.05};
}
Timbre Pluck() {
  return {{{1.0, 1.0, 5.0}, {2.0, 0.45, 8.0}, {3.0, 0.2, 12.0}, {4.0, 0.08, 16.0}}, 0.004, 0.04};
}
Timbre SoftKey() {
  return {{{1.0, 1.0, 2.2}, {2.0, 0.25, 4.0}, {3.0, 0.08, 6.0}, {14.0, 0.02, 40.0}}, 0.006, 0.08};
}

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

std::vector<float> Strike(const Timbre& timbre, double hz, double seconds) {
  std::vector<float> v(Samples(seconds));
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double s = 0;
    for (const Partial& p : timbre.partials) {
      // The limit is 19845 Hz, so SoftKey's ratio of 14 drops out above about 1417 Hz.
      if (hz * p.ratio >= kSampleRate * 0.45) continue;  // keep clear of aliasing
      s += p.gain * std::exp(-p.decay * t) * std::sin(kTwoPi * hz * p.ratio * t);
    }
    v[i] = static_cast<float>(s);
  }
  Ends(v, timbre.attack, timbre.release);
  return v;
}

std::vector<float> PadTone(double hz, double seconds, double attack, double release) {
  std::vector<float> v(Samples(seconds));
  // At 440 Hz the voices sound at 438.24, 440 and 441.98 Hz and beat slowly against each other.
  const double detune[] = {-0.004, 0.0, 0.0045};
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double s = 0;
    for (const double d : detune) {
      const double f = hz * (1.0 + d);
      s += std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * 2.0 * f * t) +
           0.08 * std::sin(kTwoPi * 3.0 * f * t);
    }
    const double swell = 0.85 + 0.15 * std::sin(kTwoPi * 0.25 * t);
    v[i] = static_cast<float>(s * swell / 3.0);
  }
  Ends(v, attack, release);
  return v;
}

std::vector<float> Glide(double fromHz, double toHz, double seconds, double decay) {
  std::vector<float> v(Samples(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double f = fromHz * std::pow(toHz / fromHz, std::min(1.0, t / seconds));
    // Summing the phase step by step keeps the wave continuous while f changes; sin(kTwoPi * f *
    // t) would give the wrong pitch.
    phase += kTwoPi * f / kSampleRate;
    v[i] = static_cast<float>(std::exp(-decay * t) * (std::sin(phase) + 0.2 * std::sin(2.0 * phase)));
  }
  Ends(v, 0.004, 0.03);
  return v;
}

std::vector<float> Whoosh(double seconds, std::uint32_t seed) {
  std::vector<float> v(Samples(seconds));
  // Setting the low bit rules out the zero state; seeds 2 and 3 therefore sound the same.
  std::uint32_t state = seed | 1U;
  double low = 0, band = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    // A fraction of the whole length here, not seconds, so the cutoff peaks at 3500 Hz halfway.
    const double t = static_cast<double>(i) / static_cast<double>(v.size());
    const double noise = static_cast<double>(NextRandom(state)) / 4294967296.0 * 2.0 - 1.0;
    const double cutoff = 300.0 + 3200.0 * std::sin(std::numbers::pi * t);
    const double k = 1.0 - std::exp(-kTwoPi * cutoff / kSampleRate);
    // Two one-pole low-passes in a row; their difference keeps a band around the cutoff.
    low += k * (noise - low);
    band += k * (low - band);
    v[i] = static_cast<float>((low - band) * std::sin(std::numbers::pi * t));
  }
  Ends(v, 0.01, 0.05);
  return v;
}

Mixer::Mixer(double seconds, bool wrap) : wrap_(wrap), buffer_(Samples(seconds), 0.0F) {}

void Mixer::Add(double atSeconds, const std::vector<float>& voice, double gain) {
  const std::size_t start = Samples(atSeconds);
  for (std::size_t i = 0; i < voice.size(); ++i) {
    std::size_t at = start + i;
    if (at >= buffer_.size()) {
      if (!wrap_) break;
      // The modulo lets a voice longer than the loop go round more than once.
      at %= buffer_.size();
    }
    buffer_[at] += static_cast<float>(voice[i] * gain);
  }
}

std::vector<float> Mixer::Finish(double reverbWet, double peak) const {
  std::vector<float> out = reverbWet > 0 ? Reverb(buffer_, reverbWet, wrap_) : buffer_;
  float highest = 0;
  for (const float s : out) highest = std::max(highest, std::abs(s));
  // A silent mix stays as it is, avoiding a division by zero.
  if (highest > 0) {
    const float scale = static_cast<float>(peak) / highest;
    for (float& s : out) s *= scale;
  }
  if (!wrap_) Ends(out, 0.001, 0.02);
  return out;
}

std::vector<float> Reverb(const std::vector<float>& dry, double wet, bool loop) {
  const std::size_t n = dry.size();
  std::vector<double> in(loop ? n * 2 : n);
  for (std::size_t i = 0; i < in.size(); ++i) in[i] = dry[i % n];
  const std::size_t combDelays[] = {1557, 1617, 1491, 1422};
  const double feedback = 0.78;
  std::vector<double> sum(in.size(), 0.0);
  for (const std::size_t d : combDelays) {
    std::vector<double> line(d, 0.0);
    double damp = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
      // Read before write: this slot was filled d samples ago. The damping filter has unit gain at
      // most, so feedback below 1 makes the echoes die out.
      const double y = line[i % d];
      damp = y * 0.6 + damp * 0.4;
      line[i % d] = in[i] + damp * feedback;
      sum[i] += y * 0.25;
    }
  }
  for (const std::size_t d : {std::size_t{225}, std::size_t{556}}) {
    std::vector<double> line(d, 0.0);
    for (std::size_t i = 0; i < sum.size(); ++i) {
      const double buffered = line[i % d];
      const double x = sum[i];
      line[i % d] = x + buffered * 0.5;
      sum[i] = buffered - x * 0.5;
    }
  }
  std::vector<float> out(n);
  const std::size_t offset = loop ? n : 0;
  for (std::size_t i = 0; i < n; ++i)
    out[i] = static_cast<float>(in[i + offset] * (1.0 - wet * 0.5) + sum[i + offset] * wet);
  return out;
}

}  // namespace pelorine::assets
