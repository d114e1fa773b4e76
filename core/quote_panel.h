// The quote panel's model: which quote words are hidden, which row of three
// each slot goes to, which template it uses and what it shows.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelorine::core {

enum class SlotKind { Normal, Empty, Found };

// "normal", "empty" or "found".
std::string_view SlotKindName(SlotKind kind);

// The quote's pieces split at single spaces; an empty piece between two spaces counts.
std::vector<std::string> SplitQuote(std::string_view quote);

struct QuoteWord {
  SlotKind kind = SlotKind::Normal;
  std::string word;  // hidden kinds: without punctuation; normal: the piece as written
};

// Classifies one piece: a hidden word still to place is "empty" (one occurrence
// leaves `toPlace`), else a word found in the saved play is "found" (one
// occurrence leaves `kayitliBulunanKelimeler`), else "normal".
QuoteWord ClassifyQuoteWord(std::string_view piece, std::vector<std::string>& toPlace,
                            std::vector<std::string>& kayitliBulunanKelimeler, std::string_view language);

// Text colour of a word found in the saved play, RGB at full opacity.
inline constexpr std::uint8_t kFoundWordColour[3] = {25, 255, 25};

struct QuoteSlot {
  std::int32_t index = 0;
  std::int32_t row = 1;         // 1 … 3
  bool large = false;           // the large template, for quotes under 115 characters
  bool hiddenTemplate = false;  // the boxed template of hidden words
  SlotKind kind = SlotKind::Normal;
  std::string text;    // what the slot shows (bullets for "empty")
  bool green = false;  // "found": green text (25, 255, 25), background transparent
};

class QuotePanel {
 public:
  QuotePanel(std::string_view quote, std::string language);

  // Adds one slot at the end of the panel and returns it.
  const QuoteSlot& AddWordFoundWordPanel(std::string_view word, SlotKind type);

  [[nodiscard]] const std::vector<QuoteSlot>& WordPanel() const { return slots_; }
  [[nodiscard]] const std::map<std::string, std::int32_t>& dict() const { return dict_; }
  [[nodiscard]] std::int32_t foundpanellettercount() const { return foundpanellettercount_; }
  [[nodiscard]] std::int32_t foundpanel3slotcount() const { return foundpanel3slotcount_; }
  // The third row is hidden when no slot went there.
  [[nodiscard]] bool ThirdRowHidden() const { return foundpanel3slotcount_ == 0; }

 private:
  std::size_t quoteLength_ = 0;  // UTF-16 code units
  std::string language_;
  std::vector<QuoteSlot> slots_;
  std::map<std::string, std::int32_t> dict_;
  std::int32_t foundpanellettercount_ = 0;
  std::int32_t foundpanel3slotcount_ = 0;
};

// Classifies every piece of the quote and adds its slot, as the level set-up does.
QuotePanel FillQuotePanel(std::string_view quote, const std::vector<std::string>& kalanKelimeler,
                          std::vector<std::string> kayitliBulunanKelimeler, const std::string& language);

}  // namespace pelorine::core
