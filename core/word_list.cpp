#include "core/word_list.h"

#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "core/json_cursor.h"
#include "core/language_resources.h"
#include "core/resource_bytes.h"

namespace pelorine::core {

namespace {

namespace od = simdjson::ondemand;

// A quick 64-bit hash; dictionary words are short, so eight bytes per step.
std::uint64_t HashWord(std::string_view word) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ULL;
  std::uint64_t h = 0xCBF29CE484222325ULL ^ (word.size() * kMul);
  std::size_t i = 0;
  for (; i + 8 <= word.size(); i += 8) {
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, word.data() + i, 8);
    h = (h ^ chunk) * kMul;
    h ^= h >> 29U;
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, word.data() + i, word.size() - i);
  h = (h ^ tail) * kMul;
  h ^= h >> 32U;
  h *= 0xBF58476D1CE4E5B9ULL;
  h ^= h >> 31U;
  return h;
}

__extension__ using Wide = unsigned __int128;

// Maps a hash onto [0, size) without a division.
std::size_t SlotFor(std::uint64_t hash, std::size_t size) {
  return static_cast<std::size_t>((static_cast<Wide>(hash) * size) >> 64U);
}

// About 0.7 load: short probes, and the table stays well under the text size.
std::size_t TableSizeFor(std::size_t count) { return count + count * 3 / 7 + 1; }

void AppendLength(std::string& out, std::size_t length) {
  while (length >= 0x80) {
    out.push_back(static_cast<char>(0x80U | (length & 0x7FU)));
    length >>= 7U;
  }
  out.push_back(static_cast<char>(length));
}

}  // namespace

// Words are appended to the buffer first and the table is built once at the
// end, when the exact count and the buffer size (hence the offset width) are known.
class WordList::Builder {
 public:
  explicit Builder(std::size_t expectedTextBytes = 0) { list_.text_.reserve(expectedTextBytes); }

  void Add(std::string_view word) {
    if (list_.text_.size() + word.size() + 10 > std::numeric_limits<std::uint32_t>::max() - 1) {
      throw std::length_error("dictionary text exceeds 4 GiB");
    }
    AppendLength(list_.text_, word.size());
    list_.text_.append(word);
    ++added_;
  }

  WordList Finish() && {
    list_.text_.shrink_to_fit();
    unsigned bits = 1;
    while (bits < 32 && (std::uint64_t{1} << bits) <= list_.text_.size()) ++bits;
    list_.offsetBits_ = bits;
    list_.slots_.assign(TableSizeFor(added_), 0);
    // Table slots are random accesses: hash a few words ahead and prefetch
    // their home slots so the misses overlap.
    constexpr std::size_t kAhead = 16;
    std::array<Pending, kAhead> ring{};
    std::size_t queued = 0;
    for (std::size_t pos = 0; pos < list_.text_.size();) {
      const auto offset = static_cast<std::uint32_t>(pos);
      const std::string_view word = list_.WordAt(offset);
      pos = static_cast<std::size_t>(word.data() - list_.text_.data()) + word.size();
      Pending& slot = ring[queued % kAhead];
      if (queued >= kAhead && Insert(slot)) ++list_.count_;
      slot = {offset, HashWord(word), word};
      __builtin_prefetch(&list_.slots_[SlotFor(slot.hash, list_.slots_.size())]);
      ++queued;
    }
    for (std::size_t i = queued > kAhead ? queued - kAhead : 0; i < queued; ++i) {
      if (Insert(ring[i % kAhead])) ++list_.count_;
    }
    if (list_.count_ == 0) list_.slots_.clear();
    return std::move(list_);
  }

 private:
  struct Pending {
    std::uint32_t offset;
    std::uint64_t hash;
    std::string_view word;
  };

  // Claims a slot for the word; false when it is already there (a repeat in the file).
  bool Insert(const Pending& pending) {
    const auto& [offset, hash, word] = pending;
    const std::uint32_t tag = list_.TagOf(hash);
    const std::size_t size = list_.slots_.size();
    for (std::size_t i = SlotFor(hash, size);; i = i + 1 == size ? 0 : i + 1) {
      const std::uint32_t slot = list_.slots_[i];
      if (slot == 0) {
        list_.slots_[i] = list_.MakeSlot(offset, tag);
        return true;
      }
      if ((slot & list_.TagMask()) == tag && list_.WordAt(list_.OffsetOf(slot)) == word) return false;
    }
  }

  WordList list_;
  std::size_t added_ = 0;
};

WordList WordList::FromWords(const std::vector<std::string_view>& words) {
  Builder builder;
  for (const auto word : words) builder.Add(word);
  return std::move(builder).Finish();
}

std::string_view WordList::WordAt(std::uint32_t offset) const {
  std::size_t length = 0;
  unsigned shift = 0;
  std::size_t pos = offset;
  while (true) {
    const auto byte = static_cast<unsigned char>(text_[pos++]);
    length |= static_cast<std::size_t>(byte & 0x7FU) << shift;
    if ((byte & 0x80U) == 0) break;
    shift += 7;
  }
  return {text_.data() + pos, length};
}

bool WordList::contains(std::string_view word) const {
  if (count_ == 0) return false;
  const std::uint64_t hash = HashWord(word);
  const std::uint32_t tag = TagOf(hash);
  const std::size_t size = slots_.size();
  for (std::size_t i = SlotFor(hash, size);; i = i + 1 == size ? 0 : i + 1) {
    const std::uint32_t slot = slots_[i];
    if (slot == 0) return false;
    if ((slot & TagMask()) == tag && WordAt(OffsetOf(slot)) == word) return true;
  }
}

std::size_t WordList::MemoryBytes() const {
  return text_.capacity() + slots_.capacity() * sizeof(std::uint32_t);
}

Result<WordList> ParseWordList(std::string_view bytes, std::string_view source) {
  std::string inflated;
  if (IsGzip(bytes)) {
    auto result = Gunzip(bytes, source);
    if (!result) return result.error();
    inflated = std::move(result).value();
    bytes = inflated;
  }
  const simdjson::padded_string padded(bytes);
  inflated.clear();
  inflated.shrink_to_fit();
  const JsonCursor cursor(padded, source);
  od::parser parser;
  od::document doc;
  if (auto err = parser.iterate(padded).get(doc)) return cursor.Fail(0, simdjson::error_message(err));
  od::object root;
  if (auto err = doc.get_object().get(root)) return cursor.At(doc, "expected a top-level object", err);
  bool found = false;
  WordList::Builder builder(padded.size());
  for (auto field : root) {
    std::string_view key;
    if (auto err = field.unescaped_key().get(key)) return cursor.At(doc, "malformed top-level object", err);
    od::value value;
    if (auto err = field.value().get(value)) return cursor.At(doc, "malformed top-level object", err);
    if (key != "wordsarray") continue;
    found = true;
    od::array words;
    if (auto err = value.get_array().get(words))
      return cursor.At(doc, "expected an array \"wordsarray\"", err);
    std::size_t index = 0;
    for (auto item : words) {
      std::string_view word;
      if (auto err = item.get_string().get(word)) {
        return cursor.At(doc, "expected a string as word " + std::to_string(index + 1), err);
      }
      builder.Add(word);
      ++index;
    }
  }
  if (!found) return cursor.Fail(0, "no \"wordsarray\" key");
  if (!cursor.AtEnd(doc)) return cursor.At(doc, "unexpected content after the dictionary");
  return std::move(builder).Finish();
}

Result<WordList> LoadWordList(const base::ResourceLocator& locator, std::string_view language) {
  const auto resources = ResourcesForLanguage(language);
  if (!resources) return WordList{};
  const auto bytes = ReadContentResource(locator, resources->dictionary);
  if (!bytes) return bytes.error();
  return ParseWordList(*bytes, resources->dictionary);
}

}  // namespace pelorine::core
