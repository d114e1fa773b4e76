// The one gateway to the player record: every operation reads or changes the
// start-up screen's record, and every change is saved before it returns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/local_clock.h"
#include "save/offer_records.h"
#include "save/purchase_grant.h"
#include "save/records.h"
#include "save/save_protocol.h"

namespace pelorine::save {

class SaveManager {
 public:
  SaveManager(Database_v1::Database& usersDb, SaveProtocol& protocol, const base::LocalClock& clock);

  static int getUserSira(std::string_view language);

  // True for a run that plays from memory because a refused save file could
  // not be moved aside: nothing is written until the next start.
  [[nodiscard]] bool SavesHeld() const { return protocol_.SavesHeld(); }

  // Per-language row.
  [[nodiscard]] int getUserLevel(std::string_view language) const;
  Status updateUserLevel(std::string_view user_language);
  [[nodiscard]] int getUserCoin(std::string_view user_language) const;
  Status updateUserCoin(int coin, std::string_view user_language);
  [[nodiscard]] int getUserFreeSearch(std::string_view user_language) const;
  Status updateUserFreeSearch(int amount, std::string_view user_language);
  [[nodiscard]] int getUserFreeShuffle(std::string_view user_language) const;
  Status updateUserFreeShuffle(int amount, std::string_view user_language);
  [[nodiscard]] int getUserFreeHint(std::string_view user_language) const;
  Status resetTables(std::string_view user_language);

  // Purchases reach every language's row.
  Status updateUserCoinforIAP(int coin);
  Status updateUserFreeSearchIAP(int amount);
  Status updateUserFreeShuffleIAP(int amount);
  Status updateUserFreeHintIAP(int amount);
  // A purchase's whole grant and the id of its transaction in one save: on
  // disk together or not at all (the record in memory is put back when the
  // save does not land, a full disk included).
  Status grantPurchase(const PurchaseGrant& grant, std::string_view transactionId);
  // The transaction of the last grant ("" before any); kept in `strFeature3`.
  [[nodiscard]] std::string lastGrantedTransaction() const { return db_.strFeature3.value_or(""); }

  // Device-wide settings.
  [[nodiscard]] int getUserSound() const { return db_.sound; }
  [[nodiscard]] int getUserMusic() const { return db_.music; }
  [[nodiscard]] int getUserNotification() const { return db_.notification; }
  Status updateUserSound();
  Status updateUserMusic();
  Status updateUserNotification();
  [[nodiscard]] std::string getUserLanguage() const { return db_.userLanguage.value_or(""); }
  Status updateUserLanguage(std::string_view language);
  [[nodiscard]] int getPurchasePremium() const { return db_.premium; }
  // 1 lets analytics and attribution events out; 0 keeps them all in.
  [[nodiscard]] int getAnalyticsConsent() const { return db_.analyticsConsent; }
  Status addPurchasePremium();

  // Saved grid of an unfinished level.
  Status saveLevel(std::string_view matrix, const std::vector<std::string>& _words, int user_level,
                   std::string_view user_language);
  [[nodiscard]] bool checkIfLevelSaved(int user_level, std::string_view user_language) const;
  [[nodiscard]] std::string getSavedLevelMatrix(int user_level, std::string_view user_language) const;
  [[nodiscard]] std::vector<std::string> getSavedLevelRemainWords(int user_level,
                                                                  std::string_view user_language) const;
  Status deleteSavedLevel(int user_level, std::string_view user_language);

  Status deleteHintLetters(int user_level, std::string_view user_language);

  // Dated counters.
  Status updateTarih();
  [[nodiscard]] std::string getAltinTarih() const { return db_.lastPlayedDate.value_or(""); }
  [[nodiscard]] int getUserWatchedRewardedCount() const { return db_.watchedRewardedCount; }
  Status updatewatchedRewardedCount();
  void checkWatchedRewardedVideoDate();

  // Daily-puzzle day records.
  Status addDailyPuzzleSolvedDay(int today, int themonth, std::string_view user_language);
  Status updateDailyPuzzleSolvedDay(int theday, int themonth, std::string_view user_language);
  [[nodiscard]] std::vector<int> getSolvedDailyPuzzleDayList(std::string_view user_language) const;
  [[nodiscard]] std::vector<int> getFreePlayableDailyPuzzleDayList(std::string_view user_language) const;
  [[nodiscard]] int getDailyPuzzleMonth(std::string_view user_language) const;
  void checkNewMonth(std::string_view user_language);

  // Limited-time offers.
  Status saveOffer(std::string_view product_no);
  [[nodiscard]] int getOfferCount() const;
  [[nodiscard]] std::string GetFirstOfferProductNo() const;
  [[nodiscard]] std::string GetSecondOfferProductNo() const;
  [[nodiscard]] std::vector<LiveOffer> GetLiveOffers() const;
  Status controltoDeleteOffers();
  [[nodiscard]] const std::vector<Product>& products() const { return products_list; }

  // Cloud restore.
  Status updateUserfromCloudData(int _cloudLevel, int _cloudCoin, int _cloudSearch, int _cloudShuffle,
                                 int _cloudHint, std::string_view _cloudRevenue, std::string_view language);
  [[nodiscard]] std::string getUserRevenueString() const { return db_.strFeature1.value_or(""); }

 private:
  Database_v1::User& Row(std::string_view language);
  [[nodiscard]] const Database_v1::User& Row(std::string_view language) const;
  Status Save();
  [[nodiscard]] std::vector<std::string_view> OfferEntries() const;
  // Minutes since the civil epoch of an entry, or none for an entry no writer makes.
  [[nodiscard]] std::optional<int64_t> EntryMinute(std::string_view entry) const;
  [[nodiscard]] const Product* EntryProduct(std::string_view entry) const;

  Database_v1::Database& db_;
  SaveProtocol& protocol_;
  const base::LocalClock& clock_;
  std::vector<Product> products_list;
};

}  // namespace pelorine::save
