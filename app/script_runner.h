// Plays a parsed script against a running engine: feeds pointer and key
// events, runs frames, prints and checks what the scene shows.
#pragma once

#include <ostream>
#include <span>

#include "app/script.h"
#include "base/local_clock.h"
#include "engine/engine.h"

namespace pelorine::app {

class ScriptRunner {
 public:
  // `clock` is the engine's clock when the run may set it (else null).
  ScriptRunner(engine::Engine& engine, base::VirtualClock* clock, std::ostream& out)
      : engine_(engine), clock_(clock), out_(out) {}

  // Stops at the first failing line: "script line N: …".
  Status Run(std::span<const ScriptCommand> commands);

 private:
  Status Step(const ScriptCommand& c);
  Status Frames(int count);
  Status Pointer(engine::PlatformEventType type, engine::Vec2 canvasPoint);
  Result<engine::Vec2> Cell(int cell);
  Result<engine::Node*> Named(std::string_view name);
  Status Tap(std::string_view name);
  Status Expect(const ScriptCommand& c);
  std::string State();

  engine::Engine& engine_;
  base::VirtualClock* clock_;
  std::ostream& out_;
  engine::Vec2 pointer_;
  const ScriptCommand* current_ = nullptr;
};

}  // namespace pelorine::app
