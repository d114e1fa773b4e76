// The first levels' overlay and the guiding hand.
#include "game/tutorial_part.h"

#include "game/game_page.h"
#include "game/node_helpers.h"
#include "progress/booster_rules.h"
#include "texts/text_keys.h"

namespace pelorine::game {
void TutorialPart::RegisterHandlers(shell::ButtonBinder& binder) {
  binder.Add("TutorialOkButtonClick", [this] { TutorialOkButtonClick(); });
}

std::int32_t TutorialPart::PlayedLevel() const { return Page().Flow().userlevelno; }

// The level is reset: no hand until its grid is ready again.
void TutorialPart::OnLevelStart() {
  state_.tutorialcontrol = false;
  state_.tutorialWordButtonid.clear();
  state_.playhandbitti = true;
  state_.handSlides = 0;
  ++state_.generation;
  StopHand();
  HideTutorial();
}

void TutorialPart::CheckTutorial() {
  const std::int32_t L = PlayedLevel();
  state_.tutorialcontrol = true;
  if (L <= kLastHandLevel) state_.tutorialWordButtonid.clear();
  if (L == 1) {
    if (engine::Node* text = W("tutorialText")) {
      std::string handWord;
      const core::LetterGrid& grid = Page().GridView().grid;
      for (const std::int32_t cell : getWordforTutorial()) handWord += grid.Letter(cell);
      text->SetText(progress::TutorialSwipeText(Text(texts::text_keys::kTutorialswipe),
                                                Page().Words().kalanKelimeler, handWord));
    }
    if (engine::Node* ok = W("tutorialOkText")) ok->SetText(Text(texts::text_keys::kOk));
    engine::Node* overlay = W("tutorialPanel");
    if (overlay == nullptr) return;
    overlay->SetActive(true);
    // The overlay itself takes no touches, so the grid, the top bar and the
    // boosters under it stay usable and on view.
    overlay->image.color.a = 0;
    // The info box sits where the entered-word field shows (both centred on
    // a full-screen panel, at the same offset), and the field is hidden now.
    Show(W("tutorialInfoPanel"), true);
    Show(W("tutorialOkButton"), false);
    Show(W("arrowImage"), false);
  } else if (L == kNoAdsLevel && Save().getPurchasePremium() == 0) {
    Show(W("noAdsIapPanel"), true);
  }
}

void TutorialPart::HideTutorial() {
  Show(W("tutorialPanel"), false);
  for (const char* name : {"shuffleButton", "searchLetterButton"}) {
    if (engine::Node* button = W(name)) button->interactable = true;
  }
}

engine::Task TutorialPart::DelayedHideTutorial() {
  co_await engine::Wait(2);
  HideTutorial();
}

void TutorialPart::StopArrow() {
  arrowImageTween.Kill();
  Show(W("arrowImage"), false);
}

void TutorialPart::TutorialOkButtonClick() {
  const std::int32_t L = PlayedLevel();
  if (L == 3) {
    if (engine::Node* bucket = W("hintBucketButton")) bucket->interactable = true;
    StopArrow();
    HideTutorial();
  } else if (L == kNoAdsLevel) {
    StopArrow();
    HideTutorial();
  }
}

std::vector<std::int32_t> TutorialPart::getWordforTutorial() const {
  return progress::getWordforTutorial(Page().GridView().grid, Page().Words().kalanKelimeler, Language());
}

void TutorialPart::Update() {
  const auto& remaining = Page().Words().kalanKelimeler;
  if (PlayedLevel() > kLastHandLevel || remaining.empty() || !state_.tutorialcontrol ||
      Page().Flow().loadPlayType == "daily") {
    return;
  }
  // A found word empties the choice: the next cycle shows another word.
  if (remaining.size() != state_.remainingSeen) state_.tutorialWordButtonid.clear();
  if (state_.tutorialWordButtonid.empty()) {
    state_.tutorialWordButtonid = getWordforTutorial();
    state_.remainingSeen = remaining.size();
  }
  if (state_.playhandbitti && !state_.tutorialWordButtonid.empty()) {
    StartTask(playHand(state_.tutorialWordButtonid, 3));
  }
}

void TutorialPart::StopHand() {
  for (engine::TweenHandle& tween : handTweens_) tween.Kill();
  handTweens_.clear();
  if (engine::Node* hand = W("tutorialHandImage")) {
    hand->groupOpacity = 0;
    hand->SetActive(false);
  }
}

engine::Task TutorialPart::playHand(std::vector<std::int32_t> tutorialWordButtonid1, float time) {
  state_.playhandbitti = false;
  const int generation = state_.generation;
  co_await engine::Wait(time);
  engine::Node* hand = W("tutorialHandImage");
  const auto first =
      tutorialWordButtonid1.empty() ? std::nullopt : Page().CellPosition(tutorialWordButtonid1.front());
  const auto last =
      tutorialWordButtonid1.empty() ? std::nullopt : Page().CellPosition(tutorialWordButtonid1.back());
  if (generation == state_.generation && hand != nullptr && first && last && state_.tutorialcontrol) {
    StopHand();
    hand->SetActive(true);
    // Anchored at the canvas origin: its position is the canvas point.
    hand->anchoredPosition = *first;
    ++state_.handSlides;
    handTweens_.push_back(FadeTo(*hand, 1, 0.2f));
    const engine::Vec2 to = *last;
    handTweens_.push_back(AnchorMoveTo(*hand, to, 1).SetDelay(0.3f).OnComplete([this, hand] {
      handTweens_.push_back(
          FadeTo(*hand, 0, 0.2f).SetDelay(0.3f).OnComplete([hand] { hand->SetActive(false); }));
    }));
  }
  if (generation == state_.generation) state_.playhandbitti = true;
}

void TutorialPart::AddState(engine::JsonObjectWriter& json) const {
  std::vector<std::string> cells;
  for (std::int32_t cell : state_.tutorialWordButtonid) cells.push_back(std::to_string(cell));
  json.Add("hand", cells).Add("hand_slides", state_.handSlides);
}

}  // namespace pelorine::game
