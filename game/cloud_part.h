// Cloud sync on the game screen: the cloud save manager (login, upload of
// the language's row, reading the cloud back) and the choice panel that
// opens when the cloud is further than the device.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/task.h"
#include "game/game_part.h"
#include "progress/cloud_sync_rules.h"
#include "services/cloud_player_data.h"

namespace pelorine::game {

class CloudPart final : public GamePart {
 public:
  static constexpr std::string_view kWidgets[] = {"cloudSavePanel",
                                                  "firstCloudSavePanel",
                                                  "cloudSaveWarningPanel",
                                                  "cloudSaveCloudButton",
                                                  "cloudSaveLocalButton",
                                                  "cloudSaveWarningYesButton",
                                                  "cloudSaveWarningNoButton",
                                                  "cloudSaveInformationText",
                                                  "cloudLevelText",
                                                  "cloudGoldText",
                                                  "localLevelText",
                                                  "localGoldText",
                                                  "cloudSaveWarningText",
                                                  "cloudSaveLevelLabelText",
                                                  "cloudSaveCoinLabelText",
                                                  "cloudSaveCloudButtonText",
                                                  "cloudSaveLocalButtonText",
                                                  "cloudSaveWarningYesButtonText",
                                                  "cloudSaveWarningNoButtonText",
                                                  "cloudSaveCloudTitleText",
                                                  "cloudSaveLocalTitleText",
                                                  "levelText",
                                                  "shopCoinPanel",
                                                  "shopButton",
                                                  "settingsButton",
                                                  "levelsButton",
                                                  "backButton",
                                                  "gamePanel"};

  explicit CloudPart(PartContext context);
  ~CloudPart() override;

  void RegisterHandlers(shell::ButtonBinder& binder) override;
  // The panel has no way out but its choices; the back key waits.
  bool OnBackKey() override { return PanelShown(); }
  void AddState(engine::JsonObjectWriter& json) const override;
  [[nodiscard]] std::span<const std::string_view> WidgetNames() const override { return kWidgets; }
  // Fills the panel's fixed labels.
  void FillTexts();

  // The manager's operations.
  void GetUserData(std::string_view language);
  void SaveUserData(std::string_view language);
  // `refreshLabel` runs when the sign-in answered (settings' button label).
  void FacebookLogin(std::string_view language, std::function<void()> refreshLabel);
  [[nodiscard]] std::string GetDeviceIdforSettings() const;

  // The choice panel.
  void CloudSavePanelShow(std::int32_t _cloudLevel, std::int32_t _cloudCoin, std::int32_t _cloudSearch,
                          std::int32_t _cloudShuffle, std::int32_t _cloudHint, std::int32_t _localLevel,
                          std::int32_t _localCoin, std::string _revenue);
  engine::Task DelayedCloudSavePanelShow(progress::CloudRow cloud, std::int32_t localLevel,
                                         std::int32_t localCoin, std::string revenue);
  void CloudSaveCloudButtoneButtonClick();
  void CloudSaveLocalButtoneButtonClick();
  void CloudSaveWarningYesButtoneButtonClick();
  void CloudSaveWarningNoButtoneButtonClick();
  [[nodiscard]] bool PanelShown() const;

  // Class-wide: they live as long as the process, across scene reloads.
  static std::string android_id;
  static std::string myCloudPlayerId;

 private:
  void Request(std::string_view purpose, std::string_view language);
  void LoginWithDeviceId();
  void AlreadyLoginResult();
  void OnLoginResult(const std::string& playerId);
  void OnDataRecieved(const services::CloudData& data);
  void OnDataSendError(const services::CloudError& error);
  void OnLoginError(const services::CloudError& error);
  void OnFacebookLoggedIn(const services::FacebookSignInResult& result,
                          const std::function<void()>& refreshLabel);
  // Wraps a service callback so it does nothing once the scene is gone.
  template <class F>
  auto Guarded(F f);
  void Show(std::string_view name, bool shown) const;
  void SetText(std::string_view name, std::string_view text) const;

  std::string method_status;
  std::string user_language;
  std::int32_t cloudLevel = 0, cloudCoin = 0, cloudSearch = 0, cloudShuffle = 0, cloudHint = 0;
  std::string cloudRevenue;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pelorine::game
