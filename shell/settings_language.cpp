// Settings with its three switches and the device id, and the language list.
#include <string>

#include "shell/home_navigation.h"
#include "shell/language_list.h"
#include "shell/splash_screen.h"
#include "texts/game_texts.h"
#include "texts/text_keys.h"

namespace pelorine::shell {

namespace tk = texts::text_keys;

namespace {

constexpr std::string_view kOnImage = "images/switch_on";
constexpr std::string_view kOffImage = "images/switch_off";

}  // namespace

void HomeNavigation::ShowSwitch(std::string_view button, int on) const {
  if (engine::Node* n = Find(button)) n->image.sprite = on == 1 ? kOnImage : kOffImage;
}

void HomeNavigation::FillLanguageLabels() const {
  for (int i = 0; i < static_cast<int>(kLanguageButtonCodes.size()); ++i) {
    const std::string label = "languageButtons" + std::to_string(i) + "Text";
    if (engine::Node* n = Find(label)) {
      n->SetText(LanguageButtonLabel(lclz_, i));
      // The renderer picks the font and direction from the label's language.
      n->EditText().language = std::string(LanguageCodeForButton(i));
    }
  }
}

void HomeNavigation::FillTexts() const {
  const std::string_view lang = state_.user_language;
  const std::pair<std::string_view, std::string_view> texts[] = {
      {"settingsText", tk::kSettings},
      {"musicText", tk::kMusic},
      {"soundText", tk::kSound},
      {"notificationText", tk::kNotification},
      {"languageButtonText", tk::kLanguage},
      {"languageText", tk::kLanguage},
      {"forceUpdateText", tk::kUpdate},
      {"forceUpdateButtonText", tk::kUpdateButton},
      {"noAdsTitleText", tk::kRemoveads},
      {"noAdsWhatText", tk::kAdsremoved},
      {"noAdsContinueButtonText", tk::kContinuewithads},
      {"dailyPuzzlePanelTitle", tk::kDailypuzzle},
      {"levelsPanelTitle", tk::kLevel},
      {"cloudSavePanelTitle", tk::kCloud},
  };
  for (const auto& [widget, key] : texts) SetText(widget, lclz_.getString(key, lang));
  FillLanguageLabels();
}

void HomeNavigation::SettingsButtonClick() {
  RefreshFacebookLabel();
  Click();
  ShowSwitch("musicButton", state_.user_music);
  ShowSwitch("soundButton", state_.user_sound);
  ShowSwitch("notificationButton", state_.user_notification);
  Show("shopCoinPanel", false);
  SetText("levelText", lclz_.getString(tk::kSettings, state_.user_language));
  for (std::string_view hidden : {"shopButton", "settingsButton", "levelsButton"}) Show(hidden, false);
  Show("backButton", true);
  Show("settingsPanel", true);
  const std::string id = services_ != nullptr ? services_->device->DeviceId() : std::string();
  SetText("deviceIDText", std::string(lclz_.getString(tk::kDeviceid, state_.user_language)) + " " + id);
  SetText("aboutButtonText", lclz_.getString(texts::text_keys::kAboutLicences, state_.user_language));
  host_.HideTutorial();
}

void HomeNavigation::CloseSettings() {
  Click();
  Show("aboutPanel", false);
  Show("settingsPanel", false);
  Show("shopPage", false);
  for (std::string_view shown :
       {"shopCoinPanel", "levelText", "shopButton", "settingsButton", "levelsButton"}) {
    Show(shown, true);
  }
  host_.SetLevelText("normal", SavedLevel());
  Show("backButton", host_.stateback() == 1);
  Show("levelsButton", host_.stateback() == 0);
}

void HomeNavigation::MusicButtonClick() {
  Click();
  if (splash_ == nullptr) return;
  Logged(splash_->savemanager().updateUserMusic());
  state_.user_music = splash_->savemanager().getUserMusic();
  ShowSwitch("musicButton", state_.user_music);
  const int channel = host_.stateback() == 0 ? 0 : 5;
  if (state_.user_music == 1) {
    Engine().Audio().Play(channel, channel == 0 ? "sounds/homeMusic" : "sounds/gameMusic", true, 0.3f);
  } else {
    Engine().Audio().Stop(channel);
  }
}

void HomeNavigation::SoundButtonClick() {
  // The click plays whatever the switch is about to become.
  Engine().Audio().Play(1, "sounds/buttonSound");
  if (splash_ == nullptr) return;
  Logged(splash_->savemanager().updateUserSound());
  state_.user_sound = splash_->savemanager().getUserSound();
  ShowSwitch("soundButton", state_.user_sound);
}

void HomeNavigation::NotificationButtonClick() {
  Click();
  if (splash_ == nullptr) return;
  Logged(splash_->savemanager().updateUserNotification());
  state_.user_notification = splash_->savemanager().getUserNotification();
  ShowSwitch("notificationButton", state_.user_notification);
}

void HomeNavigation::LanguageButtonClick() {
  Click();
  for (std::string_view hidden : {"shopCoinPanel", "shopButton", "settingsButton", "levelsButton"}) {
    Show(hidden, false);
  }
  Show("backButton", true);
  Show("languagePanel", true);
  SetText("levelText", lclz_.getString(tk::kLanguage, state_.user_language));
}

void HomeNavigation::CloseLanguage() {
  Click();
  Show("languagePanel", false);
  for (std::string_view shown :
       {"shopCoinPanel", "levelText", "shopButton", "settingsButton", "levelsButton"}) {
    Show(shown, true);
  }
  Show("backButton", false);
  host_.SetLevelText("normal", SavedLevel());
}

void HomeNavigation::LangSelectButtonClick(int buttonIndex) {
  Click();
  if (splash_ == nullptr) return;
  save::SaveManager& saves = splash_->savemanager();
  Logged(saves.updateUserLanguage(LanguageCodeForButton(buttonIndex)));
  state_.user_language = saves.getUserLanguage();
  if (state_.bannershow == 1) {
    host_.HideBanner();
    state_.bannershow = 0;
  }
  // Creation and start run again in the new language.
  Engine().ReloadScene();
}

}  // namespace pelorine::shell
