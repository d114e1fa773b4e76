// Player-record operations.
#include "save/save_manager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "base/printable.h"
#include "save/date_text.h"
#include "save/language_rows.h"

namespace pelorine::save {
namespace {

// Flips a switch: 1 becomes 0, anything else becomes 1.
int32_t Flipped(int32_t value) { return value == 1 ? 0 : 1; }

// Counters stop at the ends of their range instead of wrapping round.
void Add(int32_t& field, int64_t amount) {
  // The sum is made in 64 bits, where two 32-bit values cannot overflow, and only then cut to the
  // 32-bit range. Adding 1 to a field already at the maximum leaves it there.
  field = static_cast<int32_t>(std::clamp<int64_t>(
      int64_t{field} + amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A template because saved grids and hint records are different types that both carry a level and
// a language. Both parts must agree: level 12 in "tr" and level 12 in "en" are separate records.
template <typename Record>
bool Matches(const Record& r, int level, std::string_view language) {
  return r.level == level && r.language == language;
}

// A part is stored before the end is tested, so empty parts are kept: "A,,B" gives "A", "", "B",
// and empty text gives one empty string, not an empty list. The parts are copies and may outlive
// the text.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (;;) {
    const auto at = text.find(separator);
    parts.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

}  // namespace

// The record, the protocol and the clock are held by reference and must outlive the manager. The
// order of products_list matters: EntryProduct uses a product's two-digit number as its index, so
// "05" has to stay at position 5. Moving a product would give stored offers another product's
// lifetime.
SaveManager::SaveManager(Database_v1::Database& usersDb, SaveProtocol& protocol,
                         const base::LocalClock& clock)
    : db_(usersDb),
      protocol_(protocol),
      clock_(clock),
      products_list{{"00", 3, "Shuffle Kit"},    {"01", 3, "Finder Kit"},      {"02", 1, "Double Coin"},
                    {"03", 1, "Remove Ads Kit"}, {"04", 1, "Large Coin Pack"}, {"05", 1, "Small Coin Pack"},
                    {"06", 1, "Mid Coin Pack"},  {"07", 1, "10K Coin Pack"}} {}

int SaveManager::getUserSira(std::string_view language) { return LanguageRow(language); }

// Shares the lookup and its range check with the const overload. Casting const away is allowed
// here because db_ refers to a non-const record.
Database_v1::User& SaveManager::Row(std::string_view language) {
  return const_cast<Database_v1::User&>(std::as_const(*this).Row(language));
}

const Database_v1::User& SaveManager::Row(std::string_view language) const {
  // The index alone picks the row; the language stored inside the row is not compared. The size
  // check also covers a record with fewer rows than the language table has codes.
  const int row = getUserSira(language);
  // Callers pass the player's language, which is always a code of the table.
  if (row < 0 || static_cast<std::size_t>(row) >= db_.userTable.size()) {
    throw std::out_of_range("no player row for language \"" + base::Printable(language) + "\"");
  }
  return db_.userTable[static_cast<std::size_t>(row)];
}

// Drops the outcome of a save that returned no error, so callers see success even when a full disk
// kept the change in memory only. On an error the change stays in memory too; grantPurchase, which
// must undo it, calls the protocol itself.
Status SaveManager::Save() {
  auto saved = protocol_.Save(db_);
  if (!saved.ok()) return saved.error();
  return {};
}

// The getters go through Row, so an unknown language throws instead of reading as zero.
int SaveManager::getUserLevel(std::string_view language) const { return Row(language).level; }
int SaveManager::getUserCoin(std::string_view user_language) const { return Row(user_language).coin; }
int SaveManager::getUserFreeSearch(std::string_view user_language) const {
  return Row(user_language).free_search;
}
int SaveManager::getUserFreeShuffle(std::string_view user_language) const {
  return Row(user_language).free_shuffle;
}
int SaveManager::getUserFreeHint(std::string_view user_language) const {
  return Row(user_language).free_hint;
}

Status SaveManager::updateUserLevel(std::string_view user_language) {
  // Row runs before anything changes, so an unknown language throws with the record untouched and
  // nothing written. The other updates of a single row keep the same order.
  Add(Row(user_language).level, 1);
  return Save();
}
// The amount is a difference, not a new balance: 200 coins and -34 leave 166.
Status SaveManager::updateUserCoin(int coin, std::string_view user_language) {
  Add(Row(user_language).coin, coin);
  return Save();
}
Status SaveManager::updateUserFreeSearch(int amount, std::string_view user_language) {
  Add(Row(user_language).free_search, amount);
  return Save();
}
Status SaveManager::updateUserFreeShuffle(int amount, std::string_view user_language) {
  Add(Row(user_language).free_shuffle, amount);
  return Save();
}
// Coins and free hints are left out on purpose of the reset values: only the level, searches and
// shuffles go back to their starting numbers.
Status SaveManager::resetTables(std::string_view user_language) {
  auto& row = Row(user_language);
  row.level = 1;
  row.free_search = 3;
  row.free_shuffle = 3;
  return Save();
}

Status SaveManager::updateUserCoinforIAP(int coin) {
  // Each row is clamped on its own, so one row at its limit does not hold back the others. The
  // single save after the loop writes all rows together.
  for (auto& row : db_.userTable) Add(row.coin, coin);
  return Save();
}
Status SaveManager::updateUserFreeSearchIAP(int amount) {
  for (auto& row : db_.userTable) Add(row.free_search, amount);
  return Save();
}
Status SaveManager::updateUserFreeShuffleIAP(int amount) {
  for (auto& row : db_.userTable) Add(row.free_shuffle, amount);
  return Save();
}
Status SaveManager::updateUserFreeHintIAP(int amount) {
  for (auto& row : db_.userTable) Add(row.free_hint, amount);
  return Save();
}

// Changes the record in memory first, because the protocol saves the whole record, and keeps a
// full copy to return to if that save does not land.
Status SaveManager::grantPurchase(const PurchaseGrant& grant, std::string_view transactionId) {
  Database_v1::Database before = db_;
  for (auto& row : db_.userTable) {
    Add(row.coin, grant.coins);
    Add(row.free_search, grant.finders);
    Add(row.free_shuffle, grant.shuffles);
    Add(row.free_hint, grant.hints);
  }
  // Only ever switches premium on; a grant without it leaves an earlier premium purchase in place.
  if (grant.premium) db_.premium = 1;
  db_.strFeature3 = std::string(transactionId);
  auto saved = protocol_.Save(db_);
  // Success needs both checks: a save can return without an error and still not have reached the
  // disk, as with a full one. Only kSaved lets the grant stand.
  if (saved.ok() && *saved == SaveOutcome::kSaved) return {};
  // Puts back every field at once, the transaction id included, so lastGrantedTransaction does not
  // name a grant that was undone.
  db_ = std::move(before);
  if (!saved.ok()) return saved.error();
  return Fail("the grant of " + std::string(transactionId) + " was not saved");
}

Status SaveManager::updateUserSound() {
  db_.sound = Flipped(db_.sound);
  return Save();
}
Status SaveManager::updateUserMusic() {
  db_.music = Flipped(db_.music);
  return Save();
}
Status SaveManager::updateUserNotification() {
  db_.notification = Flipped(db_.notification);
  return Save();
}
Status SaveManager::updateUserLanguage(std::string_view language) {
  db_.userLanguage = std::string(language);
  return Save();
}
Status SaveManager::addPurchasePremium() {
  db_.premium = 1;
  return Save();
}

Status SaveManager::saveLevel(std::string_view matrix, const std::vector<std::string>& _words, int user_level,
                              std::string_view user_language) {
  // Without remaining words the call succeeds with no write, and a record already stored for this
  // level stays as it was.
  if (_words.empty()) return {};
  std::string joined;
  // The words become one comma-separated string, which getSavedLevelRemainWords splits again. A
  // word must not contain a comma, or it would come back as two.
  for (std::size_t i = 0; i < _words.size(); ++i) {
    if (i > 0) joined += ',';
    joined += _words[i];
  }
  auto& table = db_.saveLevelTable;
  // Searches from the back, as the readers do, so that with several records of one level the one
  // updated here is the one they return.
  const auto last = std::find_if(table.rbegin(), table.rend(),
                                 [&](const auto& r) { return Matches(r, user_level, user_language); });
  if (last != table.rend()) {
    last->matrix = std::string(matrix);
    last->remain_words = std::move(joined);
  } else {
    table.push_back(Database_v1::SaveLevel{std::string(matrix), std::move(joined), user_level,
                                           std::string(user_language)});
  }
  return Save();
}

bool SaveManager::checkIfLevelSaved(int user_level, std::string_view user_language) const {
  return std::any_of(db_.saveLevelTable.begin(), db_.saveLevelTable.end(),
                     [&](const auto& r) { return Matches(r, user_level, user_language); });
}

// An empty string stands both for no record and for a record without a matrix; checkIfLevelSaved
// tells the two apart.
std::string SaveManager::getSavedLevelMatrix(int user_level, std::string_view user_language) const {
  const auto& table = db_.saveLevelTable;
  const auto last = std::find_if(table.rbegin(), table.rend(),
                                 [&](const auto& r) { return Matches(r, user_level, user_language); });
  return last == table.rend() ? std::string() : last->matrix.value_or("");
}

std::vector<std::string> SaveManager::getSavedLevelRemainWords(int user_level,
                                                               std::string_view user_language) const {
  const auto& table = db_.saveLevelTable;
  const auto last = std::find_if(table.rbegin(), table.rend(),
                                 [&](const auto& r) { return Matches(r, user_level, user_language); });
  // The temporary string made by value_or lives until the whole return expression ends, so the
  // view stays valid while Split copies from it. With no record the result is one empty word, not
  // an empty list.
  return Split(last == table.rend() ? std::string_view() : std::string_view(last->remain_words.value_or("")),
               ',');
}

Status SaveManager::deleteSavedLevel(int user_level, std::string_view user_language) {
  auto& table = db_.saveLevelTable;
  const auto last = std::find_if(table.rbegin(), table.rend(),
                                 [&](const auto& r) { return Matches(r, user_level, user_language); });
  // erase needs a forward iterator, and the base of a reverse iterator points one element past it;
  // stepping on once first makes the base point at the match itself. Only the last match goes, so
  // an earlier record of the same level becomes the current one.
  if (last != table.rend()) table.erase(std::next(last).base());
  return Save();
}

Status SaveManager::deleteHintLetters(int user_level, std::string_view user_language) {
  // Unlike a saved grid, a level can have many hint records, and they all go in one pass.
  std::erase_if(db_.hintTable, [&](const auto& r) { return Matches(r, user_level, user_language); });
  return Save();
}

Status SaveManager::updateTarih() {
  db_.lastPlayedDate = FormatDate(clock_.Now());
  return Save();
}

Status SaveManager::updatewatchedRewardedCount() {
  Add(db_.watchedRewardedCount, 1);
  return Save();
}

// Starts the count again once the stored day has passed. It changes memory only; the next
// operation that saves writes the new date and count.
void SaveManager::checkWatchedRewardedVideoDate() {
  const base::LocalDateTime now = clock_.Now();
  // A date no writer of ours produces counts as long past, so the day starts anew.
  const auto stored = ParseDate(db_.lastRewardedWatchedDate.value_or(""));
  // A stored day equal to today or later keeps the count. Stored 15 March against 16 March differs
  // by 1 and resets; stored 20 March against 15 March differs by -5 and does not, so setting the
  // clock back earns no new count.
  if (stored && (DayOf(now) - *stored).count() <= 0) return;
  db_.lastRewardedWatchedDate = FormatDate(now);
  db_.watchedRewardedCount = 0;
}

// The month doubles as the state of the day: 0 marks a day that is unlocked but not solved, any
// other value the month it was solved in. Records are appended without a search for an existing
// one.
Status SaveManager::addDailyPuzzleSolvedDay(int today, int themonth, std::string_view user_language) {
  db_.dailyPuzzleTable.push_back(Database_v1::DailyPuzzle{today, themonth, std::string(user_language)});
  return Save();
}

Status SaveManager::updateDailyPuzzleSolvedDay(int theday, int themonth, std::string_view user_language) {
  for (auto& r : db_.dailyPuzzleTable) {
    // Only a record still at month 0 is taken, and only the first, so a solved day keeps its
    // month. The save below runs even when nothing matched.
    if (r.day == theday && r.language == user_language && r.month == 0) {
      r.month = themonth;
      break;
    }
  }
  return Save();
}

std::vector<int> SaveManager::getSolvedDailyPuzzleDayList(std::string_view user_language) const {
  std::vector<int> days;
  for (const auto& r : db_.dailyPuzzleTable) {
    if (r.language == user_language && r.month != 0) days.push_back(r.day);
  }
  return days;
}

std::vector<int> SaveManager::getFreePlayableDailyPuzzleDayList(std::string_view user_language) const {
  std::vector<int> days;
  for (const auto& r : db_.dailyPuzzleTable) {
    if (r.language == user_language && r.month == 0) days.push_back(r.day);
  }
  return days;
}

// Takes the first solved record of any language, because the table is cleared for all languages
// together. 0 means that no day has been solved.
int SaveManager::getDailyPuzzleMonth(std::string_view /*user_language*/) const {
  for (const auto& r : db_.dailyPuzzleTable) {
    if (r.month != 0) return r.month;
  }
  return 0;
}

void SaveManager::checkNewMonth(std::string_view user_language) {
  // Clears every language's days, in memory only. With no solved day the month reads 0, which no
  // calendar month equals, so unlocked days are cleared as well.
  if (clock_.Now().month != getDailyPuzzleMonth(user_language)) db_.dailyPuzzleTable.clear();
}

// Splits strFeature2 at each '-'. Empty or absent text gives no entries, so getOfferCount can
// start at 0. The views point into the stored string and must not be used after it is assigned.
std::vector<std::string_view> SaveManager::OfferEntries() const {
  std::vector<std::string_view> entries;
  std::string_view text = db_.strFeature2 ? std::string_view(*db_.strFeature2) : std::string_view();
  if (text.empty()) return entries;
  for (;;) {
    const auto at = text.find('-');
    entries.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return entries;
    text.remove_prefix(at + 1);
  }
}

// Checks for two digits before doing arithmetic with them. "07" gives index 7, the last product;
// "08" is past the end and gives null, as does an entry of one character.
const Product* SaveManager::EntryProduct(std::string_view entry) const {
  if (entry.size() < 2 || entry[0] < '0' || entry[0] > '9' || entry[1] < '0' || entry[1] > '9')
    return nullptr;
  const auto index = static_cast<std::size_t>(entry[0] - '0') * 10 + static_cast<std::size_t>(entry[1] - '0');
  return index < products_list.size() ? &products_list[index] : nullptr;
}

std::optional<int64_t> SaveManager::EntryMinute(std::string_view entry) const {
  // A full entry is two digits of product number and ten of minute stamp, as in "012403151230".
  if (entry.size() != 12) return std::nullopt;
  return ParseMinuteStamp(entry.substr(2));
}

// Appends at the end, so entries stay in the order in which they were saved and the first one is
// the oldest. The product number should be two digits, since the readers cut it off by position.
Status SaveManager::saveOffer(std::string_view product_no) {
  std::string record = db_.strFeature2.value_or("");
  if (!record.empty()) record += '-';
  record += product_no;
  record += FormatMinuteStamp(clock_.Now());
  db_.strFeature2 = std::move(record);
  return Save();
}

int SaveManager::getOfferCount() const { return static_cast<int>(OfferEntries().size()); }

std::string SaveManager::GetFirstOfferProductNo() const {
  const auto entries = OfferEntries();
  // "000" has three characters, so it cannot equal a two-character product number.
  if (entries.empty() || entries[0].size() < 2) return "000";
  return std::string(entries[0].substr(0, 2));
}

std::string SaveManager::GetSecondOfferProductNo() const {
  const auto entries = OfferEntries();
  if (entries.size() != 2 || entries[1].size() < 2) return "000";
  return std::string(entries[1].substr(0, 2));
}

std::vector<LiveOffer> SaveManager::GetLiveOffers() const {
  std::vector<LiveOffer> live;
  const int64_t now = MinuteOf(clock_.Now());
  for (const auto entry : OfferEntries()) {
    const Product* product = EntryProduct(entry);
    const auto shown = EntryMinute(entry);
    if (product == nullptr || !shown) continue;  // not an entry we write: nothing to show
    // Negative when the clock now stands before the time of the entry; the remaining time then
    // exceeds the full lifetime.
    const int64_t elapsed = now - *shown;
    const int64_t lifetime = int64_t{product->day} * 1440;
    if (elapsed >= lifetime) continue;
    // For a one-day offer 690 minutes old, 1440 - 690 leaves 750 minutes, or 45000 seconds. The
    // cap keeps a stamp far in the future from overflowing the 32-bit field.
    const int64_t seconds = std::min<int64_t>((lifetime - elapsed) * 60, std::numeric_limits<int32_t>::max());
    live.push_back(LiveOffer{std::string(entry.substr(0, 2)), static_cast<int32_t>(seconds)});
  }
  return live;
}

// Clears the offers only as a whole, once at least three of them ended more than 72 hours ago.
// Until then it returns success without a write.
Status SaveManager::controltoDeleteOffers() {
  const auto entries = OfferEntries();
  if (entries.size() < 3) return {};
  const int64_t now = MinuteOf(clock_.Now());
  int ended = 0;
  for (const auto entry : entries) {
    const Product* product = EntryProduct(entry);
    const auto shown = EntryMinute(entry);
    // An entry we cannot read can never be shown again, so it counts as ended.
    if (product == nullptr || !shown || now - *shown > (int64_t{product->day} * 24 + 72) * 60) ++ended;
  }
  if (ended < 3) return {};
  // Drops the entire text, entries that have not ended included. The views in entries point into
  // it, so nothing may read them from here on.
  db_.strFeature2 = std::string();
  return Save();
}

Status SaveManager::updateUserfromCloudData(int _cloudLevel, int _cloudCoin, int _cloudSearch,
                                            int _cloudShuffle, int _cloudHint, std::string_view _cloudRevenue,
                                            std::string_view language) {
  auto& row = Row(language);
  // The cloud values replace the row instead of being added to it. The revenue text below belongs
  // to the whole record, not to one language.
  row.level = _cloudLevel;
  row.coin = _cloudCoin;
  row.free_search = _cloudSearch;
  row.free_shuffle = _cloudShuffle;
  row.free_hint = _cloudHint;
  db_.strFeature1 = std::string(_cloudRevenue);
  return Save();
}

}  // namespace pelorine::save
