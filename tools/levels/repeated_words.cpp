// Finding repeated words by counting, not by comparing every pair.
#include "tools/levels/repeated_words.h"

#include <cstddef>
#include <unordered_map>

namespace pelorine::levels {

std::vector<std::string_view> RepeatedWords(const std::vector<std::string>& words) {
  std::unordered_map<std::string_view, std::size_t> seen;
  seen.reserve(words.size());
  for (const auto& word : words) ++seen[word];
  std::vector<std::string_view> repeated;
  for (const auto& word : words) {
    auto& count = seen[word];
    if (count > 1) repeated.push_back(word);
    // Zeroed once listed, so later copies are not listed again.
    count = 0;
  }
  return repeated;
}

}  // namespace pelorine::levels
