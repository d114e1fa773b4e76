// Loading the shipped dictionaries, side by side with the floor they cannot
// beat: libdeflate inflating the same file, and that plus a plain walk over
// the words. Heap is counted as game_bench counts it (live and peak bytes by
// malloc_usable_size), one level lower: at malloc, so that the dictionary's
// realloc'd text block and libdeflate's state count as well as operator new.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/resources.h"
#include "core/word_list.h"

namespace {
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void Count(void* p) {
  if (p == nullptr) return;
  const std::size_t live = liveBytes += malloc_usable_size(p);
  std::size_t peak = peakBytes.load();
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
}
void Uncount(void* p) {
  if (p != nullptr) liveBytes -= malloc_usable_size(p);
}
}  // namespace

// glibc's own entry points, which these replacements wrap.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t n, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
// NOLINTEND(bugprone-reserved-identifier)

void* malloc(std::size_t size) {
  void* p = __libc_malloc(size);
  Count(p);
  return p;
}
void* calloc(std::size_t n, std::size_t size) {
  void* p = __libc_calloc(n, size);
  Count(p);
  return p;
}
void* realloc(void* old, std::size_t size) {
  const std::size_t before = old == nullptr ? 0 : malloc_usable_size(old);
  void* p = __libc_realloc(old, size);
  if (p != nullptr || size == 0) {
    liveBytes -= before;
    Count(p);
  }
  return p;
}
void free(void* p) {
  Uncount(p);
  __libc_free(p);
}
void* memalign(std::size_t alignment, std::size_t size) {
  void* p = __libc_memalign(alignment, size);
  Count(p);
  return p;
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  *out = memalign(alignment, size);
  return *out == nullptr ? ENOMEM : 0;
}
}

namespace {

using namespace pelorine;

// One shipped dictionary as stored, and what its JSON holds.
struct Shipped {
  std::string gzip;
  std::size_t jsonBytes = 0;  // from the gzip trailer
  std::size_t words = 0;
  std::size_t textBytes = 0;  // the words' bytes as stored (the files use no escapes)
};

std::uint32_t TrailerSize(const std::string& gz) {
  std::uint32_t size = 0;
  std::memcpy(&size, gz.data() + gz.size() - 4, 4);
  return size;
}

// The floor's inflate: one libdeflate call into a buffer of the trailer's size.
std::unique_ptr<char[]> InflateOnly(libdeflate_decompressor* d, const std::string& gz, std::size_t size) {
  auto out = std::make_unique_for_overwrite<char[]>(size);
  std::size_t got = 0;
  if (libdeflate_gzip_decompress(d, gz.data(), gz.size(), out.get(), size, &got) != LIBDEFLATE_SUCCESS ||
      got != size) {
    return nullptr;
  }
  return out;
}

// The plain walk: every string of the array as a view, nothing checked,
// nothing decoded; the count and the summed lengths keep it from being folded away.
struct Walk {
  std::size_t words = 0;
  std::size_t bytes = 0;
  bool escapes = false;
};
Walk WalkWords(const char* json, std::size_t size) {
  Walk walk;
  const char* p = static_cast<const char*>(std::memchr(json, '[', size));
  const char* end = json + size;
  while (p != nullptr && p < end) {
    const char* open = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
    if (open == nullptr) break;
    const char* close = open + 1;
    while (close < end && *close != '"') {
      if (*close == '\\') {
        walk.escapes = true;
        ++close;
      }
      ++close;
    }
    const std::string_view word(open + 1, static_cast<std::size_t>(close - open - 1));
    ++walk.words;
    walk.bytes += word.size();
    p = close + 1;
  }
  return walk;
}

const Shipped& Dictionary(const std::string& language) {
  static std::map<std::string, Shipped> cache;
  auto it = cache.find(language);
  if (it != cache.end()) return it->second;
  Shipped s;
  const auto path = std::filesystem::path(PELORINE_DATA_DIR) / "wordlists" / (language + ".json.gz");
  auto bytes = base::ReadFile(path);
  if (bytes) s.gzip = std::move(*bytes);
  if (s.gzip.size() >= 18) {
    s.jsonBytes = TrailerSize(s.gzip);
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    if (auto json = InflateOnly(d, s.gzip, s.jsonBytes)) {
      const Walk walk = WalkWords(json.get(), s.jsonBytes);
      s.words = walk.words;
      s.textBytes = walk.bytes;
    }
    libdeflate_free_decompressor(d);
  }
  return cache.emplace(language, std::move(s)).first->second;
}

void BM_Inflate(benchmark::State& state, const std::string& language) {
  const Shipped& dict = Dictionary(language);
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  for (auto _ : state) {
    (void)_;
    auto json = InflateOnly(d, dict.gzip, dict.jsonBytes);
    if (!json) state.SkipWithError("inflate failed");
    benchmark::DoNotOptimize(json);
  }
  libdeflate_free_decompressor(d);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dict.jsonBytes));
}

// The floor the loader is measured against.
void BM_InflateAndWalk(benchmark::State& state, const std::string& language) {
  const Shipped& dict = Dictionary(language);
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  for (auto _ : state) {
    (void)_;
    auto json = InflateOnly(d, dict.gzip, dict.jsonBytes);
    if (!json) state.SkipWithError("inflate failed");
    const Walk walk = WalkWords(json.get(), dict.jsonBytes);
    benchmark::DoNotOptimize(walk);
  }
  libdeflate_free_decompressor(d);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dict.jsonBytes));
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_Load(benchmark::State& state, const std::string& language) {
  const Shipped& dict = Dictionary(language);
  std::size_t peak = 0;
  std::size_t retained = 0;
  std::size_t held = 0;
  double cpuSeconds = 0;  // every thread of the process, the inserter's included
  for (auto _ : state) {
    (void)_;
    const double cpuBefore = ProcessCpuSeconds();
    const std::size_t before = liveBytes.load();
    peakBytes = before;
    auto list = core::ParseWordList(dict.gzip, "wordlists/" + language);
    cpuSeconds += ProcessCpuSeconds() - cpuBefore;
    peak = peakBytes.load() - before;
    retained = liveBytes.load() - before;
    if (!list || list->size() != dict.words) {
      state.SkipWithError("load failed");
      break;
    }
    held = list->MemoryBytes();
    benchmark::DoNotOptimize(list);
  }
  const auto json = static_cast<double>(dict.jsonBytes);
  const auto text = static_cast<double>(dict.textBytes);
  state.counters["words"] = static_cast<double>(dict.words);
  state.counters["cpu_ms_all_threads"] = 1e3 * cpuSeconds / static_cast<double>(state.iterations());
  state.counters["json_MB"] = json / 1e6;
  state.counters["text_MB"] = text / 1e6;
  state.counters["peak_per_json"] = static_cast<double>(peak) / json;
  state.counters["retained_per_text"] = static_cast<double>(retained) / text;
  state.counters["held_per_text"] = static_cast<double>(held) / text;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dict.jsonBytes));
}

// Lookups of words in the list, and of words one letter off (mostly missing):
// the finished swipe that is not a hidden word asks exactly this.
void BM_Lookup(benchmark::State& state, const std::string& language, bool present) {
  const Shipped& dict = Dictionary(language);
  const auto list = core::ParseWordList(dict.gzip, "wordlists/" + language);
  if (!list) {
    state.SkipWithError("load failed");
    return;
  }
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  const auto json = InflateOnly(d, dict.gzip, dict.jsonBytes);
  libdeflate_free_decompressor(d);
  std::vector<std::string> probes;
  {
    std::vector<std::string> all;
    const char* p = json.get();
    const char* end = p + dict.jsonBytes;
    p = static_cast<const char*>(std::memchr(p, '[', dict.jsonBytes));
    while (p != nullptr && (p = static_cast<const char*>(std::memchr(p, '"', end - p))) != nullptr) {
      const char* close = static_cast<const char*>(std::memchr(p + 1, '"', end - p - 1));
      all.emplace_back(p + 1, close);
      p = close + 1;
    }
    std::mt19937 rng(11);
    for (int i = 0; i < 4096; ++i) {
      std::string w = all[rng() % all.size()];
      if (!present) w.back() = static_cast<char>('A' + rng() % 26);
      probes.push_back(std::move(w));
    }
  }
  std::size_t i = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    (void)_;
    found += list->contains(probes[i++ & 4095U]) ? 1 : 0;
  }
  state.counters["found_share"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(BM_Inflate, cs, std::string("cs"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_InflateAndWalk, cs, std::string("cs"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, cs, std::string("cs"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Inflate, en, std::string("en"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_InflateAndWalk, en, std::string("en"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, en, std::string("en"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lookup, cs_present, std::string("cs"), true);
BENCHMARK_CAPTURE(BM_Lookup, cs_missing, std::string("cs"), false);

}  // namespace
