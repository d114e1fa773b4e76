// In-app purchase service: the store catalogue, its localized prices, and
// purchases reported back to the game for granting.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelorine::services {

enum class ProductType { kConsumable, kNonConsumable };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::kConsumable;
};

// A product as the store knows it.
struct ProductInfo {
  std::string id;
  bool availableToPurchase = false;
  std::string isoCurrencyCode;
  // The price in plain decimal notation, as the store gives it ("4.99").
  std::string localizedPrice;
  // Set once the product has been bought.
  std::string transactionId;
};

enum class PurchaseProcessingResult { kComplete, kPending };
enum class PurchaseInitFailure { kPurchasingUnavailable, kNoProductsAvailable, kAppNotKnown };
enum class PurchaseFailure {
  kPurchasingUnavailable,
  kProductUnavailable,
  kExistingPurchasePending,
  kUserCancelled,
  kPaymentDeclined,
  kUnknown
};

class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(PurchaseInitFailure reason) = 0;
  // Grant the product, then answer kComplete; kPending keeps it for later.
  virtual PurchaseProcessingResult ProcessPurchase(const ProductInfo& product) = 0;
  virtual void OnPurchaseFailed(const ProductInfo& product, PurchaseFailure reason) = 0;
  virtual void OnDeferredPurchase(const ProductInfo& product) = 0;
};

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;

  // Declares the catalogue; the listener must outlive the service's answers
  // or be detached. A second call (the scene reloaded) takes the new listener.
  virtual void Initialize(std::span<const ProductDefinition> products, PurchaseListener& listener) = 0;
  // The listener is going away: nothing more is delivered to it.
  virtual void Detach(const PurchaseListener& listener) = 0;
  [[nodiscard]] virtual std::optional<ProductInfo> FindProduct(std::string_view id) const = 0;
  virtual void InitiatePurchase(std::string_view id) = 0;
  // The store accepted the purchase but payment is still to come.
  [[nodiscard]] virtual bool IsPurchaseDeferred(std::string_view id) const = 0;
};

}  // namespace pelorine::services
