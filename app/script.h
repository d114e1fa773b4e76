// The line-based language of scripted play (docs/scripting.md): parsed up
// front, so a typo fails before the first frame runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/local_clock.h"
#include "base/result.h"
#include "engine/key.h"

namespace pelorine::app {

enum class ScriptOp {
  Frames,
  Wait,
  Tap,
  Swipe,
  Press,
  Drag,
  Release,
  KeyBack,  // back, and Escape, which is the back key
  Key,
  Pause,
  Resume,
  Clock,
  Print,
  State,
  Expect,
  Screenshot,
};

// What `expect` checks.
enum class ExpectKind {
  Active,
  Inactive,
  Shown,
  Hidden,
  Interactable,
  Disabled,
  Text,
  Opacity,
  Scale,
  State,
  Scene,
  Sound
};

struct ScriptCommand {
  ScriptOp op = ScriptOp::Frames;
  int line = 0;
  int count = 0;       // frames
  double seconds = 0;  // wait
  int cellA = 0, cellB = 0;
  std::string name;   // tap/print/expect target, screenshot file, state key
  std::string value;  // expected text or JSON
  double number = 0;  // expected opacity, scale, scene, channel
  ExpectKind expect = ExpectKind::Active;
  engine::Key key = engine::Key::Enter;
  base::LocalDateTime clock;
};

// The longest a `frames` or `wait` may run: 24 hours at 60 frames a second.
// Anything longer is a typo, and the bound keeps the frame count of a wait well
// inside an int.
inline constexpr int kMaxScriptFrames = 24 * 60 * 60 * 60;
inline constexpr double kMaxScriptWaitSeconds = 24 * 60 * 60;

// Errors read "script line N: …".
Result<std::vector<ScriptCommand>> ParseScript(std::string_view text);

}  // namespace pelorine::app
