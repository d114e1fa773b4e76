// The SDL2 backend: a resizable portrait window, mouse and touch as the
// primary pointer, Escape as back, text shaped with HarfBuzz and FriBidi,
// pictures through SDL2_image and sound through SDL2_mixer.
#pragma once

#include <memory>
#include <string>

#include "base/resources.h"
#include "engine/backend.h"

namespace pelorine::engine {

struct SdlBackendOptions {
  std::string title = "Pelorine";
  int windowWidth = 540;  // portrait, 1080×2340 at half size
  int windowHeight = 1170;
  const base::ResourceLocator* resources = nullptr;  // pictures and sounds; must outlive the backend
};

// nullptr with `error` set (one line) when there is no display or SDL fails.
std::unique_ptr<Backend> CreateSdlBackend(const SdlBackendOptions& options, std::string& error);

}  // namespace pelorine::engine
