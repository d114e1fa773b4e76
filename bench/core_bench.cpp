// Speed and memory of the puzzle core on synthetic content of realistic size.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <zlib.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "base/random_source.h"
#include "bench/random_words.h"
#include "core/generate_letter_matrix.h"
#include "core/letter_grid.h"
#include "core/shuffle_matrix.h"
#include "core/word_list.h"

namespace pelorine::core {
namespace {

using bench::RandomWord;

struct Dictionary {
  std::string json;
  std::size_t textBytes = 0;
};

// 500,000 distinct words of 3 … 14 letters.
const Dictionary& SyntheticDictionary() {
  static const Dictionary dict = [] {
    std::mt19937 rng(2);
    Dictionary d;
    std::unordered_set<std::string> seen;
    d.json = R"({"wordsarray":[)";
    while (seen.size() < 500000) {
      std::string w = RandomWord(rng, 3, 14);
      if (!seen.insert(w).second) continue;
      d.textBytes += w.size();
      d.json += (seen.size() > 1 ? ",\"" : "\"") + w + "\"";
    }
    d.json += "]}";
    return d;
  }();
  return dict;
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_ParseWordList500000(benchmark::State& state) {
  const Dictionary& dict = SyntheticDictionary();
  std::size_t heap = 0;
  std::size_t held = 0;
  for (auto _ : state) {
    (void)_;
    const std::size_t before = HeapInUse();
    auto list = ParseWordList(dict.json, "bench");
    heap = HeapInUse() - before;
    if (!list || list->size() != 500000) state.SkipWithError("parse failed");
    held = list->MemoryBytes();
    benchmark::DoNotOptimize(list);
  }
  state.counters["text_bytes"] = static_cast<double>(dict.textBytes);
  state.counters["heap_bytes"] = static_cast<double>(heap);
  state.counters["heap_per_text"] = static_cast<double>(heap) / static_cast<double>(dict.textBytes);
  state.counters["held_per_text"] = static_cast<double>(held) / static_cast<double>(dict.textBytes);
}
BENCHMARK(BM_ParseWordList500000)->Unit(benchmark::kMillisecond);

// The same dictionary stored gzip-compressed, as large shipped ones are.
void BM_ParseWordList500000Gzip(benchmark::State& state) {
  const std::string& json = SyntheticDictionary().json;
  z_stream stream{};
  deflateInit2(&stream, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string gz(deflateBound(&stream, json.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(json.data()));
  stream.avail_in = static_cast<uInt>(json.size());
  stream.next_out = reinterpret_cast<Bytef*>(gz.data());
  stream.avail_out = static_cast<uInt>(gz.size());
  deflate(&stream, Z_FINISH);
  gz.resize(stream.total_out);
  deflateEnd(&stream);
  for (auto _ : state) {
    (void)_;
    auto list = ParseWordList(gz, "bench");
    if (!list || list->size() != 500000) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(list);
  }
  state.counters["gzip_bytes"] = static_cast<double>(gz.size());
}
BENCHMARK(BM_ParseWordList500000Gzip)->Unit(benchmark::kMillisecond);

void BM_ParseWordList500000Nlohmann(benchmark::State& state) {
  const Dictionary& dict = SyntheticDictionary();
  std::size_t heap = 0;
  for (auto _ : state) {
    (void)_;
    const std::size_t before = HeapInUse();
    std::unordered_set<std::string> set;
    {
      const auto doc = nlohmann::json::parse(dict.json);
      const auto& words = doc.at("wordsarray");
      set.reserve(words.size());
      for (const auto& w : words) set.insert(w.get<std::string>());
    }
    heap = HeapInUse() - before;
    benchmark::DoNotOptimize(set);
  }
  state.counters["text_bytes"] = static_cast<double>(dict.textBytes);
  state.counters["heap_bytes"] = static_cast<double>(heap);
  state.counters["heap_per_text"] = static_cast<double>(heap) / static_cast<double>(dict.textBytes);
}
BENCHMARK(BM_ParseWordList500000Nlohmann)->Unit(benchmark::kMillisecond);

void BM_WordListLookup(benchmark::State& state) {
  const auto list = ParseWordList(SyntheticDictionary().json, "bench");
  std::mt19937 rng(3);
  std::vector<std::string> probes;
  probes.reserve(1024);
  for (int i = 0; i < 1024; ++i) probes.push_back(RandomWord(rng, 3, 14));
  std::size_t i = 0;
  for (auto _ : state) {
    (void)_;
    benchmark::DoNotOptimize(list->contains(probes[i++ & 1023U]));
  }
}
BENCHMARK(BM_WordListLookup);

std::vector<std::string> FifteenWords() {
  std::mt19937 rng(4);
  std::vector<std::string> words;
  words.reserve(15);
  for (int i = 0; i < 15; ++i) words.push_back(RandomWord(rng, 3, 7));
  return words;
}

// Generate for 15 words in a 10 × 10 grid; the byte source is the game's
// (getrandom) or a seeded one, to show what the OS source costs.
template <class Source>
void BM_Generate15Words(benchmark::State& state) {
  const auto words = FifteenWords();
  Source bytes = [] {
    if constexpr (std::is_same_v<Source, base::SeededRandom>) {
      return base::SeededRandom(9);
    } else {
      return base::OsRandom();
    }
  }();
  GenerateLetterMatrix generator(bytes);
  std::size_t missing = 0;
  for (auto _ : state) {
    (void)_;
    auto matrix = generator.Generate(words, 10, 10, "en");
    missing += matrix.missing.size();
    benchmark::DoNotOptimize(matrix);
  }
  state.counters["missing_per_run"] = static_cast<double>(missing) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Generate15Words<base::OsRandom>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Generate15Words<base::SeededRandom>)->Unit(benchmark::kMicrosecond);

// A shuffle of English level 1055 (11 words, 9 × 10) from its shipped grid,
// in catalogue order: what one shuffle costs, and how often a single draw
// leaves a word out, how often the full layout still misses one and how
// often the shuffle keeps the grid as it was.
void BM_ShuffleLevel1055(benchmark::State& state) {
  const std::vector<std::string> words = {"GET",      "SUCKERED",   "THE",   "COMMENTS", "THEY", "CAN",
                                          "TERRIBLY", "MISLEADING", "DEBUG", "ONLY",     "CODE"};
  const auto record = LetterGrid::FromGridString(
      9, 10, "000000TSC000000YEUO000000ERCM0G0000HRKMTUI0G0CIEEGBE0E0ABRNOED0H0NLETNDO0TETYDSLMCSLEADINY");
  base::SeededRandom bytes(21);
  GenerateLetterMatrix draws(bytes);
  double drawMissed = 0, missed = 0, unchanged = 0;
  for (auto _ : state) {
    (void)_;
    LetterGrid grid = *record;
    const ShufflePlan plan = ShuffleMatrix(grid, words, "en", bytes);
    unchanged += plan.Changed() ? 0 : 1;
    missed += plan.missing.empty() ? 0 : 1;
    drawMissed += draws.Draw(words, 9, 10, "en").missing.empty() ? 0 : 1;
    benchmark::DoNotOptimize(plan);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["draw_missing_share"] = drawMissed / runs;
  state.counters["missing_share"] = missed / runs;
  state.counters["unchanged_share"] = unchanged / runs;
}
BENCHMARK(BM_ShuffleLevel1055)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The worst case: a full 10 × 10 grid where no remaining word can be swiped,
// so every run of every row and column is tested both ways.
void BM_CheckAtLeastOneWord10x10(benchmark::State& state) {
  std::mt19937 rng(5);
  std::vector<std::string> letters;
  letters.reserve(100);
  for (int i = 0; i < 100; ++i) letters.emplace_back(1, static_cast<char>('A' + rng() % 26));
  const LetterGrid grid(10, 10, letters);
  std::vector<std::string> remaining;
  remaining.reserve(15);
  for (int i = 0; i < 15; ++i) remaining.push_back(RandomWord(rng, 3, 7) + "#");
  for (auto _ : state) {
    (void)_;
    benchmark::DoNotOptimize(grid.CheckAtLeastOneWord(remaining, "en"));
  }
}
BENCHMARK(BM_CheckAtLeastOneWord10x10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelorine::core
