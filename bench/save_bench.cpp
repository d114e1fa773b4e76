// Save-file benchmarks: per-call median and p99 of serializing and reading the
// record, of the whole save protocol with its flushes to disk, and of Mono's
// BinaryFormatter on the same records (when Mono is installed).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "save/interop/program_run.h"
#include "save/new_record.h"
#include "save/nrbf_reader.h"
#include "save/nrbf_writer.h"
#include "save/posix_file_system.h"
#include "save/save_protocol.h"

namespace {

using pelorine::Database_v1::Database;
namespace save = pelorine::save;

// 39 rows, `levels` saved grids of a 7 x 6 board, `days` day records, `hints` hint records.
Database Record(int levels, int days, int hints) {
  auto db = save::NewDatabase(pelorine::base::LocalDateTime{2024, 3, 15, 12, 30, 0}, "tr");
  for (int i = 0; i < levels; ++i) {
    db.saveLevelTable.push_back(
        {"K,A,L,E,M,0,S,I,I,R,G,U,N,0,A,Y,D,E,N,I,Z", "KALEM,SIIR,GUN", 10 + i, "tr"});
  }
  for (int i = 0; i < days; ++i) db.dailyPuzzleTable.push_back({1 + i % 31, i % 2 == 0 ? 3 : 0, "tr"});
  for (int i = 0; i < hints; ++i) db.hintTable.push_back({10 + i / 3, "tr", i % 4, i % 5});
  db.strFeature2 = "012403151230-052403161000";
  return db;
}

const Database& Small() {
  static const Database db = Record(50, 31, 0);
  return db;
}
const Database& Large() {
  static const Database db = Record(500, 31, 300);
  return db;
}

// Times each call on its own, so the report can give the median and the p99.
template <typename F>
void PerCall(benchmark::State& state, F&& call) {
  std::vector<double> micros;
  micros.reserve(1 << 16);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    call();
    const auto stop = std::chrono::steady_clock::now();
    if (micros.size() < micros.capacity())
      micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

void BM_Serialize(benchmark::State& state) {
  const Database& db = state.range(0) == 0 ? Small() : Large();
  std::string out;
  PerCall(state, [&] {
    save::nrbf::WriteDatabase(db, out);
    benchmark::DoNotOptimize(out.data());
  });
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_Serialize)->Arg(0)->Arg(1)->ArgName("large");

void BM_Read(benchmark::State& state) {
  const std::string bytes = save::nrbf::WriteDatabase(state.range(0) == 0 ? Small() : Large());
  PerCall(state, [&] {
    auto db = save::nrbf::ReadDatabase(bytes);
    benchmark::DoNotOptimize(db);
  });
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_Read)->Arg(0)->Arg(1)->ArgName("large");

struct NoHooks final : save::SceneQuery,
                       save::DiskSpaceAnalytics,
                       save::TextLookup,
                       save::WarningBanner,
                       save::LogSink {
  [[nodiscard]] std::string ActiveSceneName() const override { return "HomePage"; }
  void NotEnoughDiskSpace() override {}
  void NotEnoughDiskSpaceOriginal() override {}
  [[nodiscard]] std::string getString(std::string_view, std::string_view) const override { return {}; }
  void showWarning(std::string_view, int) override {}
  void Log(std::string_view) override {}
};

// On the disk that holds the build folder (the working directory when run).
struct DiskProtocol {
  DiskProtocol() {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~DiskProtocol() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder =
      std::filesystem::current_path() / ("save_bench_" + std::to_string(::getpid()));
  save::PosixFileSystem files;
  pelorine::base::FixedClock clock{pelorine::base::LocalDateTime{2024, 3, 15, 12, 30, 0}};
  NoHooks hooks;
  save::SaveProtocol protocol{
      save::SaveProtocolDeps{files, folder, clock, hooks, hooks, hooks, hooks, hooks}};
};

void BM_Save(benchmark::State& state) {
  DiskProtocol disk;
  Database db = Small();
  PerCall(state, [&] {
    ++db.userTable[0].coin;
    if (!disk.protocol.Save(db).ok()) state.SkipWithError("save failed");
  });
}
BENCHMARK(BM_Save)->Iterations(2000);

void BM_Load(benchmark::State& state) {
  DiskProtocol disk;
  if (!disk.protocol.Save(Small()).ok()) state.SkipWithError("save failed");
  PerCall(state, [&] {
    auto db = disk.protocol.Load(save::kSaveFileName);
    benchmark::DoNotOptimize(db);
  });
}
BENCHMARK(BM_Load);

// Standard output of a peer run that exited 0; empty otherwise.
std::string Run(std::vector<std::string> args) {
  auto run = save::interop::RunProgram(std::move(args));
  return run.exitCode == 0 ? std::move(run.out) : std::string();
}

// "serialize bytes N median_us M p99_us P" lines from the peer.
double Field(const std::string& out, const std::string& line, const std::string& key) {
  const auto at = out.find(line);
  if (at == std::string::npos) return 0;
  const auto k = out.find(key + " ", at);
  return k == std::string::npos ? 0 : std::stod(out.substr(k + key.size() + 1));
}

void BM_MonoBinaryFormatter(benchmark::State& state) {
  const std::string mcs = save::interop::FindProgram("mcs").value_or("");
  const std::string mono = save::interop::FindProgram("mono").value_or("");
  if (mcs.empty() || mono.empty()) {
    state.SkipWithError("Mono is not installed");
    return;
  }
  DiskProtocol disk;
  const std::string exe = (disk.folder / "Assembly-CSharp.exe").string();
  if (Run({mcs, "-nologo", "-out:" + exe, PELORINE_SAVE_DIR "/interop/SaveInterop.cs"}).empty() &&
      !std::filesystem::exists(exe)) {
    state.SkipWithError("the C# peer did not compile");
    return;
  }
  const Database& db = state.range(0) == 0 ? Small() : Large();
  const std::string file = (disk.folder / "record.dat").string();
  std::ofstream(file, std::ios::binary) << save::nrbf::WriteDatabase(db);
  std::string out;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    out = Run({mono, exe, "bench", file, "2000"});
    benchmark::DoNotOptimize(out.data());
  }
  if (out.empty()) {
    state.SkipWithError("the C# peer failed");
    return;
  }
  state.counters["bf_write_median_us"] = Field(out, "serialize", "median_us");
  state.counters["bf_write_p99_us"] = Field(out, "serialize", "p99_us");
  state.counters["bf_read_median_us"] = Field(out, "deserialize", "median_us");
  state.counters["bf_read_p99_us"] = Field(out, "deserialize", "p99_us");
  state.counters["bf_bytes"] = Field(out, "serialize", "bytes");
}
BENCHMARK(BM_MonoBinaryFormatter)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("large")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
