#include "engine/audio_channels.h"

#include <gtest/gtest.h>

#include "engine/backends/headless/headless_backend.h"

namespace pelorine::engine {
namespace {

TEST(AudioChannels, PlaysLoopsAndFadesOutThenStops) {
  NullAudio sound;
  AudioChannels audio(sound);
  audio.Play(0, "sounds/home_music", true, 0.8f);
  audio.Play(1, "../outside");  // not a resource path: nothing plays
  ASSERT_EQ(sound.History().size(), 1u);
  EXPECT_TRUE(sound.History()[0].loop);
  audio.FadeVolume(0, 0, 1, true);
  audio.Update(0.5f);
  EXPECT_NEAR(sound.VolumeOf(0), 0.4f, 1e-5);
  EXPECT_TRUE(audio.IsPlaying(0));
  audio.Update(0.6f);
  EXPECT_FLOAT_EQ(audio.Volume(0), 0);
  EXPECT_FALSE(audio.IsPlaying(0));
  audio.Play(5, "sounds/game_music");
  audio.SetVolume(5, 0.3f);
  EXPECT_FLOAT_EQ(sound.VolumeOf(5), 0.3f);
  EXPECT_EQ(audio.Clip(5), "sounds/game_music");
  audio.Stop(5);
  EXPECT_FALSE(audio.IsPlaying(5));
}

}  // namespace
}  // namespace pelorine::engine
