// The cloud save manager and its choice panel.
#include "game/cloud_part.h"

#include <utility>

#include "game/game_page.h"
#include "texts/text_keys.h"

namespace pelorine::game {

namespace tk = texts::text_keys;

// Logs the player in to the cloud, then either uploads one language's progress or reads the stored
// data back and may open a panel offering a choice between cloud and device. A request leaves its
// purpose and language in method_status and user_language, and the login answer, which can come
// later, reads them there to continue. A second request made before that answer therefore changes
// what the first one does. The offered cloud numbers wait in members until a button takes them,
// and both final choices reload the scene.
std::string CloudPart::android_id;
std::string CloudPart::myCloudPlayerId;

CloudPart::CloudPart(PartContext context) : GamePart(context) {}

// Guarded callbacks test this flag as well as the weak pointer, because a callback that is still
// running holds a locked token, which keeps the bool alive after this object has gone.
CloudPart::~CloudPart() { *alive_ = false; }

// The lambda holds the flag weakly, so a pending request does not prolong its life, and a late
// answer is dropped without a word. The return type is deduced from this body, so the definition
// must stand above its callers. The lambda is not mutable, so f has to be callable as const.
template <class F>
auto CloudPart::Guarded(F f) {
  return [alive = std::weak_ptr<bool>(alive_), f = std::move(f)](auto&&... args) {
    const auto token = alive.lock();
    if (token && *token) f(std::forward<decltype(args)>(args)...);
  };
}

void CloudPart::RegisterHandlers(shell::ButtonBinder& binder) {
  binder.Add("CloudSaveCloudButtoneButtonClick", [this] { CloudSaveCloudButtoneButtonClick(); });
  binder.Add("CloudSaveLocalButtoneButtonClick", [this] { CloudSaveLocalButtoneButtonClick(); });
  binder.Add("CloudSaveWarningYesButtoneButtonClick", [this] { CloudSaveWarningYesButtoneButtonClick(); });
  binder.Add("CloudSaveWarningNoButtoneButtonClick", [this] { CloudSaveWarningNoButtoneButtonClick(); });
}

// A name that W does not find is skipped.
void CloudPart::Show(std::string_view name, bool shown) const {
  if (engine::Node* n = W(name)) n->SetActive(shown);
}

void CloudPart::SetText(std::string_view name, std::string_view text) const {
  if (engine::Node* n = W(name)) n->SetText(text);
}

// The information text and levelText are not set here; CloudSavePanelShow fills them when the
// panel opens.
void CloudPart::FillTexts() {
  const std::pair<std::string_view, std::string_view> texts[] = {
      {"cloudSaveWarningText", tk::kCloudwarning}, {"cloudSaveLevelLabelText", tk::kLevellower},
      {"cloudSaveCoinLabelText", tk::kCoins},      {"cloudSaveCloudButtonText", tk::kCloudlower},
      {"cloudSaveLocalButtonText", tk::kLocal},    {"cloudSaveWarningYesButtonText", tk::kYes},
      {"cloudSaveWarningNoButtonText", tk::kNo},   {"cloudSaveCloudTitleText", tk::kCloudlower},
      {"cloudSaveLocalTitleText", tk::kLocal},
  };
  for (const auto& [widget, key] : texts) SetText(widget, Text(key));
}

// Asks for activity in the hierarchy, so a panel under a hidden parent counts as closed and the
// back key is not held.
bool CloudPart::PanelShown() const {
  const engine::Node* panel = W("cloudSavePanel");
  return panel != nullptr && panel->ActiveInHierarchy();
}

void CloudPart::AddState(engine::JsonObjectWriter& json) const {
  const char* panel = "closed";
  if (PanelShown()) panel = W("cloudSaveWarningPanel")->ActiveInHierarchy() ? "warning" : "choice";
  json.Add("cloud_panel", panel);
}

std::string CloudPart::GetDeviceIdforSettings() const { return Services().device->DeviceId(); }

void CloudPart::GetUserData(std::string_view language) { Request("get", language); }

void CloudPart::SaveUserData(std::string_view language) { Request("save", language); }

// A Facebook session takes precedence over the device id as the way in. With the client already
// logged in, the work starts within this call; otherwise the login is started and OnLoginResult
// carries on from the stored purpose.
void CloudPart::Request(std::string_view purpose, std::string_view language) {
  method_status = std::string(purpose);
  // OnDataRecieved passes user_language itself in as the view, so a new string is built from it
  // before the member is overwritten.
  user_language = std::string(language);
  services::CloudPlayerData& cloud = *Services().cloud;
  services::FacebookSignIn& facebook = *Services().facebook;
  if (facebook.IsSignedIn()) {
    if (!cloud.IsClientLoggedIn()) {
      cloud.LoginWithFacebook(facebook.AccessToken(), true,
                              Guarded([this](const std::string& id) { OnLoginResult(id); }),
                              [](const services::CloudError&) {});  // OnCloudFacebookAuthFailed does nothing
      return;
    }
    AlreadyLoginResult();
    return;
  }
  if (!cloud.IsClientLoggedIn()) {
    LoginWithDeviceId();
    return;
  }
  AlreadyLoginResult();
}

void CloudPart::LoginWithDeviceId() {
  android_id = Services().device->DeviceId();
  // Without a device id the request ends here, with no log line and no login.
  if (android_id.empty()) return;
  Services().cloud->LoginWithDeviceId(
      android_id, true, Guarded([this](const std::string& id) { OnLoginResult(id); }),
      Guarded([this](const services::CloudError& error) {
        if (error.code == services::kCloudAccountNotFound) {
          Services().log->Info("Account not found, please select a login method to continue.");
        } else {
          OnLoginError(error);
        }
      }));
}

void CloudPart::OnLoginError(const services::CloudError& error) {
  Services().log->Warning("Something went wrong with your first API call.  :(");
  Services().log->Error("Here's some debug information:");
  Services().log->Error(error.report);
}

// The id goes into a static member, so after a scene reload a new part whose client is still
// logged in can read data without another login.
void CloudPart::OnLoginResult(const std::string& playerId) {
  myCloudPlayerId = playerId;
  AlreadyLoginResult();
}

// Runs whatever method_status asks for; a value other than "get" or "save" does nothing. Reading
// needs the player id and stops without it, while saving passes no id.
void CloudPart::AlreadyLoginResult() {
  if (method_status == "get") {
    if (myCloudPlayerId.empty()) return;
    Services().cloud->GetData(myCloudPlayerId,
                              Guarded([this](const services::CloudData& d) { OnDataRecieved(d); }),
                              Guarded([this](const services::CloudError& e) { OnDataSendError(e); }));
  } else if (method_status == "save") {
    const save::SaveManager& save = Save();
    // The fields are filled by position, so the getters must keep the order of CloudRow's members.
    const progress::CloudRow row{save.getUserLevel(user_language), save.getUserCoin(user_language),
                                 save.getUserFreeSearch(user_language),
                                 save.getUserFreeShuffle(user_language), save.getUserFreeHint(user_language)};
    // The row is stored under its language, the revenue under one key shared by all languages. An
    // upload for one language thus sends no other language's row.
    const services::CloudData data{{user_language, progress::FormatCloudRow(row)},
                                   {std::string(progress::kCloudRevenueKey), save.getUserRevenueString()}};
    // The answer is only logged, so it is not tied to this scene.
    services::Log* log = Services().log.get();
    // The Yes button reloads the scene right after starting an upload, so the answer may find this
    // part gone. The callbacks hold the bare log pointer instead of this, and the log must outlive
    // the request.
    Services().cloud->SetData(
        data, [log] { log->Info("ZZZ_Data sending successful"); },
        [log](const services::CloudError& error) { log->Info("ZZZ_Data sending error " + error.message); });
  }
}

void CloudPart::OnDataSendError(const services::CloudError& error) {
  Services().log->Info("ZZZ_Data sending error " + error.message);
}

void CloudPart::OnDataRecieved(const services::CloudData& data) {
  const save::SaveManager& save = Save();
  const auto decision = progress::DecideOnCloudData(data, user_language, save.getUserLevel(user_language));
  using Kind = progress::CloudDecision::Kind;
  switch (decision.kind) {
    case Kind::kUpload:
      // This turns method_status to "save" and goes through Request again. The upload's answer is
      // just logged, so it cannot lead back here.
      SaveUserData(user_language);
      return;
    case Kind::kNothing:
      return;
    case Kind::kUnreadable:
      // No upload follows, because it would overwrite an entry that could not be read.
      Services().log->Warning("cloud: the entry for " + user_language +
                              " is not five numbers; left as it is");
      return;
    case Kind::kOffer:
      break;
  }
  const auto& c = decision.cloud;
  const std::int32_t localLevel = save.getUserLevel(user_language);
  const std::int32_t localCoin = save.getUserCoin(user_language);
  const engine::Node* game = W("gamePanel");
  // During play the panel waits three seconds before covering the game. The device's level and
  // coins were read above, so the panel shows them as they stood when the answer came.
  if (game != nullptr && game->ActiveInHierarchy()) {
    StartTask(DelayedCloudSavePanelShow(c, localLevel, localCoin, decision.revenue));
  } else {
    CloudSavePanelShow(c.level, c.coin, c.freeSearch, c.freeShuffle, c.freeHint, localLevel, localCoin,
                       decision.revenue);
  }
}

// The parameters are values because the coroutine outlives OnDataRecieved, whose local decision is
// gone by the time the wait ends.
engine::Task CloudPart::DelayedCloudSavePanelShow(progress::CloudRow cloud, std::int32_t localLevel,
                                                  std::int32_t localCoin, std::string revenue) {
  co_await engine::Wait(3);
  CloudSavePanelShow(cloud.level, cloud.coin, cloud.freeSearch, cloud.freeShuffle, cloud.freeHint, localLevel,
                     localCoin, std::move(revenue));
}

void CloudPart::CloudSavePanelShow(std::int32_t _cloudLevel, std::int32_t _cloudCoin,
                                   std::int32_t _cloudSearch, std::int32_t _cloudShuffle,
                                   std::int32_t _cloudHint, std::int32_t _localLevel, std::int32_t _localCoin,
                                   std::string _revenue) {
  // Nothing in this class shows these again; the panel is left through a scene reload.
  for (std::string_view hidden :
       {"shopCoinPanel", "shopButton", "settingsButton", "levelsButton", "backButton"}) {
    Show(hidden, false);
  }
  Show("cloudSavePanel", true);
  // Set on each opening, so the panel starts at the choice even if it was last left at the
  // warning.
  Show("firstCloudSavePanel", true);
  Show("cloudSaveWarningPanel", false);
  SetText("cloudSaveInformationText", Text(tk::kCloudInformation));
  SetText("levelText", Text(tk::kCloud));
  SetText("cloudLevelText", std::to_string(_cloudLevel));
  SetText("cloudGoldText", std::to_string(_cloudCoin));
  SetText("localLevelText", std::to_string(_localLevel));
  SetText("localGoldText", std::to_string(_localCoin));
  // Kept for the cloud button. The panel displays just level and coins, but the search, shuffle
  // and hint counts and the revenue are applied with them.
  cloudLevel = _cloudLevel;
  cloudCoin = _cloudCoin;
  cloudSearch = _cloudSearch;
  cloudShuffle = _cloudShuffle;
  cloudHint = _cloudHint;
  cloudRevenue = std::move(_revenue);
}

void CloudPart::CloudSaveCloudButtoneButtonClick() {
  // The save is updated before the reload, so the new scene starts from the cloud's numbers.
  Logged(Save().updateUserfromCloudData(cloudLevel, cloudCoin, cloudSearch, cloudShuffle, cloudHint,
                                        cloudRevenue, Language()));
  // The event catalogue's CloudDataUpdate().
  if (Services().analytics) Services().analytics->LogEvent("CLOUD_DATA_UPDATE", "count", 1);
  Engine().ReloadScene();
}

// Nothing is uploaded yet: the device's data replaces the cloud's after the warning is confirmed.
void CloudPart::CloudSaveLocalButtoneButtonClick() {
  Show("firstCloudSavePanel", false);
  Show("cloudSaveWarningPanel", true);
}

void CloudPart::CloudSaveWarningYesButtoneButtonClick() {
  // The "get" that opened the panel needed a login, so with that session still open Request
  // reaches SetData before the reload. A login still pending at the reload would have its answer
  // dropped by Guarded.
  SaveUserData(Language());
  Engine().ReloadScene();
}

void CloudPart::CloudSaveWarningNoButtoneButtonClick() {
  Show("firstCloudSavePanel", true);
  Show("cloudSaveWarningPanel", false);
}

void CloudPart::FacebookLogin(std::string_view language, std::function<void()> refreshLabel) {
  // Sets the same two members as Request, so that OnLoginResult reads the cloud data once both
  // logins are through.
  method_status = "get";
  user_language = std::string(language);
  Services().facebook->SignIn(
      Guarded([this, refreshLabel = std::move(refreshLabel)](const services::FacebookSignInResult& r) {
        OnFacebookLoggedIn(r, refreshLabel);
      }));
}

void CloudPart::OnFacebookLoggedIn(const services::FacebookSignInResult& result,
                                   const std::function<void()>& refreshLabel) {
  if (!result.error.empty()) {
    Services().log->Info("facebook login failed");
    return;
  }
  // The login's answer performs the pending "get".
  Services().cloud->LoginWithFacebook(Services().facebook->AccessToken(), true,
                                      Guarded([this](const std::string& id) { OnLoginResult(id); }),
                                      [](const services::CloudError&) {});
  // Does not wait for the cloud login's answer. A failed sign-in has returned above and leaves the
  // label as it was.
  if (refreshLabel) refreshLabel();
}

}  // namespace pelorine::game
