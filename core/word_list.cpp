#include "core/word_list.h"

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

class WordList::Builder {
 public:
  explicit Builder(std::size_t expected, std::size_t expectedTextBytes = 0) {
    list_.slots_.assign(TableSizeFor(expected), 0);
    list_.text_.reserve(expectedTextBytes);
  }

  void Add(std::string_view word) {
    if (list_.count_ + 1 > list_.slots_.size() * 7 / 10) Grow();
    const std::size_t offset = list_.text_.size();
    if (offset + word.size() + 10 > std::numeric_limits<std::uint32_t>::max()) {
      throw std::length_error("dictionary text exceeds 4 GiB");
    }
    if (Insert(word, static_cast<std::uint32_t>(offset))) {
      AppendLength(list_.text_, word.size());
      list_.text_.append(word);
      ++list_.count_;
    }
  }

  WordList Finish() && {
    list_.text_.shrink_to_fit();
    // The table was sized from a guess; settle it at the real count.
    if (list_.slots_.size() > TableSizeFor(list_.count_) + TableSizeFor(list_.count_) / 8) {
      Rehash(TableSizeFor(list_.count_));
    }
    return std::move(list_);
  }

 private:
  // Claims a slot for `word` at `offset`; false when the word is already there.
  bool Insert(std::string_view word, std::uint32_t offset) {
    const std::size_t size = list_.slots_.size();
    for (std::size_t i = SlotFor(HashWord(word), size);; i = i + 1 == size ? 0 : i + 1) {
      const std::uint32_t slot = list_.slots_[i];
      if (slot == 0) {
        list_.slots_[i] = offset + 1;
        return true;
      }
      if (list_.WordAt(slot - 1) == word) return false;
    }
  }

  void Grow() { Rehash(TableSizeFor(list_.slots_.size() * 2)); }

  void Rehash(std::size_t size) {
    std::vector<std::uint32_t> old = std::move(list_.slots_);
    list_.slots_.assign(size, 0);
    for (const std::uint32_t slot : old) {
      if (slot != 0) Insert(list_.WordAt(slot - 1), slot - 1);
    }
  }

  WordList list_;
};

WordList WordList::FromWords(const std::vector<std::string_view>& words) {
  Builder builder(words.size());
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
  const std::size_t size = slots_.size();
  for (std::size_t i = SlotFor(HashWord(word), size);; i = i + 1 == size ? 0 : i + 1) {
    const std::uint32_t slot = slots_[i];
    if (slot == 0) return false;
    if (WordAt(slot - 1) == word) return true;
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
  // A guess from the file size keeps regrowth rare: about 12 bytes per entry.
  WordList::Builder builder(padded.size() / 12 + 1, padded.size());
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

Result<WordList> LoadWordList(const engine::ResourceLocator& locator, std::string_view language) {
  const auto resources = ResourcesForLanguage(language);
  if (!resources) return WordList{};
  const auto bytes = ReadContentResource(locator, resources->dictionary);
  if (!bytes) return bytes.error();
  return ParseWordList(*bytes, resources->dictionary);
}

}  // namespace pelorine::core
