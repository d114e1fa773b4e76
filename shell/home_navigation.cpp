#include "shell/home_navigation.h"

#include <array>

#include "services/build_settings.h"
#include "shell/failed_save.h"
#include "shell/splash_screen.h"
#include "texts/text_keys.h"

namespace pelorine::shell {

namespace tk = texts::text_keys;

namespace {

constexpr std::string_view kHomeBackground = "images/home_background";
constexpr std::string_view kClickClip = "sounds/buttonSound";
constexpr std::string_view kHomeMusic = "sounds/homeMusic";
constexpr std::string_view kGameMusic = "sounds/gameMusic";
constexpr int kHomeMusicChannel = 0, kEffectsChannel = 1, kGameMusicChannel = 5;

// Panels the back key closes on the home screen instead of quitting.
constexpr std::array<std::string_view, 6> kOverlayPanels{
    "settingsPanel", "shopPage", "levelsPanel", "languagePanel", "dailyPuzzlePanel", "cloudSavePanel"};
// This part's panels come from shared templates unless the scene has its own.
constexpr std::array<TemplateAddition, 10> kAdditions{{
    {"homeLevelsButton", "levelsButton", "homePanel"},
    {"homeSettings", "settingsPanel", ""},
    {"homeLanguage", "languagePanel", ""},
    {"dailyPuzzlePanel", "dailyPuzzlePanel", ""},
    {"levelsPanel", "levelsPanel", ""},
    {"cloudSavePanel", "cloudSavePanel", ""},
    {"homeNoAds", "noAdsIapPanel", ""},
    {"homeForceUpdate", "forceUpdatePanel", ""},
    {"homeSaveNotice", "saveNoticePanel", ""},
    {"homeAbout", "aboutPanel", ""},
}};

}  // namespace

int BannerHeightForDpi(float dpi) {
  if (dpi < 165) return 50;
  if (dpi < 245) return 75;
  if (dpi < 325) return 100;
  if (dpi < 485) return 150;
  return 200;
}

HomeNavigation::HomeNavigation(SceneContext scene, NavigationHost& host) : ScenePart(scene), host_(host) {}

engine::Node* HomeNavigation::Find(std::string_view name) const { return Engine().FindNode(name); }

void HomeNavigation::Show(std::string_view name, bool shown) const {
  if (engine::Node* n = Find(name)) n->SetActive(shown);
}

void HomeNavigation::Enable(std::string_view name, bool enabled) const {
  if (engine::Node* n = Find(name)) n->interactable = enabled;
}

bool HomeNavigation::Shown(std::string_view name) const {
  const engine::Node* n = Find(name);
  return n != nullptr && n->ActiveInHierarchy();
}

void HomeNavigation::SetText(std::string_view name, std::string_view text) const {
  if (engine::Node* n = Find(name)) n->SetText(text);
}

void HomeNavigation::Logged(const Status& status) const {
  LogFailedSave(services_ != nullptr ? services_->log.get() : nullptr, status);
}

void HomeNavigation::Click() const {
  if (state_.user_sound == 1) Engine().Audio().Play(kEffectsChannel, kClickClip);
}

int HomeNavigation::SavedLevel() const {
  return splash_ != nullptr ? splash_->savemanager().getUserLevel(state_.user_language) : 1;
}

void HomeNavigation::RefreshFacebookLabel() const {
  if (services_ == nullptr) return;
  const bool signedIn = services_->facebook->IsSignedIn();
  SetText("facebookButtonText",
          lclz_.getString(signedIn ? tk::kFblogout : tk::kFblogin, state_.user_language));
}

void HomeNavigation::Create() {
  splash_ = Engine().FindController<SplashScreen>();
  if (splash_ != nullptr) services_ = &splash_->Services();
  AddMissingWidgets(Engine(), kAdditions, services_ != nullptr ? services_->log.get() : nullptr);
  if (services_ != nullptr) {
    services_->facebook->Initialize([this] { RefreshFacebookLabel(); });
  }
  Engine().SetTargetFrameRate(60);
  state_.bannershow = 0;
  if (engine::Node* shopBackground = Find("shopPageBackground"))
    shopBackground->image.sprite = kHomeBackground;
  Engine().Audio().SetVolume(kHomeMusicChannel, 0.3f);
  Engine().Audio().SetVolume(kGameMusicChannel, 0.3f);
  Show("restoreButton", false);
  Show("notchPanel", false);
}

void HomeNavigation::ReadPlayerState() {
  if (services_ != nullptr) state_.remote = services::ReadRemoteConfigValues(*services_->remoteConfig);
  if (splash_ == nullptr) return;
  save::SaveManager& saves = splash_->savemanager();
  state_.user_language = saves.getUserLanguage();
  state_.user_sound = saves.getUserSound();
  state_.user_music = saves.getUserMusic();
  state_.user_notification = saves.getUserNotification();
  state_.ispremium = saves.getPurchasePremium();
  // The level itself is the level flow's (host_.userlevelno()); only the banner needs it here.
  if (state_.ispremium == 0 && saves.getUserLevel(state_.user_language) >= kNoAdsLevel) {
    const float scale = Engine().GetCanvas().ScaleFactor();
    state_.admob_yukseklik =
        static_cast<float>(BannerHeightForDpi(Engine().Screen().dpi)) / (scale > 0 ? scale : 1);
  }
  FillTexts();
}

void HomeNavigation::FinishStart() {
  if (state_.remote.forceUpdate == 1) {
    // The update panel stands alone: nothing behind it takes a tap.
    for (std::string_view hidden : {"gamePanel", "homePanel", "topBarPanel"}) Show(hidden, false);
    Show("forceUpdatePanel", true);
    return;
  }
  host_.checkRetentionGold();
}

void HomeNavigation::LoadHomePage() {
  host_.stateback() = 0;
  if (engine::Node* background = Find("backgroundImage")) background->image.sprite = kHomeBackground;
  Show("homePanel", true);
  for (std::string_view hidden : {"gamePanel", "shopPage", "dailyPuzzlePanel", "backButton"})
    Show(hidden, false);
  for (std::string_view shown : {"settingsButton", "levelsButton", "shopCoinPanel"}) Show(shown, true);
  for (std::string_view enabled : {"startButton", "dailyPuzzleButton", "shopButton"}) Enable(enabled, true);
  const int saved = SavedLevel();
  host_.SetLevelText("normal", saved);
  host_.HideTutorial();
  if (state_.user_music == 1) {
    Engine().Audio().Stop(kGameMusicChannel);
    Engine().Audio().Play(kHomeMusicChannel, kHomeMusic, true, 0.3f);
  }
  Show("dailyPuzzleButton", saved > 8);
  ShowLoadNotice();
  if (splash_ != nullptr && splash_->bizimdil == -1) {
    splash_->bizimdil = 0;
    LanguageButtonClick();
  }
}

void HomeNavigation::ShowLoadNotice() {
  if (splash_ == nullptr) return;
  const std::string text = splash_->TakeSaveNotice(state_.user_language);
  if (text.empty()) return;
  SetText("saveNoticeText", text);
  Show("saveNoticePanel", true);
  DelayedCall(6.0f, [this] { Show("saveNoticePanel", false); });
}

void HomeNavigation::CheckBackKey() {
  if (!Engine().Input().BackPressed()) return;
  bool overlay = false;
  for (std::string_view panel : kOverlayPanels) overlay = overlay || Shown(panel);
  if (host_.stateback() != 0 || overlay) {
    HandleBackPress();
  } else {
    Engine().Quit();
  }
}

void HomeNavigation::HandleBackPress() {
  const bool ready = splash_ != nullptr && splash_->isAdServiceInitialized == 1 && services_ != nullptr &&
                     services_->ads->IsRewardedReady(services::build_settings::kRewardedAdUnitId);
  if (Shown("settingsPanel") || Shown("shopPage") || Shown("homePanel") || Shown("dailyPuzzlePanel")) {
    if (Shown("shopPage") && !Shown("watchVideoPanel") && ready && Find("watchVideoPanel") != nullptr) {
      for (std::string_view shown : {"watchVideoText", "shopPagewatchVideoButton", "watchVideoCoinText",
                                     "watchVideoCoinImage", "watchVideoCloseButton", "watchVideoPanel"}) {
        Show(shown, true);
      }
      for (std::string_view hidden : {"restoreButton", "shopPageverticalHolderPanel", "premiumPanel"}) {
        Show(hidden, false);
      }
      SetText("watchVideoCoinText",
              "+" + std::string(lclz_.getString(tk::kShopVideoCoin, state_.user_language)));
      return;
    }
    if (Shown("dailyPuzzlePanel")) {
      host_.DestroyCalendar();
      Show("dailyPuzzlePanel", false);
      Show("shopButton", true);
      host_.LoadHomePage();
      return;
    }
    if (Shown("levelsPanel")) {
      state_.levelspanelflag = 1;
      host_.DestroyLevelsMap();
    }
    for (std::string_view hidden : {"aboutPanel", "settingsPanel", "shopPage", "languagePanel", "levelsPanel",
                                    "cloudSavePanel", "watchVideoPanel"}) {
      Show(hidden, false);
    }
    for (std::string_view shown : {"shopCoinPanel", "levelText", "shopButton", "settingsButton"})
      Show(shown, true);
    Enable("shopButton", true);
    if (host_.stateback() == 0) {
      Show("backButton", false);
      Show("levelsButton", true);
      host_.SetLevelText("normal", SavedLevel());
    } else {
      if (host_.PlayingDaily()) {
        host_.SetLevelText("daily", host_.loadlevel());
      } else {
        host_.SetLevelText("normal", host_.userlevelno());
      }
      if (!Shown("successPanel")) Show("backButton", true);
    }
    return;
  }
  if (!Shown("backButton")) return;
  host_.DestroyLetterTiles();
  host_.LoadHomePage();
}

void HomeNavigation::StartButtonClick() {
  Enable("startButton", false);  // against double taps; home enables it again
  Click();
  host_.LoadGamePage(-1, "normal");
}

void HomeNavigation::ForceUpdateButtonClick() {
  if (services_ == nullptr) return;
  if (auto opened = services_->device->OpenStorePage(); !opened) {
    services_->log->Error("Could not open the store page: " + opened.error().message);
  }
}

void HomeNavigation::noAdsContinueButtonClick() { Show("noAdsIapPanel", false); }

void HomeNavigation::OpenOverlay(std::string_view panel) {
  for (std::string_view hidden : {"shopCoinPanel", "settingsButton", "levelsButton"}) Show(hidden, false);
  Show("backButton", true);
  Show(panel, true);
}

void HomeNavigation::CloseOverlay(std::string_view panel) {
  Show(panel, false);
  for (std::string_view shown : {"shopCoinPanel", "shopButton", "settingsButton"}) Show(shown, true);
  Enable("shopButton", true);
  if (host_.stateback() == 0) {
    Show("backButton", false);
    Show("levelsButton", true);
  } else if (!Shown("successPanel")) {
    Show("backButton", true);
  }
}

void HomeNavigation::AddState(engine::JsonObjectWriter& json) const {
  json.Add("stateback", host_.stateback())
      .Add("bizimdil", splash_ != nullptr ? splash_->bizimdil : 0)
      .Add("music", state_.user_music)
      .Add("sound", state_.user_sound)
      .Add("notification", state_.user_notification)
      .Add("ratestarcount", state_.ratestarcount);
}

std::vector<std::string> HomeNavigation::ShownPanels() const {
  std::vector<std::string> out;
  const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
    for (const auto& child : node.Children()) {
      if (!child->Active()) continue;
      if (child->Kind() == engine::NodeKind::Panel) out.push_back(child->Name());
      visit(*child);
    }
  };
  visit(Engine().SceneRoot());
  return out;
}

}  // namespace pelorine::shell
