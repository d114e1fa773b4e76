// The handlers of this part, registered under the names the binding rule gives.
// The back and shop buttons belong to the game screen, which hands what is
// left over to HandleBackPress and OpenOverlay.
#include "shell/home_navigation.h"

namespace pelorine::shell {

void HomeNavigation::RegisterHandlers(ButtonBinder& binder) {
  struct Plain {
    const char* name;
    void (HomeNavigation::*run)();
  };
  const Plain plain[] = {
      {"SettingsButtonClick", &HomeNavigation::SettingsButtonClick},
      {"CloseSettings", &HomeNavigation::CloseSettings},
      {"AboutButtonClick", &HomeNavigation::AboutButtonClick},
      {"AboutCloseButtonClick", &HomeNavigation::AboutCloseButtonClick},
      {"MusicButtonClick", &HomeNavigation::MusicButtonClick},
      {"SoundButtonClick", &HomeNavigation::SoundButtonClick},
      {"NotificationButtonClick", &HomeNavigation::NotificationButtonClick},
      {"LanguageButtonClick", &HomeNavigation::LanguageButtonClick},
      {"CloseLanguage", &HomeNavigation::CloseLanguage},
      {"StartButtonClick", &HomeNavigation::StartButtonClick},
      {"HandleBackPress", &HomeNavigation::HandleBackPress},
      {"ForceUpdateButtonClick", &HomeNavigation::ForceUpdateButtonClick},
      {"noAdsContinueButtonClick", &HomeNavigation::noAdsContinueButtonClick},
      {"RateButtonClick", &HomeNavigation::RateButtonClick},
      {"RateCloseButtonClick", &HomeNavigation::RateCloseButtonClick},
      {"WhatsappShareButtonClick", &HomeNavigation::WhatsappShareButtonClick},
      {"WhatsappShareNextButtonClick", &HomeNavigation::WhatsappShareNextButtonClick},
      {"WhatsappShareCancelButtonClick", &HomeNavigation::WhatsappShareCancelButtonClick},
  };
  for (const Plain& p : plain) binder.Add(p.name, [this, run = p.run] { (this->*run)(); });
  binder.Add("FacebookButtonClick", [this] {
    if (services_ == nullptr) return;
    if (services_->facebook->IsSignedIn()) {
      services_->facebook->SignOut();
      RefreshFacebookLabel();
      return;
    }
    host_.FacebookLogin(state_.user_language, [this] { RefreshFacebookLabel(); });
  });
  binder.AddIndexed("LangSelectButtonClick", [this](int i) { LangSelectButtonClick(i); });
  binder.AddIndexed("RateStarButtonClick", [this](int i) { RateStarButtonClick(i); });
}

}  // namespace pelorine::shell
