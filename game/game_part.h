// The game scene's side of a part: what each part's screen class is built
// from, and the lookups every one of them needs, through GamePage.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "game/game_context.h"
#include "shell/scene_part.h"

namespace pelorine::game {

class GamePage;

struct PartContext {
  shell::SceneContext scene;  // the engine, and GamePage as owner of tweens and sequences
  GameContext game;
  GamePage& page;  // other parts, by the public names GamePage gives them
};

class GamePart : public shell::ScenePart {
 public:
  explicit GamePart(PartContext context)
      : ScenePart(context.scene), game_(context.game), page_(context.page) {}

 protected:
  [[nodiscard]] GamePage& Page() const { return page_; }
  [[nodiscard]] save::SaveManager& Save() const { return game_.saveManager; }
  [[nodiscard]] services::ServiceContext& Services() const { return game_.services; }
  [[nodiscard]] engine::Node* W(std::string_view name) const;
  [[nodiscard]] std::string Text(std::string_view key) const;
  // A coin amount or price of the text tables (the same in every language).
  [[nodiscard]] int Amount(std::string_view key) const;
  [[nodiscard]] const std::string& Language() const;
  void PlaySound(int channel, std::string_view clip) const;
  // Every save of a part goes through here: a failure is logged.
  void Logged(const Status& status) const;

 private:
  GameContext game_;
  GamePage& page_;
};

}  // namespace pelorine::game
