// The game scene's reminders: each time the app goes to the background the
// two reminders are set afresh, each time it comes back they are cancelled,
// so a reminder only comes while the game is not in use. Both directions
// also stamp the last-played date the retention gift measures.
#pragma once

#include <string>

#include "engine/engine.h"
#include "game/game_context.h"
#include "services/local_notifications.h"

namespace pelorine::game {

class GamePage;

class Notify {
 public:
  Notify(engine::Engine& engine, GameContext context, const GamePage& gamePage);

  // The engine's pause notification: true to the background, false back.
  void OnApplicationPause(bool isPause);

 private:
  [[nodiscard]] services::NotificationRequest Request(int id) const;

  engine::Engine& engine_;
  GameContext context_;
  const GamePage& _gamePage;
  std::string title;
  std::string content;
  std::string retentioncontent;
  int user_notification = 1;
  std::string user_language;
};

}  // namespace pelorine::game
