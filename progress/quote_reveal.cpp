/*
 * Finds the quote piece that matches a found word by normalising each piece in turn.
 */
#include "progress/quote_reveal.h"

#include "core/quote_panel.h"
#include "core/text_normalisation.h"

namespace pelorine::progress {

std::string QuoteRevealText(std::string_view quote, std::string_view word, std::string_view language) {
  for (const std::string& piece : core::SplitQuote(quote)) {
    // Only the piece is normalised here, so word must arrive already upper-cased for the same
    // language.
    if (core::MakeWordUpper(core::RemoveSpecialChars(piece), language) == word) return piece;
  }
  return std::string(word);
}

}  // namespace pelorine::progress
