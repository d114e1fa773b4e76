// The three consent panels of the start-up screen: each button's step.
#include "services/build_settings.h"
#include "shell/splash_screen.h"
#include "texts/text_keys.h"

namespace pelorine::shell {

namespace {

void Show(engine::Node* hide, engine::Node* show) {
  if (hide != nullptr) hide->SetActive(false);
  if (show != nullptr) show->SetActive(true);
}

}  // namespace

void SplashScreen::ShowTick(engine::Node* button, bool ticked) {
  if (button != nullptr) button->image.sprite = ticked ? w_.tickSprite : w_.notTickSprite;
}

void SplashScreen::ReportConsent(bool consent) { services_.ads->SetHasUserConsent(consent); }

void SplashScreen::PrivacyPolicy1TickButtonClick() {
  ShowTick(w_.PrivacyPolicy1TickButton, PrivacyPolicyConsent == 0);
  PrivacyPolicyConsent = PrivacyPolicyConsent == 1 ? 0 : 1;
}

void SplashScreen::PrivacyPolicy1PlayButtonClick() {
  // An unticked box reports nothing: the service keeps asking on later starts.
  if (PrivacyPolicyConsent == 1) ReportConsent(true);
  OpenGame();
}

void SplashScreen::PrivacyPolicy1LearnMoreButtonClick() {
  Show(w_.PrivacyPolicyPanel1, w_.PrivacyPolicyPanel2);
}

void SplashScreen::PrivacyPolicy2PlayButtonClick() {
  ReportConsent(true);
  OpenGame();
}

void SplashScreen::PrivacyPolicy2PrivacySettingsButtonClick() {
  Show(w_.PrivacyPolicyPanel2, w_.PrivacyPolicyPanel3);
}

void SplashScreen::PrivacyPolicy3TickAdsButtonClick() {
  ShowTick(w_.PrivacyPolicy3TickAdsButton, PrivacyPolicy3TickAdsConsent == 0);
  PrivacyPolicy3TickAdsConsent = PrivacyPolicy3TickAdsConsent == 1 ? 0 : 1;
}

void SplashScreen::PrivacyPolicy3PlayButtonClick() {
  ReportConsent(PrivacyPolicy3TickAdsConsent == 1);
  OpenGame();
}

void SplashScreen::PrivacyPolicy3BackButtonClick() { Show(w_.PrivacyPolicyPanel3, w_.PrivacyPolicyPanel2); }

void SplashScreen::PrivacyPolicy3Info3ButtonClick() {
  const std::string_view address = services::build_settings::kPrivacyPolicyUrl;
  if (auto opened = services_.device->OpenWebPage(address); !opened) {
    services_.log->Error("Could not open the privacy policy: " + opened.error().message);
    // Nothing here opens web pages: the address is shown to be typed or copied.
    if (engine::Node* text = FindNode("PrivacyLinkText")) text->SetText(address);
    SetText("PrivacyLinkTitleText", texts::text_keys::kPp3info3text);
    Show(nullptr, FindNode("PrivacyLinkPanel"));
  }
}

void SplashScreen::PrivacyLinkCloseButtonClick() { Show(FindNode("PrivacyLinkPanel"), nullptr); }

}  // namespace pelorine::shell
