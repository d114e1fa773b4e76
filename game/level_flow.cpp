// Opening a level, setting it up word by word, saving it after each move and
// booking its end: the level flow of GamePage.
#include <algorithm>
#include <cstdio>

#include "base/utf8.h"
#include "core/city_list.h"
#include "core/daily_puzzle_list.h"
#include "core/logo_list.h"
#include "core/text_normalisation.h"
#include "game/game_page.h"
#include "game/node_helpers.h"
#include "progress/ads_rules.h"
#include "progress/cloud_sync_rules.h"
#include "progress/daily_calendar.h"
#include "shell/splash_screen.h"
#include "texts/text_keys.h"

namespace pelorine::game {
namespace {

// Every saved remaining word must be one of the record's words, each used once.
bool SavedWordsBelong(const std::vector<std::string>& saved, std::vector<std::string> record) {
  for (const auto& word : saved) {
    const auto it = std::find(record.begin(), record.end(), word);
    if (it == record.end()) return false;
    // The record list is a copy that gets used up, so a repeated word must be matched by a repeat
    // in the record: saved {A, A} against {A, B} fails on the second A.
    record.erase(it);
  }
  return true;
}

}  // namespace

// Opens a level in the given play type. For "normal", a levelno of -1 means the player's saved
// level and any other value names a level; for "daily" it is the day of the current month. Without
// a word list it falls back to the home page before any level state is touched.
void GamePage::LoadGamePage(std::int32_t levelno, std::string_view playType) {
  if (!JoinWordList()) {
    LoadHomePage();
    return;
  }
  auto& save = context_.saveManager;
  const std::string& language = flow_.user_language;
  const std::int32_t saved = save.getUserLevel(language);
  flow_.userlevelno = saved;
  if (saved == 1) GetUserData();
  flow_.loadlevel = levelno;
  flow_.loadPlayType = std::string(playType);
  save.checkWatchedRewardedVideoDate();
  flow_.stateback = 1;
  flow_.startTime = flow_.araReklamStartTime = static_cast<float>(GetEngine().Time());

  // Screens: the game screen alone, dialogs closed, the quote panel shrunk.
  for (const char* name :
       {"homePanel", "successPanel", "successSonPanel", "shopPage", "kovaPanel", "giftPanel", "rateUsPanel",
        "whatsappSharePanel", "wellcomePanel", "dailyUnlockPanel", "oneTimeOfferPanel"}) {
    Show(W(name), false);
  }
  Show(W("gamePanel"), true);
  Show(W("hintPanel"), true);
  Show(W("letterPanel"), false);
  Show(W("foundWordRow3Panel"), true);
  for (const char* name : {"backButton", "settingsButton", "shopButton"}) Show(W(name), false);
  if (engine::Node* quote = W("foundWordsPanel")) quote->scale = {0, 0};
  if (engine::Node* bar = W("hintSubjectPanel")) bar->scale = {0, 1};
  for (shell::ScenePart* part : levelParts_) part->OnLevelStart();
  SetCoinText();

  if (flow_.loadPlayType == "normal") {
    if (flow_.loadlevel == -1) {
      SetLevelText("normal", flow_.userlevelno);
    } else {
      SetLevelText("normal", flow_.loadlevel);
      // From here on loadlevel == -1 marks play that counts as progress; SaveLevel and
      // CheckLevelSolved test it before they write. With saved level 12, picking 12 turns into -1
      // and counts, while picking 5 keeps loadlevel at 5 and sets userlevelno to 5, so the replay
      // neither saves its grid nor raises the level.
      if (flow_.loadlevel == saved) {
        flow_.loadlevel = -1;
      } else {
        flow_.userlevelno = flow_.loadlevel;
      }
    }
    if (engine::Node* back = W("backgroundImage"))
      back->image.sprite = "city/" + core::CityList::getCityImage(flow_.userlevelno);
  } else {
    SetLevelText("daily", flow_.loadlevel);
    // Two digits and the terminating zero: March gives "03" and the sprite "months/03".
    char month[3];
    std::snprintf(month, sizeof month, "%02d", GetEngine().Clock().Now().month);
    if (engine::Node* back = W("backgroundImage")) back->image.sprite = std::string("months/") + month;
  }
  if (engine::Node* field = W("wordFieldButton")) field->SetActive(false);
  if (context_.saveManager.getUserMusic() == 1) {
    GetEngine().Audio().Stop(0);
    PlaySound(5, "sounds/gameMusic");
  }
  ads_->LevelStartAds();

  // A player past the last level has nothing to build: with a total of 100 and userlevelno 101 the
  // closing dialog starts and the three tasks below don't. A daily puzzle is found by day, so the
  // limit doesn't apply to it.
  if (flow_.loadPlayType != "daily" && core::totallevel(flow_.catalogue.size()) < flow_.userlevelno) {
    StartTask(completion_->DialogSuccessSon(2));
    return;
  }
  // The order matters: ResetGamePage empties the words, grid and quote slots that PreparePage
  // fills, and does so before its only wait. PreparePage in turn raises pendingSlots before its
  // own first wait.
  StartTask(ResetGamePage());
  StartTask(PreparePage());
  StartTask(GetGrid(3));
}

// In daily play _level is a day, shown as a date label in the current month; otherwise it is the
// level number, shown next to the word for level.
void GamePage::SetLevelText(std::string_view _playtype, std::int32_t _level) {
  engine::Node* label = W("levelText");
  if (label == nullptr) return;
  if (_playtype == "daily") {
    label->SetText(progress::DailyDateLabel(context_.lclz, flow_.user_language, _level,
                                            GetEngine().Clock().Now().month));
    return;
  }
  const std::string word = Text(texts::text_keys::kLevel);
  // Number first for a right-to-left word only: "ar" and "he" read the
  // English word until they have tables of their own.
  const bool rtl = base::IsRightToLeftLanguage(flow_.user_language) && base::StartsRightToLeft(word);
  label->SetText(rtl ? std::to_string(_level) + " " + word : word + " " + std::to_string(_level));
}

engine::Task GamePage::ResetGamePage() {
  // Cleared for each opened level, so that CheckLevelSolved can book this one; it sets the flag
  // again once it has.
  flow_.levelbitti = 0;
  flow_.arareklam = 0;
  gridView_.ilksefer = 0;
  RefreshWordField();
  DestroyTiles();
  gridView_.grid = core::LetterGrid();
  // While there is no selection, the keyboard's GridIsAStop is false, so keys can't reach a grid
  // that is being replaced.
  gridView_.selection.reset();
  gridView_.letterstransformx.clear();
  gridView_.letterstransformy.clear();
  gridView_.o_lettersToType.clear();
  gridView_.movebitti = 0;
  gridView_.fallingTiles = 0;
  DestroyQuoteSlots();
  words_ = {};
  flow_.kayitliBulunanKelimeler.clear();
  co_await engine::NextFrame();
}

// Finds the level's record, restores a matching save over it, then adds the quote panel one word
// per frame. pendingSlots stays raised until the panel is fitted, and every way out has to bring
// it back to 0.
engine::Task GamePage::PreparePage() {
  quoteView_.pendingSlots = 1;  // the build waits for the whole panel
  const core::LogoView* found = nullptr;
  if (flow_.loadPlayType == "daily") {
    const auto now = GetEngine().Clock().Now();
    if (flow_.dailyList.empty()) flow_.dailyList = core::LoadDailyPuzzleList(flow_.catalogue);
    found = core::FindDailyPuzzle(flow_.dailyList, flow_.loadlevel, now.month);
  } else {
    found = core::LogoForLevel(flow_.catalogue, flow_.userlevelno);
  }
  if (found == nullptr) {
    // A day without a puzzle: back home rather than an empty grid.
    quoteView_.pendingSlots = 0;
    LoadHomePage();
    co_return;
  }
  // The copy lives in flow_ rather than in this task, and record points at it across all the waits
  // below.
  flow_.templogo = found->ToLogo();
  const core::Logo* record = &flow_.templogo;
  flow_.kelimeler = record->words;
  flow_.quote = record->quote;
  if (engine::Node* subject = W("subjectText")) subject->SetText(record->subject);

  flow_.savedLevel = 0;
  auto& save = context_.saveManager;
  const std::string& language = flow_.user_language;
  std::string savedGrid;
  // Levels 1 to 3 always start fresh. SaveLevel and the cleanup in CheckLevelSolved use the same
  // limit, so the three must change together.
  if (flow_.loadPlayType == "normal" && flow_.userlevelno > 3 &&
      save.checkIfLevelSaved(flow_.userlevelno, language)) {
    savedGrid = save.getSavedLevelMatrix(flow_.userlevelno, language);
    auto remaining = save.getSavedLevelRemainWords(flow_.userlevelno, language);
    const auto cells = core::LettersFromGridString(savedGrid).size();
    // A save is used only if it still fits the record: same number of cells, at least one word
    // left, and no word the record lacks. Otherwise savedLevel stays 0 and the level starts from
    // generated_set with all its words.
    if (cells == core::LettersFromGridString(record->generated_set).size() && !remaining.empty() &&
        SavedWordsBelong(remaining, record->words)) {
      flow_.savedLevel = 1;
      std::vector<std::string> left = remaining;
      // The words found earlier are the record's words minus the remaining ones, in record order:
      // record {A, B, C} with {B} remaining gives {A, C}. Crossing matches off in left keeps
      // repeated words correctly counted.
      for (const auto& word : record->words) {
        const auto it = std::find(left.begin(), left.end(), word);
        if (it != left.end()) {
          left.erase(it);
        } else {
          flow_.kayitliBulunanKelimeler.push_back(word);
        }
      }
      flow_.kelimeler = std::move(remaining);
    }
  }

  quoteView_.panel.emplace(flow_.quote, language);
  // Working copies for the classification, since flow_.kelimeler is needed whole again for words_
  // below.
  std::vector<std::string> toPlace = flow_.kelimeler;
  std::vector<std::string> foundBefore = flow_.kayitliBulunanKelimeler;
  for (const auto& piece : core::SplitQuote(flow_.quote)) {
    core::QuoteWord word = core::ClassifyQuoteWord(piece, toPlace, foundBefore, language);
    co_await engine::NextFrame();
    StartTask(AddWordFoundWordPanel(std::move(word.word), word.kind));
  }

  gridView_.o_lettersToType =
      core::LettersFromGridString(flow_.savedLevel == 1 ? savedGrid : record->generated_set);
  ApplyCellSizing();
  words_.kelimeler = flow_.kelimeler;
  // OnFallFinished treats the level as solved once this list is empty. On a restored level it
  // starts with just the remaining words.
  words_.kalanKelimeler = flow_.kelimeler;
  if (engine::Node* bucket = W("hintBucketText")) bucket->SetText("0");
  boosters_->LoadFreeCounts();
  if (engine::Node* banner = W("mainSubjectPanel")) {
    banner->SetActive(true);
    banner->scale = {0, 0};
    ScaleTo(*banner, 1, 0.5f);
  }
  if (engine::Node* text = W("mainSubjectPanelText")) text->SetText(record->subject);
  PlaySound(1, "sounds/introSound");
  co_await engine::NextFrame();
  FitQuoteToPanel();
  if (quoteView_.rowCount < 3) Show(W("foundWordRow3Panel"), false);
  // Lowered last, after the quote is fitted and an unneeded third row is hidden.
  quoteView_.pendingSlots = 0;
}

// Stores the grid and remaining words that PreparePage reads back. The conditions are tested after
// the wait, so a level solved in the meantime, with no words left, isn't written.
engine::Task GamePage::SaveLevel() {
  co_await engine::Wait(0.2);
  if (flow_.loadlevel == -1 && flow_.loadPlayType == "normal" && flow_.userlevelno > 3 &&
      !words_.kalanKelimeler.empty()) {
    Logged(context_.saveManager.saveLevel(gridView_.grid.GridString(), words_.kalanKelimeler,
                                          flow_.userlevelno, flow_.user_language));
  }
}

// With words left, the empty columns are dealt with before the check for a findable word and
// before the save; with none left, the level is booked as solved.
void GamePage::OnFallFinished() {
  if (!words_.kalanKelimeler.empty()) {
    AnimateMoves(gridView_.grid.CheckEmptyColumn(), false);
    CheckAtLeastOneWord();
    StartTask(SaveLevel());
    return;
  }
  CheckLevelSolved();
}

void GamePage::CheckLevelSolved() {
  if (context_.services.log) context_.services.log->Info("Tebrikler");
  auto& save = context_.saveManager;
  const std::string& language = flow_.user_language;
  // levelbitti keeps a repeated call from raising the level twice for one opening.
  if (flow_.loadlevel == -1 && flow_.loadPlayType == "normal" && flow_.levelbitti == 0) {
    Logged(save.updateUserLevel(language));
    // The offers count the levels of the whole run, across scene reloads.
    if (auto* splash = GetEngine().FindController<shell::SplashScreen>())
      ++splash->levelcompletedsinceappopen;
    const float played = static_cast<float>(GetEngine().Time()) - flow_.araReklamStartTime;
    if (progress::LongPlay(played, ads_->Premium(), flow_.userlevelno)) flow_.arareklam = 1;
    if (flow_.userlevelno == 8) GetUserData();
    if (progress::IsCloudUploadLevel(flow_.userlevelno)) SaveUserData();
    flow_.levelbitti = 1;
  }
  const bool daily = flow_.loadPlayType == "daily";
  if (daily) {
    const auto now = GetEngine().Clock().Now();
    // Today's puzzle and one from another day are recorded by different calls: on the 14th,
    // solving day 14 takes the first and day 9 the second.
    if (now.day == flow_.loadlevel) {
      Logged(save.addDailyPuzzleSolvedDay(now.day, now.month, language));
    } else {
      Logged(save.updateDailyPuzzleSolvedDay(flow_.loadlevel, now.month, language));
    }
  }
  // Built after the booking above, because savedLevel has to be read after updateUserLevel and
  // arareklam may just have been set by LongPlay. level is still the one just played.
  const progress::LevelEnd end{.daily = daily,
                               .premium = ads_->Premium(),
                               .level = flow_.userlevelno,
                               .savedLevel = save.getUserLevel(language),
                               .totallevel = core::totallevel(flow_.catalogue.size()),
                               .arareklam = flow_.arareklam};
  switch (progress::EndOfLevelStep(end)) {
    case progress::EndOfLevel::kDailyDialog:
      StartTask(completion_->DialogSuccessDailyPuzzle(1.2f));
      break;
    case progress::EndOfLevel::kInterstitial:
      showInterstitial();
      break;
    case progress::EndOfLevel::kEndOfContent:
      StartTask(completion_->DialogSuccessSon(1));
      break;
    case progress::EndOfLevel::kDialog:
      StartTask(completion_->DialogSuccess(1.2f));
      break;
  }
  // Only progress play clears the stored grid and hint letters. Replaying level 5 leaves the save
  // of level 12 in place.
  if (flow_.loadlevel == -1 && flow_.loadPlayType == "normal" && flow_.userlevelno > 3) {
    Logged(save.deleteSavedLevel(flow_.userlevelno, language));
    Logged(save.deleteHintLetters(flow_.userlevelno, language));
  }
}

}  // namespace pelorine::game
