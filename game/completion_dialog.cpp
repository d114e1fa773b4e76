// The completion dialog's opening sequence, step by step as the player sees it.
#include <array>

#include "analytics/check_analytics.h"
#include "core/city_list.h"
#include "game/completion_part.h"
#include "game/game_page.h"
#include "game/node_helpers.h"

namespace pelorine::game {
engine::Task CompletionPart::DialogSuccess(float delaytime) {
  state_.dialogOpen = true;
  co_await PayBucket(delaytime);
  const std::int32_t G = Save().getUserLevel(Language()) - 1;
  const std::int32_t L = Page().Flow().userlevelno;
  if (Services().analytics && Services().attribution) {
    analytics::SendLevelCompleted(*Services().analytics, *Services().attribution, Language(), G + 1,
                                  Engine().Time() - Page().Flow().araReklamStartTime);
  }
  OpenDialog();
  const progress::CompletionPlan plan = progress::PlanCompletion(G, L);
  state_.outcome = std::string(progress::OutcomeName(plan.outcome));
  const bool early = L <= 5;
  const std::int32_t next = progress::NextPictureLevel(L);
  ResetRewards(early, next);
  GrowDialog();
  FillBars(plan);
  if (plan.outcome == progress::CompletionOutcome::Neither) {
    ShowNextButton();
  } else {
    ShowReward(plan.outcome == progress::CompletionOutcome::Coins, L, early, next);
  }
  ShowQuote();
  PlaySuccess();
}

// The bucket pays its bonus words out while the dialog waits, or the grid's backdrop fades.
engine::Task CompletionPart::PayBucket(float delaytime) {
  if (!Page().Words().bulunan_kelimelerList.empty()) {
    StartTask(Page().BucketReward());
    co_await engine::Wait(delaytime + 0.3f);
    if (engine::Node* counter = W("hintBucketText")) {
      counter->SetText("0");
      counter->scale = {1, 1};
    }
  } else {
    co_await engine::Wait(delaytime);
    if (engine::Node* back = W("letterPanelBack")) FadeTo(*back, 0, 0.5f);
    Show(W("hintPanel"), false);
  }
}

// The grid goes; the dialog's frame comes up over the level's panels.
void CompletionPart::OpenDialog() {
  Page().ClearGrid();
  Show(W("successPanel"), true);
  Show(W("successFramePanel"), true);
  Show(W("successSonPanel"), false);
  Show(W("claimPanel"), false);
  Show(W("hintPanel"), false);
  Show(W("backButton"), false);
  Show(W("letterPanel"), false);
}

// The picture to come, and the reward widgets back home at their own size.
void CompletionPart::ResetRewards(bool early, std::int32_t next) {
  if (engine::Node* thumb = W("pictureThumbImage")) {
    thumb->image.sprite = early ? "city/thumb/group01_2" : "city/thumb/" + core::CityList::getCityImage(next);
    thumb->scale = {1, 1};
  }
  if (engine::Node* caption = W("pictureCaptionText")) {
    caption->SetText(early ? "Part 1" : core::CityList::getCityName(next));
    caption->scale = {1, 1};
  }
  // The reward widgets start from home at their own size each time.
  if (rewardHomes_.empty()) {
    for (const char* name :
         {"goldCoinImage", "coinAmountText", "pictureThumbImage", "goldBarText", "pictureBarText"}) {
      if (engine::Node* node = W(name)) rewardHomes_.emplace_back(node, node->anchoredPosition);
    }
  }
  for (const auto& [node, home] : rewardHomes_) {
    node->anchoredPosition = home;
    node->scale = {1, 1};
  }
  for (const char* name :
       {"goldBarBack", "goldBarFill", "goldBarText", "pictureBarBack", "pictureBarFill", "pictureBarText"}) {
    if (engine::Node* node = W(name)) node->scale = {1, 1};
  }
  const int claim = progress::ClaimAmount(false, Page().iapOptimized());
  if (engine::Node* amount = W("coinAmountText")) amount->SetText("+" + std::to_string(claim));
}

// Next button hidden, the congratulations, the bars and the frame growing in.
void CompletionPart::GrowDialog() {
  engine::Node* nextButton = W("completeNextButton");
  Show(nextButton, true);
  if (nextButton != nullptr) nextButton->scale = {0, 0};
  for (const char* name : {"congratsText", "pictureBarPanel", "goldBarPanel"}) {
    if (engine::Node* node = W(name)) {
      node->scale = {0, 0};
      ScaleTo(*node, 1, 0.2f).SetDelay(0.2f);
    }
  }
  if (engine::Node* frame = W("successFramePanel")) {
    frame->scale = {0, 0};
    ScaleTo(*frame, 1, 0.2f);
  }
}

// Both bars fill from where they stood to where this level leaves them.
void CompletionPart::FillBars(const progress::CompletionPlan& plan) {
  const auto bar = [this](const char* fill, const char* label, const progress::BarStep& step, float delay,
                          const char* sound) {
    engine::Node* fillNode = W(fill);
    engine::Node* labelNode = W(label);
    if (fillNode == nullptr || labelNode == nullptr) return;
    fillNode->image.fillAmount = step.fromFill;
    labelNode->SetText(step.fromLabel);
    FillTo(*fillNode, step.toFill, 0.3f)
        .SetDelay(delay)
        .OnComplete([this, labelNode, text = step.toLabel, sound] {
          labelNode->SetText(text);
          PunchScale(*labelNode, {0.6f, 0.6f}, 0.2f);
          PlaySound(1, sound);
        });
  };
  bar("goldBarFill", "goldBarText", plan.gold, 0.4f, "sounds/progress1Sound");
  bar("pictureBarFill", "pictureBarText", plan.picture, 0.8f, "sounds/progress2Sound");
}

// No reward this time: the Next button pops up once the bars are full.
void CompletionPart::ShowNextButton() {
  engine::Node* nextButton = W("completeNextButton");
  if (nextButton != nullptr) {
    ScaleTo(*nextButton, 1, 0.05f).SetDelay(1.4f).OnComplete([this, nextButton] {
      PlaySound(1, "sounds/progress3Sound");
      PunchScale(*nextButton, {0.2f, 0.2f}, 0.2f);
    });
  }
}

// A full bar: its reward grows, flies above the claim, and the claim comes in.
void CompletionPart::ShowReward(bool coins, std::int32_t L, bool early, std::int32_t next) {
  DelayedCall(1.5f, [this] { PlaySound(1, "sounds/rewardSuccessSound"); });
  // The finished bar folds away around its reward, the other bar entirely.
  for (const char* name :
       coins ? std::array{"goldBarBack", "goldBarFill", "goldBarText", "pictureBarPanel"}
             : std::array{"pictureBarBack", "pictureBarFill", "pictureBarText", "goldBarPanel"}) {
    if (engine::Node* node = W(name)) ScaleTo(*node, 0, 0.6f).SetDelay(1.5f);
  }
  // The reward itself grows and flies to the large-coin anchor above the claim.
  DelayedCall(1.5f, [this, coins] {
    const auto fly = [this](const char* name, const char* anchorName, float scale) {
      engine::Node* node = W(name);
      engine::Node* anchor = W(anchorName);
      if (node == nullptr || anchor == nullptr) return;
      // Centred on the anchor whatever the node's pivot, at its grown size.
      engine::Vec2 to = anchor->WorldPosition();
      to.x -= (0.5f - node->pivot.x) * node->Size().x * scale;
      to.y -= (0.5f - node->pivot.y) * node->Size().y * scale;
      MoveTo(*node, to, 1.5f);
      ScaleTo(*node, scale, 1.5f);
    };
    if (coins) {
      fly("goldCoinImage", "largeCoinAnchor", 2);
      fly("coinAmountText", "largeCoinTextAnchor", 1.6f);
    } else {
      fly("pictureThumbImage", "largeCoinAnchor", 2);
      if (engine::Node* caption = W("pictureCaptionText")) ScaleTo(*caption, 0, 0.5f);
    }
  });
  Show(W("completeNextButton"), false);
  if (engine::Node* halo = W("RotationBackImage")) {
    halo->SetActive(true);
    halo->groupOpacity = 0;
    RotateBy(*halo, 1800, 100).SetLoops(15);
    FadeTo(*halo, 1, 0.5f).SetDelay(2.6f);
  }
  if (!coins) {
    // The picture the group unlocks, the one the background turns into.
    if (engine::Node* picture = W("claimPictureImage")) {
      picture->image.sprite = early ? "city/group01_2" : "city/" + core::CityList::getCityImage(next);
    }
    if (engine::Node* overlay = W("overlayBackgroundImage")) {
      overlay->image.sprite = "city/" + core::CityList::getCityImage(L);
      overlay->SetActive(true);
      overlay->groupOpacity = 0;
      FadeTo(*overlay, 1, 0.05f).OnComplete([this, early, next] {
        if (engine::Node* back = W("backgroundImage")) {
          back->image.sprite = early ? "city/group01_2" : "city/" + core::CityList::getCityImage(next);
        }
      });
    }
  }
  Show(W("coinRewardPanel"), coins);
  Show(W("pictureRewardPanel"), !coins);
  if (engine::Node* panel = W("claimPanel")) {
    panel->SetActive(true);
    panel->scale = {0, 0};
    ScaleTo(*panel, 1, coins ? 1.5f : 0.5f).SetDelay(1.5f);
  }
  // With a video ready the doubling is offered and the plain claim waits,
  // transparent, for the video's end; otherwise the plain claim alone.
  const bool doubling = coins && Page().Ads().AdServiceInitialized() && Page().Ads().RewardedVideoReady();
  Show(W("claimCollectx2Button"), doubling);
  if (!doubling) {
    ShowPlainClaimAtMidpoint();
  } else if (engine::Node* plain = W("claimCollectButton")) {
    plain->groupOpacity = 0;
  }
}

void CompletionPart::ShowQuote() {
  if (engine::Node* quote = W("successQuoteText")) quote->SetText(Page().Flow().templogo.quote);
  if (engine::Node* subject = W("successSubjectText")) subject->SetText(Page().Flow().templogo.subject);
  if (engine::Node* quotePanel = W("successQuotePanel")) {
    quotePanel->scale = {0, 0};
    ScaleTo(*quotePanel, 1, 0.2f).SetDelay(0.2f);
  }
}

void CompletionPart::PlaySuccess() {
  PlaySound(1, "sounds/successSound");
  if (Save().getUserMusic() == 1) {
    Engine().Audio().Stop(5);
    Engine().Audio().Play(5, "sounds/gameMusic", true, 0);
    Engine().Audio().FadeVolume(5, 1, 15);
  }
}

}  // namespace pelorine::game
