// The one-shot effects: the rising notes of a swipe and the chimes, pops and
// fanfares of finding words and collecting rewards.
#include <string>

#include "tools/assets/sound_catalog.h"
#include "tools/assets/synth.h"

namespace pelorine::assets {

// Builds the list of sound jobs, with the music tracks added after the effects. Nothing is
// synthesised while the list is built: each entry carries a function that makes its samples when
// render is called. Every effect works the same way, directly or through Arpeggio or Chord: open a
// Mixer of a given length, add struck notes or glides at start times in seconds, then call Finish
// with a reverb amount and a peak level. The catalogue test holds effects to under 4 seconds and
// peaks between 0.2 and 0.95, which limits the numbers chosen here.
std::vector<SoundJob> MusicJobs();  // sound_music.cpp

namespace {

// C major from C5 upwards: each letter of a swipe one step higher.
constexpr int kScale[12] = {72, 74, 76, 77, 79, 81, 83, 84, 86, 88, 89, 91};

// Notes start step seconds apart and each rings for ring seconds. The length allows for one step
// per note, the last ring and 0.4 s of tail: three notes at 0.07 with a ring of 0.9 make 1.51 s.
std::vector<float> Arpeggio(const Timbre& timbre, std::initializer_list<int> notes, double step, double ring,
                            double reverb, double peak) {
  Mixer m(step * static_cast<double>(notes.size()) + ring + 0.4, false);
  double at = 0;
  for (const int n : notes) {
    m.Add(at, Strike(timbre, NoteHz(n), ring), 1.0);
    at += step;
  }
  return m.Finish(reverb, peak);
}

// Like Arpeggio but with every note at time 0, so the length needs no steps: a ring of 0.6 gives
// 1.0 s.
std::vector<float> Chord(const Timbre& timbre, std::initializer_list<int> notes, double ring, double reverb,
                         double peak) {
  Mixer m(ring + 0.4, false);
  for (const int n : notes) m.Add(0, Strike(timbre, NoteHz(n), ring), 1.0);
  return m.Finish(reverb, peak);
}

}  // namespace

std::vector<SoundJob> SoundJobs() {
  std::vector<SoundJob> jobs;
  // Room for the 29 effects and the two music tracks. It only avoids regrowth, so a longer list
  // still works.
  jobs.reserve(32);
  for (int i = 0; i < 12; ++i) {
    // File names count from 1 while kScale counts from 0. The lambda copies i because it runs long
    // after the loop has ended.
    jobs.push_back({"sounds/note_sound_" + std::to_string(i + 1),
                    "swipe note " + std::to_string(i + 1) + " of the rising scale", false, [i] {
                      Mixer m(0.9, false);
                      // The test wants each note 1.04 to 1.15 times the pitch of the one before. A
                      // semitone is about 1.06 and a whole tone about 1.12, so kScale may climb by
                      // one or two semitones at a time.
                      m.Add(0, Strike(Marimba(), NoteHz(kScale[i]), 0.7), 1.0);
                      // A faint bell an octave up (12 semitones) adds sparkle without taking over
                      // the pitch.
                      m.Add(0, Strike(Bell(), NoteHz(kScale[i] + 12), 0.5), 0.12);
                      return m.Finish(0.18, 0.6);
                    }});
  }
  // The test encodes this effect afresh and compares it byte for byte with the shipped file, so
  // any change to its sound means generating that file again.
  jobs.push_back({"sounds/correctSound", "hidden word found", false, [] {
                    return Arpeggio(Bell(), {79, 84, 88}, 0.07, 0.9, 0.3, 0.62);
                  }});
  jobs.push_back({"sounds/wrongWordSound", "a swipe that is no word: the tiles shake", false, [] {
                    Mixer m(0.3, false);
                    // Two falling glides, the second lower and starting 0.02 s before the first
                    // ends, so they run together.
                    m.Add(0, Glide(330, 220, 0.12, 20), 0.8);
                    m.Add(0.1, Glide(260, 180, 0.14, 20), 0.7);
                    return m.Finish(0.0, 0.45);
                  }});
  jobs.push_back({"sounds/alternativeWordSound", "bonus word found", false, [] {
                    return Arpeggio(Pluck(), {76, 81, 85}, 0.06, 0.5, 0.25, 0.55);
                  }});
  jobs.push_back({"sounds/harikaSound", "praise banner", false, [] {
                    Mixer m(1.8, false);
                    int k = 0;
                    for (const int n : {72, 76, 79, 84, 88, 91})
                      m.Add(0.055 * k++, Strike(Bell(), NoteHz(n), 1.1), 0.9);
                    // 0.33 is 6 times 0.055, the moment a seventh bell would strike, so the low
                    // notes land in rhythm as the run ends.
                    m.Add(0.33, Strike(SoftKey(), NoteHz(60), 1.2), 0.5);
                    m.Add(0.33, Strike(SoftKey(), NoteHz(67), 1.2), 0.35);
                    return m.Finish(0.35, 0.65);
                  }});
  jobs.push_back({"sounds/coinSound", "coin arrives at the counter", false, [] {
                    return Arpeggio(Pluck(), {83, 88}, 0.075, 0.35, 0.15, 0.55);
                  }});
  jobs.push_back({"sounds/buttonSound", "button click", false, [] {
                    Mixer m(0.15, false);
                    m.Add(0, Glide(900, 520, 0.09, 35), 1.0);
                    return m.Finish(0.0, 0.5);
                  }});
  jobs.push_back({"sounds/progress1Sound", "completion dialog: the bars pop in", false, [] {
                    return Chord(Marimba(), {72, 79}, 0.6, 0.2, 0.55);
                  }});
  jobs.push_back({"sounds/progress2Sound", "completion dialog: a bar's label is punched", false, [] {
                    return Chord(Marimba(), {76, 83}, 0.6, 0.2, 0.55);
                  }});
  jobs.push_back({"sounds/progress3Sound", "completion dialog: the Next button pops in", false, [] {
                    return Arpeggio(Marimba(), {79, 84, 88, 91}, 0.06, 0.7, 0.25, 0.6);
                  }});
  jobs.push_back(
      {"sounds/rewardSuccessSound", "completion dialog: a coin or picture reward is won", false, [] {
         Mixer m(2.0, false);
         int k = 0;
         for (const int n : {67, 72, 76, 79}) m.Add(0.09 * k++, Strike(SoftKey(), NoteHz(n), 1.4), 0.8);
         // k carries on from 4 rather than starting again, so the bells strike from 0.56 s to 0.71
         // s, after the last soft key at 0.27 s.
         for (const int n : {84, 88, 91, 96}) m.Add(0.36 + 0.05 * k++, Strike(Bell(), NoteHz(n), 1.0), 0.4);
         return m.Finish(0.35, 0.65);
       }});
  jobs.push_back({"sounds/successSound", "level complete", false, [] {
                    Mixer m(2.2, false);
                    int k = 0;
                    for (const int n : {60, 64, 67, 72, 76})
                      m.Add(0.08 * k++, Strike(SoftKey(), NoteHz(n), 1.6), 0.8);
                    // Falls on the beat after the five keys: 5 times 0.08 is 0.4.
                    m.Add(0.4, Strike(Bell(), NoteHz(84), 1.4), 0.45);
                    return m.Finish(0.4, 0.65);
                  }});
  jobs.push_back({"sounds/collectSound", "coins collected", false, [] {
                    Mixer m(1.1, false);
                    const int notes[] = {88, 91, 86, 93, 89, 96, 91};
                    // The count must match the notes array. Each strike is a little softer, from
                    // 0.7 down to 0.4.
                    for (int i = 0; i < 7; ++i)
                      m.Add(0.06 * i, Strike(Bell(), NoteHz(notes[i]), 0.45), 0.7 - 0.05 * i);
                    return m.Finish(0.25, 0.55);
                  }});
  jobs.push_back({"sounds/changeBackgroundSound", "a new background picture is claimed", false, [] {
                    Mixer m(1.8, false);
                    m.Add(0, Whoosh(0.9, 17U), 0.8);
                    // All four notes share one start time, so they sound as a chord while the
                    // whoosh is still running.
                    for (const int n : {65, 69, 72, 77}) m.Add(0.35, Strike(SoftKey(), NoteHz(n), 1.2), 0.5);
                    return m.Finish(0.4, 0.6);
                  }});
  jobs.push_back({"sounds/pickObjectSound", "gift of finders or shuffles picked", false, [] {
                    Mixer m(0.5, false);
                    m.Add(0, Glide(420, 980, 0.16, 14), 1.0);
                    // Strikes before the 0.16 s glide is over, so the bell seems to grow out of
                    // the rise.
                    m.Add(0.1, Strike(Bell(), NoteHz(88), 0.3), 0.25);
                    return m.Finish(0.15, 0.55);
                  }});
  jobs.push_back({"sounds/coinSlideSound", "daily star flies to the progress bar", false, [] {
                    // The notes come ten times faster than they fade, so they blur into one upward
                    // sweep.
                    return Arpeggio(Pluck(), {76, 79, 81, 83, 84, 86, 88}, 0.035, 0.35, 0.2, 0.5);
                  }});
  jobs.push_back({"sounds/introSound", "level subject banner appears", false, [] {
                    return Arpeggio(Pluck(), {60, 64, 67, 71, 72, 76, 79, 83}, 0.05, 0.9, 0.35, 0.55);
                  }});
  jobs.push_back({"sounds/successLastSound", "end-of-content fanfare", false, [] {
                    Mixer m(3.4, false);
                    const int melody[] = {72, 76, 79, 84, 79, 84, 88};
                    const double at[] = {0, 0.16, 0.32, 0.48, 0.8, 0.96, 1.2};
                    // melody and at are read in step and must keep the same length. The wider gap
                    // from 0.48 to 0.8 makes a short pause before the closing phrase.
                    for (int i = 0; i < 7; ++i) m.Add(at[i], Strike(SoftKey(), NoteHz(melody[i]), 1.2), 0.8);
                    for (const int n : {48, 55, 64, 67, 72})
                      m.Add(1.2, Strike(SoftKey(), NoteHz(n), 2.0), 0.45);
                    m.Add(1.2, Strike(Bell(), NoteHz(96), 1.6), 0.3);
                    return m.Finish(0.45, 0.68);
                  }});
  // The loop takes each job by non-const reference so that it can be moved out of the temporary
  // list instead of copied.
  for (SoundJob& job : MusicJobs()) jobs.push_back(std::move(job));
  return jobs;
}

}  // namespace pelorine::assets
