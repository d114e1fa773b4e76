// The quote panel on screen: one slot per quote word, placed in its row, and
// the reveal of a found word.
#include "game/game_page.h"

namespace pelorine::game {
namespace {

// Measured text plus room for bold glyphs, so a slot never wraps its word.
void FitText(const engine::Canvas& canvas, engine::Node& text) {
  const float width = canvas.PreferredWidth(text);
  text.SetSize({width * (text.Text().bold ? 1.12f : 1.04f) + 8, text.Size().y});
}

}  // namespace

engine::Task GamePage::AddWordFoundWordPanel(std::string word, core::SlotKind type) {
  if (!quoteView_.panel) co_return;
  const core::QuoteSlot& slot = quoteView_.panel->AddWordFoundWordPanel(word, type);
  engine::Node* row = W("foundWordRow" + std::to_string(slot.row) + "Panel");
  if (row == nullptr) co_return;
  std::string name = slot.hiddenTemplate ? "hiddenWordSlot" : "quoteWordSlot";
  if (slot.large) name += "Large";
  auto node = GetEngine().Instantiate(name, *row);
  if (!node) co_return;
  engine::Node* text = (*node)->Find("slotText");
  if (text != nullptr) {
    text->SetText(slot.text);
    FitText(GetEngine().GetCanvas(), *text);
    if (slot.green)
      text->TextColor() = {core::kFoundWordColour[0], core::kFoundWordColour[1], core::kFoundWordColour[2],
                           255};
  }
  if (slot.green) (*node)->image.color.a = 0;
  quoteView_.WordPanel.push_back(*node);
  quoteView_.shownText.push_back(slot.text);
  if (slot.green) quoteView_.greenWords.push_back(slot.text);
}

void GamePage::RevealQuoteWord(std::int32_t slot, std::string_view shown) {
  const auto index = static_cast<std::size_t>(slot);
  if (index >= quoteView_.WordPanel.size()) return;
  engine::Node& node = *quoteView_.WordPanel[index];
  node.image.color.a = 0;
  node.EditLayout().padLeft = node.EditLayout().padRight = 0;
  if (engine::Node* text = node.Find("slotText")) {
    text->SetText(shown);
    FitText(GetEngine().GetCanvas(), *text);
    text->TextColor() = {core::kFoundWordColour[0], core::kFoundWordColour[1], core::kFoundWordColour[2],
                         255};
  }
  quoteView_.shownText[index] = std::string(shown);
  quoteView_.greenWords.emplace_back(shown);
}

void GamePage::DestroyQuoteSlots() {
  for (engine::Node* slot : quoteView_.WordPanel) GetEngine().Destroy(*slot);
  quoteView_.WordPanel.clear();
  quoteView_.shownText.clear();
  quoteView_.greenWords.clear();
  quoteView_.panel.reset();
}

}  // namespace pelorine::game
