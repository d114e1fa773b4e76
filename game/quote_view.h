// State of the quote panel on screen: the model panel and one node per slot.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/quote_panel.h"

namespace pelorine::engine {
class Node;
}

namespace pelorine::game {

// The smallest quote letters still read comfortably on a phone, in canvas units.
inline constexpr float kMinimumQuoteFontSize = 26;
// The quote panel holds this many rows of the smallest letters.
inline constexpr std::int32_t kMaxQuoteRows = 5;

struct QuoteViewState {
  std::optional<core::QuotePanel> panel;
  std::vector<engine::Node*> WordPanel;  // slot nodes, in quote order
  std::vector<std::string> shownText;    // what each slot shows now (for the state line)
  std::vector<std::string> greenWords;   // slots shown green: found before or now
  std::int32_t pendingSlots = 0;         // slots still being added
  float fontScale = 1;                   // the quote's letters, against the templates' size
  std::int32_t rowCount = 0;             // rows the slots use
  std::vector<engine::Node*> extraRows;  // rows past the scene's three, for the longest quotes
  std::vector<float> rowTops;            // the scene rows' places, as the scene has them
};

}  // namespace pelorine::game
