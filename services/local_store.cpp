/*
 * Plays the part of a platform store: it reads a price catalogue, holds a confirmation for the
 * player, and keeps each bought transaction until the game acknowledges it. Initialize comes
 * first, as it loads the catalogue and the open transactions. InitiatePurchase sets the
 * confirmation and Confirm or Cancel ends it. A confirmed purchase that is not declined goes into
 * open_, is written to disk and reaches the listener through Deliver, which removes it once the
 * listener answers complete. Calls to the listener are posted to the callback queue, so none runs
 * inside the call that caused it.
 */
#include "services/local_store.h"

#include <simdjson.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "services/file_io.h"
#include "services/json_text.h"

namespace pelorine::services {

namespace {

// The size limit given for the catalogue and for the transactions file alike.
constexpr std::size_t kMaxCatalogueBytes = 1U << 20;

bool IsCurrencyCode(std::string_view code) {
  return code.size() == 3 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// "4.99": digits, and at most four decimals after one point.
bool IsPrice(std::string_view price) {
  const auto point = price.find('.');
  // Without a point, find gives npos and substr takes the whole text: "4" has the whole part "4"
  // and an empty fraction.
  const std::string_view whole = price.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : price.substr(point + 1);
  const auto digits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (whole.empty() || whole.size() > 7 || !digits(whole)) return false;
  // An empty fraction is refused only after a point, so "4" passes, "4." does not, and "4.99999"
  // fails for its five decimals.
  if (point != std::string_view::npos && (fraction.empty() || fraction.size() > 4 || !digits(fraction)))
    return false;
  return true;
}

// The part after the last dot: "shop.gold240" gives "gold240", and an id without a dot comes back
// whole. The result is a view into the argument and must not outlive it.
std::string_view Suffix(std::string_view id) {
  const auto dot = id.rfind('.');
  return dot == std::string_view::npos ? id : id.substr(dot + 1);
}

std::string Quoted(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

}  // namespace

// Members are built in the order the header declares them, so settings_ is filled before receipts_
// takes its path from it. The parameter has been moved from by then and must not be used for that.
LocalPurchaseService::LocalPurchaseService(LocalStoreSettings settings, CallbackQueue& callbacks, Log& log,
                                           const base::LocalClock& clock)
    : settings_(std::move(settings)),
      poster_(callbacks),
      log_(log),
      clock_(clock),
      receipts_(settings_.receiptsFile, log) {}

// The keys are id suffixes, which PriceOf matches to a longer id such as "shop.gold240". The
// answer keeps its default, so a confirmed purchase is paid.
StoreCatalogue LocalPurchaseService::DefaultCatalogue() {
  StoreCatalogue catalogue;
  catalogue.currency = "USD";
  catalogue.prices = {
      {"bigbundle", "2.99"},      {"superbundle", "5.99"},     {"hugebundle", "11.99"},
      {"megabundle", "23.99"},    {"ultimatebundle", "47.99"}, {"gold240", "0.99"},
      {"gold720", "2.49"},        {"gold1340", "3.99"},        {"gold2940", "7.99"},
      {"gold6240", "14.99"},      {"gold13440", "29.99"},      {"gold28800", "59.99"},
      {"bundle2", "9.99"},        {"noads2", "2.99"},          {"doublecoin", "4.99"},
      {"largecoinpack", "19.99"}, {"finderkit", "0.99"},       {"shufflekit", "0.99"},
      {"smallcoinpack", "1.99"},  {"tenkcoinpack", "9.99"},    {"midcoinpack", "5.99"},
      {"removeadskit", "1.99"},
  };
  return catalogue;
}

// {"currency": "EUR", "prices": {"USD": {"gold240": "0.99", …}, "EUR": {…}}, "answer": "pay"}
Result<StoreCatalogue> LocalPurchaseService::ParseCatalogue(std::string_view json) {
  // The parser owns the parsed document: the elements and string views below are valid only while
  // it lives, so whatever the catalogue keeps is copied into strings.
  simdjson::dom::parser parser;
  const simdjson::padded_string padded(json);
  simdjson::dom::element root;
  if (const auto error = parser.parse(padded).get(root); error != simdjson::SUCCESS) {
    // Qualified because the class has its own member Fail, which would hide the namespace's
    // function here.
    return pelorine::Fail(std::string("not valid JSON (") + simdjson::error_message(error) + ")");
  }
  simdjson::dom::object object;
  if (root.get_object().get(object) != simdjson::SUCCESS)
    return pelorine::Fail("the top level is not a JSON object");
  StoreCatalogue catalogue;
  simdjson::dom::object byCurrency;
  bool havePrices = false;
  for (const auto field : object) {
    const std::string_view key = field.key;
    std::string_view text;
    if (key == "currency") {
      if (field.value.get_string().get(text) != simdjson::SUCCESS || !IsCurrencyCode(text))
        return pelorine::Fail("\"currency\" is not a three-letter ISO code such as \"USD\"");
      catalogue.currency = std::string(text);
    } else if (key == "answer") {
      // A value that is not a string becomes empty text and ends in the same error as an unknown
      // word.
      if (field.value.get_string().get(text) != simdjson::SUCCESS) text = "";
      if (text == "pay")
        catalogue.answer = StoreAnswer::kPay;
      else if (text == "defer")
        catalogue.answer = StoreAnswer::kDefer;
      else if (text == "decline")
        catalogue.answer = StoreAnswer::kDecline;
      else
        return pelorine::Fail("\"answer\" is not one of \"pay\", \"defer\", \"decline\"");
    } else if (key == "prices") {
      // Only remembered here, since "prices" may stand before "currency" in the file and the
      // chosen currency is not yet known.
      if (field.value.get_object().get(byCurrency) != simdjson::SUCCESS)
        return pelorine::Fail("\"prices\" is not an object of currencies");
      havePrices = true;
    } else {
      // Refused rather than skipped, so a misspelt key is reported instead of silently having no
      // effect.
      return pelorine::Fail("unknown key \"" + std::string(key) + "\"");
    }
  }
  if (catalogue.currency.empty()) return pelorine::Fail("\"currency\" is missing");
  if (!havePrices) return pelorine::Fail("\"prices\" is missing");
  bool found = false;
  for (const auto currency : byCurrency) {
    const std::string_view code = currency.key;
    if (!IsCurrencyCode(code))
      return pelorine::Fail("\"" + std::string(code) + "\" in \"prices\" is not an ISO code");
    simdjson::dom::object products;
    if (currency.value.get_object().get(products) != simdjson::SUCCESS)
      return pelorine::Fail("the prices in " + std::string(code) + " are not an object");
    for (const auto product : products) {
      std::string_view price;
      if (product.value.get_string().get(price) != simdjson::SUCCESS || !IsPrice(price)) {
        return pelorine::Fail("the " + std::string(code) + " price of \"" + std::string(product.key) +
                              "\" is not a decimal text such as \"4.99\"");
      }
      // The prices of all currencies are checked, but only those of the chosen one are kept. If a
      // product is listed twice, emplace keeps the first price.
      if (code == catalogue.currency) catalogue.prices.emplace(std::string(product.key), std::string(price));
    }
    // The currency only has to be present: with "USD" chosen, {"USD": {}} is accepted and gives a
    // catalogue without prices.
    found = found || code == catalogue.currency;
  }
  if (!found) return pelorine::Fail("no prices in " + catalogue.currency + ", the chosen \"currency\"");
  return catalogue;
}

// The files are read on the first call only. A later call replaces the listener and the declared
// products, then reports the same outcome and delivers the open transactions again.
void LocalPurchaseService::Initialize(std::span<const ProductDefinition> products,
                                      PurchaseListener& listener) {
  listener_ = &listener;
  declared_.assign(products.begin(), products.end());
  if (!loaded_) {
    // Set before reading, so a catalogue that failed to load is not tried again during the life of
    // this object.
    loaded_ = true;
    auto text = base::ReadRegularFile(settings_.catalogueFile, kMaxCatalogueBytes);
    // Only a missing file that was not demanded falls back to the built-in prices; any other read
    // error is logged and leaves the store uninitialised.
    if (!text && text.error().code == ENOENT && !settings_.catalogueMustExist) {
      catalogue_ = DefaultCatalogue();
      initialized_ = true;
    } else if (!text) {
      log_.Error("store: " + text.error().message + "; the shop shows no prices");
    } else if (auto parsed = ParseCatalogue(*text); !parsed) {
      log_.Error("store: " + settings_.catalogueFile.string() + ": " + parsed.error().message +
                 "; the shop shows no prices");
    } else {
      catalogue_ = std::move(*parsed);
      initialized_ = true;
    }
    // Without a usable catalogue the transactions file is left untouched.
    if (initialized_) LoadTransactions();
  }
  if (!initialized_) {
    poster_.Post([this, &listener] {
      // The listener may be detached or replaced before the callback runs; comparing the pointers
      // drops a call meant for the old one without touching it.
      if (listener_ == &listener) listener.OnInitializeFailed(PurchaseInitFailure::kNoProductsAvailable);
    });
    return;
  }
  poster_.Post([this, &listener] {
    if (listener_ == &listener) listener.OnInitialized();
  });
  // What was bought and never acknowledged (a crash, a closed game) is delivered again.
  for (const Transaction& t : open_) {
    // Posted after OnInitialized, and by id, because open_ may change before the callback runs. A
    // deferred transaction waits for SettleDeferred instead.
    if (!t.deferred) poster_.Post([this, id = t.id] { Deliver(id); });
  }
}

// Removes only the current listener: detaching an older one after a newer Initialize changes
// nothing.
void LocalPurchaseService::Detach(const PurchaseListener& listener) {
  if (listener_ == &listener) listener_ = nullptr;
}

// The whole id goes before its suffix, so the catalogue can price "shop.gold240" apart from other
// ids ending in "gold240". The pointer leads into catalogue_ and is null when there is no price.
const std::string* LocalPurchaseService::PriceOf(std::string_view id) const {
  if (auto it = catalogue_.prices.find(id); it != catalogue_.prices.end()) return &it->second;
  if (auto it = catalogue_.prices.find(Suffix(id)); it != catalogue_.prices.end()) return &it->second;
  return nullptr;
}

ProductInfo LocalPurchaseService::Info(std::string_view id, std::string_view transaction) const {
  const std::string* price = PriceOf(id);
  return ProductInfo{std::string(id), price != nullptr, price != nullptr ? catalogue_.currency : "",
                     price != nullptr ? *price : "", std::string(transaction)};
}

// An undeclared product gives nothing, while a declared one without a price is returned as not
// available to purchase.
std::optional<ProductInfo> LocalPurchaseService::FindProduct(std::string_view id) const {
  if (!initialized_) return std::nullopt;
  const bool declared =
      std::any_of(declared_.begin(), declared_.end(), [&](const ProductDefinition& d) { return d.id == id; });
  if (!declared) return std::nullopt;
  return Info(id, "");
}

// The product is built now and captured by value, because the id is a view whose text may be gone
// when the callback runs.
void LocalPurchaseService::Fail(std::string_view id, PurchaseFailure reason) {
  poster_.Post([this, product = Info(id, ""), reason] {
    if (listener_ != nullptr) listener_->OnPurchaseFailed(product, reason);
  });
}

void LocalPurchaseService::InitiatePurchase(std::string_view id) {
  if (!initialized_) return Fail(id, PurchaseFailure::kPurchasingUnavailable);
  // The refused purchase leaves the confirmation already waiting as it is.
  if (confirmation_) return Fail(id, PurchaseFailure::kExistingPurchasePending);
  const auto product = FindProduct(id);
  if (!product || !product->availableToPurchase) return Fail(id, PurchaseFailure::kProductUnavailable);
  confirmation_ = StoreConfirmation{product->id, product->isoCurrencyCode, product->localizedPrice};
}

void LocalPurchaseService::Cancel() {
  if (!confirmation_) return;
  // Moved out first, since reset destroys the confirmation that holds it.
  const std::string id = std::move(confirmation_->productId);
  confirmation_.reset();
  Receipt("cancelled", id, "");
  Fail(id, PurchaseFailure::kUserCancelled);
}

void LocalPurchaseService::Confirm() {
  if (!confirmation_) return;
  const std::string id = std::move(confirmation_->productId);
  // Cleared before the outcome is reported, so another purchase can begin while the callbacks are
  // still queued.
  confirmation_.reset();
  // An answer from SetNextAnswer goes before the catalogue's and is then cleared, so it serves one
  // confirmation. Cancel does not use it up.
  const StoreAnswer answer = answer_.value_or(catalogue_.answer);
  answer_.reset();
  if (answer == StoreAnswer::kDecline) {
    Receipt("declined", id, "");
    return Fail(id, PurchaseFailure::kPaymentDeclined);
  }
  const base::LocalDateTime now = clock_.Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  // With the clock at 2026-03-01 09:30:00 and the counter at 1 the id is "LOCAL.20260301093000.1".
  // The counter keeps purchases within the same second apart.
  Transaction t{"LOCAL." + std::string(stamp) + "." + std::to_string(nextTransaction_), id,
                answer == StoreAnswer::kDefer};
  // Raised before the write, so the stored "next" already lies past this id. If the write fails,
  // the number is simply skipped.
  ++nextTransaction_;
  open_.push_back(t);
  // The store keeps the purchase before anyone hears of it, so a crash from here on cannot lose it.
  if (!WriteTransactions()) {
    // Taken back, so a purchase that could not be stored is neither counted as open nor delivered.
    open_.pop_back();
    return Fail(id, PurchaseFailure::kUnknown);
  }
  Receipt(t.deferred ? "deferred" : "purchased", id, t.id);
  if (t.deferred) {
    poster_.Post([this, product = Info(id, t.id)] {
      if (listener_ != nullptr) listener_->OnDeferredPurchase(product);
    });
  }
  // A deferred purchase is delivered too: the listener learns through IsPurchaseDeferred that it
  // should not grant it yet.
  poster_.Post([this, tid = t.id] { Deliver(tid); });
}

bool LocalPurchaseService::IsPurchaseDeferred(std::string_view id) const {
  // During a delivery the question concerns that very transaction; another open one of the same
  // product may have a different state.
  if (delivering_ != nullptr && delivering_->product == id) return delivering_->deferred;
  return std::any_of(open_.begin(), open_.end(),
                     [&](const Transaction& t) { return t.product == id && t.deferred; });
}

void LocalPurchaseService::Deliver(const std::string& transactionId) {
  auto it =
      std::find_if(open_.begin(), open_.end(), [&](const Transaction& t) { return t.id == transactionId; });
  if (it == open_.end() || listener_ == nullptr)
    return;  // acknowledged meanwhile, or kept for the next listener
  // A copy, because the listener may call back into the store and change open_, which would leave
  // a reference or delivering_ dangling.
  const Transaction t = *it;
  delivering_ = &t;
  const PurchaseProcessingResult result = listener_->ProcessPurchase(Info(t.product, t.id));
  delivering_ = nullptr;
  // Any other answer leaves the transaction in open_ and in the file, to be delivered again later.
  if (result != PurchaseProcessingResult::kComplete) return;
  // Searched again, as the earlier iterator may have become invalid during ProcessPurchase.
  it = std::find_if(open_.begin(), open_.end(), [&](const Transaction& o) { return o.id == transactionId; });
  if (it == open_.end()) return;
  open_.erase(it);
  // Unwritten, the acknowledgement is lost and the purchase comes again; the game knows it was granted.
  WriteTransactions();
  Receipt("acknowledged", t.product, t.id);
}

// Clears the flags first and writes the file once, then reports each payment: two deferred
// purchases make one write, two receipts and two deliveries.
void LocalPurchaseService::SettleDeferred() {
  std::vector<std::string> paid;
  for (Transaction& t : open_) {
    if (!t.deferred) continue;
    t.deferred = false;
    paid.push_back(t.id);
  }
  if (paid.empty()) return;
  WriteTransactions();
  for (const std::string& id : paid) {
    // The search cannot miss, since the ids were just taken from open_ and nothing in between
    // removes an entry.
    const auto& t =
        *std::find_if(open_.begin(), open_.end(), [&](const Transaction& o) { return o.id == id; });
    Receipt("paid", t.product, t.id);
    poster_.Post([this, id] { Deliver(id); });
  }
}

// {"next": 3, "open": [{"id": "LOCAL.…", "product": "…", "deferred": false}]}
void LocalPurchaseService::LoadTransactions() {
  auto text = base::ReadRegularFile(settings_.transactionsFile, kMaxCatalogueBytes);
  if (!text) {
    // A missing file is the normal state before the first purchase and is not logged.
    if (text.error().code != ENOENT) log_.Error("store: " + text.error().message);
    return;
  }
  simdjson::dom::parser parser;
  const simdjson::padded_string padded(*text);
  simdjson::dom::element root;
  std::int64_t next = 0;
  simdjson::dom::array list;
  std::vector<Transaction> open;
  // The order matters: root is looked into only after a successful parse. A missing key or a wrong
  // type arrives as an error from get, so both make the file bad.
  bool good = parser.parse(padded).get(root) == simdjson::SUCCESS &&
              root["next"].get_int64().get(next) == simdjson::SUCCESS &&
              root["open"].get_array().get(list) == simdjson::SUCCESS && next >= 1;
  if (good) {
    for (const auto entry : list) {
      std::string_view id, product;
      bool deferred = false;
      if (entry["id"].get_string().get(id) != simdjson::SUCCESS ||
          entry["product"].get_string().get(product) != simdjson::SUCCESS ||
          entry["deferred"].get_bool().get(deferred) != simdjson::SUCCESS) {
        // One bad entry rejects the whole file. The list is gathered in a local, so a half-read
        // one does not reach open_.
        good = false;
        break;
      }
      open.push_back(Transaction{std::string(id), std::string(product), deferred});
    }
  }
  if (!good) {
    // Kept for a person to look at; the store starts with no open purchase.
    std::filesystem::path aside = settings_.transactionsFile;
    aside += ".unreadable";
    std::error_code ec;
    std::filesystem::rename(settings_.transactionsFile, aside, ec);
    log_.Error("store: " + settings_.transactionsFile.string() +
               " is not a transactions file; moved aside as " + aside.filename().string());
    return;
  }
  nextTransaction_ = next;
  open_ = std::move(open);
}

// Writes the full state each time. After a first paid purchase of "shop.gold240" that is "next" 2
// and one entry with its id, product and "deferred" false. A failure is logged here and returned,
// so Confirm can undo the purchase.
bool LocalPurchaseService::WriteTransactions() {
  std::string json = "{\"next\":" + std::to_string(nextTransaction_) + ",\"open\":[";
  for (std::size_t i = 0; i < open_.size(); ++i) {
    if (i > 0) json += ',';
    json += "{\"id\":" + Quoted(open_[i].id) + ",\"product\":" + Quoted(open_[i].product) +
            ",\"deferred\":" + (open_[i].deferred ? "true" : "false") + "}";
  }
  json += "]}\n";
  if (auto written = WriteFileAtomically(settings_.transactionsFile, json); !written) {
    log_.Error("store: " + written.error().message);
    return false;
  }
  return true;
}

void LocalPurchaseService::Receipt(std::string_view event, std::string_view product,
                                   std::string_view transaction) {
  std::string line = "{\"time\":" + Quoted(clock_.Now().ToString()) + ",\"event\":" + Quoted(event) +
                     ",\"product\":" + Quoted(product);
  // Cancelled and declined purchases have no transaction, so their lines lack this key; the price
  // is likewise left out when the catalogue has none.
  if (!transaction.empty()) line += ",\"transaction\":" + Quoted(transaction);
  if (const std::string* price = PriceOf(product)) {
    line += ",\"currency\":" + Quoted(catalogue_.currency) + ",\"price\":" + Quoted(*price);
  }
  line += "}";
  receipts_.Append(line);
}

}  // namespace pelorine::services
