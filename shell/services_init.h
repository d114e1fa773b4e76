// Brings up remote configuration at start and lives for the whole run. It
// also hands the services' answers to the main thread once per frame, first
// of every controller, so every scene gets them.
#pragma once

#include "engine/engine.h"
#include "services/service_context.h"

namespace pelorine::shell {

class ServicesInit final : public engine::SceneController {
 public:
  ServicesInit(engine::Engine& engine, services::ServiceContext& services)
      : SceneController(engine), services_(services) {}

  void Start() override;
  void Update() override { services_.callbacks->RunPending(); }

  int isRemoteConfigInitialized = 0;  // NOLINT(misc-non-private-member-variables-in-classes)

 private:
  services::ServiceContext& services_;
};

}  // namespace pelorine::shell
