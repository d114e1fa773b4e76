/*
 * Tests a decoded record against the language row table and returns at the first fault, so the
 * order of the checks decides which reason is reported.
 */
#include "save/record_checks.h"

#include <fmt/format.h>

#include "base/printable.h"
#include "save/language_rows.h"

namespace pelorine::save {

Status CheckPlayable(const Database_v1::Database& db) {
  // Must come first, since the loop below indexes userTable by language row. Extra rows are
  // accepted and their levels are not checked.
  if (db.userTable.size() < kLanguageRows.size()) {
    return Fail(fmt::format("userTable has {} rows, expected {}", db.userTable.size(), kLanguageRows.size()));
  }
  if (!db.userLanguage) return Fail("userLanguage is null");
  if (LanguageRow(*db.userLanguage) < 0) {
    return Fail(
        fmt::format("userLanguage \"{}\" is not a language of the game", base::Printable(*db.userLanguage)));
  }
  for (std::size_t i = 0; i < kLanguageRows.size(); ++i) {
    const int32_t level = db.userTable[i].level;
    if (level < 1)
      return Fail(fmt::format("row {} (\"{}\") has level {}, below 1", i, kLanguageRows[i], level));
  }
  return Ok();
}

}  // namespace pelorine::save
