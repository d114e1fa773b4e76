// Which handler each button of the game scene runs: its own name with "Click"
// appended and the first letter raised, four lower-case handlers, and a short
// table of exceptions. The binder wires a scene's buttons by that rule.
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
  // Binds every button in `root`'s subtree; buttons already bound are left alone
  // unless `rebind` holds.
  Outcome BindAll(engine::Node& root, bool rebind = false) const;

 private:
  std::map<std::string, std::function<void()>, std::less<>> plain_;
  std::map<std::string, std::function<void(int)>, std::less<>> indexed_;
};

}  // namespace pelorine::shell
