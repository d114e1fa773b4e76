// The shipped sounds decode, never clip, start and end silently, and the
// music is long enough and loops without a seam.
#include "tools/assets/sound_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/assets/decoders.h"
#include "tools/assets/ogg_writer.h"
#include "tools/assets/synth.h"

namespace pelorine::assets {
namespace {

DecodedSound Load(const std::string& path) {
  const auto bytes = ReadBytes(std::filesystem::path(PELORINE_DATA_DIR) / (path + ".ogg"));
  if (!bytes.ok()) {
    ADD_FAILURE() << bytes.error().message;
    return {};
  }
  const auto sound = DecodeOgg(bytes.value());
  if (!sound.ok()) ADD_FAILURE() << path << ": " << sound.error().message;
  return sound.ok() ? sound.value() : DecodedSound{};
}

float Peak(const std::vector<float>& v, std::size_t from, std::size_t to) {
  float peak = 0;
  for (std::size_t i = from; i < std::min(to, v.size()); ++i) peak = std::max(peak, std::abs(v[i]));
  return peak;
}

TEST(SoundCatalog, EffectsAreShortCleanAndClickFree) {
  for (const SoundJob& job : SoundJobs()) {
    if (job.loop) continue;
    const DecodedSound s = Load(job.path);
    ASSERT_FALSE(s.samples.empty()) << job.path;
    const std::size_t n = s.samples.size();
    const double seconds = static_cast<double>(n) / s.sampleRate;
    EXPECT_GT(seconds, 0.05) << job.path;
    EXPECT_LT(seconds, 4.0) << job.path;
    EXPECT_LT(Peak(s.samples, 0, n), 0.95F) << job.path << " comes close to clipping";
    EXPECT_GT(Peak(s.samples, 0, n), 0.2F) << job.path << " is too quiet";
    // the first and last half millisecond stay near silence: no click at either end
    const std::size_t edge = static_cast<std::size_t>(s.sampleRate) / 2000;
    EXPECT_LT(Peak(s.samples, 0, edge), 0.05F) << job.path << " starts with a click";
    EXPECT_LT(Peak(s.samples, n - edge, n), 0.05F) << job.path << " ends with a click";
  }
}

TEST(SoundCatalog, MusicIsLongAndLoopsWithoutASeam) {
  int tracks = 0;
  for (const SoundJob& job : SoundJobs()) {
    if (!job.loop) continue;
    ++tracks;
    const DecodedSound s = Load(job.path);
    ASSERT_FALSE(s.samples.empty()) << job.path;
    const std::vector<float>& v = s.samples;
    EXPECT_GE(static_cast<double>(v.size()) / s.sampleRate, 30.0) << job.path;
    EXPECT_LT(Peak(v, 0, v.size()), 0.95F) << job.path;
    // Across the loop point the wave moves no more than it does between
    // neighbouring samples anywhere else in the track.
    float steepest = 0;
    for (std::size_t i = 1; i < v.size(); ++i) steepest = std::max(steepest, std::abs(v[i] - v[i - 1]));
    EXPECT_LE(std::abs(v.front() - v.back()), steepest) << job.path;
    // and the track does not fade out and in at the seam
    const std::size_t quarterSecond = static_cast<std::size_t>(s.sampleRate) / 4;
    EXPECT_GT(Peak(v, 0, quarterSecond), 0.1F) << job.path;
    EXPECT_GT(Peak(v, v.size() - quarterSecond, v.size()), 0.1F) << job.path;
  }
  EXPECT_EQ(tracks, 2);
}

// Strongest period by autocorrelation over a window after the attack, in Hz.
double PitchOf(const DecodedSound& s) {
  const std::size_t start = static_cast<std::size_t>(s.sampleRate) / 20;
  const std::size_t window = static_cast<std::size_t>(s.sampleRate) / 10;
  double bestScore = -1, bestLag = 1;
  for (std::size_t lag = static_cast<std::size_t>(s.sampleRate) / 2500;
       lag < static_cast<std::size_t>(s.sampleRate) / 200; ++lag) {
    double score = 0;
    for (std::size_t i = start; i < start + window; ++i) score += s.samples[i] * s.samples[i + lag];
    if (score > bestScore) {
      bestScore = score;
      bestLag = static_cast<double>(lag);
    }
  }
  return s.sampleRate / bestLag;
}

TEST(SoundCatalog, SwipeNotesRiseStepByStep) {
  double previous = 0;
  for (int note = 1; note <= 12; ++note) {
    const double hz = PitchOf(Load("sounds/note_sound_" + std::to_string(note)));
    EXPECT_GT(hz, previous * 1.04) << "note " << note << " is not a step above the one before";
    EXPECT_LT(hz, previous == 0 ? 2000 : previous * 1.15)
        << "note " << note << " jumps more than a whole tone";
    previous = hz;
  }
}

// Catches synthesis changed in code but not regenerated.
TEST(SoundCatalog, ShippedEffectMatchesWhatTheGeneratorMakes) {
  for (const SoundJob& job : SoundJobs()) {
    if (job.path != "sounds/correctSound") continue;
    const auto shipped = ReadBytes(std::filesystem::path(PELORINE_DATA_DIR) / (job.path + ".ogg"));
    ASSERT_TRUE(shipped.ok()) << shipped.error().message;
    EXPECT_TRUE(EncodeOggVorbis(job.render(), kSampleRate, job.quality).value() == shipped.value())
        << job.path << " is stale";
    return;
  }
  FAIL() << "no correctSound in the catalogue";
}

}  // namespace
}  // namespace pelorine::assets
