// Purchases on the desktop: there is no store, so initialisation fails and
// nothing can be bought; the shop shows no prices.
#pragma once

#include "services/callback_queue.h"
#include "services/guarded_poster.h"
#include "services/purchase_service.h"

namespace pelorine::services {

// Answers requests with failures, posted to the callback queue and never delivered from inside the
// call. Initialize keeps a pointer to the listener, which must stay alive until it is detached.
class UnavailablePurchaseService final : public PurchaseService {
 public:
  explicit UnavailablePurchaseService(CallbackQueue& callbacks) : poster_(callbacks) {}

  void Initialize(std::span<const ProductDefinition> /*products*/, PurchaseListener& listener) override {
    listener_ = &listener;
    poster_.Post([this] {
      // Checked on delivery, since Detach may have run after the post.
      if (listener_ != nullptr) listener_->OnInitializeFailed(PurchaseInitFailure::kPurchasingUnavailable);
    });
  }
  void Detach(const PurchaseListener& listener) override {
    // Detaching a listener that is not the current one changes nothing.
    if (listener_ == &listener) listener_ = nullptr;
  }
  [[nodiscard]] std::optional<ProductInfo> FindProduct(std::string_view /*id*/) const override {
    return std::nullopt;
  }
  void InitiatePurchase(std::string_view id) override {
    if (listener_ == nullptr) return;
    // Copies the id, because the view may not last until delivery.
    poster_.Post([this, product = ProductInfo{std::string(id), false, "", "", ""}] {
      if (listener_ != nullptr) listener_->OnPurchaseFailed(product, PurchaseFailure::kPurchasingUnavailable);
    });
  }
  [[nodiscard]] bool IsPurchaseDeferred(std::string_view /*id*/) const override { return false; }

 private:
  GuardedPoster poster_;
  PurchaseListener* listener_ = nullptr;
};

}  // namespace pelorine::services
