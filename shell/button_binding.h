// Which handler each button of the game scene runs: its own name with "Click"
// appended and the first letter raised, four lower-case handlers, and a short
// table of exceptions. The binder wires a scene's buttons by that rule; it is
// the scene's only way of binding a button.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorine::engine {
class Node;
}

namespace pelorine::shell {

struct HandlerRef {
  std::string name;
  std::optional<int> argument;  // index or purpose passed to the handler
  bool operator==(const HandlerRef&) const = default;
};

// The handler the rule names for a button. Indexed lists are named
// "languageButtons3" and "rateStarButtons0" in the scene.
HandlerRef HandlerFor(std::string_view buttonName);

class ButtonBinder {
 public:
  // A handler name registered twice would leave one part's handler silently
  // dead: both throw std::logic_error then.
  void Add(std::string handler, std::function<void()> run);
  void AddIndexed(std::string handler, std::function<void(int)> run);

  struct Bound {
    std::string button;
    HandlerRef handler;
  };
  struct Outcome {
    std::vector<Bound> bound;
    std::vector<Bound> missing;  // the rule names a handler nobody registered
  };
  // Binds every button in `root`'s subtree. A button bound some other way
  // first is a second binding mechanism: std::logic_error.
  Outcome BindAll(engine::Node& root) const;

 private:
  std::map<std::string, std::function<void()>, std::less<>> plain_;
  std::map<std::string, std::function<void(int)>, std::less<>> indexed_;
};

}  // namespace pelorine::shell
