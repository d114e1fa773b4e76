// Facebook sign-in: the cloud save can log in with its access token, and
// settings show a sign-in or sign-out button.
#pragma once

#include <functional>
#include <string>

namespace pelorine::services {

struct FacebookSignInResult {
  // Empty when the player signed in.
  std::string error;
};

class FacebookSignIn {
 public:
  virtual ~FacebookSignIn() = default;

  virtual void Initialize(std::function<void()> onInitialized) = 0;
  [[nodiscard]] virtual bool IsSignedIn() const = 0;
  // Signs in with read permissions only.
  virtual void SignIn(std::function<void(const FacebookSignInResult&)> onDone) = 0;
  virtual void SignOut() = 0;
  // "" while not signed in.
  [[nodiscard]] virtual std::string AccessToken() const = 0;
};

}  // namespace pelorine::services
