#include "shop/store_catalogue.h"

#include <gtest/gtest.h>

#include "save/save_manager.h"
#include "save/test_support.h"

namespace pelorine::shop {
namespace {

struct Expected {
  std::string_view suffix;
  int coins, finders, shuffles, hints;
  bool premium;
};

// The products in the order they are declared, with what each buys.
constexpr Expected kExpected[] = {
    {"bigbundle", 1340, 2, 2, 2, false},
    {"superbundle", 2940, 5, 5, 5, false},
    {"hugebundle", 6240, 11, 11, 11, false},
    {"megabundle", 13440, 24, 24, 24, false},
    {"ultimatebundle", 28800, 50, 50, 50, false},
    {"gold240", 240, 0, 0, 0, false},
    {"gold720", 720, 0, 0, 0, false},
    {"gold1340", 1340, 0, 0, 0, false},
    {"gold2940", 2940, 0, 0, 0, false},
    {"gold6240", 6240, 0, 0, 0, false},
    {"gold13440", 13440, 0, 0, 0, false},
    {"gold28800", 28800, 0, 0, 0, false},
    {"bundle2", 10000, 20, 20, 20, false},
    {"noads2", 0, 0, 0, 0, true},
    {"doublecoin", 5880, 0, 0, 0, false},
    {"largecoinpack", 28800, 0, 0, 0, false},
    {"finderkit", 480, 5, 0, 0, false},
    {"shufflekit", 480, 0, 10, 0, false},
    {"smallcoinpack", 1340, 0, 0, 0, false},
    {"tenkcoinpack", 10000, 0, 0, 0, false},
    {"midcoinpack", 6240, 0, 0, 0, false},
    {"removeadskit", 400, 0, 0, 0, true},
};

struct Record : ::testing::Test {
  save::testing::MemoryFileSystem files;
  base::FixedClock clock{base::LocalDateTime{2026, 3, 1, 9, 0, 0}};
  save::testing::FakeScene scene;
  save::testing::RecordingAnalytics analytics;
  save::testing::FakeTexts texts;
  save::testing::RecordingBanner banner;
  save::testing::RecordingLog log;
  save::SaveProtocol protocol{
      save::SaveProtocolDeps{files, "/data", clock, scene, analytics, texts, banner, log}};
  Database_v1::Database db = save::testing::SampleDatabase(0, 0, 0);
  save::SaveManager manager{db, protocol, clock};
};

// Each product bought by a player whose three rows hold 10, 0 and 500
// coins: every row gets the same amounts, in one write.
TEST_F(Record, EveryProductGrantsItsAmountsToEveryLanguageRow) {
  ASSERT_EQ(kStoreProducts.size(), std::size(kExpected));
  const std::array<std::string_view, 3> rows{"tr", "en", "ru"};
  for (std::size_t i = 0; i < kStoreProducts.size(); ++i) {
    const Expected& want = kExpected[i];
    SCOPED_TRACE(want.suffix);
    EXPECT_EQ(kStoreProducts[i].suffix, want.suffix);
    const StoreProduct* product = FindStoreProduct(ProductId(want.suffix));
    ASSERT_EQ(product, &kStoreProducts[i]);
    EXPECT_EQ(product->consumable, !want.premium);
    db = save::testing::SampleDatabase(0, 0, 0);
    db.premium = 0;
    const std::array<int, 3> coins{10, 0, 500};
    for (std::size_t r = 0; r < rows.size(); ++r) {
      auto& row = db.userTable[static_cast<std::size_t>(save::SaveManager::getUserSira(rows[r]))];
      row.coin = coins[r];
      row.free_search = row.free_shuffle = row.free_hint = static_cast<int>(r);
    }
    const int writes = files.writes;
    ASSERT_TRUE(manager.grantPurchase(product->grant, "T" + std::to_string(i)).ok());
    EXPECT_EQ(files.writes, writes + 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const auto& row = db.userTable[static_cast<std::size_t>(save::SaveManager::getUserSira(rows[r]))];
      const int before = static_cast<int>(r);
      EXPECT_EQ(row.coin, coins[r] + want.coins) << rows[r];
      EXPECT_EQ(row.free_search, before + want.finders) << rows[r];
      EXPECT_EQ(row.free_shuffle, before + want.shuffles) << rows[r];
      EXPECT_EQ(row.free_hint, before + want.hints) << rows[r];
    }
    EXPECT_EQ(manager.getPurchasePremium(), want.premium ? 1 : 0);
    EXPECT_EQ(manager.lastGrantedTransaction(), "T" + std::to_string(i));
  }
}

TEST(StoreCatalogue, UnknownIdentifiersAreNotProducts) {
  for (const char* id : {"gold240", "vuz.aruzazurevav.adideravozovuro.",
                         "vuz.aruzazurevav.adideravozovuro.gold241", "other.gold240"}) {
    EXPECT_EQ(FindStoreProduct(id), nullptr) << id;
  }
  EXPECT_EQ(GrantLogLine(*FindStoreProduct(ProductId("gold240"))), "basarili alisveris 240 altın");
  EXPECT_EQ(GrantLogLine(*FindStoreProduct(ProductId("removeadskit"))),
            "basarili alisveris reklamsiz 400 altın");
}

// The grant and its transaction land together or not at all.
TEST_F(Record, AGrantThatIsNotSavedIsNotKept) {
  const auto before = db;
  for (const int error : {ENOSPC, EIO}) {
    files.writeError = error;
    EXPECT_FALSE(manager.grantPurchase(FindStoreProduct(ProductId("bundle2"))->grant, "T1").ok());
    EXPECT_EQ(db, before) << error;
  }
}

}  // namespace
}  // namespace pelorine::shop
