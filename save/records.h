// The save record: field names, order and types are the file format, so they
// must not change (older files on players' devices must still load).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pelorine::Database_v1 {

// A string field that a foreign writer may have left null; our own records
// always hold a value, but a null read from a file is written back as null.
using NullableString = std::optional<std::string>;

struct User {
  int32_t id = 0;
  int32_t coin = 200;
  int32_t level = 1;
  int32_t free_search = 2;
  int32_t free_shuffle = 2;
  int32_t free_hint = 2;
  int32_t bucket = 0;
  int32_t piggybank = 720;
  NullableString language = std::string();
  bool operator==(const User&) const = default;
};

struct SaveLevel {
  NullableString matrix = std::string();
  NullableString remain_words = std::string();
  int32_t level = 0;
  NullableString language = std::string();
  bool operator==(const SaveLevel&) const = default;
};

struct DailyPuzzle {
  int32_t day = 0;
  int32_t month = 0;
  NullableString language = std::string();
  bool operator==(const DailyPuzzle&) const = default;
};

struct Hint {
  int32_t level = 0;
  NullableString language = std::string();
  int32_t word_order = 0;
  int32_t letter_order = 0;
  bool operator==(const Hint&) const = default;
};

struct Database {
  std::vector<User> userTable;
  std::vector<SaveLevel> saveLevelTable;
  std::vector<DailyPuzzle> dailyPuzzleTable;
  std::vector<Hint> hintTable;
  NullableString lastPlayedDate = std::string();
  NullableString userLanguage = std::string();
  int32_t sound = 1;
  int32_t music = 1;
  int32_t notification = 1;
  int32_t rateus = 0;
  int32_t premium = 0;
  int32_t hammer = 0;
  NullableString lastRewardedWatchedDate = std::string();
  int32_t watchedRewardedCount = 0;
  int32_t savedLevelSetting = 0;
  int64_t gameStartDate = 0;
  int32_t analyticsConsent = 1;
  int32_t feature1 = 0;
  int32_t feature2 = 0;
  int32_t feature3 = 0;
  int32_t feature4 = 0;
  int32_t feature5 = 0;
  NullableString strFeature1 = std::string("0x0x0");
  NullableString strFeature2 = std::string();
  NullableString strFeature3 = std::string();
  NullableString strFeature4 = std::string();
  NullableString strFeature5 = std::string();
  bool operator==(const Database&) const = default;
};

}  // namespace pelorine::Database_v1
