#include "core/word_list.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>

#include "core/json_string_scanner.h"
#include "core/language_resources.h"
#include "core/resource_bytes.h"

namespace pelorine::core {

namespace {

template <class T>
T Load(const char* p) {
  T value{};
  std::memcpy(&value, p, sizeof value);
  return value;
}

// A quick hash whose top half is the table's key; dictionary words are short,
// so eight bytes a step, and the last step re-reads the final eight (or four)
// bytes instead of copying a tail of variable length. Inlined: it runs for
// every word loaded and every lookup.
[[gnu::always_inline]] inline std::uint64_t HashWord(std::string_view word) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ULL;
  const char* p = word.data();
  const std::size_t n = word.size();
  std::uint64_t h = 0xCBF29CE484222325ULL ^ (n * kMul);
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) h = (h ^ Load<std::uint64_t>(p + i)) * kMul;
    h = (h ^ Load<std::uint64_t>(p + n - 8)) * kMul;
  } else if (n >= 4) {
    h = (h ^ (Load<std::uint32_t>(p) | (std::uint64_t{Load<std::uint32_t>(p + n - 4)} << 32U))) * kMul;
  } else if (n > 0) {
    const auto byte = [p](std::size_t k) { return std::uint64_t{static_cast<unsigned char>(p[k])}; };
    h = (h ^ (byte(0) | (byte(n / 2) << 8U) | (byte(n - 1) << 16U))) * kMul;
  }
  h ^= h >> 32U;
  return h * 0xBF58476D1CE4E5B9ULL;
}

// The 32 hash bits the table uses.
[[gnu::always_inline]] inline std::uint32_t KeyOf(std::string_view word) {
  return static_cast<std::uint32_t>(HashWord(word) >> 32U);
}

// Maps a key onto [0, size) without a division.
std::size_t SlotFor(std::uint32_t key, std::size_t size) {
  return static_cast<std::size_t>((std::uint64_t{key} * size) >> 32U);
}

// About 0.7 load: short probes, and the table stays well under the text size.
std::size_t TableSizeFor(std::size_t count) { return count + count * 3 / 7 + 1; }

std::size_t LengthBytes(std::size_t length) {
  std::size_t n = 1;
  for (; length >= 0x80; length >>= 7U) ++n;
  return n;
}

void WriteLength(char* out, std::size_t length) {
  for (; length >= 0x80; length >>= 7U) *out++ = static_cast<char>(0x80U | (length & 0x7FU));
  *out = static_cast<char>(length);
}

// How often `c` occurs, sixteen bytes a step (std::count widens every match
// to 64 bits and runs several times slower).
std::size_t CountByte(std::string_view text, char c) {
  using Lanes = signed char __attribute__((vector_size(16)));
  Lanes target{};
  target += static_cast<signed char>(c);
  std::size_t total = 0;
  std::size_t i = 0;
  while (i + 16 <= text.size()) {
    Lanes hits{};
    // Each lane counts to at most 127 before it is emptied.
    for (int round = 0; round < 127 && i + 16 <= text.size(); ++round, i += 16) {
      Lanes chunk;
      std::memcpy(&chunk, text.data() + i, 16);
      hits -= chunk == target;
    }
    for (int k = 0; k < 16; ++k) total += static_cast<std::size_t>(hits[k]);
  }
  for (; i < text.size(); ++i) total += text[i] == c ? 1 : 0;
  return total;
}

// Offsets need as many bits as the text may grow to; the rest of a slot is tag.
unsigned OffsetBitsFor(std::size_t textBytes) {
  unsigned bits = 1;
  while (bits < 32 && (std::uint64_t{1} << bits) <= textBytes) ++bits;
  return bits;
}

}  // namespace

// Fills the table as words arrive. The table is sized before the first word,
// from a bound on the count and on the text size. Each word is hashed when it
// arrives and inserted a few words later, once its home slot has been
// prefetched, so the cache misses of random slots overlap. A big list is
// hashed and inserted on a second thread while the reader goes on: the reader
// hands over batches of offsets, and the inserter only reads words already
// handed over, which the reader never writes again.
class WordList::Builder {
 public:
  Builder(std::size_t maxWords, std::size_t maxTextBytes) {
    list_.offsetBits_ = OffsetBitsFor(maxTextBytes);
    if (maxWords != 0) list_.slots_ = Slots(TableSizeFor(maxWords));
    if (maxWords >= kThreadedFrom) {
      batches_ = std::make_unique<std::array<Batch, kBatches>>();
      inserter_ = std::thread([this] { InsertBatches(); });
    }
  }
  Builder(const Builder&) = delete;
  Builder& operator=(const Builder&) = delete;
  ~Builder() { StopInserter(); }  // a reader that failed half-way leaves the rest unread

  // The words are in `text` (stored form) at the offsets queued.
  void UseText(ByteBuffer text) { list_.text_ = std::move(text); }
  [[nodiscard]] char* Text() { return list_.text_.data(); }

  // `word`, stored at `offset`, is complete in the text.
  void Queue(std::uint32_t offset, std::string_view word) {
    if (!batches_) {
      prefetched_.Add({offset, KeyOf(word)}, *this);
      return;
    }
    // The inserter hashes: the reader's share is the slower one.
    Batch& batch = (*batches_)[produced_ % kBatches];
    batch.offsets[batch.count++] = offset;
    if (batch.count == kBatchSize) HandOver();
  }

  // `textBytes` is where the text ends; the block shrinks to it in place.
  WordList Finish(std::size_t textBytes) && {
    if (batches_) {
      if ((*batches_)[produced_ % kBatches].count != 0) HandOver();
      StopInserter();
    } else {
      prefetched_.Drain(*this);
    }
    list_.text_.Resize(textBytes);
    // The bound on the count can be far off (strings under other keys, many
    // repeats); a table more than twice too big is built again to size.
    if (list_.slots_.size() > 2 * TableSizeFor(list_.count_)) Rebuild(textBytes);
    if (list_.count_ == 0) list_.slots_ = {};
    return std::move(list_);
  }

 private:
  struct Pending {
    std::uint32_t offset;
    std::uint32_t key;
  };

  // Inserts each word kAhead words after its home slot was prefetched.
  class Prefetched {
   public:
    void Add(const Pending& pending, Builder& builder) {
      Pending& slot = ring_[queued_ % kAhead];
      if (queued_ >= kAhead) builder.Insert(slot);
      slot = pending;
      __builtin_prefetch(&builder.list_.slots_[SlotFor(slot.key, builder.list_.slots_.size())]);
      ++queued_;
    }
    void Drain(Builder& builder) {
      for (std::size_t i = queued_ > kAhead ? queued_ - kAhead : 0; i < queued_; ++i)
        builder.Insert(ring_[i % kAhead]);
      queued_ = 0;
    }

   private:
    static constexpr std::size_t kAhead = 16;
    std::array<Pending, kAhead> ring_{};
    std::size_t queued_ = 0;
  };

  // Below this many words a second thread costs more than it saves.
  static constexpr std::size_t kThreadedFrom = std::size_t{1} << 16U;
  static constexpr std::size_t kBatchSize = 4096;
  static constexpr std::size_t kBatches = 8;
  struct Batch {
    std::array<std::uint32_t, kBatchSize> offsets;
    std::size_t count = 0;
  };

  // Publishes the reader's current batch and waits for a free one.
  void HandOver() {
    std::unique_lock lock(mutex_);
    ++produced_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return produced_ - consumed_ < kBatches; });
  }

  void InsertBatches() {
    Prefetched prefetched;
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return consumed_ < produced_ || stop_; });
      if (consumed_ == produced_) break;
      Batch& batch = (*batches_)[consumed_ % kBatches];
      lock.unlock();
      for (std::size_t i = 0; i < batch.count; ++i) {
        const std::uint32_t offset = batch.offsets[i];
        prefetched.Add({offset, KeyOf(list_.WordAt(offset))}, *this);
      }
      prefetched.Drain(*this);
      batch.count = 0;
      lock.lock();
      ++consumed_;
      changed_.notify_all();
    }
  }

  // Lets the inserter finish the batches handed over, then joins it.
  void StopInserter() {
    if (!inserter_.joinable()) return;
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    inserter_.join();
  }

  void Rebuild(std::size_t textBytes) {
    list_.offsetBits_ = OffsetBitsFor(textBytes);
    list_.slots_ = Slots(TableSizeFor(list_.count_));
    list_.count_ = 0;
    for (std::size_t pos = 0; pos < textBytes;) {
      const auto offset = static_cast<std::uint32_t>(pos);
      const std::string_view word = list_.WordAt(offset);
      pos = static_cast<std::size_t>(word.data() - list_.text_.data()) + word.size();
      Insert({offset, KeyOf(word)});
    }
  }

  // Claims a slot for the word unless it is already there (a repeat in the file).
  void Insert(const Pending& pending) {
    const std::uint32_t tag = list_.TagOf(pending.key);
    const std::size_t size = list_.slots_.size();
    for (std::size_t i = SlotFor(pending.key, size);; i = i + 1 == size ? 0 : i + 1) {
      const std::uint32_t slot = list_.slots_[i];
      if (slot == 0) {
        list_.slots_[i] = list_.MakeSlot(pending.offset, tag);
        ++list_.count_;
        return;
      }
      if ((slot & list_.TagMask()) == tag &&
          list_.WordAt(list_.OffsetOf(slot)) == list_.WordAt(pending.offset)) {
        return;
      }
    }
  }

  WordList list_;
  Prefetched prefetched_;
  std::unique_ptr<std::array<Batch, kBatches>> batches_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t produced_ = 0;  // batches handed over
  std::size_t consumed_ = 0;  // batches inserted
  bool stop_ = false;
  std::thread inserter_;  // last: started once everything above exists
};

WordList WordList::FromWords(const std::vector<std::string_view>& words) {
  std::size_t textBytes = 0;
  for (const auto word : words) textBytes += LengthBytes(word.size()) + word.size();
  if (textBytes > std::numeric_limits<std::uint32_t>::max() - 1) {
    throw std::length_error("dictionary text exceeds 4 GiB");
  }
  Builder builder(words.size(), textBytes);
  builder.UseText(ByteBuffer::Allocate(textBytes));
  std::size_t written = 0;
  for (const auto word : words) {
    WriteLength(builder.Text() + written, word.size());
    const std::size_t prefix = LengthBytes(word.size());
    std::memcpy(builder.Text() + written + prefix, word.data(), word.size());
    builder.Queue(static_cast<std::uint32_t>(written), word);
    written += prefix + word.size();
  }
  return std::move(builder).Finish(written);
}

std::string_view WordList::WordAt(std::uint32_t offset) const {
  const char* text = text_.data();
  std::size_t length = 0;
  unsigned shift = 0;
  std::size_t pos = offset;
  while (true) {
    const auto byte = static_cast<unsigned char>(text[pos++]);
    length |= static_cast<std::size_t>(byte & 0x7FU) << shift;
    if ((byte & 0x80U) == 0) break;
    shift += 7;
  }
  return {text + pos, length};
}

bool WordList::contains(std::string_view word) const {
  if (count_ == 0) return false;
  const std::uint32_t key = KeyOf(word);
  const std::uint32_t tag = TagOf(key);
  const std::size_t size = slots_.size();
  for (std::size_t i = SlotFor(key, size);; i = i + 1 == size ? 0 : i + 1) {
    const std::uint32_t slot = slots_[i];
    if (slot == 0) return false;
    if ((slot & TagMask()) == tag && WordAt(OffsetOf(slot)) == word) return true;
  }
}

std::size_t WordList::MemoryBytes() const { return text_.size() + slots_.size() * sizeof(std::uint32_t); }

WordList::Slots::Slots(std::size_t size)
    : data_(static_cast<std::uint32_t*>(std::calloc(size, sizeof(std::uint32_t)))), size_(size) {
  if (!data_ && size != 0) throw std::bad_alloc();
}

namespace {

// Reads {"wordsarray": [...]} from `json` and writes each word in the stored
// form (length, then bytes) into `text`, queueing it in the builder. When
// `text` holds `json` itself the words are compacted in place: a word never
// lands past its opening quote, and the reader stays ahead of the writer.
Result<WordList> ReadWords(std::string_view json, ByteBuffer text, std::string_view source) {
  JsonStringScanner scan(json);
  const auto scanError = [&](const std::string& context) {
    return ParseError(source, scan.ErrorOffset(), context + ": " + scan.ErrorWhat());
  };
  if (!scan.ok()) return ParseError(source, scan.ErrorOffset(), scan.ErrorWhat());
  if (json.size() > std::numeric_limits<std::uint32_t>::max() - 1) {
    return ParseError(source, 0, "dictionary exceeds 4 GiB");
  }
  if (!scan.Take('{')) return ParseError(source, scan.Offset(), "expected a top-level object");
  // Every word has two quotes, so half of them bound the count.
  WordList::Builder builder(CountByte(json, '"') / 2, json.size());
  builder.UseText(std::move(text));
  char* const out = builder.Text();
  std::size_t written = 0;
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
        if (!scan.ReadString(out + written + 1, length)) return scanError("word " + std::to_string(index));
        const std::size_t prefix = LengthBytes(length);
        if (prefix > 1) {
          // Only a run of words of megabytes each could catch up with the reader.
          if (written + prefix + length > scan.Offset()) {
            return ParseError(source, scan.Offset(), "word " + std::to_string(index) + " is too long");
          }
          std::memmove(out + written + prefix, out + written + 1, length);
        }
        WriteLength(out + written, length);
        builder.Queue(static_cast<std::uint32_t>(written), {out + written + prefix, length});
        written += prefix + length;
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
  return std::move(builder).Finish(written);
}

}  // namespace

Result<WordList> ParseWordList(std::string_view bytes, std::string_view source) {
  if (!IsGzip(bytes)) {
    // Plain JSON is the caller's: the words go to a block of its size.
    return ReadWords(bytes, ByteBuffer::Allocate(bytes.size()), source);
  }
  auto inflated = GunzipToBuffer(bytes, source);
  if (!inflated) return inflated.error();
  const std::string_view json = inflated->view();
  return ReadWords(json, std::move(inflated).value(), source);
}

Result<WordList> LoadWordList(const base::ResourceLocator& locator, std::string_view language) {
  const auto resources = ResourcesForLanguage(language);
  if (!resources) return WordList{};
  const auto bytes = ReadContentResource(locator, resources->dictionary);
  if (!bytes) return bytes.error();
  return ParseWordList(*bytes, resources->dictionary);
}

}  // namespace pelorine::core
