// The dictionary: an immutable set of normalised words held compactly (one
// buffer of length-prefixed words and an open-addressing table of offsets).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "engine/resources.h"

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

  // Adds words one at a time (parsers stream into it); `expected` sizes the table.
  class Builder;

 private:
  [[nodiscard]] std::string_view WordAt(std::uint32_t offset) const;

  std::string text_;                  // each word as a varint length then its bytes
  std::vector<std::uint32_t> slots_;  // offset + 1 into text_, 0 = free
  std::size_t count_ = 0;
};

// Parses {"wordsarray": [...]} bytes, plain or gzip; `source` names the file in errors.
Result<WordList> ParseWordList(std::string_view bytes, std::string_view source);

// The language's dictionary; empty for a code outside the table.
Result<WordList> LoadWordList(const engine::ResourceLocator& locator, std::string_view language);

}  // namespace pelorine::core
