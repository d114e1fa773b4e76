/*
 * Turns a quote into an ordered list of slots. FillQuotePanel splits the quote, classifies each
 * piece against two word lists that shrink as words are matched, and adds the pieces in reading
 * order. That order matters: a slot's row comes from a running count that each added word
 * advances.
 */
#include "core/quote_panel.h"

#include <algorithm>

#include "core/text_normalisation.h"
#include "core/utf8.h"

namespace pelorine::core {

std::string_view SlotKindName(SlotKind kind) {
  switch (kind) {
    case SlotKind::Empty:
      return "empty";
    case SlotKind::Found:
      return "found";
    case SlotKind::Normal:
      break;
  }
  return "normal";
}

std::vector<std::string> SplitQuote(std::string_view quote) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = quote.find(' ', start);
    pieces.emplace_back(
        quote.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
    // Tested after the piece is stored, so the last piece is kept and a trailing space leaves an
    // empty one.
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  return pieces;
}

QuoteWord ClassifyQuoteWord(std::string_view piece, std::vector<std::string>& toPlace,
                            std::vector<std::string>& kayitliBulunanKelimeler, std::string_view language) {
  std::string w = RemoveSpecialChars(piece);
  // Both lists are searched for this upper-case form, so their words must be in upper case by the
  // same language's rules.
  const std::string k = MakeWordUpper(w, language);
  if (const auto it = std::find(toPlace.begin(), toPlace.end(), k); it != toPlace.end()) {
    toPlace.erase(it);
    return {SlotKind::Empty, std::move(w)};
  }
  if (const auto it = std::find(kayitliBulunanKelimeler.begin(), kayitliBulunanKelimeler.end(), k);
      it != kayitliBulunanKelimeler.end()) {
    kayitliBulunanKelimeler.erase(it);
    return {SlotKind::Found, std::move(w)};
  }
  return {SlotKind::Normal, std::string(piece)};
}

QuotePanel::QuotePanel(std::string_view quote, std::string language)
    : quoteLength_(Utf16Length(quote)), language_(std::move(language)) {}

const QuoteSlot& QuotePanel::AddWordFoundWordPanel(std::string_view word, SlotKind type) {
  const bool longQuote = quoteLength_ > 120;
  const std::int32_t first = longQuote ? 59 : 44;
  const std::int32_t second = longQuote ? 108 : 81;
  const auto length = static_cast<std::int32_t>(Utf16Length(word));
  const std::int32_t total = foundpanellettercount_ + length;

  QuoteSlot slot;
  slot.index = static_cast<std::int32_t>(slots_.size());
  // The total includes the new word, so a word that would reach the limit moves down whole: after
  // a count of 41, five letters make 46, past 44, and go to row 2.
  slot.row = total < first ? 1 : (total < second ? 2 : 3);
  slot.large = quoteLength_ < 115;
  slot.hiddenTemplate = type != SlotKind::Normal;
  slot.kind = type;
  switch (type) {
    case SlotKind::Normal:
      slot.text = std::string(word);
      break;
    case SlotKind::Empty:
      for (std::int32_t i = 0; i < length; ++i) slot.text += "\u2022";
      // Adding the same hidden word again would point its entry at the later slot.
      dict_[MakeWordUpper(word, language_)] = slot.index;
      break;
    case SlotKind::Found:
      slot.text = std::string(word);
      slot.green = true;
      break;
  }
  // The extra one stands for the space after the word; an empty piece therefore still advances the
  // count by one.
  foundpanellettercount_ += length + 1;
  if (slot.row == 3) ++foundpanel3slotcount_;
  slots_.push_back(std::move(slot));
  // The reference lasts only until the next add, which may reallocate the vector.
  return slots_.back();
}

QuotePanel FillQuotePanel(std::string_view quote, const std::vector<std::string>& kalanKelimeler,
                          std::vector<std::string> kayitliBulunanKelimeler, const std::string& language) {
  QuotePanel panel(quote, language);
  // Classifying erases matched words, so it works on a copy and the caller's list stays whole.
  std::vector<std::string> toPlace = kalanKelimeler;
  for (const auto& piece : SplitQuote(quote)) {
    const auto word = ClassifyQuoteWord(piece, toPlace, kayitliBulunanKelimeler, language);
    panel.AddWordFoundWordPanel(word.word, word.kind);
  }
  return panel;
}

}  // namespace pelorine::core
