// A store that asks the player to confirm each purchase on a panel the game
// draws (the desktop stand-in). A platform store draws its own and does not
// implement this.
#pragma once

#include <optional>
#include <string>

namespace pelorine::services {

struct StoreConfirmation {
  std::string productId;
  std::string isoCurrencyCode;
  std::string localizedPrice;
};

class StoreConfirmationPrompt {
 public:
  virtual ~StoreConfirmationPrompt() = default;
  // The purchase waiting for the player's answer, if any.
  [[nodiscard]] virtual const std::optional<StoreConfirmation>& Confirmation() const = 0;
  virtual void Confirm() = 0;
  virtual void Cancel() = 0;
};

}  // namespace pelorine::services
