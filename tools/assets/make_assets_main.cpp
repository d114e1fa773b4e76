// pelorine-make-assets: paints every picture and synthesises every sound
// the game loads, writing them and the manifest under an output folder.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tools/assets/contact_sheet.h"
#include "tools/assets/manifest.h"
#include "tools/assets/ogg_writer.h"
#include "tools/assets/picture_catalog.h"
#include "tools/assets/sound_catalog.h"
#include "tools/assets/synth.h"

namespace fs = std::filesystem;
using namespace pelorine::assets;

namespace {

// Runs task(i) for i in [0, count) on up to `threads` threads; results are
// written by index, so the order of work never shows in the output.
template <typename Task>
void ParallelFor(std::size_t count, unsigned threads, Task task) {
  // The threads draw indices from this shared counter, so each index is handed out exactly once
  // and a slow task does not hold up the others. Each thread stops at its first index past the
  // end.
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::max(1U, threads); ++t) {
    pool.emplace_back([&] {
      for (std::size_t i = next++; i < count; i = next++) task(i);
    });
  }
  // Joining before returning keeps the references the threads hold to `next` and `task` valid, and
  // lets the caller read all results without a lock.
  for (std::thread& th : pool) th.join();
}

}  // namespace

// Lists all jobs, runs the chosen ones in parallel, reports errors, and only then writes the
// manifest and the optional sheet. Returns 0 on success and 1 when a job or a write failed.
int Run(int argc, char** argv) {
  CLI::App app{"Paints the pictures and synthesises the sounds of the game into a data folder."};
  std::string out;
  std::string sheetPath;
  std::string only = "all";
  unsigned threads = 4;
  app.add_option("--out", out, "data folder to write into (city/, months/, images/, sounds/)")->required();
  app.add_option("--contact-sheet", sheetPath,
                 "also write a PNG with every picture side by side, for review");
  app.add_option("--only", only, "all, pictures or sounds")
      ->check(CLI::IsMember({"all", "pictures", "sounds"}));
  app.add_option("--jobs", threads, "threads to paint with")->check(CLI::Range(1U, 64U));
  // This macro holds a return: bad arguments and --help leave Run here with CLI11's own exit code.
  CLI11_PARSE(app, argc, argv);

  const fs::path root(out);
  const std::vector<PictureJob> pictures = PictureJobs();
  const std::vector<SoundJob> sounds = SoundJobs();
  // Filled from both catalogues whatever --only says, so a partial run still writes a manifest
  // that names everything.
  std::vector<ManifestEntry> manifest;
  for (const PictureJob& job : pictures) {
    for (const std::string& path : job.paths) manifest.push_back({path, job.note});
  }
  for (const SoundJob& job : sounds) manifest.push_back({job.path, job.note});

  // One slot per job, pictures first, so threads never write to the same string. With 90 picture
  // jobs, sound 3 reports in slot 93.
  std::vector<std::string> errors(pictures.size() + sounds.size());
  // Left empty when no sheet is asked for; later code tests that instead of the path.
  std::vector<PngImage> sheet(sheetPath.empty() ? 0 : pictures.size());
  if (only != "sounds") {
    ParallelFor(pictures.size(), threads, [&](std::size_t i) {
      std::vector<PngImage> images = pictures[i].paint();
      // Image k is stored under path k, so a job's paint() must not return more images than it has
      // paths.
      for (std::size_t k = 0; k < images.size(); ++k) {
        const auto png = EncodePng(images[k]);
        if (!png) {
          errors[i] = pictures[i].paths[k] + ": " + png.error().message;
          return;
        }
        const auto written = WriteFileBytes(root / (pictures[i].paths[k] + ".png"), png.value());
        if (!written) {
          errors[i] = written.error().message;
          return;
        }
      }
      // Moved only after the loop has encoded every image. The first image stands for the whole
      // job on the sheet.
      if (!sheet.empty()) sheet[i] = std::move(images.front());
    });
  }
  if (only != "pictures") {
    ParallelFor(sounds.size(), threads, [&](std::size_t i) {
      const std::vector<float> samples = sounds[i].render();
      const auto ogg = EncodeOggVorbis(samples, kSampleRate, sounds[i].quality);
      if (!ogg) {
        errors[pictures.size() + i] = sounds[i].path + ": " + ogg.error().message;
        return;
      }
      const auto written = WriteFileBytes(root / (sounds[i].path + ".ogg"), ogg.value());
      if (!written) errors[pictures.size() + i] = written.error().message;
    });
  }
  int failures = 0;
  // Read in slot order after the threads have ended, so messages come out in the same order
  // whichever job finished first.
  for (const std::string& e : errors) {
    if (e.empty()) continue;
    std::fprintf(stderr, "pelorine-make-assets: %s\n", e.c_str());
    ++failures;
  }
  // Leaving here means a run with failed jobs writes no manifest.
  if (failures > 0) return 1;

  const std::string text = FormatManifest(manifest);
  const auto written = WriteFileBytes(root / std::string(kManifestName),
                                      {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  if (!written) {
    std::fprintf(stderr, "pelorine-make-assets: %s\n", written.error().message.c_str());
    return 1;
  }
  if (!sheet.empty()) {
    const auto png = EncodePng(ContactSheet(sheet, 12, 135, 292));
    if (!png || !WriteFileBytes(sheetPath, png.value())) {
      std::fprintf(stderr, "pelorine-make-assets: cannot write the contact sheet %s\n", sheetPath.c_str());
      return 1;
    }
  }
  std::printf("pelorine-make-assets: %zu pictures, %zu sounds written under %s\n",
              manifest.size() - sounds.size(), sounds.size(), out.c_str());
  return 0;
}

// Status 2 marks an exception caught here, apart from the 1 that Run returns for a reported
// failure.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {  // a bug, not bad input: say what and stop
    std::fprintf(stderr, "pelorine-make-assets: internal error: %s\n", e.what());
    return 2;
  }
}
