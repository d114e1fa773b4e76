// A fixed key → text table with a perfect hash built by the compiler: a lookup
// hashes the key once and compares it with at most one row, and allocates nothing.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace pelorine::texts {

struct TextEntry {
  std::string_view key;
  std::string_view text;
};

// FNV-1a over the key's bytes.
constexpr std::uint64_t HashTextKey(std::string_view key) noexcept {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : key) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h;
}

// Hash and displace: each key's hash picks a bucket, and each bucket has a
// seed, found at compile time, that sends its keys to free slots. A duplicate
// key stops the build.
template <std::size_t N>
class TextTable {
  static_assert(N > 0 && N < 0xffff, "a text table holds 1 to 65534 rows");

 public:
  consteval explicit TextTable(const std::array<TextEntry, N>& rows) : rows_(rows) { Build(); }

  [[nodiscard]] constexpr const TextEntry* Find(std::string_view key) const noexcept {
    const std::uint64_t h = HashTextKey(key);
    const std::uint16_t row = slots_[Slot(h, seeds_[Bucket(h)])];
    if (row == kEmpty || rows_[row].key != key) return nullptr;
    return &rows_[row];
  }

  // The rows in the order they were written, for tools and tests.
  [[nodiscard]] constexpr std::span<const TextEntry> Rows() const noexcept { return rows_; }

 private:
  static constexpr std::size_t kSlots = std::bit_ceil(2 * N);
  static constexpr std::size_t kBuckets = std::bit_ceil(N / 4 + 1);
  static constexpr std::uint16_t kEmpty = 0xffff;
  static constexpr std::uint32_t kMaxSeed = 0xffff;

  static constexpr std::size_t Bucket(std::uint64_t h) noexcept { return (h >> 40) & (kBuckets - 1); }

  static constexpr std::size_t Slot(std::uint64_t h, std::uint32_t seed) noexcept {
    std::uint64_t x = h ^ (seed * 0x9e3779b97f4a7c15ULL);
    x ^= x >> 31;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 29;
    return x & (kSlots - 1);
  }

  consteval void Build() {
    std::array<std::uint64_t, N> hashes{};
    for (std::size_t i = 0; i < N; ++i) hashes[i] = HashTextKey(rows_[i].key);
    // Equal hashes can never be separated; in practice this means a duplicate key.
    for (std::size_t i = 0; i < N; ++i) {
      for (std::size_t j = i + 1; j < N; ++j) {
        if (hashes[i] == hashes[j]) throw std::logic_error("duplicate key in a text table");
      }
    }

    std::array<std::size_t, kBuckets> bucketSize{};
    for (const std::uint64_t h : hashes) ++bucketSize[Bucket(h)];
    std::size_t largest = 0;
    for (const std::size_t size : bucketSize) largest = size > largest ? size : largest;

    slots_.fill(kEmpty);
    std::array<std::size_t, N> members{};
    std::array<std::size_t, N> placed{};
    // Fullest buckets first, while most slots are still free.
    for (std::size_t size = largest; size > 0; --size) {
      for (std::size_t b = 0; b < kBuckets; ++b) {
        if (bucketSize[b] != size) continue;
        std::size_t count = 0;
        for (std::size_t i = 0; i < N; ++i) {
          if (Bucket(hashes[i]) == b) members[count++] = i;
        }
        seeds_[b] = PlaceBucket(hashes, members, count, placed);
      }
    }
  }

  // Finds the first seed that puts every member of a bucket in a distinct free
  // slot, fills those slots and returns the seed.
  consteval std::uint16_t PlaceBucket(const std::array<std::uint64_t, N>& hashes,
                                      const std::array<std::size_t, N>& members, std::size_t count,
                                      std::array<std::size_t, N>& placed) {
    for (std::uint32_t seed = 0; seed <= kMaxSeed; ++seed) {
      bool fits = true;
      for (std::size_t m = 0; m < count && fits; ++m) {
        placed[m] = Slot(hashes[members[m]], seed);
        if (slots_[placed[m]] != kEmpty) fits = false;
        for (std::size_t k = 0; k < m && fits; ++k) fits = placed[k] != placed[m];
      }
      if (!fits) continue;
      for (std::size_t m = 0; m < count; ++m) slots_[placed[m]] = static_cast<std::uint16_t>(members[m]);
      return static_cast<std::uint16_t>(seed);
    }
    throw std::logic_error("no perfect hash seed for a text table bucket");
  }

  std::array<TextEntry, N> rows_;
  std::array<std::uint16_t, kBuckets> seeds_{};
  std::array<std::uint16_t, kSlots> slots_{};
};

// The base rows with some texts replaced; every override must name a base key.
template <std::size_t NBase, std::size_t NOver>
consteval std::array<TextEntry, NBase> OverlayTexts(const std::array<TextEntry, NBase>& base,
                                                    const std::array<TextEntry, NOver>& overrides) {
  std::array<TextEntry, NBase> out = base;
  for (const TextEntry& o : overrides) {
    bool found = false;
    for (TextEntry& row : out) {
      if (row.key == o.key) {
        row.text = o.text;
        found = true;
      }
    }
    if (!found) throw std::logic_error("an override names a key the base table does not hold");
  }
  return out;
}

template <std::size_t NA, std::size_t NB>
consteval std::array<TextEntry, NA + NB> JoinTexts(const std::array<TextEntry, NA>& a,
                                                   const std::array<TextEntry, NB>& b) {
  std::array<TextEntry, NA + NB> out{};
  for (std::size_t i = 0; i < NA; ++i) out[i] = a[i];
  for (std::size_t i = 0; i < NB; ++i) out[NA + i] = b[i];
  return out;
}

}  // namespace pelorine::texts
