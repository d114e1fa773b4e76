// Facebook sign-in on the desktop: never signed in; signing in fails with a
// clear error, answered through the callback queue like the real thing.
#pragma once

#include "services/callback_queue.h"
#include "services/facebook_sign_in.h"
#include "services/guarded_poster.h"

namespace pelorine::services {

class UnavailableFacebookSignIn final : public FacebookSignIn {
 public:
  static constexpr std::string_view kNotAvailable = "Facebook sign-in is not available on this system";

  explicit UnavailableFacebookSignIn(CallbackQueue& callbacks) : poster_(callbacks) {}

  void Initialize(std::function<void()> onInitialized) override {
    if (onInitialized) poster_.Post(std::move(onInitialized));
  }
  [[nodiscard]] bool IsSignedIn() const override { return false; }
  void SignIn(std::function<void(const FacebookSignInResult&)> onDone) override {
    if (!onDone) return;
    poster_.Post([done = std::move(onDone)] { done(FacebookSignInResult{std::string(kNotAvailable)}); });
  }
  void SignOut() override {}
  [[nodiscard]] std::string AccessToken() const override { return {}; }

 private:
  GuardedPoster poster_;
};

}  // namespace pelorine::services
