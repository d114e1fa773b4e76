// Rewarded videos: starting one for a purpose, and paying or skipping it.
#include "game/ads_part.h"

#include <utility>

#include "game/game_page.h"
#include "services/build_settings.h"
#include "shell/splash_screen.h"
#include "texts/text_keys.h"

namespace pelorine::game {

namespace {

constexpr std::string_view kRewardedUnit = services::build_settings::kRewardedAdUnitId;

}  // namespace

AdsPart::AdsPart(PartContext context) : GamePart(context) {
  if (services::AdService* ads = Service()) ads->SetListener(this);
}

AdsPart::~AdsPart() {
  if (services::AdService* ads = Service()) ads->SetListener(nullptr);
}

services::AdService* AdsPart::Service() const { return Services().ads.get(); }

void AdsPart::RegisterHandlers(shell::ButtonBinder& binder) {
  binder.AddIndexed("watchVideoButtonClick", [this](int purpose) { watchVideoButtonClick(purpose); });
}

void AdsPart::SetReward(int videopage, Reward reward) {
  if (!rewards_.emplace(videopage, std::move(reward)).second) {
    throw std::logic_error("two owners for the reward of video purpose " + std::to_string(videopage));
  }
}

bool AdsPart::RewardedVideoReady() const {
  const services::AdService* ads = Service();
  return ads != nullptr && ads->IsRewardedReady(kRewardedUnit);
}

void AdsPart::RequestRewardedVideo() {
  const auto* splash = Engine().FindController<shell::SplashScreen>();
  services::AdService* ads = Service();
  if (ads != nullptr && splash != nullptr && splash->isAdServiceInitialized == 1)
    ads->LoadRewarded(kRewardedUnit);
}

void AdsPart::watchVideoButtonClick(int videopage) {
  PlaySound(1, "sounds/buttonSound");
  state_.videopage = videopage;
  ShowRewardedAd();
}

void AdsPart::ShowRewardedAd() {
  if (RewardedVideoReady()) Service()->ShowRewarded(kRewardedUnit);
  HideVideoButtons();
  state_.adLeaveCheck = 1;
}

void AdsPart::HideVideoButtons() {
  for (const std::string_view name : kWidgets) {
    if (engine::Node* button = W(name)) button->SetActive(false);
  }
}

void AdsPart::OnRewardedReceivedReward(std::string_view /*unitId*/, const services::AdReward& /*reward*/,
                                       const services::AdInfo& /*info*/) {
  state_.adLeaveCheck = 2;
  if (Services().log) Services().log->Info("OnRewardedVideoShownEvent");
  if (const auto it = rewards_.find(state_.videopage); it != rewards_.end() && it->second.paid)
    it->second.paid();
  if (Services().log) Services().log->Info("Video watched successfully");
  RequestRewardedVideo();
}

void AdsPart::OnRewardedHidden(std::string_view /*unitId*/, const services::AdInfo& /*info*/) {
  if (state_.adLeaveCheck != 2) {
    Page().showWarning(Text(texts::text_keys::kSkippedvideo), 3.0f);
    if (const auto it = rewards_.find(state_.videopage); it != rewards_.end() && it->second.closedEarly) {
      it->second.closedEarly();
    }
  }
  RequestRewardedVideo();
  if (Services().log) Services().log->Info("HandleRewardedAdClosed event received");
}

void AdsPart::OnRewardedDisplayFailed(std::string_view /*unitId*/, const services::AdError& error,
                                      const services::AdInfo& /*info*/) {
  if (Services().log) {
    Services().log->Info("Rewarded ad failed to display with error code: " +
                         std::string(services::AdErrorCodeName(error.code)));
  }
  if (services::AdService* ads = Service()) ads->LoadRewarded(kRewardedUnit);
}

}  // namespace pelorine::game
