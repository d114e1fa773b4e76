#include "core/word_list.h"

#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "core/json_string_scanner.h"
#include "core/language_resources.h"
#include "core/resource_bytes.h"

namespace pelorine::core {

namespace {

// The last `n` < 8 bytes as a number, by at most two fixed-size loads (a
// copy of variable length is a library call, dearer than the rest of the hash).
std::uint64_t Tail(const char* p, std::size_t n) {
  if (n >= 4) {
    std::uint32_t lo = 0;
    std::uint32_t hi = 0;
    std::memcpy(&lo, p, 4);
    std::memcpy(&hi, p + n - 4, 4);
    return lo | (std::uint64_t{hi} << 32U);
  }
  if (n == 0) return 0;
  const auto byte = [p](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
  return byte(0) | (byte(n / 2) << 8U) | (byte(n - 1) << 16U);
}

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
  h = (h ^ Tail(word.data() + i, word.size() - i)) * kMul;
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

std::size_t LengthBytes(std::size_t length) {
  std::size_t n = 1;
  for (; length >= 0x80; length >>= 7U) ++n;
  return n;
}

void WriteLength(char* out, std::size_t length) {
  for (; length >= 0x80; length >>= 7U) *out++ = static_cast<char>(0x80U | (length & 0x7FU));
  *out = static_cast<char>(length);
}

}  // namespace

// Words are appended to the buffer first and the table is built once at the
// end, when the exact count and the buffer size (hence the offset width) are known.
class WordList::Builder {
 public:
  explicit Builder(std::size_t expectedTextBytes = 0) { list_.text_.reserve(expectedTextBytes); }

  // Takes text already in the stored form (`words` entries, repeats allowed).
  static Builder FromText(std::string text, std::size_t words) {
    Builder builder;
    builder.list_.text_ = std::move(text);
    builder.added_ = words;
    return builder;
  }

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

namespace {

// Reads {"wordsarray": [...]} from `json` and writes each word in the stored
// form (length, then bytes) from `out.data` on. When `out` holds `json`
// itself, the words are compacted in place: a word never lands past its
// opening quote, and the reader stays ahead of the writer.
Result<WordList> ReadWords(std::string_view json, ByteBuffer& out, std::string_view source) {
  JsonStringScanner scan(json);
  const auto scanError = [&](const std::string& context) {
    return ParseError(source, scan.ErrorOffset(), context + ": " + scan.ErrorWhat());
  };
  if (!scan.ok()) return ParseError(source, scan.ErrorOffset(), scan.ErrorWhat());
  if (!scan.Take('{')) return ParseError(source, scan.Offset(), "expected a top-level object");
  char* const text = out.data.get();
  std::size_t written = 0;
  std::size_t words = 0;
  bool found = false;
  std::string key;
  if (!scan.Take('}')) {
    do {
      if (scan.Peek() != '"')
        return ParseError(source, scan.Offset(), "malformed top-level object (expected a key)");
      if (!scan.ReadString(key)) return scanError("malformed top-level object");
      if (!scan.Take(':'))
        return ParseError(source, scan.Offset(), "malformed top-level object (expected ':')");
      if (key != "wordsarray") {
        if (!scan.SkipValue()) return scanError("value of \"" + key + "\"");
        continue;
      }
      found = true;
      if (!scan.Take('[')) return ParseError(source, scan.Offset(), "expected an array \"wordsarray\"");
      if (scan.Take(']')) continue;
      std::size_t index = 0;
      do {
        ++index;
        if (scan.Peek() != '"') {
          return ParseError(source, scan.Offset(), "expected a string as word " + std::to_string(index));
        }
        // One byte is kept for the length; a longer length moves the word up.
        std::size_t length = 0;
        if (!scan.ReadString(text + written + 1, length)) return scanError("word " + std::to_string(index));
        const std::size_t prefix = LengthBytes(length);
        if (prefix > 1) {
          // Only a run of words of megabytes each could catch up with the reader.
          if (written + prefix + length > scan.Offset()) {
            return ParseError(source, scan.Offset(), "word " + std::to_string(index) + " is too long");
          }
          std::memmove(text + written + prefix, text + written + 1, length);
        }
        WriteLength(text + written, length);
        written += prefix + length;
        ++words;
      } while (scan.Take(','));
      if (!scan.Take(']')) {
        return ParseError(source, scan.Offset(), "expected ',' or ']' after word " + std::to_string(index));
      }
    } while (scan.Take(','));
    if (!scan.Take('}')) {
      return ParseError(source, scan.Offset(), "malformed top-level object (expected ',' or '}')");
    }
  }
  if (!found) return ParseError(source, 0, "no \"wordsarray\" key");
  if (!scan.AtEnd()) return ParseError(source, scan.Offset(), "unexpected content after the dictionary");
  if (written > std::numeric_limits<std::uint32_t>::max() - 1) {
    return ParseError(source, 0, "dictionary text exceeds 4 GiB");
  }
  // The words move into a block of their own size, and the JSON's goes
  // before the table is allocated, so the two large blocks never meet.
  std::string kept(text, written);
  out = {};
  return WordList::Builder::FromText(std::move(kept), words).Finish();
}

}  // namespace

Result<WordList> ParseWordList(std::string_view bytes, std::string_view source) {
  ByteBuffer buffer;
  std::string_view json = bytes;
  if (IsGzip(bytes)) {
    auto inflated = GunzipToBuffer(bytes, source);
    if (!inflated) return inflated.error();
    buffer = std::move(inflated).value();
    json = buffer.view();
  } else {
    // Plain JSON is the caller's: the words go to a block of its size.
    buffer.data = std::make_unique_for_overwrite<char[]>(bytes.size());
    buffer.size = bytes.size();
  }
  return ReadWords(json, buffer, source);
}

Result<WordList> LoadWordList(const base::ResourceLocator& locator, std::string_view language) {
  const auto resources = ResourcesForLanguage(language);
  if (!resources) return WordList{};
  const auto bytes = ReadContentResource(locator, resources->dictionary);
  if (!bytes) return bytes.error();
  return ParseWordList(*bytes, resources->dictionary);
}

}  // namespace pelorine::core
