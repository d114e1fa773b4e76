/*
 * Registers one factory under each of three controller names. A factory needs an engine to build
 * its controller, so nothing is created here; each one captures the service context by reference
 * and passes it on when it runs.
 */
#include "shell/shell_controllers.h"

#include <memory>

#include "shell/services_init.h"
#include "shell/splash_screen.h"
#include "shell/splash_state.h"

namespace pelorine::shell {

void AddShellControllers(engine::ControllerRegistry& registry, services::ServiceContext& services) {
  registry.Add("ServicesInit",
               [&services](engine::Engine& e) { return std::make_unique<ServicesInit>(e, services); });
  registry.Add("SplashScreen",
               [&services](engine::Engine& e) { return std::make_unique<SplashScreen>(e, services); });
  registry.Add("SplashState",
               [&services](engine::Engine& e) { return std::make_unique<SplashState>(e, services); });
}

}  // namespace pelorine::shell
