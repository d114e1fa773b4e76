/*
 * Takes the game from creation to the game scene. The constructor wires the save code, widgets and
 * ad service; Start then loads the record, or has CreateDB make one, and both ways lead to Loading
 * and its slow bar. Meanwhile Update polls for remote config and the ad service. If both answer
 * before the bar is full, Update takes over and shows the first consent panel or opens the game;
 * otherwise the full bar opens it. getRemoteConfigData marks which path has won, and inStartScene_
 * lets the scene switch happen once.
 */
#include "shell/splash_screen.h"

#include <array>
#include <utility>

#include "services/build_settings.h"
#include "shell/first_run.h"
#include "texts/text_keys.h"

namespace pelorine::shell {

namespace tk = texts::text_keys;

namespace {

// One hooks object fills six roles for the save protocol, five by reference and the last by
// pointer, so it must live as long as the protocol.
save::SaveProtocolDeps ProtocolDeps(save::FileSystem& files, const engine::Engine& engine,
                                    const base::LocalClock& clock, ShellSaveHooks& hooks) {
  return save::SaveProtocolDeps{files, engine.DataFolder(), clock, hooks, hooks, hooks, hooks, hooks, &hooks};
}

}  // namespace

// Members are initialised in the header's order, not this list's. files_ and hooks_ must stay
// declared before protocol_, and usersDb and protocol_ before _savemanager, because the later ones
// are built from the earlier.
SplashScreen::SplashScreen(engine::Engine& engine, services::ServiceContext& services)
    : SceneController(engine),
      services_(services),
      hooks_(engine, *services.analytics, *services.log),
      protocol_(ProtocolDeps(files_, engine, engine.Clock(), hooks_)),
      mSceneLoader(engine),
      _savemanager(usersDb, protocol_, engine.Clock()) {
  // Creation: everything here exists before any controller starts.
  hooks_.Watch(usersDb);
  // If this is null, Update keeps waiting and the game opens when the slow bar is full.
  _servicesInit = engine.FindController<ServicesInit>();
  BindButtons();
  services_.ads->SetSdkKey(services::build_settings::kAdSdkKey);
  // The answer just sets flags, which Update reads on a later frame. The callback holds this
  // screen's address, so the screen must still exist when it comes.
  services_.ads->Initialize([this](const services::AdInitResult& result) {
    isAdServiceInitialized = 1;
    if (result.consentRulesApply && !result.hasStoredConsent) isConsentDialogNeeded = 1;
  });
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::BindButtons() {
  w_.loadingProgressIcImage = FindNode("loadingProgressIcImage");
  w_.LoadingProgressPanel = FindNode("LoadingProgressPanel");
  w_.PrivacyPolicyPanel1 = FindNode("PrivacyPolicyPanel1");
  w_.PrivacyPolicyPanel2 = FindNode("PrivacyPolicyPanel2");
  w_.PrivacyPolicyPanel3 = FindNode("PrivacyPolicyPanel3");
  w_.PrivacyPolicy1TickButton = FindNode("PrivacyPolicy1TickButton");
  w_.PrivacyPolicy3TickAdsButton = FindNode("PrivacyPolicy3TickAdsButton");
  // Copies the two sprite names out of the scene, so the ticked and unticked looks come from its
  // image nodes rather than from code.
  if (const engine::Node* tick = FindNode("PrivacyPolicy1TickImage")) w_.tickSprite = tick->image.sprite;
  if (const engine::Node* empty = FindNode("PrivacyPolicy1NotTickImage"))
    w_.notTickSprite = empty->image.sprite;

  using Handler = void (SplashScreen::*)();
  // The size is written out: removing a row without lowering it would leave an empty name with a
  // null handler.
  const std::array<std::pair<std::string_view, Handler>, 10> bindings{{
      {"PrivacyPolicy1TickButton", &SplashScreen::PrivacyPolicy1TickButtonClick},
      {"PrivacyPolicy1PlayButton", &SplashScreen::PrivacyPolicy1PlayButtonClick},
      {"PrivacyPolicy1LearnMoreButton", &SplashScreen::PrivacyPolicy1LearnMoreButtonClick},
      {"PrivacyPolicy2PlayButton", &SplashScreen::PrivacyPolicy2PlayButtonClick},
      {"PrivacyPolicy2PrivacySettingsButton", &SplashScreen::PrivacyPolicy2PrivacySettingsButtonClick},
      {"PrivacyPolicy3TickAdsButton", &SplashScreen::PrivacyPolicy3TickAdsButtonClick},
      {"PrivacyPolicy3PlayButton", &SplashScreen::PrivacyPolicy3PlayButtonClick},
      {"PrivacyPolicy3BackButton", &SplashScreen::PrivacyPolicy3BackButtonClick},
      {"PrivacyPolicy3Info3Button", &SplashScreen::PrivacyPolicy3Info3ButtonClick},
      {"PrivacyLinkCloseButton", &SplashScreen::PrivacyLinkCloseButtonClick},
  }};
  for (const auto& [name, handler] : bindings) {
    if (engine::Node* button = FindNode(name)) {
      // The handler pointer is copied into the closure, since the bindings array is gone once this
      // function returns.
      button->onClick = [this, h = handler] { (this->*h)(); };
    } else {
      services_.log->Error("Start-up screen: no button \"" + std::string(name) + "\"");
    }
  }
}

void SplashScreen::Start() {
  // Later scenes work on usersDb, so this screen has to survive the switch.
  GetEngine().KeepAcrossScenes(*this);
  SetTexts();
  // Three outcomes: an error, success without a record, and success with one. The first two
  // continue in CreateDB; the notice is kept for both successes, so a fresh start after a refused
  // file is still told.
  auto loaded = protocol_.LoadWithRecovery();
  if (!loaded) {
    // Nothing was moved or overwritten; the run goes on with a new record.
    services_.log->Error("The save file could not be read: " + loaded.error().message);
  } else {
    loadNotice_ = loaded->notice;
  }
  if (!loaded || !loaded->record) {
    StartTask(CreateDB());
    return;
  }
  // Moved into the existing member because hooks_ holds its address and _savemanager was built on
  // it.
  usersDb = std::move(*loaded->record);
  // A failed write is logged and the game goes on with the record in memory.
  if (auto saved = protocol_.Save(usersDb); !saved) {
    services_.log->Error("The save file could not be written: " + saved.error().message);
  }
  Loading();
}

// Taking both parts clears them, so a second call gives "" unless another save has failed in
// between.
std::string SplashScreen::TakeSaveNotice(std::string_view language) {
  SaveNotice notice{TakeLoadNotice(), 0, hooks_.TakeSavesNotWritten()};
  // The level is looked up only with a non-negative getUserSira and a filled table; otherwise it
  // stays 0.
  if (save::SaveManager::getUserSira(language) >= 0 && !usersDb.userTable.empty())
    notice.restoredLevel = _savemanager.getUserLevel(language);
  return SaveNoticeText(notice, language);
}

// Builds the first-run record from the clock and the device language. It does not save it; the
// loading bar starts a frame later.
engine::Task SplashScreen::CreateDB() {
  const LanguageGuess guess = GuessLanguage(GetEngine().Config().deviceLanguage);
  usersDb = FirstRunRecord(GetEngine().Clock().Now(), guess);
  bizimdil = guess.bizimdil;
  co_await engine::NextFrame();
  Loading();
}

void SplashScreen::Loading() {
  if (auto cleared = _savemanager.controltoDeleteOffers(); !cleared) {
    services_.log->Error("Offer history not cleared: " + cleared.error().message);
  }
  if (w_.LoadingProgressPanel != nullptr) w_.LoadingProgressPanel->SetActive(true);
  // Without the bar image there is no timer, and opening the game is left to Update.
  if (w_.loadingProgressIcImage == nullptr) return;
  FillTo(*w_.loadingProgressIcImage, 1, 6.0f).SetEase(engine::Ease::Linear).OnComplete([this] {
    // Checked when the bar ends, not when it starts: if the services answered meanwhile, opening
    // the game here would skip the consent panel.
    if (getRemoteConfigData == 0) OpenGame();
  });
}

void SplashScreen::Update() {
  if (!inStartScene_ || getRemoteConfigData != 0) return;
  if (_servicesInit == nullptr || _servicesInit->isRemoteConfigInitialized != 1 ||
      isAdServiceInitialized != 1)
    return;
  // Set before the quick fill starts, so later frames don't start it again and the slow bar's end
  // does nothing.
  getRemoteConfigData = 1;
  const auto ready = [this] {
    if (isConsentDialogNeeded == 1) {
      if (w_.PrivacyPolicyPanel1 != nullptr) w_.PrivacyPolicyPanel1->SetActive(true);
      ShowTick(w_.PrivacyPolicy1TickButton, true);
    } else {
      OpenGame();
    }
  };
  if (w_.loadingProgressIcImage == nullptr) {
    ready();
    return;
  }
  // Lasts 0.05 against Loading's 6.0, so the player does not sit through the rest of the bar.
  FillTo(*w_.loadingProgressIcImage, 1, 0.05f).SetEase(engine::Ease::Linear).OnComplete(ready);
}

void SplashScreen::OpenGame() {
  // Makes a second call harmless, whichever path it comes from.
  if (!inStartScene_) return;
  inStartScene_ = false;
  // The scene's widgets die with the switch; nothing here may touch them after.
  w_ = Widgets{};
  mSceneLoader.LoadGamePage();
}

void SplashScreen::SetText(std::string_view widget, std::string_view key) {
  engine::Node* node = FindNode(widget);
  if (node == nullptr) return;
  // A button shows its text on its label, named after it.
  if (node->Kind() == engine::NodeKind::Button) {
    // For example, "PrivacyPolicy1PlayButton" looks for "PrivacyPolicy1PlayButtonText". If there
    // is no such label, the text goes on the button itself.
    if (engine::Node* label = node->Find(std::string(widget) + "Text")) node = label;
  }
  // Only the base table holds these texts, in English.
  node->SetText(lclz.getString(key, "tr"));
}

void SplashScreen::SetTexts() {
  const std::array<std::pair<std::string_view, std::string_view>, 20> texts{{
      {"PrivacyPolicy1TitleText", tk::kPp1titletext},
      {"PrivacyPolicy1InfoText", tk::kPp1infotext},
      {"PrivacyPolicy1PlayButton", tk::kPp1playtext},
      {"PrivacyPolicy1LearnMoreButton", tk::kPp1learnmoretext},
      {"PrivacyPolicy1TickText", tk::kPp1ticktext},
      {"PrivacyPolicy2PlayButton", tk::kPp2playtext},
      {"PrivacyPolicy2PrivacySettingsButton", tk::kPp2privacytext},
      {"PrivacyPolicy2TitleText", tk::kPp2titletext},
      {"PrivacyPolicy2InfoText", tk::kPp2infotext},
      {"PrivacyPolicy2Image1Text", tk::kPp2image1text},
      {"PrivacyPolicy2Image2Text", tk::kPp2image2text},
      {"PrivacyPolicy2Image3Text", tk::kPp2image3text},
      {"PrivacyPolicy3TickUsageText", tk::kPp3tickusagetext},
      {"PrivacyPolicy3TickAdsText", tk::kPp3tickadstext},
      {"PrivacyPolicy3PlayButton", tk::kPp3playtext},
      {"PrivacyPolicy3BackButton", tk::kPp3backtext},
      {"PrivacyPolicy3TitleText", tk::kPp3titletext},
      {"PrivacyPolicy3Info1Text", tk::kPp3info1text},
      {"PrivacyPolicy3Info2Text", tk::kPp3info2text},
      {"PrivacyPolicy3Info3Button", tk::kPp3info3text},
  }};
  for (const auto& [widget, key] : texts) SetText(widget, key);
}

int SplashScreen::ShownConsentPanel() const {
  const std::array<engine::Node*, 3> panels{w_.PrivacyPolicyPanel1, w_.PrivacyPolicyPanel2,
                                            w_.PrivacyPolicyPanel3};
  // Index 0 is panel 1. The lowest active panel wins, so 1 and 3 together give 1; after OpenGame
  // the pointers are null and the result is 0.
  for (std::size_t i = 0; i < panels.size(); ++i) {
    if (panels[i] != nullptr && panels[i]->Active()) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Also 0 after OpenGame drops the widgets, even though the bar was full.
float SplashScreen::LoadingFill() const {
  return w_.loadingProgressIcImage != nullptr ? w_.loadingProgressIcImage->image.fillAmount : 0.0f;
}

}  // namespace pelorine::shell
