// Showing, enabling and labelling a widget that a scene may lack: every
// screen of the game scene looks its widgets up by name and goes on without
// one that is missing.
#pragma once

#include <string_view>

#include "engine/node.h"

namespace pelorine::game {

inline void Show(engine::Node* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}
inline void Enable(engine::Node* node, bool enabled) {
  if (node != nullptr) node->interactable = enabled;
}
inline void SetText(engine::Node* node, std::string_view text) {
  if (node != nullptr) node->SetText(text);
}

}  // namespace pelorine::game
