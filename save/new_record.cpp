// The record of a first run.
#include "save/new_record.h"

#include "save/date_text.h"
#include "save/language_rows.h"

namespace pelorine::save {

Database_v1::Database NewDatabase(const base::LocalDateTime& now, std::string userLanguage) {
  Database_v1::Database db;
  db.userTable.reserve(kLanguageRows.size());
  for (std::size_t i = 0; i < kLanguageRows.size(); ++i) {
    Database_v1::User user;
    // Ids start at 1, so the row at index 0 gets id 1 and the last one gets id 39.
    user.id = static_cast<int32_t>(i + 1);
    user.language = std::string(kLanguageRows[i]);
    db.userTable.push_back(std::move(user));
  }
  db.lastPlayedDate = FormatDate(now);
  db.lastRewardedWatchedDate = FormatDate(now);
  db.userLanguage = std::move(userLanguage);
  // Packs the minute as yyMMddHHmm: year 2031, month 4, day 5, 06:07 gives 3104050607. That
  // exceeds the int32 maximum, hence the 64-bit factors.
  db.gameStartDate = int64_t{now.year % 100} * 100000000 + int64_t{now.month} * 1000000 +
                     int64_t{now.day} * 10000 + int64_t{now.hour} * 100 + now.minute;
  return db;
}

}  // namespace pelorine::save
