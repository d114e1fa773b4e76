// Turns word-list sources into the sorted, normalised word set of a dictionary.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/levels/core_bridge.h"

namespace pelorine::levels {

class DictionaryBuilder {
 public:
  DictionaryBuilder(std::string language, std::size_t minLength, std::size_t maxLength);

  // One word a line; a Hunspell ".dic" line's "/flags" and a leading count line are ignored.
  void AddList(std::string_view text);
  // Normalised as the game stores words; kept only when every character is a
  // letter and the length (in code units) is swipeable.
  void Add(std::string_view word);

  // Sorted by code point, each word once.
  [[nodiscard]] std::vector<std::string> Words() const;

 private:
  std::string language_;
  std::size_t minLength_;
  std::size_t maxLength_;
  std::vector<std::string> words_;
};

}  // namespace pelorine::levels
