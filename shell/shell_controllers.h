// Registers the start-up scene's controllers with the services they use.
#pragma once

#include "engine/controller_registry.h"
#include "services/service_context.h"

namespace pelorine::shell {

// `services` must outlive every engine that uses the registry.
void AddShellControllers(engine::ControllerRegistry& registry, services::ServiceContext& services);

}  // namespace pelorine::shell
