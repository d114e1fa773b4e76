// Maps the controller names used in scene files to the code that makes
// them. The app fills one registry at start and hands it to the engine.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pelorine::engine {

class Engine;
class SceneController;

using ControllerFactory = std::function<std::unique_ptr<SceneController>(Engine&)>;

class ControllerRegistry {
 public:
  void Add(std::string name, ControllerFactory factory) { factories_[std::move(name)] = std::move(factory); }
  [[nodiscard]] const ControllerFactory* Find(std::string_view name) const {
    const auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, ControllerFactory, std::less<>> factories_;
};

}  // namespace pelorine::engine
