// The grid on screen: cell sizing, the first build with its drop-in, the
// shuffle rebuild with flying tile copies, and the tile slides of a fall.
#include <algorithm>
#include <cmath>
#include <random>

#include "core/drop_in.h"
#include "core/grid_checks.h"
#include "core/random_draws.h"
#include "game/game_page.h"
#include "game/tile_look.h"
#include "progress/ads_rules.h"

namespace pelorine::game {
namespace {

// GetGrid puts this tag on the tiles it builds; ShuffleRebuild does not set it on the flying
// copies.
constexpr std::string_view kTileTag = "LetterButtonTag";

}  // namespace

// The look's number is the index into kTileLooks, so the enum and the table must keep the same
// order. Letter, size and place are left alone, which lets the flying copies use this too.
void SetTileLook(engine::Node& tile, TileLook look) {
  const TileColours& colours = kTileLooks[static_cast<std::size_t>(look)];
  tile.image.sprite = std::string(colours.sprite);
  tile.image.color = colours.tint;
  if (engine::Node* label = tile.Find("letterLabel")) label->TextColor() = colours.letter;
}

void GamePage::ApplyCellSizing() {
  const core::LetterGrid probe;
  const auto screen = GetEngine().Screen();
  const engine::Canvas& canvas = GetEngine().GetCanvas();
  core::CellSizingInput in;
  in.dpi = screen.dpi;
  // The sizing works in a 2340-unit height; a screen taller than the
  // reference is measured by the canvas it gets, 1080 units wide.
  in.canvasScale = canvas.ScaleFactor();
  in.screenWidth = canvas.Size().x;
  in.screenHeight = engine::Canvas::kReferenceHeight;
  in.rows = flow_.templogo.row;
  in.columns = flow_.templogo.column;
  in.adsInitialized = ads_->AdServiceInitialized();
  in.isTablet = ads_->IsTablet();
  in.adsOff = !progress::AdsOn(ads_->Premium(), flow_.userlevelno);
  gridView_.sizing = core::ComputeCellSizing(in);
  ads_->SetBannerSpace(gridView_.sizing.admob_yukseklik, gridView_.sizing.bottomOffset);
  // A reference, so the shifts below also change the sizing kept in gridView_ and not just a local
  // copy.
  core::CellSizing& s = gridView_.sizing;
  // On a canvas taller than the reference the grid and the boosters keep to
  // the bottom, as the quote keeps to the top.
  const float extra = std::max(0.0f, (canvas.Size().y - engine::Canvas::kReferenceHeight) / 2);
  // Half the surplus is how far the bottom edge moves away from the centre. With a reference of
  // 2340 and a canvas 2600 high, extra is 130 and both panels go down by 130; a canvas no taller
  // than the reference gives 0.
  s.lettersPanelY -= extra;
  s.hintPanelY -= extra;
  gridView_.buttonwidth = s.buttonwidth;
  if (engine::Node* panel = W("letterPanel")) {
    panel->SetSize({s.lettersPanelWidth, s.lettersPanelHeight});
    panel->anchoredPosition.y = s.lettersPanelY;
  }
  if (engine::Node* back = W("letterPanelBack")) {
    // The backing is 40 units larger each way, which leaves a rim of 20 on every side when both
    // are centred alike.
    back->SetSize({s.lettersPanelWidth + 40, s.lettersPanelHeight + 40});
    back->anchoredPosition.y = s.lettersPanelY;
  }
  if (engine::Node* hints = W("hintPanel")) hints->anchoredPosition.y = s.hintPanelY;
  const float bw = s.buttonwidth;
  const std::int32_t rows = in.rows;
  const std::int32_t columns = in.columns;
  gridView_.restLocal.clear();
  for (std::int32_t r = 0; r < rows; ++r) {
    for (std::int32_t c = 0; c < columns; ++c) {
      // Cells are stored row by row from the top left, so cell (r, c) has index r * columns + c,
      // and the grid is centred on the panel's origin. With a width of 100, four columns lie at x
      // = -150, -50, 50 and 150, and two rows at y = 50 and -50.
      gridView_.restLocal.push_back({(static_cast<float>(c) - static_cast<float>(columns - 1) / 2) * bw,
                                     (static_cast<float>(rows - 1) / 2 - static_cast<float>(r)) * bw});
    }
  }
}

// Tile i stands in cell i: shown with its letter, or hidden when the cell is empty.
void GamePage::LayOutTiles() {
  const float bw = gridView_.buttonwidth;
  // The letter size follows the cell: a width of 140 gives 100. ShuffleRebuild uses the same
  // formula, so a copy looks like its tile; change both together.
  const auto fontSize = static_cast<float>(std::nearbyint(bw / 1.4f));
  for (std::size_t i = 0; i < gridView_.LetterButton.size(); ++i) {
    engine::Node& tile = *gridView_.LetterButton[i];
    // A tween still running would go on moving the tile after it has been placed, so both are
    // finished before the position is set.
    gridView_.tileMove[i].Complete();
    gridView_.tileShake[i].Complete();
    const std::string& letter = gridView_.grid.o_lettersToType()[i];
    tile.anchoredPosition = gridView_.restLocal[i];
    // Tiles fill 94 % of the cell, so the rest shows as a gap: a cell of 100 holds a tile of 94.
    tile.SetSize({bw * 0.94f, bw * 0.94f});
    SetTileLook(tile, TileLook::Normal);
    const bool shown = !letter.empty();
    // A tile for an empty cell is kept but made invisible and untouchable. Destroying it would
    // shift the tile numbers that index LetterButton, tileMove and tileShake.
    tile.scale = shown ? engine::Vec2{1, 1} : engine::Vec2{0, 0};
    tile.groupOpacity = shown ? 1 : 0;
    tile.hasCollider = shown;
    if (engine::Node* label = tile.Find("letterLabel")) {
      label->SetText(letter);
      label->EditText().fontSize = fontSize;
    }
  }
}

engine::Task GamePage::GetGrid(float time) {
  // Raised before the first wait, so CheckAtLeastOneWord stays out until the build is done. Each
  // way out of this coroutine has to lower it again.
  gridView_.building = true;
  co_await engine::Wait(time);
  // The tiles wait until no slot of the quote is pending any more.
  co_await engine::WaitUntil([this] { return quoteView_.pendingSlots == 0; });
  engine::Node* panel = W("letterPanel");
  if (panel == nullptr || flow_.stateback == 0) {
    gridView_.building = false;
    co_return;
  }
  // ilksefer counts finished builds. At 0 the tiles are created; later passes reuse them and take
  // their letters from shufflePlan, so ShuffleMatrix must have filled it by then.
  if (gridView_.ilksefer == 0) {
    if (engine::Node* banner = W("mainSubjectPanel")) {
      ScaleTo(*banner, 0, 0.5f).OnComplete([this] {
        if (engine::Node* quote = W("foundWordsPanel")) ScaleTo(*quote, 1, 0.2f);
      });
    }
    gridView_.grid = core::LetterGrid(flow_.templogo.row, flow_.templogo.column, gridView_.o_lettersToType);
    for (std::int32_t cell = 0; cell < gridView_.grid.CellCount(); ++cell) {
      auto tile = GetEngine().Instantiate("letterTile", *panel);
      if (!tile) {
        gridView_.building = false;
        co_return;
      }
      (*tile)->tag = std::string(kTileTag);
      gridView_.LetterButton.push_back(*tile);
    }
    // One handle for each tile, made before LayOutTiles, which indexes both lists.
    gridView_.tileMove.assign(gridView_.LetterButton.size(), {});
    gridView_.tileShake.assign(gridView_.LetterButton.size(), {});
    LayOutTiles();
  } else {
    gridView_.grid.Rebuild(gridView_.shufflePlan->newLetters);
    LayOutTiles();
  }
  panel->SetActive(true);
  if (engine::Node* shuffle = W("shuffleButton")) shuffle->interactable = true;
  co_await engine::NextFrame();  // the layout pass places the tiles

  if (engine::Node* back = W("letterPanelBack")) {
    back->SetActive(true);
    back->groupOpacity = 0;
    FadeTo(*back, 1, 1);
  }
  if (gridView_.ilksefer == 0) {
    gridView_.letterstransformx.clear();
    gridView_.letterstransformy.clear();
    for (engine::Node* tile : gridView_.LetterButton) {
      // The world positions are read once, after the layout pass and before the drop-in lifts the
      // tiles. Taken later, they would be off for the swipe and for the flights in ShuffleRebuild,
      // which both rely on them.
      gridView_.letterstransformx.push_back(tile->WorldPosition().x);
      gridView_.letterstransformy.push_back(tile->WorldPosition().y);
    }
    gridView_.selection.emplace(gridView_.letterstransformx, gridView_.letterstransformy);
    const core::DropInSchedule drop =
        core::ScheduleDropIn(flow_.templogo.row, flow_.templogo.column, *generatorBytes_);
    for (std::size_t i = 0; i < gridView_.LetterButton.size(); ++i) {
      engine::Node& tile = *gridView_.LetterButton[i];
      const engine::Vec2 rest = tile.anchoredPosition;
      tile.anchoredPosition.y += 10;
      // The handle is kept so that AnimateMoves or LayOutTiles can finish the drop early. The
      // resting place was copied before the tile was raised by 10.
      gridView_.tileMove[i] = AnchorMoveTo(tile, rest, drop.durations[i]).SetEase(engine::Ease::InSine);
    }
    if (engine::Node* bar = W("hintSubjectPanel")) ScaleTo(*bar, 1, 0.5f).SetDelay(drop.finalDelay);
  } else {
    gridView_.selection->Clear();
    // The rebuilt grid is saved here; a first build starts no save.
    StartTask(SaveLevel());
  }
  ++gridView_.ilksefer;
  // Both flags must be down before the word check below, which returns at once while either is up.
  gridView_.building = false;
  boosters_->SetShuffling(false);
  for (const char* name : {"backButton", "settingsButton", "shopButton"}) {
    if (engine::Node* node = W(name)) node->SetActive(true);
  }
  if (flow_.loadPlayType != "daily") CheckTutorial();
  // This also runs after a rebuild, so a shuffled grid is checked again and may lead to another
  // shuffle.
  if (context_.saveManager.checkIfLevelSaved(flow_.userlevelno, flow_.user_language) &&
      flow_.loadlevel == -1) {
    CheckAtLeastOneWord();
  }
  // The counter has just been raised, so 1 means that the first build ended now; rebuilds skip the
  // offer.
  if (gridView_.ilksefer == 1) CheckOffer();
}

void GamePage::AnimateMoves(const std::vector<core::TileMove>& moves, bool setsMovebitti) {
  // The whole batch is counted before any tween starts. Three moves make it 3, the callbacks take
  // it to 2, 1 and 0, and the last one sets movebitti. An empty list starts nothing and leaves the
  // flag alone.
  if (setsMovebitti) gridView_.fallingTiles += static_cast<std::int32_t>(moves.size());
  for (const core::TileMove& move : moves) {
    engine::Node& tile = *gridView_.LetterButton[static_cast<std::size_t>(move.tile)];
    // A tile still dropping in or falling would be pulled back by that tween:
    // it lands at once, then slides on from the cell it stands in.
    engine::TweenHandle& previous = gridView_.tileMove[static_cast<std::size_t>(move.tile)];
    previous.Complete();
    gridView_.tileShake[static_cast<std::size_t>(move.tile)].Complete();
    // The slide starts after 0.5 s and takes 0.15 s, so a tile lands 0.65 s after the call.
    // move.tile names the node, move.to the cell it goes to.
    auto tween =
        AnchorMoveTo(tile, gridView_.restLocal[static_cast<std::size_t>(move.to)], 0.15f).SetDelay(0.5f);
    previous = tween;
    if (setsMovebitti) {
      tween.OnComplete([this] {
        if (--gridView_.fallingTiles == 0) gridView_.movebitti = 1;
      });
    }
  }
}

void GamePage::CheckAtLeastOneWord() {
  // A rebuild already under way ends in GetGrid, which lowers both flags before its own check.
  if (boosters_->State().shuffling || gridView_.building) return;
  // Words too short to be checked would send the grid round rebuilds for ever.
  if (!core::AnyWordCheckable(words_.kalanKelimeler, flow_.user_language)) return;
  if (gridView_.grid.CheckAtLeastOneWord(words_.kalanKelimeler, flow_.user_language)) return;
  if (context_.services.log) context_.services.log->Info(core::kNoWordFoundLog);
  ShuffleMatrix();
}

// A fresh layout of the remaining words; copies of the old tiles fly to the
// cells that take their letters, then the real tiles take over.
bool GamePage::ShuffleMatrix() {
  // Stays up through the whole animation; GetGrid lowers it when the rebuilt tiles stand.
  boosters_->SetShuffling(true);
  boosters_->ClearMarks();
  if (gridView_.selection) gridView_.selection->Clear();
  RefreshWordField();
  // Kept in gridView_ and not in a local, because ShuffleRebuild and then GetGrid read the plan
  // after this method has returned.
  gridView_.shufflePlan =
      core::ShuffleMatrix(gridView_.grid, words_.kalanKelimeler, flow_.user_language, *generatorBytes_);
  core::ShufflePlan& plan = *gridView_.shufflePlan;
  const auto info = [this](const std::string& line) {
    if (context_.services.log) context_.services.log->Info(line);
  };
  for (const auto& line : plan.log) info(line);
  if (!plan.missing.empty()) {
    // No layout holds every remaining word: the level's own grid, with the
    // words already found taken out, always does.
    std::vector<std::string> found = flow_.templogo.words;
    for (const auto& word : words_.kalanKelimeler) {
      // Each remaining word strikes out one entry only, so a repeated word is counted rightly:
      // from A, B, A with A remaining, the found words are B, A.
      if (const auto at = std::find(found.begin(), found.end(), word); at != found.end()) found.erase(at);
    }
    auto record = core::LetterGrid::FromGridString(flow_.templogo.row, flow_.templogo.column,
                                                   flow_.templogo.generated_set);
    std::optional<core::LetterGrid> restarted;
    if (record.ok()) restarted = core::GridWithoutFoundWords(std::move(record).value(), found);
    // The record is used only if its letters match the remaining words. Otherwise the old letters
    // stay, and the rebuild shows the same grid again.
    if (restarted && core::LettersMatchWords(*restarted, words_.kalanKelimeler)) {
      info("the level's grid is laid out again from its record");
      plan.newLetters = restarted->ShownLetters();
    } else {
      plan.newLetters = plan.old_o_lettersToType;
    }
    // The flights planned before belong to letters that were just replaced, so they are worked out
    // anew.
    plan.flights = core::ShuffleFlights(plan.old_o_lettersToType, plan.newLetters);
  }
  const bool changed = plan.Changed();
  // The rebuild runs even when nothing changed, since GetGrid at its end is what lowers the
  // shuffling flag; the result only tells the caller whether the letters differ.
  StartTask(ShuffleRebuild());
  return changed;
}

engine::Task GamePage::ShuffleRebuild() {
  GridViewState& view = gridView_;
  co_await engine::Wait(0.8);
  engine::Node* canvas = W("Canvas");
  if (canvas == nullptr || !view.shufflePlan) co_return;
  const core::ShufflePlan& plan = *view.shufflePlan;
  for (std::size_t cell = 0; cell < plan.old_holdrealid.size(); ++cell) {
    const std::int32_t tile = plan.old_holdrealid[cell];
    // After falls a tile need not stand in the cell of its own number. old_holdrealid gives the
    // tile in each cell, negative for none: if cell 7 holds tile 2, tile 2 is set to the resting
    // place of cell 7.
    if (tile >= 0) view.LetterButton[static_cast<std::size_t>(tile)]->anchoredPosition = view.restLocal[cell];
  }
  // The copies hang on the canvas, not in the letters panel, so their places are the stored world
  // positions less the canvas centre.
  const engine::Vec2 centre = canvas->WorldPosition();
  for (const core::ShuffleFlight& flight : plan.flights) {
    const auto from = static_cast<std::size_t>(flight.from);
    const std::int32_t tileIndex = plan.old_holdrealid[from];
    if (tileIndex < 0) continue;
    engine::Node& tile = *view.LetterButton[static_cast<std::size_t>(tileIndex)];
    auto copy = GetEngine().Instantiate("letterTile", *canvas);
    // If no copy can be made the real tile stays visible, because it is hidden only further down.
    if (!copy) continue;
    engine::Node& clone = **copy;
    clone.hasCollider = false;
    SetTileLook(clone, TileLook::Normal);
    clone.SetSize(tile.Size());
    if (engine::Node* label = clone.Find("letterLabel")) {
      label->SetText(plan.old_o_lettersToType[from]);
      label->EditText().fontSize = std::nearbyint(view.buttonwidth / 1.4f);
    }
    clone.anchoredPosition = {view.letterstransformx[from] - centre.x,
                              view.letterstransformy[from] - centre.y};
    // Remembered so that they can be removed after the flight, or by DestroyTiles if the grid goes
    // away first.
    view.cloneLetterButton.push_back(&clone);
    tile.scale = {0, 0};
    tile.groupOpacity = 0;
    // A negative target means that the letter has no new cell; its copy stays where it is until
    // all are removed.
    if (flight.to >= 0) {
      const auto to = static_cast<std::size_t>(flight.to);
      AnchorMoveTo(clone, {view.letterstransformx[to] - centre.x, view.letterstransformy[to] - centre.y},
                   0.7f);
    }
  }
  // Longer than the 0.7 s flight, so every copy has landed before it is destroyed. GetGrid then
  // shows the real tiles again with the new letters.
  co_await engine::Wait(2);
  for (engine::Node* clone : view.cloneLetterButton) GetEngine().Destroy(*clone);
  view.cloneLetterButton.clear();
  StartTask(GetGrid(0));
}

// The remaining words in a new order, laid out afresh.
bool GamePage::ShuffleGrid() {
  std::mt19937 rng(random_->NextU32());
  // The remaining words are reordered in place, so the new order outlasts this call.
  // CheckAtLeastOneWord calls ShuffleMatrix directly and keeps the order.
  core::Shuffle(words_.kalanKelimeler, rng);
  return ShuffleMatrix();
}

// The tween handles go with the nodes they move, and copies still in flight go too. ilksefer is
// not reset here, and GetGrid creates tiles only while it is 0.
void GamePage::DestroyTiles() {
  for (engine::Node* tile : gridView_.LetterButton) GetEngine().Destroy(*tile);
  gridView_.LetterButton.clear();
  gridView_.tileMove.clear();
  gridView_.tileShake.clear();
  for (engine::Node* clone : gridView_.cloneLetterButton) GetEngine().Destroy(*clone);
  gridView_.cloneLetterButton.clear();
}

}  // namespace pelorine::game
