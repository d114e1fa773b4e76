#include "engine/backends/sdl/sdl_backend.h"

namespace pelorine::engine {

std::unique_ptr<Backend> CreateSdlBackend(const SdlBackendOptions& /*options*/, std::string& error) {
  error = "the SDL backend is not built yet";
  return nullptr;
}

}  // namespace pelorine::engine
