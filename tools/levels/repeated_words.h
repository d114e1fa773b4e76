// The words listed more than once in a level, for the same-word checks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelorine::levels {

// Each word that occurs twice or more, once, in the order of its first
// occurrence. Linear in the words: a record of thousands of copies of one word
// gives one finding, not one per pair.
std::vector<std::string_view> RepeatedWords(const std::vector<std::string>& words);

}  // namespace pelorine::levels
