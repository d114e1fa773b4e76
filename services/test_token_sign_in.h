// Facebook sign-in on the desktop with a test token configured: signed in
// from the start with that token, so the cloud's token login can be played.
#pragma once

#include <string>
#include <utility>

#include "services/callback_queue.h"
#include "services/facebook_sign_in.h"
#include "services/guarded_poster.h"

namespace pelorine::services {

class TestTokenSignIn final : public FacebookSignIn {
 public:
  TestTokenSignIn(CallbackQueue& callbacks, std::string token)
      : poster_(callbacks), token_(std::move(token)) {}

  void Initialize(std::function<void()> onInitialized) override {
    if (onInitialized) poster_.Post(std::move(onInitialized));
  }
  [[nodiscard]] bool IsSignedIn() const override { return signedIn_; }
  void SignIn(std::function<void(const FacebookSignInResult&)> onDone) override {
    signedIn_ = true;
    if (onDone) poster_.Post([done = std::move(onDone)] { done(FacebookSignInResult{}); });
  }
  void SignOut() override { signedIn_ = false; }
  [[nodiscard]] std::string AccessToken() const override { return signedIn_ ? token_ : std::string(); }

 private:
  GuardedPoster poster_;
  std::string token_;
  bool signedIn_ = true;
};

}  // namespace pelorine::services
