// The rate-us and share-to-WhatsApp panels that follow levels 16 and 25.
#include <algorithm>
#include <string>

#include "services/build_settings.h"
#include "shell/home_navigation.h"
#include "shell/splash_screen.h"
#include "texts/text_keys.h"

namespace pelorine::shell {

namespace tk = texts::text_keys;

namespace {

constexpr std::string_view kWhatsappPackage = "com.whatsapp";
constexpr std::string_view kFilledStar = "images/daily_star_full";

}  // namespace

void HomeNavigation::showRateUs() {
  Show("successPanel", false);
  Show("rateUsPanel", true);
  Show("settingsButton", false);
  Show("shopButton", false);
}

void HomeNavigation::RateStarButtonClick(int buttonIndex) {
  for (int i = 0; i <= buttonIndex; ++i) {
    if (engine::Node* star = Find("rateStarButtons" + std::to_string(i))) star->image.sprite = kFilledStar;
  }
  state_.ratestarcount = buttonIndex + 1;
  Show("rateInfoText", false);
  Show("rateButton", true);
}

void HomeNavigation::RateButtonClick() {
  if (state_.ratestarcount > 3 && services_ != nullptr) {
    if (auto opened = services_->device->OpenStorePage(); !opened) {
      services_->log->Error("Could not open the store page: " + opened.error().message);
    }
  }
  if (services_ != nullptr) {
    services_->analytics->LogEvent("RATE_STAR_" + std::to_string(state_.ratestarcount), "count", 1);
  }
  host_.LoadGamePage(-1, "normal");
}

void HomeNavigation::RateCloseButtonClick() { host_.LoadGamePage(-1, "normal"); }

bool HomeNavigation::CheckIfAppInstalled() const {
  if (services_ == nullptr) return false;
  const auto packages = services_->device->InstalledPackages();
  return std::find(packages.begin(), packages.end(), kWhatsappPackage) != packages.end();
}

void HomeNavigation::showWhatsappShare() {
  const std::string_view lang = state_.user_language;
  Show("successPanel", false);
  Show("whatsappSharePanel", true);
  SetText("whatsappShareTitleText", lclz_.getString(tk::kShare, lang));
  SetText("whatsappShareInfoText", lclz_.getString(tk::kWhatsappshareinfo, lang));
  SetText("whatsappShareCoinText", lclz_.getString(tk::kRatecoin, lang));
  SetText("whatsappShareButtonText", lclz_.getString(tk::kShare, lang));
  SetText("whatsappShareCancelButtonText", lclz_.getString(tk::kCancel, lang));
  SetText("whatsappShareNextButtonText", lclz_.getString(tk::kNext, lang));
  Show("settingsButton", false);
  Show("shopButton", false);
}

void HomeNavigation::WhatsappShareButtonClick() {
  if (state_.isProcessing) return;
  if (services_ != nullptr) services_->analytics->LogEvent("WHATSAPP_SHARE", "count", 1);
  StartTask(ShareSequence());
}

engine::Task HomeNavigation::ShareSequence() {
  std::string message(lclz_.getString(tk::kWhatsappshare, state_.user_language));
  message += "Android: \n";
  message += services::build_settings::kStorePageUrl;
  message += " \n\n";
  state_.isProcessing = true;
  if (services_ != nullptr) {
    if (auto shared = services_->device->SharePlainText(message, kWhatsappPackage, "Pelorine"); !shared) {
      services_->log->Info("Share not sent: " + shared.error().message);
    }
  }
  // The reward is paid when the player is back, whether or not they sent it.
  co_await engine::WaitUntil([this] { return state_.isFocus; });
  state_.isProcessing = false;
  SetText("whatsappShareInfoText", lclz_.getString(tk::kThankyou, state_.user_language));
  for (std::string_view hidden : {"whatsappShareCoinImage", "whatsappShareCoinText", "whatsappShareButton",
                                  "whatsappShareIconButton", "whatsappShareCancelButton"}) {
    Show(hidden, false);
  }
  Show("whatsappShareNextButton", true);
  if (splash_ != nullptr) {
    const std::string coins(lclz_.getString(tk::kRateUsCoin, state_.user_language));
    Logged(splash_->savemanager().updateUserCoin(std::stoi(coins), state_.user_language));
    SetText("coinText", std::to_string(splash_->savemanager().getUserCoin(state_.user_language)));
  }
}

void HomeNavigation::WhatsappShareNextButtonClick() { host_.LoadGamePage(-1, "normal"); }

void HomeNavigation::WhatsappShareCancelButtonClick() { host_.LoadGamePage(-1, "normal"); }

}  // namespace pelorine::shell
