/*
 * Runs a small letter game on a 3x3 grid, where a cell number from 0 to 8 indexes both the letters
 * and the tile nodes. Start looks up the nodes, wires the buttons and starts the task that builds
 * the tiles. From then on Update feeds the pointer to Touch, which collects cells into the
 * selection, and the release hands that selection to Judge, which spells and clears it. StateJson
 * and CellPosition let a script read the state and find the tiles.
 */
#include "app/demo_page.h"

#include <algorithm>
#include <cmath>

#include "engine/json_writer.h"

namespace pelorine::app {
namespace {

constexpr std::string_view kTileTag = "LetterButtonTag";

}  // namespace

void DemoPage::Start() {
  coinText_ = FindNode("coinText");
  wordText_ = FindNode("wordText");
  settingsPanel_ = FindNode("settingsPanel");
  letterPanel_ = FindNode("letterPanel");
  const auto bind = [this](std::string_view name, void (DemoPage::*handler)()) {
    // The handler is captured by value because the click comes long after this call has returned.
    // A scene without the named button just goes unwired.
    if (engine::Node* button = FindNode(name)) button->onClick = [this, handler] { (this->*handler)(); };
  };
  bind("playButton", &DemoPage::PlayButtonClick);
  bind("settingsButton", &DemoPage::SettingsButtonClick);
  bind("closeButton", &DemoPage::CloseButtonClick);
  if (engine::Node* halo = FindNode("halo")) {
    // Linear easing keeps the speed even, so no slowing shows where one turn meets the next.
    RotateBy(*halo, 360, 4).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
  }
  StartTask(BuildGrid());
}

engine::Task DemoPage::BuildGrid() {
  if (letterPanel_ == nullptr) co_return;
  for (std::size_t cell = 0; cell < letters_.size(); ++cell) {
    auto tile = GetEngine().Instantiate("letterTile", *letterPanel_);
    if (!tile) co_return;
    engine::Node* label = (*tile)->Find("letterLabel");
    if (label != nullptr) label->SetText(letters_.substr(cell, 1));
    // Tiles are appended in cell order, so a tile's index here is also its letter's index; Touch,
    // Judge and CellPosition rely on that.
    tiles_.push_back(*tile);
  }
  co_await engine::NextFrame();  // the grid layout places the tiles
  for (engine::Node* tile : tiles_) {
    const engine::Vec2 rest = tile->WorldPosition();
    tile->SetWorldPosition({rest.x, rest.y + 40});
    // The position read after the layout is the target, and the tile drops to it from 40 units
    // above. Read before the wait, it would not yet be the tile's place in the grid.
    MoveYTo(*tile, rest.y, 0.3f).SetEase(engine::Ease::InSine);
  }
}

void DemoPage::PlayButtonClick() {
  ++coins_;
  if (coinText_ != nullptr) {
    coinText_->SetText(std::to_string(coins_));
    PunchScale(*coinText_, {0.3f, 0.3f}, 0.3f);
  }
  GetEngine().Audio().Play(1, "sounds/coin");
}

void DemoPage::SettingsButtonClick() {
  if (settingsPanel_ != nullptr) settingsPanel_->SetActive(true);
}

void DemoPage::CloseButtonClick() {
  if (settingsPanel_ != nullptr) settingsPanel_->SetActive(false);
}

void DemoPage::Update() {
  // While paused, neither swipes nor the back key are handled.
  if (paused_) return;
  Touch();
  if (GetEngine().Input().BackPressed()) {
    // Back closes an open settings panel first and quits only when none is open.
    if (settingsPanel_ != nullptr && settingsPanel_->Active()) {
      settingsPanel_->SetActive(false);
    } else {
      GetEngine().Quit();
    }
  }
}

void DemoPage::Touch() {
  const engine::PointerInput& in = GetEngine().Input();
  if (in.WentDown() || in.IsHeld()) {
    engine::Node* hit = GetEngine().RayCast(in.Position(), kTileTag);
    if (hit == nullptr) return;
    const auto it = std::find(tiles_.begin(), tiles_.end(), hit);
    if (it == tiles_.end()) return;
    const int cell = static_cast<int>(it - tiles_.begin());
    // A new press drops any earlier selection, but only once it has hit a tile.
    if (in.WentDown()) selection_.clear();
    if (std::find(selection_.begin(), selection_.end(), cell) != selection_.end()) return;
    // Only straight runs of neighbours along the first step's axis.
    if (!selection_.empty()) {
      const int last = selection_.back();
      // The row check stops a step of 1 from wrapping: cells 2 and 3 differ by 1 but lie in rows 0
      // and 1.
      const bool sameRow = last / kSize == cell / kSize && std::abs(last - cell) == 1;
      const bool sameColumn = std::abs(last - cell) == kSize;
      if (!sameRow && !sameColumn) return;
      // The first step fixes the axis, 1 along a row or 3 down a column. After 0, 1 the step to 4
      // is 3, so it is refused, while 2 is accepted.
      if (selection_.size() >= 2 && std::abs(selection_[1] - selection_[0]) != std::abs(cell - last)) return;
    }
    selection_.push_back(cell);
    ScaleTo(*hit, 1.2f, 0.05f);
    hit->SetTrigger("TouchEnter");
  } else if (in.WentUp()) {
    Judge();
  }
}

void DemoPage::Judge() {
  std::string word;
  for (const int cell : selection_) {
    // Letters join in swipe order: cells 0, 3, 6 spell COS, and the same column swiped upwards
    // gives SOC, which is not in the list.
    word += letters_[static_cast<std::size_t>(cell)];
    ScaleTo(*tiles_[static_cast<std::size_t>(cell)], 1, 0.05f);
  }
  selection_.clear();
  // A release that selected nothing leaves the last word on show.
  if (word.empty()) return;
  if (wordText_ != nullptr) wordText_->SetText(word);
  static constexpr std::string_view kWords[] = {"CAT", "OWN", "SUN", "COS", "TNN"};
  const bool known = std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
  if (known && std::find(found_.begin(), found_.end(), word) == found_.end()) found_.push_back(word);
}

std::string DemoPage::StateJson() {
  std::vector<std::string> panels;
  if (const engine::Node* root = GetEngine().SceneRoot().Children().empty()
                                     ? nullptr
                                     : GetEngine().SceneRoot().Children().front().get()) {
    for (const auto& child : root->Children()) {
      if (child->Active() && child->Kind() == engine::NodeKind::Panel) panels.push_back(child->Name());
    }
  }
  std::vector<std::string> rows;
  rows.reserve(kSize);
  // Row r starts at letter r * 3, so row 1 is OWN.
  for (std::size_t r = 0; r < kSize; ++r) rows.push_back(letters_.substr(r * kSize, kSize));
  return engine::JsonObjectWriter()
      .Add("scene", GetEngine().SceneIndex())
      .Add("panels", panels)
      .Add("coins", coins_)
      .Add("word", wordText_ != nullptr ? wordText_->Text().text : std::string())
      .Add("found", found_)
      .Add("grid", rows)
      .Add("clock", GetEngine().Clock().Now().ToString())
      .Str();
}

// Gives nothing for a cell outside the grid or one whose tile has not been built yet.
std::optional<engine::Vec2> DemoPage::CellPosition(int cell) {
  if (cell < 0 || static_cast<std::size_t>(cell) >= tiles_.size()) return std::nullopt;
  return tiles_[static_cast<std::size_t>(cell)]->WorldPosition();
}

}  // namespace pelorine::app
