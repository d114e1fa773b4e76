// The store on the desktop: a local stand-in that behaves like a platform
// store. Its catalogue and prices come from "store.json" (or --store FILE);
// a purchase waits for the player's answer on the store's confirmation;
// bought but unacknowledged transactions are kept in the data folder and
// delivered again at the next initialisation, until the game answers that it
// granted them. Every step goes to the receipt log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/local_clock.h"
#include "base/result.h"
#include "services/callback_queue.h"
#include "services/guarded_poster.h"
#include "services/json_lines_file.h"
#include "services/log.h"
#include "services/purchase_service.h"
#include "services/store_confirmation.h"

namespace pelorine::services {

inline constexpr std::string_view kStoreFileName = "store.json";
inline constexpr std::string_view kStoreTransactionsFileName = "store-transactions.json";
inline constexpr std::string_view kReceiptsFileName = "receipts.jsonl";

// What the store does with the next purchase the player confirms.
enum class StoreAnswer { kPay, kDefer, kDecline };

struct StoreCatalogue {
  std::string currency;                                    // ISO code the prices are in
  std::map<std::string, std::string, std::less<>> prices;  // product (suffix or whole id) -> "4.99"
  StoreAnswer answer = StoreAnswer::kPay;
};

struct LocalStoreSettings {
  std::filesystem::path catalogueFile;  // store.json
  bool catalogueMustExist = false;      // given on the command line: a missing file is an error
  std::filesystem::path transactionsFile;
  std::filesystem::path receiptsFile;
};

class LocalPurchaseService final : public PurchaseService, public StoreConfirmationPrompt {
 public:
  LocalPurchaseService(LocalStoreSettings settings, CallbackQueue& callbacks, Log& log,
                       const base::LocalClock& clock);

  // The prices the stand-in has when no store.json is found.
  static StoreCatalogue DefaultCatalogue();
  // The catalogue file's text; an error names what is wrong.
  static Result<StoreCatalogue> ParseCatalogue(std::string_view json);

  void Initialize(std::span<const ProductDefinition> products, PurchaseListener& listener) override;
  void Detach(const PurchaseListener& listener) override;
  [[nodiscard]] std::optional<ProductInfo> FindProduct(std::string_view id) const override;
  void InitiatePurchase(std::string_view id) override;
  [[nodiscard]] bool IsPurchaseDeferred(std::string_view id) const override;

  // The store's confirmation, while one waits for the player.
  [[nodiscard]] const std::optional<StoreConfirmation>& Confirmation() const override {
    return confirmation_;
  }
  void Confirm() override;
  void Cancel() override;
  // For tests and QA: what the next confirmed purchase does.
  void SetNextAnswer(StoreAnswer answer) { answer_ = answer; }
  // The payment of every deferred purchase arrived: they are delivered again.
  void SettleDeferred();
  [[nodiscard]] bool Initialized() const { return initialized_; }
  // Transactions bought and not yet acknowledged by the game.
  [[nodiscard]] std::size_t OpenTransactions() const { return open_.size(); }

 private:
  struct Transaction {
    std::string id;
    std::string product;
    bool deferred = false;
  };

  [[nodiscard]] const std::string* PriceOf(std::string_view id) const;
  [[nodiscard]] ProductInfo Info(std::string_view id, std::string_view transaction) const;
  void LoadTransactions();
  bool WriteTransactions();
  void Receipt(std::string_view event, std::string_view product, std::string_view transaction);
  void Deliver(const std::string& transactionId);
  void Fail(std::string_view id, PurchaseFailure reason);

  LocalStoreSettings settings_;
  GuardedPoster poster_;
  Log& log_;
  const base::LocalClock& clock_;
  JsonLinesFile receipts_;
  PurchaseListener* listener_ = nullptr;
  bool initialized_ = false;
  bool loaded_ = false;
  StoreCatalogue catalogue_;
  std::vector<ProductDefinition> declared_;
  std::vector<Transaction> open_;
  std::int64_t nextTransaction_ = 1;
  std::optional<StoreConfirmation> confirmation_;
  std::optional<StoreAnswer> answer_;
  const Transaction* delivering_ = nullptr;  // the one ProcessPurchase is answering for
};

}  // namespace pelorine::services
