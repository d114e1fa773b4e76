// The two looping music tracks: soft pads, a gentle arpeggio, a walking bass
// and a sparse bell melody over a chord loop. The mixer wraps round, so the
// last bar's tails ring into the first and the loop has no seam.
#include <vector>

#include "tools/assets/shapes.h"
#include "tools/assets/sound_catalog.h"
#include "tools/assets/synth.h"

namespace pelorine::assets {
namespace {

struct Bar {
  int root;                // bass note
  std::vector<int> tones;  // chord in the pad register, low to high
};

struct Song {
  double bpm;
  std::vector<Bar> bars;
  Timbre arpeggio;
  int pattern[8];  // chord tone index per eighth note, -1 = rest
  std::uint32_t seed;
};

std::vector<float> Render(const Song& song) {
  const double beat = 60.0 / song.bpm;
  const double bar = beat * 4.0;
  Mixer m(bar * static_cast<double>(song.bars.size()), true);
  for (std::size_t b = 0; b < song.bars.size(); ++b) {
    const Bar& chord = song.bars[b];
    const double t0 = bar * static_cast<double>(b);
    for (const int tone : chord.tones) m.Add(t0, PadTone(NoteHz(tone), bar + 0.9, 0.7, 1.0), 0.1);
    m.Add(t0, Strike(Pluck(), NoteHz(chord.root), beat * 1.9), 0.36);
    m.Add(t0 + beat * 2.0, Strike(Pluck(), NoteHz(chord.root + (b % 2 == 0 ? 7 : 12)), beat * 1.9), 0.26);
    for (int e = 0; e < 8; ++e) {
      const int index = song.pattern[e];
      if (index < 0) continue;
      const int note = chord.tones[static_cast<std::size_t>(index) % chord.tones.size()] + 12;
      const double velocity =
          0.75 + 0.25 * Hash01(song.seed, static_cast<int>(b) * 8 + e) - (e % 2 == 1 ? 0.12 : 0.0);
      m.Add(t0 + beat * 0.5 * e, Strike(song.arpeggio, NoteHz(note), beat * 1.5), 0.16 * velocity);
    }
    // sparse melody from the chord tones, two octaves up
    for (int slot = 0; slot < 4; ++slot) {
      const float chance = Hash01(song.seed + 7U, static_cast<int>(b) * 4 + slot);
      if (chance < 0.45F) continue;
      const auto pick =
          static_cast<std::size_t>(Hash01(song.seed + 9U, static_cast<int>(b) * 4 + slot) * 3.99F);
      const int note = chord.tones[pick % chord.tones.size()] + 24;
      const double at = t0 + beat * (slot == 1 ? 1.5 : static_cast<double>(slot));
      m.Add(at, Strike(Bell(), NoteHz(note), beat * 3.0), 0.075);
    }
  }
  return m.Finish(0.35, 0.5);
}

}  // namespace

std::vector<SoundJob> MusicJobs() {
  // Home: F major, unhurried, marimba arpeggio; 10 bars at 70 bpm = 34.3 s.
  const Song home{70.0,
                  {{41, {57, 60, 64, 65}},
                   {38, {57, 60, 62, 65}},
                   {46, {58, 62, 65, 69}},
                   {48, {55, 60, 64, 67}},
                   {41, {57, 60, 64, 65}},
                   {45, {57, 60, 64, 69}},
                   {46, {58, 62, 65, 69}},
                   {48, {55, 60, 64, 67}},
                   {43, {55, 58, 62, 65}},
                   {48, {55, 60, 64, 70}}},
                  Marimba(),
                  {0, 2, 1, 3, 2, 1, -1, 2},
                  101U};
  // Game: C major, a little brighter, plucked; 12 bars at 84 bpm = 34.3 s.
  const Song game{84.0,
                  {{48, {60, 64, 67, 71}},
                   {47, {59, 62, 67, 71}},
                   {45, {57, 60, 64, 69}},
                   {41, {57, 60, 65, 69}},
                   {48, {60, 64, 67, 72}},
                   {43, {59, 62, 67, 71}},
                   {41, {57, 60, 65, 69}},
                   {43, {59, 62, 65, 67}},
                   {45, {57, 60, 64, 69}},
                   {41, {57, 60, 65, 69}},
                   {48, {60, 64, 67, 72}},
                   {43, {59, 62, 65, 67}}},
                  Pluck(),
                  {0, 1, 2, 1, 3, 1, 2, -1},
                  202U};
  return {{"sounds/homeMusic", "home screen music, loops", true, [home] { return Render(home); }, 0.3F},
          {"sounds/gameMusic", "game screen music, loops", true, [game] { return Render(game); }, 0.3F}};
}

}  // namespace pelorine::assets
