// What a found word's slot shows: the quote's own spelling of the word,
// punctuation included.
#pragma once

#include <string>
#include <string_view>

namespace pelorine::progress {

// The first quote piece (split at spaces) whose normalised form is `word`;
// `word` itself when no piece matches.
std::string QuoteRevealText(std::string_view quote, std::string_view word, std::string_view language);

}  // namespace pelorine::progress
