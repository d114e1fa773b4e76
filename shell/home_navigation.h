// Home screen and navigation of the game scene: the home panel, the back key
// and back button, settings, the language list, rate-us, share, forced update
// and the no-ads panel's continue button. The game screen owns one and
// forwards to it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "engine/engine.h"
#include "engine/json_writer.h"
#include "services/remote_config.h"
#include "services/service_context.h"
#include "shell/button_binding.h"
#include "shell/navigation_host.h"
#include "shell/scene_part.h"
#include "texts/localizable.h"

namespace pelorine::shell {

class SplashScreen;

// Fields this part owns, under the names other parts read.
// NOLINTBEGIN(misc-non-private-member-variables-in-classes)
struct NavigationState {
  std::string user_language;
  int user_sound = 1, user_music = 1, user_notification = 1;
  int ispremium = 0;
  int ratestarcount = 0;
  bool isFocus = true;
  bool isProcessing = false;
  int levelspanelflag = 0;
  int bannershow = 0;
  float admob_yukseklik = 0;
  services::RemoteConfigValues remote;
};
// NOLINTEND(misc-non-private-member-variables-in-classes)

inline constexpr int kRateUsLevel = 16;
inline constexpr int kWhatsappShareLevel = 25;
inline constexpr int kNoAdsLevel = 12;

// Banner height kept free for the given screen density (dots per inch).
int BannerHeightForDpi(float dpi);

class HomeNavigation final : public ScenePart {
 public:
  // Widgets this part looks up that the game scene holds, and those of
  // panels still to come, which it does without until they arrive.
  static constexpr std::string_view kWidgets[] = {
      // home and the top bar
      "homePanel", "gamePanel", "topBarPanel", "backgroundImage", "startButton", "dailyPuzzleButton",
      "levelsButton", "levelText", "coinText", "backButton", "settingsButton", "shopButton", "shopCoinPanel",
      "successPanel",
      // settings and languages
      "settingsPanel", "settingsText", "closeSetButton", "musicButton", "musicText", "soundButton",
      "soundText", "notificationButton", "notificationText", "facebookButton", "facebookButtonText",
      "deviceIDText", "languageButton", "languageButtonText", "languagePanel", "languageText",
      "closeLangButton", "languageButtons0", "languageButtons32", "aboutButton", "aboutButtonText",
      "aboutPanel", "aboutTitleText", "aboutContent", "aboutCloseButton",
      // placeholders, the save notice, the no-ads and forced-update panels
      "shopPage", "dailyPuzzlePanel", "dailyPuzzlePanelTitle", "levelsPanel", "levelsPanelTitle",
      "cloudSavePanel", "cloudSavePanelTitle", "saveNoticePanel", "saveNoticeText", "noAdsIapPanel",
      "noAdsTitleText", "noAdsWhatText", "noAdsContinueButton", "noAdsContinueButtonText", "forceUpdatePanel",
      "forceUpdateText", "forceUpdateButton", "forceUpdateButtonText", "rateUsPanel", "whatsappSharePanel"};
  static constexpr std::string_view kLaterWidgets[] = {
      // the shop's video offer, restore button and premium panel, the notch
      "watchVideoPanel", "watchVideoText", "shopPagewatchVideoButton", "watchVideoCoinText",
      "watchVideoCoinImage", "watchVideoCloseButton", "shopPageverticalHolderPanel", "premiumPanel",
      "shopPageBackground", "notchPanel", "restoreButton",
      // the real rate-us and share panels
      "rateButton", "rateInfoText", "whatsappShareButton", "whatsappShareButtonText",
      "whatsappShareCancelButton", "whatsappShareCancelButtonText", "whatsappShareCoinImage",
      "whatsappShareCoinText", "whatsappShareIconButton", "whatsappShareInfoText", "whatsappShareNextButton",
      "whatsappShareNextButtonText", "whatsappShareTitleText", "rateStarButtons0", "rateStarButtons4"};

  HomeNavigation(SceneContext scene, NavigationHost& host);

  // Creation: widgets, audio clips, the notch panel.
  void Create();
  void RegisterHandlers(ButtonBinder& binder) override;
  void OnHome() override { LoadHomePage(); }
  // Takes the back key that no panel of the level took: home, or quit.
  bool OnBackKey() override {
    CheckBackKey();
    return true;
  }
  void AddState(engine::JsonObjectWriter& json) const override;
  [[nodiscard]] std::span<const std::string_view> WidgetNames() const override { return kWidgets; }
  // Start, steps 1-5: the remote values, the player's language, switches and
  // premium flag, the banner height.
  void ReadPlayerState();
  // Start, last step: the forced-update panel, or the retention check.
  void FinishStart();

  void LoadHomePage();
  // The frame loop's back-key step.
  void CheckBackKey();
  void HandleBackPress();
  void OnFocus(bool focused) { state_.isFocus = focused; }

  void SettingsButtonClick();
  void CloseSettings();
  void AboutButtonClick();
  void AboutCloseButtonClick();
  // Only the licence lines near the scrolled view hold their text.
  void Update() override;
  void MusicButtonClick();
  void SoundButtonClick();
  void NotificationButtonClick();
  void LanguageButtonClick();
  void CloseLanguage();
  void LangSelectButtonClick(int buttonIndex);
  void StartButtonClick();
  void ForceUpdateButtonClick();
  void noAdsContinueButtonClick();

  void showRateUs();
  void RateStarButtonClick(int buttonIndex);
  void RateButtonClick();
  void RateCloseButtonClick();
  [[nodiscard]] bool CheckIfAppInstalled() const;
  void showWhatsappShare();
  void WhatsappShareButtonClick();
  void WhatsappShareNextButtonClick();
  void WhatsappShareCancelButtonClick();

  // An overlay panel over home or the level: the top bar gives way to the back button.
  void OpenOverlay(std::string_view panel);
  // The overlay goes and the top bar comes back as home or the level had it.
  void CloseOverlay(std::string_view panel);

  [[nodiscard]] NavigationState& State() { return state_; }
  [[nodiscard]] SplashScreen* Splash() const { return splash_; }
  // Names of the shown overlay panels, in scene order (for the state line).
  [[nodiscard]] std::vector<std::string> ShownPanels() const;

 private:
  engine::Node* Find(std::string_view name) const;
  void Show(std::string_view name, bool shown) const;
  void Enable(std::string_view name, bool enabled) const;
  [[nodiscard]] bool Shown(std::string_view name) const;
  void SetText(std::string_view name, std::string_view text) const;
  void Click() const;
  void ShowSwitch(std::string_view button, int on) const;
  void ShowLoadNotice();
  void FillLanguageLabels() const;
  void FillTexts() const;
  void RefreshFacebookLabel() const;
  // A save that failed is logged; the change stays in memory.
  void Logged(const Status& status) const;
  engine::Task ShareSequence();
  [[nodiscard]] int SavedLevel() const;

  void ShowAboutLinesNearView();

  NavigationHost& host_;
  SplashScreen* splash_ = nullptr;
  // The licence texts, a line each, and their nodes in the scroll view.
  std::vector<std::string> aboutLines_;
  std::vector<engine::Node*> aboutLineNodes_;
  std::size_t aboutShownFrom_ = 0, aboutShownTo_ = 0;  // the lines holding their text
  services::ServiceContext* services_ = nullptr;
  texts::Localizable lclz_;
  NavigationState state_;
};

}  // namespace pelorine::shell
