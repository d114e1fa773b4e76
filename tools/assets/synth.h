// Sound synthesis for the effects and music: a few instruments built from
// enveloped partials, a mixer that can wrap round for seamless loops, and a
// small reverb.
#pragma once

#include <cstdint>
#include <vector>

namespace pelorine::assets {

constexpr int kSampleRate = 44100;

struct Partial {
  double ratio;  // of the fundamental
  double gain;
  double decay;  // per second, exponential
};

struct Timbre {
  std::vector<Partial> partials;
  double attack = 0.004;  // seconds
  double release = 0.03;  // seconds of fade at the end of the note
};

Timbre Marimba();
Timbre Bell();
Timbre Pluck();
Timbre SoftKey();  // electric-piano-like, for melodies

double NoteHz(int midi);

// One struck note of `seconds`, starting and ending at exactly zero.
std::vector<float> Strike(const Timbre& timbre, double hz, double seconds);

// A held chord tone: slow swell, slightly detuned voices, gentle fade.
std::vector<float> PadTone(double hz, double seconds, double attack, double release);

// A tone that glides from one pitch to another (exponentially).
std::vector<float> Glide(double fromHz, double toHz, double seconds, double decay);

// Filtered noise rising then falling in brightness: a soft whoosh.
std::vector<float> Whoosh(double seconds, std::uint32_t seed);

class Mixer {
 public:
  // `wrap`: notes running past the end continue at the start (a loop).
  Mixer(double seconds, bool wrap);
  void Add(double atSeconds, const std::vector<float>& voice, double gain);
  [[nodiscard]] std::size_t size() const { return buffer_.size(); }
  // Adds reverb (wet share 0..1), then scales so the peak is `peak`.
  std::vector<float> Finish(double reverbWet, double peak) const;

 private:
  bool wrap_;
  std::vector<float> buffer_;
};

// Schroeder reverb over the signal; for loops it runs over two periods and
// keeps the second, so the tail of the end rings into the start.
std::vector<float> Reverb(const std::vector<float>& dry, double wet, bool loop);

}  // namespace pelorine::assets
