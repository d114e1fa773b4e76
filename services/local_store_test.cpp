/*
 * Drives the local store through a listener that records what it hears, with a scratch folder for
 * the files, a log in memory and a virtual clock that no test advances, so that transaction ids
 * can be compared exactly. The store answers through the callback queue, so the fixture tests call
 * Run before they check the listener. A restart is played by making a second store over the same
 * folder.
 */
#include "services/local_store.h"

#include <gtest/gtest.h>

#include "services/file_io.h"
#include "services/scratch_folder.h"

namespace pelorine::services {
namespace {

// The ids carry a prefix that the built-in catalogue lacks, so finding their prices also exercises
// the suffix lookup.
std::vector<ProductDefinition> Catalogue() {
  return {{"shop.gold240", ProductType::kConsumable}, {"shop.noads2", ProductType::kNonConsumable}};
}

// Records what the store tells the game, and answers purchases as told.
struct Listener final : PurchaseListener {
  explicit Listener(LocalPurchaseService& s) : store(s) {}
  LocalPurchaseService& store;
  int initialized = 0;
  std::optional<PurchaseInitFailure> initFailure;
  std::vector<std::string> processed;  // transaction ids, deferred ones marked with a leading '~'
  std::vector<PurchaseFailure> failures;
  int deferred = 0;
  PurchaseProcessingResult answer = PurchaseProcessingResult::kComplete;

  void OnInitialized() override { ++initialized; }
  void OnInitializeFailed(PurchaseInitFailure reason) override { initFailure = reason; }
  PurchaseProcessingResult ProcessPurchase(const ProductInfo& product) override {
    // Asked while the delivery is under way, so the store answers for this transaction. A deferred
    // one is answered pending whatever the answer field says, and so stays open.
    const bool isDeferred = store.IsPurchaseDeferred(product.id);
    processed.push_back((isDeferred ? "~" : "") + product.transactionId);
    return isDeferred ? PurchaseProcessingResult::kPending : answer;
  }
  void OnPurchaseFailed(const ProductInfo& /*product*/, PurchaseFailure reason) override {
    failures.push_back(reason);
  }
  void OnDeferredPurchase(const ProductInfo& /*product*/) override { ++deferred; }
};

class LocalStoreTest : public ::testing::Test {
 protected:
  // Every store made in one test gets the same file paths, so a second one finds the transactions
  // of the first.
  std::unique_ptr<LocalPurchaseService> Make(bool mustExist = false) {
    return std::make_unique<LocalPurchaseService>(
        LocalStoreSettings{folder.path() / "store.json", mustExist, folder.path() / "store-transactions.json",
                           folder.path() / "receipts.jsonl"},
        callbacks, log, clock);
  }
  void Run() {
    while (!callbacks.Empty()) callbacks.RunPending();
  }
  std::string Receipts() { return Read("receipts.jsonl"); }
  std::string Read(const char* name) {
    auto text = ReadWholeFile(folder.path() / name);
    // A file that cannot be read gives empty text, so the comparison fails rather than the test
    // crashing.
    return text ? *text : "";
  }

  // The store refers to the queue, log and clock. It is a local of the test body and is destroyed
  // before them.
  ScratchFolder folder;
  CallbackQueue callbacks;
  MemoryLog log;
  base::VirtualClock clock{base::LocalDateTime{2026, 3, 1, 9, 30, 0}};
};

TEST(LocalStoreCatalogue, ReadsTheChosenCurrencyAndNamesWhatIsWrong) {
  const auto good = LocalPurchaseService::ParseCatalogue(
      R"({"currency": "EUR", "prices": {"USD": {"gold240": "0.99"}, "EUR": {"gold240": "1.09"}}, "answer": "defer"})");
  ASSERT_TRUE(good) << good.error().message;
  EXPECT_EQ(good->currency, "EUR");
  // The two currencies have different prices, so "1.09" shows that the EUR table was used and not
  // the USD one.
  EXPECT_EQ(good->prices.at("gold240"), "1.09");
  EXPECT_EQ(good->answer, StoreAnswer::kDefer);

  // Each pair is a faulty catalogue and a piece of the message expected for it. A bare 0.99 is
  // refused because a price must be a string, and "1,99" because a comma is not a digit.
  const std::pair<const char*, const char*> bad[] = {
      {R"({"currency": "USD", "prices": {"USD": {"gold240": "0.99"})", "not valid JSON"},
      {R"([1, 2])", "not a JSON object"},
      {R"({"currency": "usd", "prices": {}})", "\"currency\" is not a three-letter ISO code"},
      {R"({"currency": "USD", "prices": {"USD": {"gold240": 0.99}}})",
       "price of \"gold240\" is not a decimal"},
      {R"({"currency": "USD", "prices": {"USD": {"gold240": "1,99"}}})",
       "price of \"gold240\" is not a decimal"},
      {R"({"currency": "USD", "prices": {"EUR": {"gold240": "1.09"}}})", "no prices in USD"},
      {R"({"currency": "USD", "prices": {"USD": {}}, "colour": 1})", "unknown key \"colour\""},
      {R"({"currency": "USD", "prices": {"USD": {}}, "answer": "maybe"})", "\"answer\" is not one of"},
      {R"({"prices": {"USD": {}}})", "\"currency\" is missing"},
  };
  for (const auto& [json, message] : bad) {
    const auto parsed = LocalPurchaseService::ParseCatalogue(json);
    // Stops here if the text was accepted, since there would be no error to read below.
    ASSERT_FALSE(parsed) << json;
    EXPECT_NE(parsed.error().message.find(message), std::string::npos) << parsed.error().message;
  }
}

TEST_F(LocalStoreTest, PricesComeOnlyAfterInitialisation) {
  auto store = Make();
  Listener game(*store);
  // The product is declared only by Initialize, so nothing is known yet.
  EXPECT_FALSE(store->FindProduct("shop.gold240"));
  store->Initialize(Catalogue(), game);
  Run();
  EXPECT_EQ(game.initialized, 1);
  const auto gold = store->FindProduct("shop.gold240");
  ASSERT_TRUE(gold);
  EXPECT_TRUE(gold->availableToPurchase);
  EXPECT_EQ(gold->isoCurrencyCode + " " + gold->localizedPrice, "USD 0.99");
  // Not declared, so there is no product at all rather than one marked unavailable.
  EXPECT_FALSE(store->FindProduct("shop.undeclared"));
}

TEST_F(LocalStoreTest, AMalformedCatalogueIsOneClearLineAndNoStore) {
  ASSERT_TRUE(WriteFileAtomically(folder.path() / "store.json", R"({"currency": "USD", "prices": )"));
  auto store = Make();
  Listener game(*store);
  store->Initialize(Catalogue(), game);
  Run();
  EXPECT_EQ(game.initFailure, PurchaseInitFailure::kNoProductsAvailable);
  EXPECT_FALSE(store->FindProduct("shop.gold240"));
  // An assertion that ends the test, as the lines below read the first entry.
  ASSERT_EQ(log.Entries().size(), 1U);
  EXPECT_NE(log.Entries()[0].line.find("store.json: not valid JSON"), std::string::npos)
      << log.Entries()[0].line;
  EXPECT_NE(log.Entries()[0].line.find("the shop shows no prices"), std::string::npos);
  // Refused before any confirmation is set, because the store never became initialised.
  store->InitiatePurchase("shop.gold240");
  Run();
  EXPECT_EQ(game.failures, std::vector{PurchaseFailure::kPurchasingUnavailable});
}

TEST_F(LocalStoreTest, AGivenCatalogueFileMustExist) {
  // No store.json is written, and the flag rules out the built-in prices that would otherwise
  // stand in.
  auto store = Make(true);
  Listener game(*store);
  store->Initialize(Catalogue(), game);
  Run();
  EXPECT_EQ(game.initFailure, PurchaseInitFailure::kNoProductsAvailable);
}

// Cancelled and declined purchases never reach ProcessPurchase; a paid one
// does once, with a transaction id, and is acknowledged.
TEST_F(LocalStoreTest, ThePlayersAnswerDecidesWhatIsDelivered) {
  auto store = Make();
  Listener game(*store);
  store->Initialize(Catalogue(), game);
  Run();
  store->InitiatePurchase("shop.gold240");
  ASSERT_TRUE(store->Confirmation());
  EXPECT_EQ(store->Confirmation()->localizedPrice, "0.99");
  // The refusal leaves the first confirmation in place, so Cancel below ends the one for gold240.
  store->InitiatePurchase("shop.noads2");  // one confirmation at a time
  store->Cancel();
  Run();
  EXPECT_EQ(game.failures,
            (std::vector{PurchaseFailure::kExistingPurchasePending, PurchaseFailure::kUserCancelled}));
  // Holds for one confirmation: the purchase after this one is paid again by the catalogue's
  // default.
  store->SetNextAnswer(StoreAnswer::kDecline);
  store->InitiatePurchase("shop.gold240");
  store->Confirm();
  Run();
  EXPECT_EQ(game.failures.back(), PurchaseFailure::kPaymentDeclined);
  EXPECT_TRUE(game.processed.empty());

  store->InitiatePurchase("shop.gold240");
  store->Confirm();
  Run();
  ASSERT_EQ(game.processed.size(), 1U);
  // Cancelled and declined purchases use up no number, so the first paid one ends in 1.
  EXPECT_EQ(game.processed[0], "LOCAL.20260301093000.1");
  EXPECT_EQ(store->OpenTransactions(), 0U);
  const std::string receipts = Receipts();
  for (const char* event : {"cancelled", "declined", "purchased", "acknowledged"}) {
    EXPECT_NE(receipts.find(std::string("\"event\":\"") + event + "\""), std::string::npos) << event;
  }
  EXPECT_NE(receipts.find(R"("transaction":"LOCAL.20260301093000.1","currency":"USD","price":"0.99")"),
            std::string::npos)
      << receipts;
}

// A purchase the game did not acknowledge (it answered pending, or the run
// ended first) comes again at the next initialisation, with the same id.
TEST_F(LocalStoreTest, UnacknowledgedPurchasesAreDeliveredAgainAfterARestart) {
  {
    auto store = Make();
    Listener game(*store);
    store->Initialize(Catalogue(), game);
    Run();
    store->InitiatePurchase("shop.gold240");
    // The transaction is on disk when Confirm returns; only its delivery still waits in the queue.
    store->Confirm();
    // Possible without a Run in between, because Confirm has already cleared the first
    // confirmation.
    store->InitiatePurchase("shop.noads2");
    store->Confirm();
    store.reset();  // the run ends before the deliveries
    // The deliveries are still queued though their store is gone; they must be dropped and not
    // reach the listener.
    Run();
    EXPECT_TRUE(game.processed.empty());
  }
  auto store = Make();
  Listener game(*store);
  store->Initialize(Catalogue(), game);
  Run();
  // Both come back in the order they were bought, and the listener's complete answers close them.
  EXPECT_EQ(game.processed, (std::vector<std::string>{"LOCAL.20260301093000.1", "LOCAL.20260301093000.2"}));
  EXPECT_EQ(store->OpenTransactions(), 0U);
  // Ids go on from where they were.
  store->InitiatePurchase("shop.gold240");
  store->Confirm();
  Run();
  // The counter was stored as 3 after two purchases, so no earlier id is used again.
  EXPECT_EQ(game.processed.back(), "LOCAL.20260301093000.3");
}

TEST_F(LocalStoreTest, ADeferredPurchaseIsGrantedOnlyOnceItsPaymentArrives) {
  auto store = Make();
  Listener game(*store);
  store->Initialize(Catalogue(), game);
  Run();
  store->SetNextAnswer(StoreAnswer::kDefer);
  store->InitiatePurchase("shop.gold240");
  store->Confirm();
  Run();
  EXPECT_EQ(game.deferred, 1);
  // The mark shows that the store called it deferred during delivery; the pending answer then
  // keeps it open.
  EXPECT_EQ(game.processed, std::vector<std::string>{"~LOCAL.20260301093000.1"});
  EXPECT_EQ(store->OpenTransactions(), 1U);
  store->SettleDeferred();
  Run();
  // The same id comes again, now without the mark, and is acknowledged.
  EXPECT_EQ(game.processed.back(), "LOCAL.20260301093000.1");
  EXPECT_EQ(store->OpenTransactions(), 0U);
}

TEST_F(LocalStoreTest, AnUnreadableTransactionsFileIsMovedAsideNotOverwritten) {
  // Valid JSON, but "next" is not a number, so the content is refused and not the syntax.
  ASSERT_TRUE(WriteFileAtomically(folder.path() / "store-transactions.json", "{\"next\": \"x\"}"));
  auto store = Make();
  Listener game(*store);
  store->Initialize(Catalogue(), game);
  Run();
  // The store still starts, only without open purchases.
  EXPECT_EQ(game.initialized, 1);
  EXPECT_EQ(Read("store-transactions.json.unreadable"), "{\"next\": \"x\"}");
}

}  // namespace
}  // namespace pelorine::services
