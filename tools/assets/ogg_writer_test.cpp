/*
 * Encodes generated tones, decodes them again and compares format, length and waveform error. Two
 * further tests check that encoding is repeatable and that unusable settings come back as failed
 * results.
 */
#include "tools/assets/ogg_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/assets/decoders.h"

namespace pelorine::assets {
namespace {

// Takes the phase from i in double, so rounding does not build up over a long tone; one cycle is
// about 100 samples.
std::vector<float> Tone(std::size_t n) {
  std::vector<float> v(n);
  for (std::size_t i = 0; i < n; ++i) {
    v[i] = 0.5F *
           static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / 44100.0));
  }
  return v;
}

TEST(OggWriter, DecodesToTheSameLengthAndShape) {
  // lengths that end inside a block and exactly on the encoder's chunk size
  for (const std::size_t n : {std::size_t{1000}, std::size_t{4096}, std::size_t{44100}}) {
    const std::vector<float> tone = Tone(n);
    const auto ogg = EncodeOggVorbis(tone, 44100, 0.4F);
    ASSERT_TRUE(ogg.ok()) << ogg.error().message;
    const auto decoded = DecodeOgg(ogg.value());
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(decoded.value().sampleRate, 44100);
    EXPECT_EQ(decoded.value().channels, 1);
    // Must stop the test on a mismatch, because the loop below indexes the decoded samples up to
    // n.
    ASSERT_EQ(decoded.value().samples.size(), n);
    double error = 0, energy = 0;
    for (std::size_t i = 0; i < n; ++i) {
      error += std::pow(decoded.value().samples[i] - tone[i], 2);
      energy += std::pow(tone[i], 2);
    }
    // Squared error relative to the tone's own energy, so the limit does not depend on n; 0.01
    // puts the noise 20 dB below the tone.
    EXPECT_LT(error / energy, 0.01) << "lossy, but a pure tone must survive";
  }
}

TEST(OggWriter, SameSamplesGiveSameBytes) {
  const std::vector<float> tone = Tone(20000);
  EXPECT_EQ(EncodeOggVorbis(tone, 44100, 0.4F).value(), EncodeOggVorbis(tone, 44100, 0.4F).value());
}

TEST(OggWriter, RejectsImpossibleSettings) {
  // Vorbis quality ends at 1.0.
  EXPECT_FALSE(EncodeOggVorbis(Tone(100), 44100, 5.0F).ok());
  EXPECT_FALSE(EncodeOggVorbis(Tone(100), 0, 0.4F).ok());
}

}  // namespace
}  // namespace pelorine::assets
