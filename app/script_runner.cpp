/*
 * Plays parsed commands against a running engine in order and stops at the first failure, naming
 * its script line. Step turns input commands into platform events and runs one frame after each,
 * so the engine handles one event before the next arrives. Print, state, expect and clock run no
 * frame, so checks see what the last frame left. Objects are found by name in the engine, while
 * cells and the state line come from the scene's ScriptHost. pointer_ keeps the last touched
 * point, which links press, drag and release across commands.
 */
#include "app/script_runner.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/json_writer.h"
#include "engine/script_host.h"
#include "engine/ui_pointer.h"

namespace pelorine::app {
namespace {

std::string Fixed(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return buffer;
}

// The same JSON value written without spaces, for comparing.
std::optional<std::string> Minified(std::string_view json) {
  // The element points into the parser's memory, so it is written out before the parser goes. Text
  // that is not valid JSON gives nullopt. Key order is kept, so objects with the same fields in
  // another order compare as different.
  simdjson::dom::parser parser;
  simdjson::dom::element e;
  if (parser.parse(json.data(), json.size()).get(e) != simdjson::SUCCESS) return std::nullopt;
  return simdjson::minify(e);
}

}  // namespace

// The quit test comes before each command, so a quit during the last one still ends in success,
// while any command left after it is an error.
Status ScriptRunner::Run(std::span<const ScriptCommand> commands) {
  for (const ScriptCommand& c : commands) {
    // Points into the caller's list, so it is valid only as long as that list.
    current_ = &c;
    if (engine_.QuitRequested())
      return Error{"script line " + std::to_string(c.line) + ": the game has quit"};
    if (auto s = Step(c); !s)
      return Error{"script line " + std::to_string(c.line) + ": " + s.error().message};
  }
  return Ok();
}

Status ScriptRunner::Frames(int count) {
  for (int i = 0; i < count && !engine_.QuitRequested(); ++i) {
    engine_.RunFrame();
    // Tested after every frame, so a long wait ends at the frame where the switch failed. A quit
    // also ends the loop early but returns Ok; Run reports it if commands remain.
    if (!engine_.FailedSwitch().empty()) return Error{"scene switch failed: " + engine_.FailedSwitch()};
  }
  return Ok();
}

// Takes canvas coordinates, the system Cell and Tap work in, and converts them because the event
// carries screen pixels. The point is stored before conversion, so Release can pass it in again.
Status ScriptRunner::Pointer(engine::PlatformEventType type, engine::Vec2 canvasPoint) {
  pointer_ = canvasPoint;
  const engine::Vec2 px = engine_.GetCanvas().CanvasToScreen(canvasPoint);
  engine_.Inject({type, px.x, px.y});
  return Frames(1);
}

Result<engine::Vec2> ScriptRunner::Cell(int cell) {
  auto* host = engine_.FindController<engine::ScriptHost>();
  if (host == nullptr) return Error{"this scene has no grid to touch"};
  const auto p = host->CellPosition(cell);
  if (!p) return Error{"cell " + std::to_string(cell) + " is not on the grid"};
  return *p;
}

// A slash selects lookup by path, so "Panel/Play" goes to FindPath and "Play" to FindNode. On
// success the pointer is not null, and callers dereference it without a test.
Result<engine::Node*> ScriptRunner::Named(std::string_view name) {
  engine::Node* node =
      name.find('/') == std::string_view::npos ? engine_.FindNode(name) : engine_.FindPath(name);
  if (node == nullptr) return Error{"no object named \"" + std::string(name) + "\""};
  return node;
}

// All checks run before any event is sent, so a refused tap leaves the game untouched and the
// error says why, instead of a touch that lands elsewhere.
Status ScriptRunner::Tap(std::string_view name) {
  auto found = Named(name);
  if (!found) return found.error();
  engine::Node& node = **found;
  const std::string quoted = engine::JsonQuote(name);
  if (node.Kind() != engine::NodeKind::Button) return Error{quoted + " is not a button"};
  if (!node.ActiveInHierarchy()) return Error{"button " + quoted + " is not shown"};
  if (!engine::IsInteractable(node)) return Error{"button " + quoted + " is not interactable"};
  const engine::Rect r = engine_.GetCanvas().ScreenRect(node);
  // The centre is found in screen pixels and turned back into canvas units for Pointer: a
  // rectangle at 100, 40 of size 200 by 60 gives pixel 200, 70.
  const engine::Vec2 centre = engine_.GetCanvas().ScreenToCanvas(r.x + r.w / 2, r.y + r.h / 2);
  if (node.Opacity() <= 0 || r.w <= 0 || r.h <= 0) return Error{"button " + quoted + " is not shown"};
  // Both trees are searched, since an object under the persistent root can cover a button of the
  // scene.
  engine::Node* const roots[] = {&engine_.SceneRoot(), &engine_.PersistentRoot()};
  // ButtonAt decides whether the tap would reach this button; TopmostAt only supplies the name for
  // the message, with "?" when it finds nothing.
  if (engine::UiPointer::ButtonAt(engine_.GetCanvas(), roots, centre) != &node) {
    const engine::Node* top = engine::UiPointer::TopmostAt(engine_.GetCanvas(), roots, centre);
    return Error{"button " + quoted + " is covered by \"" + (top ? top->PathName() : std::string("?")) +
                 "\""};
  }
  // Down and up take a frame each. The second uses the saved centre and not node, which the first
  // frame may have changed.
  if (auto s = Pointer(engine::PlatformEventType::PointerDown, centre); !s) return s;
  return Pointer(engine::PlatformEventType::PointerUp, centre);
}

// Without a ScriptHost the state is just the scene number, so "expect state scene N" works there
// and other keys are reported as missing.
std::string ScriptRunner::State() {
  if (auto* host = engine_.FindController<engine::ScriptHost>()) return host->StateJson();
  return engine::JsonObjectWriter().Add("scene", engine_.SceneIndex()).Str();
}

Status ScriptRunner::Step(const ScriptCommand& c) {
  using engine::PlatformEventType;
  switch (c.op) {
    case ScriptOp::Frames:
      return Frames(c.count);
    // Rounds up to whole frames: at 60 a second, 0.01 s is 0.6 and runs 1 frame, and 0.3 s runs
    // 18. Taking off 1e-9 keeps a product a hair above a whole number from costing an extra frame.
    case ScriptOp::Wait: {
      // Clamped before the cast: a high frame rate must not overflow the count.
      const double frames = std::ceil(c.seconds * engine_.TargetFrameRate() - 1e-9);
      return Frames(static_cast<int>(std::min(frames, static_cast<double>(kMaxScriptFrames))));
    }
    case ScriptOp::Tap:
      return Tap(c.name);
    case ScriptOp::Press:
    case ScriptOp::Drag: {
      auto p = Cell(c.cellA);
      if (!p) return p.error();
      return Pointer(
          c.op == ScriptOp::Press ? PlatformEventType::PointerDown : PlatformEventType::PointerMove, *p);
    }
    // Lifts at the last point any pointer command used, so press, drag and release together can
    // trace a path of any shape.
    case ScriptOp::Release:
      return Pointer(PlatformEventType::PointerUp, pointer_);
    case ScriptOp::Swipe: {
      auto a = Cell(c.cellA);
      if (!a) return a.error();
      // Both cells are resolved before the first event, so a bad second cell does not leave the
      // pointer down.
      auto b = Cell(c.cellB);
      if (!b) return b.error();
      if (auto s = Pointer(PlatformEventType::PointerDown, *a); !s) return s;
      // Half-cell steps, so the finger passes over every cell on the way.
      const int steps = std::max(1, static_cast<int>(std::ceil(engine::Length(*b - *a) / 60.0f)));
      // Starts at 1 because the down event was already at a, and the last step lands on b. A
      // distance of 250 gives 5 steps of 50, so the swipe takes 7 frames with down and up. Equal
      // cells still get one move.
      for (int i = 1; i <= steps; ++i) {
        if (auto s =
                Pointer(PlatformEventType::PointerMove, engine::Lerp(*a, *b, static_cast<float>(i) / steps));
            !s) {
          return s;
        }
      }
      return Pointer(PlatformEventType::PointerUp, *b);
    }
    case ScriptOp::KeyBack:
      engine_.Inject({PlatformEventType::Back});
      return Frames(1);
    case ScriptOp::Key:
      engine_.Inject({PlatformEventType::Key, 0, 0, c.key});
      return Frames(1);
    case ScriptOp::Pause:
      engine_.Inject({PlatformEventType::Pause});
      return Frames(1);
    case ScriptOp::Resume:
      engine_.Inject({PlatformEventType::Resume});
      return Frames(1);
    // The new time takes effect without a frame, so "clock" followed by "pause" has the pause
    // handled at the new time. A null clock_ means the run has no clock to set.
    case ScriptOp::Clock:
      if (clock_ == nullptr) return Error{"this run's clock cannot be set"};
      clock_->Set(c.clock);
      return Ok();
    case ScriptOp::Print: {
      auto found = Named(c.name);
      if (!found) return found.error();
      const engine::Node& n = **found;
      // active= prints ActiveInHierarchy, the value "expect shown" tests; "expect active" tests
      // Active() instead.
      out_ << c.name << " active=" << (n.ActiveInHierarchy() ? "true" : "false")
           << " text=" << engine::JsonQuote(n.Text().text)
           << " interactable=" << (engine::IsInteractable(n) ? "true" : "false")
           << " opacity=" << Fixed(n.Opacity()) << " scale=" << Fixed(n.scale.x) << '\n';
      return Ok();
    }
    case ScriptOp::State:
      out_ << State() << '\n';
      return Ok();
    case ScriptOp::Expect:
      return Expect(c);
    case ScriptOp::Screenshot:
      // Only a warning, sent to stderr, so one script can run with and without a screen and out_
      // holds nothing but print and state lines.
      if (!engine_.GetBackend().SaveScreenshot(c.name)) {
        std::fprintf(stderr, "pelorine: script line %d: no screenshot in this run (headless)\n", c.line);
      }
      return Ok();
  }
  return Ok();
}

// Scene, sound and state checks name no object, so they are settled before the lookup by name,
// which would fail for them.
Status ScriptRunner::Expect(const ScriptCommand& c) {
  const auto fail = [](const std::string& wanted, const std::string& got) {
    return Error{"expected " + wanted + ", got " + got};
  };
  if (c.expect == ExpectKind::Scene) {
    if (engine_.SceneIndex() == static_cast<int>(c.number)) return Ok();
    return fail("scene " + std::to_string(static_cast<int>(c.number)),
                "scene " + std::to_string(engine_.SceneIndex()));
  }
  if (c.expect == ExpectKind::Sound) {
    const int channel = static_cast<int>(c.number);
    const std::string clip = engine_.Audio().Clip(channel);
    // The right clip must also be playing. When the message shows the same clip as wanted and got,
    // the clip is set on the channel but not playing.
    if (clip == c.value && engine_.Audio().IsPlaying(channel)) return Ok();
    return fail("\"" + c.value + "\" playing on channel " + std::to_string(channel),
                clip.empty() ? std::string("nothing") : "\"" + clip + "\"");
  }
  if (c.expect == ExpectKind::State) {
    const std::string state = State();
    // doc and field refer to memory the parser owns, so it must stay in scope until got is
    // written.
    simdjson::dom::parser parser;
    simdjson::dom::element doc;
    if (parser.parse(state).get(doc) != simdjson::SUCCESS)
      return Error{"the state line is not JSON: " + state};
    simdjson::dom::element field;
    // Looks at top-level keys only; nested values are compared as part of the whole field.
    if (doc[c.name].get(field) != simdjson::SUCCESS) return Error{"the state has no key \"" + c.name + "\""};
    const std::string got = simdjson::minify(field);
    // Both sides are minified, so [1, 2] equals [1,2]. A string must be written with its quotes to
    // be valid JSON.
    const auto wanted = Minified(c.value);
    if (!wanted) return Error{"not a JSON value: " + c.value};
    if (*wanted == got) return Ok();
    return fail(c.name + " = " + *wanted, got);
  }
  auto found = Named(c.name);
  if (!found) return found.error();
  const engine::Node& n = **found;
  const std::string who = "\"" + c.name + "\" ";
  switch (c.expect) {
    case ExpectKind::Active:
    case ExpectKind::Inactive: {
      const bool want = c.expect == ExpectKind::Active;
      if (n.Active() == want) return Ok();
      return fail(who + (want ? "active" : "inactive"), want ? "inactive" : "active");
    }
    case ExpectKind::Shown:
    case ExpectKind::Hidden: {
      const bool want = c.expect == ExpectKind::Shown;
      if (n.ActiveInHierarchy() == want) return Ok();
      return fail(who + (want ? "shown" : "hidden"), want ? "hidden" : "shown");
    }
    case ExpectKind::Interactable:
    case ExpectKind::Disabled: {
      const bool want = c.expect == ExpectKind::Interactable;
      if (engine::IsInteractable(n) == want) return Ok();
      return fail(who + (want ? "interactable" : "disabled"), want ? "disabled" : "interactable");
    }
    case ExpectKind::Text:
      // An exact comparison: case, inner blanks and trailing blanks all count.
      if (n.Text().text == c.value) return Ok();
      return fail(who + "text " + engine::JsonQuote(c.value), engine::JsonQuote(n.Text().text));
    case ExpectKind::Opacity:
      // The tolerance allows for values caught mid-fade and for float rounding: expecting 0.5
      // accepts 0.495 and refuses 0.48.
      if (std::abs(n.Opacity() - c.number) <= 0.01) return Ok();
      return fail(who + "opacity " + Fixed(c.number), Fixed(n.Opacity()));
    // Only the x factor is compared, the same one print shows.
    case ExpectKind::Scale:
      if (std::abs(n.scale.x - c.number) <= 0.01) return Ok();
      return fail(who + "scale " + Fixed(c.number), Fixed(n.scale.x));
    // Reached by none of the kinds ParseExpect sets today, as the other three return above. A new
    // kind needs its own case, or it would pass here unchecked.
    default:
      return Ok();
  }
}

}  // namespace pelorine::app
