// Catalogue parse against its peers, on the same 10,000-level bytes:
//   pelorine_catalogue_bench --benchmark_filter=10000
// "allocs" is heap allocations per parse (operator new, counted below).
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "bench/random_words.h"
#include "core/logo_list.h"

namespace {

std::atomic<std::size_t> gAllocations{0};

}  // namespace

// Counts every allocation of the binary; frees go to the default delete (free).
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;  // NOLINT(*-no-malloc)
  throw std::bad_alloc();
}

namespace pelorine::core {
namespace {

using bench::RandomWord;

// 10,000 levels: 8×8 grid, 8 hidden words, a quote of about 120 characters.
const std::string& SyntheticCatalogue() {
  static const std::string json = [] {
    std::mt19937 rng(1);
    std::string out = R"({"logosarray":[)";
    for (int level = 1; level <= 10000; ++level) {
      std::string words;
      std::string quote;
      for (int i = 0; i < 8; ++i) {
        const std::string w = RandomWord(rng, 3, 8);
        words += (i ? ",\"" : "\"") + w + "\"";
        quote += w + ", and " + RandomWord(rng, 2, 6) + " ";
      }
      std::string grid;
      for (int i = 0; i < 64; ++i) grid.push_back(i < 20 ? '0' : static_cast<char>('A' + rng() % 26));
      out += (level > 1 ? "," : "");
      out += R"({"generated_set":")";
      out += grid;
      out += R"(","words":[)";
      out += words;
      out += R"(],"quote":")";
      out += quote;
      out += R"(","row":8,"column":8,"subject":"Someone Famous","level":)";
      out += std::to_string(level);
      out += "}";
    }
    return out + "]}";
  }();
  return json;
}

// Runs `parse` once per iteration and reports bytes per second and
// allocations per parse.
template <class Parse>
void RunParse(benchmark::State& state, Parse parse) {
  const std::string& json = SyntheticCatalogue();
  std::size_t allocations = 0;
  for (auto _ : state) {
    (void)_;
    const std::size_t before = gAllocations.load(std::memory_order_relaxed);
    if (!parse(json)) {
      state.SkipWithError("parse failed");
      break;
    }
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["MB"] = static_cast<double>(json.size()) / 1e6;
}

// What the game does at screen start: the catalogue with its one text buffer.
void BM_ParseCatalogue10000(benchmark::State& state) {
  RunParse(state, [](const std::string& json) {
    auto list = ParseCatalogue(json, "bench");
    const bool ok = list && list->size() == 10000 && list->PlayableCount() == 10000;
    benchmark::DoNotOptimize(list);
    return ok;
  });
}
BENCHMARK(BM_ParseCatalogue10000)->Unit(benchmark::kMillisecond);

// The reader the parse falls back on to word an error: simdjson on demand.
void BM_ParseCatalogueOnDemand10000(benchmark::State& state) {
  RunParse(state, [](const std::string& json) {
    auto list = ParseCatalogueOnDemand(json, "bench");
    const bool ok = list && list->size() == 10000;
    benchmark::DoNotOptimize(list);
    return ok;
  });
}
BENCHMARK(BM_ParseCatalogueOnDemand10000)->Unit(benchmark::kMillisecond);

// The peer: simdjson's DOM parse of the same bytes with a fresh parser, as a
// one-off load would (the bytes are copied to a padded buffer, as ours are).
void BM_SimdjsonDom10000(benchmark::State& state) {
  RunParse(state, [](const std::string& json) {
    simdjson::dom::parser parser;
    simdjson::dom::element doc;
    const bool ok = parser.parse(json).get(doc) == simdjson::SUCCESS;
    benchmark::DoNotOptimize(doc);
    return ok;
  });
}
BENCHMARK(BM_SimdjsonDom10000)->Unit(benchmark::kMillisecond);

// The peer at its best: one parser reused, its buffers already allocated.
void BM_SimdjsonDom10000Reused(benchmark::State& state) {
  simdjson::dom::parser parser;
  RunParse(state, [&parser](const std::string& json) {
    simdjson::dom::element doc;
    const bool ok = parser.parse(json).get(doc) == simdjson::SUCCESS;
    benchmark::DoNotOptimize(doc);
    return ok;
  });
}
BENCHMARK(BM_SimdjsonDom10000Reused)->Unit(benchmark::kMillisecond);

// The level tools' parse: the same, then an owning copy of every record.
void BM_ParseLogoList10000(benchmark::State& state) {
  RunParse(state, [](const std::string& json) {
    auto list = ParseLogoList(json, "bench");
    const bool ok = list && list->size() == 10000;
    benchmark::DoNotOptimize(list);
    return ok;
  });
}
BENCHMARK(BM_ParseLogoList10000)->Unit(benchmark::kMillisecond);

// The same work with nlohmann::json: parse, then copy every field into Logo.
void BM_ParseLogoList10000Nlohmann(benchmark::State& state) {
  RunParse(state, [](const std::string& json) {
    const auto doc = nlohmann::json::parse(json);
    std::vector<Logo> logos;
    for (const auto& item : doc.at("logosarray")) {
      Logo logo;
      logo.generated_set = item.at("generated_set").get<std::string>();
      logo.words = item.at("words").get<std::vector<std::string>>();
      logo.quote = item.at("quote").get<std::string>();
      logo.row = item.at("row").get<std::int32_t>();
      logo.column = item.at("column").get<std::int32_t>();
      logo.subject = item.at("subject").get<std::string>();
      logo.level = item.at("level").get<std::int32_t>();
      logos.push_back(std::move(logo));
    }
    benchmark::DoNotOptimize(logos);
    return logos.size() == 10000;
  });
}
BENCHMARK(BM_ParseLogoList10000Nlohmann)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelorine::core
