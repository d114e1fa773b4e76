#include "shell/services_init.h"

#include "services/remote_config_startup.h"

namespace pelorine::shell {

void ServicesInit::Start() {
  GetEngine().KeepAcrossScenes(*this);
  // The fetch result arrives on the main thread, so the flag is set directly.
  services::StartRemoteConfig(*services_.remoteConfig, *services_.log,
                              [this] { isRemoteConfigInitialized = 1; });
}

}  // namespace pelorine::shell
