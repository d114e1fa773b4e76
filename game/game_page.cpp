#include "game/game_page.h"

#include <algorithm>
#include <chrono>

#include "core/grid_checks.h"
#include "core/language_resources.h"
#include "core/logo_list.h"
#include "engine/json_writer.h"
#include "game/navigation_bridge.h"
#include "progress/ads_rules.h"
#include "services/callback_queue.h"
#include "shell/failed_save.h"
#include "texts/text_keys.h"

namespace pelorine::game {

GamePage::GamePage(engine::Engine& engine, GameContext context)
    : SceneController(engine), context_(context), random_(engine.NewRandom("generator")) {
  // Two draws in a set order (the operands of | are unsequenced): the first is the high half.
  const std::uint64_t high = random_->NextU32();
  const std::uint64_t seed = (high << 32U) | random_->NextU32();
  generatorBytes_ = std::make_unique<base::SeededRandom>(seed);
  const PartContext parts{shell::SceneContext{engine, *this}, context_, *this};
  navHost_ = std::make_unique<NavigationBridge>(*this);
  nav_ = std::make_unique<shell::HomeNavigation>(parts.scene, *navHost_);
  boosters_ = std::make_unique<BoosterPart>(parts);
  completion_ = std::make_unique<CompletionPart>(parts);
  shop_ = std::make_unique<ShopPart>(parts);
  keyboard_ = std::make_unique<KeyboardPart>(parts);
  ads_ = std::make_unique<AdsPart>(parts);
  notify_ = std::make_unique<Notify>(engine, context_, *this);
  store_ = std::make_unique<StoreIAP>(parts);
  offers_ = std::make_unique<OfferIAP>(parts);
  daily_ = std::make_unique<DailyPuzzlePart>(parts);
  levelsMap_ = std::make_unique<LevelsMapPart>(parts);
  gifts_ = std::make_unique<GiftPart>(parts);
  tutorial_ = std::make_unique<TutorialPart>(parts);
  cloud_ = std::make_unique<CloudPart>(parts);
  // Keys first: Escape drops a selection before it means back; then an ad on
  // screen, which covers everything else; the store's confirmation before the rest.
  levelParts_ = {keyboard_.get(),  ads_.get(),        store_.get(),    offers_.get(),
                 boosters_.get(),  completion_.get(), shop_.get(),     daily_.get(),
                 levelsMap_.get(), gifts_.get(),      tutorial_.get(), cloud_.get()};
}

GamePage::~GamePage() = default;

engine::Node* GamePage::W(std::string_view name) const {
  const auto it = widgets_.find(name);
  if (it != widgets_.end()) return it->second;
  engine::Node* node = FindNode(name);
  widgets_.emplace(std::string(name), node);
  return node;
}

std::string GamePage::Text(std::string_view key) const {
  return std::string(context_.lclz.getString(key, flow_.user_language));
}

void GamePage::Logged(const Status& status) const {
  shell::LogFailedSave(context_.services.log.get(), status);
}

void GamePage::PlaySound(int channel, std::string_view clip) {
  const bool music = channel == 0 || channel == 5;
  const int on = music ? context_.saveManager.getUserMusic() : context_.saveManager.getUserSound();
  if (on == 1) GetEngine().Audio().Play(channel, clip, music);
}

void GamePage::Start() {
  nav_->Create();
  shop_->Create();
  nav_->ReadPlayerState();
  // The navigation has just read the remote values; the economy stays as read for this scene.
  iapOptimized_ = nav_->State().remote.iapOptimized == 1;
  RegisterHandlers();
  bindings_ = binder_.BindAll(GetEngine().SceneRoot());
  if (context_.services.log) {
    for (const auto& missing : bindings_.missing) {
      context_.services.log->Warning("No handler " + missing.handler.name + " for button " + missing.button);
    }
  }
  store_->InitializePurchasing();
  LoadContent();
  // Until a level opens, the level is the saved one (the banner and first ad loads read it).
  flow_.userlevelno = context_.saveManager.getUserLevel(flow_.user_language);
  SetTexts();
  SetCoinText();
  nav_->FinishStart();
}

// Every part's handlers go into the one binder, under the names the rule
// gives their buttons; a name taken twice throws.
void GamePage::RegisterHandlers() {
  nav_->RegisterHandlers(binder_);
  for (shell::ScenePart* part : levelParts_) part->RegisterHandlers(binder_);
  binder_.Add("BackButtonClick", [this] { HandleBackPress(); });
}

// Interface texts that never change during a level.
void GamePage::SetTexts() {
  namespace keys = texts::text_keys;
  const std::pair<const char*, std::string> texts[] = {
      {"congratsText", Text(keys::kCongs1)},
      {"completeNextText", Text(keys::kNext)},
      {"claimCollectText", Text(keys::kCollect)},
      {"claimCollectx2Text", Text(keys::kCollect) + " x 2"},
      {"completeRestartText", Text(keys::kYenidenbasla)},
      {"completeHomeText", Text(keys::kAnasayfa)},
      {"startButtonText", Text(keys::kStart)},
      {"dailyPuzzleButtonText", Text(keys::kDailypuzzle)},
      {"kovaTitleText", Text(keys::kWordBucket)},
      {"shopTitleText", Text(keys::kShop)},
  };
  for (const auto& [name, text] : texts) {
    if (engine::Node* node = W(name)) node->SetText(text);
  }
  cloud_->FillTexts();
}

void GamePage::LoadContent() {
  flow_.user_language = context_.saveManager.getUserLanguage();
  if (flow_.user_language.empty()) flow_.user_language = GetEngine().Config().deviceLanguage;
  const auto& locator = GetEngine().Resources();
  std::vector<core::SkippedLevel> skipped;
  if (!core::ResourcesForLanguage(flow_.user_language)) {
    flow_.contentError = flow_.user_language + ": not a content language";
  } else {
    // The dictionary (up to half a second for the largest) loads on a worker
    // while home shows; the first level joins it (JoinWordList).
    pendingWordList_ = std::async(std::launch::async, [locator, language = flow_.user_language] {
      return core::LoadWordList(locator, language);
    });
    if (auto catalogue = core::LoadLogoList(locator, flow_.user_language); !catalogue) {
      flow_.contentError = catalogue.error().message;
    } else if (catalogue->empty()) {
      flow_.contentError = flow_.user_language + ": the catalogue holds no level";
    } else if (catalogue->PlayableCount() == 0) {
      flow_.contentError = flow_.user_language + ": no level of the catalogue can be played";
      skipped = catalogue->skipped();
    } else {
      flow_.dailyList.clear();  // it views the catalogue it came from
      flow_.catalogue = std::move(*catalogue);
      skipped = flow_.catalogue.skipped();
    }
  }
  if (context_.services.log) {
    // Refused levels keep their numbers and are stood in for; the log says which.
    for (const auto& level : skipped) context_.services.log->Warning(level.message);
    if (!flow_.HasContent()) context_.services.log->Warning(flow_.contentError);
  }
}

bool GamePage::JoinWordList() {
  if (!pendingWordList_.valid()) return flow_.HasContent();
  auto words = pendingWordList_.get();
  if (!flow_.HasContent()) return false;
  if (!words) {
    flow_.contentError = words.error().message;
    if (context_.services.log) context_.services.log->Warning(flow_.contentError);
    return false;
  }
  flow_.WordListForSelectedLanguage = std::move(*words);
  return true;
}

void GamePage::OnPause(bool paused) {
  paused_ = paused;
  notify_->OnApplicationPause(paused);
  ads_->OnApplicationPause(paused);
}

// One frame, in the order the level flow relies on.
void GamePage::Update() {
  // Service answers are delivered by ServicesInit, which outlives the scene.
  if (paused_) return;
  // A dictionary that failed to load says so on home as soon as it is known.
  if (pendingWordList_.valid() &&
      pendingWordList_.wait_for(std::chrono::seconds(0)) == std::future_status::ready && !JoinWordList() &&
      flow_.stateback == 0) {
    LoadHomePage();
  }
  const auto time = static_cast<float>(GetEngine().Time());
  // 1. Input, unless a dialog covers the grid.
  if (GridTakesInput()) ControlTouchInput();
  // 2. The tutorial hand comes with the tutorial.
  // 3. An interstitial closed.
  // A dialog already open (an app-open ad closed over it) is not started
  // again: it would pay the level's bonus words twice.
  if (flow_.isAdClosed == 1) {
    flow_.isAdClosed = 0;
    if (completion_->State().dialogOpen) {
      // it goes on as it was
    } else if (flow_.loadPlayType == "daily") {
      StartTask(completion_->DialogSuccessDailyPuzzle(0.2f));
    } else {
      StartTask(
          completion_->DialogSuccess(progress::DialogDelayAfterAd(!words_.bulunan_kelimelerList.empty())));
    }
  }
  // 4. Idle nudge.
  flow_.elapsedTime = time - flow_.startTime;
  if (flow_.elapsedTime > 30 && flow_.stateback == 1) {
    flow_.startTime = time;
    boosters_->IdleNudge();
  }
  // 5. The fall after a found word is over.
  if (gridView_.movebitti == 1) {
    gridView_.movebitti = 0;
    flow_.startTime = time;
    OnFallFinished();
  }
  // 6. Back key: a panel of the level, else navigation.
  if (GetEngine().Input().BackPressed() && !PanelTookBack()) nav_->OnBackKey();
  // 7-8. Banner, first ad loads and the video-button check (the ads part); store prices come with the store.
  for (shell::ScenePart* part : levelParts_) part->Update();
  nav_->Update();
}

bool GamePage::GridTakesInput() const {
  return flow_.stateback == 1 && !completion_->State().dialogOpen && !store_->CoversGrid() &&
         !offers_->CoversGrid() && W("shopPage") != nullptr && !W("shopPage")->Active() &&
         !W("kovaPanel")->Active() && !cloud_->PanelShown() && gridView_.grid.CellCount() > 0;
}

bool GamePage::PanelTookBack() {
  for (shell::ScenePart* part : levelParts_) {
    if (part->OnBackKey()) return true;
  }
  return false;
}

void GamePage::ClearGrid() {
  DestroyTiles();
  gridView_.grid = core::LetterGrid();
}

bool GamePage::ReadyForSwipe() const {
  return flow_.stateback == 1 && !gridView_.building && gridView_.ilksefer > 0 &&
         gridView_.fallingTiles == 0 && gridView_.movebitti == 0 && !completion_->State().dialogOpen &&
         !boosters_->State().shuffling && !words_.kalanKelimeler.empty();
}

std::string GamePage::StateJson() {
  std::vector<std::string> panels;
  const auto& roots = GetEngine().SceneRoot().Children();
  if (!roots.empty()) {
    for (const auto& child : roots.front()->Children()) {
      if (child->Active() && child->Kind() == engine::NodeKind::Panel) panels.push_back(child->Name());
    }
  }
  std::vector<std::string> rows;
  const core::LetterGrid& grid = gridView_.grid;
  for (std::int32_t r = 0; r < grid.constrow(); ++r) {
    std::string row;
    for (std::int32_t c = 0; c < grid.constcolumn(); ++c) {
      const std::string letter = grid.Letter(r * grid.constcolumn() + c);
      row += letter.empty() ? "." : letter;
    }
    rows.push_back(std::move(row));
  }
  std::string quote;
  for (const auto& shown : quoteView_.shownText) quote += (quote.empty() ? "" : " ") + shown;
  const int level = flow_.loadlevel == -1 ? flow_.userlevelno : flow_.loadlevel;
  engine::JsonObjectWriter json;
  json.Add("scene", GetEngine().SceneIndex())
      .Add("panels", panels)
      .Add("language", flow_.user_language)
      .Add("level", level)
      .Add("saved_level", context_.saveManager.getUserLevel(flow_.user_language))
      .Add("coins", context_.saveManager.getUserCoin(flow_.user_language))
      .Add("free_search", context_.saveManager.getUserFreeSearch(flow_.user_language))
      .Add("free_shuffle", context_.saveManager.getUserFreeShuffle(flow_.user_language))
      .Add("grid", rows)
      .Add("remaining", words_.kalanKelimeler)
      .Add("bonus", words_.bulunan_kelimelerList)
      .Add("quote", quote)
      .Add("warning", warningText_)
      .Add("green", quoteView_.greenWords)
      .Add("letters_ok", core::LettersMatchWords(grid, words_.kalanKelimeler))
      .Add("columns_ok", core::ColumnsStacked(grid))
      .Add("particles", gridView_.liveParticles)
      .Add("shaking",
           static_cast<int>(std::count_if(gridView_.tileShake.begin(), gridView_.tileShake.end(),
                                          [](const engine::TweenHandle& h) { return h.IsActive(); })));
  // Each part's fields where the line has always had them.
  boosters_->AddState(json);
  json.Add("ready", ReadyForSwipe());
  completion_->AddState(json);
  nav_->AddState(json);
  keyboard_->AddState(json);
  store_->AddState(json);
  offers_->AddState(json);
  daily_->AddState(json);
  levelsMap_->AddState(json);
  gifts_->AddState(json);
  tutorial_->AddState(json);
  cloud_->AddState(json);
  ads_->AddState(json);
  return json.Str();
}

std::optional<engine::Vec2> GamePage::CellPosition(int cell) {
  const core::LetterGrid& grid = gridView_.grid;
  if (cell < 0 || cell >= grid.CellCount()) return std::nullopt;
  const std::int32_t tile = grid.TileAt(cell);
  if (tile >= 0 && static_cast<std::size_t>(tile) < gridView_.LetterButton.size()) {
    return gridView_.LetterButton[static_cast<std::size_t>(tile)]->WorldPosition();
  }
  if (static_cast<std::size_t>(cell) < gridView_.letterstransformx.size()) {
    return engine::Vec2{gridView_.letterstransformx[static_cast<std::size_t>(cell)],
                        gridView_.letterstransformy[static_cast<std::size_t>(cell)]};
  }
  return std::nullopt;
}

}  // namespace pelorine::game
