// The player's hand on the grid: pointer (or keys) to swipe selection, judging the
// lifted word, the found word's tiles and fall, praise and warnings.
#include <algorithm>

#include "game/game_page.h"
#include "game/tile_look.h"
#include "texts/text_keys.h"

namespace pelorine::game {
namespace {

// Limits the ray cast to letter tiles, so other nodes under the pointer do not start a swipe.
constexpr std::string_view kTileTag = "LetterButtonTag";

// Note 3 gives "sounds/note_sound_3"; callers leave out note 0, which stands for no sound.
std::string NoteClip(std::int32_t note) { return "sounds/note_sound_" + std::to_string(note); }

}  // namespace

// Runs the pointer's side of a swipe: a press opens the selection, holding extends it, and a
// release judges it. While the grid is being built or shuffled nothing is handled, so a swipe
// cannot pick tiles that are about to change place.
void GamePage::ControlTouchInput() {
  if (!gridView_.selection || gridView_.building || boosters_->State().shuffling) return;
  const engine::PointerInput& in = GetEngine().Input();
  core::SwipeSelection& selection = *gridView_.selection;
  if (gridView_.selectionByKeys) {
    // A swipe made by keys owns the selection until KeySelectionUp or KeySelectionCancel; without
    // this the idle pointer would fall through to the release below and end it.
    if (selection.IsSwipeTyping()) return;
    gridView_.selectionByKeys = false;  // a rebuild dropped it
  }
  if (in.WentDown()) {
    // A press during an open swipe does not restart it.
    if (selection.IsSwipeTyping()) return;
    std::optional<std::int32_t> buttonid;
    if (engine::Node* hit = GetEngine().RayCast(in.Position(), kTileTag)) {
      const auto& tiles = gridView_.LetterButton;
      const auto it = std::find(tiles.begin(), tiles.end(), hit);
      if (it != tiles.end()) {
        // gridView_.LetterButton and the grid's own LetterButton() share one index, so the
        // position of the hit node finds its Buttonid.
        buttonid = gridView_.grid.LetterButton()[static_cast<std::size_t>(it - tiles.begin())].Buttonid;
      }
    }
    // A press beside the tiles opens nothing, and the held branch then ignores the finger until
    // the next press.
    if (!buttonid) return;
    ApplySelectionChange(selection.PointerDown(gridView_.grid, buttonid));
  } else if (in.IsHeld()) {
    if (!selection.IsSwipeTyping()) return;
    ApplySelectionChange(selection.PointerHeld(gridView_.grid, {in.Position().x, in.Position().y}));
  } else if (in.WentUp() || selection.IsSwipeTyping()) {
    // Also a release this loop did not see (the grid was busy that frame):
    // a selection never outlives the finger.
    ReleaseSelection();
  }
}

// Shared end of pointer and key swipes.
void GamePage::ReleaseSelection() {
  core::SwipeSelection& selection = *gridView_.selection;
  // Read before PointerUp, while the swipe is still open.
  const std::int32_t last = selection.previouslettersid();
  const core::EnteredWord entered = selection.PointerUp();
  if (entered.word.empty()) return;
  // Only the newest tile is still enlarged, since ApplySelectionChange shrinks each one when the
  // next is added. The lookup gives -1 for an empty cell.
  if (const std::int32_t tile = last >= 0 ? gridView_.grid.TileAt(last) : -1; tile >= 0) {
    ScaleTo(*gridView_.LetterButton[static_cast<std::size_t>(tile)], 1, 0.05f);
  }
  JudgeWord(entered);
  RefreshWordField();
}

bool GamePage::KeySelecting() const {
  return gridView_.selectionByKeys && gridView_.selection && gridView_.selection->IsSwipeTyping();
}

// Starts a swipe from the keys under the same conditions as a press, and also needs
// GridTakesInput. Returns whether a swipe is now open; false also covers a cell outside the grid
// or without a tile.
bool GamePage::KeySelectionDown(std::int32_t cell) {
  if (!gridView_.selection || gridView_.building || boosters_->State().shuffling || !GridTakesInput()) {
    return false;
  }
  core::SwipeSelection& selection = *gridView_.selection;
  const core::LetterGrid& grid = gridView_.grid;
  if (selection.IsSwipeTyping() || cell < 0 || cell >= grid.CellCount()) return false;
  const std::int32_t tile = grid.TileAt(cell);
  if (tile < 0) return false;
  // As a press on that tile: the tile says which cell it stands in.
  ApplySelectionChange(
      selection.PointerDown(grid, grid.LetterButton()[static_cast<std::size_t>(tile)].Buttonid));
  // Taken from the selection itself and not assumed, as PointerDown has the last word on whether a
  // swipe began.
  gridView_.selectionByKeys = selection.IsSwipeTyping();
  return gridView_.selectionByKeys;
}

void GamePage::KeySelectionHeld(std::int32_t cell) {
  if (!KeySelecting() || cell < 0 || static_cast<std::size_t>(cell) >= gridView_.letterstransformx.size()) {
    return;
  }
  const auto i = static_cast<std::size_t>(cell);
  // The cell's stored position is passed as if the finger were there, so keys and pointer go
  // through the same selection rules. Both coordinate lists are indexed by cell.
  ApplySelectionChange(gridView_.selection->PointerHeld(
      gridView_.grid, {gridView_.letterstransformx[i], gridView_.letterstransformy[i]}));
}

void GamePage::KeySelectionUp() {
  if (!KeySelecting()) return;
  // Cleared before judging, so KeySelecting is already false while the word is handled.
  gridView_.selectionByKeys = false;
  ReleaseSelection();
}

// Ends the key swipe without judging it: PointerUp hands back the cells, and IncorrectAll restores
// their tiles, with no sound, shake or bonus.
void GamePage::KeySelectionCancel() {
  if (!KeySelecting()) return;
  gridView_.selectionByKeys = false;
  const core::EnteredWord entered = gridView_.selection->PointerUp();
  IncorrectAll(entered.cells);
  RefreshWordField();
}

// Turns the selection's reported steps into looks, scales and sounds. Swiping from cell 4 to cell
// 5 gives a step for 4 without a previous cell, which grows tile 4 to 1.2, then a step for 5 with
// previous 4, which grows tile 5 and brings tile 4 back to 1. Only the newest tile therefore
// stands out.
void GamePage::ApplySelectionChange(const core::SelectionChange& change) {
  if (change.anchorNote != 0) PlaySound(1, NoteClip(change.anchorNote));
  const core::LetterGrid& grid = gridView_.grid;
  for (const core::SelectionStep& step : change.steps) {
    const std::int32_t tile = step.cell >= 0 && step.cell < grid.CellCount() ? grid.TileAt(step.cell) : -1;
    // Steps name cells, and a cell may hold no tile; such a step is dropped along with its note.
    if (tile < 0) continue;
    engine::Node& node = *gridView_.LetterButton[static_cast<std::size_t>(tile)];
    if (step.kind == core::SelectionStep::Kind::Added) {
      node.SetTrigger("TouchEnter");
      SetTileLook(node, TileLook::Selected);
      ScaleTo(node, 1.2f, 0.05f);
      // The first letter of a swipe has no previous cell.
      const bool hasPrevious = step.previous >= 0 && step.previous < grid.CellCount();
      if (const std::int32_t previous = hasPrevious ? grid.TileAt(step.previous) : -1; previous >= 0) {
        engine::Node& before = *gridView_.LetterButton[static_cast<std::size_t>(previous)];
        before.SetTrigger("TouchLeave");
        ScaleTo(before, 1, 0.05f);
      }
    } else {
      node.SetTrigger("ReleaseWrong");
      SetTileLook(node, TileLook::Normal);
      if (step.lastOfSelection) ScaleTo(node, 1, 0.05f);
    }
    if (step.note != 0) PlaySound(1, NoteClip(step.note));
  }
  RefreshWordField();
}

void GamePage::RefreshWordField() {
  engine::Node* field = W("wordFieldButton");
  if (field == nullptr) return;
  const std::string word = gridView_.selection ? gridView_.selection->s_enteredWord() : std::string();
  // An empty word hides the field, which also clears it after a release.
  field->SetActive(!word.empty());
  if (engine::Node* text = W("wordFieldText")) text->SetText(word);
}

void GamePage::JudgeWord(const core::EnteredWord& entered) {
  // A loadlevel of -1 means no particular level was chosen, so the player's own level number
  // counts.
  const std::int32_t level = flow_.loadlevel == -1 ? flow_.userlevelno : flow_.loadlevel;
  const core::Judgement judgement = JudgeEnteredWord(words_, flow_.WordListForSelectedLanguage, entered.word,
                                                     entered.cells, gridView_.grid.constcolumn(), level);
  switch (judgement.verdict) {
    case core::Verdict::Found:
      FoundWord(judgement, entered);
      // Leaves before IncorrectAll: the found tiles are fading, and after the drop their cells may
      // hold other tiles, which would be reset by mistake.
      return;
    case core::Verdict::AlreadyFoundBonus:
      showWarning(core::AlreadyFoundWarning(Text(texts::text_keys::kHasbeenfound1), entered.word,
                                            Text(texts::text_keys::kHasbeenfound2)),
                  3);
      break;
    // A bonus word stays on the grid: its letters fly to the bucket and the tiles then go back to
    // normal below.
    case core::Verdict::NewBonus:
      if (engine::Node* counter = W("hintBucketText")) counter->SetText(std::to_string(judgement.bonusCount));
      PlaySound(1, "sounds/alternativeWordSound");
      if (engine::Node* bucket = W("bucketPunchImage")) FlyLettersToTarget(entered.cells, *bucket);
      break;
    case core::Verdict::Rejected:
      // No word: the tiles shake their head, unless it was a single tap.
      if (entered.cells.size() > 1) ShakeTiles(entered.cells);
      break;
  }
  IncorrectAll(entered.cells);
}

void GamePage::ShakeTiles(std::span<const std::int32_t> cells) {
  PlaySound(1, "sounds/wrongWordSound");
  for (const std::int32_t cell : cells) {
    const std::int32_t tile = gridView_.grid.TileAt(cell);
    if (tile < 0) continue;
    const auto index = static_cast<std::size_t>(tile);
    // The shake swings around where the tile rests: a drop-in still running
    // lands first, or the shake would bring the tile back to mid-drop.
    gridView_.tileMove[index].Complete();
    // A shake still running is finished first for the same reason, so quick wrong swipes do not
    // shift the tile step by step.
    gridView_.tileShake[index].Complete();
    // The swing is sideways only, 12% of the tile's width: 12 units for a tile 100 wide.
    gridView_.tileShake[index] = ShakePosition(*gridView_.LetterButton[index],
                                               engine::Vec2{gridView_.buttonwidth * 0.12f, 0}, 0.35f, 24);
  }
}

// Undoes the selected look on the given cells. ShowMarks has to come after the loop, because the
// loop paints marked tiles blue as well.
void GamePage::IncorrectAll(std::span<const std::int32_t> cells) {
  for (const std::int32_t cell : cells) {
    const std::int32_t tile = gridView_.grid.TileAt(cell);
    if (tile < 0) continue;
    engine::Node& node = *gridView_.LetterButton[static_cast<std::size_t>(tile)];
    node.SetTrigger("ReleaseWrong");
    SetTileLook(node, TileLook::Normal);
    ScaleTo(node, 1, 0.05f);
  }
  // Finder marks stay orange through a wrong swipe.
  boosters_->ShowMarks();
}

// Works in a fixed order: what needs the tiles by cell, such as the letters' flight, the centres
// for the burst and the fade, comes before RemoveFoundTiles, after which those cells no longer
// lead to the found tiles. The drop is worked out last, from the emptied cells.
void GamePage::FoundWord(const core::Judgement& judgement, const core::EnteredWord& entered) {
  if (quoteView_.panel) {
    const auto& dict = quoteView_.panel->dict();
    if (const auto slot = dict.find(judgement.word); slot != dict.end()) {
      FlyLettersToQuote(entered.cells, slot->second, judgement.word);
    }
  }
  if (judgement.closeTutorial) HideTutorial();
  std::vector<engine::Vec2> centres;
  for (const std::int32_t cell : entered.cells) {
    const std::int32_t tile = gridView_.grid.TileAt(cell);
    if (tile < 0) continue;
    engine::Node& node = *gridView_.LetterButton[static_cast<std::size_t>(tile)];
    centres.push_back(node.WorldPosition());
    node.SetTrigger("ReleaseCorrect");
    SetTileLook(node, TileLook::Found);
    // A fading tile must not be hit by the next press.
    node.hasCollider = false;
    FadeTo(node, 0, 0.2f);
    // Shrinks long after the 0.2 fade has ended, so the player does not see it.
    ScaleTo(node, 0, 0.01f).SetDelay(0.7f);
  }
  PlaySound(1, "sounds/correctSound");
  StartTask(BurstTiles(std::move(centres)));
  gridView_.grid.RemoveFoundTiles(entered.cells);
  const std::vector<core::TileMove> moves = gridView_.grid.DropTilesAbove(entered.cells);
  if (!judgement.praiseKey.empty()) ShowPraise(judgement.praiseKey);
  boosters_->UnmarkTiles();
  if (moves.empty()) {
    // With nothing to fall AnimateMoves is not called, so the flag is set here directly.
    gridView_.movebitti = 1;
  } else {
    AnimateMoves(moves, true);
  }
}

void GamePage::ShowPraise(std::string_view key) {
  engine::Node* panel = W("harikaPanel");
  engine::Node* text = W("harikaText");
  if (panel == nullptr || text == nullptr) return;
  panel->SetActive(true);
  // The closing call below leaves the panel at scale 0, so it is restored before each showing.
  panel->scale = {1, 1};
  text->SetText(Text(key));
  text->scale = {0, 0};
  FadeTo(*panel, 0.2f, 0.05f);
  ScaleTo(*text, 1, 0.1f).OnComplete([this, text] { ShakeScale(*text, 0.5f, 0.2f, 3, 3, true); });
  // Starts at 0.8 and takes 0.2, so the text is gone at 1.0, just when the delayed call hides the
  // panel.
  ScaleTo(*text, 0, 0.2f).SetDelay(0.8f);
  PlaySound(1, "sounds/harikaSound");
  DelayedCall(1, [panel] {
    panel->scale = {0, 0};
    panel->SetActive(false);
  });
}

void GamePage::showWarning(std::string_view warning, float delay) {
  engine::Node* panel = W("warningPanel");
  engine::Node* top = W("topBarPanel");
  warningText_ = std::string(warning);
  if (engine::Node* text = W("warningText")) text->SetText(warning);
  if (panel == nullptr || top == nullptr) return;
  const float rest = 400;  // out of view above the top bar
  // Just under the top bar with a gap of 20: a bar 100 high gives -120.
  const float shown = -top->Size().y - 20;
  panel->SetActive(true);
  AnchorMoveTo(*panel, {panel->anchoredPosition.x, shown}, 0.3f).SetEase(engine::Ease::InSine);
  // Each warning takes a new number, and its delayed call clears the text only if no later warning
  // came. If warning 2 arrives while 1 is waiting, the call of 1 finds 2 and leaves the newer
  // text.
  const int generation = ++warningGeneration_;
  // The slide in takes 0.3, so adding it gives the full delay at rest: a delay of 3 starts the way
  // back at 3.3.
  DelayedCall(delay + 0.3f, [this, panel, rest, generation] {
    if (generation == warningGeneration_) warningText_.clear();
    AnchorMoveTo(*panel, {panel->anchoredPosition.x, rest}, 0.3f).SetEase(engine::Ease::InSine);
  });
}

}  // namespace pelorine::game
