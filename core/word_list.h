// The dictionary: an immutable set of normalised words held compactly (one
// buffer of length-prefixed words and an open-addressing table of offsets).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/resources.h"
#include "base/result.h"
#include "core/byte_buffer.h"

namespace pelorine::core {

class WordList {
 public:
  WordList() = default;

  // Builds the set from words; duplicates are kept once.
  static WordList FromWords(const std::vector<std::string_view>& words);

  [[nodiscard]] bool contains(std::string_view word) const;
  [[nodiscard]] std::size_t size() const { return count_; }
  [[nodiscard]] bool empty() const { return count_ == 0; }

  // Heap bytes held (buffer plus table capacity), for the memory budget.
  [[nodiscard]] std::size_t MemoryBytes() const;

  // Fills the table as a parser writes the words into the text block.
  class Builder;

 private:
  [[nodiscard]] std::string_view WordAt(std::uint32_t offset) const;

  // A slot packs offset + 1 in the low `offsetBits_` bits and, above them, as
  // many hash bits as are left, so most probes never touch the text. Both
  // come from one 32-bit key: the slot index from its high bits, the tag
  // from its low ones, or the words of one probe run would share a tag.
  [[nodiscard]] std::uint32_t TagMask() const {
    return offsetBits_ >= 32 ? 0U : ~((std::uint32_t{1} << offsetBits_) - 1U);
  }
  [[nodiscard]] std::uint32_t TagOf(std::uint32_t key) const {
    return offsetBits_ >= 32 ? 0U : key << offsetBits_;
  }
  [[nodiscard]] std::uint32_t MakeSlot(std::uint32_t offset, std::uint32_t tag) const {
    return (offset + 1) | tag;
  }
  [[nodiscard]] std::uint32_t OffsetOf(std::uint32_t slot) const { return (slot & ~TagMask()) - 1; }

  // The table, from calloc: the zeros come with the kernel's fresh pages
  // instead of a second pass over ten megabytes.
  class Slots {
   public:
    Slots() = default;
    explicit Slots(std::size_t size);  // all free; throws std::bad_alloc
    std::uint32_t& operator[](std::size_t i) { return data_.get()[i]; }
    const std::uint32_t& operator[](std::size_t i) const { return data_.get()[i]; }
    [[nodiscard]] std::size_t size() const { return size_; }

   private:
    struct Free {
      void operator()(std::uint32_t* p) const { std::free(p); }
    };
    std::unique_ptr<std::uint32_t, Free> data_;
    std::size_t size_ = 0;
  };

  ByteBuffer text_;  // each word as a varint length then its bytes
  Slots slots_;      // 0 = free
  unsigned offsetBits_ = 32;
  std::size_t count_ = 0;
};

// Parses {"wordsarray": [...]} bytes, plain or gzip; `source` names the file in errors.
Result<WordList> ParseWordList(std::string_view bytes, std::string_view source);

// The language's dictionary; empty for a code outside the table.
Result<WordList> LoadWordList(const base::ResourceLocator& locator, std::string_view language);

}  // namespace pelorine::core
