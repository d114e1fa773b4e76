#include "app/autoplay.h"

namespace pelorine::app {

int RunAutoplay(engine::Engine& engine, int levels, std::ostream& out) {
  if (auto booted = engine.Boot(0); !booted) {
    out << "autoplay: " << booted.error() << "\n";
    return 1;
  }
  (void)levels;
  return 0;
}

}  // namespace pelorine::app
