// The quote panel on screen: one slot per quote word, placed in its row, and
// the reveal of a found word.
#include <algorithm>
#include <array>

#include "core/quote_fit.h"
#include "core/text_normalisation.h"
#include "game/game_page.h"
#include "progress/quote_reveal.h"

namespace pelorine::game {
namespace {

// Measured text plus room for bold glyphs, so a slot never wraps its word.
void FitText(const engine::Canvas& canvas, engine::Node& text) {
  text.SetSize({core::QuoteSlotWidth(canvas.PreferredWidth(text), text.Text().bold, 0), text.Size().y});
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

// Once every slot is placed: one font size for the whole quote, the largest
// at which its widest row fits the panel, whatever its words show once found;
// the longest quotes flow into as many rows as they need at the smallest size.
void GamePage::FitQuoteToPanel() {
  std::array<engine::Node*, 3> sceneRows{W("foundWordRow1Panel"), W("foundWordRow2Panel"),
                                         W("foundWordRow3Panel")};
  engine::Node* panelNode = W("foundWordsPanel");
  if (!quoteView_.panel || panelNode == nullptr ||
      std::find(sceneRows.begin(), sceneRows.end(), nullptr) != sceneRows.end()) {
    return;
  }
  if (quoteView_.rowTops.empty()) {
    for (engine::Node* row : sceneRows) quoteView_.rowTops.push_back(row->anchoredPosition.y);
  }
  for (std::size_t r = 0; r < sceneRows.size(); ++r) sceneRows[r]->anchoredPosition.y = quoteView_.rowTops[r];

  const engine::Canvas& canvas = GetEngine().GetCanvas();
  const auto pieces = core::SplitQuote(flow_.quote);
  const auto& model = quoteView_.panel->WordPanel();
  std::vector<core::QuoteSlotText> slots;
  std::vector<std::int32_t> rowOf;
  std::string language;
  const std::size_t count = std::min(model.size(), quoteView_.WordPanel.size());
  for (std::size_t i = 0; i < count; ++i) {
    engine::Node* text = quoteView_.WordPanel[i]->Find("slotText");
    const engine::LayoutPart& box = quoteView_.WordPanel[i]->Layout();
    core::QuoteSlotText measured{model[i].text, "", 0, false, box.padLeft + box.padRight};
    if (text != nullptr) {
      language = text->Text().language;
      measured.fontSize = text->Text().fontSize;
      measured.bold = text->Text().bold;
    }
    if (model[i].kind == core::SlotKind::Empty && i < pieces.size()) {
      measured.revealed = progress::QuoteRevealText(
          flow_.quote, core::NormaliseWord(pieces[i], flow_.user_language), flow_.user_language);
    }
    slots.push_back(std::move(measured));
    rowOf.push_back(model[i].row);
  }
  const auto measure = [&](std::string_view t, float size, bool bold) {
    return canvas.MeasureText(t, size, language, bold);
  };
  engine::Node& firstRow = *sceneRows[0];
  const core::QuoteLayout layout = core::LayOutQuote(
      slots, rowOf, firstRow.Size().x, firstRow.Layout().spacingX, kMinimumQuoteFontSize, measure);
  quoteView_.fontScale = layout.scale;
  quoteView_.rowCount = layout.rowCount;

  std::vector<engine::Node*> rows(sceneRows.begin(), sceneRows.end());
  for (std::int32_t extra = 3; extra < layout.rowCount; ++extra) {
    auto row = GetEngine().Instantiate("quoteRow", *panelNode);
    if (!row) break;
    quoteView_.extraRows.push_back(*row);
    rows.push_back(*row);
  }
  if (layout.rowCount > 3) {
    // Below the subject line, evenly down to the panel's lower edge.
    const float top = quoteView_.rowTops[0];
    const float step = (panelNode->Size().y + top - 20) / static_cast<float>(layout.rowCount);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      rows[r]->anchoredPosition.y = top - step * static_cast<float>(r);
      rows[r]->SetSize({firstRow.Size().x, step});
      rows[r]->EditLayout().spacingX = firstRow.Layout().spacingX;
    }
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    rows[r]->EditLayout().spacingX = firstRow.Layout().spacingX * layout.scale;
  }
  for (std::size_t i = 0; i < count; ++i) {
    engine::Node& slot = *quoteView_.WordPanel[i];
    const auto row =
        static_cast<std::size_t>(std::clamp(layout.rowOf[i], 1, static_cast<std::int32_t>(rows.size())));
    if (row != static_cast<std::size_t>(rowOf[i])) slot.Reparent(*rows[row - 1]);
    if (layout.scale >= 1) continue;
    engine::LayoutPart& box = slot.EditLayout();
    box.padLeft *= layout.scale;
    box.padRight *= layout.scale;
    slot.SetSize({slot.Size().x, slot.Size().y * std::max(layout.scale, 0.5f)});
    if (engine::Node* text = slot.Find("slotText")) {
      text->EditText().fontSize *= layout.scale;
      text->SetSize({text->Size().x, text->Size().y * std::max(layout.scale, 0.5f)});
      FitText(canvas, *text);
    }
  }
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
  for (engine::Node* row : quoteView_.extraRows) GetEngine().Destroy(*row);
  quoteView_.extraRows.clear();
  quoteView_.rowCount = 0;
  quoteView_.fontScale = 1;
  quoteView_.WordPanel.clear();
  quoteView_.shownText.clear();
  quoteView_.greenWords.clear();
  quoteView_.panel.reset();
}

}  // namespace pelorine::game
