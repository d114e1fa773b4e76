// The start-up screen: starts the services, loads or creates the save record,
// runs the loading bar and, where consent rules apply, the three consent
// panels, then opens the game scene. It lives for the whole run and holds the
// record every later screen works on.
#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"
#include "save/posix_file_system.h"
#include "save/records.h"
#include "save/save_manager.h"
#include "save/save_protocol.h"
#include "services/service_context.h"
#include "shell/scene_loader.h"
#include "shell/services_init.h"
#include "shell/shell_save_hooks.h"
#include "texts/localizable.h"

namespace pelorine::shell {

// Flags and the record are read by later screens under these names.
// NOLINTBEGIN(misc-non-private-member-variables-in-classes)
class SplashScreen final : public engine::SceneController {
 public:
  SplashScreen(engine::Engine& engine, services::ServiceContext& services);
  ~SplashScreen() override;

  void Start() override;
  void Update() override;

  engine::Task CreateDB();
  void Loading();
  void SetTexts();

  void PrivacyPolicy1TickButtonClick();
  void PrivacyPolicy1PlayButtonClick();
  void PrivacyPolicy1LearnMoreButtonClick();
  void PrivacyPolicy2PlayButtonClick();
  void PrivacyPolicy2PrivacySettingsButtonClick();
  void PrivacyPolicy3TickAdsButtonClick();
  void PrivacyPolicy3PlayButtonClick();
  void PrivacyPolicy3BackButtonClick();
  void PrivacyPolicy3Info3ButtonClick();
  void PrivacyLinkCloseButtonClick();

  [[nodiscard]] save::SaveManager& savemanager() { return _savemanager; }
  [[nodiscard]] services::ServiceContext& Services() { return services_; }
  // What the home screen tells the player once about an unreadable save;
  // kNone after the first call.
  save::LoadNotice TakeLoadNotice() { return std::exchange(loadNotice_, save::LoadNotice::kNone); }
  [[nodiscard]] save::LoadNotice PendingLoadNotice() const { return loadNotice_; }
  // The home screen's save notice in the player's language, once: what the
  // start-up recovered and whether a save of this run failed; "" for none.
  std::string TakeSaveNotice(std::string_view language);
  // False once the game scene has been asked for: the widgets are gone then.
  [[nodiscard]] bool InStartScene() const { return inStartScene_; }
  // The consent panel shown, 1 to 3, or 0.
  [[nodiscard]] int ShownConsentPanel() const;
  [[nodiscard]] float LoadingFill() const;

  int PrivacyPolicyConsent = 1;
  int PrivacyPolicy3TickAdsConsent = 1;
  int getRemoteConfigData = 0;
  int isAdServiceInitialized = 0;
  int isConsentDialogNeeded = 0;
  int bizimdil = 0;
  int levelcompletedsinceappopen = 0;
  ServicesInit* _servicesInit = nullptr;
  texts::Localizable lclz;

 private:
  struct Widgets {
    engine::Node* loadingProgressIcImage = nullptr;
    engine::Node* LoadingProgressPanel = nullptr;
    engine::Node* PrivacyPolicyPanel1 = nullptr;
    engine::Node* PrivacyPolicyPanel2 = nullptr;
    engine::Node* PrivacyPolicyPanel3 = nullptr;
    engine::Node* PrivacyPolicy1TickButton = nullptr;
    engine::Node* PrivacyPolicy3TickAdsButton = nullptr;
    std::string tickSprite, notTickSprite;
  };

  void BindButtons();
  void SetText(std::string_view widget, std::string_view key);
  void ShowTick(engine::Node* button, bool ticked);
  void OpenGame();
  void ReportConsent(bool consent);

  services::ServiceContext& services_;
  save::PosixFileSystem files_;
  ShellSaveHooks hooks_;
  save::SaveProtocol protocol_;

 public:
  SceneLoader mSceneLoader;
  Database_v1::Database usersDb;
  save::SaveManager _savemanager;

 private:
  Widgets w_;
  save::LoadNotice loadNotice_ = save::LoadNotice::kNone;
  bool inStartScene_ = true;
};
// NOLINTEND(misc-non-private-member-variables-in-classes)

}  // namespace pelorine::shell
