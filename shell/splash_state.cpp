#include "shell/splash_state.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/json_writer.h"
#include "services/stand_in_ad_service.h"
#include "shell/splash_screen.h"

namespace pelorine::shell {

namespace {

// Shown panels in scene order, nested ones too (the consent panels sit on
// the loading panel's level).
void CollectPanels(const engine::Node& node, std::vector<std::string>& out) {
  for (const auto& child : node.Children()) {
    if (!child->Active()) continue;
    if (child->Kind() == engine::NodeKind::Panel) out.push_back(child->Name());
    CollectPanels(*child, out);
  }
}

std::string_view NoticeName(save::LoadNotice notice) {
  switch (notice) {
    case save::LoadNotice::kNone:
      return "";
    case save::LoadNotice::kRestoredFromBackup:
      return "restored-from-backup";
    case save::LoadNotice::kStartedAfresh:
      return "started-afresh";
    case save::LoadNotice::kBackupInMemory:
      return "backup-in-memory";
    case save::LoadNotice::kNewRecordInMemory:
      return "new-record-in-memory";
  }
  return "";
}

std::string TickSprite(const engine::Engine& engine, std::string_view button) {
  const engine::Node* node = engine.FindNode(button);
  return node != nullptr ? node->image.sprite : std::string();
}

}  // namespace

std::string SplashState::StateJson() {
  std::vector<std::string> panels;
  CollectPanels(GetEngine().SceneRoot(), panels);
  engine::JsonObjectWriter json;
  json.Add("scene", GetEngine().SceneIndex()).Add("panels", panels);
  const SplashScreen* splash = GetEngine().FindController<SplashScreen>();
  if (splash == nullptr) return json.Str();
  std::string consent = "null";
  if (const auto* standIn = dynamic_cast<const services::StandInAdService*>(services_.ads.get())) {
    if (const auto stored = standIn->StoredConsent()) consent = *stored ? "true" : "false";
  }
  json.Add("language", splash->usersDb.userLanguage.value_or(""))
      .Add("rows", static_cast<int>(splash->usersDb.userTable.size()))
      .Add("bizimdil", splash->bizimdil)
      .Add("fill", static_cast<int>(std::lround(splash->LoadingFill() * 100.0f)))
      .Add("isRemoteConfigInitialized",
           splash->_servicesInit != nullptr ? splash->_servicesInit->isRemoteConfigInitialized : 0)
      .Add("isAdServiceInitialized", splash->isAdServiceInitialized)
      .Add("isConsentDialogNeeded", splash->isConsentDialogNeeded)
      .Add("getRemoteConfigData", splash->getRemoteConfigData)
      .Add("PrivacyPolicyConsent", splash->PrivacyPolicyConsent)
      .Add("PrivacyPolicy3TickAdsConsent", splash->PrivacyPolicy3TickAdsConsent)
      .Add("tick1", TickSprite(GetEngine(), "PrivacyPolicy1TickButton"))
      .Add("tick3", TickSprite(GetEngine(), "PrivacyPolicy3TickAdsButton"))
      .Add("notice", NoticeName(splash->PendingLoadNotice()))
      .AddRaw("consent", consent);
  return json.Str();
}

}  // namespace pelorine::shell
