// State of the quote panel on screen: the model panel and one node per slot.
#pragma once

#include <optional>
#include <vector>

#include "core/quote_panel.h"

namespace pelorine::engine {
class Node;
}

namespace pelorine::game {

struct QuoteViewState {
  std::optional<core::QuotePanel> panel;
  std::vector<engine::Node*> WordPanel;  // slot nodes, in quote order
  std::vector<std::string> shownText;    // what each slot shows now (for the state line)
  std::vector<std::string> greenWords;   // slots shown green: found before or now
  std::int32_t pendingSlots = 0;         // slots still being added
};

}  // namespace pelorine::game
